/*
 * Saves drawings as PNG, JPEG or GIF files. saveImage asks for a path, starting from a name built
 * from the document's competition, event and the current time. renderImage paints through the
 * given Drawing into a white full-colour image. writeImage reduces that image to the chosen bits
 * per pixel, encodes it in memory and saves the bytes in one whole-file write. Depth reduction
 * goes through reduced and quantised, and quantised builds a palette from colour frequencies. GIF
 * is encoded with giflib through an in-memory output function, PNG and JPEG with Qt's image
 * writer. Failures come back as false with a reason, and only renderImage turns them into a
 * message.
 */
#include "ImageFiles.h"

#include "core/base/Prompts.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"
#include "core/base/WholeFile.h"
#include "core/files/DocumentFields.h"
#include "core/files/DocumentPaths.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>
#include <QPainter>

#include <gif_lib.h>

#include <algorithm>
#include <vector>

namespace ImageFiles {

namespace {

// Text number of the save-failure message; renderImage fills its %1 with the path.
constexpr int kSaveFailedText = 5030;
// Beyond this many pixels (256 MB at 32 bits) an image counts as not creatable,
// so that a mistyped resolution fails instead of exhausting memory.
constexpr qint64 kMaxPixels = qint64(1) << 26;
// With more colours than the palette holds: this many of the most frequent ones
// are kept exactly, the rest of a 256-colour palette is a 6x6x6 cube.
constexpr int kCubeLevels = 6;
// 216 cube entries; at 256 colours this leaves 40 palette slots for the most frequent colours.
constexpr int kCubeSize = kCubeLevels * kCubeLevels * kCubeLevels;

// Which encoder writeImage picks; None makes it refuse the path.
enum class Encoding
{
    None,
    Png,
    Jpeg,
    Gif
};

Encoding encodingOf(const QString& path)
{
    // The suffix is lower-cased, so "X.JPG" maps to Jpeg; only the part after the last dot counts,
    // so "x.png.bak" gives None.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return Encoding::Png;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return Encoding::Jpeg;
    if (suffix == QLatin1String("gif"))
        return Encoding::Gif;
    return Encoding::None;
}

// Squared RGB distance with alpha ignored; e.g. white against (250,255,255) gives 25, and the
// largest value, 3 × 255², fits an int.
int distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

// Index of the closest palette entry, the earlier one on ties; the loop stops at an exact match
// (distance 0). Reads palette[0] first, so it needs a non-empty palette, which quantised always
// builds.
int nearest(QRgb colour, const QList<QRgb>& palette)
{
    int best = 0;
    int bestDistance = distance(colour, palette[0]);
    for (int i = 1; i < palette.size() && bestDistance > 0; ++i) {
        const int d = distance(colour, palette[i]);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// Sets the reason only when the caller passed an error pointer and returns false, so callers can
// end with return fail(...).
bool fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

// giflib's output function: the encoded bytes go to the QByteArray.
int appendGifBytes(GifFileType* gif, const GifByteType* data, int length)
{
    // UserData is the QByteArray given to EGifOpen; returning the full length tells giflib every
    // byte was taken.
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// The GIF of an Indexed8 image, encoded in memory.
bool encodeGif(const QImage& indexed, QByteArray& bytes, QString* error)
{
    QList<QRgb> table = indexed.colorTable();
    // The map size is rounded up to a power of two: 40 palette entries give 64, 3 give 4, 1 gives
    // 2; the unused entries stay black.
    int count = 2; // a GIF colour map holds a power of two, 2 to 256
    while (count < table.size())
        count *= 2;
    std::vector<GifColorType> colours(std::size_t(count), GifColorType{0, 0, 0});
    for (int i = 0; i < table.size(); ++i)
        colours[std::size_t(i)] = {GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])),
                                   GifByteType(qBlue(table[i]))};

    int code = 0;
    // On failure, code receives the giflib error that GifErrorString turns into the reason.
    GifFileType* gif = EGifOpen(&bytes, appendGifBytes, &code);
    if (!gif)
        return fail(error, QString::fromLatin1(GifErrorString(code)));
    ColorMapObject* map = GifMakeMapObject(count, colours.data());
    // Screen at colour resolution 8 with background index 0 and the global map; the image covers
    // the whole screen, not interlaced, with no local map. A null map short-circuits both calls.
    bool ok =
        map && EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map) != GIF_ERROR &&
        EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) != GIF_ERROR;
    // Each row is copied into a GifPixelType buffer of exactly width entries, because scan lines
    // are const and may be longer than the width.
    std::vector<GifPixelType> line(std::size_t(indexed.width()));
    for (int y = 0; ok && y < indexed.height(); ++y) {
        const uchar* row = indexed.constScanLine(y);
        std::copy(row, row + indexed.width(), line.begin());
        ok = EGifPutLine(gif, line.data(), indexed.width()) != GIF_ERROR;
    }
    // The reason is read from the handle before closing, since closing frees it.
    QString reason = ok ? QString() : QString::fromLatin1(GifErrorString(gif->Error));
    GifFreeMapObject(map); // the screen descriptor keeps its own copy
    // Closing frees the handle whatever it reports.
    if (EGifCloseFile(gif, &code) == GIF_ERROR && ok) {
        ok = false;
        reason = QString::fromLatin1(GifErrorString(code));
    }
    // A close error replaces the reason only when encoding had succeeded, so the first failure is
    // the one reported.
    return ok || fail(error, reason);
}

// The PNG or JPEG of an image, encoded in memory.
bool encodeWithQt(const QImage& image, const char* format, int quality, QByteArray& bytes,
                  QString* error)
{
    // The buffer writes straight into bytes; nothing reaches the disk here.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A negative quality leaves the writer's default, which the PNG call uses with -1.
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        return fail(error, writer.errorString());
    return true;
}

} // namespace

QString saveFilter()
{
    return QStringLiteral("PNG format (*.png);;JPG format (*.jpg);;GIF format (*.gif)");
}

QString defaultSuffix()
{
    return QStringLiteral("png");
}

QString suggestedFolder(const DocumentFields& fields)
{
    // The same folder as the game files; every missing level is made, so the
    // dialog opens there.
    return DocumentPaths::gamesFolderFor(fields.Competition.Id, fields.Competition.Text,
                                         fields.Event.Text, true);
}

// Folder (ending in a separator), base name, then "_" and 14 digits of now; e.g. "House" gives the
// folder plus House_yyyyMMddHHmmss, with no extension.
QString suggestedPath(const QString& baseName, const DocumentFields& fields, const QDateTime& now)
{
    return suggestedFolder(fields) + baseName + now.toString(QStringLiteral("_yyyyMMddHHmmss"));
}

// "x" becomes "x.png", "x." becomes "x.png", and "x.jpg" stays as it is; only the file name's own
// suffix is checked.
QString withDefaultExtension(const QString& path)
{
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    return path + (path.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) +
           defaultSuffix();
}

bool depthUsable(int bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        return true;
    default:
        return false;
    }
}

int resolutionSetting()
{
    // e.g. a stored 0 gives the default, 5000 gives 4000, and 300 stays 300.
    const int resolution = Settings::read(Key::Options::PNGResolution);
    if (resolution < 1)
        return Key::Options::PNGResolution.defaultValue;
    return std::min(resolution, MaxResolution);
}

int depthSetting()
{
    // e.g. a stored 12 is no usable depth and gives the default.
    const int bits = Settings::read(Key::Options::PNGColors);
    return depthUsable(bits) ? bits : Key::Options::PNGColors.defaultValue;
}

QImage newImage(QSize size, int bitsPerPixel)
{
    // 2^26 pixels is the limit: 8192×8192 passes, 8193×8192 returns a null image.
    if (!depthUsable(bitsPerPixel) || size.isEmpty() ||
        qint64(size.width()) * size.height() > kMaxPixels)
        return {};
    // Drawn at full colour; the depth applies when the image is written.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Allocation can still fail; the null image is then returned unfilled.
    if (!image.isNull())
        image.fill(Qt::white);
    return image;
}

QImage quantised(const QImage& image, int maxColours)
{
    // RGB32 makes every pixel a QRgb; the top byte is then forced to 0xff, so colours that differ
    // only in that byte count as one.
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    // Clamped to 2..256 so every index fits a uchar, and the cube is used only at exactly 256.
    maxColours = std::clamp(maxColours, 2, 256);

    // Colour frequencies, counted by runs: drawings are mostly flat areas.
    QHash<QRgb, qint64> counts;
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        // Counting by runs: a row of 100 white then 20 black pixels costs two hash updates.
        for (int x = 0; x < source.width();) {
            const QRgb colour = row[x] | 0xff000000u;
            int end = x + 1;
            while (end < source.width() && (row[end] | 0xff000000u) == colour)
                ++end;
            counts[colour] += end - x;
            x = end;
        }
    }
    std::vector<std::pair<qint64, QRgb>> byFrequency;
    byFrequency.reserve(std::size_t(counts.size()));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byFrequency.emplace_back(it.value(), it.key());
    // Most frequent first; equal counts by colour, so the palette is reproducible.
    std::sort(byFrequency.begin(), byFrequency.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });

    QList<QRgb> palette;
    // When every distinct colour fits, the palette is exactly those colours in frequency order,
    // and each pixel keeps its colour.
    if (int(byFrequency.size()) <= maxColours) {
        for (const auto& entry : byFrequency)
            palette.append(entry.second);
    } else {
        // Below 256, no cube is added: e.g. 4 bits with 50 colours keeps the 16 most frequent, and
        // the other 34 map to their nearest. At 256 with 1000 colours, 40 exact colours plus the
        // 216-entry cube.
        const int exact = maxColours >= 256 ? maxColours - kCubeSize : maxColours;
        for (int i = 0; i < exact; ++i)
            palette.append(byFrequency[std::size_t(i)].second);
        if (maxColours >= 256) {
            // Cube levels are 0, 51, 102, 153, 204 and 255 in each channel.
            for (int r = 0; r < kCubeLevels; ++r)
                for (int g = 0; g < kCubeLevels; ++g)
                    for (int b = 0; b < kCubeLevels; ++b)
                        palette.append(qRgb(r * 51, g * 51, b * 51));
        }
    }
    // Empty only for an image without pixels; one white entry keeps the colour table non-empty for
    // nearest.
    if (palette.isEmpty())
        palette.append(qRgb(255, 255, 255));

    // Each distinct colour is mapped once, so nearest runs per colour, not per pixel.
    QHash<QRgb, uchar> index;
    index.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        index.insert(it.key(), uchar(nearest(it.key(), palette)));

    QImage result(source.size(), QImage::Format_Indexed8);
    result.setColorTable(palette);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = result.scanLine(y);
        // last and lastIndex cache the previous pixel's lookup; x == 0 forces a fresh lookup at
        // each row start.
        QRgb last = 0;
        uchar lastIndex = 0;
        for (int x = 0; x < source.width(); ++x) {
            const QRgb colour = row[x] | 0xff000000u;
            if (x == 0 || colour != last) {
                last = colour;
                lastIndex = index.value(colour);
            }
            out[x] = lastIndex;
        }
    }
    return result;
}

QImage reduced(const QImage& image, int bitsPerPixel)
{
    // 1 bit gives 2 colours, 4 bits 16, 8 bits 256; 24 and 32 both become RGB32.
    switch (bitsPerPixel) {
    case 1:
    case 4:
    case 8:
        return quantised(image, 1 << bitsPerPixel);
    case 16:
        return image.convertToFormat(QImage::Format_RGB16);
    default:
        return image.convertToFormat(QImage::Format_RGB32);
    }
}

bool writeImage(const QImage& image, const QString& path, int bitsPerPixel, QString* error)
{
    if (image.isNull())
        return fail(error, QStringLiteral("there is no image"));
    if (!depthUsable(bitsPerPixel))
        return fail(error,
                    QStringLiteral("%1 bits per pixel is no usable depth").arg(bitsPerPixel));
    // Encoded in memory, then saved whole: a failure (a full disk, a folder
    // that cannot be written) leaves an earlier image under the name as it was.
    QByteArray bytes;
    // The encoder is chosen by the path's extension alone, whatever the depth.
    switch (encodingOf(path)) {
    case Encoding::None:
        return fail(error, QStringLiteral("no image type has the extension of %1").arg(path));
    case Encoding::Gif:
        // GIF holds at most 256 colours, so 16, 24 and 32 bits are quantised to 256 as well.
        if (!encodeGif(bitsPerPixel <= 8 ? reduced(image, bitsPerPixel) : quantised(image, 256),
                       bytes, error))
            return false;
        break;
    case Encoding::Png:
        if (!encodeWithQt(reduced(image, bitsPerPixel), "png", -1, bytes, error))
            return false;
        break;
    case Encoding::Jpeg:
        // The JPEG encoder takes full colour; the reduction still shows in its
        // colours. Quality 90 keeps the lines and texts sharp.
        if (!encodeWithQt(reduced(image, bitsPerPixel).convertToFormat(QImage::Format_RGB32),
                          "jpeg", 90, bytes, error))
            return false;
        break;
    }
    const WholeFile::Result saved = WholeFile::save(path, bytes);
    if (!saved.ok())
        return fail(error, saved.reason);
    return true;
}

int renderImage(const QString& path, QSize size, int bitsPerPixel, const Drawing& draw,
                Prompts& prompts)
{
    // Null for an unusable depth or an oversized image; this returns 0 without a message.
    QImage image = newImage(size, bitsPerPixel);
    if (image.isNull())
        return 0;
    {
        // The painter's scope ends before writeImage, so painting is finished when the image is
        // read.
        QPainter painter(&image);
        draw(painter, image.rect());
    }
    // No error pointer is passed: the message names only the path, not the reason.
    if (!writeImage(image, path, bitsPerPixel, nullptr)) {
        prompts.message(Texts::get(kSaveFailedText).arg(path), Prompts::Icon::Error);
        return 0;
    }
    return 1;
}

int saveImage(const QString& baseName, const DocumentFields& fields, QSize size, int bitsPerPixel,
              const Drawing& draw, Prompts& prompts, const QDateTime& now)
{
    const QString chosen =
        prompts.askSavePath(suggestedPath(baseName, fields, now), saveFilter(), defaultSuffix());
    // An empty path means the dialog was cancelled.
    if (chosen.isEmpty())
        return 0;
    // The extension is added after the dialog, so a name typed without one is written as PNG.
    return renderImage(withDefaultExtension(chosen), size, bitsPerPixel, draw, prompts);
}

} // namespace ImageFiles
