/*
 * Helpers the printed pages share: a sans-serif font, a join of the non-blank parts, a
 * millimetre-to-pixel scale and a PDF written into memory through a painting callback.
 */
#include "PageBasics.h"

#include "core/house/HousePainter.h"

#include <QBuffer>
#include <QPaintDevice>
#include <QPdfWriter>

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

// The vertical logical DPI, at least 1, over 25.4; e.g. 300 dpi gives about 11.81 pixels per mm,
// so mm(15) is 177.
PageUnits::PageUnits(const QPaintDevice& device) : perMm_(std::max(1, device.logicalDpiY()) / 25.4)
{}

QByteArray pdfDocument(const QPageLayout& layout, const QString& title,
                       const std::function<bool(QPagedPaintDevice&)>& paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    bool painted = false;
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setTitle(title);
        writer.setCreator(QLatin1String(HouseOwnerMark));
        painted = paint(writer);
    } // the writer completes the document when it goes
    // Only a successful paint returns the bytes.
    buffer.close();
    return painted ? bytes : QByteArray();
}
