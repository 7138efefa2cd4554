// The key filter of the head rank edits: Ctrl+X and the letters I and O are
// dropped, other letters go in upper case.
#pragma once

#include <QObject>

class TRankKeyFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
