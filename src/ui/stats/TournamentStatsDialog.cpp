/*
 * Lets the user build a tournament from saved game files and open its statistics, diagram and line
 * score. addFiles feeds each file to CTournament::addGame. While a file is added, the tournament
 * asks through Questions, which shows the question dialogs over this window via askQuestion and
 * records the chosen side in chosenSide_ for added_. A delayed progress window covers additions of
 * several files. It steps aside for every question or error message, and each one restarts the
 * quiet_ timer. showState brings the caption, the file list and the buttons into line with the
 * tournament after each change.
 */
#include "TournamentStatsDialog.h"

#include "DiagramDialog.h"
#include "LineScoreDialog.h"
#include "StatsDialog.h"
#include "TournamentDialogs.h"
#include "ui/app/SplitFrame.h"

#include "core/base/Prompts.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/files/Document.h"
#include "core/record/Game.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QProgressDialog>

#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

namespace {

// A progress window appears only when adding takes longer than this.
constexpr int kProgressDelayMs = 500;

} // namespace

// The tournament's questions answered with the three dialogs over the window.
class CTournamentStatsDialog::Questions : public TournamentQuestions
{
public:
    // Holds a reference to the window that owns it through questions_.
    explicit Questions(CTournamentStatsDialog& window) : window_(window) {}

    int chooseSide(const CGame& game, const QString& knownTeamName) override
    {
        // The stone colours come from the fields of the tournament's scratch document.
        CTournamentTeamDialog dialog(game, window_.tournament().scratchDocument().fields(),
                                     knownTeamName, &window_);
        // A cancelled question answers -1.
        if (window_.askQuestion(dialog) != QDialog::Accepted)
            return -1;
        // Kept in the window so that addFiles can remember the side the user chose for this file.
        window_.chosenSide_ = dialog.side();
        return dialog.side();
    }

    std::optional<PlayerNames> confirmFirstGamePlayers(const PlayerNames& names,
                                                       const QStringList& positionWords) override
    {
        CTournamentFirstGamePlayerDialog dialog(names, positionWords, &window_);
        // Cancelling answers nullopt.
        if (window_.askQuestion(dialog) != QDialog::Accepted)
            return std::nullopt;
        return dialog.names();
    }

    std::optional<CStatsData::PlayerMap> mapPlayers(const PlayerNames& names,
                                                    const PlayerNames& references,
                                                    const CStatsData::PlayerMap& proposal,
                                                    bool mixedDoubles) override
    {
        CTournamentPlayerDialog dialog(names, references, proposal, mixedDoubles, &window_);
        if (window_.askQuestion(dialog) != QDialog::Accepted)
            return std::nullopt;
        // The reference indexes are clamped to 4 by map().
        return dialog.map();
    }

private:
    CTournamentStatsDialog& window_;
};

// Members are initialised in declaration order, so questions_ exists before tournament_ receives a
// reference to it. In reverse order of destruction, tournament_ goes before questions_.
CTournamentStatsDialog::CTournamentStatsDialog(Prompts& prompts, QWidget* parent)
    : QDialog(parent), prompts_(prompts), questions_(std::make_unique<Questions>(*this)),
      tournament_(std::make_unique<CTournament>(prompts, *questions_)),
      files_(new QListWidget(this)), add_(new QPushButton(tr("&Add games…"), this)),
      statistics_(new QPushButton(tr("&Statistics"), this)),
      diagram_(new QPushButton(tr("&Diagram"), this)),
      lineScore_(new QPushButton(tr("&Line score…"), this))
{
    files_->setObjectName(QStringLiteral("files"));
    files_->setAccessibleName(tr("Games of the tournament"));
    // The list only shows the added files; nothing in it can be selected.
    files_->setSelectionMode(QAbstractItemView::NoSelection);
    add_->setObjectName(QStringLiteral("addGames"));
    statistics_->setObjectName(QStringLiteral("statistics"));
    diagram_->setObjectName(QStringLiteral("diagram"));
    lineScore_->setObjectName(QStringLiteral("lineScore"));
    // None of the four becomes the default through focus, so Enter does not start an addition or
    // open a report.
    add_->setAutoDefault(false);
    statistics_->setAutoDefault(false);
    diagram_->setAutoDefault(false);
    lineScore_->setAutoDefault(false);

    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add_);
    buttons->addWidget(statistics_);
    buttons->addWidget(diagram_);
    buttons->addWidget(lineScore_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(files_);
    layout->addLayout(buttons);
    resize(560, 360);

    connect(add_, &QPushButton::clicked, this, &CTournamentStatsDialog::addGames);
    connect(statistics_, &QPushButton::clicked, this, &CTournamentStatsDialog::showStatistics);
    connect(diagram_, &QPushButton::clicked, this, &CTournamentStatsDialog::showDiagram);
    connect(lineScore_, &QPushButton::clicked, this, &CTournamentStatsDialog::showLineScore);
    // Sets the caption, the (empty) list and the enabled state of the buttons from the new
    // tournament.
    showState();
}

// Defined here, where Questions is complete, as unique_ptr's deleter requires.
CTournamentStatsDialog::~CTournamentStatsDialog() = default;

void CTournamentStatsDialog::runForGame(CSplitFrame& frame)
{
    // The tournament lives only as long as this stack-held window.
    CTournamentStatsDialog window(frame.prompts(), &frame);
    window.exec();
}

QStringList CTournamentStatsDialog::chooseFiles()
{
    // Two filters, the game files first and all files second, separated by ";;". The dialog opens
    // in the folder stored under Key::Setup::Path.
    const QString filter = tr("HAVRIK Coach Tool Files (*.cus *.cub *.cis)") +
                           QStringLiteral(";;") + tr("All files (*)");
    return QFileDialog::getOpenFileNames(this, tr("Add games"), Settings::read(Key::Setup::Path),
                                         filter);
}

// Virtual, so a subclass can answer a question without the modal loop.
int CTournamentStatsDialog::runQuestion(QDialog& question)
{
    return question.exec();
}

// Hides the progress window, runs ask and restarts quiet_, so the progress returns only after
// another 500 ms without a question. It returns ask's answer; ask must return a value, since the
// answer is stored in a const auto.
template <typename Ask> auto CTournamentStatsDialog::withoutProgress(Ask ask)
{
    // A question or message must not sit under the progress window: the progress
    // steps aside and comes back only after the next quiet stretch.
    if (progress_)
        progress_->hide();
    const auto answer = ask();
    quiet_.start();
    return answer;
}

int CTournamentStatsDialog::askQuestion(QDialog& question)
{
    return withoutProgress([&] { return runQuestion(question); });
}

void CTournamentStatsDialog::runWindow(QDialog& window)
{
    window.exec();
}

void CTournamentStatsDialog::addGames()
{
    const QStringList paths = chooseFiles();
    if (paths.isEmpty()) {
        // A cancelled file dialog is reported to the tournament and nothing is added.
        tournament_->fileDialogCancelled();
        return;
    }
    addFiles(paths);
}

void CTournamentStatsDialog::addFiles(const QStringList& paths)
{
    std::unique_ptr<QProgressDialog> progress;
    // A progress window is made only for more than one file; with a single file progress_ stays
    // null.
    if (paths.size() > 1) {
        progress = std::make_unique<QProgressDialog>(tr("Adding games…"), tr("Cancel"), 0,
                                                     int(paths.size()), this);
        progress->setObjectName(QStringLiteral("progress"));
        progress->setWindowTitle(windowTitle());
        progress->setWindowModality(Qt::WindowModal);
        // Shown here, after a quiet stretch, never while a question is open.
        progress->setMinimumDuration(std::numeric_limits<int>::max());
        // The window never resets itself.
        progress->setAutoReset(false);
        progress->hide();
    }
    // progress_ points at the local window only during the loop and is cleared at the end, before
    // the unique_ptr deletes the window.
    progress_ = progress.get();
    quiet_.start();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (progress) {
            // Shown once 500 ms have passed since the loop started or since the last question.
            // Cancel stops the loop before the next file, and the games added until then stay.
            if (!progress->isVisible() && quiet_.elapsed() >= kProgressDelayMs)
                progress->show();
            progress->setValue(int(i));
            if (progress->wasCanceled())
                break;
        }
        const QString& path = paths.at(i);
        // Reset, so that a file for which no side question is asked records -1.
        chosenSide_ = -1;
        // On success the path and side are recorded, and showState appends the file's line; the
        // tooltip goes on the list's last line.
        if (tournament_->addGame(path)) {
            added_.push_back({path, chosenSide_});
            showState();
            // The line may leave out the folders: the whole path is its tip.
            files_->item(files_->count() - 1)->setToolTip(QDir::toNativeSeparators(path));
        } else if (!tournament_->lastError().isEmpty()) {
            // The file is skipped after the reader's own message; the others go on.
            withoutProgress([&] {
                prompts_.message(QDir::toNativeSeparators(path) + QStringLiteral("\n\n") +
                                     tournament_->lastError(),
                                 Prompts::Icon::Error);
                return true;
            });
        }
    }
    progress_ = nullptr;
    showState();
}

void CTournamentStatsDialog::showStatistics()
{
    // Checked again because the method is public and can be called while the button is disabled.
    if (!tournament_->statisticsEnabled())
        return;
    // The tournament is prepared before its statistics are read.
    tournament_->prepareForStatistics();
    // The report's title starts with the tournament's, the window caption.
    CStatsDialog report(
        tournament_->statistics(),
        ReportSubject::ofTournament(tournament_->scratchDocument().game(), windowTitle()), this);
    runWindow(report);
}

void CTournamentStatsDialog::showDiagram()
{
    if (!tournament_->diagramEnabled())
        return;
    tournament_->prepareForDiagram();
    const CTALVStatsDoc& scratch = tournament_->scratchDocument();
    const CGame& game = scratch.game();
    // The teams, the mixed-doubles flag and the dark and light colours all come from the scratch
    // document.
    const Diagram::Teams teams = Diagram::Teams::of(game);
    const DocumentFields& fields = scratch.fields();
    CDiagramDialog diagram(tournament_->statistics(), teams, game.isMixedDoubles(), fields.Dark,
                           fields.Light, fields, prompts_, this);
    runWindow(diagram);
}

void CTournamentStatsDialog::showLineScore()
{
    if (!tournament_->statisticsEnabled())
        return;
    TournamentForm form;
    form.team = tournament_->teamName();
    QStringList unread;
    // One document is reused to reopen every added file in turn.
    CTALVStatsDoc document;
    for (const AddedGame& added : added_) {
        const QString file = QDir::toNativeSeparators(added.path);
        QString error;
        if (!document.OpenDocument(added.path, prompts_, &error)) {
            unread.append(QStringLiteral("%1: %2").arg(file, error));
            continue;
        }
        const CGame& game = document.game();
        // The side the user chose wins; otherwise the slot holding the team's name is used. -1
        // sends the file to the unread list.
        const int side = added.side >= 0 ? added.side : teamSlotNamed(game, form.team);
        if (side < 0) {
            unread.append(tr("%1: %2 no longer plays in this game").arg(file, form.team));
            continue;
        }
        // The side the user chose counts, whatever the file calls the team.
        form.add(lineScoreOf(game), side, QFileInfo(added.path).fileName());
    }
    // The unreadable and left-out files are handed to the line-score window together with the
    // form.
    CTournamentLineScoreDialog window(form, unread, this);
    runWindow(window);
}

void CTournamentStatsDialog::showState()
{
    setWindowTitle(tournament_->teamName().isEmpty()
                       ? tr("Tournament statistics")
                       : tr("Tournament statistics: %1").arg(tournament_->teamName()));
    const QStringList& lines = tournament_->fileList();
    while (files_->count() > lines.size())
        delete files_->takeItem(files_->count() - 1);
    for (qsizetype i = files_->count(); i < lines.size(); ++i)
        files_->addItem(lines.at(i));
    statistics_->setEnabled(tournament_->statisticsEnabled());
    diagram_->setEnabled(tournament_->diagramEnabled());
    // The line score is enabled by the same test as the statistics.
    lineScore_->setEnabled(tournament_->statisticsEnabled());
}
