/*
 * Paints one house into a page cell: moved to the cell's corner, clipped to it, drawn at the
 * geometry's scale times dotsPerDrawn, then framed.
 */
#include "PrintedHouse.h"

#include "core/house/HousePainter.h"

#include <QPainter>

void paintHouseInCell(QPainter& painter, const QRect& cell, double dotsPerDrawn,
                      const CHouseGeometry& geometry, const HousePaintInput& input)
{
    painter.save();
    painter.translate(cell.topLeft());
    painter.setClipRect(QRect(0, 0, cell.width(), cell.height()));
    // The inner save undoes the scale, so the frame is in page pixels.
    painter.save();
    painter.scale(dotsPerDrawn, dotsPerDrawn);
    paintHouse(painter, geometry, input);
    painter.restore();
    painter.setClipping(false);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, 0, cell.width() - 1, cell.height() - 1));
    painter.restore();
}
