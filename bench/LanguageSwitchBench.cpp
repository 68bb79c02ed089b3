// The wait after Apply on the Language tab: the language module and the
// window texts are loaded, the main window builds its menus again, and every
// open game's form and guidelines take the new words. Measured with one and
// with eight open games, alternating German and English.
#include "BenchMain.h"

#include "core/app/LanguageModule.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/files/Document.h"
#include "core/files/DocumentManager.h"
#include "ui/app/MainWindow.h"
#include "ui/app/PreferencesCommand.h"
#include "ui/app/StartUp.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

namespace {

QTemporaryDir* gamesFolder = nullptr;

QStringList savedGames(int count, Prompts& prompts)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        CTALVStatsDoc doc;
        doc.OnNewDocument();
        doc.game().GameState = 5;
        paths.append(gamesFolder->filePath(QStringLiteral("game%1.cus").arg(i)));
        if (!doc.SaveAs(paths.last(), prompts))
            return {};
    }
    return paths;
}

void BM_LanguageSwitch(benchmark::State& state)
{
    AgreeingPrompts prompts;
    StartOptions options;
    options.files = savedGames(int(state.range(0)), prompts);
    StartedProgram program = startProgram(prompts, options);
    if (!program.window || program.window->frames().size() != state.range(0)) {
        state.SkipWithError("the games did not open");
        return;
    }
    program.window->show();
    QApplication::processEvents();
    bool german = false;
    for (auto _ : state) {
        german = !german;
        const QString code = german ? QStringLiteral("GER") : QStringLiteral("ENG");
        LanguageModule::load(code);
        PreferencesCommand::takeLanguage(*program.window, prompts, {code, false});
        // The menus are built again once the posted language events have arrived.
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
    LanguageModule::load(QStringLiteral("ENG"));
    PreferencesCommand::takeLanguage(*program.window, prompts, {QStringLiteral("ENG"), false});
    QApplication::processEvents();
    program.documents->closeAll(prompts);
}
BENCHMARK(BM_LanguageSwitch)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir home;
    QTemporaryDir games;
    gamesFolder = &games;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    Settings::setRoot();
    Settings::write(Key::Options::StartWizard, 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
