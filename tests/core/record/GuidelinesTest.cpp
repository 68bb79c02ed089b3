/*
 * Checks how GuidelineTable fills its entries. With no file found it uses built-in captions, short
 * codes and words for the chosen language. A guideline file is read as six heading lines followed
 * by six-line records: short code, caption, normal, last-stone, ahead and behind text. Such a file
 * may mix line ends and may carry code page 1252 bytes, literal backslash-n escapes, NUL bytes,
 * overlong lines or random bytes. The fixture writes each file into a temporary folder, and the
 * last two tests read the shipped files and use the overload driven by the settings.
 */
#include "core/record/Guidelines.h"
#include "core/base/Cp1252.h"
#include "core/base/ProgramFolder.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"

#include "support/TestSettings.h"

#include <QFile>
#include <QRandomGenerator>

class GuidelinesTest : public SettingsTest
{
protected:
    // Always writes to the same name with truncation, so a second call replaces the first file; a
    // failed open is reported but the path is still returned.
    QString writeFile(const QByteArray& bytes)
    {
        const QString path = files_.filePath(QStringLiteral("Guidelines-TST.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    // Lives as long as the test; a name that is never written inside it, such as none.txt, gives
    // the case of a missing file.
    QTemporaryDir files_;
};

TEST_F(GuidelinesTest, WithoutAFileTheDefaultsAndBuiltInTextsHold)
{
    GuidelineTable table;
    table.LoadGuidelines(QStringLiteral("ENG"), false, files_.filePath(QStringLiteral("none.txt")));
    EXPECT_EQ(table[14].Caption,
              QStringLiteral("clockwise\r\n- In-turn for right handed players\r\n"
                             "- Out-turn for left handed players"));
    for (int task = 0; task < 14; ++task) {
        EXPECT_EQ(table[task].NormalText, QStringLiteral("no guideline defined"));
        // Without a file only task 11 gets a built-in short code, the arrow "->".
        EXPECT_EQ(table[task].ShortCode, task == 11 ? QStringLiteral("->") : QString());
    }
    EXPECT_EQ(table[19].ShortCode, QStringLiteral("O_o-i"));
    EXPECT_EQ(table[16].ShortCode, QStringLiteral("I_i-o"));
    EXPECT_EQ(table[0].TitleWord, QStringLiteral("Guidelines for")); // the heading adds a blank
    // The flag passed as second argument decides caption 20: false gives this no-bonus text, true
    // gives "5 (bonus point)" as checked below.
    EXPECT_EQ(table[20].Caption, QStringLiteral("No Bonus Points (use 4 - see Preferences)"));
    EXPECT_EQ(table[21].Caption, QStringLiteral("X (not considered for statistics)"));

    table.LoadGuidelines(QStringLiteral("ENG"), true, QString());
    EXPECT_EQ(table[20].Caption, QStringLiteral("5 (bonus point)"));
}

TEST_F(GuidelinesTest, BuiltInTextsFollowTheLanguageAndTasksKeepWhatTheyHeld)
{
    GuidelineTable table;
    // Set before loading to show that loading without a file leaves task texts alone while the
    // language words change.
    table[3].NormalText = QStringLiteral("loaded before");
    table.LoadGuidelines(QStringLiteral("ITA"), false, QString());
    EXPECT_EQ(table[0].TitleWord, QStringLiteral("Istruzioni per"));
    EXPECT_EQ(table[0].ScoreWord, QStringLiteral("resultato"));
    EXPECT_EQ(table[3].NormalText, QStringLiteral("loaded before"));
    table.LoadGuidelines(QStringLiteral("GER"), true, QString());
    EXPECT_EQ(table[14].Caption,
              QString::fromUtf8(
                  "Uhrzeigersinn\r\n- In-turn für Rechthänder\r\n- Out-turn für Linkshänder"));
    EXPECT_EQ(table[20].Caption, QStringLiteral("5 (Bonus Punkt)"));
    table.LoadGuidelines(QStringLiteral("FRA"), false, QString());
    EXPECT_EQ(table[0].LastStoneWord, QString::fromUtf8("dernière pierre"));
    // An unknown language code falls back to the English words.
    table.LoadGuidelines(QStringLiteral("xx"), false, QString());
    EXPECT_EQ(table[0].LastStoneWord, QStringLiteral("last stone"));
}

TEST_F(GuidelinesTest, FileFieldsWithLineBreaksMixedLineEndsAndCodePage)
{
    // The six heading lines are skipped, and both \r\n and a bare \n end a line.
    QByteArray bytes = "h1\r\nh2\nh3\r\nh4\r\nh5\r\nh6\r\n";
    // Record 0 in field order short code, caption, normal, last stone, ahead, behind; the escaped
    // backslash-n in the normal text becomes a real line break.
    bytes += "D\r\nDraw\r\nfirst\\nsecond\r\nlast\r\nahead\r\nbehind\r\n";
    // Record 1 holds a code page 1252 normal text and then three empty fields, so its last-stone
    // text comes out empty.
    bytes += "F\nFront\n" + Cp1252::encode(QString::fromUtf8("Zürich – é")) + "\n\n\n\n";
    const QString path = writeFile(bytes);
    GuidelineTable table;
    table[2].NormalText = QStringLiteral("kept");
    table.LoadGuidelines(QStringLiteral("ENG"), false, path);
    EXPECT_EQ(table[0].ShortCode, QStringLiteral("D"));
    EXPECT_EQ(table[0].NormalText, QStringLiteral("first\nsecond"));
    EXPECT_EQ(table[0].BehindText, QStringLiteral("behind"));
    EXPECT_EQ(table[1].NormalText, QString::fromUtf8("Zürich – é"));
    EXPECT_EQ(table[1].LastStoneText, QString());
    // The file ends at record 2: its short code becomes empty, the rest stays.
    EXPECT_EQ(table[2].ShortCode, QString());
    EXPECT_EQ(table[2].NormalText, QStringLiteral("kept"));
}

TEST_F(GuidelinesTest, ShortBinaryAndOverlongFilesFillWhatTheyCan)
{
    QByteArray longLine(200 * 1024, 'x');
    // The 200 KiB caption line is cut to 64 * 1024 characters and does not spill into the next
    // field.
    QByteArray bytes = "1\n2\n3\n4\n5\n6\nD\n" + longLine + "\n";
    // The explicit length 16 keeps the NUL: "normal\0hidden\n" is 14 bytes and "L\n" 2; text after
    // the NUL is dropped, and the file ends before the ahead text.
    bytes += QByteArray("normal\0hidden\nL\n", 16);
    GuidelineTable table;
    table.LoadGuidelines(QStringLiteral("ENG"), false, writeFile(bytes));
    EXPECT_EQ(table[0].ShortCode, QStringLiteral("D"));
    EXPECT_EQ(table[0].Caption.size(), 64 * 1024);
    EXPECT_EQ(table[0].NormalText, QStringLiteral("normal"));
    EXPECT_EQ(table[0].LastStoneText, QStringLiteral("L"));
    EXPECT_EQ(table[0].AheadText, QString());

    QByteArray noise(64 * 1024, '\0');
    auto* random = QRandomGenerator::global();
    for (char& c : noise)
        c = char(random->bounded(256));
    // 64 KiB of random bytes must not remove the built-in arrow short code of task 11.
    table.LoadGuidelines(QStringLiteral("ENG"), false, writeFile(noise));
    EXPECT_EQ(table[11].ShortCode, QStringLiteral("->"));
}

TEST_F(GuidelinesTest, ShippedFilesAreCompleteInEveryLanguage)
{
    for (const char* language : {"ENG", "GER", "FRA", "ITA"}) {
        const QString code = QLatin1String(language);
        const QString path = ProgramFolder::locate(GuidelineTable::fileName(code));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        // 90 line breaks = 6 heading lines + 14 tasks × 6 fields each.
        EXPECT_EQ(file.readAll().count('\n'), 90) << language;

        GuidelineTable table;
        table.LoadGuidelines(code, false, path);
        const QStringList codes = {"D", "F", "G", "R", "W",  "Z",  "T",
                                   "H", "C", "S", "P", "->", "NP", "NS"};
        for (int task = 0; task < 14; ++task) {
            EXPECT_EQ(table[task].ShortCode, codes[task]) << language << task;
            EXPECT_FALSE(table[task].Caption.isEmpty()) << language << task;
            EXPECT_NE(table[task].NormalText, QStringLiteral("no guideline defined"));
            EXPECT_FALSE(table[task].BehindText.isEmpty()) << language << task;
            // Every escaped line break in a shipped file must have been turned into a real one.
            EXPECT_FALSE(table[task].NormalText.contains(QStringLiteral("\\n")));
        }
    }
}

TEST_F(GuidelinesTest, LoadsTheFileOfTheGuidelineLanguageFromTheProgramFolder)
{
    Settings::write(Key::Preferences::LanguageGuidelines, QStringLiteral("GER"));
    Settings::write(Key::Options::AllowBonusPoints, 1);
    GuidelineTable table;
    // The overload without arguments takes the language and the bonus option from Settings and
    // locates the file by itself.
    table.LoadGuidelines();
    EXPECT_EQ(table[0].ShortCode, QStringLiteral("D"));
    EXPECT_EQ(table[0].TitleWord, QString::fromUtf8("Richtlinien für"));
    EXPECT_EQ(table[20].Caption, QStringLiteral("5 (Bonus Punkt)"));
}
