#pragma once

#include "ui/app/StartUp.h"

#include "core/files/Document.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A test that starts the program as its main function does, over game files
// of its own, with scripted answers to every question.
class ProgramTest : public SettingsTest
{
protected:
    StartedProgram start(const QStringList& files = {})
    {
        StartOptions options;
        options.files = files;
        StartedProgram program = startProgram(prompts, options);
        EXPECT_TRUE(program.window);
        return program;
    }

    // A game file of a game that is set up (state 5), so that it is no untouched new game.
    QString savedGame(const QString& name)
    {
        CTALVStatsDoc doc;
        doc.OnNewDocument();
        doc.game().GameState = 5;
        const QString path = folder.filePath(name);
        EXPECT_TRUE(doc.SaveAs(path, prompts));
        return path;
    }

    ScriptedPrompts prompts;
    QTemporaryDir folder;
};
