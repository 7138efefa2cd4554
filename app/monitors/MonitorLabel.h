// A caption or value label of a monitor's form: its name, text, place,
// alignment and font colour, in the monitors' 11-pixel font unless given.
#pragma once

#include "common/Panel.h"
#include "monitors/MonitorFont.h"

#include <QLabel>

inline QLabel* MonitorLabel(const QString& name, const QString& text, QWidget* parent, QRect at, Qt::Alignment align,
                            const QColor& colour, const QFont& font = MonitorFont(11))
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(align);
    label->setGeometry(at);
    SetFontColour(label, colour);
    return label;
}
