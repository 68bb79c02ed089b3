/*
 * Drives the registry configuration dialogs and browsers against a CConfig that SetUp resets to
 * defaults and saves under the settings folder. Each test then checks both the registry in memory
 * and what saved() reads back from that file. ScriptedPrompts stands in for the user's questions
 * and file choices: it hands out its queued answers and records every question and proposed save
 * path. ModalScript acts on the nested modal dialogs, which block inside exec(). Pages are built,
 * filled by load(), changed through their boxes and buttons, and committed with confirm().
 */
#include "ui/config/CategoryDialog.h"
#include "ui/config/CompetitionDialog.h"
#include "ui/config/ConfigMenu.h"
#include "ui/config/EntryDialogs.h"
#include "ui/config/PlayerDialog.h"
#include "ui/config/RegistryBrowsers.h"
#include "ui/config/RegistryListBox.h"
#include "ui/config/StatisticianDialog.h"
#include "ui/config/TeamDialog.h"
#include "ui/config/TypesDialog.h"

#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"
#include "core/config/Config.h"
#include "core/files/Document.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include <deque>
#include <functional>

namespace {

// Acts on the modal dialogs the code under test opens, in order: each step
// waits for a dialog of its class to be the active modal window.
class ModalScript
{
public:
    // One expected modal dialog: the class name it must have, and what to do with it once it is
    // the active modal window.
    struct Step
    {
        const char* className;
        std::function<void(QDialog&)> act;
    };

    // A 5 ms timer still fires inside a modal dialog's own event loop, so poll() runs while the
    // code under test is blocked in exec().
    explicit ModalScript(std::deque<Step> steps) : steps_(std::move(steps))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    // Tests assert this right after the call that opens the dialogs, so a dialog that never
    // appeared, or appeared with the wrong class, fails the test instead of being missed.
    bool done() const { return steps_.empty(); }

private:
    void poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Waits on no modal dialog, no steps left, a class other than the next step's, or the
        // dialog already handled. last_ keeps a dialog that stays active after its step from
        // taking a second step. As a QPointer it becomes null when that dialog is destroyed, so a
        // later dialog at the same address is not mistaken for it.
        if (!dialog || steps_.empty() || dialog == last_ ||
            qstrcmp(dialog->metaObject()->className(), steps_.front().className) != 0)
            return;
        last_ = dialog;
        // The step is copied and removed before it acts, so if act enters another event loop, the
        // next poll already expects the following step.
        const Step step = steps_.front();
        steps_.pop_front();
        step.act(*dialog);
    }

    std::deque<Step> steps_;
    QTimer timer_;
    QPointer<QDialog> last_;
};

// Precondition: the dialog is a CNameNoteDialog. The scripts only call this from steps whose class
// name is CNameNoteDialog.
void nameAndAccept(QDialog& dialog, const QString& name)
{
    static_cast<CNameNoteDialog&>(dialog).nameBox()->setText(name);
    dialog.accept();
}

} // namespace

class ConfigDialogsTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        loadLanguage(QStringLiteral("ENG"));
        // The registry file sits in the test's own settings folder, so saved() reads exactly what
        // the dialogs wrote.
        config.path = settingsHome_.filePath(QStringLiteral("test.config"));
        config.ResetToDefaults(false); // one category, My Team kept; saved
    }

    // The registry as the file holds it.
    CConfig saved() const
    {
        // EXPECT rather than ASSERT because the function returns a value; on a read failure the
        // default-built CConfig comes back and the callers' comparisons fail.
        QFile file(config.path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        CConfig read;
        EXPECT_TRUE(read.fromBytes(file.readAll()));
        return read;
    }

    CConfig config;
    ScriptedPrompts prompts;
    CTALVStatsDoc doc;
};

TEST_F(ConfigDialogsTest, DisabledRegistryOffersFreeTextWithTheRememberedNames)
{
    // With the registry disabled, the lists are built from remembered Settings texts rather than
    // from config.
    config.enabled = false;
    // Statistician0 and Statistician2 are set with no Statistician1, and both boxes list just Anna
    // and Ben, so the missing index is skipped.
    Settings::writeText(QStringLiteral("Setup"), QStringLiteral("Statistician0"),
                        QStringLiteral("Anna"));
    Settings::writeText(QStringLiteral("Setup"), QStringLiteral("Statistician2"),
                        QStringLiteral("Ben"));
    Settings::writeText(QStringLiteral("Setup"), QStringLiteral("Sheet1"), QStringLiteral("B"));
    doc.fields().Competition = {QStringLiteral("WCC"), 0};

    CStatisticianDialog statisticians(doc, config, prompts);
    statisticians.load();
    for (int index = 0; index < 2; ++index) {
        CRegistryListBox* box = statisticians.statistician(index);
        EXPECT_TRUE(box->dropList()->isEditable());
        EXPECT_EQ(box->entries(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Ben")}));
        EXPECT_EQ(box->buildContextMenu(), nullptr);
        EXPECT_FALSE(box->button(QStringLiteral("new"))->isVisibleTo(&statisticians));
    }

    CCompetitionDialog competition(doc, config, prompts);
    competition.load();
    const QStringList sessions = competition.sessionBox()->entries();
    // Without a registry the session list is 30 generated names, "Session 1" through "Session 30".
    ASSERT_EQ(sessions.size(), 30);
    EXPECT_EQ(sessions.front(), QStringLiteral("Session 1"));
    EXPECT_EQ(sessions.back(), QStringLiteral("Session 30"));
    const QStringList sheets = competition.sheetBox()->entries();
    ASSERT_EQ(sheets.size(), 12);
    // Sheet0 is not remembered, so entry 0 falls back to text 5095 formatted with 1, while the
    // remembered Sheet1 "B" takes entry 1.
    EXPECT_EQ(sheets.at(0), Texts::get(5095).arg(1));
    EXPECT_EQ(sheets.at(1), QStringLiteral("B"));
    EXPECT_TRUE(competition.eventBox()->entries().isEmpty()); // no Event%d remembered
    EXPECT_EQ(competition.eventBox()->buildContextMenu(), nullptr);

    // A browser's list has no context menu either.
    CTeamsBrowser teams(config, 0, 0, prompts);
    // Even with a row selected, a disabled registry offers no context menu.
    teams.listBox()->setCurrentRow(0);
    EXPECT_EQ(teams.listBox()->buildContextMenu(), nullptr);
}

TEST_F(ConfigDialogsTest, ContextMenuHoldsOnlyNewWithoutSelection)
{
    CTeamsBrowser teams(config, 0, 0, prompts);
    CRegistryListBox* box = teams.listBox();
    // Builds a fresh menu on each call, owned here, and returns its captions with the '&' shortcut
    // markers removed.
    const auto captions = [box] {
        std::unique_ptr<QMenu> menu(box->buildContextMenu());
        QStringList texts;
        for (QAction* action : menu->actions())
            texts.append(action->text().remove(QLatin1Char('&')));
        return texts;
    };
    EXPECT_EQ(captions(), QStringList{QStringLiteral("New…")});
    box->setCurrentRow(1);
    // With a row selected the menu grows to four actions; the clear button deselects (row -1), and
    // it drops back to just New.
    EXPECT_EQ(captions().size(), 4);
    box->button(QStringLiteral("clear"))->click();
    EXPECT_EQ(box->currentRow(), -1);
    EXPECT_EQ(captions().size(), 1);
}

TEST_F(ConfigDialogsTest, TeamDialogProposesTheCodeUntilOneIsTyped)
{
    // The code follows the typed name ("Bern A" gives BEA, "Bern Zahringer" gives BEZ) until the
    // user types into the code box. After that, name changes leave it alone, so "X" typed after
    // BEZ stays as BEZX.
    CTeamEntryDialog dialog(QStringLiteral("Team"), QString(), QString(), QString());
    QTest::keyClicks(dialog.nameBox(), QStringLiteral("Bern A"));
    EXPECT_EQ(dialog.code(), QStringLiteral("BEA"));
    dialog.nameBox()->clear();
    QTest::keyClicks(dialog.nameBox(), QStringLiteral("Bern Zahringer"));
    EXPECT_EQ(dialog.code(), QStringLiteral("BEZ"));
    QTest::keyClicks(dialog.codeBox(), QStringLiteral("X"));
    QTest::keyClicks(dialog.nameBox(), QStringLiteral(" A"));
    EXPECT_EQ(dialog.code(), QStringLiteral("BEZX")); // the user's code stays
}

TEST_F(ConfigDialogsTest, DeletingTheLastStatisticianEmptiesBothListsAndSaves)
{
    // Saved first so that the file and memory both hold Anna before the delete.
    config.statisticians = {{1, QStringLiteral("Anna"), QString()}};
    config.Save();
    doc.fields().Competition = {config.categories.front().name, 0};
    CStatisticianDialog page(doc, config, prompts);
    page.load();
    // The second statistician box lists the same registry as the first, so a delete in one must
    // empty the other too.
    ASSERT_EQ(page.statistician(1)->count(), 1);
    CRegistryListBox* first = page.statistician(0);
    first->setCurrentRow(0);
    first->button(QStringLiteral("delete"))->click();

    EXPECT_EQ(prompts.questions, QStringList{Texts::get(5012).arg(QStringLiteral("Anna"))});
    EXPECT_EQ(first->count(), 0);
    EXPECT_EQ(page.statistician(1)->count(), 0);
    // The delete is written to the file at once, without any confirm.
    EXPECT_TRUE(config.statisticians.empty());
    EXPECT_TRUE(saved().statisticians.empty());
}

TEST_F(ConfigDialogsTest, NewStatisticianTakesItsPositionAndJoinsBothLists)
{
    // Three statisticians with ids 1 to 3. The second is deleted from the first list, then a new
    // one is added through the second list.
    config.statisticians = {
        {1, QStringLiteral("A"), {}}, {2, QStringLiteral("B"), {}}, {3, QStringLiteral("C"), {}}};
    doc.fields().Competition.Id = 0;
    CStatisticianDialog page(doc, config, prompts);
    page.load();
    page.statistician(0)->setCurrentRow(1);
    page.statistician(0)->button(QStringLiteral("delete"))->click();

    ModalScript script({{"CNameNoteDialog", [](QDialog& d) { nameAndAccept(d, "D"); }}});
    page.statistician(1)->button(QStringLiteral("new"))->click();
    ASSERT_TRUE(script.done());
    ASSERT_EQ(config.statisticians.size(), 3u);
    // The new entry gets id 3, its place at the end of the list. It is selected only in the list
    // whose New button was used; the other list is left with no selection.
    EXPECT_EQ(config.statisticians.back().id, 3);
    EXPECT_EQ(saved().statisticians.back().name, QStringLiteral("D"));
    EXPECT_EQ(page.statistician(0)->entries(), page.statistician(1)->entries());
    EXPECT_EQ(page.statistician(1)->currentText(), QStringLiteral("D"));
    EXPECT_EQ(page.statistician(0)->currentRow(), -1);
}

TEST_F(ConfigDialogsTest, CancelAfterAConfirmedTeamsBrowserAsksBeforeRestoring)
{
    // Snapshot of the first category, used to check the restore after the second Cancel.
    const CConfigCategory before = config.categories.front();
    CEventsBrowser events(config, 0, prompts);
    prompts.answers = {true, false, true}; // delete the team; stay; restore
    // The teams browser opened from event row 0 deletes team row 1 and confirms with OK, which
    // writes the change to the file.
    ModalScript script({{"CTeamsBrowser", [](QDialog& d) {
                             auto& teams = static_cast<CTeamsBrowser&>(d);
                             teams.listBox()->setCurrentRow(1);
                             teams.listBox()->button(QStringLiteral("delete"))->click();
                             d.accept();
                         }}});
    // The signal is emitted directly, so the browser opens without simulating a click on the list.
    Q_EMIT events.listBox()->opened(0);
    ASSERT_TRUE(script.done());
    EXPECT_EQ(config.categories.front().events.front().teams.size(), 1u);
    EXPECT_EQ(saved().categories.front().events.front().teams.size(), 1u); // OK saved

    events.show();
    // The first Cancel asks question 5135 and gets the scripted false, so the browser stays open.
    events.reject();
    ASSERT_EQ(prompts.questions.size(), 2);
    EXPECT_EQ(prompts.questions.at(1), Texts::get(5135));
    EXPECT_TRUE(events.isVisible()); // Cancel keeps the browser open

    // The second Cancel uses the last answer, true: the category is restored in memory and in the
    // file, and the dialog closes rejected.
    events.reject();
    EXPECT_FALSE(events.isVisible());
    EXPECT_EQ(events.result(), QDialog::Rejected);
    EXPECT_EQ(config.categories.front(), before);
    EXPECT_EQ(saved().categories.front(), before);
}

TEST_F(ConfigDialogsTest, CancelAfterOnlyAddingAnEventClosesWithoutAQuestion)
{
    CEventsBrowser events(config, 0, prompts);
    // A new event named Juniors is added; the teams browser that follows is cancelled.
    ModalScript script({{"CNameNoteDialog", [](QDialog& d) { nameAndAccept(d, "Juniors"); }},
                        {"CTeamsBrowser", [](QDialog& d) { d.reject(); }}});
    Q_EMIT events.listBox()->newRequested();
    ASSERT_TRUE(script.done());
    events.show();
    // When nothing was confirmed, Cancel closes without a question. The added event stays in
    // memory as the fourth one, with id 4 and two teams, but the file still holds three events.
    events.reject();
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_FALSE(events.isVisible());
    const auto& list = config.categories.front().events;
    ASSERT_EQ(list.size(), 4u); // stays in memory
    EXPECT_EQ(list.back().name, QStringLiteral("Juniors"));
    EXPECT_EQ(list.back().id, 4);
    EXPECT_EQ(list.back().teams.size(), 2u);
    EXPECT_EQ(saved().categories.front().events.size(), 3u); // not written yet
}

TEST_F(ConfigDialogsTest, PlayersBrowserCancelPutsTheTeamBack)
{
    const CConfigTeam before = config.categories.front().events.front().teams.front();
    CPlayersBrowser players(config, 0, 0, 0, prompts);
    // Each list entry is the name, number and role separated by tabs; the fourth player shows
    // number 4 and Skip.
    EXPECT_EQ(players.listBox()->entries().at(3),
              before.players.at(3).name + QStringLiteral("\t4\tSkip"));
    players.listBox()->setCurrentRow(0);
    players.listBox()->button(QStringLiteral("delete"))->click();
    ASSERT_EQ(config.myTeam()->players.size(), 4u);
    players.show();
    // The only question recorded is the delete's. Cancel puts the whole team back in memory and in
    // the file.
    players.reject();
    EXPECT_TRUE(prompts.questions.size() == 1); // only the delete question
    EXPECT_EQ(*config.myTeam(), before);
    EXPECT_EQ(saved().categories.front().events.front().teams.front(), before);
}

TEST_F(ConfigDialogsTest, PlayersBrowserShowsNameNumberAndSkipInColumns)
{
    std::vector<CConfigPlayer>& players =
        config.categories.front().events.front().teams.front().players;
    // Names far apart in length ("Al" against a long double name) check that the numbers line up
    // in one column instead of following each name.
    players[0].name = QStringLiteral("Al");
    players[1].name = QStringLiteral("Bartholomew Longname-Smith");
    CPlayersBrowser browser(config, 0, 0, 0, prompts);
    browser.resize(700, 400);
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    QListWidget* list = browser.listBox()->list();
    // The viewport's pixels are grabbed once and searched for ink below.
    const QImage shown = list->viewport()->grab().toImage();
    const QFontMetrics metrics(list->font());
    int widestName = 0;
    for (const CConfigPlayer& player : players)
        widestName = std::max(widestName, metrics.horizontalAdvance(player.name));

    // Where each row's number starts: the first ink beyond every name.
    QList<int> numberStarts;
    for (int row = 0; row < list->count(); ++row) {
        const QRect rect = list->visualItemRect(list->item(row));
        // The text's band, clear of a focus frame around the row; text is dark
        // on any row background.
        const QRgb background = shown.pixel(rect.right() - 4, rect.center().y());
        // A pixel counts as ink when its grey differs by more than 60 from the background. The
        // background is sampled 4 px inside the row's right edge, and the scan keeps 3 px clear of
        // the top and bottom to miss a focus frame.
        const auto inkAt = [&](int x) {
            for (int y = rect.top() + 3; y < rect.bottom() - 2; ++y) {
                if (std::abs(qGray(shown.pixel(x, y)) - qGray(background)) > 60)
                    return true;
            }
            return false;
        };
        const int ownName = metrics.horizontalAdvance(players[std::size_t(row)].name);
        // The search starts 2 px beyond the widest name, so the first ink found is the number, not
        // the end of a name.
        int start = rect.left() + widestName + 2;
        while (start < rect.right() && !inkAt(start))
            ++start;
        numberStarts.append(start);
        // Between a row's name and its number there is only the gap.
        for (int x = rect.left() + ownName + 6; x < start; ++x)
            EXPECT_FALSE(inkAt(x)) << "row " << row << " x " << x;
        // The gap after the widest name is at least the width of two spaces.
        EXPECT_GE(start - (rect.left() + widestName),
                  metrics.horizontalAdvance(QStringLiteral("  ")))
            << "row " << row;
    }
    ASSERT_EQ(numberStarts.size(), int(players.size()));
    // Every row's number starts within 1 pixel of the first row's, so the numbers form one column.
    for (const int start : numberStarts)
        EXPECT_NEAR(start, numberStarts.front(), 1);
}

TEST_F(ConfigDialogsTest, CompetitionConfirmWritesTheDocumentAndTheRememberedValues)
{
    doc.fields().Competition = {config.categories.front().name, 0};
    CCompetitionDialog page(doc, config, prompts);
    page.load();
    page.eventBox()->setCurrentRow(1);
    page.sessionBox()->setCurrentRow(2);
    page.sheetBox()->setCurrentRow(-1); // counts as the first entry
    page.cityBox()->setText(QStringLiteral("Bern"));
    // Index 7 of the ends box gives TotalEnds 7, so an entry's index is its number of ends.
    page.endsBox()->setCurrentIndex(7);
    page.dateBox()->setDate(QDate(2026, 12, 8));
    page.timeBox()->setTime(QTime(14, 30));
    ASSERT_TRUE(page.confirm());

    const DocumentFields& fields = doc.fields();
    EXPECT_EQ(fields.Event.Id, 1);
    EXPECT_EQ(fields.Event.Text, config.categories.front().events.at(1).name);
    EXPECT_EQ(fields.Session.Id, 2);
    EXPECT_EQ(fields.Sheet.Id, 0);
    EXPECT_EQ(fields.Sheet.Text, config.sheets.front().name);
    EXPECT_EQ(fields.GameDate.toDateTime(), QDateTime(QDate(2026, 12, 8), QTime(14, 30)));
    EXPECT_EQ(doc.game().TotalEnds, 7);
    EXPECT_EQ(doc.game().TeamTimer[0], 438 * 8);
    EXPECT_EQ(doc.game().TeamTimer[1], 438 * 8);

    using namespace Key::MRU;
    // Confirm also remembers the choices under the MRU keys, in Settings, for the next game.
    EXPECT_EQ(Settings::read(City), QStringLiteral("Bern"));
    EXPECT_EQ(Settings::read(EventID), 1);
    EXPECT_EQ(Settings::read(Event), fields.Event.Text);
    EXPECT_EQ(Settings::read(SessionID), 2);
    EXPECT_EQ(Settings::read(Sheet), fields.Sheet.Text);
    EXPECT_EQ(Settings::read(TotalEnds), 7);
    // Not a mixed-doubles game: the stone-A setting is left as it was.
    EXPECT_FALSE(
        Settings::contains(QStringLiteral("Options"), QStringLiteral("MixedDoubles_StoneA")));
}

TEST_F(ConfigDialogsTest, StoneASliderScale)
{
    // The slider maps 1000 to 0 and 2150 to 100. Values past the top, such as 9999, clamp to 200.
    EXPECT_EQ(CCompetitionDialog::stoneAOfSlider(27), 1916);
    EXPECT_EQ(CCompetitionDialog::sliderOfStoneA(1000), 0);
    EXPECT_EQ(CCompetitionDialog::sliderOfStoneA(2150), 100);
    EXPECT_EQ(CCompetitionDialog::sliderOfStoneA(9999), 200);
}

TEST_F(ConfigDialogsTest, TeamConfirmProposesMissingCodesAndSeparatesEqualOnes)
{
    struct Case
    {
        qint16 competition;
        const char *name1, *name2, *code1, *code2;
    } cases[] = {
        {-1, "Bern A", "Bern Zahringer A", "BEA", "BZA"},
        {-1, "Curlers", "Curlers", "CUR", "CUR2"},
        {-2, "AB", "AB", "AB", "AB2"},
    };
    // With the registry disabled, team names are free text and codes are made up from them.
    config.enabled = false;
    for (const Case& c : cases) {
        // Case by case: "Bern A" gives BEA and "Bern Zahringer A" gives BZA. An equal second name
        // gets "2" added to the code (CUR and CUR2), and the same holds in competition -2 (AB and
        // AB2).
        doc.fields().Competition.Id = c.competition;
        CTeamDialog page(doc, config, prompts);
        page.load();
        for (int team = 0; team < 2; ++team) {
            page.teamBox(team)->setCurrentText(QLatin1String(team == 0 ? c.name1 : c.name2));
            // Both codes are cleared, so confirm must propose them.
            page.codeBox(team)->clear();
        }
        ASSERT_TRUE(page.confirm());
        EXPECT_EQ(doc.game().Teams[0].Text, QLatin1String(c.name1));
        EXPECT_EQ(doc.game().Teams[0].ShortName, QLatin1String(c.code1)) << c.name1;
        EXPECT_EQ(doc.game().Teams[1].ShortName, QLatin1String(c.code2)) << c.name2;
    }
}

TEST_F(ConfigDialogsTest, RegistryTeamsOnShowBringTheirCodes)
{
    // A new game's "Team 1" / "Team 2" facing the first category's first event.
    doc.fields().Competition = {QStringLiteral("x"), 0};
    doc.fields().Event = {QStringLiteral("x"), 0};
    // The new game's placeholder codes are replaced on confirm by the registry teams' codes.
    doc.game().Teams[0].ShortName = QStringLiteral("Te1");
    doc.game().Teams[1].ShortName = QStringLiteral("Te2");
    const CConfigEvent& event = config.categories[0].events[0];
    CTeamDialog page(doc, config, prompts);
    page.load();
    ASSERT_TRUE(page.confirm());
    for (int team = 0; team < 2; ++team) {
        const CConfigTeam& registry = event.teams[std::size_t(team)];
        EXPECT_EQ(doc.game().Teams[std::size_t(team)].Text, registry.name);
        EXPECT_EQ(doc.game().Teams[std::size_t(team)].ShortName, registry.code);
    }
}

TEST_F(ConfigDialogsTest, MyTeamModeCopiesMyTeamIntoTheGameAndCanPlaceItSecond)
{
    const CConfigTeam myTeam = *config.myTeam();
    CCategoryDialog category(doc, config, prompts);
    category.load();
    // The My Team line is text 5010, then the team's name, then its code in parentheses.
    EXPECT_EQ(category.myTeamLine(), Texts::get(5010) + QStringLiteral(": ") + myTeam.name +
                                         QStringLiteral(" (") + myTeam.code + QLatin1Char(')'));
    // Choosing My Team sets Competition.Id and the remembered CompetitionID to -2, and copies My
    // Team with its players into team 0.
    category.myTeamChoice()->setChecked(true);
    ASSERT_TRUE(category.confirm());
    EXPECT_EQ(doc.fields().Competition.Id, -2);
    EXPECT_EQ(Settings::read(Key::MRU::CompetitionID), -2);
    EXPECT_EQ(doc.game().Teams[0].ShortName, myTeam.code);
    EXPECT_EQ(doc.game().Teams[0].Players[3].Role, QStringLiteral("Skip"));

    CTeamDialog teams(doc, config, prompts);
    teams.load();
    // In My Team mode the teams page offers a box that moves My Team to the second place; the
    // typed opponent then becomes team 0.
    ASSERT_TRUE(teams.myTeamSecondBox()->isVisibleTo(&teams));
    teams.teamBox(1)->setCurrentText(QStringLiteral("Bern"));
    teams.myTeamSecondBox()->setChecked(true);
    ASSERT_TRUE(teams.confirm());
    EXPECT_EQ(doc.game().Teams[1].ShortName, myTeam.code);
    EXPECT_EQ(doc.game().Teams[0].Text, QStringLiteral("Bern"));
}

TEST_F(ConfigDialogsTest, ResetToDefaultsNeedsBothAnswers)
{
    config.categories.push_back(CConfig::DefaultCategory(QStringLiteral("Extra")));
    CCategoryDialog page(doc, config, prompts);
    page.load();
    // A no to the first question leaves both categories in place.
    prompts.answers = {false};
    page.resetToDefaults();
    EXPECT_EQ(config.categories.size(), 2u);
    prompts.answers = {true, true}; // reset, and My Team as well
    page.resetToDefaults();
    // The third question recorded is 5148, the one about My Team. With a yes, My Team is replaced
    // by the default name, text 5015 with 1.
    EXPECT_EQ(prompts.questions.at(2), Texts::get(5148));
    EXPECT_EQ(page.categories()->count(), 1);
    EXPECT_EQ(config.myTeam()->name, Texts::get(5015).arg(1)); // not kept
}

TEST_F(ConfigDialogsTest, ExportIsTitledExportAndProposesTheGamesOrTheSelectedCategory)
{
    // Two more categories, so the cases can choose between three; each id is the count after its
    // push (2 and 3).
    for (const char* name : {"Juniors", "Seniors"}) {
        config.categories.push_back(CConfig::DefaultCategory(QLatin1String(name)));
        config.categories.back().id = qint16(config.categories.size());
    }
    // The proposed file name is the category's name, today's date as _yyyyMMdd, then ".config".
    const QString today = QDate::currentDate().toString(QStringLiteral("_yyyyMMdd"));
    const auto proposed = [this] {
        return QFileInfo(prompts.proposedSavePaths.value(0)).fileName();
    };

    // From the menu: the active game's category; without one of the registry, the first.
    QMenu menu;
    ConfigMenu commands(
        &menu, config, prompts, [this] { return &doc; }, nullptr);
    struct Case
    {
        qint16 competitionId;
        int category;
    };
    // Competition.Id 2 proposes categories[2] and 1 proposes categories[1]; -1, -2 and the
    // out-of-range 7 all fall back to categories[0].
    for (const Case c : {Case{2, 2}, Case{1, 1}, Case{-1, 0}, Case{-2, 0}, Case{7, 0}}) {
        prompts.proposedSavePaths.clear();
        prompts.saveCaptions.clear();
        doc.fields().Competition = {QString(), c.competitionId};
        commands.run(ConfigMenu::ExportCommand);
        EXPECT_EQ(proposed(), config.categories[std::size_t(c.category)].name + today +
                                  QStringLiteral(".config"))
            << c.competitionId;
        EXPECT_EQ(prompts.saveCaptions, QStringList{QStringLiteral("Export")});
    }

    // On the category page: the category chosen there.
    CCategoryDialog page(doc, config, prompts);
    page.load();
    page.findChild<CRegistryListBox*>(QStringLiteral("categories"))->setCurrentRow(2);
    prompts.proposedSavePaths.clear();
    prompts.saveCaptions.clear();
    page.findChild<QPushButton*>(QStringLiteral("export"))->click();
    EXPECT_EQ(proposed(), QStringLiteral("Seniors") + today + QStringLiteral(".config"));
    EXPECT_EQ(prompts.saveCaptions, QStringList{QStringLiteral("Export")});
}

TEST_F(ConfigDialogsTest, ConfigMenuEnablesNewCategoryOnlyBeforeTheGameStarts)
{
    QMenu menu;
    ConfigMenu commands(
        &menu, config, prompts, [this] { return &doc; }, nullptr);
    // Finds the menu action whose data holds the given command id, or null.
    const auto action = [&menu](int id) -> QAction* {
        for (QAction* a : menu.actions())
            if (a->data().toInt() == id)
                return a;
        return nullptr;
    };
    // With a single category there is exactly one category command.
    ASSERT_NE(action(ConfigMenu::FirstCategoryCommand), nullptr);
    EXPECT_EQ(action(ConfigMenu::FirstCategoryCommand + 1), nullptr);
    EXPECT_TRUE(action(ConfigMenu::NewCategoryCommand)->isEnabled());
    // Game state 6 disables New category, while Export stays enabled.
    doc.game().GameState = 6;
    commands.refresh();
    EXPECT_FALSE(action(ConfigMenu::NewCategoryCommand)->isEnabled());
    EXPECT_TRUE(action(ConfigMenu::ExportCommand)->isEnabled());

    // Back at state 1, New category asks for a name and then opens the events browser. The new
    // category gets id 2 and three events, and it is saved.
    doc.game().GameState = 1;
    ModalScript script({{"CNameNoteDialog", [](QDialog& d) { nameAndAccept(d, "Cup"); }},
                        {"CEventsBrowser", [](QDialog& d) { d.accept(); }}});
    commands.run(ConfigMenu::NewCategoryCommand);
    ASSERT_TRUE(script.done());
    EXPECT_EQ(saved().categories.back().name, QStringLiteral("Cup"));
    EXPECT_EQ(config.categories.back().id, 2);
    EXPECT_EQ(config.categories.back().events.size(), 3u);
}

TEST_F(ConfigDialogsTest, TypesDialogAddsTheTextOnlyWhenTicked)
{
    CTypesDialog dialog(QStringLiteral("Remark"), Key::Types::RemarkN);
    dialog.textBox()->setText(QStringLiteral("Wide"));
    dialog.accept();
    // Accepted without the tick: remember() returns -1 and Types/Remark0 is never written.
    EXPECT_EQ(dialog.remember(), -1);
    EXPECT_FALSE(Settings::contains(QStringLiteral("Types"), QStringLiteral("Remark0")));

    // Ticked: the text is stored as Remark0 and its index 0 is returned.
    dialog.addToListBox()->setChecked(true);
    EXPECT_EQ(dialog.remember(), 0);
    EXPECT_EQ(Settings::readText(QStringLiteral("Types"), QStringLiteral("Remark0"), {}),
              QStringLiteral("Wide"));
    // A second call finds "Wide" already stored and returns -1; after a reject it is also -1.
    EXPECT_EQ(dialog.remember(), -1); // there already: nothing to add to the list
    dialog.reject();
    EXPECT_EQ(dialog.remember(), -1);
}

TEST_F(ConfigDialogsTest, NewPlayerOnThePlayerPageTakesTheLargestIdentifierPlusOne)
{
    // Ids 1, 2 and 5 tell the largest id plus one (6) apart from the count plus one (4).
    std::vector<CConfigPlayer>& players = config.myTeam()->players;
    players.resize(3);
    players[0].id = 1;
    players[1].id = 2;
    players[2].id = 5;
    doc.fields().Competition = {config.categories.front().name, 0};
    doc.fields().Event.Id = 0;
    doc.game().Teams[0].Id = 0;
    CPlayerDialog page(doc, config, prompts, 0);
    page.load();
    ASSERT_TRUE(page.registryPlayers()->isVisibleTo(&page));
    EXPECT_EQ(page.playerBox(0)->count(), 3);

    ModalScript script({{"CPlayerEntryDialog", [](QDialog& d) {
                             static_cast<CPlayerEntryDialog&>(d).nameBox()->setText("Eve");
                             d.accept();
                         }}});
    page.registryPlayers()->button(QStringLiteral("new"))->click();
    ASSERT_TRUE(script.done());
    EXPECT_EQ(config.myTeam()->players.back().id, 6);
    EXPECT_EQ(saved().categories.front().events.front().teams.front().players.back().name,
              QStringLiteral("Eve"));
    // The new player joins the players' boxes, which now hold 4 entries each.
    EXPECT_EQ(page.playerBox(4)->count(), 4);

    // The skip mark moves to the one chosen.
    page.skipBox(1)->setChecked(true);
    // Confirm moves the skip mark to player 1, so player 3 is no longer the skip.
    ASSERT_TRUE(page.confirm());
    EXPECT_EQ(doc.game().Teams[0].Players[1].Role, QStringLiteral("Skip"));
    EXPECT_FALSE(doc.game().Teams[0].Players[3].isSkip());
}
