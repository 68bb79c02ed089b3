#pragma once

#include <QByteArray>
#include <QRegularExpression>

// The number of pages a PDF holds: its page objects ("/Type /Page", not the
// "/Type /Pages" of the page tree).
inline int pdfPageCount(const QByteArray& pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int count = 0;
    auto it = page.globalMatch(QString::fromLatin1(pdf));
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}
