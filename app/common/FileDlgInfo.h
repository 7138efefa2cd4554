// The title, filter and default extension of one of a form's file dialogs.
// The dialogs themselves are asked through the prompt seam; the form keeps one
// of these per dialog under the dialog's name so its text setter can title it.
#pragma once

#include <QObject>
#include <QString>

class TFileDlgInfo : public QObject {
    Q_OBJECT
public:
    TFileDlgInfo(const QString& name, QObject* parent, QString filter = {}, QString defaultExt = {});
    QString Title;
    QString Filter;
    QString DefaultExt;
};
