/*
 * Tests for TaggingPanel, which sets up the grid of tag buttons and turns their presses into
 * CTagEvent entries on the current stone of the active document. The panel also handles recorded
 * shots, listing and removing tags, review mode and a language change. ModelGrid backs the grid
 * interface with real TagButtonModels that read the fixture's now_, and Clock is pointed at the
 * same value, so the panel and the buttons agree on the time. A press is first applied to the
 * model, and the TagPress it returns is then handed to TagButtonPressed. The panel is created
 * lazily, so a test can write settings before its first panel() call.
 */
#include "core/tagging/TaggingPanel.h"

#include "core/base/Clock.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"
#include "core/files/Document.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <deque>

namespace {

// Fixed clock origin. Expected tag times are offsets from it.
constexpr qint64 kNow = 1'700'000'000;

// The fifteen buttons as models, with the layout's captions "Made" and "Missed",
// and "Open" for the third column.
class ModelGrid : public TagButtonGrid
{
public:
    // Each model's clock reads the fixture's now_ by reference, so now_ must outlive the grid. A
    // deque keeps earlier elements in place on emplace_back, which keeps references returned by
    // button() valid.
    explicit ModelGrid(const qint64& now)
    {
        for (int i = 0; i < TaggingPanel::ButtonCount; ++i)
            models_.emplace_back([&now] { return now; });
    }
    void setUpButton(int index, int row, int column, const QString& rowLabel,
                     const QString& shortCaptionDefault, int colourDefault,
                     int choiceDefault) override
    {
        // The outcome caption depends only on the column: 0 Made, 1 Missed, 2 Open.
        static const char* captions[] = {"Made", "Missed", "Open"};
        models_[std::size_t(index)].SetUpButton(row, column, rowLabel,
                                                QLatin1String(captions[column]),
                                                shortCaptionDefault, colourDefault, choiceDefault);
    }
    const TagButtonModel& button(int index) const override { return models_[std::size_t(index)]; }
    bool stopRunning(int index) override { return models_[std::size_t(index)].StopRunning(); }
    void renewTexts(int index, const QString& rowLabel, const QString& shortCaptionDefault) override
    {
        // The caption is picked by the index modulo the column count. The language test expects
        // row 0, column 2 to get "Ouvert".
        static const char* captions[] = {"Réussi", "Manqué", "Ouvert"};
        models_[std::size_t(index)].RenewTexts(
            rowLabel, QString::fromUtf8(captions[index % TaggingPanel::ColumnCount]),
            shortCaptionDefault);
    }

    TagPress click(int index)
    {
        TagButtonModel& model = models_[std::size_t(index)];
        // A face click re-presses the current choice with the menu flag off.
        return model.Press(model.currentChoice(), false);
    }
    // A menu pick presses the given choice with the menu flag on.
    TagPress pick(int index, int choice) { return models_[std::size_t(index)].Press(choice, true); }

private:
    std::deque<TagButtonModel> models_;
};

// Never found: the panel's video command is tested with its own driver.
class NoApplication : public VideoApplication
{
public:
    std::optional<qint64> send(Command) override { return std::nullopt; }
    bool isBusy() const override { return false; }
};

// Default row labels given to InitialUpdate. A label stored under TaggingActionN, with N 1-based,
// replaces the one for its row.
const std::array<QString, TaggingPanel::RowCount> kLabels{
    QStringLiteral("Draw"), QStringLiteral("Takeout"), QStringLiteral("Guard"),
    QStringLiteral("Sweep"), QStringLiteral("Call")};

class TaggingPanelTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        loadLanguage(QStringLiteral("ENG"));
        // The panel and the models both read now_, so a single assignment moves time for both.
        Clock::setSource([this] { return now_; });
        document_ = std::make_unique<CTALVStatsDoc>();
    }
    void TearDown() override
    {
        // The panel is destroyed first, while the clock source and settings it was built with are
        // still in place.
        panel_.reset();
        Clock::setSource({});
        SettingsTest::TearDown();
    }

    TaggingPanel& panel()
    {
        // Built on first use, so settings written earlier in a test are in place when
        // InitialUpdate sets the buttons up. The document getter returns null while active_ is
        // false, which stands for no active game.
        if (!panel_) {
            panel_ = std::make_unique<TaggingPanel>(
                grid_, prompts_, [this] { return active_ ? document_.get() : nullptr; },
                std::make_shared<NoApplication>());
            panel_->InitialUpdate(kLabels);
        }
        return *panel_;
    }

    // Button `index` clicked on its face, or picked from its menu.
    void click(int index) { panel().TagButtonPressed(index, grid_.click(index)); }
    void pick(int index, int choice) { panel().TagButtonPressed(index, grid_.pick(index, choice)); }

    // Tags of the document's current stone, where the panel adds and removes them.
    const QList<CTagEvent>& tags() const { return document_->game().currentStone().Tags; }

    qint64 now_ = kNow;
    bool active_ = true;
    // Declared after now_, so now_ is initialised before the grid captures its address.
    ModelGrid grid_{now_};
    ScriptedPrompts prompts_;
    std::unique_ptr<CTALVStatsDoc> document_;
    std::unique_ptr<TaggingPanel> panel_;
};

} // namespace

// TaggingAction3 is row index 2, so that label replaces the default of row 2 only.
TEST_F(TaggingPanelTest, ButtonsStartFromTheDefaultTableAndLabelsFromTheSettings)
{
    Settings::writeText(QStringLiteral("Setup"), QStringLiteral("TaggingAction3"),
                        QStringLiteral("Hit and roll"));
    panel();
    EXPECT_EQ(panel().actionLabel(0), QStringLiteral("Draw"));
    EXPECT_EQ(panel().actionLabel(2), QStringLiteral("Hit and roll"));
    EXPECT_FALSE(panel().fireOnMenu());

    struct Expected
    {
        int row, column;
        const char* shortCaption;
        int colour, choice;
    };
    using namespace TagChoice;
    // A sample of the default table, given as row, column, short caption, colour and choice.
    const Expected cases[] = {
        {0, 0, "+", 1, Last45}, {0, 1, "-", 2, Last45}, {0, 2, "=", 3, RunningNow},
        {1, 0, "+", 1, Last30}, {2, 1, "-", 2, Last60}, {3, 2, "=", 3, RunningNow},
        {4, 0, "!", 4, Last45}, {4, 1, "-", 2, Last30}, {4, 2, "=", 3, Running30},
    };
    for (const Expected& e : cases) {
        SCOPED_TRACE(testing::Message() << e.row << "-" << e.column);
        const TagButtonModel& button = grid_.button(TaggingPanel::indexOf(e.row, e.column));
        EXPECT_EQ(button.row(), e.row);
        EXPECT_EQ(button.column(), e.column);
        EXPECT_EQ(button.rowLabel(), panel().actionLabel(e.row));
        EXPECT_EQ(button.shortCaption(), QLatin1String(e.shortCaption));
        EXPECT_EQ(button.colourNumber(), e.colour);
        EXPECT_EQ(button.currentChoice(), e.choice);
        EXPECT_FALSE(button.isRunning()); // a running default does not start by itself
        // Without firing from the menu a running tag stops only by its face.
        EXPECT_FALSE(button.menuItems()[TagButtonModel::StopPosition].enabled);
    }
}

TEST_F(TaggingPanelTest, ClickOnRowOnePlusAddsAFortyFiveSecondTagEndingAtTheClick)
{
    panel();
    now_ = kNow + 600;
    click(TaggingPanel::indexOf(0, 0));
    ASSERT_EQ(tags().size(), 1);
    // A click at +600 with Last45 gives a tag starting at 600 − 45 = +555.
    EXPECT_EQ(tags()[0],
              (CTagEvent{kNow + 555, 45, QStringLiteral("Draw"), QStringLiteral("Made")}));
    EXPECT_TRUE(document_->IsModified());
    // The status line is text 5120 filled with the press description.
    EXPECT_EQ(panel().statusLine(),
              Texts::get(5120).arg(QStringLiteral("Draw (Made): last 45 sec")));
    EXPECT_TRUE(panel().pendingRunningText().isEmpty());
}

TEST_F(TaggingPanelTest, MenuPickWithoutFiringOnlyChangesTheChoice)
{
    panel();
    const int button = TaggingPanel::indexOf(1, 1);
    pick(button, TagChoice::Last90);
    EXPECT_TRUE(tags().isEmpty());
    EXPECT_TRUE(panel().statusLine().isEmpty());
    EXPECT_FALSE(document_->IsModified());

    now_ = kNow + 300;
    // The click at +300 uses the picked Last90 and starts at +210.
    click(button);
    ASSERT_EQ(tags().size(), 1);
    EXPECT_EQ(tags()[0],
              (CTagEvent{kNow + 210, 90, QStringLiteral("Takeout"), QStringLiteral("Missed")}));

    // With TaggingFireOnMenu the pick itself adds the tag.
    Settings::write(Key::Setup::TaggingFireOnMenu, 1);
    // Dropping the panel makes the next panel() build and initialise a new one with firing from
    // the menu on.
    panel_.reset();
    EXPECT_TRUE(panel().fireOnMenu());
    now_ = kNow + 400;
    pick(button, TagChoice::Last120);
    ASSERT_EQ(tags().size(), 2);
    // With firing from the menu on, the pick itself adds the tag: 400 − 120 = +280.
    EXPECT_EQ(tags()[1].TagTime, kNow + 280);
    EXPECT_EQ(tags()[1].TagDuration, 120);
}

TEST_F(TaggingPanelTest, RunningTagIsAddedWhenItsButtonIsClickedAgain)
{
    panel();
    const int button = TaggingPanel::indexOf(0, 2);
    now_ = kNow + 100;
    click(button);
    EXPECT_TRUE(grid_.button(button).isRunning());
    // A running tag adds nothing until it is stopped, but the panel keeps its pending text and a
    // status line.
    EXPECT_TRUE(tags().isEmpty()); // nothing while it runs
    EXPECT_FALSE(panel().pendingRunningText().isEmpty());
    EXPECT_FALSE(panel().statusLine().isEmpty());

    now_ = kNow + 130;
    click(button);
    EXPECT_FALSE(grid_.button(button).isRunning());
    ASSERT_EQ(tags().size(), 1);
    EXPECT_EQ(tags()[0],
              (CTagEvent{kNow + 100, 30, QStringLiteral("Draw"), QStringLiteral("Open")}));
    EXPECT_TRUE(panel().pendingRunningText().isEmpty());
    EXPECT_TRUE(panel().statusLine().endsWith(QStringLiteral(" 30s")))
        << panel().statusLine().toStdString();
}

TEST_F(TaggingPanelTest, RunningTagStartedSixtySecondsBackAndStoppedAfterTwentyLastsEighty)
{
    Settings::write(Key::Setup::TaggingFireOnMenu, 1);
    panel();
    const int button = TaggingPanel::indexOf(3, 2);
    now_ = kNow + 1000;
    pick(button, TagChoice::Running60);
    EXPECT_TRUE(grid_.button(button).isRunning());
    now_ = kNow + 1020;
    pick(button, TagChoice::Stop);
    ASSERT_EQ(tags().size(), 1);
    // Running60 picked at +1000 reaches back to +940, and the stop at +1020 gives 20 + 60 = 80.
    EXPECT_EQ(tags()[0].TagTime, kNow + 940);
    EXPECT_EQ(tags()[0].TagDuration, 80);
    EXPECT_TRUE(panel().statusLine().endsWith(QStringLiteral(" 80s")));
}

TEST_F(TaggingPanelTest, RecordedShotClosesRunningTagsOntoTheStoneBeingRecorded)
{
    panel();
    const int first = TaggingPanel::indexOf(1, 2), second = TaggingPanel::indexOf(4, 2);
    now_ = kNow + 10;
    click(first);
    now_ = kNow + 20;
    click(second); // 30 s back
    now_ = kNow + 50;
    // The shot closes both running tags at +50. The first starts at +10 with length 40. The second
    // is Running30, started at +20, so it starts at −10 with length 60. Tags are added in row
    // order.
    panel().ShotRecorded();
    EXPECT_FALSE(grid_.button(first).isRunning());
    EXPECT_FALSE(grid_.button(second).isRunning());
    ASSERT_EQ(tags().size(), 2); // row-major
    EXPECT_EQ(tags()[0],
              (CTagEvent{kNow + 10, 40, QStringLiteral("Takeout"), QStringLiteral("Open")}));
    EXPECT_EQ(tags()[1],
              (CTagEvent{kNow - 10, 60, QStringLiteral("Call"), QStringLiteral("Open")}));
    EXPECT_TRUE(panel().pendingRunningText().isEmpty());
    EXPECT_TRUE(panel().statusLine().isEmpty());
    // The buttons are idle again with their running choice.
    EXPECT_EQ(grid_.button(first).currentChoice(), TagChoice::RunningNow);

    // A second shot has nothing left to close.
    panel().ShotRecorded();
    EXPECT_EQ(tags().size(), 2);
}

TEST_F(TaggingPanelTest, StoppingOneRunningTagByHandLeavesTheOthersOpenAcrossShots)
{
    panel();
    const int first = TaggingPanel::indexOf(0, 2), second = TaggingPanel::indexOf(2, 2);
    click(first);
    click(second);
    now_ = kNow + 5;
    // After this hand stop has emptied the pending text, the shot leaves the second tag running.
    click(first); // stops it and empties the pending text
    ASSERT_EQ(tags().size(), 1);
    panel().ShotRecorded();
    EXPECT_TRUE(grid_.button(second).isRunning());
    EXPECT_EQ(tags().size(), 1);
    now_ = kNow + 70;
    click(second);
    ASSERT_EQ(tags().size(), 2);
    // The second started at kNow, so a click at +70 gives 70.
    EXPECT_EQ(tags()[1].TagDuration, 70);
}

// Without a document the buttons still change state and a shot still stops the running one, but no
// tag, prompt or modification follows.
TEST_F(TaggingPanelTest, WithoutAnActiveGameButtonsChangeButAddNothing)
{
    active_ = false;
    panel();
    const int running = TaggingPanel::indexOf(0, 2);
    click(TaggingPanel::indexOf(0, 0));
    click(running);
    EXPECT_TRUE(grid_.button(running).isRunning());
    panel().ShotRecorded();
    EXPECT_FALSE(grid_.button(running).isRunning());
    panel().ListTags();
    EXPECT_FALSE(panel().RemoveLastTag());
    EXPECT_TRUE(tags().isEmpty());
    EXPECT_TRUE(prompts_.messages.isEmpty());
    EXPECT_TRUE(prompts_.questions.isEmpty());
    EXPECT_FALSE(document_->IsModified());
}

TEST_F(TaggingPanelTest, ListAndRemoveEmptyTheStatusLineWhenTheySucceed)
{
    panel();
    click(TaggingPanel::indexOf(0, 0));
    ASSERT_FALSE(panel().statusLine().isEmpty());
    document_->SetModifiedFlag(false);

    // One scripted "no" answer. The first removal is declined and leaves the tag, the status line
    // and the modified flag as they were.
    prompts_.answers = {false};
    EXPECT_FALSE(panel().RemoveLastTag()); // declined
    EXPECT_EQ(tags().size(), 1);
    EXPECT_FALSE(panel().statusLine().isEmpty());
    EXPECT_FALSE(document_->IsModified());

    EXPECT_TRUE(panel().RemoveLastTag());
    EXPECT_TRUE(tags().isEmpty());
    EXPECT_TRUE(panel().statusLine().isEmpty());
    EXPECT_TRUE(document_->IsModified());

    // Nothing left: the message says so.
    EXPECT_FALSE(panel().RemoveLastTag());
    // Text 5124 is the message the panel shows when there is nothing left to remove.
    EXPECT_EQ(prompts_.messages, QStringList{Texts::get(5124)});

    click(TaggingPanel::indexOf(0, 0));
    panel().ListTags();
    EXPECT_EQ(prompts_.messages.size(), 2);
    EXPECT_TRUE(prompts_.messages[1].contains(QStringLiteral("Draw")));
    EXPECT_TRUE(panel().statusLine().isEmpty());
}

TEST_F(TaggingPanelTest, ReviewDisablesTheTagButtonsAndHidesTheVideoButton)
{
    panel();
    click(TaggingPanel::indexOf(0, 0));
    // Review mode disables the tag buttons, hides the video button and clears the status line.
    // Leaving it restores both.
    panel().EnableForReview(true);
    EXPECT_FALSE(panel().tagButtonsEnabled());
    EXPECT_FALSE(panel().videoButtonShown());
    EXPECT_TRUE(panel().statusLine().isEmpty());
    panel().EnableForReview(false);
    EXPECT_TRUE(panel().tagButtonsEnabled());
    EXPECT_TRUE(panel().videoButtonShown());
}

TEST_F(TaggingPanelTest, ALanguageChangeRenewsTheTextsAndKeepsRunningTagsOpen)
{
    Settings::writeText(QStringLiteral("Setup"), QStringLiteral("TaggingAction2"),
                        QStringLiteral("Own label"));
    panel();
    const int running = TaggingPanel::indexOf(0, 2), plus = TaggingPanel::indexOf(1, 0);
    const QString englishStop = grid_.button(running).menuText(TagChoice::Stop);
    now_ = kNow + 100;
    click(running);

    loadLanguage(QStringLiteral("FRA"));
    const std::array<QString, TaggingPanel::RowCount> french{
        QStringLiteral("Lancer"), QStringLiteral("Balayage"), QStringLiteral("Ligne"),
        QStringLiteral("Stratégie"), QStringLiteral("Temps fort")};
    // Default labels follow the new language, while the label stored for row index 1 is kept.
    panel().LanguageChanged(french);
    EXPECT_EQ(panel().actionLabel(0), QStringLiteral("Lancer"));
    EXPECT_EQ(panel().actionLabel(1), QStringLiteral("Own label")); // the user's stays
    const TagButtonModel& button = grid_.button(running);
    EXPECT_TRUE(button.isRunning());
    EXPECT_EQ(button.menuText(TagChoice::Stop), Texts::get(TagChoice::Stop));
    EXPECT_NE(button.menuText(TagChoice::Stop), englishStop);
    EXPECT_EQ(button.outcomeCaption(), QStringLiteral("Ouvert"));
    // The running button keeps its locked menu after the renewal.
    EXPECT_FALSE(button.menuItems()[0].enabled); // still locked while it runs
    EXPECT_EQ(grid_.button(plus).choiceText(), TagChoice::shorten(Texts::get(TagChoice::Last30)));

    // The tag started before the change closes with its window and new words.
    now_ = kNow + 140;
    click(running);
    ASSERT_EQ(tags().size(), 1);
    // The tag keeps its start at +100, so it is 40 long, and it takes the new French row label and
    // outcome caption.
    EXPECT_EQ(tags()[0],
              (CTagEvent{kNow + 100, 40, QStringLiteral("Lancer"), QStringLiteral("Ouvert")}));
    EXPECT_TRUE(panel().statusLine().endsWith(QStringLiteral(" 40s")))
        << panel().statusLine().toStdString();
}
