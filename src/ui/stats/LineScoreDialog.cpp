/*
 * Builds two read-only windows of scores and end figures. CLineScoreDialog derives one game's line
 * score and pace once, in its constructor; it fills four tables and a summary label from them and
 * keeps the same figures as text for Copy. CTournamentLineScoreDialog does the same for one team's
 * tournament form: one row a game, a bold total row and an efficiency table against all opponents.
 * The anonymous-namespace helpers give both windows non-editable tables, fixed row heights and
 * tables sized to show every row. The clipboard text is built at construction, so Copy gives the
 * figures as they were read then.
 */
#include "LineScoreDialog.h"

#include "ui/app/SplitFrame.h"
#include "ui/base/CommandButton.h"

#include "core/analytics/LineScoreText.h"
#include "core/files/Document.h"
#include "core/record/Game.h"

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A read-only table named by its headers; the arrow keys move through its
// cells, Tab goes on to the next control.
QTableWidget* figureTable(QWidget* parent, const QString& name, const QString& accessibleName)
{
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setAccessibleName(accessibleName);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table instead of moving between cells.
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->setCornerButtonEnabled(false);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed row height of the text height plus 8 pixels is what lets rowsHeight compute a
    // table's height from defaultSectionSize alone.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    return table;
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    // Cells can be selected but not edited, since the editable flag is left out.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

constexpr Qt::Alignment kFigure = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kName = Qt::AlignLeft | Qt::AlignVCenter;

// The height of a table showing that many rows under its header.
int rowsHeight(const QTableWidget& table, int rows)
{
    // For example, a frame width of 1, a header 25 high and 3 rows of 24 give 2 + 25 + 72 = 99
    // pixels.
    return 2 * table.frameWidth() + table.horizontalHeader()->sizeHint().height() +
           rows * table.verticalHeader()->defaultSectionSize();
}

// A table that shows all its rows and columns at once: no higher than its
// rows, its columns sharing the width.
void showWhole(QTableWidget& table)
{
    table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The height uses the row count at the time of the call, so showWhole must come after the rows
    // are set; rows added later would be cut off.
    table.setFixedHeight(rowsHeight(table, table.rowCount()));
}

// Twelve ends, or ten games, in view before the list scrolls.
constexpr int kEndsInView = 12;
constexpr int kGamesInView = 10;

// Fills a table of named rows: one value a column.
void fillRows(QTableWidget& table, const QStringList& columns, const QStringList& rows,
              const std::vector<QStringList>& values)
{
    table.setColumnCount(int(columns.size()));
    table.setRowCount(int(rows.size()));
    table.setHorizontalHeaderLabels(columns);
    table.setVerticalHeaderLabels(rows);
    // values holds one list per column. A list shorter than the rows leaves empty text through
    // value(row), values beyond the row count are ignored, and columns beyond values.size() get no
    // items.
    for (int column = 0; column < int(values.size()); ++column) {
        for (int row = 0; row < int(rows.size()); ++row)
            table.setItem(row, column, cell(values[std::size_t(column)].value(row), kFigure));
    }
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

QString teamName(const LineScoreTeam& team, int slot)
{
    // A name of only spaces counts as missing. The order is full name, then short name, then "Team
    // 1" or "Team 2" from the slot.
    if (!team.name.trimmed().isEmpty())
        return team.name;
    if (!team.shortName.trimmed().isEmpty())
        return team.shortName;
    return CLineScoreDialog::tr("Team %1").arg(slot + 1);
}

// The ends as the scoreboard heads them: 1, 2, … and E1, E2, … for extra ends.
QStringList endHeadings(const GameLineScore& score)
{
    QStringList headings;
    for (const LineScoreEnd& end : score.ends) {
        // LineScoreText::endHeading gets the number of regular ends so it can tell extra ends
        // apart.
        headings.append(LineScoreText::endHeading(end, score.regularEnds));
    }
    return headings;
}

QLabel* buddyLabel(QWidget* parent, const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QHBoxLayout* buttonRow(QPushButton* copy, QPushButton* close)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(copy);
    buttons->addWidget(close);
    // Close is the default button, so Enter closes rather than copying.
    close->setDefault(true);
    return buttons;
}

} // namespace

CLineScoreDialog::CLineScoreDialog(const CGame& game, const QString& path, QWidget* parent)
    : QDialog(parent), lineScore_(figureTable(this, QStringLiteral("lineScore"), tr("Line score"))),
      summary_(new QLabel(this)),
      efficiency_(figureTable(this, QStringLiteral("efficiency"), tr("End efficiency"))),
      endPace_(figureTable(this, QStringLiteral("endPace"), tr("Length of the ends"))),
      teamPace_(figureTable(this, QStringLiteral("teamPace"), tr("Pace of the teams"))),
      copy_(commandButton(this, tr("C&opy"), QStringLiteral("copy"))),
      close_(commandButton(this, tr("&Close"), QStringLiteral("close")))
{
    setObjectName(QStringLiteral("lineScoreDialog"));
    setWindowTitle(tr("Line score and efficiency"));
    setSizeGripEnabled(true);

    // The score and pace are computed once. The tables, the summary and the copied text all come
    // from these two values.
    const GameLineScore score = lineScoreOf(game);
    const GamePace pace = paceOf(game);
    fillLineScore(score);
    fillEfficiency(score);
    fillPace(score, pace);
    text_ = LineScoreText::gameText(score, pace);
    // If the game has a path, it heads the copied text, followed by a blank line.
    if (!path.isEmpty())
        text_.prepend(path + QStringLiteral("\n\n"));

    connect(copy_, &QPushButton::clicked, this, &CLineScoreDialog::copyText);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    auto* efficiencyColumn = new QVBoxLayout;
    efficiencyColumn->addWidget(buddyLabel(this, tr("End &efficiency"), efficiency_));
    efficiencyColumn->addWidget(efficiency_);
    efficiencyColumn->addStretch(1);
    auto* paceColumn = new QVBoxLayout;
    paceColumn->addWidget(buddyLabel(this, tr("Length of the e&nds"), endPace_));
    paceColumn->addWidget(endPace_, 1);
    paceColumn->addWidget(buddyLabel(this, tr("&Pace of the teams"), teamPace_));
    paceColumn->addWidget(teamPace_);
    auto* tables = new QHBoxLayout;
    // The efficiency tables take three parts of the width and the pace tables two.
    tables->addLayout(efficiencyColumn, 3);
    tables->addLayout(paceColumn, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buddyLabel(this, tr("&Line score"), lineScore_));
    layout->addWidget(lineScore_);
    layout->addWidget(summary_);
    layout->addLayout(tables, 1);
    layout->addLayout(buttonRow(copy_, close_));
    // The window is at least 920 pixels wide.
    resize(std::max(920, sizeHint().width()), sizeHint().height());
    close_->setFocus();
}

void CLineScoreDialog::runForGame(CSplitFrame& frame)
{
    CLineScoreDialog dialog(frame.document().game(), frame.document().path(), &frame);
    dialog.exec();
}

void CLineScoreDialog::fillLineScore(const GameLineScore& score)
{
    const int ends = int(score.ends.size());
    lineScore_->setRowCount(2);
    // One column per end plus the total; the two rows are team slots 0 and 1.
    lineScore_->setColumnCount(ends + 1);
    QStringList columns = endHeadings(score);
    columns.append(LineScoreText::word(QT_TRANSLATE_NOOP("LineScore", "Total")));
    lineScore_->setHorizontalHeaderLabels(columns);
    lineScore_->setVerticalHeaderLabels({teamName(score.teams[0], 0), teamName(score.teams[1], 1)});

    // The hammer team's cell is starred and set off; an end not counted shows X.
    QFont bold = lineScore_->font();
    bold.setBold(true);
    for (int column = 0; column < ends; ++column) {
        const LineScoreEnd& end = score.ends[std::size_t(column)];
        for (int slot = 0; slot < 2; ++slot) {
            // Only a hammerSlot of 0 or 1 stars a cell; any other value stars neither row.
            const bool hammer = end.hammerSlot == slot;
            QStringList tip;
            if (hammer)
                tip.append(tr("Hammer"));
            // The tip lists hammer, then not counted or blank, then extra. For example, the hammer
            // team in a blank extra end gets "Hammer, Blank end, Extra end". Blank is checked only
            // for counted ends.
            if (!end.counted)
                tip.append(tr("Not counted"));
            else if (end.blank())
                tip.append(tr("Blank end"));
            if (end.extra)
                tip.append(tr("Extra end"));
            const QString figure =
                end.counted ? QString::number(end.score[std::size_t(slot)]) : QStringLiteral("X");
            QTableWidgetItem* item = cell((hammer ? QStringLiteral("*") : QString()) + figure);
            item->setToolTip(tip.join(QStringLiteral(", ")));
            if (hammer) {
                item->setFont(bold);
                item->setBackground(lineScore_->palette().alternateBase());
            }
            lineScore_->setItem(slot, column, item);
        }
    }
    // The totals go in the last column, at index ends, in bold.
    for (int slot = 0; slot < 2; ++slot) {
        QTableWidgetItem* total = cell(QString::number(score.teams[std::size_t(slot)].total));
        total->setFont(bold);
        lineScore_->setItem(slot, ends, total);
    }
    showWhole(*lineScore_);

    // Counts every end for which blank() is true, whether it is regular or extra.
    int blanks = 0;
    for (const LineScoreEnd& end : score.ends)
        blanks += end.blank() ? 1 : 0;
    const QString firstHammer =
        score.firstEndHammer < 0
            ? QStringLiteral("-")
            : teamName(score.teams[std::size_t(score.firstEndHammer)], score.firstEndHammer);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setAccessibleName(tr("About the ends"));
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The legend on its own line, then three figures on one line separated by four spaces.
    summary_->setText(
        LineScoreText::legend() + QLatin1Char('\n') +
        QStringList{LineScoreText::word(QT_TRANSLATE_NOOP("LineScore", "First end's hammer: %1"))
                        .arg(firstHammer),
                    tr("Blank ends: %1").arg(blanks),
                    LineScoreText::word(QT_TRANSLATE_NOOP("LineScore", "Extra ends: %1"))
                        .arg(score.extraEnds)}
            .join(QStringLiteral("    ")));
}

void CLineScoreDialog::fillEfficiency(const GameLineScore& score)
{
    // One column per team, each filled with that team's efficiency values under the shared row
    // labels.
    fillRows(*efficiency_, {teamName(score.teams[0], 0), teamName(score.teams[1], 1)},
             LineScoreText::efficiencyLabels(),
             {LineScoreText::efficiencyValues(score.teams[0].efficiency),
              LineScoreText::efficiencyValues(score.teams[1].efficiency)});
    showWhole(*efficiency_);
}

void CLineScoreDialog::fillPace(const GameLineScore& score, const GamePace& pace)
{
    const QStringList headings = endHeadings(score);
    QStringList ends, lengths;
    for (const EndPace& end : pace.ends) {
        // End numbers start at 1 and pick the matching score heading, such as an extra end's E
        // label. A pace end beyond the score's ends falls back to its plain number; with 10
        // headings, end 11 shows "11".
        ends.append(headings.value(end.number - 1, QString::number(end.number)));
        lengths.append(durationText(end.seconds));
    }
    fillRows(*endPace_, {LineScoreText::word(QT_TRANSLATE_NOOP("LineScore", "End length"))}, ends,
             {lengths});
    // At least min(ends, 12) rows stay visible. For example, 8 ends show 8 rows, and 14 ends show
    // 12 and scroll; the table's stretch factor lets it grow beyond that.
    endPace_->setMinimumHeight(rowsHeight(*endPace_, std::min(int(ends.size()), kEndsInView)));
    std::vector<QStringList> teams;
    // The columns are named from score.teams, and pace.teams is read in that same order.
    for (const TeamPace& team : pace.teams)
        teams.push_back(LineScoreText::paceValues(team));
    fillRows(*teamPace_, {teamName(score.teams[0], 0), teamName(score.teams[1], 1)},
             LineScoreText::paceLabels(), teams);
    showWhole(*teamPace_);
}

void CLineScoreDialog::copyText()
{
    // Replaces the clipboard's text with the text built in the constructor.
    QGuiApplication::clipboard()->setText(text_);
}

CTournamentLineScoreDialog::CTournamentLineScoreDialog(const TournamentForm& form,
                                                       const QStringList& unread, QWidget* parent)
    : QDialog(parent), games_(figureTable(this, QStringLiteral("games"), tr("Games of the team"))),
      efficiency_(figureTable(this, QStringLiteral("efficiency"), tr("End efficiency"))),
      copy_(commandButton(this, tr("C&opy"), QStringLiteral("copy"))),
      close_(commandButton(this, tr("&Close"), QStringLiteral("close"))),
      text_(LineScoreText::formText(form))
{
    setObjectName(QStringLiteral("tournamentLineScoreDialog"));
    setWindowTitle(tr("Line score and efficiency: %1").arg(form.team));
    setSizeGripEnabled(true);

    const QStringList columns = LineScoreText::formHeadings();
    games_->setColumnCount(int(columns.size()));
    games_->setHorizontalHeaderLabels(columns);
    games_->verticalHeader()->hide();
    // One row a game plus the total row at the end.
    games_->setRowCount(int(form.games.size()) + 1);
    QFont bold = games_->font();
    bold.setBold(true);
    // The first two columns, game and opponent, are left-aligned names; the rest are right-aligned
    // figures.
    const auto setRow = [&](int row, const QString& game, const QString& opponent, int own,
                            int other, const EndEfficiency& e) {
        const QStringList texts = LineScoreText::formLine(game, opponent, own, other, e);
        for (int column = 0; column < int(texts.size()); ++column)
            games_->setItem(row, column, cell(texts[column], column < 2 ? kName : kFigure));
    };
    int row = 0;
    for (const TournamentFormGame& game : form.games)
        setRow(row++, game.label, game.opponent, game.teamScore, game.opponentScore, game.team);
    setRow(row, LineScoreText::word(QT_TRANSLATE_NOOP("LineScore", "Total")), QString(),
           form.pointsFor, form.pointsAgainst, form.teamTotal);
    // Bolds every cell of the total row.
    for (int column = 0; column < games_->columnCount(); ++column)
        games_->item(row, column)->setFont(bold);
    games_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Columns fit their contents, except the first, which takes the remaining width.
    games_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // At least min(rows, 10) rows, the total included, stay visible before the table scrolls.
    games_->setMinimumHeight(rowsHeight(*games_, std::min(games_->rowCount(), kGamesInView)));

    fillRows(*efficiency_,
             {form.team, LineScoreText::word(QT_TRANSLATE_NOOP("LineScore", "Opponents"))},
             LineScoreText::efficiencyLabels(),
             {LineScoreText::efficiencyValues(form.teamTotal),
              LineScoreText::efficiencyValues(form.opponentsTotal)});
    showWhole(*efficiency_);

    connect(copy_, &QPushButton::clicked, this, &CTournamentLineScoreDialog::copyText);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buddyLabel(this, tr("&Games of the team"), games_));
    layout->addWidget(games_, 1);
    if (!unread.isEmpty()) {
        // The games left out are named in the window and in the copied text.
        const QString leftOut =
            tr("Left out:") + QLatin1Char('\n') + unread.join(QLatin1Char('\n'));
        // Appended to text_ as well, so Copy includes the games left out.
        text_ += QLatin1Char('\n') + leftOut + QLatin1Char('\n');
        auto* unreadLabel = new QLabel(leftOut, this);
        unreadLabel->setObjectName(QStringLiteral("unread"));
        unreadLabel->setAccessibleName(tr("Games left out"));
        unreadLabel->setWordWrap(true);
        unreadLabel->setTextFormat(Qt::PlainText);
        unreadLabel->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                             Qt::TextSelectableByKeyboard);
        layout->addWidget(unreadLabel);
    }
    layout->addWidget(buddyLabel(this, tr("End &efficiency over all games"), efficiency_));
    layout->addWidget(efficiency_);
    layout->addLayout(buttonRow(copy_, close_));
    // The window is at least 960 pixels wide.
    resize(std::max(960, sizeHint().width()), sizeHint().height());
    close_->setFocus();
}

void CTournamentLineScoreDialog::copyText()
{
    // Replaces the clipboard's text with the form text built at construction, including any games
    // left out.
    QGuiApplication::clipboard()->setText(text_);
}
