/*
 * Runs a tournament over game files from the command line. CommandLineAnswers answers the
 * tournament's questions without a person and records when a game lacks the named team. This lets
 * the add loop tell that skip from other failures reported through lastError. After adding, the
 * command either writes the diagram or prepares the statistics and prints the report's text; each
 * path prepares the tournament its own way, and only one runs.
 */
#include "TournamentCommand.h"
#include "CommandBasics.h"

#include "core/base/LocalFiles.h"
#include "core/files/Document.h"
#include "core/house/ImageFiles.h"
#include "core/record/Game.h"
#include "core/stats/DiagramData.h"
#include "core/stats/DiagramPainter.h"
#include "core/stats/StatsReport.h"
#include "core/stats/Tournament.h"

#include <cstdio>

namespace {

// The followed side is the one named as asked; the reference players are the
// first game's (or those given); players are matched by name, and the others
// keep their own index.
class CommandLineAnswers : public TournamentQuestions
{
public:
    CommandLineAnswers(QString team, QStringList players)
        : team_(std::move(team)), players_(std::move(players))
    {}

    // Returns the side whose team text equals the name exactly, with case counting. If neither
    // side matches, it sets teamMissing and returns -1.
    int chooseSide(const CGame& game, const QString&) override
    {
        for (int side = 0; side < 2; ++side) {
            if (game.Teams[std::size_t(side)].Text == team_)
                return side;
        }
        teamMissing = true;
        return -1;
    }

    std::optional<PlayerNames> confirmFirstGamePlayers(const PlayerNames& names,
                                                       const QStringList&) override
    {
        // Without --players, the first game's names are kept. Otherwise slot i takes the i-th
        // given name, and a missing name becomes an empty string, so "A,B" leaves three slots
        // empty.
        if (players_.isEmpty())
            return names;
        PlayerNames given;
        for (int i = 0; i < 5; ++i)
            given[std::size_t(i)] = players_.value(i);
        return given;
    }

    std::optional<CStatsData::PlayerMap> mapPlayers(const PlayerNames&, const PlayerNames&,
                                                    const CStatsData::PlayerMap& proposal,
                                                    bool) override
    {
        // The tournament's own proposed mapping is always accepted unchanged.
        return proposal;
    }

    // Set by chooseSide and cleared by the command before each file, so it describes only the
    // latest addGame.
    bool teamMissing = false;

private:
    QString team_;
    QStringList players_;
};

// The image the tournament window's Diagram button shows, with both teams, as
// its Save image button writes it.
int writeDiagram(CTournament& tournament, const QString& path, Prompts& prompts)
{
    // With fewer than 2 or more than DiagramGamesMax games, no image is made. The status is
    // CannotRead, as when no game was added at all.
    if (!tournament.diagramEnabled()) {
        printError(QStringLiteral("talvstats-cli tournament: the diagram needs 2 to %1 games; %2 "
                                  "were added. No image written.")
                       .arg(CTournament::DiagramGamesMax)
                       .arg(tournament.games()));
        return ExitStatus::CannotRead;
    }
    // Called before the scratch document and the statistics are read for the diagram.
    tournament.prepareForDiagram();
    const CTALVStatsDoc& scratch = tournament.scratchDocument();
    const CGame& game = scratch.game();
    const Diagram::Teams teams = Diagram::Teams::of(game);
    const DocumentFields& fields = scratch.fields();
    const Diagram::DiagramData data =
        Diagram::ofTournament(tournament.statistics(), teams, Diagram::Choice{}, fields.Dark,
                              fields.Light, game.isMixedDoubles());
    // The failure message (5030) goes to standard error through the prompts.
    return Diagram::renderImage(ImageFiles::withDefaultExtension(path), data,
                                Diagram::Colours::of(fields), prompts)
               ? ExitStatus::Ok
               : ExitStatus::CannotWrite;
}

} // namespace

int tournamentCommand(const QString& team, const QStringList& players, const QStringList& files,
                      Prompts& prompts, const QString& diagramPath)
{
    // More than five names is a usage error, since only five reference slots exist.
    if (team.isEmpty() || files.isEmpty() || players.size() > 5) {
        printError(QStringLiteral("talvstats-cli tournament: give --team NAME, at most five "
                                  "--players and one or more files. See talvstats-cli --help."));
        return ExitStatus::Usage;
    }
    CommandLineAnswers answers(team, players);
    CTournament tournament(prompts, answers);
    for (const QString& file : files) {
        answers.teamMissing = false;
        if (tournament.addGame(file))
            continue;
        // A failure with neither a missing team nor an error text is skipped silently.
        if (answers.teamMissing)
            printError(file + QStringLiteral(": no team named \"%1\"; skipped.").arg(team));
        else if (!tournament.lastError().isEmpty())
            printError(file + QStringLiteral(": ") + tournament.lastError() +
                       QStringLiteral(" Skipped."));
    }
    if (tournament.games() == 0) {
        printError(QStringLiteral("talvstats-cli tournament: no game was added."));
        return ExitStatus::CannotRead;
    }
    if (!diagramPath.isEmpty())
        return writeDiagram(tournament, diagramPath, prompts);
    tournament.prepareForStatistics();
    const CStatsReport report(
        tournament.statistics(),
        ReportSubject::ofTournament(tournament.scratchDocument().game(), tournament.teamName()));
    const QByteArray text = report.exportText(false).toUtf8();
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
    return ExitStatus::Ok;
}
