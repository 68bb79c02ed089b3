/*
 * Tests the game-file reader and writer against bytes built separately by GameFileBuilder. The
 * test class sets up the settings and the English texts, then keeps a blank new game and a copy of
 * it filled by fillModel. Each test reads built or written bytes into a fresh copy of the blank
 * game, then compares fields or the bytes written again. Together the tests cover every layout
 * version and the writer's newest layout. They also cover the MIS and team-total rules, cut files,
 * counts that run past the file's end and the range of the recording end. The rest cover the view
 * fields, the MixedDoubles fallback and real files on disk.
 */
#include "GameFileBuilder.h"

#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"
#include "core/files/GameFile.h"

#include "support/TestSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <limits>
#include <tuple>

namespace {

// Every malformed or cut input must fail with this one text.
const QString kUnexpected = QLatin1String(GameFileText::UnexpectedFormat);

// Builds a new builder for each call, so its tag offsets are lost; tests that need them keep their
// own builder.
QByteArray build(const char* version, const DocumentFields& doc, const CGame& game,
                 BuildOptions options = {})
{
    return GameFileBuilder(QLatin1String(version), options).build(doc, game);
}

// Stored fields only: the written bytes, with the game's MIS left as it is.
QByteArray stored(const DocumentFields& doc, const CGame& game)
{
    // writeGameFile takes the game by reference and can set its MIS, as
    // SavingAFinishedGameKeepsItsDefaultMis shows, so a copy is written.
    CGame copy = game;
    return writeGameFile(doc, copy);
}

} // namespace

class GameFileTest : public SettingsTest
{
protected:
    // The texts are loaded after the settings base is set up; the MIS label and state caption
    // checked below come from them.
    void SetUp() override
    {
        SettingsTest::SetUp();
        loadLanguage(QStringLiteral("ENG"));
        // The model starts as a copy of the blank game, so any field fillModel leaves alone keeps
        // a new game's value, just as reading into a blank game does.
        blankGame_ = std::make_unique<CGame>(NewGameOptions{});
        modelGame_ = std::make_unique<CGame>(*blankGame_);
        fillModel(modelDoc_, *modelGame_);
    }

    // What a new document holds before a file is read into it.
    const DocumentFields blankDoc_{};
    std::unique_ptr<CGame> blankGame_;
    DocumentFields modelDoc_;
    std::unique_ptr<CGame> modelGame_;
};

// Every layout, hand-built: what the version carries is read, the rest keeps
// the new document's values; saving again gives the newest layout of that data.
TEST_F(GameFileTest, ReadsEveryLayoutAndSavesItAsTheNewest)
{
    // Each row says which optional blocks the version carries and how many position pairs a stone
    // has; the build options pick the string and time forms.
    const struct
    {
        const char* version;
        BuildOptions options;
        bool showTarget, iceAlert, summaries, mixedDoubles, timesAndTags;
        int pairs;
    } layouts[] = {
        {"4.0", {true, false}, false, false, false, false, false, 17},
        {"4.5", {true, false}, false, false, false, false, false, 18},
        {"5.0", {true, false}, true, false, false, false, false, 18},
        {"5.0.2", {false, false}, true, false, true, false, false, 18},
        {"5.4.0", {false, false}, true, false, true, true, false, 18},
        {"6", {false, false}, true, true, true, true, false, 18}, // "6" sorts before "6.0.0"
        {"6.0.0", {false, true}, true, true, true, true, true, 18},
        {"6.1.0", {false, false}, true, true, true, true, true, 18},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.version);
        DocumentFields doc;
        CGame game = *blankGame_;
        // The file always carries the whole model; the expectations below take away what this
        // layout cannot hold.
        const QByteArray file = build(layout.version, modelDoc_, *modelGame_, layout.options);
        const GameFileReadResult result = readGameFile(file, doc, game);
        ASSERT_TRUE(result.ok) << result.error.toStdString();

        DocumentFields expectedDoc = modelDoc_;
        CGame expected = *modelGame_;
        // Reading sets the competition id to -1 whatever the file holds, and the model holds 4.
        expectedDoc.Competition.Id = -1;
        if (!layout.showTarget)
            expectedDoc.ShowTarget = blankDoc_.ShowTarget;
        if (!layout.iceAlert)
            expectedDoc.IceAlert = blankDoc_.IceAlert;
        if (!layout.summaries)
            expected.SummaryText1 = expected.SummaryText2 = expected.SummaryText3 = QString();
        if (!layout.mixedDoubles)
            expected.MixedDoubles = 0; // the setting's default
        // The file holds only ends up to RecordEnd, so only those need adjusting.
        for (int e = 0; e <= expected.RecordEnd; ++e) {
            CEnd& end = expected.Ends[std::size_t(e)];
            if (!layout.timesAndTags)
                end.EndStartTime = 0;
            for (CStone& s : end.Stones) {
                if (!layout.timesAndTags) {
                    s.DeliveryTime = 0;
                    s.Tags.clear();
                    // Without times and tags only handle % 2 is kept: 5 becomes 1, -3 becomes -1
                    // and -1 stays, as the checks on the first three stones show.
                    s.Handle %= 2;
                }
                if (layout.pairs == 17)
                    s.Positions[17] = {};
                // An x of 32767 reads back as 4095 in every layout.
                for (SheetPoint& p : s.Positions)
                    if (p.x == 32767)
                        p.x = 4095;
            }
        }
        // Whatever version was read, saving must give exactly the newest layout of the adjusted
        // model.
        const QByteArray saved = writeGameFile(doc, game);
        EXPECT_EQ(saved, build("6.1.0", expectedDoc, expected));

        // The rules by name, on the first stone (handle 5, pair 3 at x 32767).
        EXPECT_EQ(doc.FileVersion, QLatin1String(layout.version));
        EXPECT_EQ(doc.City, QStringLiteral("Zürich – Hallenstadion"));
        const CStone& first = game.Ends[0].Stones[0];
        EXPECT_EQ(first.Handle, layout.timesAndTags ? 5 : 1);
        EXPECT_EQ(game.Ends[0].Stones[1].Handle, -1);
        EXPECT_EQ(game.Ends[0].Stones[2].Handle, layout.timesAndTags ? -3 : -1);
        EXPECT_EQ(first.Positions[3], (SheetPoint{4095, 32764}));
        EXPECT_EQ(first.Positions[17], (layout.pairs == 17 ? SheetPoint{} : SheetPoint{17, 32750}));
        // The last stone (n = 31) has one tag, which survives only where the layout carries tags.
        EXPECT_EQ(game.Ends[1].Stones[15].Tags.size(), layout.timesAndTags ? 1 : 0);

        // A second round trip reads the saved file as 6.1.0 and writes it again byte for byte.
        DocumentFields again;
        CGame gameAgain = *blankGame_;
        ASSERT_TRUE(readGameFile(saved, again, gameAgain).ok);
        EXPECT_EQ(again.FileVersion, QStringLiteral("6.1.0"));
        EXPECT_EQ(stored(again, gameAgain), saved);
    }
}

TEST_F(GameFileTest, WriterProducesTheNewestLayout)
{
    // The document's stored version does not steer the writer: a "5.0" document is still saved as
    // 6.1.0.
    modelDoc_.FileVersion = QStringLiteral("5.0");
    CGame game = *modelGame_;
    const QByteArray bytes = writeGameFile(modelDoc_, game);
    EXPECT_EQ(bytes, build("6.1.0", modelDoc_, *modelGame_));
    // The file opens with the version in the UTF-16 form: the FF FE FF marker, the single count
    // byte 05 and five code units.
    EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex("fffeff05"
                                                     "36002e0031002e003000")));

    // A new game saved before any stone: one end block.
    DocumentFields doc;
    CGame fresh = *blankGame_;
    GameFileBuilder builder(QStringLiteral("6.1.0"), {});
    // A blank game's ends are written only through its recording end, here end 0. So exactly one
    // end is written, and the builder records one tag-count offset per stone.
    EXPECT_EQ(writeGameFile(doc, fresh), builder.build(doc, *blankGame_));
    EXPECT_EQ(builder.tagCountOffsets.size(), CEnd::StoneCount);
}

TEST_F(GameFileTest, SavingAFinishedGameKeepsItsDefaultMis)
{
    CGame game = *modelGame_;
    // The game is in state 8 with an empty MIS and label and is viewed at the recording position.
    // Writing fills in a default MIS on the game itself, and the file carries that MIS back
    // unchanged.
    game.GameState = 8;
    game.setMisPosition({});
    game.MisLabel.clear();
    game.setCurrentPosition(game.recordingPosition());
    const QByteArray bytes = writeGameFile(modelDoc_, game);
    EXPECT_EQ(game.MisLabel, QStringLiteral("Last stone"));
    EXPECT_NE(game.misPosition(), GamePosition{});

    DocumentFields doc;
    CGame read = *blankGame_;
    ASSERT_TRUE(readGameFile(bytes, doc, read).ok);
    EXPECT_EQ(read.misPosition(), game.misPosition());
    EXPECT_EQ(read.MisLabel, game.MisLabel);
}

// The team totals read and written are those the ends give at the recording
// position, out of review: files saved in review by earlier versions held the
// reviewed end's running score.
TEST_F(GameFileTest, TeamTotalsAreThoseOfTheRecordedGame)
{
    // Ten ends, 5 : 6; ends 0 and 1 make 2 : 2, end 6 is not counted ("X").
    const std::array<std::array<qint32, 2>, 10> scores{
        {{2, 0}, {0, 2}, {0, 1}, {2, 0}, {0, 1}, {1, 0}, {9, 0}, {0, 1}, {0, 0}, {0, 1}}};
    // Only the end scores differ from a blank game, so the totals read can come from nothing else.
    CGame played = *blankGame_;
    for (std::size_t e = 0; e < scores.size(); ++e)
        played.Ends[e].EndScore = scores[e];
    struct Case
    {
        const char* what;
        int state, recordEnd;
        std::array<qint32, 2> stored, expected;
    };
    // The stored totals differ from the expected ones. The ten ends add up to 14 : 6, and leaving
    // out end 6's 9 gives 5 : 6. A game in progress at end 5 counts ends 0 to 4, giving 4 : 4, and
    // a new game at end 0 gives 0 : 0. A finished game counts end 9 even when RecordEnd is 9.
    const Case cases[] = {
        {"finished, saved while end 3 was reviewed", 8, 10, {2, 2}, {5, 6}},
        {"finished in the tenth end", 8, 9, {0, 0}, {5, 6}},
        {"in progress: the ends before the recording end", 6, 5, {3, 3}, {4, 4}},
        {"a new game", 5, 0, {7, 1}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CGame stored = played;
        stored.GameState = c.state;
        stored.setRecordingPosition({c.recordEnd, 0, 0, 0});
        stored.setMisPosition({0, 0, 0, 1}); // the MIS default is not the question
        for (int slot = 0; slot < 2; ++slot)
            stored.Teams[std::size_t(slot)].TeamTotal = c.stored[std::size_t(slot)];
        DocumentFields doc;
        CGame read = *blankGame_;
        // With RecordEnd 10 the builder writes an eleventh, blank end.
        ASSERT_TRUE(readGameFile(build("6.1.0", modelDoc_, stored), doc, read).ok);
        EXPECT_EQ(read.Teams[0].TeamTotal, c.expected[0]);
        EXPECT_EQ(read.Teams[1].TeamTotal, c.expected[1]);

        // Saved while an earlier end is reviewed: the file holds the recorded
        // game's totals, exactly as a save at the recording position.
        CGame expected = stored;
        for (int slot = 0; slot < 2; ++slot)
            expected.Teams[std::size_t(slot)].TeamTotal = c.expected[std::size_t(slot)];
        CGame reviewing = read;
        // EnterReview and GotoPosition move the current position to end 2 before the write; the
        // bytes must still hold the recorded totals.
        reviewing.EnterReview();
        reviewing.GotoPosition(2, 0, 0);
        EXPECT_EQ(writeGameFile(modelDoc_, reviewing), build("6.1.0", modelDoc_, expected));
    }
}

// Only 32 bits are stored: a longer duration is saved as the longest one, and
// the tags after it are still read.
TEST_F(GameFileTest, TagDurationBeyond32BitsIsSavedAsTheLongest)
{
    // Durations of plus and minus 2^40 come back clamped to the qint32 limits. The third tag and a
    // later stone's remark show that reading stays in step after them.
    CGame game = *modelGame_;
    QList<CTagEvent>& tags = game.Ends[0].Stones[4].Tags;
    tags = {{1, qint64(1) << 40, QStringLiteral("Long"), QString()},
            {2, -(qint64(1) << 40), QStringLiteral("Back"), QString()},
            {3, 7, QStringLiteral("After"), QStringLiteral("ok")}};
    DocumentFields doc;
    CGame read = *blankGame_;
    ASSERT_TRUE(readGameFile(writeGameFile(modelDoc_, game), doc, read).ok);
    const QList<CTagEvent>& back = read.Ends[0].Stones[4].Tags;
    ASSERT_EQ(back.size(), 3);
    EXPECT_EQ(back[0].TagDuration, std::numeric_limits<qint32>::max());
    EXPECT_EQ(back[1].TagDuration, std::numeric_limits<qint32>::min());
    EXPECT_EQ(back[2], tags[2]);
    EXPECT_EQ(read.Ends[1].Stones[15].Remark, game.Ends[1].Stones[15].Remark);
}

// A file cut anywhere fails as a whole and leaves the document as it was,
// except inside the last stone's tag list: the stone then keeps the tags read.
TEST_F(GameFileTest, TruncatedFileFailsAtEveryByte)
{
    CStone& last = modelGame_->Ends[1].Stones[15];
    last.Tags = {{1700000001, 4, QStringLiteral("Tap"), QStringLiteral("Hit")},
                 {1700000002, 9, QStringLiteral("Roll"), QStringLiteral("Out")}};
    GameFileBuilder builder(QStringLiteral("6.1.0"), {});
    const QByteArray file = builder.build(modelDoc_, *modelGame_);
    // tagList is where the last stone's tag count starts. Adding its two bytes and each tag's
    // size, in the forms this builder uses, gives where each tag ends. The last of these ends must
    // be the file's size.
    const qsizetype tagList = builder.tagCountOffsets.last();
    qsizetype tagEnds[2];
    qsizetype end = tagList + 2;
    for (int k = 0; k < 2; ++k) {
        const CTagEvent& t = last.Tags[k];
        end += Bytes()
                   .longTime(t.TagTime)
                   .i32(qint32(t.TagDuration))
                   .utf16(t.TagName)
                   .utf16(t.TagOutcome)
                   .size();
        tagEnds[k] = end;
    }
    ASSERT_EQ(end, file.size());

    // The sentinel city and team name, and a stone's Task of -1 in a blank game, show that a
    // failed read leaves the document and game as they were.
    DocumentFields sentinelDoc;
    sentinelDoc.City = QStringLiteral("unchanged");
    for (qsizetype cut = 0; cut < file.size(); ++cut) {
        DocumentFields doc = sentinelDoc;
        CGame game = *blankGame_;
        game.Teams[0].Text = QStringLiteral("unchanged");
        const GameFileReadResult result = readGameFile(file.left(cut), doc, game);
        // Any cut before the last stone's tag count fails as a whole.
        if (cut < tagList) {
            ASSERT_FALSE(result.ok) << cut;
            ASSERT_EQ(result.error, kUnexpected) << cut;
            ASSERT_EQ(doc, sentinelDoc) << cut;
            ASSERT_EQ(game.Teams[0].Text, QStringLiteral("unchanged")) << cut;
            ASSERT_EQ(game.Ends[0].Stones[0].Task, -1) << cut;
        } else {
            ASSERT_TRUE(result.ok) << cut;
            const qsizetype whole = (cut >= tagEnds[0]) + (cut >= tagEnds[1]);
            ASSERT_EQ(game.Ends[1].Stones[15].Tags, last.Tags.mid(0, whole)) << cut;
        }
    }
}

TEST_F(GameFileTest, CountsAndLengthsBeyondTheFileAreRefused)
{
    GameFileBuilder builder(QStringLiteral("6.1.0"), {});
    const QByteArray file = builder.build(modelDoc_, *modelGame_);
    // Six FF bytes replace a two-byte tag count, so the count becomes 0xFFFF and four more FF
    // bytes follow it.
    const QByteArray hugeCount = QByteArray::fromHex("ffffffffffff");
    auto withHugeCount = [&](qsizetype offset) {
        return file.left(offset) + hugeCount + file.mid(offset + 2);
    };
    const QByteArray version = Bytes().utf16(QStringLiteral("6.1.0")).data();
    // In Bytes' own layout, the first entry gives the city an 8-bit string whose four-byte length
    // is 0xFFFFFFFF. The second gives the city a UTF-16 string with count 0x7FFFFFFF. The last two
    // give huge tag counts to the first stone and to a stone further on. None of these lengths
    // fits in the file, so each file must be refused.
    const QByteArray refused[] = {
        version + QByteArray::fromHex("ffffffffffffff") + file.mid(version.size()),
        version + QByteArray::fromHex("fffeffffffffffffff7f") + file.mid(version.size()),
        withHugeCount(builder.tagCountOffsets.first()),
        withHugeCount(builder.tagCountOffsets[20]),
    };
    for (const QByteArray& bytes : refused) {
        DocumentFields doc;
        CGame game = *blankGame_;
        const GameFileReadResult result = readGameFile(bytes, doc, game);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, kUnexpected);
    }
    // In the last stone the file's end closes the list: the tags present stay.
    DocumentFields doc;
    CGame game = *blankGame_;
    ASSERT_TRUE(readGameFile(withHugeCount(builder.tagCountOffsets.last()), doc, game).ok);
    EXPECT_EQ(game.Ends[1].Stones[15].Tags, modelGame_->Ends[1].Stones[15].Tags);
}

TEST_F(GameFileTest, RecordEndMustAddressAnEndOfTheGame)
{
    // RecordEnd 0 to 19 is accepted, and 20 or more is refused. The expected sheet direction is
    // FirstEndDirection for an even end and the other direction for an odd end, so end 19 from
    // direction 1 gives 0. A negative RecordEnd reads as end 0 with the file's direction.
    const struct
    {
        qint32 recordEnd;
        qint32 firstEndDirection;
        bool ok;
        qint32 sheetDirection;
        qint32 readEnd; // the game's RecordEnd once read
    } cases[] = {
        {0, 0, true, 0, 0},
        {1, 0, true, 1, 1},
        {0, 1, true, 1, 0},
        {1, 1, true, 0, 1},
        {19, 1, true, 0, 19},
        {20, 0, false, 0, 0},
        {std::numeric_limits<qint32>::max(), 0, false, 0, 0},
        // Negative: the file holds no end; the game has its one default end.
        {-1, 0, true, 0, 0},
        {-1, 1, true, 1, 0},
        {std::numeric_limits<qint32>::min(), 0, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recordEnd);
        CGame model = *modelGame_;
        model.setRecordingPosition({c.recordEnd, 3, 1, 0});
        // The shared model document is changed in place; every case sets the direction it needs.
        modelDoc_.FirstEndDirection = c.firstEndDirection;
        DocumentFields doc;
        CGame game = *blankGame_;
        // The builder clamps the ends it writes, so RecordEnd 20 or more still gives a well-formed
        // file that only the reader refuses.
        const GameFileReadResult result = readGameFile(build("6.1.0", modelDoc_, model), doc, game);
        ASSERT_EQ(result.ok, c.ok);
        if (!c.ok) {
            EXPECT_EQ(result.error, kUnexpected);
            continue;
        }
        // Both the current and the recording position take the stored one, with the end replaced
        // by the end that was read.
        EXPECT_EQ(game.currentPosition(), (GamePosition{c.readEnd, 3, 1, 0}));
        EXPECT_EQ(game.recordingPosition(), (GamePosition{c.readEnd, 3, 1, 0}));
        EXPECT_EQ(game.SheetDirection, c.sheetDirection);
        if (c.recordEnd < 0) {
            // Nothing of the model's first end was read.
            const auto endOf = [](const CGame& g) {
                const CEnd& end = g.Ends[0];
                return std::tuple(end.FirstThrowerFlag, end.EndScore[0], end.EndScore[1],
                                  end.EndStartTime, end.Stones[0].Points, end.Stones[15].Remark);
            };
            EXPECT_EQ(endOf(game), endOf(*blankGame_));
            EXPECT_NE(endOf(game), endOf(*modelGame_));
            // Saved again, it holds that one end and reads back the same.
            DocumentFields again;
            CGame reread = *blankGame_;
            const QByteArray saved = writeGameFile(doc, game);
            ASSERT_TRUE(readGameFile(saved, again, reread).ok);
            EXPECT_EQ(reread.recordingPosition(), game.recordingPosition());
            EXPECT_EQ(writeGameFile(again, reread), saved);
        }
    }
}

TEST_F(GameFileTest, ReadingSetsTheDocumentsViewAndCaption)
{
    // RotateRight comes from the settings, and ShowRotate is reset, whatever the document held
    // before the read.
    Settings::write(Key::Options::RotateRight, 1);
    DocumentFields doc;
    doc.ShowRotate = 1;
    CGame game = *blankGame_;
    ASSERT_TRUE(readGameFile(build("6.1.0", modelDoc_, *modelGame_), doc, game).ok);
    EXPECT_EQ(doc.Competition, (CIDString{QStringLiteral("WCC €"), -1}));
    EXPECT_EQ(doc.ShowRotate, 0);
    EXPECT_EQ(doc.RotateRight, 1);
    // The model's GameState 6 gives this caption in the English texts.
    EXPECT_EQ(doc.StateCaption, QStringLiteral("in progress"));
    EXPECT_EQ(game.currentPosition(), modelGame_->recordingPosition());
}

TEST_F(GameFileTest, OlderFilesTakeMixedDoublesFromTheSettings)
{
    // Below "5.4.0" the file has no MixedDoubles word and the setting decides; from "5.4.0" on,
    // the stored word wins. Each stored value differs from the setting, so the source shows, and
    // "5.3.9" checks the boundary.
    const struct
    {
        const char* version;
        int setting;
        qint32 stored;
        qint32 expected;
    } cases[] = {
        {"4.0", 1, 0, 1},   {"5.0.2", 0, 1, 0}, {"5.3.9", 1, 0, 1},
        {"5.4.0", 1, 0, 0}, {"6.1.0", 0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        Settings::write(Key::Options::MixedDoubles, c.setting);
        // This changes the shared model, and each case overwrites it.
        modelGame_->MixedDoubles = c.stored;
        DocumentFields doc;
        CGame game = *blankGame_;
        ASSERT_TRUE(readGameFile(build(c.version, modelDoc_, *modelGame_), doc, game).ok);
        EXPECT_EQ(game.MixedDoubles, c.expected);
    }
}

// The path overloads write and read real files; a missing file and a missing folder give the open
// and save error texts.
TEST_F(GameFileTest, FilesOnDisk)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("game.cus"));
    CGame game = *modelGame_;
    ASSERT_TRUE(writeGameFile(path, modelDoc_, game).ok);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), build("6.1.0", modelDoc_, *modelGame_));
    DocumentFields doc;
    CGame read = *blankGame_;
    ASSERT_TRUE(readGameFile(path, doc, read).ok);
    EXPECT_EQ(read.Ends[1].Stones[15].Comment, modelGame_->Ends[1].Stones[15].Comment);

    const GameFileReadResult missing =
        readGameFile(dir.filePath(QStringLiteral("none.cus")), doc, read);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, QLatin1String(GameFileText::FailedToOpen));
    const GameFileWriteResult unwritable =
        writeGameFile(dir.filePath(QStringLiteral("no/such/folder/game.cus")), doc, read);
    EXPECT_FALSE(unwritable.ok);
    EXPECT_EQ(unwritable.error, QLatin1String(GameFileText::FailedToSave));
}

// Positions are taken as stored: a MIS whose fields add up past 32 bits is still
// a chosen MIS, and saving keeps it. Disabled until CGame::ApplyMisDefault tests
// the MIS fields without adding them in 32 bits (found by fuzz_gamefile).
TEST_F(GameFileTest, SavingKeepsAStoredMisWhateverItsValues)
{
    const qint32 big = std::numeric_limits<qint32>::max();
    modelGame_->GameState = 8;
    modelGame_->setMisPosition({big, big, 2, 0}); // adds up to 2^32
    DocumentFields doc;
    CGame game = *blankGame_;
    ASSERT_TRUE(readGameFile(build("6.1.0", modelDoc_, *modelGame_), doc, game).ok);
    // The write's result is not checked; the test checks that writing leaves the MIS and label
    // that were read.
    writeGameFile(doc, game);
    EXPECT_EQ(game.misPosition(), (GamePosition{big, big, 2, 0}));
    EXPECT_EQ(game.MisLabel, modelGame_->MisLabel);
}
