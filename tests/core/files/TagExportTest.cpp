/*
 * Checks the tag list export: a separated text with a header row, start markers, one row per stone
 * and per tag, and times in milliseconds counted from the video's start or, with no video, from
 * the game's start. SetUp pins the clock to kNow, loads the English guidelines and builds a fresh
 * game in state 6. record() fills the current stone and advances, so stones go in delivery order.
 * rows() builds the text, splits it with the resolved separator and drops Date and Time, so test
 * indices start at Position. Several tests also check that building the list leaves the game's
 * position, review mode and uncommitted corrections as they were.
 */
#include "core/files/TagExport.h"
#include "core/base/Clock.h"
#include "core/record/Game.h"
#include "core/record/Guidelines.h"

#include "support/TestSettings.h"

#include <QFile>
#include <QRegularExpression>

#include <limits>

namespace {

// The clock returns this in every test, so the end start that the export fills in on a game
// without times equals it.
constexpr qint64 kNow = 1765360800; // a fixed "now" for the export

struct Recorded
{
    // Copied field by field into the current stone by record(); a deliveryTime of 0 is what the
    // tests without times use.
    int task, handle, points;
    QString remark;
    qint64 deliveryTime = 0;
};

} // namespace

class TagExportTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        loadLanguage(QStringLiteral("ENG"));
        // TearDown sets an empty source again, so later tests do not see this fixed clock.
        Clock::setSource([] { return kNow; });
        guidelines_.LoadGuidelines(QStringLiteral("ENG"), false, QString()); // fixed codes only
        game_ = CGame(NewGameOptions{}); // named in the language just loaded
        // State 6 is one in which exportTo writes a file; state 5 gives NotDue.
        game_.GameState = 6;
    }
    void TearDown() override
    {
        Clock::setSource({});
        SettingsTest::TearDown();
    }

    void record(const Recorded& r)
    {
        CStone& s = game_.currentStone();
        s.Task = r.task;
        s.Handle = r.handle;
        s.Points = r.points;
        s.Remark = r.remark;
        s.DeliveryTime = r.deliveryTime;
        game_.NextStone();
    }

    // Rows of the export, each split into its columns (Date and Time dropped).
    QList<QStringList> rows(const QString& separator = QStringLiteral(";"))
    {
        // The export gets videoStart_ through a pointer, so the tests can check afterwards whether
        // the export left it unset.
        TagExport::Input input{&guidelines_, &videoStart_, separator, QLocale(QLocale::English)};
        const QString text = TagExport::buildText(game_, input);
        EXPECT_TRUE(text.endsWith(QLatin1Char('\n')));
        QList<QStringList> result;
        // Split with the resolved separator, not its name, so "Tab" splits at a tab character.
        const QString sep = TagExport::separatorFrom(separator);
        for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            QStringList cells = line.split(sep);
            // Sixteen columns: Date and Time, then the fourteen named in the header.
            EXPECT_EQ(cells.size(), 16) << line.toStdString();
            result.append(cells.mid(2));
        }
        return result;
    }

    // Built before SetUp and replaced there once the language is loaded.
    CGame game_{NewGameOptions{}};
    GuidelineTable guidelines_;
    qint64 videoStart_ = 0;
};

TEST_F(TagExportTest, OneStoneWithoutTimes)
{
    record({0, 0, 3, QStringLiteral("long guard, a bit heavy")});
    const GamePosition before = game_.currentPosition();
    const QList<QStringList> r = rows();
    // The header, Start of Game, Start of End 1 and the one stone; with no times every position
    // and duration is 0.
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[0],
              (QStringList{"Position", "Duration", "End", "Team", "Stone", "Teamname", "Name",
                           "Actions", "Outcome", "Task", "Handle", "Points", "Remark", "Comment"}));
    EXPECT_EQ(r[1], (QStringList{"0", "0", "1", "0", "0", "", "", "Start of Game", "", "", "", "",
                                 "", ""}));
    EXPECT_EQ(r[2], (QStringList{"0", "0", "1", "0", "0", "", "", "Start of End 1", "0 - 0", "", "",
                                 "", "", ""}));
    // The remark's comma is dropped and its spaces become underscores; the stone's handle shows as
    // "I".
    EXPECT_EQ(r[3], (QStringList{"0", "0", "1", "1", "1", "Te1", "T_1", "", "", "", "I", "3",
                                 "long_guard_a_bit_heavy", ""}));
    // The walk leaves the game as it was, with the game's start now set; the
    // video's start stays unset, so a video started later is its first start.
    EXPECT_EQ(game_.currentPosition(), before);
    EXPECT_EQ(game_.ReviewMode, 0);
    EXPECT_EQ(game_.Ends[0].EndStartTime, kNow);
    EXPECT_EQ(videoStart_, 0);
    // The video's start stays unset, so a second build still opens with Start of Game.
    EXPECT_EQ(rows()[1][7], QStringLiteral("Start of Game")); // the next list too
    EXPECT_EQ(game_.Ends[0].Stones[0].DeliveryTime, 0);
}

TEST_F(TagExportTest, AGameInReviewKeepsItsPositionAndCorrections)
{
    for (int i = 0; i < 3; ++i)
        record({0, 0, 3, {}});
    game_.EnterReview();
    game_.PreviousStone();
    game_.currentStone().Remark = QStringLiteral("corrected, not yet confirmed");
    const GamePosition before = game_.currentPosition();

    const QList<QStringList> r = rows();
    // In review the list starts at the stone on show, the last recorded one.
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[2][12], QStringLiteral("corrected_not_yet_confirmed"));
    EXPECT_EQ(game_.ReviewMode, 1);
    EXPECT_EQ(game_.currentPosition(), before);
    EXPECT_EQ(game_.currentStone().Remark, QStringLiteral("corrected, not yet confirmed"));
}

TEST_F(TagExportTest, TimesTagsAndJudgementColumns)
{
    videoStart_ = kNow - 100;
    game_.Ends[0].EndStartTime = kNow - 90;
    record({13, 5, 4, QStringLiteral(" "), kNow - 60});
    record({6, 9, -1, QString(), kNow - 30});
    // Tags on record 8, team 2's first stone: the one at kNow − 200 lies before the video's start
    // and gets no row, which is why there are seven rows; the other lies 60 s in and lasts 12 s.
    game_.Ends[0].Stones[8].Tags = {
        {kNow - 200, 5, QStringLiteral("early"), QStringLiteral("x")},
        {kNow - 40, 12, QStringLiteral("Sweep"), QStringLiteral("hard")}};
    record({1, 1, 8, QString()});
    const QList<QStringList> r = rows();
    ASSERT_EQ(r.size(), 7);
    EXPECT_EQ(r[1][7], QStringLiteral("Start Video"));
    EXPECT_EQ(r[2].mid(0, 2), (QStringList{"10000", "0"})); // the end starts 10 s in
    // The first stone spans from the end's start, 10 s into the video, to its delivery at kNow −
    // 60, so it lasts 30 s; the second stone starts at that delivery, 40 s in.
    EXPECT_EQ(r[3], (QStringList{"10000", "30000", "1", "1", "1", "Te1", "T_1", "", "", "->",
                                 "O_o-i", "X", " ", ""}));
    EXPECT_EQ(r[4], (QStringList{"40000", "30000", "1", "2", "1", "Te2", "T_1", "", "", "", "", "",
                                 "", ""}));
    EXPECT_EQ(r[5], (QStringList{"60000", "12000", "1", "2", "1", "Te2", "T_1", "Sweep", "hard", "",
                                 "", "", "", ""}));
    EXPECT_EQ(r[6].mid(0, 1), QStringList{"70000"}); // delivered when the last one was
    // With no delivery time, the last stone stands at the previous delivery, kNow − 30, which is
    // 70 s into the video.
    EXPECT_EQ(r[6].mid(9, 3), (QStringList{"", "O", "X"}));
}

// Times a file may hold at the ends of the 64-bit range: positions and durations
// stay exact (seconds and "000"), negative ones included.
TEST_F(TagExportTest, AVideoStartedAfterTheFirstStonesCountsEverythingFromItself)
{
    game_.Ends[0].EndStartTime = kNow - 300;
    record({0, 0, 3, QString(), kNow - 200});
    game_.Ends[0].Stones[0].Tags = {{kNow - 230, 30, QStringLiteral("Delivery"), QString()}};
    record({0, 0, 3, QString(), kNow - 100});
    rows(); // an autosave before the video: the list counts from the game's start
    // The video starts between the first delivery (kNow − 200) and the second (kNow − 100).
    videoStart_ = kNow - 150;
    record({0, 0, 3, QString(), kNow - 60});

    const QList<QStringList> r = rows();
    EXPECT_EQ(r[1][7], QStringLiteral("Start Video"));
    // Stones before the video stand at its start and last nothing; their tags
    // cannot be cut from it and are left out; the later stone counts from it.
    EXPECT_EQ(r[3].mid(0, 2), (QStringList{"0", "0"}));
    // The second stone's span would begin at kNow − 200, before the video, so it begins at 0 and
    // lasts to kNow − 100, 50 s in.
    EXPECT_EQ(r[4].mid(0, 2), (QStringList{"0", "50000"}));
    // The third stone runs from 50 s to its delivery at kNow − 60, 90 s in, so it lasts 40 s.
    EXPECT_EQ(r[5].mid(0, 2), (QStringList{"50000", "40000"}));
    for (const QStringList& row : r)
        EXPECT_NE(row[7], QStringLiteral("Delivery"));
}

TEST_F(TagExportTest, ExtremeTimesGiveExactMilliseconds)
{
    constexpr qint64 kLast = std::numeric_limits<qint64>::max();
    // A qint64 cannot hold kLast × 1000, so the expected milliseconds are built as text: the
    // seconds followed by "000".
    const auto ms = [](qint64 seconds) { return QString::number(seconds) + QStringLiteral("000"); };
    game_.Ends[0].EndStartTime = 1000;
    game_.AddTag(kLast - 1, kLast, QStringLiteral("Shot"), {});
    record({0, 0, 4, QString(), kLast});
    record({0, 0, 4, QString(), 500});
    const QList<QStringList> r = rows();
    ASSERT_EQ(r.size(), 6);
    // No video: times count from the end start 1000, so the stone delivered at kLast starts at 0
    // and lasts kLast − 1000 seconds.
    EXPECT_EQ(r[3].mid(0, 2), (QStringList{"0", ms(kLast - 1000)}));
    // The tag row follows its stone, at kLast − 1 − 1000 s, and keeps its full kLast-second
    // duration.
    EXPECT_EQ(r[4].mid(0, 2), (QStringList{ms(kLast - 1001), ms(kLast)}));
    // A stone timed before the one before it (a clock set back) lasts nothing.
    EXPECT_EQ(r[5].mid(0, 2), (QStringList{ms(kLast - 1000), "0"}));
}

TEST_F(TagExportTest, SeparatorsAndNames)
{
    game_.Teams[0].Players[0].Text = QStringLiteral("Jo Ann Smith");
    record({0, 0, 4, QStringLiteral("a|b")});
    const QList<QStringList> tabs = rows(QStringLiteral("Tab"));
    EXPECT_EQ(tabs.value(3).value(6), QStringLiteral("J_Smith"));
    EXPECT_EQ(tabs.value(3).value(12), QStringLiteral("a|b"));
    TagExport::Input input{&guidelines_, &videoStart_, QStringLiteral("|"),
                           QLocale(QLocale::English)};
    EXPECT_TRUE(
        TagExport::buildText(game_, input).contains(QStringLiteral("|J_Smith||||I|4|a|b|\n")));

    // Only the tab is named, in any letter case; other text is used lower-cased, as "SEP" gives
    // "sep".
    EXPECT_EQ(TagExport::separatorFrom(QStringLiteral("TAB")), QStringLiteral("\t"));
    EXPECT_EQ(TagExport::separatorFrom(QStringLiteral("SEP")), QStringLiteral("sep"));
    struct Case
    {
        const char* name;
        const char* separator;
        const char* expected;
    };
    // Each case pairs a name with the separator in use; "Ann|Berg" under "|" and "Ann::Lee Berg"
    // under "::" show that a name is cut where it holds the separator.
    const Case cases[] = {{"Smith", ";", "Smith"},
                          {"Jo Ann Smith", ";", "J_Smith"},
                          {"", ";", ""},
                          {"Anna-Maria Berg", ";", "A_Berg"},
                          {"Ann|Berg", "|", "A_Berg"},
                          {"Ann Berg", "::", "Ann Berg"},
                          {"Ann::Lee Berg", "::", "A_Lee Berg"}};
    for (const Case& c : cases)
        EXPECT_EQ(
            TagExport::abbreviatedName(QString::fromUtf8(c.name), QString::fromUtf8(c.separator)),
            QString::fromUtf8(c.expected))
            << c.name;
    EXPECT_EQ(TagExport::cleanedText(QStringLiteral(" ;, ")), QStringLiteral(" ;, "));
}

TEST_F(TagExportTest, EndOfGameOnlyForAFinishedGameBeyondTheFirstEnd)
{
    game_.Ends[0].EndStartTime = kNow - 100;
    for (int i = 0; i < 16; ++i)
        record({0, 0, 4, QString(), kNow - 100 + i});
    game_.Ends[0].EndScore = {0, 2};
    game_.GameState = 6;
    EXPECT_NE(rows().last().value(7), QStringLiteral("End of Game"));
    game_.GameState = 8;
    const QList<QStringList> r = rows();
    // The row sits at the last delivery, kNow − 85, which is 15 s after the end's start, and
    // carries the score 0 - 2 from EndScore.
    EXPECT_EQ(r.last(), (QStringList{"15000", "0", "2", "0", "0", "", "", "End of Game", "0 - 2",
                                     "", "", "", "", ""}));
    EXPECT_EQ(r[r.size() - 2].value(4), QStringLiteral("8")); // the last stone of the end
}

TEST_F(TagExportTest, PathsAndTheWrittenFile)
{
    EXPECT_EQ(TagExport::tagFilePath(QStringLiteral("/g/Session1-SheetA-SWE-NOR.cus")),
              QStringLiteral("/g/Session1-SheetA-SWE-NOR_tag.csv"));
    // ".CUS" is not stripped: the ending matches only in lower case, so "_tag.csv" is appended to
    // the whole name.
    EXPECT_EQ(TagExport::tagFilePath(QStringLiteral("/g/game.CUS")),
              QStringLiteral("/g/game.CUS_tag.csv"));
    // Folders keep their names: the tag list lies beside the game.
    EXPECT_EQ(TagExport::tagFilePath(QStringLiteral("/season.cus/games/g.cus")),
              QStringLiteral("/season.cus/games/g_tag.csv"));
    // Each repeated ".cus" ending on the file name is removed.
    EXPECT_EQ(TagExport::tagFilePath(QStringLiteral("season.cus/a.cus.cus")),
              QStringLiteral("season.cus/a_tag.csv"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("game_tag.csv"));
    TagExport::Input input{&guidelines_, &videoStart_, QStringLiteral(";"),
                           QLocale(QLocale::German)};
    game_.GameState = 5;
    EXPECT_EQ(TagExport::exportTo(path, game_, input), TagExport::Result::NotDue);
    // NotDue writes nothing, not even an empty file.
    EXPECT_FALSE(QFile::exists(path));

    game_.GameState = 6;
    record({0, 0, 4, QString::fromUtf8("Zürich")});
    EXPECT_EQ(TagExport::exportTo(path, game_, input), TagExport::Result::Written);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("Date;Time;Position;Duration;End;Team;Stone;"));
    // Four lines, and every newline is preceded by a carriage return.
    EXPECT_EQ(bytes.count("\r\n"), 4);
    EXPECT_EQ(bytes.count('\n'), 4);
    // The ü is written as the single byte 0xFC, a Latin-1 encoding rather than UTF-8.
    EXPECT_TRUE(bytes.contains("Z\xFCrich"));
    // The Time column as hh:mm:ss, followed by the zeros of the Start of Game row.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d:\\d\\d;0;0;1;0;0;"))
                    .match(QString::fromLatin1(bytes))
                    .hasMatch());

    // A missing folder is not created, so the file cannot be opened.
    EXPECT_EQ(TagExport::exportTo(folder.filePath(QStringLiteral("missing/x.csv")), game_, input),
              TagExport::Result::CannotCreate);
}
