#pragma once

#include "core/record/Game.h"

class CHouseController;
class ShotEntryController;

// How printing walks the game: review mode is entered (unless the user is
// already reviewing), each printed end is visited at its first stone, and at
// the end review is left with the review copy restored and the form refreshed.
// An entry the form or the house view holds but the stone record does not yet
// (a task chosen, a remark typed, a stone dragged) is stored first, as any move
// away from a stone stores it, so that the refreshed form shows it again. A review the user had
// begun stays on, at the stone where it stood.
class PrintReview
{
public:
    // house: the game window's house view, whose dragged stones count as an
    // entry; null where there is none.
    explicit PrintReview(ShotEntryController& controller, const CHouseController* house = nullptr);
    ~PrintReview();
    PrintReview(const PrintReview&) = delete;
    PrintReview& operator=(const PrintReview&) = delete;

    // The first stone of the end (0..19).
    void visitEnd(int end);
    // Leaves review (restoring the review copy) and refreshes the form; the
    // destructor does it when it was not called.
    void finish();

private:
    ShotEntryController& controller_;
    bool wasReviewing_ = false;
    GamePosition reviewPosition_;
    bool finished_ = false;
};
