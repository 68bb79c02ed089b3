/*
 * Runs the command-line analysis: all five selection options are checked against their ranges,
 * then the game is opened, the marks of that selection are plotted, and the house image is
 * rendered with those marks to the output file. Every option is checked before the file is
 * touched, so a bad value returns Usage without reading the game. The selection is packed by
 * encode() into the number Analysis::plot takes. Only a render result of 1 gives Ok.
 */
#include "AnalysisCommand.h"
#include "CommandBasics.h"

#include "core/base/LocalFiles.h"
#include "core/files/Document.h"
#include "core/house/HouseController.h"
#include "core/house/HouseImage.h"
#include "core/house/ImageFiles.h"
#include "core/stats/AnalysisListing.h"

#include <cstdio>
#include <optional>

namespace {

// The option's value within first..last, the fallback when not given; nothing
// (after a message) when it is no number in that range.
std::optional<int> valueOf(const std::optional<QString>& text, const char* name, int first,
                           int last, int fallback)
{
    // An option that is not given returns the fallback unchecked, which is how values outside
    // first..last, such as -1 for task, get through.
    if (!text)
        return fallback;
    bool ok = false;
    // Surrounding spaces are dropped, so " 3 " gives 3, while "3x" or an empty value fails toInt
    // and falls through to the message.
    const int value = text->trimmed().toInt(&ok);
    if (ok && value >= first && value <= last)
        return value;
    printError(QStringLiteral("talvstats-cli analysis: --%1 must be %2 to %3.")
                   .arg(QLatin1String(name))
                   .arg(first)
                   .arg(last));
    return std::nullopt;
}

} // namespace

int analysisCommand(const QString& file, const QString& out, const AnalysisOptions& options,
                    Prompts& prompts)
{
    const auto side = valueOf(options.side, "side", 0, 2, Analysis::Selection::BothTeams);
    const auto player = valueOf(options.player, "player", 0, 5, Analysis::Selection::EveryPlayer);
    const auto group = valueOf(options.group, "group", 0, 4, Analysis::Selection::NoGroup);
    // -1 marks that no task was given; the command line cannot produce it, because the range
    // starts at 0.
    const auto task = valueOf(options.task, "task", 0, 10, -1);
    const auto source = valueOf(options.source, "source", 0, 2, int(Analysis::PlotSource::Rest));
    // Every option is parsed first, so each bad one prints its own message before Usage is
    // returned.
    if (!side || !player || !group || !task || !source)
        return ExitStatus::Usage;

    CTALVStatsDoc document;
    if (!openGameFile(document, file, prompts))
        return ExitStatus::CannotRead;
    Analysis::Selection selection;
    selection.side = *side;
    selection.player = *player;
    selection.group = *group;
    // The number's task filter is the task code + 10; 0 takes any task.
    selection.taskFilter = *task < 0 ? Analysis::Selection::AnyTask : *task + 10;
    Analysis::Marks marks;
    Analysis::plot(document.game(), selection.encode(), Analysis::PlotSource(*source), marks);
    const std::vector<HouseMark> shown = marks.houseMarks();

    CHouseController view(document);
    view.load();
    // Any render result other than 1 counts as a failed write.
    return HouseImage::RenderHouseImage(view, {false, &shown},
                                        ImageFiles::withDefaultExtension(out), prompts) == 1
               ? ExitStatus::Ok
               : ExitStatus::CannotWrite;
}
