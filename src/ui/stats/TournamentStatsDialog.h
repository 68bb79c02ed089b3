#pragma once

#include "core/stats/Tournament.h"

#include <QDialog>
#include <QElapsedTimer>

#include <memory>
#include <vector>

class CSplitFrame;
class Prompts;
class QListWidget;
class QProgressDialog;
class QPushButton;

// The tournament window: one team followed over saved games. It holds the
// tournament while it is open; the games are added with Add games, their
// totals shown in the statistics report and the diagram. Its caption is the
// tournament's title, which the report and the diagram put in front of theirs.
class CTournamentStatsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CTournamentStatsDialog(Prompts& prompts, QWidget* parent = nullptr);
    ~CTournamentStatsDialog() override;

    // The tournament command of a game window: the window, run modally.
    static void runForGame(CSplitFrame& frame);

    CTournament& tournament() { return *tournament_; }
    QListWidget* fileList() const { return files_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* statisticsButton() const { return statistics_; }
    QPushButton* diagramButton() const { return diagram_; }
    QPushButton* lineScoreButton() const { return lineScore_; }

    // Add games: the file dialog, then every chosen file in its order.
    void addGames();
    // Adds files one after the other, with a progress window that can stop
    // them (the games added until then stay). An unreadable file is reported
    // and skipped.
    void addFiles(const QStringList& paths);
    void showStatistics();
    void showDiagram();
    // The line score of the followed team over the games, each file read again.
    void showLineScore();

protected:
    // The file dialog of Add games; an empty list when it did not end with OK.
    virtual QStringList chooseFiles();
    // Runs one of the three question dialogs modally (exec).
    virtual int runQuestion(QDialog& question);
    // Runs the report or diagram window modally (exec).
    virtual void runWindow(QDialog& window);

private:
    class Questions;

    // A game of the tournament: its file, and the side of the followed team
    // when the user chose it (-1: the side with the team's name).
    struct AddedGame
    {
        QString path;
        int side = -1;
    };

    void showState();
    // The questions of the tournament, asked with the progress out of the way.
    int askQuestion(QDialog& question);
    template <typename Ask> auto withoutProgress(Ask ask);

    Prompts& prompts_;
    std::unique_ptr<Questions> questions_;
    std::unique_ptr<CTournament> tournament_;
    QListWidget* files_;
    QPushButton* add_;
    QPushButton* statistics_;
    QPushButton* diagram_;
    QPushButton* lineScore_;
    std::vector<AddedGame> added_;
    int chosenSide_ = -1;                 // the side answered for the file being added
    QProgressDialog* progress_ = nullptr; // while files are being added
    QElapsedTimer quiet_;                 // since the last question or message
};
