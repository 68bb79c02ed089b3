#include "core/analytics/GamePace.h"
#include "core/analytics/LineScore.h"
#include "core/base/Clock.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/entry/ShotEntry.h"
#include "core/files/Document.h"

#include "support/RecordingTest.h"

#include <QTemporaryDir>

#include <memory>

// A game recorded as a statistician records it, stone by stone through the
// form, with the program's own clock, hammer rule and end of the game.
class RecordedGameTest : public RecordingTest
{
protected:
    void SetUp() override
    {
        RecordingTest::SetUp();
        Settings::write(Key::MRU::TotalEnds, 2); // three regular ends
        newGame();
        prompts_.savePaths.append(files_.filePath(QStringLiteral("final.cus")));
        startEntry();
    }

    // The task chosen 20 s after the previous stone, the points 25 s later.
    void shot()
    {
        now_ += 20;
        entry_->SelectTask(0);
        now_ += 25;
        entry_->SelectHandle(0);
        entry_->SelectPoints(3);
        entry_->RecordShot();
    }
    void playEnd(int stones, int s1, int s2)
    {
        dialogs_.results.append({s1, s2});
        for (int i = 0; i < stones; ++i)
            shot();
    }
};

// End 1: team 2 has the hammer and scores 2. End 2: team 1 has it; team 2
// concedes after ten stones, team 1 scores 1. End 3: team 2 has it, team 1
// steals 1: tied 2 : 2. Extra end: team 2 keeps the hammer and scores 1.
TEST_F(RecordedGameTest, LineScoreAndPaceOfAGameRecordedThroughTheForm)
{
    playEnd(16, 0, 2);
    playEnd(10, 1, 0);
    now_ += 60;
    ASSERT_TRUE(entry_->Command(EntryCommand::EndNotPlayedOut));
    playEnd(16, 1, 0);
    playEnd(16, 0, 1);
    const CGame& game = doc_->game();
    ASSERT_EQ(game.GameState, 8);

    const GameLineScore score = lineScoreOf(game);
    ASSERT_EQ(score.ends.size(), 4u);
    EXPECT_EQ(score.extraEnds, 1);
    EXPECT_TRUE(score.ends[3].extra);
    EXPECT_EQ(score.firstEndHammer, 1);
    std::vector<int> hammers;
    for (const LineScoreEnd& end : score.ends)
        hammers.push_back(end.hammerSlot);
    EXPECT_EQ(hammers, (std::vector<int>{1, 0, 1, 1}));
    EXPECT_EQ(score.teams[0].total, 2);
    EXPECT_EQ(score.teams[1].total, 3);
    const EndEfficiency& team1 = score.teams[0].efficiency;
    const EndEfficiency& team2 = score.teams[1].efficiency;
    EXPECT_EQ(team1.hammerEfficiency(), (Ratio{0, 1}));
    EXPECT_EQ(team1.forceEfficiency(), (Ratio{1, 2}));
    EXPECT_EQ(team1.stealEfficiency(), (Ratio{1, 3}));
    EXPECT_EQ(team1.stealDefence(), (Ratio{0, 1}));
    EXPECT_EQ(team2.hammerEfficiency(), (Ratio{1, 3}));
    EXPECT_EQ(team2.forceEfficiency(), (Ratio{1, 1}));
    EXPECT_EQ(team2.stealEfficiency(), (Ratio{0, 1}));
    EXPECT_EQ(team2.stealDefence(), (Ratio{1, 3}));

    // Every end starts when its first task is chosen; each stone is 45 s after
    // the one before (25 s after the start for the first). The conceded end
    // runs to its tenth stone; its six stones recorded at once take no part.
    const GamePace pace = paceOf(game);
    ASSERT_EQ(pace.ends.size(), 4u);
    const std::vector<std::optional<qint64>> lengths = {25 + 15 * 45, 25 + 9 * 45, 25 + 15 * 45,
                                                        25 + 15 * 45};
    for (std::size_t e = 0; e < lengths.size(); ++e)
        EXPECT_EQ(pace.ends[e].seconds, lengths[e]) << e;
    // Team 1 delivers first in ends 1, 3 and 4 (team 2 has the hammer), team 2 in end 2.
    EXPECT_EQ(pace.teams[0], (TeamPace{29, 3 * 25 + 26 * 45, 45, 0}));
    EXPECT_EQ(pace.teams[1], (TeamPace{29, 1 * 25 + 28 * 45, 45, 0}));
}
