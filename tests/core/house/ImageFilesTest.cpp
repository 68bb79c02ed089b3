/*
 * Checks the ImageFiles export helpers: writing an image as PNG, JPEG or GIF at a chosen colour
 * depth, reducing an image to a palette, rendering a draw callback straight into a file, building
 * a suggested save path, and the save dialog flow. Most tests draw the same picture with drawFlat.
 * Its flat areas sit under the fixed points from samples(), so a read-back image can be compared
 * colour by colour, with a per-channel tolerance for lossy types. Errors are seen through
 * ScriptedPrompts, which records each message and its icon. Each file goes into the fixture's
 * temporary folder, and the English texts are loaded first so messages can be compared with
 * Texts::get.
 */
#include "core/house/ImageFiles.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"
#include "core/files/DocumentFields.h"

#include "support/FileSizeLimit.h"
#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

namespace {

// The colours of the flat areas. samples() pairs each one with a point inside its area, so
// lossless types must keep exactly these values.
const QColor kRed(200, 30, 30);
const QColor kGreen(20, 160, 60);
const QColor kBlue(40, 60, 220);
const QColor kIce(235, 245, 255);

// Flat areas as the house drawing has them, with antialiased circles whose edges
// bring in a few hundred further colours.
void drawFlat(QPainter& painter, const QRect& rect)
{
    const int w = rect.width(), h = rect.height();
    painter.fillRect(rect, kIce);
    // The green width is w - w / 2 rather than w / 2, so an odd width leaves no unpainted column:
    // w = 91 gives red over 0..44 and green over 45..90.
    painter.fillRect(QRect(0, 0, w / 2, h / 4), kRed);
    painter.fillRect(QRect(w / 2, 0, w - w / 2, h / 4), kGreen);
    // Only the circles are antialiased, so the rectangles stay one exact colour while the circle
    // edges blend into the ice and add the extra colours that GIF and low depths must reduce.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBlue);
    // In the default 90 x 180 image this circle is centred at (45, 108) with radius 22.5, which
    // makes its centre a safe blue sample.
    painter.drawEllipse(QPointF(w / 2.0, h * 0.6), w / 4.0, w / 4.0);
    painter.setBrush(kRed);
    // For w = 90 the centres fall at x = 7.5, 22.5 ... 82.5, each with radius 4.5.
    for (int i = 0; i < 6; ++i)
        painter.drawEllipse(QPointF(w * (i + 0.5) / 6, h * 0.9), w / 20.0, w / 20.0);
}

QImage flatImage(QSize size = {90, 180})
{
    // A 32-bit image from newImage, so the source has full colour before any writer reduces it.
    QImage image = ImageFiles::newImage(size, 32);
    QPainter painter(&image);
    drawFlat(painter, image.rect());
    return image;
}

// Points inside the flat areas and the colour each has.
struct Sample
{
    QPoint at;
    QColor colour;
};

// For 90 x 180 the points are red (22, 22), green (67, 22), blue (45, 108) and ice (9, 72). The
// ice point lies below the top band, which ends at 45, and above the circle, which starts near 85.
std::vector<Sample> samples(QSize size)
{
    const int w = size.width(), h = size.height();
    return {{{w / 4, h / 8}, kRed},
            {{3 * w / 4, h / 8}, kGreen},
            {{w / 2, int(h * 0.6)}, kBlue},
            {{w / 10, int(h * 0.4)}, kIce}};
}

// Qt reads GIF files as full colour: the colours are counted, not the palette.
int distinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// The largest absolute difference over red, green and blue, with alpha ignored. For example, kRed
// against qRgb(195, 34, 30) gives 5.
int channelError(const QColor& a, QRgb b)
{
    return std::max({std::abs(a.red() - qRed(b)), std::abs(a.green() - qGreen(b)),
                     std::abs(a.blue() - qBlue(b))});
}

} // namespace

class ImageFilesTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        loadLanguage(QStringLiteral("ENG"));
    }

    // Each fixture owns its own QTemporaryDir, so tests may reuse file names.
    QString file(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
};

TEST_F(ImageFilesTest, WritesEachTypeAtEachDepthWithTheSizeAndColoursKept)
{
    struct Case
    {
        const char* suffix;
        int bits;
        int tolerance;  // per channel, in the flat areas
        int maxColours; // read back; 0: not counted
    };
    // A tolerance of 0 demands the exact colour at every sample. 16-bit PNG gets 8 because each
    // channel loses low bits, and JPEG gets 10 or 12 because its coding is lossy. The colour
    // limits are 256 for 8 bits and 16 for 4 bits, and 256 for every GIF.
    const Case cases[] = {
        {"png", 32, 0, 0},   {"png", 24, 0, 0},   {"png", 16, 8, 0},  {"png", 8, 0, 256},
        {"png", 4, 0, 16},   {"jpg", 32, 10, 0},  {"jpg", 16, 12, 0}, {"jpeg", 24, 10, 0},
        {"gif", 32, 0, 256}, {"gif", 24, 0, 256}, {"gif", 8, 0, 256}, {"gif", 4, 0, 16},
    };
    const QImage source = flatImage();
    for (const Case& c : cases) {
        // All cases run inside one test, so each failure is tagged with its suffix and depth.
        SCOPED_TRACE(testing::Message() << c.suffix << " " << c.bits);
        const QString path = file(QStringLiteral("out%1.%2").arg(c.bits).arg(c.suffix));
        QString error;
        ASSERT_TRUE(ImageFiles::writeImage(source, path, c.bits, &error)) << error.toStdString();
        // The image is read back from disk with Qt's own reader, so the check covers the written
        // file and not the image in memory.
        const QImage back(path);
        ASSERT_FALSE(back.isNull());
        EXPECT_EQ(back.size(), source.size());
        for (const Sample& s : samples(source.size()))
            EXPECT_LE(channelError(s.colour, back.pixel(s.at)), c.tolerance)
                << s.at.x() << "," << s.at.y();
        if (c.maxColours > 0) {
            EXPECT_LE(distinctColours(back), c.maxColours);
        }
    }
}

TEST_F(ImageFilesTest, QuantisingKeepsFlatColoursAndStaysCloseElsewhere)
{
    // A full gradient has far more than 256 colours; the flat bands must stay exact.
    QImage source(256, 64, QImage::Format_RGB32);
    // Rows 0..15 are flat red. Below them, red follows x, green is (x * 7 + y * 3) mod 256 and
    // blue is y * 4. So (100, 5) tests the flat colour and rows 16..63 test closeness.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x)
            source.setPixel(x, y, y < 16 ? kRed.rgb() : qRgb(x, (x * 7 + y * 3) % 256, y * 4));
    struct Case
    {
        int colours;
        int maxDistance; // euclidean, over the gradient
    };
    // With 256 colours the gradient may be off by at most 45 in Euclidean RGB distance. A
    // maxDistance of 0 skips the gradient, so with 2 and 16 colours only the palette size and the
    // exact flat red are checked.
    for (const Case& c : {Case{256, 45}, Case{2, 0}, Case{16, 0}}) {
        const QImage q = ImageFiles::quantised(source, c.colours);
        // Every colour count asked for here yields an 8-bit indexed image.
        ASSERT_EQ(q.format(), QImage::Format_Indexed8);
        EXPECT_LE(q.colorCount(), c.colours);
        EXPECT_EQ(q.pixel(100, 5), kRed.rgb()) << c.colours;
        if (c.maxDistance == 0)
            continue;
        int worst = 0;
        for (int y = 16; y < 64; ++y)
            for (int x = 0; x < 256; ++x) {
                const QRgb a = source.pixel(x, y), b = q.pixel(x, y);
                const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b),
                          db = qBlue(a) - qBlue(b);
                worst = std::max(worst, int(std::sqrt(dr * dr + dg * dg + db * db)));
            }
        EXPECT_LE(worst, c.maxDistance);
    }
}

// Checks that a separate reader, identify, accepts the written files. The test is skipped where
// identify is not on the search path.
TEST_F(ImageFilesTest, OtherProgramsOpenThePngAndGif)
{
    const QString identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
    if (identify.isEmpty())
        GTEST_SKIP() << "ImageMagick identify is not installed";
    const QImage source = flatImage({300, 600});
    for (const char* suffix : {"png", "gif", "jpg"}) {
        const QString path = file(QStringLiteral("check.%1").arg(suffix));
        ASSERT_TRUE(ImageFiles::writeImage(source, path, 32, nullptr));
        QProcess process;
        // The "%m %w %h" format prints the format name, width and height, for example "PNG 300
        // 600".
        process.start(identify, {QStringLiteral("-format"), QStringLiteral("%m %w %h"), path});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        // identify names formats by its own labels, so the suffix is upper-cased and JPG becomes
        // JPEG.
        const QString expected = QStringLiteral("%1 300 600")
                                     .arg(QString::fromLatin1(suffix).toUpper())
                                     .replace(QStringLiteral("JPG"), QStringLiteral("JPEG"));
        EXPECT_EQ(QString::fromLatin1(process.readAllStandardOutput()).trimmed(), expected);
    }
}

TEST_F(ImageFilesTest, FailuresShowMessage5030WithThePathAndGiveZero)
{
    const QString missingFolder = file(QStringLiteral("no/such/folder/"));
    // The first three paths fail because their folder does not exist, the last two because no
    // writer takes the extension. Each must return 0, show exactly one error message (message 5030
    // with the path filled in) and leave no file.
    const QString paths[] = {
        missingFolder + QStringLiteral("a.png"), missingFolder + QStringLiteral("a.jpg"),
        missingFolder + QStringLiteral("a.gif"),
        file(QStringLiteral("a.tif")), // no encoder for the extension
        file(QStringLiteral("a.bmp")),
    };
    for (const QString& path : paths) {
        ScriptedPrompts prompts;
        EXPECT_EQ(ImageFiles::renderImage(path, {30, 60}, 32, drawFlat, prompts), 0)
            << path.toStdString();
        ASSERT_EQ(prompts.messages.size(), 1);
        // The contains check also fails if the message text has no place for the path, because in
        // that case arg would leave the path out.
        EXPECT_EQ(prompts.messages[0], Texts::get(5030).arg(path));
        EXPECT_TRUE(prompts.messages[0].contains(path));
        EXPECT_EQ(prompts.messageIcons[0], Prompts::Icon::Error);
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    // Stops the comparisons above from passing on a text that was never loaded.
    EXPECT_FALSE(Texts::get(5030).isEmpty());
}

// A disk that fills while an image is written: every type fails with 5030, an
// earlier image under the name stays as it was, and no new name is left behind
// (not even an empty file).
TEST_F(ImageFilesTest, AFullDiskKeepsTheEarlierImageAndShowsMessage5030)
{
    // For each type, an earlier image is written first. A larger image is then rendered both over
    // it and under a new name while the size limit is in force.
    for (const char* suffix : {"png", "jpg", "gif"}) {
        SCOPED_TRACE(suffix);
        const QString earlier = file(QStringLiteral("earlier.%1").arg(QLatin1String(suffix)));
        const QString fresh = file(QStringLiteral("fresh.%1").arg(QLatin1String(suffix)));
        ScriptedPrompts prompts;
        // This write happens before the limit and succeeds silently, which is why only two
        // messages are expected below.
        ASSERT_EQ(ImageFiles::renderImage(earlier, {30, 60}, 32, drawFlat, prompts), 1);
        QFile earlierFile(earlier);
        ASSERT_TRUE(earlierFile.open(QIODevice::ReadOnly));
        // The earlier bytes are kept to show that the failed overwrite left them untouched.
        const QByteArray before = earlierFile.readAll();
        earlierFile.close();
        {
            // The limit lives only in this block, so the reads after it run without the limit. The
            // 300 x 600 image is expected to need more than 512 bytes.
            const FileSizeLimit full(512);
            for (const QString& path : {earlier, fresh})
                EXPECT_EQ(ImageFiles::renderImage(path, {300, 600}, 32, drawFlat, prompts), 0);
        }
        ASSERT_EQ(prompts.messages.size(), 2);
        EXPECT_EQ(prompts.messages[0], Texts::get(5030).arg(earlier));
        EXPECT_EQ(prompts.messages[1], Texts::get(5030).arg(fresh));
        EXPECT_EQ(prompts.messageIcons.value(1), Prompts::Icon::Error);
        ASSERT_TRUE(earlierFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlierFile.readAll(), before);
        EXPECT_FALSE(QFileInfo::exists(fresh));
    }
}

TEST_F(ImageFilesTest, AnImageThatCannotBeMadeGivesZeroWithoutMessage)
{
    struct Case
    {
        QSize size;
        int bits;
    };
    // Depths 0, 2, 12 and 64 are refused, and so are empty, negative or 100000 x 200000 sizes.
    // Each must give a null image, and renderImage then returns 0 with no message and no file,
    // unlike the write failures that show 5030.
    const Case cases[] = {{{30, 60}, 0}, {{30, 60}, 2},  {{30, 60}, 12},        {{30, 60}, 64},
                          {{0, 0}, 32},  {{-5, 10}, 32}, {{100000, 200000}, 32}};
    for (const Case& c : cases) {
        ScriptedPrompts prompts;
        const QString path = file(QStringLiteral("never.png"));
        EXPECT_TRUE(ImageFiles::newImage(c.size, c.bits).isNull()) << c.bits;
        EXPECT_EQ(ImageFiles::renderImage(path, c.size, c.bits, drawFlat, prompts), 0);
        EXPECT_TRUE(prompts.messages.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    // The depths newImage accepts at a normal size.
    for (int bits : {1, 4, 8, 16, 24, 32})
        EXPECT_FALSE(ImageFiles::newImage({30, 60}, bits).isNull()) << bits;
}

TEST_F(ImageFilesTest, SuggestedNameIsFolderCompetitionEventBaseAndTime)
{
    const QDateTime now(QDate(2024, 3, 15), QTime(14, 30, 5));
    const QString root = file(QStringLiteral("images"));
    // With no trailing separator, suggestedPath must add one itself.
    Settings::write(Key::Setup::Path, root); // without a trailing separator
    struct Case
    {
        qint16 competitionId;
        const char* competition;
        const char* event;
        const char* folder;
    };
    // Id -1 drops the competition folder, but id 0 keeps it. A slash inside a name becomes a space
    // and a leading "../" is removed. Empty names leave the root folder.
    const Case cases[] = {
        {0, "Worlds", "Final", "/Worlds/Final/"},
        {-1, "Worlds", "Final", "/Final/"},
        {3, "Euro/Cup", "../Day 2", "/Euro Cup/Day 2/"}, // names cannot lead elsewhere
        {1, "", "", "/"},
    };
    for (const Case& c : cases) {
        DocumentFields fields;
        fields.Competition = {QString::fromUtf8(c.competition), c.competitionId};
        fields.Event = {QString::fromUtf8(c.event), 0};
        const QString folder = root + QString::fromUtf8(c.folder);
        // The name is the base, an underscore and the time as year, month, day, hour, minute and
        // second with no separators. It has no extension.
        EXPECT_EQ(ImageFiles::suggestedPath(QStringLiteral("TALVStats"), fields, now),
                  folder + QStringLiteral("TALVStats_20240315143005"));
        // suggestedPath creates the folder as well as naming it.
        EXPECT_TRUE(QFileInfo(folder).isDir()) << c.folder;
    }
}

TEST_F(ImageFilesTest, ATypedNameWithoutExtensionGetsPng)
{
    // A suffix is added only when the last path element has none. A trailing dot counts as none, a
    // dot in a folder name is ignored, and an existing suffix keeps its typed case.
    const std::pair<const char*, const char*> cases[] = {
        {"/x/chart", "/x/chart.png"},     {"/x/chart.", "/x/chart.png"},
        {"/x.d/chart", "/x.d/chart.png"}, {"/x/chart.gif", "/x/chart.gif"},
        {"/x/chart.JPG", "/x/chart.JPG"},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(ImageFiles::withDefaultExtension(QString::fromUtf8(typed)),
                  QString::fromUtf8(expected));
    EXPECT_EQ(ImageFiles::saveFilter(),
              QStringLiteral("PNG format (*.png);;JPG format (*.jpg);;GIF format (*.gif)"));
    EXPECT_EQ(ImageFiles::defaultSuffix(), QStringLiteral("png"));
}

TEST_F(ImageFilesTest, SaveAsksWithTheSuggestedNameAndWritesTheChosenFile)
{
    Settings::write(Key::Setup::Path, dir_.path());
    DocumentFields fields;
    // Id -1 leaves only the event folder "Open" under the settings path in the proposal.
    fields.Competition.Id = -1;
    fields.Event.Text = QStringLiteral("Open");
    const QDateTime now(QDate(2025, 1, 2), QTime(3, 4, 5));

    ScriptedPrompts prompts;
    // The typed name has no extension, so the file is written as typed.png at the requested size.
    prompts.savePaths = {file(QStringLiteral("typed"))};
    EXPECT_EQ(ImageFiles::saveImage(QStringLiteral("TALVAnalysis"), fields, {40, 80}, 32, drawFlat,
                                    prompts, now),
              1);
    EXPECT_EQ(prompts.proposedSavePaths,
              QStringList{file(QStringLiteral("Open/TALVAnalysis_20250102030405"))});
    EXPECT_EQ(QImage(file(QStringLiteral("typed.png"))).size(), QSize(40, 80));
    EXPECT_TRUE(prompts.messages.isEmpty());

    // Cancelled: nothing written.
    const QStringList before = QDir(dir_.path()).entryList(QDir::Files);
    // The only scripted path has been used, so this dialog is expected to act as cancelled:
    // saveImage gives 0 and, unlike a failure, shows no message.
    EXPECT_EQ(ImageFiles::saveImage(QStringLiteral("TALVAnalysis"), fields, {40, 80}, 32, drawFlat,
                                    prompts, now),
              0);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), before);
    EXPECT_TRUE(prompts.messages.isEmpty());
}
