/*
 * Walks the game through review mode for printing, as a guard object. The constructor stores an
 * unsaved form or house entry, remembers whether review was on and where, enters review if needed
 * and goes to the first position; visitEnd moves to an end's first stone; finish, called once or
 * by the destructor, returns to the remembered position or leaves review, then refreshes the form.
 */
#include "PrintReview.h"

#include "core/entry/ShotEntry.h"
#include "core/files/Document.h"
#include "core/house/HouseController.h"

#include <algorithm>

namespace {

// The handle list index the form shows for a stored handle.
int shownHandle(int handle, bool advanced)
{
    // A negative stored handle shows no handle; without advanced options the form shows handle %
    // 2, so a stored 3 reads as 1.
    if (handle < 0)
        return -1;
    return advanced ? handle : handle % 2;
}

// The form holds an entry the current stone record does not.
bool formDiffers(const ShotEntryController& c)
{
    const CStone& stone = c.game().currentStone();
    const EntryFormState& s = c.state();
    return s.task != stone.Task || s.points != stone.Points ||
           s.handle != shownHandle(stone.Handle, c.advancedHandleOptions()) ||
           s.comment != stone.Comment || c.timeOuts().storedRemark(s.remark) != stone.Remark;
}

// The house view shows stones, broom or target where the record has them not.
bool houseDiffers(const CHouseController& house, const CTALVStatsDoc& doc)
{
    const CStone& stone = doc.game().currentStone();
    const HousePositions& shown = house.positions();
    if (!std::equal(shown.current.begin(), shown.current.end(), stone.Positions.begin()))
        return true;
    // Broom and target count only where they are shown.
    return (doc.fields().ShowBroom != 0 && shown.broom != stone.Positions[CStone::BroomPair]) ||
           (doc.fields().ShowTarget != 0 && shown.target != stone.Positions[CStone::TargetPair]);
}

} // namespace

PrintReview::PrintReview(ShotEntryController& controller, const CHouseController* house)
    : controller_(controller)
{
    CGame& game = controller_.game();
    wasReviewing_ = game.ReviewMode != 0;
    reviewPosition_ = game.currentPosition();
    // The entry is stored before review moves the game away from its stone.
    if (formDiffers(controller_) || (house && houseDiffers(*house, controller_.document())))
        controller_.StoreEntry();
    if (!wasReviewing_)
        game.EnterReview();
    game.GotoPosition(0, 0, 0);
}

PrintReview::~PrintReview()
{
    finish();
}

void PrintReview::visitEnd(int end)
{
    controller_.game().GotoPosition(end, 0, 0);
}

void PrintReview::finish()
{
    // The flag makes the destructor skip a finish already done.
    if (finished_)
        return;
    finished_ = true;
    CGame& game = controller_.game();
    if (wasReviewing_) {
        const GamePosition& p = reviewPosition_;
        game.GotoPosition(p.End, p.Order, p.Player * 2 + p.Stone);
        game.setCurrentPosition(p);
    } else {
        game.LeaveReview(1);
    }
    controller_.ShowEntry();
}
