#pragma once

#include <QRect>

class QPainter;
class CHouseGeometry;
struct HousePaintInput;

// Paints the house into a cell of the page: drawn in the geometry's dots,
// scaled up by dotsPerDrawn, clipped to the cell and framed with a hairline.
// The painter's state is as before when it returns.
void paintHouseInCell(QPainter& painter, const QRect& cell, double dotsPerDrawn,
                      const CHouseGeometry& geometry, const HousePaintInput& input);
