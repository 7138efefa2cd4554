#include "common/FieldValidator.h"

#include "common/ByteConv.h"

#include <QLineEdit>

#include <utility>

TFieldValidator::TFieldValidator(QLineEdit* field, TRule rule)
    : QValidator(field), field_(field), rule_(std::move(rule))
{
    field->setValidator(this);
}

TFieldValidator::TRule TFieldValidator::KeyFilterRule(char (*filter)(char))
{
    return [filter](std::string& text) { return FilterKeyText(filter, text); };
}

bool TFieldValidator::Takes(QString& input) const
{
    // In UTF-8 a character outside plain ASCII is bytes from 0x80 up, which
    // no rule of plain ASCII takes.
    std::string text = input.toStdString();
    if (!rule_(text))
        return false;
    input = QString::fromStdString(text);
    return true;
}

QValidator::State TFieldValidator::validate(QString& input, int&) const
{
    if (Takes(input))
        return Acceptable;
    // A line edit takes any change, the user's too, once its text stands
    // refused, and it takes a text set by code unasked. A text code set (the
    // field is not modified then) therefore stands as an intermediate one,
    // which leaves the field refusing each edit of the user that its rule
    // refuses.
    return field_->isModified() ? Invalid : Intermediate;
}

bool TFieldValidator::Holds(const QLineEdit* field)
{
    const QValidator* validator = field->validator();
    if (!validator)
        return true;
    QString text = field->text();
    int pos = static_cast<int>(text.size());
    return validator->validate(text, pos) == Acceptable && text == field->text();
}
