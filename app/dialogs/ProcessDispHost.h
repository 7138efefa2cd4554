// What the processing notice needs of the main window: the processing text
// and the status lamp of its header, and its busy state. The main window
// implements it; the default answers do nothing.
#pragma once

#include <QColor>
#include <QString>

class TProcessDispHost {
public:
    virtual ~TProcessDispHost() = default;
    // The header's processing text.
    virtual void SetProcessText(const QString& /*text*/) {}
    virtual void ClearProcessText() {}
    // The header's status lamp.
    virtual void SetProcessLamp(QColor /*colour*/) {}
    // false enters the busy state, true leaves it (counted: pair them).
    virtual void SetUiEnabled(bool /*enabled*/) {}
};
