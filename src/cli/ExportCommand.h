#pragma once

#include <QString>
#include <QStringList>

class Prompts;

// talvstats-cli export FILE... --out DIR [--format csv|json]: writes the shot
// data of all the files as one set of four tables into DIR. A file that
// cannot be read is named and nothing is written (status 3); a table that
// cannot be written leaves the earlier tables as they were (status 4).
int exportCommand(const QStringList& files, const QString& folder, const QString& format,
                  Prompts& prompts);
