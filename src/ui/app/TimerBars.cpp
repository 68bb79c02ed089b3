/*
 * Builds and drives the two toolbars that show a game's clocks. The game timer bar holds a stop
 * button and one checkable button per team; the stopwatch bar holds a fixed-pitch readout and five
 * command buttons. Each button's action carries its command id as data and is kept in commands_,
 * which applyTexts walks to set captions and tips. follow attaches the bars to one game window at
 * a time, dropping the previous window's connections. refresh and applyVisibility then copy that
 * window's times, running team, stopwatch reading and bar switches, with idle texts and grey marks
 * when no window is followed.
 */
#include "TimerBars.h"

#include "SplitFrame.h"

#include "ui/entry/ShotEntryForm.h"

#include "core/files/Document.h"
#include "core/house/HouseColours.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {

// The 16 x 15 team mark: a filled circle in the team's stone colour.
QIcon teamIcon(const QColor& colour)
{
    // The transparent fill leaves only the circle visible, and the outline is the colour darkened
    // so that light stones still show an edge.
    QPixmap pixmap(16, 15);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(160), 1));
    painter.setBrush(colour);
    // A 13 x 13 circle offset by 1.5 and 1.0 ends at 14.5 and 14, inside the 16 x 15 pixmap, so
    // the antialiased edge is not clipped.
    painter.drawEllipse(QRectF(1.5, 1.0, 13.0, 13.0));
    return QIcon(pixmap);
}

// The same idle texts as a game window's initial values, shown while no window is followed.
const QString kTeamIdle = QStringLiteral(" 00:00 ");
const QString kStopwatchIdle = QStringLiteral("00:00.0 ");

struct Caption
{
    // The id an action carries as its data, matched in applyTexts.
    int command;
    const char* text;
};

// The captions of the command buttons; the team buttons show their times.
constexpr Caption kCaptions[] = {
    {EntryCommand::TimerStop, QT_TRANSLATE_NOOP("TimerBars", "Stop both clocks")},
    {EntryCommand::StopwatchStart, QT_TRANSLATE_NOOP("TimerBars", "Start the stopwatch")},
    {EntryCommand::StopwatchStop, QT_TRANSLATE_NOOP("TimerBars", "Stop the stopwatch")},
    {EntryCommand::StopwatchSplit, QT_TRANSLATE_NOOP("TimerBars", "Split time")},
    {EntryCommand::StopwatchReset, QT_TRANSLATE_NOOP("TimerBars", "Reset the stopwatch")},
    {EntryCommand::StopwatchToComment,
     QT_TRANSLATE_NOOP("TimerBars", "Write the stopwatch reading into the comment")},
};

} // namespace

TimerBars::TimerBars(QMainWindow& window) : QObject(&window)
{
    QStyle* style = QApplication::style();

    gameTimer_ = new QToolBar(&window);
    gameTimer_->setObjectName(QStringLiteral("gameTimerBar"));
    QAction* stop =
        addCommand(gameTimer_, EntryCommand::TimerStop, style->standardIcon(QStyle::SP_MediaPause));
    gameTimer_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The team buttons carry their times; the stop button is a plain symbol.
    if (auto* button = qobject_cast<QToolButton*>(gameTimer_->widgetForAction(stop)))
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Team 1 goes to teams_[0] and team 2 to teams_[1]. The buttons start grey until refresh gives
    // them a game's colours.
    for (int team = 1; team <= 2; ++team) {
        QAction* action =
            addCommand(gameTimer_, team == 1 ? EntryCommand::TimerTeam1 : EntryCommand::TimerTeam2,
                       teamIcon(Qt::gray));
        action->setText(kTeamIdle);
        action->setCheckable(true);
        teams_[std::size_t(team - 1)] = action;
    }

    stopwatch_ = new QToolBar(&window);
    stopwatch_->setObjectName(QStringLiteral("stopwatchBar"));
    // A fixed-pitch font keeps the readout's width steady as its digits change.
    display_ = new QLabel(kStopwatchIdle, stopwatch_);
    display_->setObjectName(QStringLiteral("stopwatchDisplay"));
    display_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    display_->setFrameShape(QFrame::StyledPanel);
    display_->setFrameShadow(QFrame::Sunken);
    display_->setMargin(2);
    stopwatch_->addWidget(display_);
    addCommand(stopwatch_, EntryCommand::StopwatchStart, style->standardIcon(QStyle::SP_MediaPlay));
    addCommand(stopwatch_, EntryCommand::StopwatchStop, style->standardIcon(QStyle::SP_MediaStop));
    addCommand(stopwatch_, EntryCommand::StopwatchSplit,
               style->standardIcon(QStyle::SP_MediaSeekForward));
    addCommand(stopwatch_, EntryCommand::StopwatchReset,
               style->standardIcon(QStyle::SP_BrowserReload));
    addCommand(stopwatch_, EntryCommand::StopwatchToComment,
               style->standardIcon(QStyle::SP_FileDialogContentsView));
    // Captions are set only once every action exists, since applyTexts finds each one by its id.
    applyTexts();
}

QAction* TimerBars::addCommand(QToolBar* bar, int id, const QIcon& icon)
{
    // The caption starts empty and is filled by applyTexts, or by refresh for the team buttons.
    QAction* action = bar->addAction(icon, QString());
    action->setData(id);
    commands_.push_back(action);
    return action;
}

void TimerBars::applyTexts()
{
    // The team buttons have no entry in kCaptions, so they keep the times refresh gives them; tr
    // runs here, so calling this again picks up a new language.
    for (QAction* action : commands_) {
        const int id = action->data().toInt();
        for (const Caption& caption : kCaptions) {
            if (caption.command == id)
                action->setText(tr(caption.text));
        }
    }
    for (int team = 1; team <= 2; ++team)
        teams_[std::size_t(team - 1)]->setToolTip(tr("Start the clock of team %1").arg(team));
    // This runs after the team tooltips are set so that those reach the status tips too. Buttons
    // without an explicit tooltip take QAction's default, derived from their caption.
    for (QAction* action : commands_)
        action->setStatusTip(action->toolTip());
    display_->setToolTip(tr("Stopwatch"));
}

void TimerBars::follow(CSplitFrame* frame)
{
    // Cutting the old window's connections first keeps its signals from changing the bars; a null
    // frame just detaches.
    for (const QMetaObject::Connection& link : links_)
        disconnect(link);
    links_.clear();
    frame_ = frame;
    if (frame_) {
        links_.push_back(
            connect(frame_, &CSplitFrame::timerBarsChanged, this, &TimerBars::refresh));
        links_.push_back(
            connect(frame_, &CSplitFrame::barsToggled, this, &TimerBars::applyVisibility));
    }
    // The bars are brought up to date at once, without waiting for the new window's next signal.
    refresh();
    applyVisibility();
}

void TimerBars::refresh()
{
    const CTALVStatsDoc* doc = frame_ ? &frame_->document() : nullptr;
    // Index team - 1 gives team 1 the Dark colour and team 2 the Light one; without a document
    // both stay 0 and grey is used.
    const qint32 colours[2] = {doc ? doc->fields().Dark : 0, doc ? doc->fields().Light : 0};
    for (int team = 1; team <= 2; ++team) {
        QAction* action = teams_[std::size_t(team - 1)];
        action->setText(frame_ ? frame_->teamTime(team) : kTeamIdle);
        // Only the running team's button is ticked, so a running team of 0 or no window ticks
        // neither.
        action->setChecked(frame_ && frame_->runningTeam() == team);
        action->setIcon(teamIcon(doc ? toQColor(colours[team - 1]) : QColor(Qt::gray)));
    }
    display_->setText(frame_ ? frame_->stopwatchText() : kStopwatchIdle);
    QFont font = display_->font();
    // The marker shows as a bold readout; the font is set on every refresh so that bold also goes
    // off.
    font.setBold(frame_ && frame_->stopwatchMarker());
    display_->setFont(font);
}

void TimerBars::applyVisibility()
{
    // Without a followed window both bars hide.
    gameTimer_->setVisible(frame_ && frame_->view().controller().gameTimerShown());
    stopwatch_->setVisible(frame_ && frame_->view().controller().stopwatchShown());
}
