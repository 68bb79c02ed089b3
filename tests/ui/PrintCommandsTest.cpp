/*
 * Tests printing and report export, both on a controller over SetUp's document and through a
 * started program's commands. play() records shots through the controller, so page counts follow
 * from the ends played, at one page per end. The tests check the preview page count, PDF output
 * through a QPrinter with and without a page range, and that printing leaves the game's review
 * mode, position and file bytes unchanged. A target that cannot be written must give exactly one
 * message naming its path.
 */
#include "ui/stats/PrintCommands.h"
#include "ui/app/MainWindow.h"
#include "ui/app/SplitFrame.h"
#include "ui/app/StartUp.h"
#include "ui/entry/ShotEntryForm.h"

#include "core/base/Clock.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/entry/ShotEntry.h"
#include "core/files/Document.h"
#include "core/files/GameFile.h"
#include "core/record/Vocabulary.h"

#include "support/PdfPages.h"
#include "support/ReportGame.h"
#include "support/ScriptedEntryDialogs.h"
#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>

#include <memory>

class PrintCommandsTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        loadLanguage(QStringLiteral("ENG"));
        ASSERT_TRUE(files_.isValid());
        // The setup path points at the temporary folder, so anything the program writes there
        // stays inside it.
        Settings::write(Key::Setup::Path, files_.path() + QStringLiteral("/"));
        doc_ = std::make_unique<CTALVStatsDoc>();
        doc_->game().SetGameState(5);
        doc_->setPath(files_.filePath(QStringLiteral("game.cus")));
        prompts_.savePaths = {doc_->path()};
        entry_ = std::make_unique<ShotEntryController>(*doc_, prompts_, dialogs_);
    }
    void TearDown() override
    {
        // The controller goes before doc_, the document it was built on.
        entry_.reset();
        doc_.reset();
        SettingsTest::TearDown();
    }

    // Whole ends (the result dialog answers 1 : 0) and stones of the next one.
    void play(ShotEntryController& entry, int ends, int stones)
    {
        CGame& game = entry.game();
        // Sixteen stones make an end, so play(entry, 2, 3) records 35 shots: two whole ends plus
        // three stones of the third.
        for (int shot = 0; shot < 16 * ends + stones; ++shot) {
            // Before the last stone of an end, a 1 : 0 result is queued for the end result dialog
            // that recording that stone brings up.
            if (game.isLastStoneOfEnd())
                dialogs_.results.append({1, 0});
            // Task, handle and points cycle through 11, 2 and 5 values by shot index, giving
            // varied selections within those ranges.
            entry.SelectTask(shot % 11);
            entry.SelectHandle(shot % 2);
            entry.SelectPoints(shot % 5);
            entry.RecordShot();
        }
    }

    QTemporaryDir files_;
    ScriptedPrompts prompts_;
    ScriptedEntryDialogs dialogs_;
    std::unique_ptr<CTALVStatsDoc> doc_;
    std::unique_ptr<ShotEntryController> entry_;
};

// The preview shows one page per end and leaves the game where it stood.
TEST_F(PrintCommandsTest, PreviewShowsAPagePerEndAndLeavesReview)
{
    // Two whole ends and three stones of a third give three pages.
    play(*entry_, 2, 3);
    const GamePosition position = doc_->game().currentPosition();
    // The game is serialized before and after the preview, so any change it made to what would be
    // saved shows up as a byte difference.
    const QByteArray before = writeGameFile(doc_->fields(), doc_->game());
    CPrintPreviewDialog dialog(*entry_, prompts_);
    QPrintPreviewWidget* pages = dialog.findChild<QPrintPreviewWidget*>();
    ASSERT_TRUE(pages);
    pages->updatePreview();
    EXPECT_EQ(pages->pageCount(), 3);
    EXPECT_EQ(doc_->game().ReviewMode, 0);
    EXPECT_EQ(doc_->game().currentPosition(), position);
    EXPECT_EQ(writeGameFile(doc_->fields(), doc_->game()), before);
    EXPECT_TRUE(prompts_.messages.isEmpty());
}

// A PDF file chosen in the print dialog: the pages of the range, written whole;
// a file that cannot be written is reported and what was there stays.
TEST_F(PrintCommandsTest, PrintingToAPdfFile)
{
    // Three whole ends and no further stones give exactly three pages.
    play(*entry_, 3, 0);
    const QString path = files_.filePath(QStringLiteral("sheet.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    EXPECT_TRUE(PrintCommands::printTo(printer, *entry_, prompts_));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray all = file.readAll();
    file.close();
    EXPECT_EQ(pdfPageCount(all), 3);

    // Pages 2 to 3 must rewrite the same file with just those two pages, replacing the three-page
    // one.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    EXPECT_TRUE(PrintCommands::printTo(printer, *entry_, prompts_));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdfPageCount(file.readAll()), 2);
    file.close();
    EXPECT_EQ(doc_->game().ReviewMode, 0);

    // The folder does not exist, so the write fails; printTo returns false and its one message
    // names the path.
    printer.setOutputFileName(files_.filePath(QStringLiteral("missing/sheet.pdf")));
    EXPECT_FALSE(PrintCommands::printTo(printer, *entry_, prompts_));
    ASSERT_EQ(prompts_.messages.size(), 1);
    EXPECT_TRUE(prompts_.messages.first().contains(QStringLiteral("missing/sheet.pdf")));
}

// The command of the game window opens the preview of its game.
TEST_F(PrintCommandsTest, PrintPreviewCommandOpensThePreview)
{
    StartOptions options;
    const StartedProgram program = startProgram(prompts_, options);
    ASSERT_TRUE(program.window);
    CSplitFrame* frame = program.window->activeFrame();
    ASSERT_TRUE(frame);
    ShotEntryController& controller = frame->view().controller();
    // One end and a stone recorded, without the windows' end result dialog.
    CGame& game = controller.game();
    game.SetGameState(6);
    // Seventeen stones: sixteen finish the first end and one starts the second, hence two pages.
    for (int stone = 0; stone < 17; ++stone) {
        game.currentStone().Task = 0;
        game.currentStone().Points = 4;
        game.NextStone();
    }
    controller.ShowEntry();
    int shownPages = -1;
    // Queued before the command, this runs inside the preview's modal loop, reads its page count
    // and rejects it, so Command can return.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (auto* pages = dialog->findChild<QPrintPreviewWidget*>())
            shownPages = pages->pageCount();
        dialog->reject();
    });
    EXPECT_TRUE(controller.Command(EntryCommand::PrintPreview));
    EXPECT_EQ(shownPages, 2);
}

// File › Export report as PDF… proposes the game's name beside the game and
// writes the coach's report whole; a file that cannot be written is reported,
// a cancelled dialog writes nothing.
TEST_F(PrintCommandsTest, ExportReportCommandWritesTheReport)
{
    // ReportGame::fill gives a game whose coach's report, once saved and reopened, comes to 7
    // pages.
    CTALVStatsDoc saved;
    ReportGame::fill(saved);
    const QString game = files_.filePath(QStringLiteral("final.cus"));
    ASSERT_TRUE(saved.SaveAs(game, prompts_));
    StartOptions options;
    options.files = {game};
    const StartedProgram program = startProgram(prompts_, options);
    ASSERT_TRUE(program.window);
    QAction* command = program.window->commandAction(EntryCommand::ExportReport);
    ASSERT_TRUE(command);
    const auto* file = program.window->findChild<QMenu*>(QStringLiteral("fileMenu"));
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->actions().contains(command));

    const QString out = files_.filePath(QStringLiteral("report.pdf"));
    prompts_.savePaths = {out};
    // Earlier proposals and messages are cleared so the checks below see only this trigger.
    prompts_.proposedSavePaths.clear();
    prompts_.messages.clear();
    command->trigger();
    // The proposed name is the game's own path with .pdf in place of .cus.
    EXPECT_EQ(prompts_.proposedSavePaths,
              QStringList{files_.filePath(QStringLiteral("final.pdf"))});
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray pdf = written.readAll();
    written.close();
    EXPECT_EQ(pdfPageCount(pdf), 7);

    prompts_.savePaths = {files_.filePath(QStringLiteral("missing/report.pdf"))};
    command->trigger();
    ASSERT_EQ(prompts_.messages.size(), 1);
    EXPECT_TRUE(prompts_.messages.first().contains(QStringLiteral("missing/report.pdf")));

    // The report is removed first; with no scripted save path left, the third trigger counts as
    // cancelled and must neither recreate the file nor add a message.
    ASSERT_TRUE(QFile::remove(out));
    command->trigger(); // cancelled
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_EQ(prompts_.messages.size(), 1);
}
