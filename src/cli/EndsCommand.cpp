#include "EndsCommand.h"
#include "CommandBasics.h"

#include "core/analytics/LineScoreText.h"
#include "core/files/Document.h"
#include "core/files/GameFile.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>
#include <memory>

namespace {

struct ReadGame
{
    QString file;
    GameLineScore score;
    GamePace pace;
};

void print(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
}

} // namespace

int endsCommand(const QStringList& files, const QString& team, bool json, Prompts& prompts)
{
    if (files.isEmpty()) {
        printError(QStringLiteral("talvstats-cli ends: give one or more files. See talvstats-cli "
                                  "--help."));
        return ExitStatus::Usage;
    }
    // Every file is read before anything is printed: a file that cannot be
    // read leaves standard output empty. Game files are read for what the line
    // score and pace take, as a tournament reads them (the same files accepted,
    // the same messages); a CIS file is imported into a document, which may ask.
    std::vector<ReadGame> games;
    GameStatisticsReader reader;
    for (const QString& file : files) {
        QByteArray bytes;
        QString error;
        std::unique_ptr<CTALVStatsDoc>
            imported; // made only for a CIS file: it loads the guidelines
        const CGame* read = nullptr;
        if (readGameFileBytes(file, bytes, &error)) {
            if (CTALVStatsDoc::isCisPath(file)) {
                imported = std::make_unique<CTALVStatsDoc>();
                if (imported->OpenDocument(file, bytes, prompts, &error))
                    read = &imported->game();
            } else if (const GameFileReadResult result = reader.read(bytes); result.ok) {
                read = &reader.game();
            } else {
                error = result.error;
            }
        }
        if (!read) {
            printError(file + QStringLiteral(": ") + error);
            return ExitStatus::CannotRead;
        }
        const CGame& game = *read;
        if (!team.isEmpty() && teamSlotNamed(game, team) < 0) {
            printError(file + QStringLiteral(": no team named \"%1\"; skipped.").arg(team));
            continue;
        }
        games.push_back({file, lineScoreOf(game), paceOf(game)});
    }

    const WindowTextsInstalled texts;
    if (!team.isEmpty()) {
        if (games.empty()) {
            printError(QStringLiteral("talvstats-cli ends: no game was added."));
            return ExitStatus::CannotRead;
        }
        TournamentForm form;
        form.team = team;
        for (const ReadGame& game : games)
            form.add(game.score, game.file);
        print(json ? QJsonDocument(LineScoreText::formJson(form)).toJson(QJsonDocument::Indented)
                   : LineScoreText::formText(form).toUtf8());
        return ExitStatus::Ok;
    }
    if (json) {
        QJsonArray list;
        for (const ReadGame& game : games) {
            QJsonObject object = LineScoreText::gameJson(game.score, game.pace);
            object.insert(QStringLiteral("file"), game.file);
            list.append(object);
        }
        print(QJsonDocument(QJsonObject{{QStringLiteral("games"), list}})
                  .toJson(QJsonDocument::Indented));
        return ExitStatus::Ok;
    }
    QString text;
    for (const ReadGame& game : games) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += game.file + QStringLiteral("\n\n") + LineScoreText::gameText(game.score, game.pace);
    }
    print(text.toUtf8());
    return ExitStatus::Ok;
}
