#pragma once

#include <QString>
#include <QStringList>

class Prompts;

// talvstats-cli tournament --team NAME [--players A,B,C,D,E] [--diagram OUT]
// FILE…: adds the files as the tournament window does, answering its questions
// without a person, and prints the tournament report's clipboard text, or with
// a diagram path writes the tournament diagram's image there instead (for 2 to
// 19 games, as the window offers it).
int tournamentCommand(const QString& team, const QStringList& players, const QStringList& files,
                      Prompts& prompts, const QString& diagramPath = {});
