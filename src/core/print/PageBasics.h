#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>

class QPageLayout;
class QPagedPaintDevice;
class QPaintDevice;

// What the printed pages share: their face, their lines of fields, their
// lengths and their PDF document.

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

// A PDF document made in memory: pages of the layout painted by paint, under
// the title, the program named as its creator. Empty when paint fails.
QByteArray pdfDocument(const QPageLayout& layout, const QString& title,
                       const std::function<bool(QPagedPaintDevice&)>& paint);
