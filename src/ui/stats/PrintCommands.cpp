/*
 * Prints a game's scoresheet, previews it, writes it to a PDF file and exports the coach's report
 * as PDF. Every painting of the scoresheet goes through visitAndPaint, which enters review on the
 * shot-entry controller, visits each end that gets a page, paints and then finishes review.
 * printTo picks between two routes: a PDF built in memory from the printer's page layout and then
 * saved, or painting straight onto the printer. The preview dialog repaints through the same
 * paintPages each time Qt asks it to. Failures are told through Prompts, and printTo and
 * exportReport then return false.
 */
#include "PrintCommands.h"

#include "core/base/Prompts.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/base/WholeFile.h"
#include "core/entry/ShotEntry.h"
#include "core/files/Document.h"
#include "core/print/CoachReport.h"
#include "core/print/PrintReview.h"
#include "core/print/ScoreSheet.h"
#include "ui/app/SplitFrame.h"
#include "ui/entry/ShotEntryForm.h"
#include "ui/house/HouseView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace {

// The sheet's texts that have no number (core/print/ScoreSheet.cpp asks for
// them in the context "ScoreSheet"), listed here for the translation files.
[[maybe_unused]] constexpr const char* kScoreSheetTexts[] = {
    QT_TRANSLATE_NOOP("ScoreSheet", "No."),    QT_TRANSLATE_NOOP("ScoreSheet", "Team"),
    QT_TRANSLATE_NOOP("ScoreSheet", "Player"), QT_TRANSLATE_NOOP("ScoreSheet", "Task"),
    QT_TRANSLATE_NOOP("ScoreSheet", "Handle"), QT_TRANSLATE_NOOP("ScoreSheet", "Points"),
    QT_TRANSLATE_NOOP("ScoreSheet", "Remark")};

QString documentName(const CGame& game)
{
    // Reads the first two teams, so the game must hold at least two; the title names the printer's
    // document and is the export's fallback file name.
    return game.Teams[0].Text + QStringLiteral(" – ") + game.Teams[1].Text;
}

ScoreSheet::PageRange rangeOf(const QPrinter& printer)
{
    ScoreSheet::PageRange range;
    // Only an explicit page range from the dialog sets first and last; all pages, selection or
    // current page leave the range as constructed.
    if (printer.printRange() == QPrinter::PageRange) {
        range.first = printer.fromPage();
        range.last = printer.toPage();
    }
    return range;
}

// Printing's visit: review entered, the first stone of every printed end, and
// review left (restored, the form refreshed) once `paint` has run. The pages
// are painted from the records, so the position of the visit does not matter.
template <typename Paint>
auto visitAndPaint(ShotEntryController& controller, const CHouseController* house, Paint paint)
{
    PrintReview review(controller, house);
    // One page per end, so ends 0 to pageCount-1 are visited; with a page count of 8 that is ends
    // 0 through 7.
    for (int end = 0; end < ScoreSheet::pageCount(controller.game()); ++end)
        review.visitEnd(end);
    // The paint runs while review is still entered, and finish comes only after it has returned
    // its result.
    auto result = paint();
    review.finish();
    return result;
}

bool paintPages(QPrinter& printer, ShotEntryController& controller, const CHouseController* house)
{
    return visitAndPaint(controller, house, [&] {
        return ScoreSheet::print(printer, controller.game(), controller.document().fields(),
                                 rangeOf(printer));
    });
}

} // namespace

namespace PrintCommands {

bool printTo(QPrinter& printer, ShotEntryController& controller, Prompts& prompts,
             const CHouseController* house)
{
    const QString file = printer.outputFileName();
    // Only a PDF output with a file name takes the in-memory route; a real printer, or a PDF
    // without a file name, is painted directly.
    if (printer.outputFormat() == QPrinter::PdfFormat && !file.isEmpty()) {
        // A PDF file: made in memory and put in place whole.
        const QByteArray pdf = visitAndPaint(controller, house, [&] {
            return ScoreSheet::pdf(controller.game(), controller.document().fields(),
                                   printer.pageLayout(), rangeOf(printer));
        });
        // An empty byte array counts as a failure just like a failed save, so the file is written
        // whole or not reported as written.
        if (pdf.isEmpty() || !WholeFile::save(file, pdf).ok()) {
            prompts.message(
                CPrintPreviewDialog::tr("The pages could not be saved to the file %1.").arg(file),
                Prompts::Icon::Error);
            return false;
        }
        return true;
    }
    if (!paintPages(printer, controller, house)) {
        prompts.message(CPrintPreviewDialog::tr("The pages could not be printed."),
                        Prompts::Icon::Error);
        return false;
    }
    return true;
}

void print(CSplitFrame& frame)
{
    ShotEntryController& controller = frame.view().controller();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName(controller.game()));
    printer.setCreator(QStringLiteral("HAVRIK Coach Tool"));
    QPrintDialog dialog(&printer, &frame);
    // Limits the dialog's page range to 1 to pageCount, so the from and to pages that rangeOf
    // passes on stay within the sheet.
    dialog.setMinMax(1, ScoreSheet::pageCount(controller.game()));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The result is not used here, because printTo has already told the user about any failure.
    printTo(printer, controller, frame.prompts(), &frame.house().controller());
}

bool exportReport(const CTALVStatsDoc& document, Prompts& prompts)
{
    const QFileInfo game(document.path());
    // An unsaved game (empty path) has no base name and takes the games folder from the settings.
    // A path of /games/final.x proposes /games/final.pdf.
    const QString name = document.path().isEmpty() ? QString() : game.completeBaseName();
    const QString folder =
        document.path().isEmpty() ? Settings::read(Key::Setup::Path) : game.absolutePath();
    const QString proposed = QDir(folder).filePath(
        (name.isEmpty() ? documentName(document.game()) : name) + QStringLiteral(".pdf"));
    const QString path =
        prompts.askSavePath(proposed, CPrintPreviewDialog::tr("PDF documents (*.pdf)"),
                            QStringLiteral("pdf"), CPrintPreviewDialog::tr("Export report as PDF"));
    if (path.isEmpty())
        return false;
    const QByteArray pdf =
        CoachReport::pdf(document.game(), document.fields(), name, CoachReport::defaultPaper());
    if (pdf.isEmpty() || !WholeFile::save(path, pdf).ok()) {
        prompts.message(
            CPrintPreviewDialog::tr("The report could not be saved to the file %1.").arg(path),
            Prompts::Icon::Error);
        return false;
    }
    return true;
}

void exportReport(CSplitFrame& frame)
{
    exportReport(frame.document(), frame.prompts());
}

void preview(CSplitFrame& frame)
{
    CPrintPreviewDialog dialog(frame.view().controller(), frame.prompts(),
                               &frame.house().controller(), &frame);
    dialog.exec();
}

} // namespace PrintCommands

CPrintPreviewDialog::CPrintPreviewDialog(ShotEntryController& controller, Prompts& prompts,
                                         const CHouseController* house, QWidget* parent)
    : QPrintPreviewDialog(parent), controller_(controller), prompts_(prompts), house_(house)
{
    setWindowTitle(tr("Print preview"));
    setAccessibleName(windowTitle());
    // The preview widget is looked up among the children and named only when one is found.
    if (auto* pages = findChild<QPrintPreviewWidget*>())
        pages->setAccessibleName(tr("Pages"));
    printer()->setDocName(documentName(controller_.game()));
    // Drawn as finely as it is printed, not at the screen's resolution.
    printer()->setResolution(QPrinter(QPrinter::HighResolution).resolution());
    // Qt emits this on each repaint of the preview, so a failure is told every time a repaint
    // fails.
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) {
        if (!paintPages(*printer, controller_, house_))
            prompts_.message(tr("The pages could not be printed."), Prompts::Icon::Error);
    });
}
