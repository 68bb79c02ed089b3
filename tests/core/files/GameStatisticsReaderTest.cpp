#include "GameFileBuilder.h"

#include "core/files/GameFile.h"
#include "core/record/GameJson.h"

#include "support/TestSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Everything the statistics and the pace take from a game: the teams, the
// game's fields and positions, and in all twenty ends the end's numbers and
// start time and each stone's player, judgement and delivery time.
QString statisticsView(const CGame& game)
{
    QJsonObject o = gameToJson(game);
    for (const char* text : {"MisLabel", "SummaryText1", "SummaryText2", "SummaryText3"})
        o.remove(QLatin1String(text));
    QJsonArray ends;
    for (const CEnd& end : game.Ends) {
        QJsonArray numbers = {end.FirstThrowerFlag, end.EndValue1, end.EndValue2, end.EndScore[0],
                              end.EndScore[1]};
        numbers.append(end.EndStartTime);
        for (const CStone& s : end.Stones) {
            for (const qint32 v :
                 {s.StoneFlag, s.TeamId, s.PlayerIndex, s.PlayerId, s.Task, s.Handle, s.Points})
                numbers.append(v);
            numbers.append(s.DeliveryTime);
        }
        ends.append(numbers);
    }
    o[QStringLiteral("Ends")] = ends;
    o[QStringLiteral("SheetDirection")] = game.SheetDirection;
    o[QStringLiteral("ReviewMode")] = game.ReviewMode;
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

} // namespace

class GameStatisticsReaderTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        loadLanguage(QStringLiteral("ENG"));
        blankGame_ = std::make_unique<CGame>();
        modelGame_ = std::make_unique<CGame>(*blankGame_);
        fillModel(modelDoc_, *modelGame_);
    }

    QByteArray build(const char* version, const CGame& game, BuildOptions options = {})
    {
        return GameFileBuilder(QLatin1String(version), options).build(modelDoc_, game);
    }

    std::unique_ptr<CGame> blankGame_;
    DocumentFields modelDoc_;
    std::unique_ptr<CGame> modelGame_;
};

// One reader takes a run of files, good and bad, long and short: each is
// accepted or refused as the whole read does it, and each accepted one gives
// the figures the whole read gives a new document, whatever came before it.
TEST_F(GameStatisticsReaderTest, ReadsWhatTheWholeReadReadsForTheStatistics)
{
    // Twenty ends with shots in every one of them, and the same game stored
    // without ends (its default end counts) or with RecordEnd beyond the game.
    CGame longGame = *modelGame_;
    for (int e = 2; e < CGame::EndCount; ++e) {
        CEnd& end = longGame.Ends[std::size_t(e)];
        end.FirstThrowerFlag = e % 2;
        end.EndScore = {e % 3, e % 2};
        end.EndStartTime = 1700000000 + e * 1000;
        for (int i = 0; i < CEnd::StoneCount; ++i) {
            end.Stones[std::size_t(i)].Task = (e + i) % 11;
            end.Stones[std::size_t(i)].Points = (e * i) % 5;
            end.Stones[std::size_t(i)].Remark = QStringLiteral("r%1").arg(i);
            end.Stones[std::size_t(i)].DeliveryTime = 1700000000 + e * 1000 + i * 40;
        }
    }
    longGame.setRecordingPosition({19, 3, 1, 1});
    longGame.GameState = 8;
    CGame noEnds = longGame;
    noEnds.setRecordingPosition({-1, 2, 1, 1});
    CGame beyond = longGame;
    beyond.setRecordingPosition({20, 0, 0, 0});

    QList<QByteArray> files;
    for (const auto& [version, options] :
         {std::pair{"6.1.0", BuildOptions{}}, std::pair{"4.0", BuildOptions{true, false}},
          std::pair{"6.0.0", BuildOptions{false, true}}, std::pair{"5.0.2", BuildOptions{}}}) {
        const QByteArray whole = build(version, *modelGame_, options);
        files.append(build(version, longGame, options));
        for (qsizetype cut = 0; cut <= whole.size(); ++cut) {
            files.append(whole.left(cut));
            if (cut % 997 == 0) // now and then a long game between the cuts
                files.append(build(version, cut % 2 ? noEnds : longGame, options));
        }
        files.append(build(version, noEnds, options));
        files.append(build(version, beyond, options));
    }
    // Tag counts and text lengths beyond the file.
    GameFileBuilder builder(QStringLiteral("6.1.0"), {});
    const QByteArray file = builder.build(modelDoc_, *modelGame_);
    for (const qsizetype at : {builder.tagCountOffsets.first(), builder.tagCountOffsets.last()})
        files.append(file.left(at) + QByteArray::fromHex("ffffffffffff") + file.mid(at + 2));
    const QByteArray version = Bytes().utf16(QStringLiteral("6.1.0")).data();
    files.append(version + QByteArray::fromHex("fffeffffffffffffff7f") + file.mid(version.size()));
    files.append(build("6.1.0", noEnds));
    // A file without times right after one with them: the times are a new game's again.
    files.append(build("6.1.0", longGame));
    files.append(build("5.0.2", longGame));

    GameStatisticsReader reader;
    int accepted = 0;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QByteArray& bytes = files.at(i);
        DocumentFields doc;
        CGame game = *blankGame_;
        const GameFileReadResult whole = readGameFile(bytes, doc, game);
        const GameFileReadResult lean = reader.read(bytes);
        ASSERT_EQ(lean.ok, whole.ok) << i << " of " << files.size();
        ASSERT_EQ(lean.error, whole.error) << i;
        if (whole.ok) {
            ++accepted;
            ASSERT_EQ(statisticsView(reader.game()), statisticsView(game)) << i;
        }
    }
    EXPECT_GT(accepted, 40);
}
