#pragma once

#include "core/base/SettingsKeys.h"

#include <QString>
#include <QStringList>

#include <vector>

// The texts a link to a competition's results database would send: the
// connection text and the stored-procedure calls that mirror the settings.
// Composed only; nothing here opens a connection or sends a statement.
namespace DatabaseTexts {

// The server and database named by Preferences/LastUsedDBServer ("Server") and
// DBTestLoadDatabase ("TESTDATA_2014"), or, when Preferences/DBTestLoadConnection
// is set, by its "Data Source=" and "Initial Catalog=" values (each up to the
// next ";"; a value it lacks is empty).
struct Server
{
    QString server;
    QString database;
};
Server serverFromSettings();

QString connectionText(const Server& server, const QString& workstation);

// One settings value to mirror: its section, name, type and the default it is
// read with.
struct MirroredKey
{
    QString section;
    QString name;
    SettingType type = SettingType::Integer;
    int intDefault = 0;
    QString textDefault;
};

// Every key of the settings catalogue (numbered keys one by one, colours as
// their R, G, B values, tagging-button keys as far as they are stored), then the
// further names only the database would use.
std::vector<MirroredKey> mirroredKeys();

// "cp_SetReg ..." for one key with its current value: the text form or the
// integer form; the second argument is the quoted workstation for the three
// sheet keys (MRU/Sheet, MRU/SheetID, Preferences/SheetID), else null. Quotes
// inside a value are doubled.
QString setStatement(const MirroredKey& key, const QString& clientId, const QString& workstation);
QStringList settingsMirrorStatements(const QString& clientId, const QString& workstation);

// "cp_GetReg '<client>', '<workstation>', null, null".
QString getStatement(const QString& clientId, const QString& workstation);

} // namespace DatabaseTexts
