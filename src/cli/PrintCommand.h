#pragma once

#include <QString>

class Prompts;

// talvstats-cli print FILE OUT.pdf: writes the pages the Print command prints
// for FILE's game (one page per end) as a PDF, whole or not at all: a file
// already under OUT stays as it was when the new one cannot be written.
// Returns the exit status.
int printCommand(const QString& file, const QString& out, Prompts& prompts);
