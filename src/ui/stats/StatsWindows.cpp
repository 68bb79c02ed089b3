/*
 * Maps a game window's statistics or print command id to the dialog or print action it opens. Each
 * case runs its action on the frame and returns, and any other id does nothing.
 */
#include "StatsWindows.h"

#include "core/entry/ShotEntry.h"
#include "ui/app/SplitFrame.h"
#include "ui/stats/AnalysisDialog.h"
#include "ui/stats/CommentDialog.h"
#include "ui/stats/DiagramDialog.h"
#include "ui/stats/LineScoreDialog.h"
#include "ui/stats/PrintCommands.h"
#include "ui/stats/StatsDialog.h"
#include "ui/stats/TournamentStatsDialog.h"

namespace StatsWindows {

void open(int commandId, CSplitFrame& frame)
{
    // Each dialog's runForGame receives the frame, which also becomes the parent of the dialog it
    // runs.
    switch (commandId) {
    case EntryCommand::Analysis:
        CAnalysisDialog::runForGame(frame);
        return;
    case EntryCommand::CommentListing:
        CCommentDialog::runForGame(frame);
        return;
    case EntryCommand::TournamentStatistics:
        CTournamentStatsDialog::runForGame(frame);
        return;
    case EntryCommand::Statistics:
        CStatsDialog::runForGame(frame);
        return;
    case EntryCommand::Diagram:
        CDiagramDialog::runForGame(frame);
        return;
    case EntryCommand::LineScore:
        CLineScoreDialog::runForGame(frame);
        return;
    case EntryCommand::Print:
        PrintCommands::print(frame);
        return;
    case EntryCommand::PrintPreview:
        PrintCommands::preview(frame);
        return;
    case EntryCommand::ExportReport:
        PrintCommands::exportReport(frame);
        return;
    // Ids outside this list are ignored silently, so a caller may pass any command id.
    default:
        return;
    }
}

} // namespace StatsWindows
