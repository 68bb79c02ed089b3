// The line score, end efficiency and pace of 1,000 full game files, against
// reading the same files' bytes alone (goal: at most five times as long).
// Medians over five repetitions.
#include "BenchMain.h"
#include "FullGame.h"

#include "core/analytics/GamePace.h"
#include "core/analytics/LineScore.h"
#include "core/files/GameFile.h"

namespace {

void BM_ReadFileBytes(benchmark::State& state)
{
    const QStringList& paths = fullGameFiles();
    for (auto _ : state) {
        qint64 total = 0;
        for (const QString& path : paths) {
            QByteArray bytes;
            if (!readGameFileBytes(path, bytes))
                state.SkipWithError("a file was not read");
            total += bytes.size();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ReadFileBytes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Each file read whole into a new game, then its line score and pace.
void BM_LineScoreAndPace(benchmark::State& state)
{
    const QStringList& paths = fullGameFiles();
    const CGame blank{NewGameOptions{}};
    for (auto _ : state) {
        qint64 checksum = 0;
        for (const QString& path : paths) {
            QByteArray bytes;
            DocumentFields doc;
            CGame game = blank;
            if (!readGameFileBytes(path, bytes) || !readGameFile(bytes, doc, game).ok) {
                state.SkipWithError("a game was not read");
                break;
            }
            const GameLineScore score = lineScoreOf(game);
            const GamePace pace = paceOf(game);
            checksum += score.teams[0].efficiency.hammerEnds + pace.teams[1].intervals;
        }
        benchmark::DoNotOptimize(checksum);
    }
}
BENCHMARK(BM_LineScoreAndPace)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same through the reader that many games are read with, as
// talvstats-cli ends reads them: what the statistics and the pace take, one
// game kept from file to file.
void BM_LineScoreAndPaceLeanRead(benchmark::State& state)
{
    const QStringList& paths = fullGameFiles();
    GameStatisticsReader reader;
    for (auto _ : state) {
        qint64 checksum = 0;
        for (const QString& path : paths) {
            QByteArray bytes;
            if (!readGameFileBytes(path, bytes) || !reader.read(bytes).ok) {
                state.SkipWithError("a game was not read");
                break;
            }
            const GameLineScore score = lineScoreOf(reader.game());
            const GamePace pace = paceOf(reader.game());
            checksum += score.teams[0].efficiency.hammerEnds + pace.teams[1].intervals;
        }
        benchmark::DoNotOptimize(checksum);
    }
}
BENCHMARK(BM_LineScoreAndPaceLeanRead)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
