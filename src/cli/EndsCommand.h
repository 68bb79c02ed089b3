#pragma once

#include <QString>
#include <QStringList>

class Prompts;

// talvstats-cli ends FILE... [--team NAME] [--json]: without a team, each
// game's line score, end efficiency and pace under its file name; with a team,
// that team followed over the files (a file without it is skipped with a line
// on standard error). Text in the window texts' language, or JSON. A file that
// cannot be read is named on standard error and nothing is printed (status 3).
int endsCommand(const QStringList& files, const QString& team, bool json, Prompts& prompts);
