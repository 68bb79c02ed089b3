/*
 * Shows a statistics report as a one-column tree of its rows, with buttons that switch the view,
 * expand or collapse every row and copy the report's text. fillTree rebuilds every item from
 * report_.rows() and records in rowOf_ the ReportRow behind each item. Expansion state lives in
 * the rows: rowToggled writes the user's toggles back into them, and showExpansion copies them
 * into the items. filling_ keeps the dialog's own setExpanded calls from being written back.
 * changeView rebuilds the tree, so the items and rowOf_'s pointers are replaced together.
 */
#include "StatsDialog.h"

#include "ui/base/CommandButton.h"

#include "core/files/Document.h"
#include "core/record/Game.h"
#include "ui/app/SplitFrame.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The widest row: a label of 53 characters, its figure and a little room, on
// the fourth level (the roots have their decoration too).
constexpr int kRowCharacters = 64;
// The starting window height, counted in line heights of the tree's font.
constexpr int kVisibleRows = 30;
// Indentation steps added to the starting width so the deepest rows fit.
constexpr int kIndents = 4;

} // namespace

// A fixed-pitch font, so that labels padded with blanks line up with the figures.
QFont CStatsDialog::treeFont()
{
    static const QString family = QStringLiteral("Lucida Sans Typewriter");
    QFont font = QFontDatabase::families().contains(family)
                     ? QFont(family)
                     : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The size and style are set after either family is chosen, so both branches give the same
    // point size.
    font.setPointSizeF(9.5);
    font.setWeight(QFont::Normal);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

// tree_ is parented to the dialog, so Qt deletes it with the dialog.
CStatsDialog::CStatsDialog(const CStatsData& stats, ReportSubject subject, QWidget* parent)
    : QDialog(parent), report_(stats, std::move(subject)), tree_(new QTreeWidget(this))
{
    setSizeGripEnabled(true);
    tree_->setObjectName(QStringLiteral("tree"));
    tree_->setAccessibleName(tr("Statistics"));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setUniformRowHeights(true);
    tree_->setFont(treeFont());
    // With no stretch, the single column takes the width of its widest text rather than the
    // viewport's.
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree_->header()->setStretchLastSection(false);
    // Both signals go to rowToggled, which stores the new state in the item's row unless the tree
    // is being filled.
    connect(tree_, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { rowToggled(item, true); });
    connect(tree_, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* item) { rowToggled(item, false); });

    close_ = commandButton(this, tr("&Close"), QStringLiteral("close"));
    // As the default button, Close answers Enter.
    close_->setDefault(true);
    auto* changeView = commandButton(this, tr("Change &view"), QStringLiteral("changeView"));
    auto* copyVisible = commandButton(this, tr("Copy vi&sible"), QStringLiteral("copyVisible"));
    auto* copyAll = commandButton(this, tr("Copy &all"), QStringLiteral("copyAll"));
    expandAll_ = commandButton(this, tr("&Expand all"), QStringLiteral("expandAll"));
    collapseAll_ = commandButton(this, tr("Colla&pse all"), QStringLiteral("collapseAll"));
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    connect(changeView, &QPushButton::clicked, this, &CStatsDialog::changeView);
    connect(copyVisible, &QPushButton::clicked, this, [this] { copyText(true); });
    connect(copyAll, &QPushButton::clicked, this, [this] { copyText(false); });
    connect(expandAll_, &QPushButton::clicked, this, &CStatsDialog::expandAll);
    connect(collapseAll_, &QPushButton::clicked, this, &CStatsDialog::collapseAll);

    // The buttons stand in a column at the right edge, whatever the window's size.
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {close_, changeView, copyVisible, copyAll, expandAll_, collapseAll_})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(tree_, 1);
    layout->addLayout(buttons);

    const QFontMetrics metrics(tree_->font());
    // Width in pixels is 64 digit widths, plus 4 indentation steps, one scrollbar and the frame on
    // both sides. For example, with a 7-pixel digit, 20-pixel indentation, a 16-pixel scrollbar
    // and a 1-pixel frame: 448 + 80 + 16 + 2 = 546.
    const int treeWidth = metrics.horizontalAdvance(QString(kRowCharacters, QLatin1Char('0'))) +
                          kIndents * tree_->indentation() +
                          tree_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                          2 * tree_->frameWidth();
    const QMargins margins = layout->contentsMargins();
    // The width adds the layout margins, the spacing and the button column to the tree's width.
    // The height is only 30 line heights, with no margins added.
    resize(margins.left() + treeWidth + layout->spacing() + buttons->sizeHint().width() +
               margins.right(),
           kVisibleRows * metrics.height());

    // The tree is filled after the layout and size are set; the title and the visible expansion
    // button come from fillTree.
    fillTree();
    close_->setFocus();
}

// The statistics are built from the game of the frame's document, and the dialog runs modally. The
// dialog lives on the stack, so it is destroyed when exec returns.
void CStatsDialog::runForGame(CSplitFrame& frame)
{
    const CGame& game = frame.document().game();
    CStatsDialog dialog(CStatsData(game), ReportSubject::ofGame(game), &frame);
    dialog.exec();
}

void CStatsDialog::fillTree()
{
    // filling_ stays set through clear() and through the setExpanded calls, so none of the signals
    // they raise changes a row.
    filling_ = true;
    tree_->clear();
    // The map's keys were deleted by clear(), so the map is emptied with them.
    rowOf_.clear();
    addItems(nullptr, report_.rows());
    showExpansion();
    filling_ = false;
    setWindowTitle(report_.title());
    showExpansionButtons();
}

// Depth-first and recursive: each row's item is created, then its children beneath it. The rows
// are taken by non-const reference because rowToggled later writes expanded through the stored
// pointers.
void CStatsDialog::addItems(QTreeWidgetItem* parent, std::vector<ReportRow>& rows)
{
    for (ReportRow& row : rows) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
        item->setText(0, row.text);
        // Headings carry no number and get no tooltip.
        item->setToolTip(0, CStatsReport::toolTip(row));
        rowOf_[item] = &row;
        addItems(item, row.children);
    }
}

void CStatsDialog::showExpansion()
{
    // Saves and restores filling_, so a call from fillTree, where it is already set, leaves it set
    // until fillTree clears it.
    const bool filling = filling_;
    filling_ = true;
    for (const auto& [item, row] : rowOf_)
        item->setExpanded(row->expanded);
    filling_ = filling;
}

void CStatsDialog::rowToggled(QTreeWidgetItem* item, bool expanded)
{
    if (filling_)
        return;
    const auto found = rowOf_.find(item);
    // Items that have no row in the map are ignored.
    if (found != rowOf_.end())
        found->second->expanded = expanded;
}

void CStatsDialog::showExpansionButtons()
{
    // Exactly one of the two buttons is visible, chosen by the report.
    expandAll_->setVisible(report_.offersExpandAll());
    collapseAll_->setVisible(!report_.offersExpandAll());
}

void CStatsDialog::changeView()
{
    // Rebuilding deletes every item and every row pointer from the old view.
    report_.changeView();
    fillTree();
    close_->setFocus();
}

void CStatsDialog::expandAll()
{
    report_.expandAll();
    showExpansion();
    // After every row is opened, the view is scrolled back to the first top-level row; an empty
    // tree is skipped.
    if (tree_->topLevelItemCount() > 0)
        tree_->scrollToItem(tree_->topLevelItem(0));
    // The button that was pressed goes away: the focus goes to its successor.
    collapseAll_->setVisible(true);
    collapseAll_->setFocus();
    expandAll_->setVisible(false);
}

void CStatsDialog::collapseAll()
{
    // The mirror of expandAll, without the scroll back to the top.
    report_.collapseAll();
    showExpansion();
    expandAll_->setVisible(true);
    expandAll_->setFocus();
    collapseAll_->setVisible(false);
}

void CStatsDialog::copyText(bool visibleOnly)
{
    // Replaces the clipboard's text with the report's text, either all of it or only the expanded
    // rows.
    QGuiApplication::clipboard()->setText(report_.exportText(visibleOnly));
}
