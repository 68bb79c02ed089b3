/*
 * Reads a configuration or exchange file and prints it as indented JSON. configFileToJson first
 * tries the full configuration layout, then the exchange layout: one category, optionally followed
 * by the sessions, sheets and statisticians lists. registryJson turns either one into the same
 * JSON shape, tagged with its kind. categoryJson nests events, teams and players, and each of them
 * starts from the id, name and note that baseJson gives.
 */
#include "ConfigCommand.h"
#include "CommandBasics.h"

#include "core/base/LocalFiles.h"
#include "core/config/Config.h"
#include "core/files/BinaryReader.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

namespace {

// All record kinds share these three keys; the nested builders add their own fields to the object
// returned here.
QJsonObject baseJson(const CConfigBase& record)
{
    return {{QStringLiteral("id"), record.id},
            {QStringLiteral("name"), record.name},
            {QStringLiteral("note"), record.note}};
}

QJsonArray baseListJson(const std::vector<CConfigBase>& list)
{
    QJsonArray array;
    for (const CConfigBase& record : list)
        array.append(baseJson(record));
    return array;
}

QJsonObject categoryJson(const CConfigCategory& category)
{
    QJsonArray events;
    for (const CConfigEvent& event : category.events) {
        QJsonArray teams;
        for (const CConfigTeam& team : event.teams) {
            QJsonArray players;
            for (const CConfigPlayer& player : team.players) {
                QJsonObject json = baseJson(player);
                json.insert(QStringLiteral("number"), player.number);
                json.insert(QStringLiteral("skip"), player.skip);
                players.append(json);
            }
            QJsonObject json = baseJson(team);
            json.insert(QStringLiteral("code"), team.code);
            json.insert(QStringLiteral("players"), players);
            teams.append(json);
        }
        QJsonObject json = baseJson(event);
        json.insert(QStringLiteral("teams"), teams);
        events.append(json);
    }
    QJsonObject json = baseJson(category);
    json.insert(QStringLiteral("events"), events);
    return json;
}

// When withLists is false, the sessions, sheets and statisticians keys are left out entirely. An
// exchange file without lists is thus told apart from one whose lists are empty, which still read
// and so appear as empty arrays.
QJsonObject registryJson(const char* kind, const CConfig& config, bool withLists)
{
    QJsonArray categories;
    for (const CConfigCategory& category : config.categories)
        categories.append(categoryJson(category));
    QJsonObject json{{QStringLiteral("kind"), QLatin1String(kind)},
                     {QStringLiteral("categories"), categories}};
    if (withLists) {
        json.insert(QStringLiteral("sessions"), baseListJson(config.sessions));
        json.insert(QStringLiteral("sheets"), baseListJson(config.sheets));
        json.insert(QStringLiteral("statisticians"), baseListJson(config.statisticians));
    }
    return json;
}

// An exchange file: one category, then the three lists or nothing.
std::optional<CConfig> readExchange(QByteArrayView bytes, bool& withLists)
{
    BinaryReader in(bytes);
    CConfig config;
    // The exchange form holds exactly one category, read into this single slot.
    config.categories.resize(1);
    if (!CConfig::readCategory(in, config.categories[0]))
        return std::nullopt;
    // Any bytes left after the category mean the three lists follow. They must then read in order
    // and use up the file exactly, or the whole file is refused.
    withLists = !in.atEnd();
    if (withLists &&
        (!CConfig::readBaseList(in, config.sessions) || !CConfig::readBaseList(in, config.sheets) ||
         !CConfig::readBaseList(in, config.statisticians) || !in.atEnd()))
        return std::nullopt;
    return config;
}

} // namespace

std::optional<QJsonObject> configFileToJson(QByteArrayView bytes)
{
    // Both forms could read the first bytes of the other: a form counts only
    // when it takes the whole file.
    BinaryReader in(bytes);
    CConfig config;
    // A configuration that reads but leaves bytes over is not taken here and falls through to the
    // exchange form.
    if (config.read(in) && in.atEnd())
        return registryJson("configuration", config, true);
    bool withLists = false;
    if (const std::optional<CConfig> exchange = readExchange(bytes, withLists))
        return registryJson("exchange", *exchange, withLists);
    return std::nullopt;
}

int configShowCommand(const QString& path)
{
    // The read is capped at CConfig::MaxFileBytes. On failure, the reason is printed after the
    // file name in its encoded bytes.
    const LocalFiles::Contents contents = LocalFiles::readRegularFile(path, CConfig::MaxFileBytes);
    if (!contents.ok()) {
        std::fprintf(stderr, "%s: %s\n", LocalFiles::encodeName(path).constData(),
                     contents.reason.toUtf8().constData());
        return ExitStatus::CannotRead;
    }
    const std::optional<QJsonObject> json = configFileToJson(contents.bytes);
    if (!json) {
        std::fprintf(stderr, "%s: not a configuration or exchange file (damaged or incomplete).\n",
                     LocalFiles::encodeName(path).constData());
        return ExitStatus::CannotRead;
    }
    const QByteArray text = QJsonDocument(*json).toJson(QJsonDocument::Indented);
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
    return ExitStatus::Ok;
}
