/*
 * Describes the main window's command menus as static tables: entryMenus gives the Edit, Game,
 * Statistics and Timing menus, barCommands the two bar toggles and viewCommands the View entries.
 * Each row holds a command id, a caption marked with QT_TRANSLATE_NOOP in the MainWindow context,
 * so that MainWindow's tr() translates it when the menus are built, then an optional checkable
 * flag and an optional key hint. The ids Separator, SubmenuStart and SubmenuEnd are markers, not
 * commands: MainWindow::addCommands turns them into a separator, or opens and closes one level of
 * submenu. plainCaption reduces a caption to the text used for status tips and menu object names.
 */
#include "CommandMenus.h"

#include "core/entry/ShotEntry.h"

namespace CommandMenus {

namespace C = EntryCommand;

// Built on the first call and kept for the run; the rows hold untranslated source strings, so
// after a language change the menus are simply built again from the same tables.
const std::vector<CommandMenu>& entryMenus()
{
    // A row without a checkable value is not checkable, and one without a hint shows none; a hint
    // such as "Backspace" is only shown beside the caption. In the Edit menu, "Move stone" opens a
    // submenu that takes the four nudges up to the next SubmenuEnd. The three timer-mode rows are
    // checkable, so the mode in use carries the check.
    static const std::vector<CommandMenu> menus{
        {QT_TRANSLATE_NOOP("MainWindow", "&Edit"),
         {
             {C::DeleteBack, QT_TRANSLATE_NOOP("MainWindow", "&Previous stone"), false,
              "Backspace"},
             {C::FirstStone, QT_TRANSLATE_NOOP("MainWindow", "&First stone of the game"), false,
              "Home"},
             {C::GotoEnd, QT_TRANSLATE_NOOP("MainWindow", "&Go to end…")},
             {SubmenuStart, QT_TRANSLATE_NOOP("MainWindow", "&Move stone")},
             {C::NudgeUp, QT_TRANSLATE_NOOP("MainWindow", "&Up"), false, "Up"},
             {C::NudgeDown, QT_TRANSLATE_NOOP("MainWindow", "&Down"), false, "Down"},
             {C::NudgeLeft, QT_TRANSLATE_NOOP("MainWindow", "&Left"), false, "Left"},
             {C::NudgeRight, QT_TRANSLATE_NOOP("MainWindow", "&Right"), false, "Right"},
             {SubmenuEnd, ""},
             {Separator, ""},
             {C::SetMis, QT_TRANSLATE_NOOP("MainWindow", "&Set most important shot")},
             {C::ShowMis, QT_TRANSLATE_NOOP("MainWindow", "S&how most important shot…")},
             {C::GotoMis, QT_TRANSLATE_NOOP("MainWindow", "Go to most &important shot")},
             {Separator, ""},
             {C::RemoveLastTag, QT_TRANSLATE_NOOP("MainWindow", "Remove last &tag")},
             {C::ClearPendingFlag, QT_TRANSLATE_NOOP("MainWindow", "&Clear pending correction")},
         }},
        {QT_TRANSLATE_NOOP("MainWindow", "&Game"),
         {
             {C::SetUpGame, QT_TRANSLATE_NOOP("MainWindow", "&Set up game…")},
             {SubmenuStart, QT_TRANSLATE_NOOP("MainWindow", "Set-up pa&ges")},
             {C::SetupCategory, QT_TRANSLATE_NOOP("MainWindow", "&Category…")},
             {C::SetupCompetition, QT_TRANSLATE_NOOP("MainWindow", "C&ompetition…")},
             {C::SetupTeams, QT_TRANSLATE_NOOP("MainWindow", "&Teams…")},
             {C::SetupPlayers, QT_TRANSLATE_NOOP("MainWindow", "&Players…")},
             {C::SetupStoneColours, QT_TRANSLATE_NOOP("MainWindow", "Stone co&lours…")},
             {C::SetupLastStone, QT_TRANSLATE_NOOP("MainWindow", "Last stone in the &first end…")},
             {C::SetupStatistician, QT_TRANSLATE_NOOP("MainWindow", "&Statistician…")},
             {SubmenuEnd, ""},
             {C::BackToSetup, QT_TRANSLATE_NOOP("MainWindow", "Back to set-&up…")},
             {Separator, ""},
             {C::LineupAsk, QT_TRANSLATE_NOOP("MainWindow", "Li&ne-up…")},
             {C::Lineup, QT_TRANSLATE_NOOP("MainWindow", "Change line-up &during the game…")},
             {C::PlayerOfStone, QT_TRANSLATE_NOOP("MainWindow", "&Player of this stone…")},
             {Separator, ""},
             {C::EndNotPlayedOut, QT_TRANSLATE_NOOP("MainWindow", "&End not played out…")},
             {C::LateTeam, QT_TRANSLATE_NOOP("MainWindow", "L&ate team…")},
             {C::CorrectPreviousEnd, QT_TRANSLATE_NOOP("MainWindow", "&Correct previous end…")},
             {C::ChooseFirstThrower, QT_TRANSLATE_NOOP("MainWindow", "Choose first &thrower…")},
             {Separator, ""},
             {C::ThrowerAssignment,
              QT_TRANSLATE_NOOP("MainWindow", "&Mixed doubles: thrower assignment…")},
             {C::PowerPlayLeft, QT_TRANSLATE_NOOP("MainWindow", "Power play &left")},
             {C::PowerPlayRight, QT_TRANSLATE_NOOP("MainWindow", "Power play &right")},
             {Separator, ""},
             {C::TimeOut, QT_TRANSLATE_NOOP("MainWindow", "T&ime-out…"), true},
             {Separator, ""},
             {C::FinishGame, QT_TRANSLATE_NOOP("MainWindow", "&Finish or re-open game")},
             {C::Summary, QT_TRANSLATE_NOOP("MainWindow", "Summar&y…")},
             {C::DatabaseOptions, QT_TRANSLATE_NOOP("MainWindow", "Data&base options…")},
             {C::DatabaseLinkOff, QT_TRANSLATE_NOOP("MainWindow", "Switch database link &off")},
         }},
        {QT_TRANSLATE_NOOP("MainWindow", "&Statistics"),
         {
             {C::Statistics, QT_TRANSLATE_NOOP("MainWindow", "&Statistics report…")},
             {C::QuickStatistics, QT_TRANSLATE_NOOP("MainWindow", "&Quick statistics"), true},
             {C::Diagram, QT_TRANSLATE_NOOP("MainWindow", "&Diagram…")},
             {C::Analysis, QT_TRANSLATE_NOOP("MainWindow", "&Analysis…")},
             {C::CommentListing, QT_TRANSLATE_NOOP("MainWindow", "&Comments…")},
             {C::LineScore, QT_TRANSLATE_NOOP("MainWindow", "&Line score and efficiency…")},
             {Separator, ""},
             {C::TournamentStatistics, QT_TRANSLATE_NOOP("MainWindow", "&Tournament statistics…")},
         }},
        {QT_TRANSLATE_NOOP("MainWindow", "&Timing"),
         {
             {C::TimerTeam1, QT_TRANSLATE_NOOP("MainWindow", "Start clock of team &1")},
             {C::TimerTeam2, QT_TRANSLATE_NOOP("MainWindow", "Start clock of team &2")},
             {C::TimerStop, QT_TRANSLATE_NOOP("MainWindow", "&Stop clocks")},
             {SubmenuStart, QT_TRANSLATE_NOOP("MainWindow", "Game timer &display")},
             {C::TimerModeUsed, QT_TRANSLATE_NOOP("MainWindow", "&Used time"), true},
             {C::TimerModeDeviation, QT_TRANSLATE_NOOP("MainWindow", "&Deviation from plan"), true},
             {C::TimerModeRemaining, QT_TRANSLATE_NOOP("MainWindow", "&Remaining time"), true},
             {SubmenuEnd, ""},
             {C::TimerToComment, QT_TRANSLATE_NOOP("MainWindow", "T&imes to comment")},
             {C::TimerSet, QT_TRANSLATE_NOOP("MainWindow", "S&et game timer…")},
             {C::TimerReset, QT_TRANSLATE_NOOP("MainWindow", "&Reset game timer…")},
             {Separator, ""},
             {C::StopwatchStart, QT_TRANSLATE_NOOP("MainWindow", "Stopwatch st&art")},
             {C::StopwatchStop, QT_TRANSLATE_NOOP("MainWindow", "Stopwatch st&op")},
             {C::StopwatchSplit, QT_TRANSLATE_NOOP("MainWindow", "Stopwatch s&plit")},
             {C::StopwatchToComment, QT_TRANSLATE_NOOP("MainWindow", "Stopwatch to &comment")},
             {C::StopwatchReset, QT_TRANSLATE_NOOP("MainWindow", "Stopwatch rese&t")},
             {SubmenuStart, QT_TRANSLATE_NOOP("MainWindow", "Stopwatch &mode")},
             {C::StopwatchModeStartStop, QT_TRANSLATE_NOOP("MainWindow", "&Start and stop"), true},
             {C::StopwatchModeSplit, QT_TRANSLATE_NOOP("MainWindow", "S&plit times"), true},
             {SubmenuEnd, ""},
         }},
    };
    // The same vector object on every call, so callers may keep references into it.
    return menus;
}

const std::vector<MenuCommand>& barCommands()
{
    // Both are checkable so that they show whether a bar is visible; they appear under View >
    // Toolbars, and their actions are also used in the toolbar context menu.
    static const std::vector<MenuCommand> commands{
        {C::ShowGameTimer, QT_TRANSLATE_NOOP("MainWindow", "&Game timer bar"), true},
        {C::ShowStopwatch, QT_TRANSLATE_NOOP("MainWindow", "Stop&watch bar"), true},
    };
    return commands;
}

const std::vector<MenuCommand>& viewCommands()
{
    // The checkable entries take their check from the controller in updateCommands, while "Swap
    // playing direction" is a plain command.
    static const std::vector<MenuCommand> commands{
        {C::ShowGuidelines, QT_TRANSLATE_NOOP("MainWindow", "G&uidelines"), true},
        {C::AdvancedHandleOptions, QT_TRANSLATE_NOOP("MainWindow", "&Advanced handle options"),
         true},
        {C::PositionRecording, QT_TRANSLATE_NOOP("MainWindow", "&Position recording"), true},
        {C::SwapDirection, QT_TRANSLATE_NOOP("MainWindow", "Swap playing &direction")},
        {C::HouseOption, QT_TRANSLATE_NOOP("MainWindow", "&Second house view"), true},
        {C::ShowTagging, QT_TRANSLATE_NOOP("MainWindow", "Tagging pa&nel"), true},
        {C::SaveTagging, QT_TRANSLATE_NOOP("MainWindow", "Save ta&gs"), true},
    };
    return commands;
}

QString plainCaption(const QString& caption)
{
    // Worked on a copy: "&Go to end…" gives "Go to end", and "&Edit" gives "Edit", which
    // MainWindow lower-cases into "editMenu".
    QString plain = caption;
    // Every '&' is removed, including the doubled "&&" that stands for a literal ampersand.
    plain.remove(QLatin1Char('&'));
    // Only one trailing ellipsis character is cut; three dots "..." stay.
    if (plain.endsWith(QChar(0x2026)))
        plain.chop(1);
    return plain;
}

} // namespace CommandMenus
