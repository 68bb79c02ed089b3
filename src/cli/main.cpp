/*
 * Entry point of the command-line tool. main sets up a windowless Qt application and the settings,
 * then runCommand parses the arguments, checks that each option belongs to the chosen command and
 * dispatches to one command function. withOutputChecked turns a failed write of standard output
 * into status 4. The commands new, show, convert and tags are defined here, and every command that
 * opens a file gets the same TerminalPrompts. The language module is loaded only after all
 * argument checks pass.
 */
#include "AnalysisCommand.h"
#include "CommandBasics.h"
#include "CommentsCommand.h"
#include "CompareCommand.h"
#include "ConfigCommand.h"
#include "DiagramCommand.h"
#include "EndsCommand.h"
#include "ExportCommand.h"
#include "PdfCommand.h"
#include "PrintCommand.h"
#include "RenderCommand.h"
#include "ReportCommand.h"
#include "TerminalPrompts.h"
#include "TournamentCommand.h"

#include "core/app/LanguageModule.h"
#include "core/base/LocalFiles.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/files/Document.h"
#include "core/files/DocumentJson.h"
#include "core/files/TagExport.h"
#include "core/record/Game.h"
#include "core/record/GameJson.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonDocument>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Exit statuses

const char* const kDescription =
    "The command-line companion of HAVRIK Coach Tool. It uses the same settings\n"
    "and language module as the program and prints its results as JSON on\n"
    "standard output (UTF-8); messages go to standard error.\n"
    "\n"
    "Commands:\n"
    "  new                 Print a new game record, made under the settings in\n"
    "                      force, as {\"Game\": {...}}.\n"
    "  show FILE           Print the document held after opening FILE (.cus, .cub\n"
    "                      or .cis).\n"
    "  convert IN OUT      Open IN as the program does and save it to OUT as the\n"
    "                      Save command does (newest layout; OUT is replaced; the\n"
    "                      tag list is written beside OUT when the game is under way).\n"
    "  tags FILE [-o OUT]  Write the tag list of FILE (default: beside FILE).\n"
    "  report FILE [--view N] [--visible]\n"
    "                      Print the statistics report of FILE as its clipboard\n"
    "                      text: view N (0 by team, 1 by position, 2 and 3 the\n"
    "                      same as differences to the opponent; default 0), every\n"
    "                      row or, with --visible, the rows the report first shows.\n"
    "  tournament --team NAME [--players A,B,C,D,E] [--diagram OUT] FILE...\n"
    "                      Follow the team NAME over the files as the tournament\n"
    "                      does (a file without that team is skipped) and print the\n"
    "                      tournament report's clipboard text. The reference players\n"
    "                      are the first game's, or those given; players are matched\n"
    "                      by name, the others keep their own index. With --diagram\n"
    "                      the tournament diagram (both teams, one point a game) is\n"
    "                      written to OUT instead, as the diagram command writes\n"
    "                      its image; it needs 2 to 19 added games, else status 3.\n"
    "  ends FILE... [--team NAME] [--json]\n"
    "                      Print each game's line score (the ends across, the\n"
    "                      hammer of each end marked), both teams' end efficiency\n"
    "                      (hammer, force, steal, steal defence as \"n / d = x %\")\n"
    "                      and pace, under the file name. With --team the team\n"
    "                      NAME is followed over the files instead: one line a\n"
    "                      game, totals for it and for its opponents; a file\n"
    "                      without that team is skipped. Text in the program's\n"
    "                      language, or JSON with --json.\n"
    "  render FILE OUT [--position E,P,S,O]\n"
    "                      Write the house image of the stone record at that\n"
    "                      position (default: the current one); the format follows\n"
    "                      OUT's extension (png, jpg, gif).\n"
    "  diagram FILE OUT    Write the diagram image of FILE's game as the Save image\n"
    "                      button does (teams, both of them; PNGResolution sets the\n"
    "                      size). OUT's extension chooses png, jpg or gif; an OUT\n"
    "                      without one gets \".png\".\n"
    "  comments FILE       Print the comment listing of FILE's game: one row a line,\n"
    "                      indented by two blanks a level (the teams, the player\n"
    "                      positions, the ends). A row that stands for a stone ends\n"
    "                      in \"  [position E,P,S,O]\", the stone Go to moves to, as\n"
    "                      render --position takes it.\n"
    "  analysis FILE OUT [--side S] [--player P] [--group G] [--task T] [--source N]\n"
    "                      Write the house image with the analysis marks of that\n"
    "                      selection, as the analysis window saves it. S: 0 team 1,\n"
    "                      1 team 2, 2 both teams (default). P: 0 lead, 1 second,\n"
    "                      2 third, 3 fourth, 4 alternate, 5 every player\n"
    "                      (default). G: 0 no group (default), 1 draws, 2 takeouts,\n"
    "                      3 clockwise, 4 counter-clockwise handles. T: a task code\n"
    "                      0 to 10 (default: any task). N: 0 the target, 1 the\n"
    "                      broom, 2 where the stone came to rest (default). OUT's\n"
    "                      extension chooses png, jpg or gif; an OUT without one\n"
    "                      gets \".png\". A value out of its range is a usage error.\n"
    "  print FILE OUT      Write the pages the Print command prints for FILE's game\n"
    "                      (one page per end, up to the end being played) to OUT\n"
    "                      as a PDF; a file under OUT is replaced only once the new\n"
    "                      one is complete.\n"
    "  pdf FILE OUT [--paper a4|letter]\n"
    "                      Write the coach's report of FILE's game to OUT as a PDF:\n"
    "                      title, line score and end efficiency, diagram, the\n"
    "                      percentages by team and by position, and the lie of\n"
    "                      the stones after each end. The paper is A4, or Letter\n"
    "                      where the locale measures in inches, unless --paper\n"
    "                      says; a file under OUT is replaced only once the new\n"
    "                      one is complete.\n"
    "  export FILE... --out DIR [--format csv|json]\n"
    "                      Write the shot data of the files as one set of tables\n"
    "                      into DIR (made when missing): games, ends, shots (one\n"
    "                      row per recorded stone) and stones (every stone in play\n"
    "                      after each shot), as games.csv ... stones.csv (UTF-8,\n"
    "                      the default) or games.json ... stones.json. The columns\n"
    "                      are described in shot-data.md. A file that cannot be\n"
    "                      read is named and no table is written (status 3); the\n"
    "                      tables in DIR are replaced only once all are complete.\n"
    "  compare A B [--json]\n"
    "                      Compare two statisticians' records of one game (.cus):\n"
    "                      the stones recorded in both at the same end, team and\n"
    "                      stone of the end; agreement of task, handle and points,\n"
    "                      mean absolute points difference, weighted kappa of the\n"
    "                      points 0-4, each player's percentages in A and B, and\n"
    "                      every stone judged differently. Text in the program's\n"
    "                      language, or JSON with --json. Records of other teams\n"
    "                      or line-ups are refused with status 5.\n"
    "  config show FILE    Print a configuration file (categories with their events,\n"
    "                      teams and players; sessions; sheets; statisticians) or a\n"
    "                      configuration export file as JSON.\n"
    "\n"
    "Exit status: 0 success, 1 no language module can be loaded, 2 usage error,\n"
    "3 FILE cannot be read, 4 the output (a file or standard output) cannot be\n"
    "written, 5 the two records of compare cannot be compared.";

// Everything printed on standard output reached it: a full disk or a closed
// output turns a success into status 4.
int withOutputChecked(int status)
{
    // errno is cleared first, so a zero afterwards means no reason is known and only the bare
    // message is printed.
    errno = 0;
    // ferror also catches a failed fwrite earlier in the run, even when this final flush succeeds.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return status;
    const int error = errno;
    printError(QStringLiteral("talvstats-cli: standard output cannot be written") +
               (error != 0 ? QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error))
                           : QString()));
    // A failure already reported keeps its own status; only success becomes CannotWrite, so status
    // 3 stays 3.
    return status == ExitStatus::Ok ? ExitStatus::CannotWrite : status;
}

void printJson(const QJsonObject& object)
{
    // Written as raw bytes; a failed write shows up later in withOutputChecked.
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
}

// Prints the opened document's fields and game together as one JSON object.
int showCommand(const QString& path, Prompts& prompts)
{
    CTALVStatsDoc document;
    if (!openGameFile(document, path, prompts))
        return ExitStatus::CannotRead;
    printJson(documentToJson(document.fields(), document.game()));
    return ExitStatus::Ok;
}

// Saves through the document's own SaveAs with the same prompts; a failed save is CannotWrite.
int convertCommand(const QString& in, const QString& out, Prompts& prompts)
{
    CTALVStatsDoc document;
    if (!openGameFile(document, in, prompts))
        return ExitStatus::CannotRead;
    return document.SaveAs(out, prompts) ? ExitStatus::Ok : ExitStatus::CannotWrite;
}

int tagsCommand(const QString& path, const QString& out, Prompts& prompts)
{
    CTALVStatsDoc document;
    if (!openGameFile(document, path, prompts))
        return ExitStatus::CannotRead;
    // Without -o, the tag list goes to the path TagExport derives from the input file.
    const QString target = out.isEmpty() ? TagExport::tagFilePath(path) : out;
    // The field separator comes from the CSVSeparator setting, and the locale is the default
    // QLocale.
    TagExport::Input input{&document.guidelines(), &document.VideoStartTime,
                           Settings::read(Key::Options::CSVSeparator), QLocale()};
    switch (TagExport::exportTo(target, document.game(), input)) {
    case TagExport::Result::Written:
        return ExitStatus::Ok;
    // A game not yet started writes nothing but still counts as success, with a note on standard
    // error.
    case TagExport::Result::NotDue:
        printError(path + QStringLiteral(": the game has not started; no tag list written."));
        return ExitStatus::Ok;
    case TagExport::Result::CannotCreate:
    case TagExport::Result::WriteFailed:
        printError(target + QStringLiteral(": the tag list cannot be written."));
        return ExitStatus::CannotWrite;
    }
    // Reached only for a result outside the cases listed above.
    return ExitStatus::CannotWrite;
}

// Declares all options of all commands on one parser, so each is accepted wherever it appears on
// the line. Each option the chosen command does not take is then refused below.
int runCommand(const QStringList& commandLine)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(kDescription));
    parser.addHelpOption();
    // -o and --output are the same option.
    const QCommandLineOption output(QStringList{"o", "output"},
                                    QStringLiteral("Output file of the tags command."),
                                    QStringLiteral("OUT"));
    parser.addOption(output);
    const QCommandLineOption view(QStringList{"view"},
                                  QStringLiteral("View 0..3 of the report command."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    parser.addOption(view);
    const QCommandLineOption visible(
        QStringList{"visible"}, QStringLiteral("The report command copies only visible rows."));
    parser.addOption(visible);
    // One --team option serves both tournament and ends.
    const QCommandLineOption team(QStringList{"team"},
                                  QStringLiteral("The team followed by tournament and ends."),
                                  QStringLiteral("NAME"));
    parser.addOption(team);
    const QCommandLineOption players(QStringList{"players"},
                                     QStringLiteral("Reference players of the tournament command, "
                                                    "lead to alternate, comma-separated."),
                                     QStringLiteral("A,B,C,D,E"));
    parser.addOption(players);
    const QCommandLineOption tournamentDiagram(
        QStringList{"diagram"}, QStringLiteral("Diagram image of the tournament command."),
        QStringLiteral("OUT"));
    parser.addOption(tournamentDiagram);
    const QCommandLineOption position(QStringList{"position"},
                                      QStringLiteral("Stone record of the render command."),
                                      QStringLiteral("E,P,S,O"));
    parser.addOption(position);
    const QCommandLineOption side(QStringList{"side"},
                                  QStringLiteral("Analysis: 0 team 1, 1 team 2, 2 both teams."),
                                  QStringLiteral("S"));
    const QCommandLineOption player(QStringList{"player"},
                                    QStringLiteral("Analysis: player 0-4, 5 every player."),
                                    QStringLiteral("P"));
    const QCommandLineOption group(
        QStringList{"group"}, QStringLiteral("Analysis: group 0-4 (0 none)."), QStringLiteral("G"));
    const QCommandLineOption task(QStringList{"task"}, QStringLiteral("Analysis: task 0-10."),
                                  QStringLiteral("T"));
    const QCommandLineOption source(QStringList{"source"},
                                    QStringLiteral("Analysis: 0 target, 1 broom, 2 rest."),
                                    QStringLiteral("N"));
    // Kept as a list so the check below can refuse all five options for any command other than
    // analysis.
    const QList<QCommandLineOption> analysisOptions{side, player, group, task, source};
    parser.addOptions(analysisOptions);
    const QCommandLineOption exportFolder(QStringList{"out"},
                                          QStringLiteral("Folder of the export command's tables."),
                                          QStringLiteral("DIR"));
    const QCommandLineOption exportFormat(QStringList{"format"},
                                          QStringLiteral("Export: csv (default) or json."),
                                          QStringLiteral("csv|json"));
    parser.addOptions({exportFolder, exportFormat});
    // A flag without a value; only its presence is read.
    const QCommandLineOption json(QStringList{"json"},
                                  QStringLiteral("Print JSON instead of text (compare, ends)."));
    parser.addOption(json);
    const QCommandLineOption paper(QStringList{"paper"},
                                   QStringLiteral("Paper of the pdf command: a4 or letter."),
                                   QStringLiteral("a4|letter"));
    parser.addOption(paper);
    // A single named positional argument for the help text. Any number are accepted, and the
    // counts are checked below.
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("The command to run."));
    // parse, unlike process, neither exits nor prints, so errors and --help are handled here with
    // this program's statuses.
    if (!parser.parse(commandLine)) {
        printError(parser.errorText());
        return ExitStatus::Usage;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        // Help goes to standard output with status 0, before the command is looked at.
        std::fputs(parser.helpText().toUtf8().constData(), stdout);
        return ExitStatus::Ok;
    }

    const QStringList arguments = parser.positionalArguments();
    // No positional argument at all prints the help to standard error as a usage error.
    if (arguments.isEmpty()) {
        printError(parser.helpText());
        return ExitStatus::Usage;
    }
    // The first positional argument is the command and the rest are its operands. The counts below
    // include the command itself, so "show FILE" is 2.
    const QString command = arguments.value(0);
    // Shared by all checks below: it prints the positional arguments joined by blanks and returns
    // the usage status.
    const auto usage = [&]() {
        printError(QStringLiteral("talvstats-cli: unknown command '%1'. See talvstats-cli --help.")
                       .arg(arguments.join(QLatin1Char(' '))));
        return ExitStatus::Usage;
    };
    // A command is known only with its exact number of arguments. tournament, ends and export take
    // one or more files, and config needs "show" as its second word, so "config show FILE" is 3.
    const bool known = (command == QLatin1String("new") && arguments.size() == 1) ||
                       (command == QLatin1String("show") && arguments.size() == 2) ||
                       (command == QLatin1String("convert") && arguments.size() == 3) ||
                       (command == QLatin1String("tags") && arguments.size() == 2) ||
                       (command == QLatin1String("report") && arguments.size() == 2) ||
                       (command == QLatin1String("tournament") && arguments.size() >= 2) ||
                       (command == QLatin1String("ends") && arguments.size() >= 2) ||
                       (command == QLatin1String("diagram") && arguments.size() == 3) ||
                       (command == QLatin1String("render") && arguments.size() == 3) ||
                       (command == QLatin1String("print") && arguments.size() == 3) ||
                       (command == QLatin1String("pdf") && arguments.size() == 3) ||
                       (command == QLatin1String("comments") && arguments.size() == 2) ||
                       (command == QLatin1String("analysis") && arguments.size() == 3) ||
                       (command == QLatin1String("compare") && arguments.size() == 3) ||
                       (command == QLatin1String("export") && arguments.size() >= 2) ||
                       (command == QLatin1String("config") && arguments.size() == 3 &&
                        arguments[1] == QLatin1String("show"));
    // -o belongs to tags only.
    if (!known || (parser.isSet(output) && command != QLatin1String("tags")))
        return usage();
    const bool isReport = command == QLatin1String("report");
    // --view and --visible belong to report only. Because view has a default value, isSet is what
    // tells that it was typed.
    if (!isReport && (parser.isSet(view) || parser.isSet(visible)))
        return usage();
    // --position belongs to render and --paper to pdf; any other command that gets them is
    // refused.
    if (command != QLatin1String("render") && parser.isSet(position))
        return usage();
    if (command != QLatin1String("pdf") && parser.isSet(paper))
        return usage();
    for (const QCommandLineOption& option : analysisOptions) {
        if (command != QLatin1String("analysis") && parser.isSet(option))
            return usage();
    }
    const bool isExport = command == QLatin1String("export");
    // The equality test makes --out required for export and refused elsewhere. --format is refused
    // for any other command.
    if (isExport != parser.isSet(exportFolder) || (!isExport && parser.isSet(exportFormat)))
        return usage();
    const bool isCompare = command == QLatin1String("compare");
    const bool isEnds = command == QLatin1String("ends");
    // --json is taken only by compare and ends.
    if (parser.isSet(json) && !isCompare && !isEnds)
        return usage();
    const bool isTournament = command == QLatin1String("tournament");
    // tournament needs --team, and --players belongs to tournament only. --team on another command
    // is accepted only for ends, and only with a non-empty name.
    if ((isTournament && !parser.isSet(team)) || (!isTournament && parser.isSet(players)) ||
        (parser.isSet(team) && !isTournament && (!isEnds || parser.value(team).isEmpty())))
        return usage();
    // --diagram needs tournament and a non-empty path, since tournamentCommand treats an empty
    // path as no diagram.
    if (parser.isSet(tournamentDiagram) &&
        (!isTournament || parser.value(tournamentDiagram).isEmpty()))
        return usage();
    // The view is parsed for every command but checked only for report. With --view absent, it
    // parses its default 0.
    bool viewIsNumber = false;
    const int viewNumber = parser.value(view).toInt(&viewIsNumber);
    // A non-number such as "--view x" fails toInt and gets the same message as 4 or -1.
    if (isReport && (!viewIsNumber || viewNumber < 0 || viewNumber > 3)) {
        printError(QStringLiteral("talvstats-cli: the view must be 0 to 3."));
        return ExitStatus::Usage;
    }

    // Made once here and handed to every command that may ask or report something.
    TerminalPrompts prompts;
    // Loaded after all argument checks, so a usage error returns status 2 without needing the
    // language module.
    if (!LanguageModule::selectAndLoad(prompts))
        return ExitStatus::NoLanguageModule; // the termination notice was printed

    if (command == QLatin1String("new")) {
        // A default-constructed game, printed inside a "Game" object.
        const CGame game;
        printJson({{QStringLiteral("Game"), gameToJson(game)}});
        return ExitStatus::Ok;
    }
    if (command == QLatin1String("show"))
        return showCommand(arguments[1], prompts);
    // For "config show FILE" the file is the third argument, after the word show; this command
    // takes no prompts.
    if (command == QLatin1String("config"))
        return configShowCommand(arguments[2]);
    if (command == QLatin1String("convert"))
        return convertCommand(arguments[1], arguments[2], prompts);
    if (command == QLatin1String("diagram"))
        return diagramCommand(arguments[1], arguments[2], prompts);
    if (command == QLatin1String("comments"))
        return commentsCommand(arguments[1], prompts);
    if (command == QLatin1String("analysis")) {
        // Passes on only the options actually given, so the analysis command can tell an absent
        // option from one set to a value.
        const auto given = [&](const QCommandLineOption& option) {
            return parser.isSet(option) ? std::optional(parser.value(option)) : std::nullopt;
        };
        return analysisCommand(
            arguments[1], arguments[2],
            {given(side), given(player), given(group), given(task), given(source)}, prompts);
    }
    // arguments.mid(1) is every positional argument after the command: all the files of export,
    // ends and tournament.
    if (isExport)
        return exportCommand(arguments.mid(1), parser.value(exportFolder),
                             parser.value(exportFormat), prompts);
    if (isCompare)
        return compareCommand(arguments[1], arguments[2], parser.isSet(json), prompts);
    if (command == QLatin1String("pdf"))
        return pdfCommand(arguments[1], arguments[2], parser.value(paper), prompts);
    if (command == QLatin1String("print"))
        return printCommand(arguments[1], arguments[2], prompts);
    if (command == QLatin1String("render"))
        return renderCommand(arguments[1], arguments[2], parser.value(position), prompts);
    // viewNumber is known here to be 0 to 3, from the check above.
    if (isReport)
        return reportCommand(arguments[1], viewNumber, parser.isSet(visible), prompts);
    // An empty team here means no --team was given, since ends with --team was refused above when
    // the name was empty; each game is then printed on its own.
    if (isEnds)
        return endsCommand(arguments.mid(1), parser.value(team), parser.isSet(json), prompts);
    if (isTournament) {
        // Names are split at every comma as they stand, so "A,,C" gives an empty second name.
        // tournamentCommand refuses more than five.
        const QStringList names =
            parser.isSet(players) ? parser.value(players).split(QLatin1Char(',')) : QStringList();
        // An empty diagram value means the report is printed instead.
        return tournamentCommand(parser.value(team), names, arguments.mid(1), prompts,
                                 parser.value(tournamentDiagram));
    }
    // Only tags is left once every other known command has returned.
    return tagsCommand(arguments[1], parser.value(output), prompts);
}

} // namespace

// The platform variable must be set before QGuiApplication is made, and the settings root and
// guard before runCommand reads any setting.
int main(int argc, char* argv[])
{
    // Drawing without a window needs a platform; the terminal has none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    Settings::setRoot();
    // A settings file that is a pipe or a device is never opened: the run goes
    // on with settings of its own, and the user is told once.
    const QString settingsProblem = Settings::guardStore();
    if (!settingsProblem.isEmpty())
        printError(QStringLiteral("talvstats-cli: ") + settingsProblem);
    // The arguments as their bytes: a file name need not be UTF-8.
    return withOutputChecked(runCommand(LocalFiles::arguments(argc, argv)));
}
