// A caption as a control shows it: its access-key marks read as Qt draws
// them ("&Setup" shows "Setup" with S underlined, "設定(&S)" shows "設定(S)",
// "&&" an "&").
#pragma once

#include <QChar>
#include <QString>

inline QString WithoutMnemonic(QString text)
{
    text.replace("&&", QString(QChar(0xE000)));
    text.remove('&');
    return text.replace(QChar(0xE000), '&');
}
