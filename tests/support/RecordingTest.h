#pragma once

#include "core/base/Clock.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/entry/ShotEntry.h"
#include "core/files/Document.h"
#include "core/record/Vocabulary.h"

#include "support/ScriptedEntryDialogs.h"
#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QTemporaryDir>

#include <memory>

// Games recorded as a statistician records them, stone by stone through the
// form, in English: the program's clock reads now_ (seconds), the game and
// backup folders are in a temporary folder.
class RecordingTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        loadLanguage(QStringLiteral("ENG"));
        ASSERT_TRUE(files_.isValid());
        Clock::setSource([this] { return now_; });
        Clock::setMsSource([this] { return now_ * 1000; });
        Settings::write(Key::Setup::Path, files_.path() + QStringLiteral("/"));
        Settings::write(Key::Setup::BackupPath, files_.path() + QStringLiteral("/Backup/"));
    }
    void TearDown() override
    {
        entry_.reset();
        doc_.reset();
        Clock::setSource({});
        Clock::setMsSource({});
        SettingsTest::TearDown();
    }

    // A set-up game under the settings in force, named game.cus in the
    // temporary folder: the first path the save dialog gives.
    void newGame()
    {
        doc_ = std::make_unique<CTALVStatsDoc>();
        doc_->game().SetGameState(5);
        doc_->setPath(files_.filePath(QStringLiteral("game.cus")));
        prompts_.savePaths = {doc_->path()};
    }
    // The form on the game, telling view (if any) what changes.
    void startEntry(EntryView* view = nullptr)
    {
        entry_ = std::make_unique<ShotEntryController>(*doc_, prompts_, dialogs_);
        if (view)
            entry_->setView(view);
    }

    CGame& game() { return doc_->game(); }
    ShotEntryController& entry() { return *entry_; }

    // One stone, 30 s after the previous one: its task, its handle where the
    // task has one, its points.
    void shot(int task = 0, int handle = 0, int points = 4)
    {
        now_ += 30;
        entry().SelectTask(task);
        if (task < Vocabulary::TaskThrough)
            entry().SelectHandle(handle);
        entry().SelectPoints(points);
        entry().RecordShot();
    }

    qint64 now_ = 1'700'000'000;
    QTemporaryDir files_;
    ScriptedPrompts prompts_;
    ScriptedEntryDialogs dialogs_;
    std::unique_ptr<CTALVStatsDoc> doc_;
    std::unique_ptr<ShotEntryController> entry_;
};
