/*
 * Renders the house view of a new English-language document to image files and checks the pictures
 * written. SetUp points the setup path at a temporary folder, creates the document, and builds and
 * loads a CHouseController on it. render writes the file through RenderHouseImage, expects the
 * success result 1 and reads the file back. ScriptedPrompts supplies save names and records
 * messages.
 */
#include "core/house/HouseImage.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"
#include "core/files/Document.h"
#include "core/house/HouseController.h"
#include "core/house/ImageFiles.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QDir>
#include <QImage>

class HouseImageTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        loadLanguage(QStringLiteral("ENG"));
        Settings::write(Key::Setup::Path, folder_.path());
        document_ = std::make_unique<CTALVStatsDoc>();
        document_->OnNewDocument();
        view_ = std::make_unique<CHouseController>(*document_);
        // The mirrored game calls load again after changing SheetDirection, so the controller
        // picks up the change before rendering.
        view_->load();
    }

    QImage render(const QString& name)
    {
        const QString path = folder_.filePath(name);
        EXPECT_EQ(HouseImage::RenderHouseImage(*view_, {}, path, prompts_), 1);
        return QImage(path);
    }

    static bool isLineColour(QRgb pixel)
    {
        // The line grey is 100,100,100, and each channel may be off by up to 11 so that
        // antialiased pixels still count.
        return qAbs(qRed(pixel) - 100) < 12 && qAbs(qGreen(pixel) - 100) < 12 &&
               qAbs(qBlue(pixel) - 100) < 12;
    }

    QTemporaryDir folder_;
    ScriptedPrompts prompts_;
    std::unique_ptr<CTALVStatsDoc> document_;
    std::unique_ptr<CHouseController> view_;
};

TEST_F(HouseImageTest, ThreeHundredPixelsWideWithTeeAndHogLinesOnTheirRows)
{
    const QImage image = render(QStringLiteral("house.png"));
    // The default width of 300 gives 0.2 px per sheet unit. The tee line at y 800 lands on row
    // 160, the hog line at 2900 on row 580, and 3000 units fill the 600 rows.
    ASSERT_EQ(image.size(), QSize(300, 600));
    // Near the left edge, away from the rings: the tee line (y 800) on row 160
    // and the hog line (y 2900) on row 580, ice white around them.
    EXPECT_TRUE(isLineColour(image.pixel(20, 160)));
    EXPECT_TRUE(isLineColour(image.pixel(20, 580)));
    EXPECT_EQ(image.pixel(20, 150), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(20, 570), qRgb(255, 255, 255));
    // The house is at the top: the 12-foot ring's colour above the tee.
    EXPECT_EQ(image.pixel(250, 150), qRgb(200, 200, 255));
}

TEST_F(HouseImageTest, AMirroredGameHasTheHouseAtTheBottom)
{
    document_->game().SheetDirection = 1;
    view_->load();
    const QImage image = render(QStringLiteral("mirrored.png"));
    // Mirroring flips the rows: row r becomes row 600 − r, so the tee line moves from 160 to 440.
    EXPECT_TRUE(isLineColour(image.pixel(20, 600 - 160)));
    EXPECT_TRUE(isLineColour(image.pixel(20, 600 - 580)));
    EXPECT_EQ(image.pixel(250, 600 - 150), qRgb(200, 200, 255));
}

TEST_F(HouseImageTest, FormatsResolutionAndFailures)
{
    Settings::write(Key::Options::PNGResolution, 120);
    for (const char* name : {"a.gif", "b.jpg", "c.png"}) {
        const QImage image = render(QString::fromUtf8(name));
        // A stored resolution of 120 sets the width for every format, and the height stays twice
        // the width.
        EXPECT_EQ(image.size(), QSize(120, 240)) << name;
    }
    const QString bad = folder_.filePath(QStringLiteral("missing/house.png"));
    // The subfolder does not exist, so the write fails: the result is 0 and the first message is
    // text 5030 filled in with the path.
    EXPECT_EQ(HouseImage::RenderHouseImage(*view_, {}, bad, prompts_), 0);
    EXPECT_EQ(prompts_.messages.value(0), Texts::get(5030).arg(bad));

    // Nonsense settings give way to the defaults and the largest size.
    const struct
    {
        int stored, resolution;
    } resolutions[] = {{0, 300}, {-40, 300}, {1, 1}, {4000, 4000}, {2000000, 4000}};
    for (const auto& c : resolutions) {
        Settings::write(Key::Options::PNGResolution, c.stored);
        EXPECT_EQ(ImageFiles::resolutionSetting(), c.resolution) << c.stored;
    }
    const struct
    {
        int stored, depth;
    } depths[] = {{7, 32}, {0, 32}, {64, 32}, {-8, 32}, {1, 1}, {16, 16}, {24, 24}};
    for (const auto& c : depths) {
        Settings::write(Key::Options::PNGColors, c.stored);
        EXPECT_EQ(ImageFiles::depthSetting(), c.depth) << c.stored;
    }
    Settings::write(Key::Options::PNGResolution, -1);
    Settings::write(Key::Options::PNGColors, 7);
    EXPECT_EQ(render(QStringLiteral("x.png")).size(), QSize(300, 600));
    // Out-of-range settings fall back without a message, so only the earlier failure's message is
    // recorded.
    EXPECT_EQ(prompts_.messages.size(), 1);
}

TEST_F(HouseImageTest, SaveAsksForTheNameAndAddsPng)
{
    // With no scripted save path nothing is written and the result is 0, but a name beginning
    // "TALVStats_" was still proposed.
    EXPECT_EQ(HouseImage::SaveHouseImage(*view_, {}, QStringLiteral("TALVStats"), prompts_), 0);
    ASSERT_EQ(prompts_.proposedSavePaths.size(), 1);
    EXPECT_TRUE(QFileInfo(prompts_.proposedSavePaths[0])
                    .fileName()
                    .startsWith(QStringLiteral("TALVStats_")));
    EXPECT_TRUE(QDir(folder_.path()).entryList(QDir::Files).isEmpty());

    prompts_.savePaths = {folder_.filePath(QStringLiteral("lie"))};
    EXPECT_EQ(HouseImage::SaveHouseImage(*view_, {}, QStringLiteral("TALVStats"), prompts_), 1);
    EXPECT_FALSE(QImage(folder_.filePath(QStringLiteral("lie.png"))).isNull());
}
