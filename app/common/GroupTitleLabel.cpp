/*
 * Names the label from the box's name at the call; a later renaming of the box does not reach it.
 */
#include "common/GroupTitleLabel.h"

#include <QGroupBox>
#include <QLabel>

QLabel* GroupTitleLabel(QGroupBox* box)
{
    auto* label = new QLabel(box);
    label->setObjectName(box->objectName() + "Label");
    label->hide();
    return label;
}
