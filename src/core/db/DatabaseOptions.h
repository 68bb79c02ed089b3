#pragma once

#include <QString>

#include <optional>

class CTALVStatsDoc;

// The values of the database options dialog: the game's event and session
// identifiers, its sheet (an index into the sheet list) and its database-link
// flag. The dialog only shows and edits them; what they are filled from and
// where OK puts them is decided here.
struct DatabaseOptions
{
    int eventId = 0;
    int sessionId = 0;
    int sheetIndex = 0;
    bool databaseLink = false;

    bool operator==(const DatabaseOptions&) const = default;

    // Preferences/EventID when it is not 0, else the game's own; the same for
    // SessionID and SheetID. The link flag is the document's.
    static DatabaseOptions opening(const CTALVStatsDoc& doc);

    // The highest game state whose identifiers OK still changes (set up, not started).
    static constexpr int LastEditableState = 5;
    // The range an identifier is stored in (-1 = none).
    static constexpr int LowestId = -1;
    static constexpr int HighestId = 32767;

    // An identifier typed as decimal text (surrounding blanks allowed); empty when
    // the text is no whole number in LowestId..HighestId.
    static std::optional<int> parseId(const QString& text);

    // OK: up to state 5 the three values go into the game; the link flag always
    // does; then EventID, SessionID and SheetID are written to Preferences from
    // the game. The document is marked modified when anything of it changed.
    // Returns false when the settings could not be written (read back unequal).
    bool accept(CTALVStatsDoc& doc) const;
};
