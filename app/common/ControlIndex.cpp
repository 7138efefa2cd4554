/*
 * Walks the tree below the root once, in the constructor, and chains the living indexes through
 * Newest and outer_, so they must be destroyed in the reverse order of their making.
 */
#include "common/ControlIndex.h"

#include <QWidget>

namespace {
TControlIndex* Newest = nullptr;
}  // namespace

TControlIndex::TControlIndex(QWidget* root, bool fixed) : root_(root), fixed_(fixed), outer_(Newest)
{
    if (root_)
        Add(root_);
    Newest = this;
}

TControlIndex::~TControlIndex()
{
    Newest = outer_;
}

void TControlIndex::Add(const QObject* parent)
{
    const QObjectList& children = parent->children();
    // All children are entered before any of their subtrees, so a direct child wins over a deeper
    // one of the same name.
    for (QObject* child : children) {
        const QString name = child->objectName();
        if (!name.isEmpty() && !names_.contains(name))
            names_.insert(name, child);
    }
    for (QObject* child : children)
        Add(child);
}

QObject* TControlIndex::Find(const char* name) const
{
    if (!name || !*name)
        return root_;
    const QString key = QString::fromLatin1(name);
    const auto it = names_.constFind(key);
    // An entry can be stale: its pointer is null once the object is deleted, and a renamed object
    // no longer matches.
    if (it != names_.constEnd() && it.value() && it.value()->objectName() == key)
        return it.value();
    if (fixed_ && it == names_.constEnd())
        return nullptr;
    // Made, renamed or deleted after the walk: search the tree itself.
    return root_ ? root_->findChild<QObject*>(key) : nullptr;
}

const TControlIndex* TControlIndex::Current(const QWidget* root)
{
    for (const TControlIndex* index = Newest; index; index = index->outer_)
        if (index->root_ == root)
            return index;
    return nullptr;
}
