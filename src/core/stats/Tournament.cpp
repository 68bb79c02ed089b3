/*
 * Follows one team over several game files and sums its statistics. addGame reads each file
 * through readGame, asks through the questions interface which side is the followed team, and maps
 * that game's players onto the reference names fixed at the first game before adding it to
 * totals_. A CIS file is imported into the scratch document at once. Any other file is parsed by
 * reader_, and its path and bytes wait until settleScratch opens them in the scratch document.
 * scratchDocument, totals and statistics all settle first. nameTeams then rewrites the scratch
 * game's team and player names for a report or a diagram.
 */
#include "Tournament.h"

#include "core/base/Prompts.h"
#include "core/base/Texts.h"
#include "core/files/Document.h"
#include "core/record/Game.h"

#include <algorithm>

namespace {

constexpr int kOpponentTextId = 1187;
constexpr int kPlayerTextId = 5011;
constexpr int kNoFilesTextId = 5144;

// Copies the five player texts of a team, in player order, into the fixed five-name array.
PlayerNames namesOf(const CTeam& team)
{
    PlayerNames names;
    for (int i = 0; i < 5; ++i)
        names[std::size_t(i)] = team.Players[std::size_t(i)].Text;
    return names;
}

} // namespace

CTournament::CTournament(Prompts& prompts, TournamentQuestions& questions)
    : prompts_(prompts), questions_(questions), scratch_(std::make_unique<CTALVStatsDoc>())
{
    // The scratch document starts as a new document, so its game exists before any file is read
    // and the totals can point at it.
    scratch_->OnNewDocument();
    totals_.Reset();
    totals_.setActiveGame(&scratch_->game());
}

CTournament::~CTournament() = default;

QStringList CTournament::positionWords(bool mixedDoubles)
{
    QStringList words = {QStringLiteral("Lead"), QStringLiteral("Second"), QStringLiteral("Third"),
                         QStringLiteral("Fourth"), QStringLiteral("Alternate")};
    if (mixedDoubles) {
        // Every '3' character of the formatted text becomes 'B' (and every '4' becomes 'A' on the
        // next line), so players 2 and 3 are named with letters.
        words[2] = Texts::get(kPlayerTextId).arg(3).replace(QLatin1Char('3'), QLatin1Char('B'));
        words[3] = Texts::get(kPlayerTextId).arg(4).replace(QLatin1Char('4'), QLatin1Char('A'));
    }
    return words;
}

CStatsData::PlayerMap CTournament::proposedMap(const PlayerNames& names,
                                               const PlayerNames& references)
{
    // Example: references {A,B,C,D,E}, names {B,A,C,D,X} gives {1,0,2,3,4}. B and A swap indexes,
    // and X, found nowhere, keeps its own index 4.
    CStatsData::PlayerMap map = CStatsData::IdentityMap;
    for (std::size_t j = 0; j < 5; ++j) {
        if (names[j] == references[j])
            continue;
        const auto found = std::find(references.begin(), references.end(), names[j]);
        if (found != references.end())
            map[j] = int(found - references.begin());
    }
    return map;
}

void CTournament::choosePlayer(CStatsData::PlayerMap& map, int row, int index)
{
    // Rows outside 0..4 are ignored.
    if (row < 0 || row > 4)
        return;
    const int previous = map[std::size_t(row)];
    // Example: map {0,1,2,3,4}, row 4 picks 1: row 1 held 1, so it gets 4, giving {0,4,2,3,1}.
    // Index 4 and others hand nothing back, so several rows may hold them.
    if (index >= 0 && index <= 3) {
        for (std::size_t other = 0; other < 5; ++other) {
            if (int(other) != row && map[other] == index)
                map[other] = previous;
        }
    }
    map[std::size_t(row)] = index;
}

QString CTournament::fileListLine(const QString& path)
{
    const QString marker = QStringLiteral("HAVRIK Coach Tool");
    const qsizetype at = path.indexOf(marker);
    // The +1 skips the separator after the marker. A path without the marker is listed whole.
    return at < 0 ? path : path.mid(at + marker.size() + 1);
}

const CGame* CTournament::readGame(const QString& path)
{
    QByteArray bytes;
    // readGameFileBytes reports its failure through lastError_.
    if (!readGameFileBytes(path, bytes, &lastError_))
        return nullptr;
    if (CTALVStatsDoc::isCisPath(path)) {
        // An import may ask the user: it goes into the scratch document at once.
        if (!scratch_->OpenDocument(path, bytes, prompts_, &lastError_))
            return nullptr;
        // The scratch document now holds this file, so nothing waits to be opened.
        unsettledPath_.clear();
        unsettledBytes_.clear();
        return &scratch_->game();
    }
    const GameFileReadResult read = reader_.read(bytes);
    if (!read.ok) {
        lastError_ = read.error;
        return nullptr;
    }
    // The returned game belongs to reader_ and is replaced by the next read; the bytes are kept so
    // settleScratch can open the same file later.
    unsettledPath_ = path;
    unsettledBytes_ = std::move(bytes);
    return &reader_.game();
}

void CTournament::settleScratch() const
{
    // Opens the waiting file once, then clears it, so later calls only reset the active game.
    if (!unsettledPath_.isEmpty()) {
        // The bytes were read as a game file already: they open the same way.
        scratch_->OpenDocument(unsettledPath_, unsettledBytes_, prompts_);
        unsettledPath_.clear();
        unsettledBytes_.clear();
    }
    totals_.setActiveGame(&scratch_->game());
}

bool CTournament::addGame(const QString& path)
{
    // Cleared first, so a skip chosen by the user leaves it empty, unlike an unreadable file.
    lastError_.clear();
    // The reader's message is the open operation's own; the caller shows it.
    const CGame* read = readGame(path);
    if (!read)
        return false;
    const CGame& game = *read;

    int side = -1;
    if (games_ > 0 && game.Teams[0].Text == teamName_)
        side = 0;
    else if (games_ > 0 && game.Teams[1].Text == teamName_)
        side = 1;
    else
        side = questions_.chooseSide(scratchDocument().game(), games_ > 0 ? teamName_ : QString());
    if (side != 0 && side != 1)
        return false;

    const CTeam& team = game.Teams[std::size_t(side)];
    const PlayerNames names = namesOf(team);
    CStatsData::PlayerMap map = CStatsData::IdentityMap;
    // The first game keeps the identity map; its confirmed names become the references every later
    // game maps onto.
    if (games_ == 0) {
        const auto confirmed =
            questions_.confirmFirstGamePlayers(names, positionWords(game.isMixedDoubles()));
        if (!confirmed)
            return false;
        teamName_ = team.Text;
        teamShortName_ = team.ShortName;
        references_ = *confirmed;
    } else {
        map = proposedMap(names, references_);
        const bool everyReferenceFound =
            std::all_of(references_.begin(), references_.end(), [&](const QString& reference) {
                return std::find(names.begin(), names.end(), reference) != names.end();
            });
        // The dialog is shown only when some reference name is missing from this game.
        if (!everyReferenceFound) {
            const auto chosen =
                questions_.mapPlayers(names, references_, map, game.isMixedDoubles());
            if (!chosen)
                return false;
            map = *chosen;
            for (int& index : map)
                index = std::min(index, 4);
        }
    }
    map_ = map;
    // games_ is passed before the increment, so the first game added has index 0.
    totals_.AddGame(game, false, games_, side == 1, map_);
    ++games_;
    fileList_.append(fileListLine(path));
    return true;
}

void CTournament::fileDialogCancelled()
{
    prompts_.message(Texts::get(kNoFilesTextId), Prompts::Icon::Information);
}

void CTournament::nameTeams(bool withPlayers)
{
    CGame& game = scratchDocument().game();
    CTeam& followed = game.Teams[0];
    CTeam& opponent = game.Teams[1];
    followed.Text = teamName_;
    followed.ShortName = teamShortName_;
    opponent.Text = Texts::get(kOpponentTextId);
    // The opponent's short name is the first three characters of its text.
    opponent.ShortName = opponent.Text.left(3);
    if (!withPlayers)
        return;
    const bool md = game.isMixedDoubles();
    const QStringList words = positionWords(md);
    for (int i = 0; i < 5; ++i) {
        followed.Players[std::size_t(i)].Text = references_[std::size_t(i)];
        opponent.Players[std::size_t(i)].Text = opponent.ShortName + QLatin1Char(' ') + words[i];
        // In mixed doubles only players 2 and 3 keep names; positions 0, 1 and 4 show "-".
        if (md && (i == 0 || i == 1 || i == 4)) {
            followed.Players[std::size_t(i)].Text = QStringLiteral("-");
            opponent.Players[std::size_t(i)].Text = QStringLiteral("-");
        }
    }
}

void CTournament::prepareForStatistics()
{
    nameTeams(true);
}

void CTournament::prepareForDiagram()
{
    nameTeams(false);
}

CStatsData CTournament::statistics() const
{
    // Settling first makes the copy's active game the scratch document's, as the totals' is.
    settleScratch();
    CStatsData copy;
    copy.Reset();
    copy.setActiveGame(&scratch_->game());
    copy.Merge(totals_);
    return copy;
}
