/*
 * Builds the comment window: a one-column tree filled from Comments::buildListing over the
 * document's game, with Go to and Close buttons. Each item keeps its row's entry number under
 * EntryRole. goToSelection turns that number into an end, order and stone index through
 * Comments::target, then asks the shot-entry controller to move there. runForGame runs the window
 * modally over the game window, using that window's controller.
 */
#include "CommentDialog.h"

#include "ui/app/SplitFrame.h"
#include "ui/entry/ShotEntryForm.h"

#include "core/entry/ShotEntry.h"
#include "core/files/Document.h"
#include "core/stats/CommentListing.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Recursively mirrors the listing rows into tree items, at the top level when parent is null. Each
// item keeps its entry number under EntryRole for goToSelection.
void addRows(QTreeWidget& tree, QTreeWidgetItem* parent, const std::vector<Comments::Row>& rows)
{
    for (const Comments::Row& row : rows) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
        item->setText(0, row.text);
        item->setData(0, CCommentDialog::EntryRole, row.entry);
        addRows(tree, item, row.children);
    }
}

} // namespace

CCommentDialog::CCommentDialog(CTALVStatsDoc& document, ShotEntryController& controller,
                               QWidget* parent)
    : QDialog(parent), document_(document), controller_(controller), tree_(new QTreeWidget(this)),
      goTo_(new QPushButton(tr("&Go to"), this)), close_(new QPushButton(tr("Close"), this))
{
    setObjectName(QStringLiteral("commentDialog"));
    setWindowTitle(tr("Comments"));
    setSizeGripEnabled(true);

    tree_->setObjectName(QStringLiteral("commentTree"));
    tree_->setAccessibleName(tr("Comments"));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    addRows(*tree_, nullptr, Comments::buildListing(document_.game()));
    // The teams' remarks are in view at once.
    for (const int root : {Comments::Team1Root, Comments::Team2Root})
        tree_->topLevelItem(root)->setExpanded(true);
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // Only leaf rows jump. A double-click on a row with children is left to the tree's own
        // expand and collapse.
        if (item->childCount() == 0)
            goToSelection();
    });

    goTo_->setObjectName(QStringLiteral("goToButton"));
    close_->setObjectName(QStringLiteral("closeButton"));
    goTo_->setDefault(true);
    connect(goTo_, &QPushButton::clicked, this, &CCommentDialog::goToSelection);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);

    // The tree follows the window's size; the buttons keep their place at the right edge.
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(goTo_);
    buttons->addWidget(close_);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(tree_, 1);
    layout->addLayout(buttons);
    resize(560, 420);
}

void CCommentDialog::runForGame(CSplitFrame& frame)
{
    CCommentDialog dialog(frame.document(), frame.view().controller(), &frame);
    dialog.exec();
}

void CCommentDialog::goToSelection()
{
    const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
    if (selected.isEmpty())
        return;
    // Reads the first selected item only.
    const int entry = selected.front()->data(0, EntryRole).toInt();
    const std::optional<Comments::Target> target = Comments::target(document_.game(), entry);
    // A row whose number gives no target, such as a heading row, does nothing.
    if (!target)
        return;
    // Focus then moves to Close, so Enter closes the window after a jump.
    controller_.GotoPosition(target->end, target->order, target->stoneIndex);
    close_->setFocus();
}
