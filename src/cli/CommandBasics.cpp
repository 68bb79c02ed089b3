#include "CommandBasics.h"

#include "core/base/LocalFiles.h"
#include "core/files/Document.h"

#include <cstdio>

void printError(const QString& text)
{
    std::fprintf(stderr, "%s\n", LocalFiles::encodeName(text).constData());
}

bool openGameFile(CTALVStatsDoc& document, const QString& path, Prompts& prompts)
{
    QString error;
    if (document.OpenDocument(path, prompts, &error))
        return true;
    printError(path + QStringLiteral(": ") + error);
    return false;
}
