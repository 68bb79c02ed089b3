// A tournament of 1,000 full game files read from disk, against reading the
// same files' bytes alone.
#include "BenchMain.h"
#include "FullGame.h"

#include "core/base/Prompts.h"
#include "core/files/Document.h"
#include "core/stats/Tournament.h"

#include <QDir>
#include <QFile>

namespace {

// Answers no to every yes/no and OK/cancel question, cancels any three-way question, drops
// messages and gives no save path. A game that asks anything while being added is therefore
// declined.
class SilentPrompts : public Prompts
{
public:
    bool askYesNo(const QString&, Icon, bool) override { return false; }
    bool askOkCancel(const QString&, Icon, bool) override { return false; }
    Answer askYesNoCancel(const QString&, Icon) override { return Answer::Cancel; }
    void message(const QString&, Icon) override {}
    QString askSavePath(const QString&, const QString&, const QString&, const QString&) override
    {
        return {};
    }
};

// Takes the first team (side 0) in every game, confirms the first game's players as they were
// read, and accepts each proposed player mapping. No game is held back by a question.
class FollowFirstTeam : public TournamentQuestions
{
public:
    int chooseSide(const CGame&, const QString&) override { return 0; }
    std::optional<PlayerNames> confirmFirstGamePlayers(const PlayerNames& names,
                                                       const QStringList&) override
    {
        return names;
    }
    std::optional<CStatsData::PlayerMap> mapPlayers(const PlayerNames&, const PlayerNames&,
                                                    const CStatsData::PlayerMap& proposal,
                                                    bool) override
    {
        return proposal;
    }
};

// The baseline: the same 1,000 files' bytes read, with nothing made of them.
void BM_ReadFileBytes(benchmark::State& state)
{
    const QStringList& paths = fullGameFiles();
    for (auto _ : state)
        benchmark::DoNotOptimize(bytesOfFiles(paths));
}
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

// A new tournament is made on each iteration, so games() counts only this pass's files and can be
// compared with kFullGameFiles.
void BM_TournamentOfFiles(benchmark::State& state)
{
    const QStringList& paths = fullGameFiles();
    SilentPrompts prompts;
    FollowFirstTeam questions;
    for (auto _ : state) {
        CTournament tournament(prompts, questions);
        for (const QString& path : paths)
            tournament.addGame(path);
        // Measured to the point where the figures can be shown: the scratch
        // document holding the last game read, every game counted.
        benchmark::DoNotOptimize(tournament.scratchDocument().game().GameState);
        // A file that was refused or could not be read leaves the count below 1,000, and the run
        // is reported as an error.
        if (tournament.games() != kFullGameFiles)
            state.SkipWithError("a game was not added");
    }
}
BENCHMARK(BM_TournamentOfFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
