/*
 * Paints the house (sheet, stones and optional marks) from the document. Mouse, wheel, key and
 * context-menu input is passed to a CHouseController, and handle() turns the controller's change
 * flags into reloads, signals and repaints. The controller's geometry is rebuilt from the widget
 * size, the rotation and the stone-size setting on construction, on resize and on rotation.
 * Document signals trigger repaint, reload and storing of positions. Shown marks change both the
 * painted title and what an image export carries.
 */
#include "HouseView.h"

#include "ui/base/MessageBoxPrompts.h"

#include "core/files/Document.h"
#include "core/house/HouseColours.h"
#include "core/house/HouseImage.h"
#include "core/house/HousePainter.h"

#include <QColorDialog>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

CTALVGraphicsVIEW::CTALVGraphicsVIEW(CTALVStatsDoc& document, QWidget* parent)
    : QWidget(parent), document_(document), controller_(document)
{
    setObjectName(QStringLiteral("houseView"));
    // Keys, including the arrows and Scroll Lock, reach the view only after it has been clicked.
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(false);
    setMinimumSize(120, 160);
    // Rotation is read before applyGeometry so the first geometry has the right orientation; load
    // follows so positions are laid out on that geometry.
    rotated_ = document_.fields().ShowRotate != 0;
    connect(&document_, &CTALVStatsDoc::houseViewsChanged, this, qOverload<>(&QWidget::update));
    connect(&document_, &CTALVStatsDoc::viewsToRefresh, this, &CTALVGraphicsVIEW::reload);
    connect(&document_, &CTALVStatsDoc::positionsToStore, this, [this] { controller_.commit(); });
    applyGeometry();
    controller_.load();
}

void CTALVGraphicsVIEW::reload()
{
    // The preferences may have turned the sheet or resized the stones.
    setRotated(document_.fields().ShowRotate != 0);
    controller_.refresh();
    update();
}

void CTALVGraphicsVIEW::setRotated(bool rotated)
{
    rotated_ = rotated;
    applyGeometry();
    update();
}

void CTALVGraphicsVIEW::clearMarks()
{
    marks_.clear();
    update();
}

void CTALVGraphicsVIEW::showMarks(bool shown)
{
    marks_.setShown(shown);
    update();
}

// The marks are copied into a member so the returned pointer stays valid after the call, until the
// next call replaces them; hidden marks give a null pointer.
HouseImage::ViewState CTALVGraphicsVIEW::imageState()
{
    if (!marks_.shown())
        return {rotated_, nullptr};
    exportedMarks_ = marks_.houseMarks();
    return {rotated_, &exportedMarks_};
}

int CTALVGraphicsVIEW::saveImage(const QString& baseName, Prompts& prompts)
{
    return HouseImage::SaveHouseImage(controller_, imageState(), baseName, prompts);
}

void CTALVGraphicsVIEW::applyGeometry()
{
    // The stone size is read from the settings each time, so a resize also picks up a changed
    // size.
    controller_.setGeometry(
        CHouseGeometry(width(), height(), rotated_, HouseSizes::fromSettings().Stonesize));
    controller_.relayout();
}

void CTALVGraphicsVIEW::handle(int changes)
{
    // A held stone follows the pointer with no button down.
    setMouseTracking(controller_.dragState() != 0);
    if (changes & HouseChange::PositionMoved) {
        // Positions are reloaded before positionMoved is emitted, so receivers see the new
        // position. Any non-None flag repaints the view.
        controller_.load();
        Q_EMIT positionMoved();
    }
    if (changes & HouseChange::PositionsChanged)
        Q_EMIT positionsChanged();
    if (changes != HouseChange::None)
        update();
}

void CTALVGraphicsVIEW::finishMouseAction()
{
    // A held stone keeps the keys here (Scroll Lock lets it go).
    if (controller_.dragState() == 0)
        Q_EMIT mouseActionFinished();
}

void CTALVGraphicsVIEW::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    HousePaintInput input{document_.game(), document_.fields(), controller_.positions()};
    input.output = HouseOutput::Screen;
    input.showGraphics = document_.ShowGraphics != 0;
    input.sizes = HouseSizes::fromSettings();
    input.sponsors = HouseSponsors::fromSettings();
    input.title = houseTitle(document_.game());
    input.background = palette().color(QPalette::Window);
    // The local copy outlives paintHouse, which receives only a pointer to it.
    std::vector<HouseMark> shownMarks;
    if (marks_.shown()) {
        shownMarks = marks_.houseMarks();
        input.marks = &shownMarks;
        // With marks shown, the title comes from Analysis::imageTitle instead of houseTitle.
        input.title = Analysis::imageTitle(document_.game(), QLatin1String(HouseOwnerMark));
    }
    paintHouse(painter, controller_.geometry(), input);

    // The dragged stone's outline follows the pointer.
    if (const auto outline = controller_.dragOutline()) {
        painter.setRenderHint(QPainter::Antialiasing);
        // XOR drawing keeps the dotted outline visible over any colour of sheet or stone.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(*outline);
    }
}

void CTALVGraphicsVIEW::resizeEvent(QResizeEvent*)
{
    applyGeometry();
}

HouseButtons CTALVGraphicsVIEW::buttonsOf(const QMouseEvent& event) const
{
    HouseButtons buttons;
    // The middle flag is read from the buttons held at the time, not the button that caused the
    // event.
    buttons.middle = event.buttons().testFlag(Qt::MiddleButton);
    buttons.scrollLock = scrollLock_;
    return buttons;
}

void CTALVGraphicsVIEW::mousePressEvent(QMouseEvent* event)
{
    // The middle button (or Scroll Lock) during a drag keeps the stone on the
    // pointer after the left button is let go.
    if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton)
        handle(controller_.pressAt(event->position().toPoint(), buttonsOf(*event)));
}

void CTALVGraphicsVIEW::mouseMoveEvent(QMouseEvent* event)
{
    handle(controller_.moveTo(event->position().toPoint()));
}

void CTALVGraphicsVIEW::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        handle(controller_.releaseAt(event->position().toPoint(), buttonsOf(*event)));
    // Runs after the release of any button, not only the left one.
    finishMouseAction();
}

void CTALVGraphicsVIEW::mouseDoubleClickEvent(QMouseEvent* event)
{
    handle(controller_.doubleClickAt(event->position().toPoint(), event->button()));
}

void CTALVGraphicsVIEW::wheelEvent(QWheelEvent* event)
{
    handle(controller_.wheel(event->angleDelta().y(), event->modifiers()));
    // The wheel event is always accepted, so it never reaches a parent widget.
    event->accept();
}

bool CTALVGraphicsVIEW::forwardArrowKey(int key)
{
    NudgeDirection direction;
    switch (key) {
    case Qt::Key_Left:
        direction = NudgeDirection::Left;
        break;
    case Qt::Key_Right:
        direction = NudgeDirection::Right;
        break;
    case Qt::Key_Up:
        direction = NudgeDirection::Up;
        break;
    case Qt::Key_Down:
        direction = NudgeDirection::Down;
        break;
    default:
        // Returning false makes keyPressEvent pass non-arrow keys on to QWidget.
        return false;
    }
    handle(controller_.nudge(direction));
    return true;
}

// Takes a command id, such as the form's houseNudge values, and returns false without acting when
// it is not a nudge command.
bool CTALVGraphicsVIEW::nudge(int command)
{
    const std::optional<NudgeDirection> direction = NudgeCommand::directionOf(command);
    if (direction)
        handle(controller_.nudge(*direction));
    return direction.has_value();
}

void CTALVGraphicsVIEW::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_ScrollLock) {
        // The key is consumed; the flag is reported to the controller through buttonsOf on the
        // next press or release.
        scrollLock_ = !scrollLock_;
        return;
    }
    if (!forwardArrowKey(event->key()))
        QWidget::keyPressEvent(event);
}

void CTALVGraphicsVIEW::addColourMenu(QMenu& menu, QPoint device)
{
    // The element is found once, from the point where the menu was opened, converted to drawing
    // coordinates. It is captured by value, so every action applies to that element.
    const ColourElement element = colourElementAt(
        document_.game(), controller_.geometry(), HouseSizes::fromSettings().Teesize,
        controller_.geometry().deviceToDrawing(device),
        controller_.hitTest(controller_.geometry().deviceToDrawing(device)));
    QMenu* colours = menu.addMenu(tr("Colour"));
    const std::pair<const char*, ColourCommand> commands[] = {
        {QT_TR_NOOP("Red"), ColourCommand::Red},
        {QT_TR_NOOP("Blue"), ColourCommand::Blue},
        {QT_TR_NOOP("Black"), ColourCommand::Black},
        {QT_TR_NOOP("Green"), ColourCommand::Green},
        {QT_TR_NOOP("White"), ColourCommand::White},
        {QT_TR_NOOP("Yellow"), ColourCommand::Yellow},
        {QT_TR_NOOP("Darker"), ColourCommand::Darker},
        {QT_TR_NOOP("Lighter"), ColourCommand::Lighter}};
    for (const auto& [text, command] : commands) {
        const ColourCommand chosen = command;
        colours->addAction(tr(text), this, [this, element, chosen] {
            applyColourCommand(document_, element, chosen);
        });
    }
    colours->addSeparator();
    colours->addAction(tr("Choose colour…"), this, [this, element] {
        const QColor current = toQColor(colourField(document_.fields(), element));
        const QColor colour = QColorDialog::getColor(current, this);
        // A cancelled dialog returns an invalid colour, and nothing changes.
        if (colour.isValid())
            setChosenColour(document_, element, colour);
    });
    colours->addAction(tr("Reset colours"), this, [this] { resetHouseColours(document_); });
    colours->addAction(tr("Swap ring colours"), this, [this] { swapRingColours(document_); });
}

void CTALVGraphicsVIEW::contextMenuEvent(QContextMenuEvent* event)
{
    const QPoint device = event->pos();
    // openMenuAt runs first, so the enabled and checked states reflect the item under the pointer.
    // Stone actions appear only when a stone was hit and are enabled only when it is positional.
    const CHouseController::MenuState state = controller_.openMenuAt(device);
    QMenu menu(this);
    if (state.stone) {
        QAction* outOfPlay = menu.addAction(tr("Out of play"), this,
                                            [this] { handle(controller_.menuOutOfPlay()); });
        outOfPlay->setEnabled(state.positional);
        menu.setDefaultAction(outOfPlay);
        menu.addAction(tr("Pick up"), this, [this] { handle(controller_.menuPickUp()); })
            ->setEnabled(state.positional);
        menu.addAction(tr("Go to its delivery"), this,
                       [this] { handle(controller_.menuGotoDelivery()); })
            ->setEnabled(state.positional && state.item2Enabled);
        menu.addAction(tr("Go back to the shot that last moved it"), this,
                       [this] { handle(controller_.menuGotoLastMove()); })
            ->setEnabled(state.positional && state.goBackEnabled);
        menu.addSeparator();
    }
    QAction* broom =
        menu.addAction(tr("Show broom"), this, [this] { handle(controller_.menuToggleBroom()); });
    broom->setCheckable(true);
    broom->setChecked(state.broomChecked);
    QAction* target =
        menu.addAction(tr("Show target"), this, [this] { handle(controller_.menuToggleTarget()); });
    target->setCheckable(true);
    target->setChecked(state.targetChecked);
    menu.addSeparator();
    addColourMenu(menu, device);
    menu.addSeparator();
    menu.addAction(tr("Save image…"), this, [this] {
        MessageBoxPrompts prompts(this);
        saveImage(QStringLiteral("TALVStats"), prompts);
    });
    // exec blocks until the menu closes, and finishMouseAction then runs whether or not an action
    // was chosen.
    menu.exec(event->globalPos());
    finishMouseAction();
}
