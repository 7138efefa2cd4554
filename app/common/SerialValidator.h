// The text a serial-number field may hold, however it comes in (a paste,
// Shift+Insert, the context menu, a middle-click, a drop): one the field's key
// rule could have made (wizard/SerialKeyFilter.h). A change that would give
// the field another text is refused whole, as a line edit refuses what its
// validator does not accept; lower-case letters go in as upper case.
#pragma once

#include "wizard/SerialKeyFilter.h"

#include <QValidator>

class TSerialValidator : public QValidator {
public:
    TSerialValidator(QObject* parent, TSerialFieldKind kind, int minLength, int maxLength);

    State validate(QString& input, int& pos) const override;

private:
    TSerialFieldKind kind_;
    int minLength_;
    int maxLength_;
};
