#pragma once

class CSplitFrame;

// Opens the window a statistics or print command of a game window asks for.
namespace StatsWindows {

// commandId: one of the EntryCommand window commands (Statistics, Diagram,
// Analysis, CommentListing, LineScore, TournamentStatistics, Print,
// PrintPreview, ExportReport).
void open(int commandId, CSplitFrame& frame);

} // namespace StatsWindows
