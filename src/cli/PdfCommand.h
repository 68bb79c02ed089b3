#pragma once

#include <QString>

class Prompts;

// talvstats-cli pdf FILE OUT.pdf [--paper a4|letter]: writes the coach's
// report of FILE's game as a PDF, whole or not at all: a file already under
// OUT stays as it was when the new one cannot be written. paper: "a4",
// "letter", or empty for the locale's. Returns the exit status.
int pdfCommand(const QString& file, const QString& out, const QString& paper, Prompts& prompts);
