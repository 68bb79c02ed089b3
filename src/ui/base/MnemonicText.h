#pragma once

#include <QString>

// Texts on buttons, tabs and menu items, where "&" marks the mnemonic.
namespace MnemonicText {

// A name or title shown as it is: an ampersand in it is no mnemonic.
inline QString literal(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The caption with its mnemonic marker taken out; "&&" stays a literal "&".
inline QString withoutMnemonic(const QString& caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            text.append(caption.at(i));
        else if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
            text.append(caption.mid(i++, 2));
    }
    return text;
}

// What a caption shows on the screen: "&x" shows x, "&&" shows "&".
inline QString shown(const QString& caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && ++i == caption.size())
            break;
        text.append(caption.at(i));
    }
    return text;
}

} // namespace MnemonicText
