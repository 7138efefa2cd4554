/*
 * Keeps a file dialog's filter and default extension under its object name; Title starts empty.
 */
#include "common/FileDlgInfo.h"

TFileDlgInfo::TFileDlgInfo(const QString& name, QObject* parent, QString filter, QString defaultExt)
    : QObject(parent), Filter(std::move(filter)), DefaultExt(std::move(defaultExt))
{
    setObjectName(name);
}
