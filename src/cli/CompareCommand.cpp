/*
 * Opens two game files and compares them with Agreement. The result goes to standard output as
 * text or indented JSON; a refused comparison prints its reason to standard error instead.
 */
#include "CompareCommand.h"
#include "CommandBasics.h"

#include "core/analytics/Agreement.h"
#include "core/files/Document.h"

#include <QJsonDocument>

#include <cstdio>

int compareCommand(const QString& fileA, const QString& fileB, bool json, Prompts& prompts)
{
    CTALVStatsDoc a;
    CTALVStatsDoc b;
    // Either file failing gives CannotRead, and when the first fails the second is never opened.
    if (!openGameFile(a, fileA, prompts) || !openGameFile(b, fileB, prompts))
        return ExitStatus::CannotRead;
    // Lives to the end of the function, so it stays in place while the result, its refusal and its
    // text are made.
    const WindowTextsInstalled windowTexts;
    const Agreement::Result result = Agreement::compare(a.game(), b.game());
    if (result.refused()) {
        printError(QStringLiteral("talvstats-cli: ") + result.refusal);
        return ExitStatus::NotComparable;
    }
    const QByteArray bytes =
        json
            ? QJsonDocument(Agreement::toJson(result, fileA, fileB)).toJson(QJsonDocument::Indented)
            : Agreement::toText(result, fileA, fileB).toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    return ExitStatus::Ok;
}
