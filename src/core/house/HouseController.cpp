/*
 * Lets the user place and move the stones, the target and the broom on the drawn house for the
 * document's current delivery. It edits a copy of the positions (positions_) apart from the game
 * until commit writes them back. load copies the current stone's positions, and in review the
 * previous delivery's positions too, then lays out the house. refresh reloads only when the
 * position, review mode or stored record changed, so uncommitted edits survive a redraw. Pointer,
 * wheel, key and menu handlers hit-test the last layout, edit the copy and return HouseChange
 * flags for the caller, and a drag runs from pressAt, a double-click or menuPickUp, through
 * moveTo, to releaseAt and drop.
 */
#include "HouseController.h"

#include "core/base/SettingsKeys.h"
#include "core/files/Document.h"

#include <algorithm>
#include <cmath>

namespace {

// Hit-test order: record 0 of slot 0, record 0 of slot 1, record 1 of slot 0, …
constexpr std::array<int, CEnd::StoneCount> kHitOrder = {0, 8,  1, 9,  2, 10, 3, 11,
                                                         4, 12, 5, 13, 6, 14, 7, 15};

// Drop and wheel limits in sheet units.
constexpr qint32 kStoneMinX = 43, kStoneMaxX = 1457, kStoneMaxY = 2957, kStoneMinY = 155;
// The target is never dropped out for being too near; drop raises its y to at least this value.
constexpr qint32 kTargetMinY = 150;
// The broom is clamped into these bounds and never taken out of play.
constexpr qint32 kBroomMinX = 22, kBroomMaxX = 1478, kBroomMinY = 150, kBroomMaxY = 2957;

// A stone dropped beyond the limits keeps y 0; a stone put out by a right double-click, the menu,
// or a recorded but unplaced stone at commit gets OutOfPlay on both axes.
const SheetPoint kDroppedOut{SheetPoint::OutOfPlay, 0};
const SheetPoint kPutOut{SheetPoint::OutOfPlay, SheetPoint::OutOfPlay};

// The edge counts as inside; topLeft is the corner of the circle's bounding square.
bool inCircle(QPoint p, QPointF topLeft, double diameter)
{
    const double half = diameter / 2.0;
    const double dx = p.x() - (topLeft.x() + half);
    const double dy = p.y() - (topLeft.y() + half);
    return dx * dx + dy * dy <= half * half;
}

} // namespace

// Throwing order of an end: for each index the order-0 team's stone, then the order-1 team's, with
// player index/2 and stone index%2. Index 3 gives player 1, stone 1, first with order 0, then with
// order 1.
std::vector<GamePosition> deliverySequence(const CGame& game, int end)
{
    std::vector<GamePosition> sequence;
    // A mixed-doubles end starts with player 1's second stone.
    const int first = game.isMixedDoubles() ? 3 : 0;
    for (int index = first; index < CEnd::StonesPerTeam; ++index)
        for (int order = 0; order < 2; ++order)
            sequence.push_back({end, index / 2, index % 2, order});
    return sequence;
}

// Order 0 throws from slot 0 unless the end's FirstThrowerFlag swaps the slots. Example: order 0,
// flag 1, player 2, stone 1 gives slot 1 and record StonesPerTeam + 5. An out-of-range End is
// clamped to the first or last end.
int stoneRecordOf(const CGame& game, const GamePosition& p)
{
    const CEnd& end = game.Ends[std::size_t(std::clamp(p.End, 0, CGame::EndCount - 1))];
    const int slot = (p.Order ^ end.FirstThrowerFlag) & 1;
    return slot * CEnd::StonesPerTeam + p.Player * 2 + p.Stone;
}

// Until setGeometry is called, the layout uses the geometry the controller was built with.
CHouseController::CHouseController(CTALVStatsDoc& doc) : doc_(doc)
{
    load();
}

void CHouseController::setGeometry(const CHouseGeometry& geometry)
{
    geometry_ = geometry;
    relayout();
}

bool CHouseController::graphicsShown() const
{
    return doc_.ShowGraphics != 0;
}

bool CHouseController::mirrored() const
{
    return doc_.game().SheetDirection == 1;
}

void CHouseController::relayout()
{
    layout_ = layoutHouse(doc_.game(), doc_.fields(), positions_, geometry_, HouseOutput::Screen);
}

// Rereads the edited copy from the game and ends any drag in progress.
void CHouseController::load()
{
    const CGame& game = doc_.game();
    const CStone& stone = game.currentStone();
    std::copy_n(stone.Positions.begin(), CEnd::StoneCount, positions_.current.begin());
    // In review, the previous positions are those after the delivery just before the current one.
    // For an end's first delivery, or one not in the sequence, they are the current stone's own.
    if (game.ReviewMode != 0) {
        const auto sequence = deliverySequence(game, game.CurrentEnd);
        const auto at = std::find(sequence.begin(), sequence.end(), game.currentPosition());
        const CStone& before =
            at != sequence.end() && at != sequence.begin()
                ? game.currentEnd().Stones[std::size_t(stoneRecordOf(game, *std::prev(at)))]
                : stone;
        std::copy_n(before.Positions.begin(), CEnd::StoneCount, positions_.previous.begin());
    } else if (game.isFirstStoneOfEnd()) {
        positions_.previous = positions_.current;
    }
    positions_.broom = stone.Positions[CStone::BroomPair];
    positions_.target = stone.Positions[CStone::TargetPair];
    if (Settings::read(Key::Options::ResetTargetPosition) != 0)
        positions_.target.x = Sheet::NotPlaced; // each new stone starts with the target parked
    dragState_ = 0;
    // Snapshot of what this read took, compared by refresh.
    loaded_ = whatLoadReads();
    relayout();
}

CHouseController::Loaded CHouseController::whatLoadReads() const
{
    const CGame& game = doc_.game();
    Loaded loaded;
    loaded.position = game.currentPosition();
    loaded.reviewMode = game.ReviewMode;
    loaded.record = game.currentStone().Positions;
    return loaded;
}

// Reloading would discard moves not yet committed, so it runs only when the position, review mode
// or stored positions differ from the snapshot.
void CHouseController::refresh()
{
    if (loaded_ && *loaded_ == whatLoadReads())
        relayout(); // sizes and colours may have changed, the stones have not
    else
        load();
}

void CHouseController::commit()
{
    CGame& game = doc_.game();
    CStone& stone = game.currentStone();
    const int recorded = game.StoneSlot();
    SheetPoint& own = positions_.current[std::size_t(recorded)];
    // A recorded stone (task and points set) that was never placed is stored as put out of play.
    if (own.x == Sheet::NotPlaced && stone.Task != -1 && stone.Points != -1)
        own = kPutOut;

    // In review, the edit is carried forward to the later deliveries of this end, up to the
    // recording position. When the recording position lies in another end, it reaches the end's
    // last delivery.
    if (game.ReviewMode != 0) {
        // Example: recording at player 1, stone 0 of this end gives limit 2, so deliveries
        // numbered 3 and up are left alone.
        const int limit =
            game.CurrentEnd == game.RecordEnd ? game.RecordStone + 2 * game.RecordPlayer : 7;
        const auto sequence = deliverySequence(game, game.CurrentEnd);
        auto at = std::find(sequence.begin(), sequence.end(), game.currentPosition());
        for (auto it = at == sequence.end() ? at : std::next(at); it != sequence.end(); ++it) {
            if (it->Player * 2 + it->Stone > limit)
                break;
            CStone& later = game.currentEnd().Stones[std::size_t(stoneRecordOf(game, *it))];
            bool changed = false;
            // Only stones a later shot left where this shot had them follow the edit; a stone that
            // a later shot moved keeps its recorded place. This must read stone.Positions before
            // the copy below overwrites them.
            for (int i = 0; i < CEnd::StoneCount; ++i) {
                const SheetPoint& oldValue = stone.Positions[std::size_t(i)];
                const SheetPoint& newValue = positions_.current[std::size_t(i)];
                SheetPoint& value = later.Positions[std::size_t(i)];
                if (value == oldValue && value != newValue) {
                    value = newValue;
                    changed = true;
                }
            }
            if (changed)
                later.ValidFlag = 1;
        }
    }

    std::copy_n(positions_.current.begin(), CEnd::StoneCount, stone.Positions.begin());
    positions_.previous = positions_.current;
    SheetPoint broom = positions_.broom;
    // The hidden broom or target is stored with x OutOfPlay, while the edited copy keeps its place
    // for when it is shown again.
    if (doc_.fields().ShowBroom == 0)
        broom.x = SheetPoint::OutOfPlay;
    SheetPoint target = positions_.target;
    if (doc_.fields().ShowTarget == 0)
        target.x = SheetPoint::OutOfPlay;
    stone.Positions[CStone::BroomPair] = broom;
    stone.Positions[CStone::TargetPair] = target;
    relayout();
}

QString CHouseController::caption() const
{
    const CStone& stone = doc_.game().currentStone();
    return QStringLiteral("%1\n%2\n%3").arg(stone.TaskName, stone.HandleName, stone.PointsName);
}

// Any element that is neither a stone index nor Target is taken as the broom; one not drawn gives
// null.
const PlacedElement* CHouseController::placed(int element) const
{
    const int index = HouseSelection::stoneIndex(element);
    const PlacedElement* e = index >= 0 ? &layout_.stones[std::size_t(index)]
                             : element == HouseSelection::Target ? &layout_.target
                                                                 : &layout_.broom;
    return e->drawn ? e : nullptr;
}

// Returns a stone index, WaitingStone plus the index for a stone not yet placed, Target,
// BroomOrNothing for the broom, or -1 for nothing.
int CHouseController::hitTest(QPoint p) const
{
    // Half a unit wider than a stone, so a click on its rim still counts.
    const double diameter = 2.0 * geometry_.stoneRadius() + 0.5;
    const double r = geometry_.stoneRadius();
    int hit = -1;
    // The first hit in kHitOrder wins, so of two overlapping stones the lower pair index is taken,
    // slot 0 before slot 1.
    for (const int i : kHitOrder) {
        const PlacedElement& e = layout_.stones[std::size_t(i)];
        if (e.drawn && inCircle(p, e.topLeft, diameter)) {
            hit = positions_.current[std::size_t(i)].x == Sheet::NotPlaced
                      ? HouseSelection::WaitingStone + i
                      : i;
            break;
        }
    }
    const PlacedElement& t = layout_.target;
    if (t.drawn && inCircle(p, t.topLeft, diameter)) {
        // A stone under the target's middle can still be picked.
        const QPointF d = QPointF(p) - QPointF(t.centre);
        // Example: with radius 20, a click within 9 of the target's centre keeps the stone already
        // hit.
        if (hit < 0 || std::hypot(d.x(), d.y()) > 0.45 * r)
            hit = HouseSelection::Target;
    }
    const PlacedElement& b = layout_.broom;
    // The broom is tried only when nothing else was hit. With radius 10, its area is 6 wide and 16
    // tall around its centre.
    if (hit < 0 && b.drawn) {
        const QRectF rect(b.centre.x() - 0.3 * r, b.centre.y() - 0.8 * r, 0.6 * r, 1.6 * r);
        if (rect.contains(QPointF(p)))
            hit = HouseSelection::BroomOrNothing;
    }
    return hit;
}

// grab_ is the pointer's offset from the element's device top-left, so the outline does not jump.
// An element not drawn is taken as lying at the drawing origin.
void CHouseController::startDrag(int element, QPoint device)
{
    const PlacedElement* e = placed(element);
    selected_ = element;
    dragState_ = 1;
    dragPoint_ = device;
    const QPointF tl = geometry_.drawingTopLeftToDevice(QPointF(e ? e->topLeft : QPoint()));
    grab_ = device - tl.toPoint();
}

int CHouseController::pressAt(QPoint device, HouseButtons buttons)
{
    if (!graphicsShown())
        return HouseChange::None;
    // A press during a drag never starts another one.
    if (dragState_ != 0) {
        if (buttons.middle || buttons.scrollLock)
            dragState_ = 2;
        return HouseChange::None;
    }
    const int hit = hitTest(geometry_.deviceToDrawing(device));
    // A miss clears the selection, so a later wheel or key move finds no stone.
    if (hit < 0) {
        selected_ = HouseSelection::BroomOrNothing;
        return HouseChange::None;
    }
    startDrag(hit, device);
    return HouseChange::Redraw;
}

int CHouseController::moveTo(QPoint device)
{
    if (dragState_ == 0)
        return HouseChange::None;
    dragPoint_ = device;
    return HouseChange::Redraw;
}

std::optional<QRectF> CHouseController::dragOutline() const
{
    if (dragState_ == 0)
        return std::nullopt;
    const double d = 2.0 * geometry_.stoneRadius();
    return QRectF(QPointF(dragPoint_ - grab_), QSizeF(d, d));
}

int CHouseController::releaseAt(QPoint device, HouseButtons buttons)
{
    if (!graphicsShown() || dragState_ == 0)
        return HouseChange::None;
    dragPoint_ = device;
    if (buttons.middle || buttons.scrollLock)
        return HouseChange::Redraw; // the element keeps following the pointer
    return drop(device);
}

std::vector<QPoint> CHouseController::otherStones(int moving) const
{
    std::vector<QPoint> others;
    for (const int i : kHitOrder) {
        const PlacedElement& e = layout_.stones[std::size_t(i)];
        if (i != moving && e.drawn && e.onSheet)
            others.push_back(e.topLeft);
    }
    return others;
}

int CHouseController::drop(QPoint device)
{
    dragState_ = 0;
    // The top-left is taken from the pointer less the grab offset and one device pixel to the
    // left, then truncated to whole drawing units.
    const QPointF deviceTopLeft = QPointF(device - grab_ - QPoint(1, 0));
    const QPointF tl = geometry_.deviceTopLeftToDrawing(deviceTopLeft);
    QPoint topLeft(int(tl.x()), int(tl.y()));
    const bool mirror = mirrored();
    const int index = HouseSelection::stoneIndex(selected_);
    if (index >= 0) {
        // A stone is first pushed clear of the others on the sheet; past any stone limit it is
        // dropped out, not clamped.
        topLeft = pushClear(topLeft, otherStones(index), geometry_.stoneDiameter());
        SheetPoint p = geometry_.fromTopLeft(topLeft, mirror);
        if (p.x < kStoneMinX || p.x > kStoneMaxX || p.y > kStoneMaxY || p.y < kStoneMinY)
            p = kDroppedOut;
        positions_.current[std::size_t(index)] = p;
        selected_ = index;
    } else if (selected_ == HouseSelection::Target) {
        SheetPoint p = geometry_.fromTopLeft(topLeft, mirror);
        if (p.x < kStoneMinX || p.x > kStoneMaxX || p.y > kStoneMaxY)
            p = kDroppedOut;
        else
            p.y = std::max(p.y, kTargetMinY);
        positions_.target = p;
    } else {
        // The broom is clamped: for example, x 10 becomes 22.
        SheetPoint p = geometry_.fromTopLeft(topLeft, mirror);
        p.x = std::clamp(p.x, kBroomMinX, kBroomMaxX);
        p.y = std::clamp(p.y, kBroomMinY, kBroomMaxY);
        positions_.broom = p;
    }
    relayout();
    // The change is in the edited copy only; the game's stone is unchanged until commit.
    return HouseChange::Redraw | HouseChange::PositionsChanged;
}

int CHouseController::doubleClickAt(QPoint device, Qt::MouseButton button)
{
    if (!graphicsShown())
        return HouseChange::None;
    if (button == Qt::LeftButton) {
        // The grab offset puts the stone's centre on the pointer.
        const int half = int(geometry_.stoneRadius() + 0.5);
        // The stone taken is always the current delivery's own, not the one under the pointer.
        selected_ = doc_.game().StoneSlot();
        dragState_ = 1;
        dragPoint_ = device;
        grab_ = QPoint(half, half);
        return HouseChange::Redraw;
    }
    if (button == Qt::RightButton) {
        // A right double-click on a stone puts it out of play.
        const int hit = hitTest(geometry_.deviceToDrawing(device));
        if (!HouseSelection::isStone(hit))
            return HouseChange::None;
        positions_.current[std::size_t(hit)] = kPutOut;
        relayout();
        return HouseChange::Redraw | HouseChange::PositionsChanged;
    }
    return HouseChange::None;
}

// Moves the selected stone by dx, dy drawing pixels, pushed clear of the others like a drop.
// Waiting or off-sheet stones do not move.
int CHouseController::moveSelected(int dx, int dy)
{
    if (!HouseSelection::isStone(selected_))
        return HouseChange::None;
    const SheetPoint old = positions_.current[std::size_t(selected_)];
    const PlacedElement& e = layout_.stones[std::size_t(selected_)];
    if (!Sheet::isOnSheet(old) || !e.drawn)
        return HouseChange::None;
    const QPoint moved = e.topLeft + QPoint(dx, dy);
    const QPoint topLeft = pushClear(moved, otherStones(selected_), geometry_.stoneDiameter());
    // Compared in the drawn direction, so that a mirrored sheet moves alike.
    const bool mirror = mirrored();
    const SheetPoint drawnOld = mirror ? Sheet::mirrored(old) : old;
    SheetPoint p = geometry_.fromTopLeft(topLeft, false);
    // An axis neither moved nor pushed keeps its value instead of the round
    // trip's; and the truncation must not swallow an unpushed move (at large
    // scales a pixel is less than a unit), whichever way it goes.
    if (topLeft == moved) {
        if (dx == 0)
            p.x = drawnOld.x;
        if (dy == 0)
            p.y = drawnOld.y;
        // Example: dx 1, where the round trip gives back the old x 700, sets x to 701.
        if ((dx < 0 && p.x >= drawnOld.x) || (dx > 0 && p.x <= drawnOld.x))
            p.x = Sheet::saturated(qint64(drawnOld.x) + dx);
        if ((dy < 0 && p.y >= drawnOld.y) || (dy > 0 && p.y <= drawnOld.y))
            p.y = Sheet::saturated(qint64(drawnOld.y) + dy);
    }
    if (mirror)
        p = Sheet::mirrored(p);
    // Both limits apply to either move, since a push may change both axes.
    p.x = std::clamp(p.x, kStoneMinX, kStoneMaxX);
    p.y = std::min(p.y, kStoneMaxY);
    // Below the minimum y the stone drops out rather than stopping at the line.
    if (p.y < kStoneMinY)
        p = kDroppedOut;
    positions_.current[std::size_t(selected_)] = p;
    relayout();
    return HouseChange::Redraw | HouseChange::PositionsChanged;
}

int CHouseController::wheel(int delta, Qt::KeyboardModifiers modifiers)
{
    if (!graphicsShown())
        return HouseChange::None;
    // Integer division: a delta of 240 gives 2 steps and 60 gives 0. Shift moves up for a positive
    // delta, since y is negated.
    const int notches = delta / 120;
    if (modifiers & Qt::ControlModifier)
        return moveSelected(notches, 0);
    if (modifiers & Qt::ShiftModifier)
        return moveSelected(0, -notches);
    return HouseChange::None;
}

int CHouseController::nudge(NudgeDirection direction)
{
    // Keys do nothing while a drag is in progress; each nudge is one wheel notch.
    if (dragState_ != 0)
        return HouseChange::None;
    switch (direction) {
    case NudgeDirection::Right:
        return wheel(120, Qt::ControlModifier);
    case NudgeDirection::Left:
        return wheel(-120, Qt::ControlModifier);
    case NudgeDirection::Up:
        return wheel(120, Qt::ShiftModifier);
    case NudgeDirection::Down:
        return wheel(-120, Qt::ShiftModifier);
    }
    return HouseChange::None;
}

CHouseController::MenuState CHouseController::openMenuAt(QPoint device)
{
    MenuState state;
    menuPoint_ = device;
    // Keeps the element and the pointer for the later menu actions; with graphics hidden no
    // element is taken.
    menuElement_ = graphicsShown() ? hitTest(geometry_.deviceToDrawing(device)) : -1;
    const CGame& game = doc_.game();
    const int index = HouseSelection::stoneIndex(menuElement_);
    state.element = menuElement_;
    state.stone = index >= 0;
    state.positional = HouseSelection::isStone(menuElement_);
    // stone means a valid stone index, while positional follows isStone. Going back is offered for
    // any such stone except the current delivery's own.
    state.goBackEnabled = state.positional && index != game.StoneSlot();
    // Nothing recorded yet: the recording position is still the game's first.
    const GamePosition r = game.recordingPosition();
    // Nothing recorded yet: the recording position is still the game's first, which in mixed
    // doubles is player 1's second stone.
    const bool first =
        r == GamePosition{} || (game.isMixedDoubles() && r == GamePosition{0, 1, 1, 0});
    state.item2Enabled = !first;
    state.broomChecked = doc_.fields().ShowBroom != 0;
    state.targetChecked = doc_.fields().ShowTarget != 0;
    return state;
}

int CHouseController::menuOutOfPlay()
{
    if (!HouseSelection::isStone(menuElement_))
        return HouseChange::None;
    positions_.current[std::size_t(menuElement_)] = kPutOut;
    relayout();
    return HouseChange::Redraw | HouseChange::PositionsChanged;
}

int CHouseController::menuPickUp()
{
    if (!HouseSelection::isStone(menuElement_) || !placed(menuElement_))
        return HouseChange::None;
    startDrag(menuElement_, menuPoint_);
    return HouseChange::Redraw;
}

int CHouseController::menuGotoDelivery()
{
    if (!HouseSelection::isStone(menuElement_))
        return HouseChange::None;
    CGame& game = doc_.game();
    // Inverse of stoneRecordOf: the slot comes from the record's half, the order from the same XOR
    // with FirstThrowerFlag, and the remainder is the player-and-stone number. load then rereads
    // the new current stone.
    const int slot = menuElement_ / CEnd::StonesPerTeam;
    const int order = slot ^ game.currentEnd().FirstThrowerFlag;
    game.GotoPosition(-1, order, menuElement_ % CEnd::StonesPerTeam);
    load();
    return HouseChange::Redraw | HouseChange::PositionMoved;
}

int CHouseController::menuGotoLastMove()
{
    CGame& game = doc_.game();
    if (!HouseSelection::isStone(menuElement_) || menuElement_ == game.StoneSlot())
        return HouseChange::None;
    const auto sequence = deliverySequence(game, game.CurrentEnd);
    const auto at = std::find(sequence.begin(), sequence.end(), game.currentPosition());
    if (at == sequence.end())
        return HouseChange::None;
    // Back from the current shot to the one after which the stone lay where it lies now.
    const CEnd& end = game.currentEnd();
    const SheetPoint now = game.currentStone().Positions[std::size_t(menuElement_)];
    auto target = at;
    // Steps back while the delivery before still left the stone at the same point. A stone last
    // moved by the third delivery and untouched since leads back to the third.
    while (target != sequence.begin()) {
        const CStone& earlier = end.Stones[std::size_t(stoneRecordOf(game, *std::prev(target)))];
        if (earlier.Positions[std::size_t(menuElement_)] != now)
            break;
        --target;
    }
    game.GotoPosition(-1, target->Order, target->Player * 2 + target->Stone);
    load();
    return HouseChange::Redraw | HouseChange::PositionMoved;
}

int CHouseController::menuToggleBroom()
{
    // Only the flag changes here; commit reads it when storing the broom.
    doc_.fields().ShowBroom = doc_.fields().ShowBroom != 0 ? 0 : 1;
    relayout();
    return HouseChange::Redraw;
}

int CHouseController::menuToggleTarget()
{
    doc_.fields().ShowTarget = doc_.fields().ShowTarget != 0 ? 0 : 1;
    relayout();
    return HouseChange::Redraw;
}
