// The shot data of 1,000 full game files exported as CSV and as JSON tables,
// against reading the same files' bytes alone and against opening them.
#include "BenchMain.h"
#include "FullGame.h"

#include "core/analytics/ShotData.h"
#include "core/files/Document.h"

#include <QDir>
#include <QFile>

namespace {

void BM_ReadFileBytes(benchmark::State& state)
{
    const QStringList& paths = fullGameFiles();
    for (auto _ : state)
        benchmark::DoNotOptimize(bytesOfFiles(paths));
}
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

// What every export does first: each file opened as the program opens it.
void BM_OpenGames(benchmark::State& state)
{
    const QStringList& paths = fullGameFiles();
    AgreeingPrompts prompts;
    for (auto _ : state) {
        CTALVStatsDoc document;
        for (const QString& path : paths) {
            if (!document.OpenDocument(path, prompts))
                state.SkipWithError("a game was not read");
        }
        benchmark::DoNotOptimize(document.game().GameState);
    }
    state.counters["files_MB"] =
        double(QFileInfo(paths.first()).size()) * double(paths.size()) / 1e6;
}
BENCHMARK(BM_OpenGames)->Unit(benchmark::kMillisecond)->UseRealTime();

// The four tables of every game: CSV for argument 0, JSON for 1.
void BM_ExportShotData(benchmark::State& state)
{
    const ShotData::Format format =
        state.range(0) == 0 ? ShotData::Format::Csv : ShotData::Format::Json;
    QList<ShotData::Source> sources;
    for (const QString& path : fullGameFiles())
        sources.append({path, nullptr});
    const QString out = benchFolder().filePath(state.range(0) == 0 ? QStringLiteral("tables")
                                                                   : QStringLiteral("json"));
    AgreeingPrompts prompts;
    qint64 bytes = 0;
    for (auto _ : state) {
        const ShotData::Result result = ShotData::exportGames(sources, out, format, prompts);
        if (result.status != ShotData::Result::Status::Written || result.games != kFullGameFiles)
            state.SkipWithError("the tables were not written");
    }
    for (const QString& name : QDir(out).entryList(QDir::Files))
        bytes += QFileInfo(QDir(out).filePath(name)).size();
    state.counters["table_MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_ExportShotData)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
