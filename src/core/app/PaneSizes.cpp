/*
 * Turns the stored and dragged widths of the form and tagging panes into the widths a game window
 * uses. The widths are read from and written to the MRU splitter settings. Widths below the narrow
 * limits become the defaults, and the form is capped so that the house view keeps its room.
 * creation() reads the widths, withinWindow() fits them into a window, and store() writes them
 * back after a drag or after fit().
 */
#include "PaneSizes.h"

#include "core/base/SettingsKeys.h"

#include <algorithm>

namespace PaneSizes {

Widths creation(bool taggingShown)
{
    Widths widths;
    const int form = Settings::read(Key::MRU::SplitterSize1);
    // A stored 250 becomes 340, a stored 500 stays 500, and a stored 10000 becomes 8192. The
    // tagging width below is also capped at FormLargest.
    widths.form = form <= FormNarrowLimit ? FormDefault : std::min(form, FormLargest);
    if (taggingShown) {
        const int tagging = Settings::read(Key::MRU::SplitterSize2);
        widths.tagging =
            tagging <= TaggingNarrowLimit ? TaggingDefault : std::min(tagging, FormLargest);
    }
    return widths;
}

Widths withinWindow(const Widths& wanted, int windowWidth)
{
    Widths widths = wanted;
    // For a 500-pixel window with a 137-pixel tagging pane, room is 363 and the form's upper bound
    // is max(163, 340) = 340. For a 1000-pixel window without tagging, the bound is 800.
    const int room = std::max(0, windowWidth - std::max(0, wanted.tagging));
    widths.form =
        std::clamp(wanted.form, 0, std::max(room - HouseKept, std::min(FormDefault, room)));
    return widths;
}

Stored store(const Widths& dragged, bool taggingShown)
{
    Stored stored;
    stored.widths.form = dragged.form <= FormNarrowLimit ? FormDefault : dragged.form;
    Settings::write(Key::MRU::SplitterSize1, stored.widths.form);
    // The wide flags follow the dragged widths, not the replaced ones.
    stored.wideForm = dragged.form >= FormWideFrom;
    if (taggingShown) {
        stored.widths.tagging =
            dragged.tagging <= TaggingNarrowLimit ? TaggingDefault : dragged.tagging;
        Settings::write(Key::MRU::SplitterSize2, stored.widths.tagging);
        stored.wideTagging = dragged.tagging >= TaggingWideFrom;
    }
    return stored;
}

Widths fit(int formContentWidth, bool taggingShown, int taggingContentWidth)
{
    Widths widths;
    // Content up to 340 gives the default. Wider content of 400 gives 410. Tagging content over
    // 200 gives 294.
    widths.form = formContentWidth <= FormDefault ? FormDefault : formContentWidth + 10;
    if (taggingShown)
        widths.tagging = taggingContentWidth <= 200 ? TaggingDefault : 294;
    return widths;
}

} // namespace PaneSizes
