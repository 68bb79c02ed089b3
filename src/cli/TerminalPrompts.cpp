#include "TerminalPrompts.h"

#include "core/base/LocalFiles.h"

#include <cstdio>

namespace {

// A file name in the text comes out as the bytes it was given as.
void printLine(const QString& text)
{
    std::fprintf(stderr, "%s\n", LocalFiles::encodeName(text).constData());
}

} // namespace

bool TerminalPrompts::askYesNo(const QString& text, Icon, bool)
{
    printLine(text + QStringLiteral(" [answered: No]"));
    return false;
}

bool TerminalPrompts::askOkCancel(const QString& text, Icon, bool)
{
    printLine(text + QStringLiteral(" [answered: Cancel]"));
    return false;
}

Prompts::Answer TerminalPrompts::askYesNoCancel(const QString& text, Icon)
{
    printLine(text + QStringLiteral(" [answered: Cancel]"));
    return Answer::Cancel;
}

void TerminalPrompts::message(const QString& text, Icon)
{
    printLine(text);
}
