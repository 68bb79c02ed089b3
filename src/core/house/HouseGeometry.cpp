/*
 * Converts between stored sheet units (hundredths of a foot) and drawing pixels, and between
 * device and drawing pixels for the rotated display. The constructor picks a pixels-per-foot scale
 * that fits the 15 × 30 ft sheet into the window and centres it across the window when there is
 * spare breadth; forImage ties the scale to the image width alone. toDrawing and fromTopLeft undo
 * each other through the stone radius and offset. pushClear works on drawing top-left pixels and
 * moves a dragged stone off the stones it overlaps.
 */
#include "HouseGeometry.h"

#include "core/base/SettingsKeys.h"

#include <cmath>

HouseSizes HouseSizes::fromSettings()
{
    HouseSizes sizes;
    const int stone = Settings::read(Key::Preferences::Stonesize);
    // A stored stone size outside 90..110 falls back to 100; the tee size is taken as stored.
    sizes.Stonesize = stone >= 90 && stone <= 110 ? stone : 100;
    sizes.Teesize = Settings::read(Key::Preferences::Teesize);
    return sizes;
}

CHouseGeometry::CHouseGeometry(int width, int height, bool rotated, int stoneSize)
    : width_(width), height_(height), rotated_(rotated)
{
    // Rotated, the 30-ft length runs along the width and the offset centres the
    // 15-ft breadth vertically.
    const int along = rotated ? width : height;
    const int across = rotated ? height : width;
    // When the window is relatively wider than the 1:2 sheet, the length sets the scale and the
    // spare breadth is split evenly, e.g. unrotated 400 × 600: 600 < 800, so the scale is 20 px/ft
    // and the offset is (400 − 300) / 2 + 0.5, which is 50.
    if (along < 2 * across) {
        scale_ = along / 30.0;
        offset_ = int((across - 15.0 * scale_) / 2.0 + 0.5);
    } else {
        scale_ = across / 15.0;
        offset_ = 0;
    }
    // At size 100 and 20 px/ft this gives 27.9 × 20 × 100 / 6100 ≈ 9.15 px, which is the 45.7-unit
    // radius in pixels.
    radius_ = 27.9 * scale_ * stoneSize / 6100.0;
}

CHouseGeometry CHouseGeometry::forImage(int width, int height, int stoneSize)
{
    // Default-constructed, so the image is never rotated and has offset 0; the height is stored
    // but plays no part in the scale.
    CHouseGeometry g;
    g.width_ = width;
    g.height_ = height;
    g.scale_ = width / 15.0;
    g.radius_ = 27.9 * g.scale_ * stoneSize / 6100.0;
    return g;
}

QPoint CHouseGeometry::toDrawing(const SheetPoint& p, bool mirror) const
{
    // Mirroring happens before the clamp, so a mirrored far-off value is clamped too.
    const SheetPoint q = mirror ? Sheet::mirrored(p) : p;
    return {drawX(std::clamp(q.x, -Sheet::FarOff, Sheet::FarOff)),
            drawY(std::clamp(q.y, -Sheet::FarOff, Sheet::FarOff))};
}

QPoint CHouseGeometry::topLeftAt(QPoint centre) const
{
    return {int(centre.x() - radius_), int(centre.y() - radius_)};
}

SheetPoint CHouseGeometry::fromTopLeft(QPoint topLeft, bool mirror) const
{
    // The radius is added back to reach the centre, and only x loses the offset. There is no +0.5,
    // so values truncate toward zero. Mirroring is applied last because toDrawing mirrors first.
    const SheetPoint p{qint32((topLeft.x() + radius_ - offset_) * 100.0 / scale_),
                       qint32((topLeft.y() + radius_) * 100.0 / scale_)};
    return mirror ? Sheet::mirrored(p) : p;
}

QPoint CHouseGeometry::deviceToDrawing(QPoint device) const
{
    // The inverse of putting drawing (X, Y) out at device (Y, H − X).
    return rotated_ ? QPoint(height_ - device.y(), device.x()) : device;
}

QPointF CHouseGeometry::deviceTopLeftToDrawing(QPointF device) const
{
    // Rotation turns the square, so the device top-left becomes a different corner; subtracting
    // the diameter yields the drawing top-left again.
    return rotated_ ? QPointF(height_ - device.y() - 2.0 * radius_, device.x()) : device;
}

QPointF CHouseGeometry::drawingTopLeftToDevice(QPointF drawing) const
{
    return rotated_ ? QPointF(drawing.y(), height_ - drawing.x() - 2.0 * radius_) : drawing;
}

QPoint pushClear(QPoint moving, const std::vector<QPoint>& others, int diameter)
{
    const qint64 d2 = qint64(diameter) * diameter;
    QPoint p = moving;
    // Each round takes the first stone in `others` that lies closer than one diameter and places
    // the moving point on the far side of it. After 19 rounds the last position is returned as it
    // stands.
    for (int round = 1; round <= 19; ++round) {
        const QPoint* hit = nullptr;
        for (const QPoint& o : others) {
            const qint64 dx = p.x() - o.x();
            const qint64 dy = p.y() - o.y();
            if (dx * dx + dy * dy < d2) {
                hit = &o;
                break;
            }
        }
        if (!hit)
            break;
        const qint64 dx = p.x() - hit->x();
        const qint64 dy = p.y() - hit->y();
        const qint64 q = dx * dx + dy * dy;
        qint64 pushX = diameter;
        qint64 pushY = diameter;
        if (q != 0) {
            // Scales the offset so the distance just exceeds the diameter, e.g. diameter 18 and
            // offset (6, 8): q = 100, k = 325 / 100 = 3, push (11, 15), distance about 18.6.
            const qint64 k = (d2 + 1) / q;
            pushX = qint64(std::floor(std::sqrt(float(k * dx * dx)) + 1.5f));
            pushY = qint64(std::floor(std::sqrt(float(k * dy * dy)) + 1.5f));
        }
        // When the points coincide (q = 0), the stone is pushed a full diameter right and down.
        qint64 signX = dx >= 0 ? 1 : -1;
        const qint64 signY = dy >= 0 ? 1 : -1;
        // A stone caught between others is pushed ever further sideways.
        if (round >= 2)
            signX *= (round + 1) / 2;
        // With the multiplier, the x push is 1, 2, 2, 3, 3 … times pushX for rounds 2, 3, 4, 5, 6;
        // y is never scaled.
        p = QPoint(int(hit->x() + signX * pushX), int(hit->y() + signY * pushY));
    }
    return p;
}
