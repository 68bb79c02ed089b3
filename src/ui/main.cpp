#include "ui/app/FirstPaintExit.h"
#include "ui/app/StartUp.h"
#include "ui/base/MessageBoxPrompts.h"

#include "core/base/LocalFiles.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The desktop entry's name (for the window manager) and the icon of every window.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.havrik.talvstats"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/talvstats.svg")));
    ExitAfterFirstPaint::installIfAsked(); // start-up timing
    MessageBoxPrompts prompts;
    // The arguments as their bytes: a file name need not be UTF-8.
    const StartedProgram program =
        startProgram(prompts, StartOptions::fromCommandLine(LocalFiles::arguments(argc, argv)));
    if (!program.window)
        return 1; // no language module: the termination notice was shown
    program.window->show();
    return application.exec();
}
