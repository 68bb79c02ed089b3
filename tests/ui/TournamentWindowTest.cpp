#include "ui/app/SplitFrame.h"
#include "ui/entry/ShotEntryForm.h"
#include "ui/stats/DiagramDialog.h"
#include "ui/stats/StatsDialog.h"
#include "ui/stats/TournamentDialogs.h"
#include "ui/stats/TournamentStatsDialog.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"
#include "core/files/Document.h"
#include "core/record/Game.h"
#include "core/stats/StatsReport.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

const PlayerNames kSui{QStringLiteral("Ann"), QStringLiteral("Bea"), QStringLiteral("Cleo"),
                       QStringLiteral("Dora"), QStringLiteral("Eve")};

// The tournament window with its file dialog, questions and report windows
// answered by the test, each call noted.
class ScriptedTournamentWindow : public CTournamentStatsDialog
{
public:
    using CTournamentStatsDialog::CTournamentStatsDialog;

    QStringList files;                      // what the file dialog returns
    QStringList asked;                      // class names of the questions shown
    std::function<int(QDialog&)> answer;    // null: OK as the dialog stands
    QStringList windows;                    // class names of the windows opened
    std::function<void(QDialog&)> onWindow; // looks at an opened window

protected:
    QStringList chooseFiles() override { return files; }
    int runQuestion(QDialog& question) override
    {
        asked.append(QString::fromLatin1(question.metaObject()->className()));
        return answer ? answer(question) : int(QDialog::Accepted);
    }
    void runWindow(QDialog& window) override
    {
        windows.append(QString::fromLatin1(window.metaObject()->className()));
        if (onWindow)
            onWindow(window);
    }
};

// Prompts that can act when a message is shown.
class WatchingPrompts : public ScriptedPrompts
{
public:
    std::function<void()> onMessage;
    void message(const QString& text, Icon icon) override
    {
        ScriptedPrompts::message(text, icon);
        if (onMessage)
            onMessage();
    }
};

} // namespace

class TournamentWindowTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        loadLanguage(QStringLiteral("ENG"));
        Settings::write(Key::Setup::Path, folder_.path());
    }

    // A saved game of one end: every stone of team 1 of the file scores
    // (player index + base) % 5 points, team 2's stones score 1.
    QString saveGame(const QString& name, const QString& team1, const QString& team2,
                     const PlayerNames& players1, int base = 0)
    {
        CTALVStatsDoc document;
        document.OnNewDocument();
        CGame& game = document.game();
        game.Teams[0].Text = team1;
        game.Teams[1].Text = team2;
        for (int i = 0; i < 5; ++i)
            game.Teams[0].Players[std::size_t(i)].Text = players1[std::size_t(i)];
        for (int i = 0; i < 16; ++i) {
            CStone& s = game.currentStone();
            s.Task = i % 11;
            s.Handle = i % 2;
            s.Points = game.CurrentTeamSlot() == 0 ? (game.CurrentPlayer + base) % 5 : 1;
            game.SetGameState(6);
            game.NextStone();
        }
        const QString path = folder_.filePath(name);
        ScriptedPrompts prompts;
        EXPECT_TRUE(document.SaveAs(path, prompts));
        return path;
    }

    // Team 2 of the file is the followed team: its players carry the names.
    QString saveGameAsTeam2(const QString& name, const QString& team1, const QString& team2,
                            const PlayerNames& players2)
    {
        const QString path = saveGame(name, team1, team2, {});
        CTALVStatsDoc document;
        ScriptedPrompts prompts;
        EXPECT_TRUE(document.OpenDocument(path, prompts));
        for (int i = 0; i < 5; ++i)
            document.game().Teams[1].Players[std::size_t(i)].Text = players2[std::size_t(i)];
        EXPECT_TRUE(document.SaveAs(path, prompts));
        return path;
    }

    static QByteArray cliTournament(const QStringList& files)
    {
        QProcess cli;
        cli.start(QCoreApplication::applicationDirPath() + QStringLiteral("/talvstats-cli"),
                  QStringList{QStringLiteral("tournament"), QStringLiteral("--team"),
                              QStringLiteral("SUI")} +
                      files);
        EXPECT_TRUE(cli.waitForFinished(30000));
        EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        return cli.readAllStandardOutput();
    }

    QTemporaryDir folder_;
    WatchingPrompts prompts_;
};

// Three games of SUI: as team 1, as team 2 of the file, and with two players
// exchanged. Only the first game asks; the totals are the command line's.
TEST_F(TournamentWindowTest, FollowsTheTeamOverGamesAsTheCommandLineDoes)
{
    const QString first =
        saveGame(QStringLiteral("a.cus"), QStringLiteral("SUI"), QStringLiteral("CAN"), kSui);
    const QString asTeam2 = saveGameAsTeam2(QStringLiteral("b.cus"), QStringLiteral("NOR"),
                                            QStringLiteral("SUI"), kSui);
    PlayerNames exchanged = kSui;
    std::swap(exchanged[0], exchanged[2]);
    const QString swapped = saveGame(QStringLiteral("c.cus"), QStringLiteral("SUI"),
                                     QStringLiteral("SWE"), exchanged, 2);

    ScriptedTournamentWindow window(prompts_);
    window.files = {first, asTeam2, swapped};
    QTest::mouseClick(window.addButton(), Qt::LeftButton);

    EXPECT_EQ(window.asked, (QStringList{QStringLiteral("CTournamentTeamDialog"),
                                         QStringLiteral("CTournamentFirstGamePlayerDialog")}));
    EXPECT_TRUE(prompts_.messages.isEmpty()) << prompts_.messages.join(u'|').toStdString();
    ASSERT_EQ(window.tournament().games(), 3);
    ASSERT_EQ(window.fileList()->count(), 3);
    EXPECT_EQ(window.fileList()->item(1)->text(), CTournament::fileListLine(asTeam2));
    EXPECT_EQ(window.fileList()->item(1)->toolTip(), QDir::toNativeSeparators(asTeam2));
    EXPECT_TRUE(window.windowTitle().contains(QStringLiteral("SUI")));

    // The report window shows the command line's report under the window's title.
    const QByteArray expected = cliTournament({first, asTeam2, swapped});
    ASSERT_FALSE(expected.isEmpty());
    QString shown, title;
    window.onWindow = [&](QDialog& opened) {
        const CStatsReport& report = dynamic_cast<CStatsDialog&>(opened).report();
        shown = report.exportText(false);
        title = report.title();
    };
    QTest::mouseClick(window.statisticsButton(), Qt::LeftButton);
    ASSERT_EQ(window.windows, QStringList{QStringLiteral("CStatsDialog")});
    EXPECT_TRUE(title.startsWith(window.windowTitle() + QStringLiteral(": ")))
        << title.toStdString();
    const auto body = [](const QString& text) { return text.section(u'\n', 1); };
    EXPECT_EQ(body(shown), body(QString::fromUtf8(expected)));
    EXPECT_TRUE(shown.contains(QStringLiteral("Cleo")));

    // The diagram: one point per game, the followed team against text 1187.
    window.onWindow = [&](QDialog& opened) {
        const Diagram::DiagramData& diagram = dynamic_cast<CDiagramDialog&>(opened).diagram();
        EXPECT_TRUE(diagram.tournament);
        EXPECT_EQ(diagram.lastPoint, 2);
        EXPECT_EQ(diagram.teams.names[0], QStringLiteral("SUI"));
        EXPECT_EQ(diagram.teams.names[1], Texts::get(1187));
    };
    QTest::mouseClick(window.diagramButton(), Qt::LeftButton);
    EXPECT_EQ(window.windows.size(), 2);
    EXPECT_EQ(window.windows.value(1), QStringLiteral("CDiagramDialog"));
}

// A later game with a player who is not among the tournament's asks with the
// player dialog; its choice is taken, and Cancel skips that game only.
TEST_F(TournamentWindowTest, AnUnknownPlayerIsAskedForAndCancelSkipsTheGame)
{
    PlayerNames withNewcomer = kSui;
    withNewcomer[1] = QStringLiteral("Fay");
    const QString first =
        saveGame(QStringLiteral("a.cus"), QStringLiteral("SUI"), QStringLiteral("CAN"), kSui);
    const QString newcomer = saveGame(QStringLiteral("b.cus"), QStringLiteral("SUI"),
                                      QStringLiteral("NOR"), withNewcomer);
    ScriptedTournamentWindow window(prompts_);
    window.addFiles({first});
    ASSERT_EQ(window.tournament().games(), 1);

    QList<CStatsData::PlayerMap> offered;
    window.answer = [&](QDialog& question) {
        auto& players = dynamic_cast<CTournamentPlayerDialog&>(question);
        offered.append(players.map());
        return int(QDialog::Rejected);
    };
    window.addFiles({newcomer});
    EXPECT_EQ(window.tournament().games(), 1);
    EXPECT_EQ(window.fileList()->count(), 1);

    window.answer = [&](QDialog& question) {
        auto& players = dynamic_cast<CTournamentPlayerDialog&>(question);
        players.choose(1, 4); // Fay counts as the alternate
        return int(QDialog::Accepted);
    };
    window.addFiles({newcomer});
    EXPECT_EQ(window.tournament().games(), 2);
    EXPECT_EQ(offered, (QList<CStatsData::PlayerMap>{CStatsData::IdentityMap}));
    EXPECT_EQ(window.asked.size(), 4); // side and players of the first game, twice the map
}

// Statistics needs a game, the diagram 2 to 19; a file chosen twice counts twice.
TEST_F(TournamentWindowTest, StatisticsAndDiagramFollowTheNumberOfGames)
{
    const QString game =
        saveGame(QStringLiteral("a.cus"), QStringLiteral("SUI"), QStringLiteral("CAN"), kSui);
    ScriptedTournamentWindow window(prompts_);
    const struct
    {
        int games;
        bool statistics, diagram;
    } steps[] = {
        {0, false, false}, {1, true, false}, {2, true, true}, {19, true, true}, {20, true, false}};
    for (const auto& step : steps) {
        while (window.tournament().games() < step.games)
            window.addFiles(QStringList(step.games - window.tournament().games(), game));
        EXPECT_EQ(window.tournament().games(), step.games);
        EXPECT_EQ(window.fileList()->count(), step.games);
        EXPECT_EQ(window.statisticsButton()->isEnabled(), step.statistics) << step.games;
        EXPECT_EQ(window.diagramButton()->isEnabled(), step.diagram) << step.games;
    }
}

// The file dialog closed without OK says so; an unreadable file is reported
// and skipped while the others are added.
TEST_F(TournamentWindowTest, FileDialogWithoutFilesAndUnreadableFiles)
{
    ScriptedTournamentWindow window(prompts_);
    QTest::mouseClick(window.addButton(), Qt::LeftButton);
    EXPECT_EQ(prompts_.messages, QStringList{Texts::get(5144)});
    EXPECT_FALSE(Texts::get(5144).isEmpty());

    const QString first =
        saveGame(QStringLiteral("a.cus"), QStringLiteral("SUI"), QStringLiteral("CAN"), kSui);
    const QString second =
        saveGame(QStringLiteral("b.cus"), QStringLiteral("NOR"), QStringLiteral("SUI"), {});
    const QString garbage = folder_.filePath(QStringLiteral("garbage.cus"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a game file at all");
    file.close();
    const QString missing = folder_.filePath(QStringLiteral("missing.cus"));

    prompts_.messages.clear();
    prompts_.messageIcons.clear();
    window.files = {first, garbage, missing, second, folder_.path()};
    window.addGames();
    EXPECT_EQ(window.tournament().games(), 2);
    EXPECT_EQ(window.fileList()->count(), 2);
    ASSERT_EQ(prompts_.messages.size(), 3) << prompts_.messages.join(u'|').toStdString();
    EXPECT_TRUE(prompts_.messages[0].startsWith(QDir::toNativeSeparators(garbage)));
    EXPECT_TRUE(prompts_.messages[1].startsWith(QDir::toNativeSeparators(missing)));
    for (const Prompts::Icon icon : prompts_.messageIcons)
        EXPECT_EQ(icon, Prompts::Icon::Error);
}

// Stopping the progress keeps the games added until then.
TEST_F(TournamentWindowTest, CancellingTheProgressKeepsTheGamesAdded)
{
    const QString first =
        saveGame(QStringLiteral("a.cus"), QStringLiteral("SUI"), QStringLiteral("CAN"), kSui);
    const QString later =
        saveGame(QStringLiteral("b.cus"), QStringLiteral("SUI"), QStringLiteral("NOR"), kSui);
    const QString missing = folder_.filePath(QStringLiteral("missing.cus"));
    ScriptedTournamentWindow window(prompts_);
    // The user stops while the message about the unreadable file is shown.
    prompts_.onMessage = [&] {
        auto* progress = window.findChild<QProgressDialog*>(QStringLiteral("progress"));
        ASSERT_TRUE(progress);
        progress->cancel();
    };
    window.addFiles({first, later, missing, later, later});
    EXPECT_EQ(window.tournament().games(), 2);
    EXPECT_EQ(window.fileList()->count(), 2);
    EXPECT_TRUE(window.statisticsButton()->isEnabled());
    EXPECT_TRUE(window.diagramButton()->isEnabled());
}

// A question asked while several games are added stays on top: the progress
// window, modal itself, would take its keys and clicks.
TEST_F(TournamentWindowTest, TheProgressStaysAwayWhileAQuestionIsOpen)
{
    const QString first =
        saveGame(QStringLiteral("a.cus"), QStringLiteral("SUI"), QStringLiteral("CAN"), kSui);
    const QString later =
        saveGame(QStringLiteral("b.cus"), QStringLiteral("SUI"), QStringLiteral("NOR"), kSui);
    ScriptedTournamentWindow window(prompts_);
    window.show();
    int progressShown = 0;
    window.answer = [&](QDialog&) {
        QTest::qWait(800); // the user takes a while to answer
        auto* progress = window.findChild<QProgressDialog*>(QStringLiteral("progress"));
        progressShown += progress && progress->isVisible() ? 1 : 0;
        return int(QDialog::Accepted);
    };
    window.addFiles({first, later, later});
    EXPECT_EQ(window.asked.size(), 2); // the side and the players of the first game
    EXPECT_EQ(progressShown, 0);
    EXPECT_EQ(window.tournament().games(), 3);
}

// The side dialog: the first game preselects team 1, a later one nothing (OK
// then takes team 2) and asks about the known team; each team shows its
// stone colour.
TEST_F(TournamentWindowTest, SideDialogPreselectionAndColours)
{
    CTALVStatsDoc doc;
    doc.OnNewDocument();
    doc.game().Teams[0].Text = QStringLiteral("A&B");
    doc.game().Teams[1].Text = QStringLiteral("CAN");
    doc.fields().Dark = 0x0000ff;  // red
    doc.fields().Light = 0xff0000; // blue

    CTournamentTeamDialog first(doc.game(), doc.fields(), QString());
    EXPECT_TRUE(first.teamButton(0)->isChecked());
    EXPECT_EQ(first.side(), 0);
    EXPECT_FALSE(first.findChild<QLabel*>(QStringLiteral("question")));
    EXPECT_EQ(first.teamButton(0)->text(), QStringLiteral("A&&B"));
    for (const int side : {0, 1}) {
        const QImage stone = first.teamButton(side)->icon().pixmap(16, 16).toImage();
        EXPECT_EQ(stone.pixelColor(8, 8), side == 0 ? QColor(Qt::red) : QColor(Qt::blue));
    }

    CTournamentTeamDialog later(doc.game(), doc.fields(), QStringLiteral("SUI"));
    EXPECT_FALSE(later.teamButton(0)->isChecked());
    EXPECT_FALSE(later.teamButton(1)->isChecked());
    EXPECT_EQ(later.side(), 1);
    auto* question = later.findChild<QLabel*>(QStringLiteral("question"));
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text(), Texts::get(5136).arg(QStringLiteral("SUI")));
    later.teamButton(0)->click();
    EXPECT_EQ(later.side(), 0);
}

// The first game's players: names editable, a position placed on a row hands
// the row that held it the old position.
TEST_F(TournamentWindowTest, FirstGamePlayersKeepEachPositionOnce)
{
    const QStringList words = CTournament::positionWords(false);
    CTournamentFirstGamePlayerDialog dialog(kSui, words);
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(dialog.nameField(row)->text(), kSui[std::size_t(row)]);
        EXPECT_EQ(dialog.positionList(row)->currentText(), words[row]);
        EXPECT_EQ(dialog.positionList(row)->count(), 5);
    }
    EXPECT_EQ(dialog.positionList(0)->itemText(0), QStringLiteral("Fourth"));
    EXPECT_EQ(dialog.names(), kSui);

    dialog.nameField(4)->setText(QStringLiteral("Zoe"));
    // Ann played Third: Cleo takes the lead.
    QComboBox* annsPosition = dialog.positionList(0);
    Q_EMIT annsPosition->activated(annsPosition->findText(words[2]));
    EXPECT_EQ(dialog.positionList(2)->currentText(), words[0]);
    const PlayerNames expected{QStringLiteral("Cleo"), QStringLiteral("Bea"), QStringLiteral("Ann"),
                               QStringLiteral("Dora"), QStringLiteral("Zoe")};
    EXPECT_EQ(dialog.names(), expected);

    const QStringList mixed = CTournament::positionWords(true);
    CTournamentFirstGamePlayerDialog doubles(kSui, mixed);
    EXPECT_EQ(doubles.positionList(2)->currentText(), mixed[2]);
    EXPECT_NE(mixed[2], words[2]);
}

// The player dialog: a playing position held by another row is exchanged, the
// alternate is free; mixed doubles shows only players 2 and 3.
TEST_F(TournamentWindowTest, PlayerDialogKeepsThePlayingPositionsAPermutation)
{
    const PlayerNames names{QStringLiteral("Bea"), QStringLiteral("Fay"), QStringLiteral("Cleo"),
                            QStringLiteral("Dora"), QStringLiteral("Eve")};
    CTournamentPlayerDialog dialog(names, kSui, {1, 1, 2, 3, 4}, false);
    for (int row = 0; row < 5; ++row)
        ASSERT_TRUE(dialog.referenceList(row)) << row;
    EXPECT_EQ(dialog.referenceList(0)->currentText(), QStringLiteral("Bea"));
    EXPECT_EQ(dialog.referenceList(0)->count(), 5);

    QComboBox* fay = dialog.referenceList(1);
    Q_EMIT fay->activated(0); // Fay stands in for Ann
    EXPECT_EQ(dialog.map(), (CStatsData::PlayerMap{1, 0, 2, 3, 4}));
    dialog.choose(2, 3); // Cleo and Dora exchanged
    EXPECT_EQ(dialog.map(), (CStatsData::PlayerMap{1, 0, 3, 2, 4}));
    dialog.choose(0, 4); // the alternate's index is free: no exchange
    EXPECT_EQ(dialog.map(), (CStatsData::PlayerMap{4, 0, 3, 2, 4}));
    EXPECT_EQ(dialog.referenceList(0)->currentText(), QStringLiteral("Eve"));
    EXPECT_EQ(dialog.referenceList(4)->currentText(), QStringLiteral("Eve"));

    CTournamentPlayerDialog doubles(names, kSui, {0, 1, 9, 3, 4}, true);
    for (const int row : {0, 1, 4})
        EXPECT_FALSE(doubles.referenceList(row)) << row;
    ASSERT_TRUE(doubles.referenceList(2));
    ASSERT_TRUE(doubles.referenceList(3));
    EXPECT_EQ(doubles.map(), (CStatsData::PlayerMap{0, 1, 4, 3, 4})); // above 4 taken as 4
    doubles.choose(3, 0);
    EXPECT_EQ(doubles.map(), (CStatsData::PlayerMap{3, 1, 4, 0, 4}));
}

// The tournament command of a game window marks the game changed and opens
// the tournament window over it, empty.
TEST_F(TournamentWindowTest, TheCommandOpensTheWindowOverTheGame)
{
    CTALVStatsDoc doc;
    doc.OnNewDocument();
    CSplitFrame frame(doc, prompts_);
    frame.show();
    ASSERT_FALSE(doc.IsModified());
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<CTournamentStatsDialog*>(QApplication::activeModalWidget());
        if (!window)
            return;
        opened = window->parentWidget() == &frame && window->tournament().games() == 0 &&
                 !window->statisticsButton()->isEnabled();
        window->reject();
    });
    EXPECT_TRUE(frame.view().controller().Command(EntryCommand::TournamentStatistics));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(doc.IsModified());
}

// The side question shows the stone colours of the file it asks about, not
// those of the game read before.
TEST_F(TournamentWindowTest, TheSideQuestionShowsTheColoursOfItsOwnFile)
{
    const QString first =
        saveGame(QStringLiteral("a.cus"), QStringLiteral("SUI"), QStringLiteral("CAN"), kSui);
    const QString other =
        saveGame(QStringLiteral("b.cus"), QStringLiteral("GER"), QStringLiteral("ITA"), kSui);
    {
        CTALVStatsDoc document;
        ScriptedPrompts prompts;
        ASSERT_TRUE(document.OpenDocument(other, prompts));
        document.fields().Dark = 0x00ff00;  // green
        document.fields().Light = 0xff0000; // blue
        ASSERT_TRUE(document.SaveAs(other, prompts));
    }
    ScriptedTournamentWindow window(prompts_);
    window.addFiles({first});
    QList<QColor> shown;
    window.answer = [&](QDialog& question) {
        auto& side = dynamic_cast<CTournamentTeamDialog&>(question);
        for (const int team : {0, 1})
            shown.append(side.teamButton(team)->icon().pixmap(16, 16).toImage().pixelColor(8, 8));
        return int(QDialog::Rejected);
    };
    window.addFiles({other});
    EXPECT_EQ(shown, (QList<QColor>{QColor(Qt::green), QColor(Qt::blue)}));
    EXPECT_EQ(window.tournament().games(), 1);
}
