#include "common/SerialValidator.h"

TSerialValidator::TSerialValidator(QObject* parent, TSerialFieldKind kind, int minLength, int maxLength)
    : QValidator(parent), kind_(kind), minLength_(minLength), maxLength_(maxLength)
{
}

QValidator::State TSerialValidator::validate(QString& input, int&) const
{
    for (QChar c : input)
        if (c.unicode() >= 128)
            return Invalid;
    std::string text = input.toStdString();
    if (!SerialTextAllowed(kind_, minLength_, maxLength_, text))
        return Invalid;
    input = QString::fromStdString(text);
    return Acceptable;
}
