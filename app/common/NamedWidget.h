// A child widget made with its object name: the name the language file's
// texts, the control index and the tests find it by.
#pragma once

#include <QString>
#include <QWidget>

// A new T, a child of parent, named name.
template <typename T>
T* Named(const QString& name, QWidget* parent)
{
    auto* w = new T(parent);
    w->setObjectName(name);
    return w;
}
