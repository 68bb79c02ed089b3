/*
 * Checks Vocabulary, which turns built-in, translated and user-stored labels into task, handle,
 * points, remark and comment lists. A task label is '&', its key, a two-character category field
 * and the name, as "&D 0Draw"; handle and points labels are '&', the key and the name. A label
 * stored in the "Types" settings group under TaskN, HandleN, PointsN, RemarkN or CommentN wins
 * over built-in and translated ones, and an empty stored label drops its entry. A label from a
 * translation module is taken only when it keeps the built-in category field and digit key and
 * carries a name, and keys must stay unique within each group in every language.
 */
#include "core/record/Vocabulary.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"

#include "core/base/Texts.h"

#include "support/TestSettings.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

class VocabularyTest : public SettingsTest
{
protected:
    // Projects the entries onto their names so that a whole list compares in one expectation.
    static QStringList names(const std::vector<Vocabulary::Entry>& list)
    {
        QStringList result;
        for (const auto& e : list)
            result.append(e.name);
        return result;
    }
    // Projects onto codes, which stay attached to their entries even when other entries are left
    // out.
    static QList<int> codes(const std::vector<Vocabulary::Entry>& list)
    {
        QList<int> result;
        for (const auto& e : list)
            result.append(e.code);
        return result;
    }
};

TEST_F(VocabularyTest, BuiltInTaskListInCodeOrder)
{
    const QStringList expected = {"Draw",
                                  "Front",
                                  "Guard",
                                  "Raise (tap back)",
                                  "Wick/Softpeeling",
                                  "Freeze",
                                  "Takeout",
                                  "Hit and Roll",
                                  "Clearing",
                                  "Double Takeout",
                                  "Promotion Takeout",
                                  "through",
                                  "not played",
                                  "no statistics"};
    // Fourteen tasks, codes 0 to 13, listed in code order.
    EXPECT_EQ(names(Vocabulary::taskList()), expected);
    // The key is the character after '&', and the category follows from the two-character field:
    // task 5 is Draw, 9 Takeout, 11 Other.
    EXPECT_EQ(Vocabulary::accelerator(Vocabulary::taskLabel(5)), QLatin1Char('Z'));
    EXPECT_EQ(Vocabulary::taskCategory(Vocabulary::taskLabel(5)), Vocabulary::TaskCategory::Draw);
    EXPECT_EQ(Vocabulary::taskCategory(Vocabulary::taskLabel(9)),
              Vocabulary::TaskCategory::Takeout);
    EXPECT_EQ(Vocabulary::taskCategory(Vocabulary::taskLabel(11)), Vocabulary::TaskCategory::Other);
    // For the arrow labels "&->2..." the key is '-', which is neither a letter nor a digit.
    EXPECT_EQ(Vocabulary::accelerator(Vocabulary::taskLabel(12)), QLatin1Char('-'));
}

TEST_F(VocabularyTest, PointsListFollowsAllowBonusPointsWithoutMovingX)
{
    // Before the option is written bonus points are off, so entries 5 and 6 tell the user to enter
    // 4.
    const QStringList withoutBonus = names(Vocabulary::pointsList());
    ASSERT_EQ(withoutBonus.size(), 9);
    EXPECT_EQ(withoutBonus[5], QStringLiteral("4 (no bonus point, use 4)"));
    EXPECT_EQ(withoutBonus[6], QStringLiteral("4 (no super point, use 4)"));
    EXPECT_EQ(withoutBonus[7], QStringLiteral("X (not considered)"));
    // The key of entry 5 is the digit 4, not its index 5.
    EXPECT_EQ(Vocabulary::accelerator(Vocabulary::pointsLabel(5)), QLatin1Char('4'));

    Settings::write(Key::Options::AllowBonusPoints, 1);
    const QStringList withBonus = names(Vocabulary::pointsList());
    EXPECT_EQ(withBonus[5], QStringLiteral("5 (bonus point)"));
    EXPECT_EQ(withBonus[6], QStringLiteral("6 (super point)"));
    // Switching bonus points on changes the texts of entries 5, 6 and 8 but leaves X at index 7.
    EXPECT_EQ(withBonus[8], QStringLiteral("X (rule violation)"));
}

TEST_F(VocabularyTest, UserLabelsReplaceBuiltInOnesAndEmptyOnesLeaveGaps)
{
    // The stored label follows the built-in layout; taskName strips '&', the key and the category
    // field, leaving "Angle raise".
    Settings::writeText(QStringLiteral("Types"), QStringLiteral("Task3"),
                        QStringLiteral("&A 0Angle raise"));
    // An empty stored label removes task 4 from the list, which then holds 13 entries.
    Settings::writeText(QStringLiteral("Types"), QStringLiteral("Task4"), QString());
    EXPECT_EQ(Vocabulary::taskName(3), QStringLiteral("Angle raise"));
    EXPECT_EQ(Vocabulary::accelerator(Vocabulary::taskLabel(3)), QLatin1Char('A'));
    const auto list = Vocabulary::taskList();
    EXPECT_EQ(list.size(), 13u);
    EXPECT_EQ(codes(list).mid(3, 2), (QList<int>{3, 5})); // entries keep their codes
}

TEST_F(VocabularyTest, HandleListOffersAdvancedOptionsWhileSwitchedOn)
{
    // Before the option is written all six handles are offered; once it is written as 0 only the
    // two plain rotations remain.
    EXPECT_EQ(codes(Vocabulary::handleList()), (QList<int>{0, 1, 2, 3, 4, 5}));
    Settings::write(Key::Options::AdvancedHandleOptions, 0);
    EXPECT_EQ(names(Vocabulary::handleList()),
              (QStringList{"clockwise (In-turn)", "counter clockwise (Out-turn)"}));
}

// Remarks are listed by their number, 5 before 12, not in the order they were written and not in
// string order; an empty one such as Remark6 is skipped, and each list starts with a single blank
// entry.
TEST_F(VocabularyTest, RemarkListStartsBlankAndSkipsEmptyKeys)
{
    Settings::writeText(QStringLiteral("Types"), QStringLiteral("Remark12"),
                        QStringLiteral("late"));
    Settings::writeText(QStringLiteral("Types"), QStringLiteral("Remark5"), QStringLiteral("pick"));
    Settings::writeText(QStringLiteral("Types"), QStringLiteral("Remark6"), QString());
    Settings::writeText(QStringLiteral("Types"), QStringLiteral("Comment0"), QStringLiteral("ice"));
    EXPECT_EQ(Vocabulary::remarkList(), (QStringList{" ", "pick", "late"}));
    EXPECT_EQ(Vocabulary::commentList(), (QStringList{" ", "ice"}));
}

TEST_F(VocabularyTest, WhatCountsInPercentages)
{
    struct Case
    {
        int task, points;
        bool counts;
    };
    // Task 11 (through) never counts, nor do points 7 and 8 (the two X entries) or points outside
    // 0..8 such as -1 and 9; task 12 with points 3 does count.
    const Case cases[] = {{0, 0, true},   {10, 4, true}, {6, 6, true},
                          {11, 4, false}, {0, 7, false}, {0, 8, false},
                          {0, -1, false}, {12, 3, true}, {0, 9, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Vocabulary::countsInPercentages(c.task, c.points), c.counts)
            << c.task << "/" << c.points;
    // Task 10 is a real shot; task 11 and the out-of-range -1 are not.
    EXPECT_TRUE(Vocabulary::isRealShot(10));
    EXPECT_FALSE(Vocabulary::isRealShot(11));
    EXPECT_FALSE(Vocabulary::isRealShot(-1));
}

// The built-in labels follow the language module; the codes, the category
// digits and the digit keys do not.
TEST_F(VocabularyTest, BuiltInLabelsSpeakTheModulesLanguage)
{
    struct Case
    {
        const char* language;
        int task;
        const char* taskLabel;
        int handle;
        const char* handleName;
        const char* notConsidered;
        const char* noBonusPoint;
    };
    // One row per language with built-in labels only: a task label, a handle name, and the names
    // of points 7 and 5.
    const Case cases[] = {
        {"ENG", 12, "&->2not played", 2, "clockwise (inside->out)", "X (not considered)",
         "4 (no bonus point, use 4)"},
        {"GER", 12, "&->2nicht gespielt", 2, "Uhrzeigersinn (innen->aussen)",
         "X (nicht berücksichtigt)", "4 (kein Bonuspunkt, 4 verwenden)"},
        {"FRA", 2, "&G 0Garde", 1, "à gauche (Out-turn)", "X (non pris en compte)",
         "4 (pas de point bonus, utiliser 4)"},
        {"ITA", 6, "&B 1Bocciata", 5, "senso antiorario (esterno->interno)", "X (non considerato)",
         "4 (nessun punto bonus, usare 4)"},
    };
    for (const Case& c : cases) {
        loadLanguage(QString::fromUtf8(c.language));
        EXPECT_EQ(Vocabulary::taskLabel(c.task), QString::fromUtf8(c.taskLabel)) << c.language;
        EXPECT_EQ(Vocabulary::handleName(c.handle), QString::fromUtf8(c.handleName)) << c.language;
        EXPECT_EQ(Vocabulary::pointsName(7), QString::fromUtf8(c.notConsidered)) << c.language;
        EXPECT_EQ(Vocabulary::pointsName(5), QString::fromUtf8(c.noBonusPoint)) << c.language;
        EXPECT_EQ(Vocabulary::accelerator(Vocabulary::pointsLabel(5)), QLatin1Char('4'));
        // In every language, codes 0..5 carry " 0", codes 6..10 " 1" and codes 11..13 ">2" at
        // characters 2 and 3.
        for (int code = 0; code < Vocabulary::TaskCount; ++code)
            EXPECT_EQ(Vocabulary::taskLabel(code).mid(2, 2), QLatin1String(code <= 5    ? " 0"
                                                                           : code <= 10 ? " 1"
                                                                                        : ">2"))
                << c.language << " task " << code;
        // With bonus points on, built-in points labels 0..6 are keyed by their own digit in every
        // language.
        for (int code = 0; code <= 6; ++code)
            EXPECT_EQ(Vocabulary::accelerator(Vocabulary::builtInPointsLabel(code, true)),
                      QChar(u'0' + char16_t(code)))
                << c.language;
    }
}

TEST_F(VocabularyTest, AStoredLabelWinsInEveryLanguage)
{
    // Stored labels give the same stripped names whatever module is loaded; "&Uout" gives key U
    // and name "out".
    Settings::writeText(QStringLiteral("Types"), QStringLiteral("Task0"),
                        QStringLiteral("&D 0Zieher"));
    Settings::writeText(QStringLiteral("Types"), QStringLiteral("Handle1"),
                        QStringLiteral("&Uout"));
    Settings::writeText(QStringLiteral("Types"), QStringLiteral("Points7"),
                        QStringLiteral("&NN (none)"));
    for (const char* language : {"ENG", "GER", "FRA", "ITA"}) {
        loadLanguage(QString::fromUtf8(language));
        EXPECT_EQ(Vocabulary::taskName(0), QStringLiteral("Zieher")) << language;
        EXPECT_EQ(Vocabulary::handleName(1), QStringLiteral("out")) << language;
        EXPECT_EQ(Vocabulary::pointsName(7), QStringLiteral("N (none)")) << language;
    }
}

// A module's label that would move a code into another category, change a digit
// key or lose its name is not taken: the English label stands in.
TEST_F(VocabularyTest, AModuleLabelOfAnotherFormIsNotTaken)
{
    QTemporaryDir folder;
    const QString ts = folder.filePath(QStringLiteral("TALVStats_XXX.ts"));
    {
        QFile file(ts);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Messages are looked up by id: 5400 plus a task code, 5430 plus a points code. Each entry
        // breaks one rule of the built-in form except 5403 and 5437, which keep it.
        file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="2.1" language="de_CH"><context><name></name>
<message id="5400"><source>x</source><translation>&amp;D 1Draw</translation></message>
<message id="5401"><source>x</source><translation>Front</translation></message>
<message id="5402"><source>x</source><translation>&amp;G 0</translation></message>
<message id="5403"><source>x</source><translation>&amp;E 0Erhöhen</translation></message>
<message id="5411"><source>x</source><translation>&amp;D 2durch</translation></message>
<message id="5431"><source>x</source><translation>&amp;E1 (25%)</translation></message>
<message id="5437"><source>x</source><translation>&amp;NN (nicht gezählt)</translation></message>
</context></TS>)");
    }
    const QString qm = folder.filePath(QStringLiteral("TALVStats_XXX.qm"));
    // lrelease runs with -idbased because the messages carry ids; an exit code of 0 means the .qm
    // file was written.
    ASSERT_EQ(QProcess::execute(QStringLiteral(TALV_LRELEASE),
                                {QStringLiteral("-idbased"), QStringLiteral("-silent"), ts,
                                 QStringLiteral("-qm"), qm}),
              0);
    auto module = std::make_unique<QTranslator>();
    ASSERT_TRUE(module->load(qm));
    // Installs the compiled module as the source of translated labels for the calls below.
    Texts::setModule(std::move(module));
    EXPECT_EQ(Vocabulary::taskLabel(0), QStringLiteral("&D 0Draw"));     // category 1
    EXPECT_EQ(Vocabulary::taskLabel(1), QStringLiteral("&F 0Front"));    // no key
    EXPECT_EQ(Vocabulary::taskLabel(2), QStringLiteral("&G 0Guard"));    // no name
    EXPECT_EQ(Vocabulary::taskLabel(3), QStringLiteral("&E 0Erhöhen"));  // a key of its own
    EXPECT_EQ(Vocabulary::taskLabel(11), QStringLiteral("&->2through")); // the arrow stays
    EXPECT_EQ(Vocabulary::pointsLabel(1), QStringLiteral("&11 (25%)"));  // the digit stays
    EXPECT_EQ(Vocabulary::pointsLabel(7), QStringLiteral("&NN (nicht gezählt)"));
}

// The form picks a task, a handle or X by its key alone: in every language each
// key of a task names one task and no handle or points entry, the two plain
// handles have keys of their own, each advanced handle keeps the key of its
// rotation, and the digits stay the points' keys.
TEST_F(VocabularyTest, KeysAreUniqueWithinEachGroupInEveryLanguage)
{
    for (const char* language : {"ENG", "GER", "FRA", "ITA"}) {
        loadLanguage(QString::fromUtf8(language));
        QMap<QChar, int> taskKeys;
        for (int code = 0; code < Vocabulary::TaskCount; ++code) {
            // Keys are compared upper-cased, so 'd' and 'D' clash; keys that are neither letters
            // nor digits, such as the arrow's '-', are not tracked.
            const QChar key = Vocabulary::accelerator(Vocabulary::taskLabel(code)).toUpper();
            if (!key.isLetterOrNumber())
                continue;
            EXPECT_FALSE(taskKeys.contains(key))
                << language << ": tasks " << taskKeys.value(key) << " and " << code << " share "
                << QString(key).toStdString();
            taskKeys.insert(key, code);
        }
        const QChar clockwise = Vocabulary::accelerator(Vocabulary::handleLabel(0)).toUpper();
        const QChar counter = Vocabulary::accelerator(Vocabulary::handleLabel(1)).toUpper();
        const QChar notConsidered = Vocabulary::accelerator(Vocabulary::pointsLabel(7)).toUpper();
        EXPECT_NE(clockwise, counter) << language;
        // Advanced handles from code 2 upward alternate: even codes share the clockwise key, odd
        // codes the counter-clockwise key.
        for (int code = 2; code < Vocabulary::HandleCount; ++code)
            EXPECT_EQ(Vocabulary::accelerator(Vocabulary::handleLabel(code)).toUpper(),
                      code % 2 == 0 ? clockwise : counter)
                << language << " handle " << code;
        // The handle keys and the X key must be letters that no task uses, so a key press picks
        // its group without doubt.
        for (const QChar key : {clockwise, counter, notConsidered}) {
            EXPECT_TRUE(key.isLetter()) << language;
            EXPECT_FALSE(taskKeys.contains(key))
                << language << ": a task takes the key " << QString(key).toStdString();
        }
        EXPECT_NE(notConsidered, clockwise) << language;
        EXPECT_NE(notConsidered, counter) << language;
        // Points 8, the other X entry, shares its key with points 7.
        EXPECT_EQ(Vocabulary::accelerator(Vocabulary::pointsLabel(8)).toUpper(), notConsidered);
    }
}
