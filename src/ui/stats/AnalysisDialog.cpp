/*
 * Builds the analysis window: a tree of selection rows over the document's game, three plot-source
 * radio buttons, and Show, Save image and Close buttons. Each tree item keeps its row's selection
 * number under NumberRole. Show reads that number from the first selected item and passes it, with
 * the checked source, to Analysis::plot, which fills the house view's marks; it then switches the
 * marks on. Every way of closing goes through done, which hides and empties the marks, so they
 * last only as long as the window. runForGame sizes the window at least as tall as the house view
 * and places it beside it before running it modally.
 */
#include "AnalysisDialog.h"

#include "ui/app/SplitFrame.h"
#include "ui/base/MessageBoxPrompts.h"
#include "ui/house/HouseView.h"

#include "core/files/Document.h"
#include "core/stats/AnalysisListing.h"

#include <algorithm>

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Wide enough for the tree's longest player rows beside the buttons.
constexpr int kPlacedWidth = 460;

// Recursively mirrors the listing rows into tree items, at the top level when parent is null. Each
// item stores its row's number in column 0 under NumberRole, where showSelection reads it back.
// Each item's expansion is taken from its row.
void addRows(QTreeWidget& tree, QTreeWidgetItem* parent, const std::vector<Analysis::Row>& rows)
{
    for (const Analysis::Row& row : rows) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
        item->setText(0, row.label);
        item->setData(0, CAnalysisDialog::NumberRole, row.number);
        addRows(tree, item, row.children);
        item->setExpanded(row.expanded);
    }
}

} // namespace

// When no prompts are given, the window makes and owns a message-box prompter, and prompts_ refers
// to it. This works only because ownPrompts_ is declared before prompts_ and so is built first.
CAnalysisDialog::CAnalysisDialog(CTALVStatsDoc& document, CTALVGraphicsVIEW& house, QWidget* parent,
                                 Prompts* prompts)
    : QDialog(parent), document_(document), house_(house),
      ownPrompts_(prompts ? nullptr : std::make_unique<MessageBoxPrompts>(this)),
      prompts_(prompts ? *prompts : *ownPrompts_), tree_(new QTreeWidget(this)),
      sources_(new QButtonGroup(this)), show_(new QPushButton(tr("&Show"), this)),
      save_(new QPushButton(tr("Save &image…"), this)), close_(new QPushButton(tr("Close"), this))
{
    setObjectName(QStringLiteral("analysisDialog"));
    setWindowTitle(tr("Analysis"));

    tree_->setObjectName(QStringLiteral("analysisTree"));
    tree_->setAccessibleName(tr("Selection"));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    addRows(*tree_, nullptr, Analysis::buildTree(document_.game()));

    auto* plot = new QGroupBox(tr("Plot"), this);
    auto* plotLayout = new QVBoxLayout(plot);
    const QString labels[] = {tr("The &target"), tr("The &broom"), tr("Where it came to &rest")};
    // The button ids 0 to 2 follow the order of the labels. They are the values plotSource returns
    // and Analysis::PlotSource is cast from, so the labels must stay in that enum's order.
    for (int source = 0; source < 3; ++source) {
        auto* option = new QRadioButton(labels[source], plot);
        option->setObjectName(QStringLiteral("plotSource%1").arg(source));
        sources_->addButton(option, source);
        plotLayout->addWidget(option);
    }
    // setPlotSource ignores an id that has no button, so the cast value has to fall in 0 to 2 for
    // anything to be checked.
    setPlotSource(int(Analysis::PlotSource::Rest));

    show_->setObjectName(QStringLiteral("showButton"));
    save_->setObjectName(QStringLiteral("saveImageButton"));
    close_->setObjectName(QStringLiteral("closeButton"));
    show_->setDefault(true);
    connect(show_, &QPushButton::clicked, this, &CAnalysisDialog::showSelection);
    connect(save_, &QPushButton::clicked, this, &CAnalysisDialog::saveImage);
    // Close accepts, and accepting ends in done, which removes the marks from the house view.
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);

    auto* side = new QVBoxLayout;
    side->addWidget(plot);
    side->addWidget(show_);
    side->addWidget(save_);
    side->addStretch(1);
    side->addWidget(close_);
    auto* layout = new QHBoxLayout(this);
    // The tree takes any extra width; the button column keeps its own width.
    layout->addWidget(tree_, 1);
    layout->addLayout(side);
    resize(480, 460);
}

CAnalysisDialog::~CAnalysisDialog() = default;

void CAnalysisDialog::runForGame(CSplitFrame& frame)
{
    // No prompts are passed, so Save image asks with this window's own message boxes.
    CAnalysisDialog dialog(frame.document(), frame.house(), &frame);
    // The marks are drawn on the house view: the window stands beside it, as tall.
    CTALVGraphicsVIEW& house = frame.house();
    // The house view's top-left corner in global coordinates plus its size, the form placeBeside
    // expects.
    const QRect houseRect(house.mapToGlobal(QPoint(0, 0)), house.size());
    const QSize wanted = dialog.sizeHint();
    // For example, a size hint of 300×200 beside a house view 500 pixels tall gives a window of
    // 460×500.
    dialog.resize(std::max(wanted.width(), kPlacedWidth),
                  std::max(wanted.height(), house.height()));
    // If the house view has no screen, the window is not moved and Qt's default position stands.
    if (const QScreen* screen = house.screen())
        dialog.move(placeBeside(houseRect, dialog.size(), screen->availableGeometry()));
    dialog.exec();
}

QPoint CAnalysisDialog::placeBeside(const QRect& house, const QSize& window, const QRect& screen)
{
    // The upper bound never falls below screen.top(), so std::clamp keeps lo ≤ hi even when the
    // window is taller than the screen. For example, with the screen at 0–1079, a window 500 tall
    // and the house top at 700, top = clamp(700, 0, 580) = 580.
    const int top = std::clamp(house.top(), screen.top(),
                               std::max(screen.top(), screen.bottom() + 1 - window.height()));
    // For example, with the house's left edge at 600, the screen's at 0 and a window 460 wide, 600
    // ≥ 460, so x = 140.
    if (house.left() - screen.left() >= window.width())
        return {house.left() - window.width(), top};
    // QRect::right() is inclusive, hence the +1 to start just past the house.
    if (screen.right() - house.right() >= window.width())
        return {house.right() + 1, top};
    // No room beside it: the side with more room, so that most of the house shows.
    const bool left = house.left() - screen.left() >= screen.right() - house.right();
    return {left ? screen.left() : screen.right() + 1 - window.width(), top};
}

int CAnalysisDialog::plotSource() const
{
    // Returns -1 when no button is checked.
    return sources_->checkedId();
}

void CAnalysisDialog::setPlotSource(int source)
{
    if (QAbstractButton* option = sources_->button(source))
        option->setChecked(true);
}

void CAnalysisDialog::showSelection()
{
    const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
    if (selected.isEmpty())
        return;
    // Only the first selected item is used.
    const quint32 number = selected.front()->data(0, NumberRole).toUInt();
    // Analysis::plot writes into the house view's marks; showing them makes the house draw the
    // marks instead of the stones.
    Analysis::plot(document_.game(), number, Analysis::PlotSource(plotSource()), house_.marks());
    house_.showMarks(true);
    close_->setFocus();
}

int CAnalysisDialog::saveImage()
{
    // Passes on whatever the house view's saveImage returns, using Analysis::ImageBaseName and the
    // prompts chosen in the constructor.
    return house_.saveImage(QLatin1String(Analysis::ImageBaseName), prompts_);
}

// accept, reject (including Escape and the title-bar close) and the end of exec all pass through
// done, so the marks are removed on every way out.
void CAnalysisDialog::done(int result)
{
    // The marks stay in the house view only while this window is open.
    house_.showMarks(false);
    house_.clearMarks();
    QDialog::done(result);
}
