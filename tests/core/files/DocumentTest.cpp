/*
 * Exercises CTALVStatsDoc and CDocumentManager with English texts loaded and Setup/Path pointed at
 * a temporary folder. ScriptedPrompts takes the place of dialogs: tests queue save paths and
 * answers in it, then read back the proposed paths, captions, questions and messages it recorded.
 * A document is followed from OnNewDocument through recording, saving and reopening,
 * automatic-save timing and the move to the backup folder, and then through the manager's close
 * questions.
 */
#include "core/files/Document.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"
#include "core/files/DocumentManager.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

class DocumentTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        // Status texts and messages are compared as English strings, so the language is loaded
        // before any document exists.
        loadLanguage(QStringLiteral("ENG"));
        Settings::write(Key::Setup::Path, folder_.path());
    }

    // A document with one recorded stone, saved at a path of the folder.
    void recordOneStone(CTALVStatsDoc& document)
    {
        // Advancing with NextStone after filling the stone makes the saved game hold one stone
        // with the recording position moved past it.
        CGame& game = document.game();
        game.currentStone().Task = 0;
        game.currentStone().Handle = 1;
        game.currentStone().Points = 4;
        game.SetGameState(6);
        game.NextStone();
        document.SetModifiedFlag(true);
    }

    QTemporaryDir folder_;
    ScriptedPrompts prompts_;
};

TEST_F(DocumentTest, NewDocumentTakesTheLastSetUpValuesAndDerivesItsPath)
{
    // These last-used values and preferences are what OnNewDocument copies into the new document.
    Settings::write(Key::MRU::Competition, QStringLiteral("WMCC"));
    Settings::write(Key::MRU::CompetitionID, 7);
    Settings::write(Key::MRU::Event, QStringLiteral("Women"));
    Settings::write(Key::MRU::Session, QStringLiteral("Round Robin 3"));
    Settings::write(Key::MRU::Scorer2, QStringLiteral("Kim"));
    Settings::write(Key::Preferences::AutoSaveIntervall, 4);
    Settings::write(Key::Options::FirstEndDirection, 1);
    Settings::writeColor(Key::Colors::Ice, 0x00102030);

    CTALVStatsDoc document;
    QSignalSpy titles(&document, &CTALVStatsDoc::titleChanged);
    document.OnNewDocument();
    const DocumentFields& f = document.fields();
    EXPECT_EQ(f.Competition.Text, QStringLiteral("WMCC"));
    EXPECT_EQ(f.Competition.Id, 7);
    EXPECT_EQ(f.Event.Text, QStringLiteral("Women"));
    EXPECT_EQ(f.Sheet.Text, QStringLiteral("Sheet 1"));
    EXPECT_EQ(f.Scorer2, QStringLiteral("Kim"));
    EXPECT_EQ(f.Ice, 0x00102030);
    EXPECT_EQ(f.FirstEndDirection, 1);
    EXPECT_EQ(document.game().SheetDirection, 1);
    EXPECT_EQ(document.AutoSaveIntervall, 4);
    const QString sep = QDir::separator();
    // Competition id 7 keeps the WMCC folder. Round Robin 3 becomes RR3 and Sheet 1 becomes
    // Sheet1, and the teams come out as Te1 and Te2.
    EXPECT_EQ(document.path(), QDir::toNativeSeparators(folder_.path()) + sep + "WMCC" + sep +
                                   "Women" + sep + "RR3-Sheet1-Te1-Te2");
    EXPECT_EQ(document.title(), QStringLiteral("RR3-Sheet1-Te1-Te2"));
    EXPECT_GE(titles.count(), 1);
    EXPECT_EQ(document.StatusText, QStringLiteral("End  0, Stone 0"));
    EXPECT_EQ(document.StateCaption, QStringLiteral("new"));

    // The game date is the next full hour, capped at 23. At 14:37 it is 15:00:00, and at 23:40 it
    // stays 23:00:00.
    const QDateTime date = f.GameDate.toDateTime();
    EXPECT_EQ(date.time().minute(), 0);
    EXPECT_EQ(date.time().second(), 0);
    EXPECT_EQ(date.time().hour(), std::min(QTime::currentTime().hour() + 1, 23));
}

TEST_F(DocumentTest, ModifiedStateShowsInTheTitleOnce)
{
    CTALVStatsDoc document;
    document.OnNewDocument();
    QSignalSpy modified(&document, &CTALVStatsDoc::modifiedChanged);
    // Setting the flag twice signals once and adds the asterisk once. Clearing it signals again,
    // so the count is 2.
    document.SetModifiedFlag(true);
    document.SetModifiedFlag(true);
    EXPECT_EQ(document.title(), QStringLiteral("Session1-Sheet1-Te1-Te2 *"));
    document.SetModifiedFlag(false);
    EXPECT_EQ(document.title(), QStringLiteral("Session1-Sheet1-Te1-Te2"));
    EXPECT_EQ(modified.count(), 2);
}

TEST_F(DocumentTest, FirstSaveAsksForThePathThenSavesGameAndTagList)
{
    CTALVStatsDoc document;
    document.OnNewDocument();
    recordOneStone(document);
    const QString proposed = document.path();

    // No save path is queued, so the dialog counts as cancelled: nothing is written and the
    // document stays modified.
    EXPECT_EQ(document.Save(prompts_), CTALVStatsDoc::SaveResult::Cancelled);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(prompts_.proposedSavePaths.value(0), proposed);
    // The dialog's caption says why it appears.
    EXPECT_EQ(prompts_.saveCaptions.value(0), Texts::get(5480));
    // Without this check, the comparison above would pass even if the text were missing and both
    // sides were empty.
    EXPECT_FALSE(prompts_.saveCaptions.value(0).isEmpty());
    // The dialog opened in the games folder, which now exists.
    EXPECT_TRUE(QFileInfo(QFileInfo(proposed).absolutePath()).isDir());

    const QString path = folder_.filePath(QStringLiteral("game.cus"));
    prompts_.savePaths = {path};
    EXPECT_EQ(document.Save(prompts_), CTALVStatsDoc::SaveResult::Saved);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.path(), path);
    EXPECT_TRUE(QFile::exists(path));
    // The tag list sits beside the game file and is named from its base name plus _tag.csv.
    EXPECT_EQ(document.TagFilePath, folder_.filePath(QStringLiteral("game_tag.csv")));
    EXPECT_TRUE(QFile::exists(document.TagFilePath));

    // The file exists now: Save writes without asking.
    document.SetModifiedFlag(true);
    EXPECT_EQ(document.Save(prompts_), CTALVStatsDoc::SaveResult::Saved);
    // The count is still 2 (the cancelled dialog and the answered one), so the third save asked
    // nothing.
    EXPECT_EQ(prompts_.proposedSavePaths.size(), 2);

    CTALVStatsDoc reopened;
    // A fresh document reads the file back with the stone's points and the advanced recording
    // position, and loading leaves it unmodified.
    ASSERT_TRUE(reopened.OpenDocument(path, prompts_));
    EXPECT_EQ(reopened.game().Ends[0].Stones[0].Points, 4);
    EXPECT_EQ(reopened.game().recordingPosition(), (GamePosition{0, 0, 0, 1}));
    EXPECT_EQ(reopened.StateCaption, Texts::get(6));
    EXPECT_FALSE(reopened.IsModified());
}

TEST_F(DocumentTest, AFailedSaveIsReportedAndKeepsTheDocumentModified)
{
    CTALVStatsDoc document;
    document.OnNewDocument();
    recordOneStone(document);
    // SaveAs does not create missing parent folders, so the write fails and the failure reaches
    // the prompts as a message.
    EXPECT_FALSE(
        document.SaveAs(folder_.filePath(QStringLiteral("missing/folder/game.cus")), prompts_));
    EXPECT_EQ(prompts_.messages.value(0), QStringLiteral("Failed to save document."));
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(document.title().endsWith(QStringLiteral(" *")));
}

TEST_F(DocumentTest, SavingAnImportedCisFileWritesCus)
{
    CTALVStatsDoc document;
    document.OnNewDocument();
    // A .cis target in either case is saved as a .CUS path beside it, and the .cis file keeps its
    // old content.
    for (const char* name : {"game.CIS", "other.cis"}) {
        const QString cis = folder_.filePath(QString::fromUtf8(name));
        QFile original(cis);
        ASSERT_TRUE(original.open(QIODevice::WriteOnly));
        original.write("old");
        original.close();
        ASSERT_TRUE(document.SaveAs(cis, prompts_));
        EXPECT_TRUE(document.path().endsWith(QStringLiteral(".CUS")));
        EXPECT_TRUE(QFile::exists(document.path()));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        EXPECT_EQ(original.readAll(), QByteArray("old"));
    }
}

TEST_F(DocumentTest, OpeningABadFileChangesNothing)
{
    CTALVStatsDoc document;
    document.OnNewDocument();
    document.game().Teams[0].Text = QStringLiteral("kept");
    const QString path = folder_.filePath(QStringLiteral("bad.cus"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A one-byte file is rejected. The error comes back through the optional pointer, and both the
    // game and the path stay unchanged.
    file.write("\x05");
    file.close();
    QString error;
    EXPECT_FALSE(document.OpenDocument(path, prompts_, &error));
    EXPECT_EQ(error, QStringLiteral("Unexpected file format."));
    EXPECT_EQ(document.game().Teams[0].Text, QStringLiteral("kept"));
    EXPECT_NE(document.path(), path);
}

TEST_F(DocumentTest, AutomaticSaveInterval)
{
    struct Case
    {
        int interval;
        GamePosition position;
        int firstThrower;
        bool due;
    };
    const Case cases[] = {
        {0, {0, 1, 0, 0}, 0, false},  {1, {0, 1, 1, 1}, 0, true},  {4, {0, 2, 0, 0}, 0, true},
        {4, {0, 2, 1, 0}, 0, false},  {4, {0, 2, 0, 1}, 0, false}, {4, {0, 2, 0, 1}, 1, true},
        {16, {0, 1, 0, 0}, 0, false}, {16, {3, 0, 0, 0}, 0, true}, {7, {0, 3, 1, 1}, 0, true},
    };
    // An unmodified document is never due. Once modified, interval 0 is never due. With interval
    // 4, position {0,2,0,0} is due and {0,2,1,0} is not, while {0,2,0,1} is due only when the
    // end's FirstThrowerFlag is 1.
    for (const Case& c : cases) {
        CTALVStatsDoc document;
        document.AutoSaveIntervall = c.interval;
        document.game().setCurrentPosition(c.position);
        document.game().Ends[std::size_t(c.position.End)].FirstThrowerFlag = c.firstThrower;
        EXPECT_FALSE(document.isAutoSaveDue()); // not modified
        document.SetModifiedFlag(true);
        EXPECT_EQ(document.isAutoSaveDue(), c.due) << c.interval << " " << c.position.Player;
    }
}

TEST_F(DocumentTest, FinishedGameMovesToTheBackupFolder)
{
    Settings::write(Key::Setup::BackupPath, folder_.filePath(QStringLiteral("backup")));
    CTALVStatsDoc document;
    document.OnNewDocument();
    // Setting GameState directly and calling DerivePath moves the path into the backup folder's
    // event folder and makes that folder. The path has no extension, so the tag path is the path
    // plus _tag.csv.
    document.game().GameState = 8;
    document.DerivePath();
    EXPECT_TRUE(document.path().startsWith(folder_.filePath(QStringLiteral("backup/Men/"))));
    EXPECT_EQ(document.TagFilePath, document.path() + QStringLiteral("_tag.csv"));
    EXPECT_TRUE(QDir(folder_.filePath(QStringLiteral("backup/Men"))).exists());
}

TEST_F(DocumentTest, CloseQuestionAndTheDocumentManager)
{
    CDocumentManager manager;
    CTALVStatsDoc* first = manager.newDocument(prompts_);
    first->SetModifiedFlag(true);
    prompts_.threeWayAnswers = {Prompts::Answer::Cancel};
    // Answering Cancel keeps the modified document open and makes closeDocument return false.
    EXPECT_FALSE(manager.closeDocument(first, prompts_));
    EXPECT_EQ(prompts_.questions.value(0),
              QStringLiteral("Save changes to Session1-Sheet1-Te1-Te2?"));

    // An untouched new game gives way to the next new document once the user
    // lets it go.
    prompts_.threeWayAnswers = {Prompts::Answer::No};
    CTALVStatsDoc* second = manager.newDocument(prompts_);
    ASSERT_EQ(manager.documents().size(), 1u);
    EXPECT_EQ(manager.documents()[0].get(), second);

    second->game().SetGameState(6); // started: it stays open
    // A started game is not replaced, so this call adds a second document.
    manager.newDocument(prompts_);
    EXPECT_EQ(manager.documents().size(), 2u);

    second->SetModifiedFlag(true);
    prompts_.threeWayAnswers = {Prompts::Answer::Yes};
    prompts_.savePaths = {folder_.filePath(QStringLiteral("kept.cus"))};
    // One Yes answer is queued for the modified second document. Because it was never saved,
    // saving it asks for a path and takes the queued kept.cus. Afterwards the manager holds no
    // documents.
    EXPECT_TRUE(manager.closeAll(prompts_));
    EXPECT_TRUE(QFile::exists(folder_.filePath(QStringLiteral("kept.cus"))));
    EXPECT_TRUE(manager.documents().empty());
}
