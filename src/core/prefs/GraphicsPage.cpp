/*
 * Backs the Graphics preferences page. GraphicsPrefs::Values carries the display switches, the
 * image resolution and the stone, house and line sizes between the settings and the page,
 * converting stored numbers into page positions on load and back on write. GraphicsPage edits
 * these values and tracks whether the typed resolution was accepted and which stone-A preset
 * matches; its check refuses while a resolution text is rejected. apply copies the values into the
 * open document's fields and game. The colour helpers map indices to settings keys and document
 * elements: the first nine are house colours, the last four button colours.
 */
#include "GraphicsPage.h"

#include "core/base/Prompts.h"

#include "core/files/Document.h"
#include "core/house/HouseColours.h"
#include "core/record/Game.h"

#include <QColor>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace GraphicsPrefs {

namespace {

// Stored stone-A value at position 0.
constexpr int StoneABase = 1830;
// Positions of the six presets; position 100 is the unchanged stone, shown as "+0%".
constexpr std::array<int, 6> Presets{0, 27, 87, 113, 173, 200};

// The house colours in menu order, then the button colours.
const std::array<const ColorKey*, ColourCount> Keys{
    &Key::Colors::Lines,    &Key::Colors::Ice,     &Key::Colors::IceAlert, &Key::Colors::SixFeet,
    &Key::Colors::FourFeet, &Key::Colors::TwoFeet, &Key::Colors::Tee,      &Key::Colors::Dark,
    &Key::Colors::Light,    &Key::Colors::Button1, &Key::Colors::Button2,  &Key::Colors::Button3,
    &Key::Colors::Button4};

// Document element of each house colour index; the button colours have none.
const std::array<ColourElement, FirstButtonColour> Elements{
    ColourElement::Lines, ColourElement::Ice,   ColourElement::IceAlert,
    ColourElement::Feet6, ColourElement::Feet4, ColourElement::Feet2,
    ColourElement::Tee,   ColourElement::Dark,  ColourElement::Light};

int readFlag(const IntKey& key)
{
    // Any non-zero stored value reads as 1.
    return Settings::read(key) != 0 ? 1 : 0;
}

} // namespace

int stoneAPosition(int setting)
{
    // Position = (setting − 1830) × 0.3125, clamped: 2150 gives 100 and 1830 gives 0.
    // stoneASetting inverts it, so 100 gives 320 + 1830 = 2150.
    const double x = (double(setting) - StoneABase) * 0.3125;
    return int(std::clamp(x, double(StoneAMin), double(StoneAMax)));
}

int stoneASetting(int position)
{
    return int(std::lround(position * 3.2)) + StoneABase;
}

int stoneAPreset(int index)
{
    // An index outside the presets gives position 100.
    if (index < 0 || index >= int(Presets.size()))
        return 100;
    return Presets[std::size_t(index)];
}

int presetOfPosition(int position)
{
    const auto it = std::find(Presets.begin(), Presets.end(), position);
    // -1 when the position matches no preset, e.g. after dragging to 90.
    return it == Presets.end() ? -1 : int(it - Presets.begin());
}

QString stoneSizeText(int percent)
{
    return QStringLiteral("%1%").arg(percent);
}

QString houseSizeText(int tenths)
{
    // e.g. 12 tenths gives "120%".
    return QString::number(tenths) + QStringLiteral("0%");
}

QString stoneAText(int position)
{
    // Position 100 gives "+0%", 73 gives "-27%".
    const int percent = position - 100;
    return (percent >= 0 ? QStringLiteral("+") : QString()) + QString::number(percent) +
           QStringLiteral("%");
}

std::optional<int> parseResolution(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // Trimmed, then a whole number in ResolutionMin..ResolutionMax: "300 " passes, while "" or
    // "3e2" is refused.
    if (!ok || value < ResolutionMin || value > ResolutionMax)
        return std::nullopt;
    return value;
}

QString resolutionHint()
{
    return QCoreApplication::translate("Preferences",
                                       "The image resolution must be a whole number of pixels "
                                       "from %1 to %2.")
        .arg(ResolutionMin)
        .arg(ResolutionMax);
}

Values Values::load()
{
    Values v;
    v.showGraphics = readFlag(Key::Options::ShowGraphics);
    v.showTarget = readFlag(Key::Options::ShowTarget);
    v.showBroom = readFlag(Key::Options::ShowBroom);
    // The rotation is set only with ShowRotate on; otherwise it keeps the value Values starts
    // with.
    if (readFlag(Key::Options::ShowRotate))
        v.rotation = readFlag(Key::Options::RotateRight) ? Rotation::Right : Rotation::Left;
    v.firstEndDirection = readFlag(Key::Options::FirstEndDirection);
    // As the image export reads it, so a hand-edited store does not show a
    // refused field.
    v.resolution = ImageFiles::resolutionSetting();
    v.stoneSize = Settings::readClamped(Key::Preferences::Stonesize, StoneSizeMin, StoneSizeMax);
    // Teesize is stored as ten times the house size, so a stored 120 gives 12 before clamping.
    v.houseSize =
        std::clamp(Settings::read(Key::Preferences::Teesize) / 10, HouseSizeMin, HouseSizeMax);
    v.lineSize = Settings::readClamped(Key::Options::OldLineSize, LineSizeMin, LineSizeMax);
    v.stoneA = stoneAPosition(Settings::read(Key::Options::MixedDoubles_StoneA));
    return v;
}

void Values::write() const
{
    Settings::write(Key::Options::ShowGraphics, showGraphics ? 1 : 0);
    Settings::write(Key::Options::ShowTarget, showTarget ? 1 : 0);
    Settings::write(Key::Options::ShowBroom, showBroom ? 1 : 0);
    Settings::write(Key::Options::ShowRotate, rotation == Rotation::Off ? 0 : 1);
    Settings::write(Key::Options::RotateRight, rotation == Rotation::Right ? 1 : 0);
    Settings::write(Key::Options::FirstEndDirection, firstEndDirection != 0 ? 1 : 0);
    Settings::write(Key::Options::PNGResolution, resolution);
    Settings::write(Key::Preferences::Teesize, houseSize * 10);
    Settings::write(Key::Preferences::Stonesize, stoneSize);
    Settings::write(Key::Options::OldLineSize, lineSize);
    Settings::write(Key::Options::MixedDoubles_StoneA, stoneASetting(stoneA));
}

bool stoneAEnabled(const CTALVStatsDoc& doc)
{
    return doc.game().isMixedDoubles() && doc.game().GameState <= 5;
}

void apply(CTALVStatsDoc& doc, const Values& values)
{
    DocumentFields& f = doc.fields();
    const qint32 firstBefore = f.FirstEndDirection;
    f.OldLineSize = values.lineSize;
    f.FirstEndDirection = values.firstEndDirection != 0 ? 1 : 0;
    f.ShowBroom = values.showBroom ? 1 : 0;
    f.ShowTarget = values.showTarget ? 1 : 0;
    doc.ShowGraphics = values.showGraphics ? 1 : 0;
    f.ShowRotate = values.rotation == Rotation::Off ? 0 : 1;
    f.RotateRight = values.rotation == Rotation::Right ? 1 : 0;
    // Rotating right forces the first end's direction to 1.
    if (f.ShowRotate != 0 && f.RotateRight != 0)
        f.FirstEndDirection = 1;
    CGame& game = doc.game();
    if (f.FirstEndDirection != firstBefore) {
        // The sheet of the current end turns with the first end's direction, and
        // the direction is kept in the game file.
        game.SheetDirection = f.FirstEndDirection ^ (game.CurrentEnd & 1);
        doc.SetModifiedFlag();
    }
    // This runs on every apply for a mixed-doubles game below state 6, whether or not a value
    // changed.
    if (game.isMixedDoubles() && game.GameState < 6)
        game.PlacePositionedStones(0);
    Q_EMIT doc.houseViewsChanged();
}

const ColorKey& colourKey(int index)
{
    // Out-of-range indices are clamped: -1 gives Lines, 20 gives Button4.
    return *Keys[std::size_t(std::clamp(index, 0, ColourCount - 1))];
}

Colours currentColours(const CTALVStatsDoc& doc, const std::array<std::uint32_t, 4>& buttons)
{
    Colours c{};
    for (int i = 0; i < FirstButtonColour; ++i)
        c[std::size_t(i)] = std::uint32_t(colourField(doc.fields(), Elements[std::size_t(i)]));
    for (int i = 0; i < 4; ++i)
        c[std::size_t(FirstButtonColour + i)] = buttons[std::size_t(i)];
    return c;
}

void setHouseColour(CTALVStatsDoc& doc, int index, std::uint32_t colour)
{
    // Button indices are ignored here, because they have no document element.
    if (index < 0 || index >= FirstButtonColour)
        return;
    setChosenColour(doc, Elements[std::size_t(index)], toQColor(qint32(colour)));
}

Colours resetColours()
{
    Colours c{};
    for (int i = 0; i < ColourCount; ++i)
        c[std::size_t(i)] = colourKey(i).defaultValue();
    // Index 8 (Light) takes the default of a key built here with 255, 255, 0 instead of its own
    // key's default.
    c[8] = ColorKey{"Light", 255, 255, 0}.defaultValue();
    return c;
}

void saveColours(const Colours& colours)
{
    for (int i = 0; i < ColourCount; ++i)
        Settings::writeColor(colourKey(i), colours[std::size_t(i)]);
}

} // namespace GraphicsPrefs

bool GraphicsPage::setResolutionText(const QString& text)
{
    const std::optional<int> value = GraphicsPrefs::parseResolution(text);
    // A refused text keeps the last accepted resolution in values but clears the flag that check
    // reports.
    resolutionAccepted_ = value.has_value();
    if (value)
        values.resolution = *value;
    return resolutionAccepted_;
}

void GraphicsPage::choosePreset(int index)
{
    preset_ = index;
    values.stoneA = GraphicsPrefs::stoneAPreset(index);
}

void GraphicsPage::moveStoneA(int position)
{
    // Dragging clamps the position and clears the preset, even when it lands on a preset's value.
    values.stoneA = std::clamp(position, GraphicsPrefs::StoneAMin, GraphicsPrefs::StoneAMax);
    preset_ = -1;
}

void GraphicsPage::load(const PreferencesTarget& target)
{
    values = GraphicsPrefs::Values::load();
    resolutionAccepted_ = true;
    preset_ = -1;
    // Without an open document the stone-A control stays disabled.
    stoneAEnabled_ = target.document && GraphicsPrefs::stoneAEnabled(*target.document);
}

bool GraphicsPage::check(Prompts& prompts)
{
    if (resolutionAccepted_)
        return true;
    prompts.message(GraphicsPrefs::resolutionHint(), Prompts::Icon::Warning);
    return false;
}

void GraphicsPage::write()
{
    values.write();
}

void GraphicsPage::apply(const PreferencesTarget& target)
{
    // Without a document nothing is applied; write still stores the values in the settings.
    if (target.document)
        GraphicsPrefs::apply(*target.document, values);
}
