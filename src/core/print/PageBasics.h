#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QPaintDevice;

// What the printed pages share: their face, their lines of fields and their
// lengths.

// Arial, or the system's sans-serif face where Arial is not installed.
QFont printFont(double points, bool bold = false);

// The parts that are not blank, trimmed, joined by the separator.
QString joinedNonBlank(const QStringList& parts, const QString& separator);

// Lengths of the page in device pixels.
class PageUnits
{
public:
    explicit PageUnits(const QPaintDevice& device);
    int mm(double millimetres) const { return int(millimetres * perMm_ + 0.5); }
    double toMm(int pixels) const { return pixels / perMm_; }

private:
    double perMm_;
};
