#pragma once

#include <QByteArray>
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

// Saves the pages of a PDF made by a command whole as the file out (an earlier
// file stays as it was when the save fails). Empty pages could not be made:
// "<out>: <what> cannot be made." Returns the command's exit status.
int writeWholePdf(const QString& out, const QByteArray& pages, const QString& what);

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
