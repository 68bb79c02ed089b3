#pragma once

#include "core/analytics/GamePace.h"
#include "core/analytics/LineScore.h"

#include <QDialog>
#include <QStringList>

class CGame;
class CSplitFrame;
class QLabel;
class QPushButton;
class QTableWidget;

// The line score of one game as the scoreboard shows it (the hammer of each
// end marked), each team's end efficiency and the pace of the ends and the
// teams. Copy puts the same figures as text on the clipboard.
class CLineScoreDialog : public QDialog
{
    Q_OBJECT

public:
    // path: the game's file, named at the top of the copied text (none when empty).
    explicit CLineScoreDialog(const CGame& game, const QString& path = QString(),
                              QWidget* parent = nullptr);

    // The window over the game window's game, modal.
    static void runForGame(CSplitFrame& frame);

    QTableWidget* lineScoreTable() const { return lineScore_; }
    QTableWidget* efficiencyTable() const { return efficiency_; }
    QTableWidget* endPaceTable() const { return endPace_; }
    QTableWidget* teamPaceTable() const { return teamPace_; }
    const QString& text() const { return text_; }

    void copyText();

private:
    void fillLineScore(const GameLineScore& score);
    void fillEfficiency(const GameLineScore& score);
    void fillPace(const GameLineScore& score, const GamePace& pace);

    QTableWidget* lineScore_;
    QLabel* summary_;
    QTableWidget* efficiency_;
    QTableWidget* endPace_;
    QTableWidget* teamPace_;
    QPushButton* copy_;
    QPushButton* close_;
    QString text_;
};

// The line score of a team followed over a tournament: a line per game with
// the score and the team's efficiency, the totals of the team and of its
// opponents, and the files that could not be read for it.
class CTournamentLineScoreDialog : public QDialog
{
    Q_OBJECT

public:
    // unread: one line per game left out, naming the file and why.
    CTournamentLineScoreDialog(const TournamentForm& form, const QStringList& unread,
                               QWidget* parent = nullptr);

    QTableWidget* gamesTable() const { return games_; }
    QTableWidget* efficiencyTable() const { return efficiency_; }
    const QString& text() const { return text_; }

    void copyText();

private:
    QTableWidget* games_;
    QTableWidget* efficiency_;
    QPushButton* copy_;
    QPushButton* close_;
    QString text_;
};
