/*
 * Tests for the setup, lineup and summary wizards and their single pages. Each test gets a new
 * document in English from the fixture, builds a wizard or page over it, drives its controls
 * directly and then checks the game data in that document. The document and the scripted prompts
 * are shared by every widget built in one test. The last two tests run dialogs modally and close
 * them from a callback or a polling timer, so no test waits on a user.
 */
#include "ui/app/MainWindow.h"
#include "ui/app/StartUp.h"
#include "ui/config/CategoryDialog.h"
#include "ui/config/PlayerDialog.h"
#include "ui/entry/EntryDialogRunner.h"
#include "ui/wizard/HandleDialog.h"
#include "ui/wizard/LSFEDialog.h"
#include "ui/wizard/LineupDialog.h"
#include "ui/wizard/LineupWizard.h"
#include "ui/wizard/SetupWizard.h"
#include "ui/wizard/SummaryWizard.h"

#include "core/base/Texts.h"
#include "core/config/ApplicationConfig.h"
#include "core/files/Document.h"
#include "core/files/DocumentManager.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>

class WizardsTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        // English texts are loaded before any widget is built, since the tests compare captions
        // and labels with English strings and with Texts::get.
        loadLanguage(QStringLiteral("ENG"));
        doc_ = std::make_unique<CTALVStatsDoc>();
        // The tests then set GameState, team names and ends directly on this new game.
        doc_->OnNewDocument();
    }
    CGame& game() { return doc_->game(); }
    // The pages of a wizard in their order.
    static QList<QWizardPage*> pagesOf(const QWizard& wizard)
    {
        QList<QWizardPage*> pages;
        for (const int id : wizard.pageIds())
            pages.append(wizard.page(id));
        return pages;
    }

    // Passed to each setup wizard and to the started program.
    ScriptedPrompts prompts_;
    std::unique_ptr<CTALVStatsDoc> doc_;
};

TEST_F(WizardsTest, SetupWizardShowsTheCategoryOnlyBeforeTheGameStarts)
{
    struct Case
    {
        int state;
        int pages;
        bool category;
    };
    // State 1 gives 10 pages with the category page second; state 6 gives 9 pages without it.
    // Indices count back from the end, so with 10 pages the players are at 4 and 5, stone colours
    // at 6 and last stone at 7.
    for (const Case& c : {Case{1, 10, true}, Case{6, 9, false}}) {
        game().GameState = c.state;
        const CSetupWizard wizard(*doc_, applicationConfig(), prompts_, SetupPage::Whole);
        const QList<QWizardPage*> pages = pagesOf(wizard);
        ASSERT_EQ(pages.size(), c.pages) << c.state;
        EXPECT_EQ(qobject_cast<CCategoryDialog*>(pages[1]) != nullptr, c.category);
        // Stone colours, last stone and statistician come before the finish page.
        EXPECT_TRUE(qobject_cast<CHandleDialog*>(pages[c.pages - 4]));
        EXPECT_TRUE(qobject_cast<CLSFEDialog*>(pages[c.pages - 3]));
        EXPECT_TRUE(qobject_cast<CPlayerDialog*>(pages[c.pages - 5]));
        EXPECT_TRUE(qobject_cast<CPlayerDialog*>(pages[c.pages - 6]));
    }
}

TEST_F(WizardsTest, ASinglePageHasTheCaptionAndOkButPlayersComeAsTwoPages)
{
    CSetupWizard colours(*doc_, applicationConfig(), prompts_, SetupPage::StoneColours);
    ASSERT_EQ(pagesOf(colours).size(), 1);
    // A wizard with one page takes that page's caption, and its finish button reads OK.
    EXPECT_EQ(colours.windowTitle(), Texts::get(5117));
    EXPECT_EQ(colours.buttonText(QWizard::FinishButton), QStringLiteral("OK"));

    const CSetupWizard players(*doc_, applicationConfig(), prompts_, SetupPage::Players);
    EXPECT_EQ(pagesOf(players).size(), 2);
}

TEST_F(WizardsTest, PagesOfANewGameWithoutNamesShowTeamOneAndTeamTwo)
{
    // With both names empty, the pages fall back to numbered team labels.
    game().Teams[0].Text.clear();
    game().Teams[1].Text.clear();
    const CLSFEDialog lastStone(*doc_);
    EXPECT_EQ(lastStone.teamChoice(0)->text(), QStringLiteral("Team 1"));
    EXPECT_EQ(lastStone.teamChoice(1)->text(), QStringLiteral("Team 2"));
    // The second team is the preset choice for the last stone.
    EXPECT_TRUE(lastStone.teamChoice(1)->isChecked());
    const CHandleDialog colours(*doc_);
    EXPECT_TRUE(colours.subTitle().contains(QStringLiteral("Team 1")));
}

TEST_F(WizardsTest, LastStonePageIsLockedAfterTheFirstEndAndStoresItsChoiceOtherwise)
{
    CLSFEDialog page(*doc_);
    // Choosing the first team and validating stores FirstThrowerFlag 1 in end 0.
    page.teamChoice(0)->setChecked(true);
    EXPECT_TRUE(page.validatePage());
    EXPECT_EQ(game().Ends[0].FirstThrowerFlag, 1);

    // State 6 with current end 1 is past the first end; initializePage reads this again, so both
    // choices are disabled.
    game().GameState = 6;
    game().CurrentEnd = 1;
    page.initializePage();
    EXPECT_FALSE(page.teamChoice(0)->isEnabled());
    EXPECT_FALSE(page.teamChoice(1)->isEnabled());
}

TEST_F(WizardsTest, StoneColoursPageExchangesTheColoursOnAChangedChoice)
{
    // The old dark colour is kept to check that validating a changed choice exchanges the colours:
    // Light then holds it and GameValue2 becomes 0.
    const qint32 dark = doc_->fields().Dark;
    CHandleDialog page(*doc_);
    page.colourChoice(0)->setChecked(true);
    EXPECT_TRUE(page.validatePage());
    EXPECT_EQ(game().GameValue2, 0);
    EXPECT_EQ(doc_->fields().Light, dark);
    EXPECT_TRUE(page.colourChoice(0)->isChecked()); // shown again after the exchange
}

TEST_F(WizardsTest, StoneColoursPageShowsTheColoursAlsoWhenItIsLocked)
{
    doc_->fields().Dark = 0x0000c0;  // red
    doc_->fields().Light = 0xc0a000; // blue-green
    // State 5 leaves the choice enabled, state 6 locks it; the swatches must be painted in both.
    for (const int state : {5, 6}) {
        game().GameState = state;
        CHandleDialog page(*doc_);
        // The page is shown and exposed so that grab renders real pixels.
        page.resize(400, 200);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        EXPECT_EQ(page.colourChoice(1)->isEnabled(), state == 5);
        // Choice 0 shows the light colour, choice 1 the dark one.
        for (const auto& [choice, bgr] : {std::pair{0, doc_->fields().Light},
                                          std::pair{1, doc_->fields().Dark}}) {
            const QColor colour(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
            const QImage shown = page.colourChoice(choice)->grab().toImage();
            int pixels = 0;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x)
                    pixels += shown.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
            }
            // Most of the 28 × 16 swatch.
            EXPECT_GE(pixels, 300) << "state " << state << ", choice " << choice;
        }
    }
}

TEST_F(WizardsTest, LineupListsExchangeTheirChoices)
{
    CLineupDialog page(*doc_, 0);
    // Emitting activated acts as a user picking index 3 in list 1; the lists swap, so list 3 takes
    // index 1 and its skip box is checked.
    Q_EMIT page.slotList(1)->activated(3); // the fourth's player chosen as second
    EXPECT_EQ(page.slotList(1)->currentIndex(), 3);
    EXPECT_EQ(page.slotList(3)->currentIndex(), 1);
    EXPECT_TRUE(page.skipChoice(3)->isChecked());

    // Renaming changes item 3 in every slot list, and list 1, which now shows that player, shows
    // the new name.
    page.renamePlayerIn(1, QStringLiteral("Robin"));
    for (int slot = 0; slot < LineupModel::SlotCount; ++slot)
        EXPECT_EQ(page.slotList(slot)->itemText(3), QStringLiteral("Robin")) << slot;
    EXPECT_EQ(page.slotList(1)->currentText(), QStringLiteral("Robin"));
}

TEST_F(WizardsTest, LineupSheetOpensAtTheTeamAndWritesOnlyOnOk)
{
    game().Teams[0].Text = QStringLiteral("Reds");
    game().Teams[1].Text.clear();
    // Reject comes first on one sheet, then accept on a new sheet over the same document, so the
    // lineup of end 3 changes only in the accepted round.
    for (const bool ok : {false, true}) {
        CLineupWizard sheet(*doc_, 1);
        // The sheet opens on the tab of the team passed to it; the unnamed second team gets text
        // 5015 with its number.
        EXPECT_EQ(sheet.tabs()->currentIndex(), 1);
        EXPECT_EQ(sheet.tabs()->tabText(0), QStringLiteral("Reds"));
        EXPECT_EQ(sheet.tabs()->tabText(1), Texts::get(5015).arg(2));
        sheet.page(1)->threePlayers()->setChecked(true);
        ok ? sheet.accept() : sheet.reject();
        EXPECT_EQ(game().Ends[3].GetLineupPlayer(1, 1, false) == CPlayer::NoPlayerId, ok);
    }
}

TEST_F(WizardsTest, SummaryTextsRoundTripAndCancelDiscards)
{
    game().SummaryText3 = QStringLiteral("won the last end");
    // Cancel runs before finish, so SummaryText1 is still empty after the reject and set only
    // after the accept, while SummaryText3 stays the same through both.
    for (const bool finish : {false, true}) {
        CSummaryWizard wizard(*doc_);
        EXPECT_EQ(wizard.textPage(3)->text(), QStringLiteral("won the last end"));
        EXPECT_EQ(wizard.textPage(2)->title(), SummaryTexts::pageTitle(2));
        wizard.textPage(1)->editor()->setPlainText(QStringLiteral("good draws"));
        finish ? wizard.accept() : wizard.reject();
        EXPECT_EQ(game().SummaryText1.isEmpty(), !finish);
    }
    EXPECT_EQ(game().SummaryText3, QStringLiteral("won the last end"));
}

TEST_F(WizardsTest, RunnerRunsEachWizardModally)
{
    QWidget parent;
    EntryDialogRunner runner(&parent, *doc_);
    QStringList seen;
    // Called while each dialog is open modally; rejecting it makes each run method return false,
    // and the list of class names shows which wizard each one opened.
    runner.whileOpen = [&](QDialog& dialog) {
        seen.append(QLatin1String(dialog.metaObject()->className()));
        dialog.reject();
    };
    EXPECT_FALSE(runner.runSetupWizard(SetupPage::LastStone));
    EXPECT_FALSE(runner.runLineupWizard(0));
    EXPECT_FALSE(runner.runSummaryWizard());
    EXPECT_EQ(seen, QStringList({QStringLiteral("CSetupWizard"), QStringLiteral("CLineupWizard"),
                                 QStringLiteral("CSummaryWizard")}));
}

TEST_F(WizardsTest, TheProgramsNewGameOpensTheSetupWizard)
{
    StartOptions options;
    // Asks the started program to open the setup wizard after it starts.
    options.postSetupWizard = true;
    const StartedProgram program = startProgram(prompts_, options);
    ASSERT_TRUE(program.window);
    QString opened;
    int stateWhileOpen = 0;
    QTimer poll;
    // The wizard appears from the event loop, so a 20 ms timer looks for the modal widget, records
    // its class and the game state while it is open, then rejects it.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = QLatin1String(modal->metaObject()->className());
            stateWhileOpen = program.document->game().GameState;
            qobject_cast<QDialog*>(modal)->reject();
        }
    });
    poll.start(20);
    // Waits up to 5000 ms while processing events until the timer has found the wizard.
    QTRY_VERIFY_WITH_TIMEOUT(!opened.isEmpty(), 5000);
    EXPECT_EQ(opened, QStringLiteral("CSetupWizard"));
    EXPECT_EQ(stateWhileOpen, 2);
    // The game is in state 2 while the wizard is open and back in state 1 after the cancel.
    EXPECT_EQ(program.document->game().GameState, 1); // cancelled
}
