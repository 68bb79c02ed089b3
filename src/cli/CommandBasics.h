#pragma once

#include <QString>
#include <QTranslator>

class CTALVStatsDoc;
class Prompts;

// What every command of the command line shares: its exit statuses, how it
// names a problem on standard error, and how it opens the game it was given.
namespace ExitStatus {
inline constexpr int Ok = 0;
inline constexpr int NoLanguageModule = 1;
inline constexpr int Usage = 2;
inline constexpr int CannotRead = 3;
inline constexpr int CannotWrite = 4;
inline constexpr int NotComparable = 5; // compare: records of other teams or line-ups
} // namespace ExitStatus

// One line on standard error; file names in it come out as the bytes they were given as.
void printError(const QString& text);

// Opens the game file; when it cannot be read, names the file and the reason.
bool openGameFile(CTALVStatsDoc& document, const QString& path, Prompts& prompts);

// The window texts (words without a number) of the language in force, as the
// program shows them, installed while the object lives.
class WindowTextsInstalled
{
public:
    WindowTextsInstalled();
    ~WindowTextsInstalled();
    WindowTextsInstalled(const WindowTextsInstalled&) = delete;
    WindowTextsInstalled& operator=(const WindowTextsInstalled&) = delete;

private:
    QTranslator translator_;
    bool installed_ = false;
};
