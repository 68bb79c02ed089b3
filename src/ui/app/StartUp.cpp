/*
 * Builds the running program in a fixed order and hands its pieces to the caller to own.
 * startProgram returns an empty StartedProgram when no language module loads. A settings store or
 * catalogue that cannot be read only raises a warning. The destructor drops the window explicitly
 * so that the game windows go before the document manager.
 */
#include "StartUp.h"

#include "AppColours.h"
#include "Splash.h"
#include "WindowTexts.h"

#include "core/app/LanguageModule.h"
#include "core/base/Prompts.h"
#include "core/base/Settings.h"
#include "core/config/ApplicationConfig.h"
#include "core/files/Document.h"
#include "core/files/DocumentManager.h"

#include <QDir>

StartedProgram::StartedProgram() = default;
StartedProgram::StartedProgram(StartedProgram&&) noexcept = default;
StartedProgram::~StartedProgram()
{
    window.reset(); // the game windows go before their documents
}

// The first argument is the program path and is skipped, and every later argument not starting
// with '-' is a file. For example, "prog -nosplash a b" gives the files a and b, with the switch
// left to CSplash::wantedBy.
StartOptions StartOptions::fromCommandLine(const QStringList& arguments)
{
    StartOptions options;
    options.splash = CSplash::wantedBy(arguments);
    // A start from the command line always posts the wizard; the struct's default leaves it off.
    options.postSetupWizard = true;
    for (const QString& argument : arguments.mid(1)) {
        if (!argument.startsWith(QLatin1Char('-')))
            options.files.append(argument);
    }
    return options;
}

StartedProgram startProgram(Prompts& prompts, const StartOptions& options)
{
    Settings::setRoot();
    // Before the first setting is read: a settings file that is a pipe or a
    // device would hang the start.
    const QString settingsProblem = Settings::guardStore();
    if (!settingsProblem.isEmpty())
        prompts.message(settingsProblem, Prompts::Icon::Warning);
    if (!LanguageModule::selectAndLoad(prompts)) {
        WindowTexts::unload();
        // With no window and no documents, the empty result tells the caller to end.
        return {};
    }
    WindowTexts::load(LanguageModule::selectCode());
    QString registryProblem;
    applicationConfig().Load({}, &registryProblem);
    if (!registryProblem.isEmpty())
        prompts.message(
            QStringLiteral("The catalogue of competitions, teams and players (%1) "
                           "could not be read: %2. The program starts with the "
                           "default catalogue.")
                .arg(QDir::toNativeSeparators(applicationConfig().path), registryProblem),
            Prompts::Icon::Warning);
    StartedProgram program;
    program.documents = std::make_unique<CDocumentManager>();
    AppColours::readButtonColours();
    program.window = std::make_unique<MainWindow>(*program.documents, prompts);
    if (options.splash)
        CSplash::showOnce();
    program.window->setPostsSetupWizard(options.postSetupWizard);
    program.document = program.window->newGame();
    program.window->openFiles(options.files);
    // The manager's last listed document, when it holds any, replaces the new game as the one
    // shown.
    if (!program.documents->documents().empty())
        program.document = program.documents->documents().back().get();
    return program;
}
