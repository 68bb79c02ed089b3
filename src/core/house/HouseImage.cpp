/*
 * Writes the house drawing of a view to an image file, first asking for the path if needed.
 * RenderHouseImage flips the document's directions for the length of the call when a rotated view
 * has RotateRight set. It builds a fixed unrotated geometry of width × 2·width from the settings
 * and chooses which positions to show. It then hands ImageFiles::renderImage a callback that calls
 * paintHouse.
 */
#include "HouseImage.h"

#include "HouseController.h"
#include "ImageFiles.h"

#include "core/base/Prompts.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"
#include "core/files/Document.h"

#include <QPainter>

namespace HouseImage {

namespace {

constexpr int kAnalysisTitleId = 32112;

QString marksTitle(const CGame& game)
{
    // The analysis text, both short team names and the owner mark, set off by a wide gap.
    return QStringLiteral("%1: %2 - %3       %4")
        .arg(Texts::get(kAnalysisTitleId), game.Teams[0].ShortName, game.Teams[1].ShortName,
             QLatin1String(HouseOwnerMark));
}

// Inverts the document's directions for the drawing and back afterwards.
class DirectionFlip
{
public:
    // The destructor applies the same flip a second time, which restores SheetDirection. Copying
    // is deleted so that only one object runs that second flip.
    DirectionFlip(CTALVStatsDoc& doc, bool active) : doc_(doc), active_(active) { flip(); }
    ~DirectionFlip() { flip(); }
    DirectionFlip(const DirectionFlip&) = delete;
    DirectionFlip& operator=(const DirectionFlip&) = delete;

private:
    void flip()
    {
        if (!active_)
            return;
        doc_.game().SheetDirection ^= 1;
        doc_.fields().FirstEndDirection = doc_.fields().FirstEndDirection != 0 ? 0 : 1;
    }
    CTALVStatsDoc& doc_;
    bool active_;
};

} // namespace

int RenderHouseImage(CHouseController& view, const ViewState& state, const QString& path,
                     Prompts& prompts)
{
    CTALVStatsDoc& doc = view.document();
    const int width = ImageFiles::resolutionSetting();
    const int bits = ImageFiles::depthSetting();
    const bool oldStones = Settings::read(Key::Options::PNGDrawOldStones) != 0;

    // Unrotated, whatever the view shows; a rotated view with RotateRight turns
    // the sheet the other way round for the image.
    const DirectionFlip flip(doc, state.rotated && doc.fields().RotateRight != 0);
    const HouseSizes sizes = HouseSizes::fromSettings();
    const CHouseGeometry geometry = CHouseGeometry::forImage(width, 2 * width, sizes.Stonesize);

    HousePositions positions = view.positions();
    const bool marks = state.marks != nullptr;
    if (!marks) {
        // In stone mode the positions are chosen so that the outlines show either the old stones
        // or nothing.
        if (oldStones) {
            // The previous positions are those of the previous stone record.
            CGame& game = doc.game();
            const qint32 reviewMode = game.ReviewMode;
            // load() is run with ReviewMode forced to 1 and the value is then put back. This
            // replaces the view's working positions with what load() reads; afterwards the view's
            // previous set is made equal to its current set.
            game.ReviewMode = 1;
            view.load();
            game.ReviewMode = reviewMode;
            positions = view.positions();
            view.positions().previous = view.positions().current;
        } else {
            // With previous equal to current, outlines() skips every stone, so no old positions
            // are drawn.
            positions.previous = positions.current;
        }
    }
    // The callback ignores the rectangle it is given, because the geometry is already fixed. It
    // captures `positions` by reference, which stays valid because renderImage runs before the
    // function returns.
    const auto draw = [&](QPainter& painter, const QRect&) {
        HousePaintInput input{doc.game(), doc.fields(), positions};
        input.output = marks ? HouseOutput::ExportMarks : HouseOutput::ExportStones;
        input.showGraphics = true;
        input.sizes = sizes;
        input.marks = state.marks;
        input.title = marks ? marksTitle(doc.game()) : houseTitle(doc.game());
        paintHouse(painter, geometry, input);
    };
    return ImageFiles::renderImage(path, QSize(width, 2 * width), bits, draw, prompts);
}

int SaveHouseImage(CHouseController& view, const ViewState& state, const QString& baseName,
                   Prompts& prompts)
{
    const QString proposed =
        ImageFiles::suggestedPath(baseName, view.document().fields(), QDateTime::currentDateTime());
    QString path =
        prompts.askSavePath(proposed, ImageFiles::saveFilter(), ImageFiles::defaultSuffix());
    // An empty path means the dialog was cancelled; nothing is rendered.
    if (path.isEmpty())
        return 0;
    // The chosen path gets the default extension where it has none, and the extension decides the
    // format.
    return RenderHouseImage(view, state, ImageFiles::withDefaultExtension(path), prompts);
}

} // namespace HouseImage
