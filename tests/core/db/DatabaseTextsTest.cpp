/*
 * Checks the texts used to reach the results database: an OLE DB connection string built from
 * stored settings, and the cp_SetReg and cp_GetReg calls that mirror settings keys.
 * serverFromSettings reads the server and catalog from preferences, or from a stored connection
 * text when there is one; connectionText adds the fixed provider options and the workstation.
 * mirroredKeys lists the keys, setStatement renders one of them with its stored value or its
 * default, and settingsMirrorStatements renders all of them.
 */
#include "core/db/DatabaseTexts.h"

#include "core/base/Settings.h"

#include "support/TestSettings.h"

#include <algorithm>

namespace {

using namespace DatabaseTexts;

class DatabaseTextsTest : public SettingsTest
{};

TEST_F(DatabaseTextsTest, ConnectionTextNamesServerDatabaseAndWorkstation)
{
    const QString pref = QStringLiteral("Preferences");
    // With nothing stored, the server is "Server" and the catalog is TESTDATA_2014; the
    // workstation name is appended as the last option.
    EXPECT_EQ(connectionText(serverFromSettings(), QStringLiteral("PC7")),
              QStringLiteral("Provider=SQLOLEDB.1;Data Source=Server;Integrated Security=SSPI;"
                             "Persist Security Info=True;Initial Catalog=TESTDATA_2014;Use "
                             "Procedure for Prepare=1;Auto Translate=True;Packet Size=4096;Use "
                             "Encryption for Data=False;Tag with column collation when "
                             "possible=False;Workstation ID=PC7"));

    // These two preferences replace the defaults when no connection text is stored.
    Settings::writeText(pref, QStringLiteral("LastUsedDBServer"), QStringLiteral("srv1"));
    Settings::writeText(pref, QStringLiteral("DBTestLoadDatabase"), QStringLiteral("RESULTS"));
    Server server = serverFromSettings();
    EXPECT_EQ(server.server, QStringLiteral("srv1"));
    EXPECT_EQ(server.database, QStringLiteral("RESULTS"));

    // A stored connection wins; its last value runs to the end of the text.
    Settings::writeText(
        pref, QStringLiteral("DBTestLoadConnection"),
        QStringLiteral("Provider=X;Data Source=db.example;Initial Catalog=WCC2014"));
    server = serverFromSettings();
    EXPECT_EQ(server.server, QStringLiteral("db.example"));
    EXPECT_EQ(server.database, QStringLiteral("WCC2014"));
}

TEST_F(DatabaseTextsTest, StatementsCarryTheValueWithItsDefaultAndTheWorkstationForSheetKeys)
{
    // Looks up a mirrored key by section and name and renders it for C1 and PC7; an empty string
    // means the key is not in the list.
    const auto statementFor = [](const QString& section, const QString& name) {
        const std::vector<MirroredKey> keys = mirroredKeys();
        const auto it = std::find_if(keys.begin(), keys.end(), [&](const MirroredKey& k) {
            return k.section == section && k.name == name;
        });
        return it == keys.end() ? QString()
                                : setStatement(*it, QStringLiteral("C1"), QStringLiteral("PC7"));
    };
    // The statement reads: first argument, workstation or null, section, name, N for a number or T
    // for text, then the text slot and the number slot, with null in the unused one; 438 is the
    // default because nothing is stored.
    EXPECT_EQ(statementFor(QStringLiteral("Options"), QStringLiteral("SecondsPerEnd")),
              QStringLiteral("cp_SetReg 'C1', null, 'Options', 'SecondsPerEnd', 'N', null, 438"));
    // Sheet keys carry the workstation PC7 instead of null.
    EXPECT_EQ(statementFor(QStringLiteral("MRU"), QStringLiteral("Sheet")),
              QStringLiteral("cp_SetReg 'C1', 'PC7', 'MRU', 'Sheet', 'T', 'Sheet 1', null"));
    EXPECT_EQ(statementFor(QStringLiteral("Preferences"), QStringLiteral("SheetID")),
              QStringLiteral("cp_SetReg 'C1', 'PC7', 'Preferences', 'SheetID', 'N', null, 0"));
    // A stored value, numbered keys without leading zeros, colours by channel,
    // the extra names, a negative integer as its unsigned word, quotes doubled.
    Settings::writeText(QStringLiteral("Types"), QStringLiteral("Remark9"),
                        QStringLiteral("coach's call"));
    // The apostrophe is doubled, as a quoted SQL literal requires.
    EXPECT_EQ(
        statementFor(QStringLiteral("Types"), QStringLiteral("Remark9")),
        QStringLiteral("cp_SetReg 'C1', null, 'Types', 'Remark9', 'T', 'coach''s call', null"));
    EXPECT_EQ(statementFor(QStringLiteral("Colors"), QStringLiteral("6FeetB")),
              QStringLiteral("cp_SetReg 'C1', null, 'Colors', '6FeetB', 'N', null, 255"));
    EXPECT_EQ(
        statementFor(QStringLiteral("Options"), QStringLiteral("PNGResolutionMIS")),
        QStringLiteral("cp_SetReg 'C1', null, 'Options', 'PNGResolutionMIS', 'N', null, 180"));
    // 4294967295 is 2^32 − 1, the 32-bit unsigned form of −1.
    EXPECT_EQ(
        statementFor(QStringLiteral("MRU"), QStringLiteral("CompetitionID")),
        QStringLiteral("cp_SetReg 'C1', null, 'MRU', 'CompetitionID', 'N', null, 4294967295"));
    // Remark09 is absent from the list, so numbered keys match only without leading zeros.
    EXPECT_TRUE(statementFor(QStringLiteral("Types"), QStringLiteral("Remark09")).isEmpty());
    EXPECT_TRUE(statementFor(QStringLiteral("Feeder"), QStringLiteral("UseFeeder"))
                    .endsWith(QStringLiteral("'N', null, 0")));

    // Tagging-button keys are mirrored as far as they are stored.
    EXPECT_TRUE(
        statementFor(QStringLiteral("Setup"), QStringLiteral("TaggingButton2-3")).isEmpty());
    // The tagging-button key joins mirroredKeys only once its value is stored.
    Settings::writeText(QStringLiteral("Setup"), QStringLiteral("TaggingButton2-3"),
                        QStringLiteral("Hit"));
    EXPECT_EQ(
        statementFor(QStringLiteral("Setup"), QStringLiteral("TaggingButton2-3")),
        QStringLiteral("cp_SetReg 'C1', null, 'Setup', 'TaggingButton2-3', 'T', 'Hit', null"));

    // One statement per mirrored key.
    EXPECT_EQ(settingsMirrorStatements(QStringLiteral("C1"), QStringLiteral("PC7")).size(),
              qsizetype(mirroredKeys().size()));
    // The read call passes null for both section and name.
    EXPECT_EQ(getStatement(QStringLiteral("C1"), QStringLiteral("PC7")),
              QStringLiteral("cp_GetReg 'C1', 'PC7', null, null"));
}

} // namespace
