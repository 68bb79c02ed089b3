/*
 * Three modal questions asked while a tournament is built: which side the followed team played,
 * the first game's player names by position, and how a later game's players match the reference
 * names. Each dialog keeps the user's choice in its own member (the radio buttons, positions_ or
 * map_). After every change it resets its combo boxes from that member with signals blocked.
 * Results are read after exec through side(), names() or map(). Two helpers draw a stone icon and
 * add an OK/Cancel box wired to accept and reject.
 */
#include "TournamentDialogs.h"

#include "ui/base/MnemonicText.h"

#include "core/base/Texts.h"
#include "core/files/DocumentFields.h"
#include "core/house/HouseColours.h"
#include "core/record/Game.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Id of the stored question text; its %1 takes the known team name.
constexpr int kWhichTeamTextId = 5136;
constexpr int kStoneSize = 16;

// Draws a black-outlined circle filled with the given colour. The half-pixel inset keeps the
// 1-pixel pen inside the 16-pixel pixmap.
QIcon stoneIcon(qint32 bgr)
{
    QPixmap pixmap(kStoneSize, kStoneSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(toQColor(bgr));
    painter.drawEllipse(QRectF(0.5, 0.5, kStoneSize - 1, kStoneSize - 1));
    painter.end();
    QIcon icon(pixmap);
    // The same pixmap is registered for the Disabled mode, so a disabled button still shows the
    // team's colour.
    icon.addPixmap(pixmap, QIcon::Disabled);
    return icon;
}

QDialogButtonBox* okCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    // OK is the default button, so Enter accepts.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// The position words in the order the lists offer them: the skip's first.
constexpr std::array<int, 5> kListedPositions{3, 2, 1, 0, 4};

} // namespace

CTournamentTeamDialog::CTournamentTeamDialog(const CGame& game, const DocumentFields& colours,
                                             const QString& knownTeamName, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Followed team"));
    auto* layout = new QVBoxLayout(this);
    if (!knownTeamName.isEmpty()) {
        auto* question = new QLabel(Texts::get(kWhichTeamTextId).arg(knownTeamName), this);
        question->setObjectName(QStringLiteral("question"));
        // Plain text, so a team name containing markup characters is shown as typed.
        question->setTextFormat(Qt::PlainText);
        layout->addWidget(question);
    } else {
        layout->addWidget(new QLabel(tr("Which team does the tournament follow?"), this));
    }
    // Team 1's stones are drawn in the Dark colour, team 2's in the Light one.
    const qint32 stoneColours[2] = {colours.Dark, colours.Light};
    for (int side = 0; side < 2; ++side) {
        auto* button =
            new QRadioButton(MnemonicText::literal(game.Teams[std::size_t(side)].Text), this);
        button->setObjectName(QStringLiteral("team%1").arg(side + 1));
        // A team with an empty name is still announced to assistive tools, as "Team 1" or "Team
        // 2".
        button->setAccessibleName(game.Teams[std::size_t(side)].Text.isEmpty()
                                      ? tr("Team %1").arg(side + 1)
                                      : game.Teams[std::size_t(side)].Text);
        button->setIcon(stoneIcon(stoneColours[side]));
        button->setIconSize(QSize(kStoneSize, kStoneSize));
        teams_[std::size_t(side)] = button;
        layout->addWidget(button);
    }
    // Only the first game preselects a team. With a known name no button is checked, and side()
    // then answers 1.
    if (knownTeamName.isEmpty())
        teams_[0]->setChecked(true);
    layout->addWidget(okCancel(this));
}

int CTournamentTeamDialog::side() const
{
    // Answers 0 only while the first button is checked; otherwise it answers 1.
    return teams_[0]->isChecked() ? 0 : 1;
}

CTournamentFirstGamePlayerDialog::CTournamentFirstGamePlayerDialog(const PlayerNames& names,
                                                                   const QStringList& positionWords,
                                                                   QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Players of the followed team"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("The tournament's players by position:"), this));
    auto* grid = new QGridLayout;
    for (int row = 0; row < 5; ++row) {
        Row& r = rows_[std::size_t(row)];
        r.position = new QComboBox(this);
        r.position->setObjectName(QStringLiteral("position%1").arg(row));
        // Each item carries its position number as data, so a combo index is not a position;
        // showPositions maps back with findData. value() gives an empty word for a position the
        // list lacks.
        for (const int position : kListedPositions)
            r.position->addItem(positionWords.value(position), position);
        r.name = new QLineEdit(names[std::size_t(row)], this);
        r.name->setObjectName(QStringLiteral("name%1").arg(row));
        r.name->setAccessibleName(tr("Name of player %1").arg(row + 1));
        r.position->setAccessibleName(tr("Position of player %1").arg(row + 1));
        grid->addWidget(r.position, row, 0);
        grid->addWidget(r.name, row, 1);
        // activated fires only on the user's choice, and place then updates positions_ and every
        // combo.
        connect(r.position, &QComboBox::activated, this, [this, row](int item) {
            place(row, rows_[std::size_t(row)].position->itemData(item).toInt());
        });
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addWidget(okCancel(this));
    // positions_ starts as 0..4, so row n is shown at position n.
    showPositions();
}

// Swaps positions so that positions_ stays a permutation of 0..4. For example, {0,1,2,3,4} with
// place(0,3): row 0's old position 0 goes to row 3, giving {3,1,2,0,4}. Values out of range are
// ignored.
void CTournamentFirstGamePlayerDialog::place(int row, int position)
{
    if (row < 0 || row > 4 || position < 0 || position > 4)
        return;
    const int previous = positions_[std::size_t(row)];
    for (int& other : positions_) {
        if (other == position)
            other = previous;
    }
    positions_[std::size_t(row)] = position;
    showPositions();
}

void CTournamentFirstGamePlayerDialog::showPositions()
{
    for (std::size_t row = 0; row < 5; ++row) {
        // Signals are blocked while the combos are reset from positions_.
        const QSignalBlocker quiet(rows_[row].position);
        rows_[row].position->setCurrentIndex(rows_[row].position->findData(positions_[row]));
    }
}

// Inverts positions_: a row's name goes to the slot of its position. For example, with {3,1,2,0,4}
// row 0's name lands in names[3], and each slot is filled once.
PlayerNames CTournamentFirstGamePlayerDialog::names() const
{
    PlayerNames names;
    for (std::size_t row = 0; row < 5; ++row)
        names[std::size_t(positions_[row])] = rows_[row].name->text();
    return names;
}

// map_ starts as the proposal. In mixed doubles only rows 2 and 3 get widgets, and the other
// entries of lists_ stay null.
CTournamentPlayerDialog::CTournamentPlayerDialog(const PlayerNames& names,
                                                 const PlayerNames& references,
                                                 const CStatsData::PlayerMap& proposal,
                                                 bool mixedDoubles, QWidget* parent)
    : QDialog(parent), map_(proposal)
{
    setWindowTitle(tr("Players of the followed team"));
    auto* layout = new QVBoxLayout(this);
    auto* hint =
        new QLabel(tr("Who of the tournament's players is each player of this game?"), this);
    layout->addWidget(hint);
    auto* grid = new QGridLayout;
    const QStringList words = CTournament::positionWords(mixedDoubles);
    for (int row = 0; row < 5; ++row) {
        if (mixedDoubles && row != 2 && row != 3)
            continue;
        auto* position = new QLabel(words.value(row), this);
        auto* name = new QLabel(names[std::size_t(row)], this);
        name->setTextFormat(Qt::PlainText);
        name->setObjectName(QStringLiteral("player%1").arg(row));
        auto* list = new QComboBox(this);
        list->setObjectName(QStringLiteral("reference%1").arg(row));
        const QString& player = names[std::size_t(row)];
        list->setAccessibleName(
            tr("Tournament player for %1").arg(player.isEmpty() ? words.value(row) : player));
        // All five reference names are offered, each with its own index as data.
        for (int index = 0; index < 5; ++index)
            list->addItem(references[std::size_t(index)], index);
        lists_[std::size_t(row)] = list;
        grid->addWidget(position, row, 0);
        grid->addWidget(name, row, 1);
        grid->addWidget(list, row, 2);
        // The effect of a choice on the other rows is left to CTournament::choosePlayer;
        // afterwards every shown list is reset from map_.
        connect(list, &QComboBox::activated, this, [this, row](int item) {
            choose(row, lists_[std::size_t(row)]->itemData(item).toInt());
        });
    }
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    layout->addWidget(okCancel(this));
    showMap();
}

void CTournamentPlayerDialog::choose(int row, int index)
{
    // Rows out of range and rows that are not shown are ignored.
    if (row < 0 || row > 4 || !lists_[std::size_t(row)])
        return;
    CTournament::choosePlayer(map_, row, index);
    showMap();
}

void CTournamentPlayerDialog::showMap()
{
    for (std::size_t row = 0; row < 5; ++row) {
        if (!lists_[row])
            continue;
        const QSignalBlocker quiet(lists_[row]);
        // A value with no matching item makes findData return -1, and the list then shows no
        // selection.
        lists_[row]->setCurrentIndex(lists_[row]->findData(map_[row]));
    }
}

CStatsData::PlayerMap CTournamentPlayerDialog::map() const
{
    // Values above 4 are clamped; for example, 7 becomes 4. Smaller values are kept as they are.
    CStatsData::PlayerMap map = map_;
    for (int& index : map)
        index = std::min(index, 4);
    return map;
}
