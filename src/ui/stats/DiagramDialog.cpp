/*
 * Shows a diagram of percentages in a resizable window. CDiagramChart paints whatever DiagramData
 * it was last given, and CDiagramDialog computes that data and owns the buttons. All public
 * constructors delegate to one private constructor. The game forms pass the document's game; the
 * tournament form passes null, so build calls Diagram::ofTournament instead of Diagram::ofGame.
 * Teams and Player presses change choice_, then rebuild the data, the window title, the visibility
 * of the Player buttons and the chart. Save image writes the current data through
 * Diagram::saveImage, with the window's own message boxes unless prompts were passed in.
 */
#include "DiagramDialog.h"

#include "ui/base/CommandButton.h"

#include "core/base/Texts.h"
#include "core/files/Document.h"
#include "core/record/Game.h"
#include "ui/app/SplitFrame.h"
#include "ui/base/MessageBoxPrompts.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The Texts entry used for both the caption and the accessible name of each Player button.
constexpr int kPlayerTextId = 5011;

} // namespace

CDiagramChart::CDiagramChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("chart"));
    setAccessibleName(tr("Diagram"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Stores the data and colours and schedules a repaint; nothing is drawn until the next paintEvent.
void CDiagramChart::setDiagram(const Diagram::DiagramData& data, const Diagram::Colours& colours)
{
    data_ = data;
    colours_ = colours;
    update();
}

QSize CDiagramChart::sizeHint() const
{
    return {600, 450};
}

QSize CDiagramChart::minimumSizeHint() const
{
    // Room for the margins, the score rows and a plot.
    const int text = fontMetrics().height();
    return {fontMetrics().horizontalAdvance(QStringLiteral("*WWWWWW4")) + 40, 5 * text + 20};
}

void CDiagramChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    // Paints into the whole current rectangle, so the diagram scales with the widget.
    Diagram::paint(painter, rect(), data_, colours_);
}

// Game form: the teams argument is empty, and the ice and frame colours come from the document's
// fields.
CDiagramDialog::CDiagramDialog(const CTALVStatsDoc& doc, QWidget* parent)
    : CDiagramDialog(&doc.game(), CStatsData(doc.game()), Diagram::Teams{},
                     doc.game().isMixedDoubles(), doc.fields().Dark, doc.fields().Light,
                     doc.fields(), nullptr, parent)
{}

CDiagramDialog::CDiagramDialog(const CTALVStatsDoc& doc, Prompts& prompts, QWidget* parent)
    : CDiagramDialog(&doc.game(), CStatsData(doc.game()), Diagram::Teams{},
                     doc.game().isMixedDoubles(), doc.fields().Dark, doc.fields().Light,
                     doc.fields(), &prompts, parent)
{}

// Tournament form: the null game makes build take the tournament path.
CDiagramDialog::CDiagramDialog(const CStatsData& totals, const Diagram::Teams& teams,
                               bool mixedDoubles, qint32 dark, qint32 light,
                               const DocumentFields& fields, Prompts& prompts, QWidget* parent)
    : CDiagramDialog(nullptr, totals, teams, mixedDoubles, dark, light, fields, &prompts, parent)
{}

// As in the other dialogs, ownPrompts_ must be declared before prompts_ so that the reference
// binds to a prompter that already exists.
CDiagramDialog::CDiagramDialog(const CGame* game, const CStatsData& stats,
                               const Diagram::Teams& teams, bool mixedDoubles, qint32 dark,
                               qint32 light, const DocumentFields& fields, Prompts* prompts,
                               QWidget* parent)
    : QDialog(parent), game_(game), stats_(stats), teams_(teams), mixedDoubles_(mixedDoubles),
      dark_(dark), light_(light), fields_(fields),
      ownPrompts_(prompts ? nullptr : std::make_unique<MessageBoxPrompts>(this)),
      prompts_(prompts ? *prompts : *ownPrompts_), chart_(new CDiagramChart(this))
{
    setSizeGripEnabled(true);
    close_ = commandButton(this, tr("&Close"), QStringLiteral("close"));
    close_->setDefault(true);
    auto* teamsButton = commandButton(this, tr("&Teams"), QStringLiteral("teams"));
    auto* save = commandButton(this, tr("&Save image…"), QStringLiteral("saveImage"));
    // Close rejects; the dialog has no accept path.
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    connect(teamsButton, &QPushButton::clicked, this, &CDiagramDialog::pressTeams);
    connect(save, &QPushButton::clicked, this, &CDiagramDialog::saveImage);

    // Close and the choices at the top of the right column, Save image at its bottom.
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(close_);
    // A gap of half a button's height separates Close from the choices.
    buttons->addSpacing(close_->sizeHint().height() / 2);
    buttons->addWidget(teamsButton);
    for (int i = 0; i < 5; ++i) {
        // "Player %1" with the digit as the button's key.
        const QString caption =
            Texts::get(kPlayerTextId).arg(QStringLiteral("&") + QString::number(i + 1));
        QPushButton* player = commandButton(this, caption, QStringLiteral("player%1").arg(i + 1));
        player->setAccessibleName(Texts::get(kPlayerTextId).arg(i + 1));
        connect(player, &QPushButton::clicked, this, [this, i] { pressPlayer(i); });
        buttons->addWidget(player);
        // players_ starts out as nulls and is read by build, so every slot must be filled before
        // the first build.
        players_[std::size_t(i)] = player;
    }
    buttons->addStretch(1);
    buttons->addWidget(save);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(chart_, 1);
    layout->addLayout(buttons);

    // build needs chart_ and all five Player buttons in place; it runs with a default-constructed
    // choice_.
    build();
    close_->setFocus();
}

void CDiagramDialog::runForGame(CSplitFrame& frame)
{
    // Its questions and messages stand over the diagram, as those of the house's image.
    CDiagramDialog dialog(frame.document(), &frame);
    dialog.exec();
}

void CDiagramDialog::build()
{
    // A non-null game_ selects the single-game diagram; otherwise the tournament totals, teams and
    // mixed-doubles flag are used.
    data_ = game_ ? Diagram::ofGame(*game_, stats_, choice_, dark_, light_)
                  : Diagram::ofTournament(stats_, teams_, choice_, dark_, light_, mixedDoubles_);
    // Mixed doubles hides every Player button, a single game its alternate's.
    for (int i = 0; i < 5; ++i)
        players_[std::size_t(i)]->setVisible(
            Diagram::playerButtonVisible(i, data_.mixedDoubles, data_.tournament));
    setWindowTitle(data_.title);
    // The colours are derived again from fields_ on every build.
    chart_->setDiagram(data_, Diagram::Colours::of(fields_));
}

void CDiagramDialog::redraw()
{
    build();
    // Focus returns to Close after each rebuild.
    close_->setFocus();
}

void CDiagramDialog::pressTeams()
{
    choice_.pressTeams();
    redraw();
}

void CDiagramDialog::pressPlayer(int playerIndex)
{
    choice_.pressPlayer(playerIndex);
    redraw();
}

int CDiagramDialog::saveImage()
{
    // Focus returns to Close whether the image was saved, cancelled or failed.
    const int saved = Diagram::saveImage(data_, fields_, prompts_);
    close_->setFocus();
    return saved;
}
