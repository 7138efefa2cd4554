// The rule of the head rank edits: a TFieldValidator with RankTextAllowed
// (no I or O, letters in upper case) however a text comes in, and a key
// filter for what no validator rules: Ctrl+X does nothing.
#pragma once

#include <QObject>

class QLineEdit;

class TRankKeyFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Installs the key filter and the rank rule on an edit.
    void Attach(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
