#include "common/SerialPartNames.h"

#include "common/AccessibleControl.h"
#include "common/TextTable.h"

#include <QComboBox>
#include <QLabel>

namespace SerialPartNames {

enum : int { SERIAL_ACC_PART_HEADER = 809, SERIAL_ACC_PART_DEST = 810, SERIAL_ACC_PART_NUMBER = 811 };

}  // namespace SerialPartNames

void NameSerialParts(QWidget* header, QWidget* letter, QWidget* number, QLabel* caption)
{
    using namespace SerialPartNames;
    const std::pair<QWidget*, int> parts[] = {
        {header, SERIAL_ACC_PART_HEADER}, {letter, SERIAL_ACC_PART_DEST}, {number, SERIAL_ACC_PART_NUMBER}};
    for (const auto& [box, id] : parts) {
        if (qobject_cast<QComboBox*>(box)) {
            TAccessibleControl::SetCaption(box, caption);
            box->setAccessibleDescription(MessageQText(id));
            continue;
        }
        TAccessibleControl::SetPartName(box, [id = id] { return MessageQText(id); });
        TAccessibleControl::SetValueCaptions(box, {caption});
    }
}
