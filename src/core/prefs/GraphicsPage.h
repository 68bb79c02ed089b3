#pragma once

#include "PreferencesPage.h"

#include "core/base/SettingsKeys.h"
#include "core/house/ImageFiles.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class CTALVStatsDoc;

// The rules of the Graphics page of the preferences.
namespace GraphicsPrefs {

// Slider ranges.
inline constexpr int StoneSizeMin = 90, StoneSizeMax = 110;
inline constexpr int HouseSizeMin = 8, HouseSizeMax = 20; // Teesize / 10
inline constexpr int LineSizeMin = 0, LineSizeMax = 4;
inline constexpr int StoneAMin = 0, StoneAMax = 200;
// Export resolution accepted in the field, in pixels (the image writer's limit).
inline constexpr int ResolutionMin = 1, ResolutionMax = ImageFiles::MaxResolution;

// The rotation box: clear, ticked, third state.
enum class Rotation
{
    Off,   // ShowRotate 0
    Left,  // ShowRotate 1, RotateRight 0
    Right, // ShowRotate 1, RotateRight 1
};

// Slider position 0..200 of MixedDoubles_StoneA: (setting - 1830) * 0.3125, clamped.
int stoneAPosition(int setting);
// The setting of a slider position: round(position * 3.2) + 1830.
int stoneASetting(int position);
// The slider position of preset entry 0..5 (0, 27, 87, 113, 173, 200); 100 otherwise.
int stoneAPreset(int index);
// The preset entry showing a slider position, or -1 when none does.
int presetOfPosition(int position);

// The texts beside the sliders.
QString stoneSizeText(int percent); // "100%"
QString houseSizeText(int tenths);  // "100%" for 10
QString stoneAText(int position);   // "+0%" for 100, "-73%" for 27

// The resolution typed in the field, or nothing when it is not a whole number in
// ResolutionMin..ResolutionMax.
std::optional<int> parseResolution(const QString& text);
// What the user is told about a refused resolution.
QString resolutionHint();

struct Values
{
    bool showGraphics = true;
    bool showTarget = false;
    bool showBroom = false;
    Rotation rotation = Rotation::Off;
    int firstEndDirection = 0; // 0 or 1
    int resolution = 300;
    int stoneSize = 100; // percent
    int houseSize = 10;  // tenths of the house size percent
    int lineSize = 1;
    int stoneA = 100; // slider position

    static Values load();
    // Writes every value to the settings.
    void write() const;
};

// Copies the display values into the document: line size, direction, broom,
// target, graphics, rotation; both rotation flags on turn the first end round,
// and a changed direction turns the sheet of the current end too (the game is
// then modified: the direction is kept in its file); a mixed-doubles game not
// yet in progress has its positioned stones placed again. The house views are
// redrawn.
void apply(CTALVStatsDoc& doc, const Values& values);

// The stone-A controls are offered for a mixed-doubles game up to state 5.
bool stoneAEnabled(const CTALVStatsDoc& doc);

// The thirteen colours of the colour menu, in its order: the nine house colours,
// then the four button colours.
inline constexpr int ColourCount = 13;
inline constexpr int FirstButtonColour = 9;
const ColorKey& colourKey(int index);

// Colours as 0x00BBGGRR, in the menu's order.
using Colours = std::array<std::uint32_t, ColourCount>;

// The house colours of doc and the given button colours 1..4.
Colours currentColours(const CTALVStatsDoc& doc, const std::array<std::uint32_t, 4>& buttons);
// Sets one house colour in the document (index below FirstButtonColour).
void setHouseColour(CTALVStatsDoc& doc, int index, std::uint32_t colour);
// The values of the reset button: the defaults, but Light 255, 255, 0.
Colours resetColours();
// Writes all thirteen colours to the settings, each as R, G and B.
void saveColours(const Colours& colours);

} // namespace GraphicsPrefs

// The Graphics page without its widgets. The colours are not part of OK and
// Apply: the page's colour commands act at once (GraphicsPrefs::Colours).
class GraphicsPage : public PreferencesPage
{
public:
    GraphicsPrefs::Values values;

    // The resolution field's text; false (and the field marked refused) when it
    // is not a whole number in range. A refused field is never written.
    bool setResolutionText(const QString& text);
    bool resolutionAccepted() const { return resolutionAccepted_; }

    // Preset entry 0..5 sets the slider; moving the slider clears the preset.
    void choosePreset(int index);
    void moveStoneA(int position);
    int preset() const { return preset_; }
    bool stoneAEnabled() const { return stoneAEnabled_; }

    void load(const PreferencesTarget& target) override;
    bool check(Prompts& prompts) override;
    void write() override;
    void apply(const PreferencesTarget& target) override;

private:
    bool resolutionAccepted_ = true;
    bool stoneAEnabled_ = false;
    int preset_ = -1;
};
