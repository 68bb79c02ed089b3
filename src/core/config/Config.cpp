/*
 * Keeps a registry of categories (holding events, teams and players) plus sessions, sheets and
 * statisticians in one binary file, and builds defaults when needed. Load finds the file through
 * the settings, reads it with a size cap and parses it with read, which replaces the members only
 * after every list has parsed. A damaged or unreadable file is reported through problem and copied
 * aside when it can be. Save serialises through write, in the list order read expects, and passes
 * the bytes to WholeFile. buildDefaults keeps the first team of the first event across rebuilds
 * unless told to drop it.
 */
#include "Config.h"

#include "core/base/LocalFiles.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"
#include "core/base/UserFolders.h"
#include "core/base/WholeFile.h"
#include "core/files/BinaryReader.h"
#include "core/files/BinaryWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace {

constexpr int kMyTeamSuffixId = 5000;
constexpr int kDefaultCategoryNameId = 5004;
constexpr int kDefaultNoteId = 5005;
constexpr int kEventOneNameId = 5006;
constexpr int kEventThreeNameId = 5007;
constexpr int kEventTwoNameId = 5008;
constexpr int kPlayerLabelId = 5011;
constexpr int kSessionNameId = 5013;
constexpr int kSheetNameId = 5014;
constexpr int kTeamNameId = 5015;
constexpr int kDefaultSessions = 9;
constexpr int kDefaultSheets = 8;

// The smallest record of each kind, with empty texts and lists: a count is
// checked against these before anything is allocated.
constexpr qsizetype kEmptyStringBytes = 1;
constexpr qsizetype kEmptyListBytes = 2;
// Worked sizes: a base record is 6 bytes (a 4-byte id and two empty texts), a player 12, a team 9,
// and an event or category 8.
constexpr qsizetype kBaseBytes = 4 + 2 * kEmptyStringBytes;
constexpr qsizetype kPlayerBytes = kBaseBytes + 2 + 4;
constexpr qsizetype kTeamBytes = kBaseBytes + kEmptyStringBytes + kEmptyListBytes;
constexpr qsizetype kEventBytes = kBaseBytes + kEmptyListBytes;
constexpr qsizetype kCategoryBytes = kBaseBytes + kEmptyListBytes;

// An empty text stays empty; otherwise %1 in the text becomes the number.
QString numberedText(int id, int number)
{
    const QString text = Texts::get(id);
    return text.isEmpty() ? text : text.arg(number);
}

// A folder of the path algorithm: created one level deep; an existing folder
// or a failure is of no concern here (the save then fails on its own).
// The whole path is made: on a fresh account even the application-data folder
// above ours may be missing, and the catalogue would then never be saved.
QString preparedFolder(const QString& folder)
{
    QDir().mkpath(folder);
    return folder;
}

// A folder from the settings as the games go there: a relative one lies inside
// the user's games folder, never in the process's working folder.
QString settingsFolder(const QString& folder)
{
    return QDir::isRelativePath(folder) ? UserFolders::gamesFolder() + folder : folder;
}

void writeBase(BinaryWriter& out, const CConfigBase& record)
{
    out.writeInt32(record.id);
    out.writeString(record.name);
    out.writeString(record.note);
}

bool readBase(BinaryReader& in, CConfigBase& record)
{
    record.id = in.readInt32();
    record.name = in.readString();
    record.note = in.readString();
    return in.ok();
}

// Writes the count and then each record; readList reads the same layout back, so the two must
// change together.
template <typename Record, typename WriteOne>
void writeList(BinaryWriter& out, const std::vector<Record>& list, WriteOne writeOne)
{
    out.writeCount(quint32(list.size()));
    for (const Record& record : list)
        writeOne(out, record);
}

template <typename Record, typename ReadOne>
bool readList(BinaryReader& in, std::vector<Record>& list, qsizetype smallestRecord,
              ReadOne readOne)
{
    // The count is checked against the bytes still unread before the vector is sized: 1,000,000
    // players need at least 12,000,000 bytes, so with 100 bytes left the read fails at once. The
    // qint64 product cannot overflow even for the largest quint32 count.
    const quint32 count = in.readCount();
    if (!in.ok() || qint64(count) * smallestRecord > in.remaining())
        return false;
    // Records fill a local vector, so list keeps its previous contents when any record fails.
    std::vector<Record> records(count);
    for (Record& record : records) {
        if (!readOne(in, record))
            return false;
    }
    list = std::move(records);
    return true;
}

void writePlayer(BinaryWriter& out, const CConfigPlayer& player)
{
    writeBase(out, player);
    out.writeInt16(player.number);
    out.writeInt32(player.skip);
}

bool readPlayer(BinaryReader& in, CConfigPlayer& player)
{
    if (!readBase(in, player))
        return false;
    player.number = in.readInt16();
    player.skip = in.readInt32();
    return in.ok();
}

void writeTeam(BinaryWriter& out, const CConfigTeam& team)
{
    writeBase(out, team);
    out.writeString(team.code);
    writeList(out, team.players, writePlayer);
}

bool readTeam(BinaryReader& in, CConfigTeam& team)
{
    if (!readBase(in, team))
        return false;
    team.code = in.readString();
    return in.ok() && readList(in, team.players, kPlayerBytes, readPlayer);
}

void writeEvent(BinaryWriter& out, const CConfigEvent& event)
{
    writeBase(out, event);
    writeList(out, event.teams, writeTeam);
}

bool readEvent(BinaryReader& in, CConfigEvent& event)
{
    return readBase(in, event) && readList(in, event.teams, kTeamBytes, readTeam);
}

std::vector<CConfigBase> numberedList(int textId, int count)
{
    std::vector<CConfigBase> list;
    for (int k = 1; k <= count; ++k) {
        CConfigBase record;
        record.id = k;
        record.name = numberedText(textId, k);
        list.push_back(record);
    }
    return list;
}

} // namespace

// The folder is the ConfigPath setting, then the Path setting, then the active game folder. A
// relative setting lies under the games folder and is created. When all three are empty, the bare
// file name is returned.
QString CConfig::filePath(const QString& activeGameFolder)
{
    QString folder = Settings::read(Key::Setup::ConfigPath);
    if (!folder.isEmpty()) {
        folder = preparedFolder(settingsFolder(folder));
    } else {
        folder = Settings::read(Key::Setup::Path);
        if (!folder.isEmpty())
            folder = preparedFolder(settingsFolder(folder));
        else
            folder = activeGameFolder;
    }
    // A separator is added only when missing, so "C:\games\" and "/home/x/games" both lead to one
    // separator before the file name.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) &&
        !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder + Settings::read(Key::Setup::ConfigFilename);
}

QString CConfig::unreadableCopyPath(const QString& filePath)
{
    // QFile::copy does not write over an existing file, so the first free name is taken: the path
    // plus UnreadableSuffix, then that name with -2, -3 and so on.
    const QString first = filePath + QLatin1String(UnreadableSuffix);
    QString candidate = first;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = first + QLatin1Char('-') + QString::number(n);
    return candidate;
}

void CConfig::Load(const QString& activeGameFolder, QString* problem)
{
    path = filePath(activeGameFolder);
    // Any value other than 1 counts as switched off.
    enabled = Settings::read(Key::Setup::Config) == 1;
    if (problem)
        problem->clear();
    if (!enabled) {
        // The defaults serve this run; the user's file waits for the registry
        // to be switched on again.
        categories.clear();
        buildDefaults(false);
        return;
    }
    const LocalFiles::Contents contents = LocalFiles::readRegularFile(path, MaxFileBytes);
    // With no file yet, the defaults are built and written at once.
    if (contents.status == LocalFiles::Contents::Status::Missing) {
        categories.clear();
        ResetToDefaults();
        return;
    }
    QString trouble;
    switch (contents.status) {
    case LocalFiles::Contents::Status::Read:
        if (!fromBytes(contents.bytes))
            trouble = QStringLiteral("the file is damaged or incomplete");
        break;
    case LocalFiles::Contents::Status::NotRegular:
    case LocalFiles::Contents::Status::TooLarge:
        trouble = QStringLiteral("the file is ") + contents.reason;
        break;
    default:
        trouble = contents.reason;
        break;
    }
    // An empty trouble means the parse succeeded and the members now hold the file's contents.
    if (trouble.isEmpty())
        return;
    const QString copy = unreadableCopyPath(path);
    // What is not a regular file is not copied: copying would block or not end.
    const bool kept =
        contents.status != LocalFiles::Contents::Status::NotRegular && QFile::copy(path, copy);
    if (kept)
        trouble += QStringLiteral("; it was kept as ") + copy;
    else if (contents.status == LocalFiles::Contents::Status::NotRegular)
        trouble += QStringLiteral("; it was left as it is");
    else
        trouble += QStringLiteral("; it could not be copied to ") + copy +
                   QStringLiteral(" and was left as it is");
    if (problem)
        *problem = trouble;
    // The parse may have failed partway, and read only assigns on success; the lists are cleared
    // so that buildDefaults starts from a fresh default team.
    categories.clear();
    // Without a copy the file is the only one left: the defaults are not
    // written over it here.
    if (kept)
        ResetToDefaults();
    else
        buildDefaults(false);
}

bool CConfig::Save() const
{
    if (path.isEmpty())
        return false;
    const QByteArray bytes = toBytes();
    // A file the next start could not read is not written.
    if (bytes.size() > MaxFileBytes)
        return false;
    // WholeFile leaves any previous file intact when the write fails.
    return WholeFile::save(path, bytes).ok();
}

void CConfig::ResetToDefaults(bool dropMyTeam)
{
    buildDefaults(dropMyTeam);
    Save();
}

void CConfig::buildDefaults(bool dropMyTeam)
{
    // The team is copied before categories is replaced, because the replacement destroys the
    // record old points to.
    const CConfigTeam* old = myTeam();
    CConfigTeam kept = old ? *old : DefaultTeam(QStringLiteral("My Team"));
    categories = {DefaultCategory(Texts::get(kDefaultCategoryNameId))};
    categories.front().id = 1;
    if (!dropMyTeam) {
        // The kept team is renamed with a suffix, e.g. "My Team" becomes "My Team (suffix text)",
        // and then takes the first team slot of the default category's first event.
        kept.name = QStringLiteral("%1 (%2)").arg(kept.name, Texts::get(kMyTeamSuffixId));
        categories.front().events.front().teams.front() = kept;
    }
    sessions = numberedList(kSessionNameId, kDefaultSessions);
    sheets = numberedList(kSheetNameId, kDefaultSheets);
    statisticians.clear();
}

CConfigTeam* CConfig::myTeam()
{
    // Null when any level of the first category, event or team is empty, as right after
    // categories.clear().
    if (categories.empty() || categories.front().events.empty() ||
        categories.front().events.front().teams.empty())
        return nullptr;
    return &categories.front().events.front().teams.front();
}

const CConfigTeam* CConfig::myTeam() const
{
    // The const overload reuses the non-const lookup, which only reads.
    return const_cast<CConfig*>(this)->myTeam();
}

QString CConfig::DefaultTeamCode(const QString& name)
{
    // The first two characters upper-cased and then the last one: "My Team" gives "MYm".
    return name.left(2).toUpper() + name.right(1);
}

CConfigTeam CConfig::DefaultTeam(const QString& name)
{
    // Ids run 4, 3, 2, 1, 5 while the shirt numbers run 1 to 5; the fourth player alone has skip
    // set to 1.
    static constexpr std::array<qint32, 5> kPlayerIds{4, 3, 2, 1, 5};
    const bool mixedDoubles = Settings::read(Key::Options::MixedDoubles) == 1;
    CConfigTeam team;
    team.id = 1;
    team.name = name;
    team.note = Texts::get(kDefaultNoteId);
    team.code = DefaultTeamCode(name);
    for (int k = 1; k <= int(kPlayerIds.size()); ++k) {
        QString label = numberedText(kPlayerLabelId, k);
        // With mixed doubles on, the digit in the third label becomes B and in the fourth A.
        if (mixedDoubles && k == 3)
            label.replace(QLatin1Char('3'), QLatin1Char('B'));
        if (mixedDoubles && k == 4)
            label.replace(QLatin1Char('4'), QLatin1Char('A'));
        CConfigPlayer player;
        player.id = kPlayerIds[std::size_t(k - 1)];
        player.name = team.code + QLatin1Char(' ') + label;
        player.number = qint16(k);
        player.skip = k == 4 ? 1 : 0;
        team.players.push_back(player);
    }
    return team;
}

CConfigEvent CConfig::DefaultEvent(const QString& name)
{
    CConfigEvent event;
    event.id = 1;
    event.name = name;
    event.note = Texts::get(kDefaultNoteId);
    for (int k = 1; k <= 2; ++k) {
        CConfigTeam team = DefaultTeam(numberedText(kTeamNameId, k));
        // The two default teams get ids 0 and 1, unlike the other records, which start at 1.
        team.id = k - 1;
        event.teams.push_back(team);
    }
    return event;
}

CConfigCategory CConfig::DefaultCategory(const QString& name)
{
    CConfigCategory category;
    category.id = 1;
    category.name = name;
    category.note = Texts::get(kDefaultNoteId);
    qint32 id = 1;
    // Ids 1, 2 and 3 go to the events in the order of the three text ids listed here.
    for (int textId : {kEventOneNameId, kEventTwoNameId, kEventThreeNameId}) {
        CConfigEvent event = DefaultEvent(Texts::get(textId));
        event.id = id++;
        category.events.push_back(event);
    }
    return category;
}

void CConfig::writeCategory(BinaryWriter& out, const CConfigCategory& category)
{
    writeBase(out, category);
    writeList(out, category.events, writeEvent);
}

bool CConfig::readCategory(BinaryReader& in, CConfigCategory& category)
{
    // Parsed into a local record so that category changes only when the whole record is read.
    CConfigCategory read;
    if (!readBase(in, read) || !readList(in, read.events, kEventBytes, readEvent))
        return false;
    category = std::move(read);
    return true;
}

void CConfig::writeBaseList(BinaryWriter& out, const std::vector<CConfigBase>& list)
{
    writeList(out, list, writeBase);
}

bool CConfig::readBaseList(BinaryReader& in, std::vector<CConfigBase>& list)
{
    return readList(in, list, kBaseBytes, readBase);
}

void CConfig::write(BinaryWriter& out) const
{
    // The order categories, sessions, sheets, statisticians is the file layout that read expects.
    writeList(out, categories, writeCategory);
    writeBaseList(out, sessions);
    writeBaseList(out, sheets);
    writeBaseList(out, statisticians);
}

bool CConfig::read(BinaryReader& in)
{
    std::vector<CConfigCategory> newCategories;
    std::vector<CConfigBase> newSessions, newSheets, newStatisticians;
    // All four lists must parse before any member is replaced, so a damaged file leaves the
    // registry as it was.
    if (!readList(in, newCategories, kCategoryBytes, readCategory) ||
        !readBaseList(in, newSessions) || !readBaseList(in, newSheets) ||
        !readBaseList(in, newStatisticians))
        return false;
    categories = std::move(newCategories);
    sessions = std::move(newSessions);
    sheets = std::move(newSheets);
    statisticians = std::move(newStatisticians);
    return true;
}

QByteArray CConfig::toBytes() const
{
    BinaryWriter out;
    write(out);
    return out.take();
}

bool CConfig::fromBytes(QByteArrayView bytes)
{
    BinaryReader in(bytes);
    return read(in);
}
