// The controls below a form by object name, found in one walk of the form's
// tree: for each name the control that findChild would give (the form's
// children first, then each child's tree in turn). While one lives for a form,
// the text-table functions look that form's names up in it, so a setter made
// of several tables walks the form once; without one each table walks it once.
#pragma once

#include <QHash>
#include <QPointer>
#include <QString>

class QObject;
class QWidget;

class TControlIndex {
public:
    // fixed: no control is made below root while the index lives, so a name
    // the walk did not meet is not searched for again.
    explicit TControlIndex(QWidget* root, bool fixed = false);
    ~TControlIndex();
    TControlIndex(const TControlIndex&) = delete;
    TControlIndex& operator=(const TControlIndex&) = delete;

    // The control of the name below the root ("" gives the root), or nullptr.
    QObject* Find(const char* name) const;

    // The index living for root, or nullptr (on the GUI thread; the newest wins).
    static const TControlIndex* Current(const QWidget* root);

private:
    void Add(const QObject* parent);

    QWidget* root_;
    bool fixed_;
    QHash<QString, QPointer<QObject>> names_;
    TControlIndex* outer_;
};
