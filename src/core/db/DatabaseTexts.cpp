/*
 * Builds, as plain strings, the connection text for the results database and the stored-procedure
 * calls that copy every settings value there or ask for them back. The server comes from
 * Preferences. The key list is assembled by expanding the shared settings catalogue through local
 * macros, then adding names only the database uses. Each key becomes one cp_SetReg call carrying
 * its current value, read with the key's own default. Values are embedded as quoted literals with
 * their single quotes doubled.
 */
#include "DatabaseTexts.h"

#include "core/base/Settings.h"

#include <QSettings>

namespace DatabaseTexts {

namespace {

// The value of "<name>=" inside a connection text, up to the next ";".
QString connectionValue(const QString& text, const QString& name)
{
    // The name is matched case-insensitively, so "data source=" also finds "Data Source="; the
    // first occurrence wins.
    const int at = text.indexOf(name, 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    const int from = at + name.size();
    const int end = text.indexOf(QLatin1Char(';'), from);
    // Without a following ";" the value runs to the end: in "Data Source=srv;Initial Catalog=db"
    // the catalog value is "db".
    return text.mid(from, end < 0 ? -1 : end - from);
}

QString quoted(const QString& text)
{
    QString doubled = text;
    // O'Neil becomes 'O''Neil', the SQL way of writing a quote inside a literal.
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

bool isSheetKey(const MirroredKey& key)
{
    return (key.section == QLatin1String("MRU") &&
            (key.name == QLatin1String("Sheet") || key.name == QLatin1String("SheetID"))) ||
           (key.section == QLatin1String("Preferences") && key.name == QLatin1String("SheetID"));
}

// The stored names of a tagging-button key ("<prefix><row>-<column>").
QStringList storedGridNames(const GridKey& key)
{
    // Reads the live settings store, so only buttons that have been saved are listed; a grid with
    // nothing stored gives an empty list.
    QSettings store;
    store.beginGroup(QLatin1String(key.section));
    QStringList names;
    const QString prefix = QLatin1String(key.prefix);
    for (const QString& name : store.childKeys()) {
        const QString rest = name.mid(prefix.size());
        if (!name.startsWith(prefix))
            continue;
        const QStringList parts = rest.split(QLatin1Char('-'));
        bool rowOk = false, columnOk = false;
        // Both parts must be positive whole numbers: "3-12" is kept, while "0-1", "3" and "3-x"
        // are dropped.
        if (parts.size() == 2 && parts[0].toUInt(&rowOk) > 0 && parts[1].toUInt(&columnOk) > 0 &&
            rowOk && columnOk)
            names << name;
    }
    // Sorted as text, so "10-1" comes before "2-1".
    names.sort();
    return names;
}

} // namespace

Server serverFromSettings()
{
    const QString connection = Settings::readText(QStringLiteral("Preferences"),
                                                  QStringLiteral("DBTestLoadConnection"), {});
    // A non-empty connection text takes precedence; the separate server and database settings are
    // then not read at all.
    if (!connection.isEmpty())
        return {connectionValue(connection, QStringLiteral("Data Source=")),
                connectionValue(connection, QStringLiteral("Initial Catalog="))};
    return {Settings::readText(QStringLiteral("Preferences"), QStringLiteral("LastUsedDBServer"),
                               QStringLiteral("Server")),
            Settings::readText(QStringLiteral("Preferences"), QStringLiteral("DBTestLoadDatabase"),
                               QStringLiteral("TESTDATA_2014"))};
}

QString connectionText(const Server& server, const QString& workstation)
{
    // The server, database and workstation are inserted as they are, without quoting or escaping.
    return QStringLiteral("Provider=SQLOLEDB.1;Data Source=") + server.server +
           QStringLiteral(";Integrated Security=SSPI;Persist Security Info=True;Initial Catalog=") +
           server.database +
           QStringLiteral(";Use Procedure for Prepare=1;Auto Translate=True;Packet Size=4096;"
                          "Use Encryption for Data=False;Tag with column collation when "
                          "possible=False;Workstation ID=") +
           workstation;
}

std::vector<MirroredKey> mirroredKeys()
{
    std::vector<MirroredKey> keys;
    const auto addInt = [&keys](const char* section, const QString& name, int def) {
        keys.push_back({QLatin1String(section), name, SettingType::Integer, def, {}});
    };
    const auto addText = [&keys](const char* section, const QString& name, const QString& def) {
        keys.push_back({QLatin1String(section), name, SettingType::Text, 0, def});
    };
// These macros turn each entry of the included catalogue into one or more MirroredKey records;
// each one is undefined right after the include so its name does not reach later code.
#define TALV_INT(sec, key, def) addInt(#sec, QStringLiteral(#key), def);
#define TALV_TEXT(sec, key, def) addText(#sec, QStringLiteral(#key), QStringLiteral(def));
// A folder key is mirrored with its current typed setting as the default.
#define TALV_FOLDER(sec, key, folder)                                                              \
    addText(#sec, QStringLiteral(#key), Settings::read(Key::sec::key, QString()));
// Expands to count keys, with names made by the key's numbered form for n from first up to first +
// count - 1, each defaulting to 0 or an empty text by the entry's type.
#define TALV_NUMBERED(sec, key, prefix, first, count, type, description)                           \
    for (int n = first; n < first + count; ++n) {                                                  \
        if (SettingType::type == SettingType::Integer)                                             \
            addInt(#sec, Key::sec::key##N.name(n), 0);                                             \
        else                                                                                       \
            addText(#sec, Key::sec::key##N.name(n), QString());                                    \
    }
#define TALV_GRID(sec, key, type)                                                                  \
    for (const QString& name : storedGridNames(Key::sec::key##Grid)) {                             \
        if (SettingType::type == SettingType::Integer)                                             \
            addInt(#sec, name, 0);                                                                 \
        else                                                                                       \
            addText(#sec, name, QString());                                                        \
    }
// One colour becomes three integer keys, its name with R, G and B appended, each defaulting to
// that component.
#define TALV_COLOR(id, key, r, g, b)                                                               \
    addInt("Colors", QStringLiteral(key "R"), r);                                                  \
    addInt("Colors", QStringLiteral(key "G"), g);                                                  \
    addInt("Colors", QStringLiteral(key "B"), b);
#include "core/base/SettingsCatalogue.inc"
#undef TALV_INT
#undef TALV_TEXT
#undef TALV_FOLDER
#undef TALV_NUMBERED
#undef TALV_GRID
#undef TALV_COLOR

    // Names that only the database would use.
    addText("Options", QStringLiteral("SupervisorPwd"), QString());
    addInt("Options", QStringLiteral("SupervisorLetter"), 0);
    addInt("Options", QStringLiteral("PNGColorsMIS"), 32);
    addInt("Options", QStringLiteral("PNGResolutionMIS"), 180);
    addInt("Options", QStringLiteral("GameTimerToCommentDB"), 1);
    addInt("Options", QStringLiteral("TimeoutToDB"), 1);
    addInt("Options", QStringLiteral("TimeoutToCommentDB"), 1);
    addInt("Preferences", QStringLiteral("ShowPrevious"), 1);
    addInt("Preferences", QStringLiteral("SaveTimeToDB"), 0);
    addInt("Preferences", QStringLiteral("DBTestLoadScore"), 1);
    addInt("Preferences", QStringLiteral("DBTestLoadSpeed"), 0);
    addInt("Preferences", QStringLiteral("DBTestLoadIgnorePlayerID"), 1);
    addInt("Feeder", QStringLiteral("UseFeeder"), 0);
    return keys;
}

QString setStatement(const MirroredKey& key, const QString& clientId, const QString& workstation)
{
    // Only the three sheet keys carry the workstation; every other key passes null in that place.
    const QString where = isSheetKey(key) ? quoted(workstation) : QStringLiteral("null");
    const QString head = QStringLiteral("cp_SetReg %1, %2, %3, %4, ")
                             .arg(quoted(clientId), where, quoted(key.section), quoted(key.name));
    if (key.type == SettingType::Text)
        return head + QStringLiteral("'T', %1, null")
                          .arg(quoted(Settings::readText(key.section, key.name, key.textDefault)));
    // The integer form prints the value unsigned, as a 32-bit word.
    const quint32 value = quint32(Settings::readInt(key.section, key.name, key.intDefault));
    // A stored -1 therefore appears as 4294967295.
    return head + QStringLiteral("'N', null, %1").arg(value);
}

QStringList settingsMirrorStatements(const QString& clientId, const QString& workstation)
{
    QStringList statements;
    // mirroredKeys is rebuilt on each call, so grid keys saved since the previous call are
    // included.
    for (const MirroredKey& key : mirroredKeys())
        statements << setStatement(key, clientId, workstation);
    return statements;
}

QString getStatement(const QString& clientId, const QString& workstation)
{
    // The section and name arguments are always null here.
    return QStringLiteral("cp_GetReg %1, %2, null, null")
        .arg(quoted(clientId), quoted(workstation));
}

} // namespace DatabaseTexts
