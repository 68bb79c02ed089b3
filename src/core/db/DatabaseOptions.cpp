/*
 * Fills the database options dialog from Preferences and the open document, checks typed
 * identifiers, and on OK puts the dialog's values back into the document and Preferences.
 */
#include "DatabaseOptions.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/files/Document.h"

#include <algorithm>

DatabaseOptions DatabaseOptions::opening(const CTALVStatsDoc& doc)
{
    // Zero counts as unset: a stored 0 falls back to the game's own value, so 0 is never taken as
    // a preferred identifier.
    const auto settingOr = [](const IntKey& key, int own) {
        const int stored = Settings::read(key);
        return stored != 0 ? stored : own;
    };
    const DocumentFields& fields = doc.fields();
    DatabaseOptions options;
    options.eventId = settingOr(Key::Preferences::EventID, fields.Event.Id);
    options.sessionId = settingOr(Key::Preferences::SessionID, fields.Session.Id);
    options.sheetIndex = settingOr(Key::Preferences::SheetID, fields.Sheet.Id);
    options.databaseLink = doc.DatabaseLink != 0;
    return options;
}

std::optional<int> DatabaseOptions::parseId(const QString& text)
{
    bool ok = false;
    // Base 10 only, so "0x10" or "12a" is rejected; " 42 " gives 42, while "-2" lies below
    // LowestId and is rejected.
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok || value < LowestId || value > HighestId)
        return std::nullopt;
    return value;
}

bool DatabaseOptions::accept(CTALVStatsDoc& doc) const
{
    DocumentFields& fields = doc.fields();
    bool changed = false;
    const auto put = [&changed](auto& target, auto value) {
        if (target != value) {
            target = value;
            changed = true;
        }
    };
    // Past the editable state the game's identifiers are left alone; otherwise out-of-range values
    // are clamped, so 40000 becomes 32767 and -5 becomes -1.
    if (doc.game().GameState <= LastEditableState) {
        put(fields.Event.Id, qint16(std::clamp(eventId, LowestId, HighestId)));
        put(fields.Session.Id, qint16(std::clamp(sessionId, LowestId, HighestId)));
        put(fields.Sheet.Id, qint16(std::clamp(sheetIndex, LowestId, HighestId)));
    }
    put(doc.DatabaseLink, qint32(databaseLink ? 1 : 0));
    if (changed)
        doc.SetModifiedFlag(true);

    // The game's values are written, not the dialog's, so when the state blocks editing the game's
    // own identifiers become the preferences.
    Settings::write(Key::Preferences::EventID, fields.Event.Id);
    Settings::write(Key::Preferences::SessionID, fields.Session.Id);
    Settings::write(Key::Preferences::SheetID, fields.Sheet.Id);
    // Each read uses a default one above the written value, so a key that was not stored cannot
    // compare equal.
    return Settings::read(Key::Preferences::EventID, fields.Event.Id + 1) == fields.Event.Id &&
           Settings::read(Key::Preferences::SessionID, fields.Session.Id + 1) ==
               fields.Session.Id &&
           Settings::read(Key::Preferences::SheetID, fields.Sheet.Id + 1) == fields.Sheet.Id;
}
