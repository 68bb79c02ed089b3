#pragma once

#include "core/stats/Tournament.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;
class QRadioButton;
class CGame;
struct DocumentFields;

// Which side the followed team played in a game: the two team names, each
// beside a filled circle in its stone colour. For the first game (no known
// name) the first team is preselected; later none, and OK without a choice
// takes team 2.
class CTournamentTeamDialog : public QDialog
{
    Q_OBJECT

public:
    CTournamentTeamDialog(const CGame& game, const DocumentFields& colours,
                          const QString& knownTeamName, QWidget* parent = nullptr);

    // The chosen side, 0 or 1 (1 while nothing is chosen).
    int side() const;
    QRadioButton* teamButton(int side) const { return teams_[std::size_t(side & 1)]; }

private:
    std::array<QRadioButton*, 2> teams_{};
};

// The followed team's players as the first game gives them: one editable name
// per player and a list of the position words in which the player is placed.
// Placing a player where another one stands gives that one the old position,
// so each position is held once.
class CTournamentFirstGamePlayerDialog : public QDialog
{
    Q_OBJECT

public:
    CTournamentFirstGamePlayerDialog(const PlayerNames& names, const QStringList& positionWords,
                                     QWidget* parent = nullptr);

    // The reference names by position 0..4 (lead … alternate).
    PlayerNames names() const;
    QLineEdit* nameField(int row) const { return rows_[std::size_t(row)].name; }
    QComboBox* positionList(int row) const { return rows_[std::size_t(row)].position; }
    // Places the player of a row at a position (0..4).
    void place(int row, int position);

private:
    void showPositions();

    struct Row
    {
        QLineEdit* name = nullptr;
        QComboBox* position = nullptr;
    };
    std::array<Row, 5> rows_{};
    std::array<int, 5> positions_{0, 1, 2, 3, 4}; // the position of each row
};

// A later game's players matched to the reference names: one row per player
// with a list of the five reference names, preselected with the proposal. A
// playing position (0..3) chosen in one row that another row holds hands that
// row this row's previous choice; the alternate may be chosen freely. In mixed
// doubles only the rows of players 2 and 3 are shown.
class CTournamentPlayerDialog : public QDialog
{
    Q_OBJECT

public:
    CTournamentPlayerDialog(const PlayerNames& names, const PlayerNames& references,
                            const CStatsData::PlayerMap& proposal, bool mixedDoubles,
                            QWidget* parent = nullptr);

    // The chosen reference index of each player, values above 4 taken as 4.
    CStatsData::PlayerMap map() const;
    // The list of a row; null for a row that is not shown.
    QComboBox* referenceList(int row) const { return lists_[std::size_t(row)]; }
    void choose(int row, int index);

private:
    void showMap();

    CStatsData::PlayerMap map_;
    std::array<QComboBox*, 5> lists_{};
};
