#include "CaptionFit.h"

#include <QFontMetrics>
#include <QRect>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

// The font at every size from its own down to the smallest.
std::vector<QFont> sizes(QFont font)
{
    std::vector<QFont> fonts{font};
    // A font set in pixels has no point size.
    const bool points = font.pointSizeF() > 0;
    const qreal size = points ? font.pointSizeF() : font.pixelSize();
    if (size <= 0)
        return fonts;
    for (qreal next = size * 0.95; next >= size * CaptionFit::SmallestScale; next *= 0.95) {
        if (points)
            font.setPointSizeF(next);
        else
            font.setPixelSize(qRound(next));
        fonts.push_back(font);
    }
    return fonts;
}

int widestLine(const QFontMetrics& metrics, const QStringList& lines)
{
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Every line, broken between words where it is too long for width.
QList<QStringList> wrapped(const QFontMetrics& metrics, const QStringList& lines, int width)
{
    QList<QStringList> result;
    for (const QString& line : lines) {
        QStringList pieces;
        QString current;
        for (const QString& word : line.split(QLatin1Char(' '))) {
            const QString longer =
                pieces.isEmpty() && current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            if (!current.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                pieces.append(current);
                current = word;
            } else {
                current = longer;
            }
        }
        pieces.append(current);
        result.append(pieces);
    }
    return result;
}

QString joined(const QList<QStringList>& lines)
{
    QStringList all;
    for (const QStringList& pieces : lines)
        all += pieces;
    return all.join(QLatin1Char('\n'));
}

} // namespace

QFont CaptionFit::font(QFont font, bool bold, const QString& shown, int width)
{
    font.setBold(bold);
    const QStringList lines = shown.split(QLatin1Char('\n'));
    const std::vector<QFont> fonts = sizes(font);
    for (const QFont& f : fonts) {
        if (widestLine(QFontMetrics(f), lines) <= width)
            return f;
    }
    return fonts.back();
}

CaptionFit::Fitted CaptionFit::fitInto(QFont font, bool bold, const QString& shown, QSize box)
{
    font.setBold(bold);
    const QStringList lines = shown.split(QLatin1Char('\n'));
    const std::vector<QFont> fonts = sizes(font);
    for (const QFont& f : fonts) {
        const QFontMetrics metrics(f);
        const QString layout = joined(wrapped(metrics, lines, box.width()));
        // As the painter lays the lines out.
        const QSize needs = metrics.boundingRect(QRect(QPoint(), box), 0, layout).size();
        if (needs.width() <= box.width() && needs.height() <= box.height())
            return {f, layout};
    }
    // At the smallest font: broken into as many lines as the box holds, the
    // last piece of a line taking the rest of it; what is still too long elided.
    const QFontMetrics metrics(fonts.back());
    QList<QStringList> layout = wrapped(metrics, lines, box.width());
    const auto tooHigh = [&] {
        return metrics.boundingRect(QRect(QPoint(), box), 0, joined(layout)).height() >
               box.height();
    };
    for (qsizetype i = layout.size() - 1; i >= 0; --i) {
        QStringList& pieces = layout[i];
        while (pieces.size() > 1 && tooHigh()) {
            const QString last = pieces.takeLast();
            pieces.last() += QLatin1Char(' ') + last;
        }
    }
    for (QStringList& pieces : layout) {
        for (QString& piece : pieces)
            piece = metrics.elidedText(piece, Qt::ElideRight, box.width());
    }
    return {fonts.back(), joined(layout)};
}
