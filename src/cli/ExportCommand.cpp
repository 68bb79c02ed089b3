/*
 * Checks the export command's arguments and hands all files to ShotData::exportGames in one call.
 * The result status is then turned into an exit status and, for failures, a message on standard
 * error.
 */
#include "ExportCommand.h"
#include "CommandBasics.h"

#include "core/analytics/ShotData.h"

#include <QDir>

int exportCommand(const QStringList& files, const QString& folder, const QString& format,
                  Prompts& prompts)
{
    // An empty format means csv. The format is compared lowercased, so JSON or Csv are accepted
    // too; anything else is a usage error.
    const QString kind = format.isEmpty() ? QStringLiteral("csv") : format.toLower();
    if (files.isEmpty() || folder.isEmpty() ||
        (kind != QLatin1String("csv") && kind != QLatin1String("json"))) {
        printError(QStringLiteral("talvstats-cli export: give one or more files, --out DIR and "
                                  "at most --format csv or json. See talvstats-cli --help."));
        return ExitStatus::Usage;
    }
    QList<ShotData::Source> sources;
    for (const QString& file : files)
        sources.append({file, nullptr});
    const ShotData::Result result = ShotData::exportGames(
        sources, folder,
        kind == QLatin1String("json") ? ShotData::Format::Json : ShotData::Format::Csv, prompts);
    switch (result.status) {
    case ShotData::Result::Status::Written:
        return ExitStatus::Ok;
    case ShotData::Result::Status::CannotRead:
        printError(result.file + QStringLiteral(": ") + result.reason +
                   QStringLiteral(" No tables written."));
        return ExitStatus::CannotRead;
    case ShotData::Result::Status::CannotWrite:
    // A write failure and a cancellation both end in the message below and status CannotWrite.
    case ShotData::Result::Status::Cancelled:
        break;
    }
    printError(QStringLiteral("talvstats-cli export: ") + result.reason +
               QStringLiteral(". The tables in %1 are as they were.")
                   .arg(QDir::toNativeSeparators(folder)));
    return ExitStatus::CannotWrite;
}
