// The tagging panel in a game window, driven as the statistician does: shown
// from the View menu, tag buttons clicked, shots recorded with the keyboard,
// reviewed, the video started, the game saved, the panel hidden again.
#include "ui/app/AppColours.h"
#include "ui/app/MainWindow.h"
#include "ui/app/SplitFrame.h"
#include "ui/app/StartUp.h"
#include "ui/app/WindowTexts.h"
#include "ui/entry/ShotEntryForm.h"
#include "ui/tagging/TALVMFCMenuButton.h"
#include "ui/tagging/Tagging.h"

#include "core/app/LanguageModule.h"
#include "core/app/PaneSizes.h"
#include "core/base/Clock.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"
#include "core/files/Document.h"
#include "core/files/DocumentManager.h"
#include "core/files/TagExport.h"
#include "core/tagging/VideoApplication.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

constexpr qint64 kStart = 1'760'000'000;

// The video-analysis application, always found; keeps the commands it got.
class FakeVideoApplication : public VideoApplication
{
public:
    QList<Command> commands;
    std::optional<qint64> send(Command command) override
    {
        commands.append(command);
        return Clock::now();
    }
    bool isBusy() const override { return false; }
};

} // namespace

class TaggingWindowTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        Clock::setSource([this] { return now_; });
        video_ = std::make_shared<FakeVideoApplication>();
        CTagging::setVideoApplication(video_);
    }
    void TearDown() override
    {
        CTagging::setVideoApplication(nullptr);
        Clock::setSource({});
        SettingsTest::TearDown();
    }

    // The program with a set-up game open, its window shown.
    StartedProgram startWithGame()
    {
        CTALVStatsDoc doc;
        doc.OnNewDocument();
        doc.game().GameState = 5;
        const QString path = folder_.filePath(QStringLiteral("Game.cus"));
        EXPECT_TRUE(doc.SaveAs(path, prompts_));
        StartOptions options;
        options.files = {path};
        StartedProgram program = startProgram(prompts_, options);
        EXPECT_TRUE(program.window);
        if (program.window) {
            program.window->resize(1200, 800);
            program.window->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(program.window.get()));
        }
        return program;
    }

    static QAction* viewCommand(MainWindow& window, int id)
    {
        QMenu* view = window.menuOf(QStringLiteral("viewMenu"));
        if (!view)
            return nullptr;
        Q_EMIT view->aboutToShow();
        for (QAction* action : view->actions())
            if (action->data().toInt() == id)
                return action;
        return nullptr;
    }

    // Keys go where the user's keys go: the widget with the focus.
    static void type(CTALVStatsView& form, const QList<int>& keys)
    {
        for (const int key : keys) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
            if (key >= 0x20 && key < 0x7f)
                QTest::keyClick(target, char(key));
            else
                QTest::keyClick(target, Qt::Key(key));
        }
    }
    // A draw, in-turn, 100 %: recorded with Enter.
    static void recordShot(CTALVStatsView& form)
    {
        form.focusOk();
        type(form, {'d', 'i', '4', Qt::Key_Return});
    }

    static void clickFace(CTALVMFCMenuButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    qint64 now_ = kStart;
    QTemporaryDir folder_;
    ScriptedPrompts prompts_;
    std::shared_ptr<FakeVideoApplication> video_;
};

TEST_F(TaggingWindowTest, TagsMarkedInThePanelLandOnTheStonesRecorded)
{
    loadLanguage(QStringLiteral("ENG"));
    Settings::write(Key::Options::ShowTagging, 0);
    const StartedProgram program = startWithGame();
    ASSERT_TRUE(program.window);
    CSplitFrame* frame = program.window->activeFrame();
    ASSERT_TRUE(frame);
    CGame& game = frame->document().game();
    EXPECT_FALSE(frame->tagging());
    EXPECT_EQ(frame->splitter().sizes().value(1), 0);

    // View › Tagging panel opens the middle column at its default width.
    QAction* show = viewCommand(*program.window, EntryCommand::ShowTagging);
    ASSERT_TRUE(show);
    EXPECT_TRUE(show->isEnabled());
    EXPECT_FALSE(show->isChecked());
    show->trigger();
    CTagging* panel = frame->tagging();
    ASSERT_TRUE(panel);
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(frame->splitter().sizes().value(1), 294);
    EXPECT_FALSE(panel->wideLayout());
    EXPECT_EQ(Settings::read(Key::Options::ShowTagging), 1);
    EXPECT_TRUE(viewCommand(*program.window, EntryCommand::ShowTagging)->isChecked());
    // Every button and text of the panel is named for assistive tools.
    for (QWidget* control : panel->findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control)) {
            EXPECT_FALSE(control->accessibleName().isEmpty())
                << control->objectName().toStdString();
        }
    }
    EXPECT_EQ(panel->actionLabel(0)->text(), QStringLiteral("Delivery"));
    EXPECT_EQ(panel->videoButton()->toolTip(), Texts::get(5128));

    // Row 1 "+": a 45-second tag ending at the click, on the stone then recorded.
    CStone* first = &game.currentStone();
    now_ = kStart + 600;
    clickFace(panel->tagButton(0, 0));
    EXPECT_EQ(panel->statusLine()->text(),
              Texts::get(5120).arg(QStringLiteral("Delivery (Good): last 45 sec")));
    now_ = kStart + 610;
    recordShot(frame->view());
    ASSERT_NE(&game.currentStone(), first) << "the shot was not recorded";
    EXPECT_EQ(first->Task, 0);
    ASSERT_EQ(first->Tags.size(), 1);
    EXPECT_EQ(first->Tags[0],
              (CTagEvent{kStart + 555, 45, QStringLiteral("Delivery"), QStringLiteral("Good")}));
    EXPECT_TRUE(panel->statusLine()->text().isEmpty());

    // A running tag is closed onto the next stone when it is recorded.
    CStone* second = &game.currentStone();
    CTALVMFCMenuButton* running = panel->tagButton(0, 2);
    now_ = kStart + 700;
    clickFace(running);
    EXPECT_TRUE(running->isChecked());
    EXPECT_TRUE(second->Tags.isEmpty());
    now_ = kStart + 725;
    recordShot(frame->view());
    EXPECT_FALSE(running->isChecked());
    ASSERT_EQ(second->Tags.size(), 1);
    EXPECT_EQ(second->Tags[0], (CTagEvent{kStart + 700, 25, QStringLiteral("Delivery"),
                                          QStringLiteral("Sequence")}));

    // The video is started from the panel: a "Start Video" tag on the stone on show.
    now_ = kStart + 800;
    QTest::mouseClick(panel->videoButton(), Qt::LeftButton);
    EXPECT_EQ(video_->commands, QList<VideoApplication::Command>{VideoApplication::Command::Start});
    ASSERT_EQ(game.currentStone().Tags.size(), 1);
    EXPECT_EQ(game.currentStone().Tags[0].TagName, QStringLiteral("Start Video"));
    EXPECT_EQ(game.currentStone().Tags[0].TagTime, kStart + 800);
    EXPECT_EQ(panel->videoButton()->toolTip(), Texts::get(5129));

    // Review: Previous disables the tag buttons and hides the video button.
    type(frame->view(), {Qt::Key_Backspace});
    ASSERT_NE(game.ReviewMode, 0);
    EXPECT_FALSE(panel->tagButton(0, 0)->isEnabled());
    EXPECT_FALSE(panel->tagButton(4, 2)->isEnabled());
    EXPECT_TRUE(panel->videoButton()->isHidden());
    recordShot(frame->view()); // OK walks back to where recording stands
    ASSERT_EQ(game.ReviewMode, 0);
    EXPECT_TRUE(panel->tagButton(0, 0)->isEnabled());
    EXPECT_FALSE(panel->videoButton()->isHidden());

    // Saved: the tag list beside the game carries the tags.
    ASSERT_EQ(frame->document().Save(prompts_), CTALVStatsDoc::SaveResult::Saved);
    QFile csv(TagExport::tagFilePath(frame->document().path()));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << csv.fileName().toStdString();
    const QString text = QString::fromUtf8(csv.readAll());
    // It counts from the video's start: the tags set before it cannot be cut
    // from the video and are left out, and no stone lasts less than nothing.
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3) << text.toStdString();
    EXPECT_EQ(lines[1].section(QLatin1Char(';'), 9, 9), QStringLiteral("Start Video"));
    EXPECT_FALSE(text.contains(QStringLiteral("Delivery"))) << text.toStdString();
    for (const QString& line : lines.mid(1))
        EXPECT_FALSE(line.section(QLatin1Char(';'), 3, 3).startsWith(QLatin1Char('-')))
            << line.toStdString();
    // The command-line tool lists them on their stones.
    QProcess cli;
    cli.start(QStringLiteral(TALV_CLI_PATH), {QStringLiteral("show"), frame->document().path()});
    ASSERT_TRUE(cli.waitForFinished(30000));
    const QJsonArray stones = QJsonDocument::fromJson(cli.readAllStandardOutput())
                                  .object()[QStringLiteral("Game")]
                                  .toObject()[QStringLiteral("Ends")]
                                  .toArray()[0]
                                  .toObject()[QStringLiteral("Stones")]
                                  .toArray();
    const auto listed = [&](const CStone* stone) {
        return stones[int(stone - game.Ends[0].Stones.data())]
            .toObject()[QStringLiteral("Tags")]
            .toArray();
    };
    ASSERT_EQ(listed(first).size(), 1);
    EXPECT_EQ(listed(first)[0].toObject()[QStringLiteral("TagDuration")].toInt(), 45);
    ASSERT_EQ(listed(second).size(), 1);
    EXPECT_EQ(listed(second)[0].toObject()[QStringLiteral("TagOutcome")].toString(),
              QStringLiteral("Sequence"));

    // View › Tagging panel again closes the panel and its column.
    viewCommand(*program.window, EntryCommand::ShowTagging)->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->tagging());
    EXPECT_EQ(frame->splitter().sizes().value(1), 0);
    EXPECT_EQ(Settings::read(Key::Options::ShowTagging), 0);
}

TEST_F(TaggingWindowTest, TheColumnsWidthChoosesTheLayoutAndIsStored)
{
    loadLanguage(QStringLiteral("ENG"));
    Settings::write(Key::Options::ApplicationLook, 32131);
    Settings::write(Key::Options::ApplicationBackground, 1);
    const StartedProgram program = startWithGame();
    ASSERT_TRUE(program.window);
    CSplitFrame* frame = program.window->activeFrame();
    ASSERT_TRUE(frame);
    CTagging* panel = frame->tagging(); // ShowTagging is on by default
    ASSERT_TRUE(panel);
    EXPECT_EQ(frame->splitter().sizes().value(1), 294); // MRU/SplitterSize2's default
    EXPECT_GE(frame->splitter().sizes().value(2), PaneSizes::HouseKept);
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(195, 215, 246));
    CTALVMFCMenuButton* plus = panel->tagButton(0, 0);
    // Compact: the short caption, the outcome in the tooltip.
    EXPECT_EQ(plus->text(), QStringLiteral("+"));
    EXPECT_TRUE(plus->toolTip().startsWith(QStringLiteral("Good\n")));

    QSplitter& splitter = frame->splitter();
    const int total =
        splitter.sizes().value(0) + splitter.sizes().value(1) + splitter.sizes().value(2);
    struct Case
    {
        int dragged, stored;
        bool wide;
    };
    for (const Case c : {Case{400, 400, true}, Case{360, 360, true}, Case{359, 359, false},
                         Case{80, 137, false}}) {
        splitter.setSizes({340, c.dragged, total - 340 - c.dragged});
        frame->storePaneWidths();
        QCoreApplication::processEvents();
        EXPECT_EQ(Settings::read(Key::MRU::SplitterSize2), c.stored) << c.dragged;
        EXPECT_EQ(splitter.sizes().value(1), c.stored) << c.dragged;
        EXPECT_EQ(panel->wideLayout(), c.wide) << c.dragged;
        EXPECT_EQ(plus->text().startsWith(QStringLiteral("Good\n")), c.wide) << c.dragged;
        // Every tag button stays inside the column.
        for (int row = 0; row < 5; ++row)
            EXPECT_LE(panel->tagButton(row, 2)->geometry().right(), c.stored) << c.dragged;
    }

    // A short window scrolls the panel: its status line stays within reach.
    program.window->resize(1200, 380);
    QCoreApplication::processEvents();
    auto* scroll = qobject_cast<QScrollArea*>(panel->parentWidget()->parentWidget());
    ASSERT_TRUE(scroll);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_GE(panel->height(), panel->statusLine()->geometry().bottom());
    program.window->resize(1200, 800);
    QCoreApplication::processEvents();

    // Fitting the panes gives the panel the width for its designed controls.
    program.window->commandAction(CSplitFrame::FitPanesCommand)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(splitter.sizes().value(1), 294);
    EXPECT_EQ(Settings::read(Key::MRU::SplitterSize2), 294);
    EXPECT_FALSE(panel->wideLayout());

    // A new look gives the panel its background.
    program.window->chooseLook(32133);
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(242, 244, 245));

    // In German the labels, captions and menus follow; a running tag stays open.
    struct EnglishAfterwards
    {
        ~EnglishAfterwards()
        {
            LanguageModule::load(QStringLiteral("ENG"));
            WindowTexts::unload();
        }
    } englishAfterwards;
    CTALVMFCMenuButton* running = panel->tagButton(1, 2);
    clickFace(running);
    ASSERT_TRUE(running->isChecked());
    ASSERT_EQ(LanguageModule::load(QStringLiteral("GER")), LanguageModule::Outcome::Loaded);
    WindowTexts::load(QStringLiteral("GER"));
    for (int round = 0; round < 4; ++round)
        QCoreApplication::processEvents();
    EXPECT_EQ(panel->actionLabel(0)->text(), QStringLiteral("Abgabe"));
    EXPECT_TRUE(plus->toolTip().startsWith(QStringLiteral("Gut\n")))
        << plus->toolTip().toStdString();
    EXPECT_EQ(plus->choiceAction(TagChoice::Last90)->text(), Texts::get(TagChoice::Last90));
    EXPECT_EQ(panel->listButton()->toolTip(), Texts::get(5130));
    EXPECT_NE(panel->listButton()->toolTip(), QStringLiteral("List tags"));
    EXPECT_TRUE(running->isChecked());
}
