#include "PageBasics.h"

#include <QPaintDevice>

#include <algorithm>

QFont printFont(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString joinedNonBlank(const QStringList& parts, const QString& separator)
{
    QStringList shown;
    for (const QString& p : parts) {
        if (!p.trimmed().isEmpty())
            shown << p.trimmed();
    }
    return shown.join(separator);
}

PageUnits::PageUnits(const QPaintDevice& device) : perMm_(std::max(1, device.logicalDpiY()) / 25.4)
{}
