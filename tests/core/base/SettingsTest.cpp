/*
 * Checks the Settings store through its typed keys. Reading a missing key gives the key's or the
 * caller's default and writes nothing. Written values are seen by a plain QSettings, and text
 * where a number belongs gives the default. The tests also cover numbered key names, colours kept
 * as three channel keys, the uniqueness of the settings catalogue, and the check a settings file
 * must pass before it is opened.
 */
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"

#include "support/PipesAndDevices.h"
#include "support/TestSettings.h"

#include <QFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

class SettingsStoreTest : public SettingsTest
{};

TEST_F(SettingsStoreTest, MissingKeysYieldTheReadersDefaultAndWriteNothing)
{
    // Each key carries its own default: 438 seconds per end, -1 for no competition and a semicolon
    // as the CSV separator.
    EXPECT_EQ(Settings::read(Key::Options::SecondsPerEnd), 438);
    EXPECT_EQ(Settings::read(Key::MRU::CompetitionID), -1);
    EXPECT_EQ(Settings::read(Key::Options::CSVSeparator), QStringLiteral(";"));
    // A reader that passes its own default gets it.
    EXPECT_EQ(Settings::read(Key::Options::ShowGameTimer, 1), 1);
    EXPECT_EQ(Settings::read(Key::Setup::Path, QString()), QString());
    EXPECT_FALSE(Settings::contains(QStringLiteral("Options"), QStringLiteral("SecondsPerEnd")));
    // Reading never creates keys: the store is still empty after all these reads.
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
}

TEST_F(SettingsStoreTest, ValuesSurviveANewStoreObjectAndStoredIsDistinguishable)
{
    Settings::write(Key::Options::SecondsPerEnd, 500);
    Settings::write(Key::MRU::City, QStringLiteral("Zürich, Hallenstadion"));
    Settings::write(Key::Options::ShowGameTimer, 0); // stored value equal to the default
    EXPECT_EQ(Settings::read(Key::Options::SecondsPerEnd), 500);
    EXPECT_EQ(Settings::read(Key::MRU::City), QStringLiteral("Zürich, Hallenstadion"));
    // A stored value equal to the default still counts as stored, so contains tells it apart from
    // a missing key.
    EXPECT_TRUE(Settings::contains(QStringLiteral("Options"), QStringLiteral("ShowGameTimer")));
    EXPECT_EQ(Settings::read(Key::Options::ShowGameTimer, 1), 0);

    // A separate QSettings, after sync, finds the value under "Options/SecondsPerEnd", the section
    // and name joined by a slash.
    QSettings store;
    store.sync();
    EXPECT_EQ(store.value(QStringLiteral("Options/SecondsPerEnd")).toInt(), 500);
}

TEST_F(SettingsStoreTest, NonsenseWhereANumberBelongsGivesTheDefault)
{
    struct Case
    {
        const char* stored;
        int expected;
    };
    // Only whole numbers within int are accepted, after surrounding spaces are trimmed: " 42 "
    // gives 42 and "-7" gives -7. Letters, empty text, a decimal, and 99999999999, which overflows
    // a 32-bit int, give the 438 default.
    const Case cases[] = {{"abc", 438},         {"", 438},    {"12.5", 438},
                          {"99999999999", 438}, {" 42 ", 42}, {"-7", -7}};
    for (const Case& c : cases) {
        Settings::writeText(QStringLiteral("Options"), QStringLiteral("SecondsPerEnd"),
                            QString::fromUtf8(c.stored));
        EXPECT_EQ(Settings::read(Key::Options::SecondsPerEnd), c.expected) << c.stored;
    }
}

TEST_F(SettingsStoreTest, NumberedAndTaggingKeysHaveNoLeadingZeros)
{
    // Indexes are written in decimal as they are: 9 gives Remark9 and 19 gives Remark19, never
    // Remark09.
    EXPECT_EQ(Key::Types::RemarkN.name(0), QStringLiteral("Remark0"));
    EXPECT_EQ(Key::Types::RemarkN.name(9), QStringLiteral("Remark9"));
    EXPECT_EQ(Key::Types::RemarkN.name(19), QStringLiteral("Remark19"));
    EXPECT_EQ(Key::Types::HandleN.name(5), QStringLiteral("Handle5"));
    EXPECT_EQ(Key::Setup::StatisticianN.name(12), QStringLiteral("Statistician12"));
    EXPECT_EQ(Key::Setup::TaggingActionN.name(1), QStringLiteral("TaggingAction1"));
    EXPECT_EQ(Key::Setup::TaggingButtonGrid.name(1, 3), QStringLiteral("TaggingButton1-3"));
    EXPECT_EQ(Key::Setup::TaggingButtonColorGrid.name(2, 10),
              QStringLiteral("TaggingButtonColor2-10"));
    // The short caption takes only the last character of "<row>-<column>".
    EXPECT_EQ(Key::taggingButtonShort(2, 3), QStringLiteral("TaggingButtonShort3"));
    // Row 1, column 12 makes "1-12", whose last character gives TaggingButtonShort2, the same name
    // that column 2 gets.
    EXPECT_EQ(Key::taggingButtonShort(1, 12), QStringLiteral("TaggingButtonShort2"));
}

TEST_F(SettingsStoreTest, ColoursCombineThreeChannelsAndClampNonsense)
{
    // A colour packs red in the low byte, green in the next and blue above it: 0x0000C8FF is red
    // 255, green 200, blue 0.
    EXPECT_EQ(Settings::readColor(Key::Colors::Light), 0x0000C8FFu); // 255, 200, 0
    EXPECT_EQ(Settings::readColor(Key::Colors::SixFeet), 0x00FFC8C8u);

    Settings::writeColor(Key::Colors::Dark, 0x00123456u);
    // writeColor splits 0x00123456 into DarkR 0x56, DarkG 0x34 and DarkB 0x12. Reading with -1 as
    // the default shows that each key was really written.
    EXPECT_EQ(Settings::readInt(QStringLiteral("Colors"), QStringLiteral("DarkR"), -1), 0x56);
    EXPECT_EQ(Settings::readInt(QStringLiteral("Colors"), QStringLiteral("DarkG"), -1), 0x34);
    EXPECT_EQ(Settings::readInt(QStringLiteral("Colors"), QStringLiteral("DarkB"), -1), 0x12);
    EXPECT_EQ(Settings::readColor(Key::Colors::Dark), 0x00123456u);

    Settings::writeInt(QStringLiteral("Colors"), QStringLiteral("IceR"), 999);
    Settings::writeInt(QStringLiteral("Colors"), QStringLiteral("IceG"), -5);
    Settings::writeText(QStringLiteral("Colors"), QStringLiteral("IceB"), QStringLiteral("blue"));
    // Red 999 is clamped to 255 and green -5 to 0; the text in IceB gives 0xFF in the blue byte.
    EXPECT_EQ(Settings::readColor(Key::Colors::Ice), 0x00FF00FFu);
}

TEST_F(SettingsStoreTest, CatalogueListsEveryKeyOnce)
{
    QSet<QString> seen;
    // Each entry is identified by section and name, so a repeated pair fails. A numbered key
    // appears once, with %d or %u standing for its index.
    for (const SettingInfo& info : settingsCatalogue()) {
        const QString id = info.section + QLatin1Char('/') + info.name;
        EXPECT_FALSE(seen.contains(id)) << id.toStdString();
        seen.insert(id);
    }
    // Same name in two sections is two keys.
    EXPECT_TRUE(seen.contains(QStringLiteral("Preferences/EventID")));
    EXPECT_TRUE(seen.contains(QStringLiteral("MRU/EventID")));
    EXPECT_TRUE(seen.contains(QStringLiteral("Colors/6FeetB")));
    EXPECT_TRUE(seen.contains(QStringLiteral("Types/Remark%d")));
    EXPECT_TRUE(seen.contains(QStringLiteral("Setup/TaggingButton%u-%u")));
}

// Only a regular file within the cap may be opened as the settings file; the
// question is answered without opening it, so a pipe cannot block it.
TEST_F(SettingsStoreTest, StoreFileProblemRefusesWhatCannotBeASettingsFile)
{
    QTemporaryDir folder;
    // The lambda uses EXPECT rather than ASSERT because ASSERT returns from the enclosing
    // function, and this one must return the path.
    const auto file = [&](const char* name, qint64 size) {
        const QString path = folder.filePath(QLatin1String(name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.resize(size));
        return path;
    };
    const QString fifo = folder.filePath(QStringLiteral("fifo"));
    ASSERT_TRUE(PipesAndDevices::makeFifo(fifo));
    const QString zero = folder.filePath(QStringLiteral("zero"));
    ASSERT_TRUE(QFile::link(PipesAndDevices::DevZero, zero));
    const QString dangling = folder.filePath(QStringLiteral("dangling"));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("nowhere")), dangling));
    // A missing file and a dangling link raise no problem. An empty file and one of exactly
    // MaxStoreBytes pass, but one byte more does not. The pipe, the link to /dev/zero and the
    // folder are refused as not regular.
    const struct
    {
        QString path;
        const char* problem; // nullptr: none
    } cases[] = {
        {folder.filePath(QStringLiteral("missing")), nullptr},
        {dangling, nullptr},
        {file("empty", 0), nullptr},
        {file("at cap", Settings::MaxStoreBytes), nullptr},
        {file("over cap", Settings::MaxStoreBytes + 1), "larger than 16 MiB"},
        {fifo, "not a regular file"},
        {zero, "not a regular file"},
        {folder.path(), "not a regular file"},
    };
    for (const auto& c : cases) {
        QString problem;
        // returnsInTime fails the test if the check blocks, as opening the fifo could.
        ASSERT_TRUE(PipesAndDevices::returnsInTime(
            [&] { problem = Settings::storeFileProblem(c.path); }, fifo));
        if (c.problem == nullptr)
            EXPECT_TRUE(problem.isEmpty()) << c.path.toStdString() << problem.toStdString();
        else
            EXPECT_TRUE(problem.startsWith(QLatin1String(c.problem)))
                << c.path.toStdString() << problem.toStdString();
    }
    // The optional second argument replaces the cap: 100 bytes against a cap of 99 is refused,
    // with the cap given in bytes.
    EXPECT_EQ(Settings::storeFileProblem(file("small", 100), 99),
              QStringLiteral("larger than 99 bytes"));
}
