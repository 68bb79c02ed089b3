#pragma once

#include <QString>

class Prompts;

// The compare command: how closely the statisticians of two records of one
// game agree, as text (the window's words) or as JSON. Two games of other
// teams or line-ups are refused with status NotComparable.
int compareCommand(const QString& fileA, const QString& fileB, bool json, Prompts& prompts);
