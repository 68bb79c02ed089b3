#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// A caption fitted into a button face.
namespace CaptionFit {

// The smallest the font is made, against its own size; it shrinks in steps of
// 5 % of the size it has.
constexpr qreal SmallestScale = 0.7;

// The font, bold when asked, made smaller until every line of the shown text
// fits in width (or the font is at its smallest).
QFont font(QFont font, bool bold, const QString& shown, int width);

struct Fitted
{
    QFont font;
    QString text;
};
// The shown text in a box: with the largest font, bold when asked, at which
// its lines fit, each broken between words where it is too long and the box
// is high enough for more lines. When none does, the smallest font and every
// line that still does not fit elided at its end.
Fitted fitInto(QFont font, bool bold, const QString& shown, QSize box);

} // namespace CaptionFit
