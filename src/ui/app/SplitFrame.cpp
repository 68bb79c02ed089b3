#include "SplitFrame.h"

#include "ui/db/DatabaseOptionsDialog.h"
#include "ui/entry/EntryDialogRunner.h"
#include "ui/entry/ShotEntryForm.h"
#include "ui/house/HouseView.h"
#include "ui/stats/QuickViewWindow.h"
#include "ui/stats/StatsWindows.h"
#include "ui/tagging/Tagging.h"

#include "core/app/PaneSizes.h"
#include "core/files/Document.h"
#include "core/stats/QuickView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

CSplitFrame::CSplitFrame(CTALVStatsDoc& doc, Prompts& prompts, QWidget* parent)
    : QWidget(parent), doc_(doc), prompts_(prompts)
{
    setObjectName(QStringLiteral("splitFrame"));
    dialogs_ = std::make_unique<EntryDialogRunner>(this, doc_);

    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("splitter"));
    splitter_->setChildrenCollapsible(true);
    splitter_->setHandleWidth(5);

    view_ = new CTALVStatsView(doc_, prompts, *dialogs_, splitter_);
    tagging_ = new QWidget(splitter_);
    tagging_->setObjectName(QStringLiteral("taggingColumn"));
    auto* column = new QVBoxLayout(tagging_);
    column->setContentsMargins(0, 0, 0, 0);
    house_ = new CTALVGraphicsVIEW(doc_, splitter_);
    splitter_->addWidget(view_);
    splitter_->addWidget(tagging_);
    splitter_->addWidget(house_);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 0);
    splitter_->setStretchFactor(2, 1);
    // Without the tagging panel its column stays closed and its bar fixed.
    tagging_->setMaximumWidth(0);
    splitter_->handle(2)->setEnabled(false);
    if (view_->controller().showTagging())
        openTagging();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter_);

    const PaneSizes::Widths widths = PaneSizes::creation(panel_ != nullptr);
    formWanted_ = widths.form;
    chooseFormLayout(widths.form);
    applyWidths(widths.form, widths.tagging);

    for (int i = 1; i < splitter_->count(); ++i)
        splitter_->handle(i)->installEventFilter(this);
    // Any input to the form may move the game: the status panes follow.
    view_->installEventFilter(this);
    for (QWidget* control : view_->findChildren<QWidget*>())
        control->installEventFilter(this);
    connect(splitter_, &QSplitter::splitterMoved, this, [this] { dragging_ = true; });

    connect(view_, &CTALVStatsView::houseNudge, this, &CSplitFrame::nudgeHouse);
    connect(view_, &CTALVStatsView::quickViewToggled, this, &CSplitFrame::showQuickView);
    connect(view_, &CTALVStatsView::barsToggled, this, &CSplitFrame::barsToggled);
    connect(view_, &CTALVStatsView::taggingShownChanged, this,
            [this] { showTagging(view_->controller().showTagging()); });
    connect(view_, &CTALVStatsView::windowRequested, this, [this](int commandId) {
        if (commandId == EntryCommand::DatabaseOptions)
            DatabaseOptionsDialog::runForGame(*this);
        else
            StatsWindows::open(commandId, *this);
    });
    connect(view_, &CTALVStatsView::gameTimeShown, this, [this](int team, const QString& text) {
        teamTimes_[team == 2 ? 1 : 0] = text;
        Q_EMIT timerBarsChanged();
    });
    connect(view_, &CTALVStatsView::gameTimerRunning, this, [this](int team) {
        runningTeam_ = team;
        Q_EMIT timerBarsChanged();
    });
    connect(view_, &CTALVStatsView::stopwatchReading, this,
            [this](const QString& text, bool marker) {
                stopwatchText_ = text;
                stopwatchMarker_ = marker;
                Q_EMIT timerBarsChanged();
            });
    connect(house_, &CTALVGraphicsVIEW::positionMoved, this, &CSplitFrame::statusMayHaveChanged);
    // The house view takes the focus with a click; the form's keys work again
    // as soon as the stone is put down.
    connect(house_, &CTALVGraphicsVIEW::mouseActionFinished, view_, &CTALVStatsView::focusOk);
    connect(&doc_, &CTALVStatsDoc::viewsToRefresh, this, [this] {
        refreshQuickView();
        Q_EMIT statusMayHaveChanged();
    });
    connect(&doc_, &CTALVStatsDoc::stateNameChanged, this, &CSplitFrame::statusMayHaveChanged);
    connect(&doc_, &CTALVStatsDoc::houseViewsChanged, this, &CSplitFrame::timerBarsChanged);
}

CSplitFrame::~CSplitFrame()
{
    // The panes go while the dialogs the form was given still exist.
    closing_ = true;
    view_->controller().setTagging(nullptr);
    delete splitter_;
}

void CSplitFrame::nudgeHouse(int command)
{
    house_->nudge(command);
}

void CSplitFrame::setActiveDocument(std::function<CTALVStatsDoc*()> activeDocument)
{
    activeDocument_ = std::move(activeDocument);
}

void CSplitFrame::openTagging()
{
    // A short window scrolls the panel rather than cut its lower rows off.
    taggingScroll_ = new QScrollArea(tagging_);
    taggingScroll_->setObjectName(QStringLiteral("taggingScroll"));
    taggingScroll_->setFrameShape(QFrame::NoFrame);
    taggingScroll_->setWidgetResizable(true);
    taggingScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A click on a tag button leaves the keys with the form.
    taggingScroll_->setFocusPolicy(Qt::NoFocus);
    panel_ = new CTagging(prompts_, [this] { return activeDocument_ ? activeDocument_() : &doc_; });
    taggingScroll_->setWidget(panel_);
    tagging_->layout()->addWidget(taggingScroll_);
    tagging_->setMaximumWidth(QWIDGETSIZE_MAX);
    splitter_->handle(2)->setEnabled(true);
    taggingWanted_ = PaneSizes::creation(true).tagging;
    panel_->setLayoutFor(taggingWanted_);
    panel_->ApplyColours(lookStyled_);
    view_->controller().setTagging(panel_);
    panel_->enableForReview(view_->controller().state().nextVisible);
}

void CSplitFrame::showTagging(bool shown)
{
    if (shown == (panel_ != nullptr))
        return;
    if (shown) {
        openTagging();
        taggingScroll_->show();
    } else {
        view_->controller().setTagging(nullptr);
        delete taggingScroll_; // and the panel in it
        taggingScroll_ = nullptr;
        panel_ = nullptr;
        taggingWanted_ = 0;
        tagging_->setMaximumWidth(0);
        splitter_->handle(2)->setEnabled(false);
    }
    fitToWindow(true);
}

void CSplitFrame::applyButtonColours(bool lookStyled)
{
    lookStyled_ = lookStyled;
    view_->applyButtonColours(lookStyled);
    if (panel_)
        panel_->ApplyColours(lookStyled);
}

void CSplitFrame::applyWidths(int form, int tagging)
{
    const int total = qMax(splitter_->width(), form + tagging + 400);
    splitter_->setSizes({form, tagging, qMax(0, total - form - tagging)});
}

void CSplitFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // However wide the form was stored or dragged, the house keeps its part of
    // the window; the layout has given the splitter the new width already.
    fitToWindow(false);
}

void CSplitFrame::fitToWindow(bool always)
{
    const int room = splitter_->width() - 2 * splitter_->handleWidth();
    if (room <= 0 && !always)
        return;
    const PaneSizes::Widths wanted{formWanted_, taggingWanted_};
    const PaneSizes::Widths widths = room > 0 ? PaneSizes::withinWindow(wanted, room) : wanted;
    const QList<int> sizes = splitter_->sizes();
    if (!always && widths.form == sizes.value(0) && widths.tagging == sizes.value(1))
        return;
    chooseFormLayout(widths.form);
    applyWidths(widths.form, widths.tagging);
}

void CSplitFrame::chooseFormLayout(int formWidth)
{
    // The layout before the widths, and the wide one only where its controls
    // fit: the splitter never gives a pane less than its content needs, so a
    // wide layout that does not fit would push the bar and squeeze the house.
    view_->setWideLayout(formWidth >= PaneSizes::FormWideFrom);
    if (view_->wideLayout() && view_->minimumSizeHint().width() > formWidth)
        view_->setWideLayout(false);
}

int CSplitFrame::formContentWidth()
{
    // Measured in the narrow layout: the wide one grows with the pane it is given.
    const bool wide = view_->wideLayout();
    if (wide)
        view_->setWideLayout(false);
    const int width = view_->minimumSizeHint().width();
    if (wide)
        view_->setWideLayout(true);
    return width;
}

void CSplitFrame::storePaneWidths()
{
    const QList<int> sizes = splitter_->sizes();
    const PaneSizes::Stored stored =
        PaneSizes::store({sizes.value(0), sizes.value(1)}, panel_ != nullptr);
    formWanted_ = stored.widths.form;
    taggingWanted_ = stored.widths.tagging;
    chooseFormLayout(stored.widths.form);
    if (panel_)
        panel_->setLayoutFor(stored.wideTagging ? stored.widths.tagging : 0);
    applyWidths(stored.widths.form, stored.widths.tagging);
}

void CSplitFrame::fitPanes()
{
    const PaneSizes::Widths fitted =
        PaneSizes::fit(formContentWidth(), panel_ != nullptr, panel_ ? panel_->contentWidth() : 0);
    chooseFormLayout(fitted.form);
    applyWidths(fitted.form, fitted.tagging);
    storePaneWidths();
}

bool CSplitFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (closing_)
        return false;
    if (watched == view_ || view_->isAncestorOf(qobject_cast<QWidget*>(watched))) {
        if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease)
            noteInput();
        return false;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        fitPanes();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && dragging_) {
        dragging_ = false;
        // After the splitter has taken the release itself.
        QMetaObject::invokeMethod(this, &CSplitFrame::storePaneWidths, Qt::QueuedConnection);
    }
    return false;
}

void CSplitFrame::noteInput()
{
    // Once the control has handled the input, and once for a burst of events.
    if (inputPending_)
        return;
    inputPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            inputPending_ = false;
            Q_EMIT statusMayHaveChanged();
        },
        Qt::QueuedConnection);
}

void CSplitFrame::showQuickView(bool shown)
{
    if (!shown) {
        if (quickView_)
            quickView_->hide();
        return;
    }
    if (!quickView_) {
        quickView_ = new CQuickViewWindow(this);
        quickView_->setWindowFlag(Qt::Tool);
        connect(quickView_, &CQuickViewWindow::closed, this, [this] {
            // Closed by the user: the form's toggle loses its tick mark.
            if (view_->controller().quickViewShown())
                view_->controller().Command(EntryCommand::QuickStatistics);
        });
        const QPoint corner = mapToGlobal(QPoint(view_->width() + 12, 12));
        quickView_->move(corner);
    }
    refreshQuickView();
    quickView_->show();
    quickView_->raise();
}

void CSplitFrame::refreshQuickView()
{
    if (!quickView_ || !view_->controller().quickViewShown())
        return;
    quickView_->showModel(QuickView::build(
        doc_.game(), {doc_.fields().SavedSecondId1, doc_.fields().SavedSecondId2}));
}
