#pragma once

#include <QPrintPreviewDialog>

class CHouseController;
class CSplitFrame;
class CTALVStatsDoc;
class Prompts;
class QPrinter;
class ShotEntryController;

// Print and Print preview of a game window: the scoresheet, one page per end,
// painted within printing's visit of the game in review mode.
namespace PrintCommands {

// The Print command: the system's print dialog (its printers and a PDF file),
// then the pages.
void print(CSplitFrame& frame);
// The Print preview command.
void preview(CSplitFrame& frame);

// Prints the pages the printer's range selects. A PDF file chosen as the
// output is written whole, or not at all. False, after telling the user, when
// the pages could not be printed. house: the game window's house view (its
// dragged stones are kept), or null.
bool printTo(QPrinter& printer, ShotEntryController& controller, Prompts& prompts,
             const CHouseController* house = nullptr);

// Export report as PDF: asks where, proposing the game's name with ".pdf"
// beside the game (or in the games folder), and writes the coach's report
// there whole, on the system locale's paper. False when cancelled or, after
// telling the user, when the file could not be written.
bool exportReport(const CTALVStatsDoc& document, Prompts& prompts);
void exportReport(CSplitFrame& frame);

} // namespace PrintCommands

// The preview of the printed pages; every repaint of the preview visits the
// game as printing does.
class CPrintPreviewDialog : public QPrintPreviewDialog
{
    Q_OBJECT

public:
    CPrintPreviewDialog(ShotEntryController& controller, Prompts& prompts,
                        const CHouseController* house = nullptr, QWidget* parent = nullptr);

private:
    ShotEntryController& controller_;
    Prompts& prompts_;
    const CHouseController* house_;
};
