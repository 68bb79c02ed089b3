/*
 * Builds the Graphics preferences tab: view switches, three size sliders, the mixed doubles
 * position of stone A with its presets, the image resolution and the colour commands. Control
 * changes go at once into page_.values or through GraphicsPage methods; showValues copies the page
 * back, with showing_ set so the stone A slider ignores its own update. Colours take their own
 * path: house colours are read from the target document or, without one, from the settings, and
 * written only to a document; button colours go through AppColours. Each colour change refreshes
 * every button and top-level window. chooseColour can be replaced to bypass the dialog.
 */
#include "GraphicsPageWidget.h"

#include "core/base/SettingsKeys.h"
#include "core/files/Document.h"
#include "core/house/HouseColours.h"
#include "core/prefs/GraphicsPage.h"
#include "ui/app/AppColours.h"
#include "ui/base/MessageBoxPrompts.h"
#include "ui/entry/TALVMFCButton.h"
#include "ui/tagging/TALVMFCMenuButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

using namespace GraphicsPrefs;

namespace {

// The accessible name also becomes the row label text in the sizes grid.
QSlider* makeSlider(int low, int high, const QString& name, QWidget* parent)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(low, high);
    slider->setAccessibleName(name);
    return slider;
}

// Reserves the width of "+100%" so a changing value text does not resize the grid, and
// right-aligns it.
QLabel* valueLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("+100%")));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// The four button colours as packed values, in the form currentColours takes beside the document.
std::array<std::uint32_t, 4> buttonColours()
{
    std::array<std::uint32_t, 4> c{};
    for (int i = 0; i < 4; ++i)
        c[std::size_t(i)] = std::uint32_t(fromQColor(AppColours::button(i + 1)));
    return c;
}

} // namespace

GraphicsPageWidget::GraphicsPageWidget(GraphicsPage& page, PreferencesTarget target,
                                       QWidget* parent)
    : QWidget(parent), page_(page), target_(target)
{
    // The default chooser runs the colour dialog; replacing chooseColour bypasses it.
    chooseColour = [this](const QColor& current, const QString& title) {
        return runColourDialog(current, title);
    };

    auto* view = new QGroupBox(tr("House view"), this);
    showGraphics_ = new QCheckBox(tr("Show the &house view"), view);
    showTarget_ = new QCheckBox(tr("Show the &target mark"), view);
    showBroom_ = new QCheckBox(tr("Show the &broom"), view);
    rotation_ = new QCheckBox(tr("&Rotate the sheet (third state: to the right)"), view);
    // Three states: unchecked Off, checked Left, partially checked Right, as mapped in both
    // directions below.
    rotation_->setTristate(true);
    // FirstEndDirection 0 draws the house of the first end at the top, 1 at the bottom.
    direction0_ = new QRadioButton(tr("First end played &up"), view);
    direction1_ = new QRadioButton(tr("First end played &down"), view);
    auto* viewLayout = new QVBoxLayout(view);
    // The explicit element type is needed because the braced list mixes check box and radio button
    // pointers.
    for (QWidget* w : std::initializer_list<QWidget*>{showGraphics_, showTarget_, showBroom_,
                                                      rotation_, direction0_, direction1_})
        viewLayout->addWidget(w);

    auto* sizes = new QGroupBox(tr("Sizes"), this);
    auto* sizeLayout = new QGridLayout(sizes);
    stoneSize_ = makeSlider(StoneSizeMin, StoneSizeMax, tr("Stone size"), sizes);
    houseSize_ = makeSlider(HouseSizeMin, HouseSizeMax, tr("House size"), sizes);
    lineSize_ = makeSlider(LineSizeMin, LineSizeMax, tr("Line of a moved stone"), sizes);
    stoneSizeText_ = valueLabel(sizes);
    houseSizeText_ = valueLabel(sizes);
    lineSizeText_ = valueLabel(sizes);
    const std::array<std::tuple<QSlider*, QLabel*>, 3> rows{std::tuple{stoneSize_, stoneSizeText_},
                                                            std::tuple{houseSize_, houseSizeText_},
                                                            std::tuple{lineSize_, lineSizeText_}};
    for (int row = 0; row < 3; ++row) {
        auto [slider, text] = rows[std::size_t(row)];
        // The label is the slider's accessible name plus a colon; as its buddy, the slider takes
        // focus from the label's shortcut.
        auto* label = new QLabel(slider->accessibleName() + QLatin1Char(':'), sizes);
        label->setBuddy(slider);
        sizeLayout->addWidget(label, row, 0);
        sizeLayout->addWidget(slider, row, 1);
        sizeLayout->addWidget(text, row, 2);
    }

    auto* stoneABox = new QGroupBox(tr("Mixed doubles: position of stone A"), this);
    stoneA_ = makeSlider(StoneAMin, StoneAMax, tr("Position of stone A"), stoneABox);
    stoneAText_ = valueLabel(stoneABox);
    preset_ = new QComboBox(stoneABox);
    preset_->setAccessibleName(tr("Preset position of stone A"));
    // Six presets, each listed by the text of its stone A position; the chosen item's index goes
    // to choosePreset.
    for (int i = 0; i < 6; ++i)
        preset_->addItem(stoneAText(stoneAPreset(i)));
    auto* stoneALayout = new QGridLayout(stoneABox);
    stoneALayout->addWidget(stoneA_, 0, 0);
    stoneALayout->addWidget(stoneAText_, 0, 1);
    auto* presetLabel = new QLabel(tr("&Preset:"), stoneABox);
    presetLabel->setBuddy(preset_);
    auto* presetRow = new QHBoxLayout;
    presetRow->addWidget(presetLabel);
    presetRow->addWidget(preset_, 1);
    stoneALayout->addLayout(presetRow, 1, 0, 1, 2);

    auto* image = new QGroupBox(tr("Image files"), this);
    resolution_ = new QLineEdit(image);
    resolution_->setAccessibleName(tr("Image resolution (pixels)"));
    resolution_->setToolTip(tr("A house picture is this many pixels wide and twice as high; a "
                               "diagram twice as wide and one and a half times as high."));
    resolutionHint_ = new QLabel(GraphicsPrefs::resolutionHint(), image);
    resolutionHint_->setWordWrap(true);
    resolutionHint_->setStyleSheet(QStringLiteral("color: #b00000"));
    // The red hint stays hidden until resolutionEdited finds a text the page rejects.
    resolutionHint_->hide();
    auto* imageLayout = new QFormLayout(image);
    auto* resolutionLabel = new QLabel(tr("R&esolution (pixels):"), image);
    resolutionLabel->setBuddy(resolution_);
    imageLayout->addRow(resolutionLabel, resolution_);
    imageLayout->addRow(resolutionHint_);

    auto* colours = new QGroupBox(tr("Colours"), this);
    colourButton_ = new QToolButton(colours);
    colourButton_->setText(tr("&Colour..."));
    colourButton_->setAccessibleName(tr("Colour"));
    colourButton_->setPopupMode(QToolButton::InstantPopup);
    colourMenu_ = new QMenu(colourButton_);
    for (int i = 0; i < ColourCount; ++i) {
        QAction* action = colourMenu_->addAction(colourName(i));
        // The separator follows the last house colour, so it stands between the house colours and
        // the button colours.
        if (i == FirstButtonColour - 1)
            colourMenu_->addSeparator();
        // House colours need a game to change.
        action->setEnabled(i >= FirstButtonColour || target_.document);
        connect(action, &QAction::triggered, this, [this, i] { editColour(i); });
    }
    colourButton_->setMenu(colourMenu_);
    saveColours_ = new QPushButton(tr("&Save colours"), colours);
    resetColours_ = new QPushButton(tr("Reset co&lours"), colours);
    auto* colourLayout = new QHBoxLayout(colours);
    colourLayout->addWidget(colourButton_);
    colourLayout->addWidget(saveColours_);
    colourLayout->addWidget(resetColours_);
    colourLayout->addStretch(1);

    auto* layout = new QGridLayout(this);
    layout->addWidget(view, 0, 0);
    layout->addWidget(sizes, 0, 1);
    layout->addWidget(image, 1, 0);
    layout->addWidget(stoneABox, 1, 1);
    layout->addWidget(colours, 2, 0, 1, 2);
    layout->setRowStretch(3, 1);

    connect(showGraphics_, &QCheckBox::toggled, this,
            [this](bool on) { page_.values.showGraphics = on; });
    connect(showTarget_, &QCheckBox::toggled, this,
            [this](bool on) { page_.values.showTarget = on; });
    connect(showBroom_, &QCheckBox::toggled, this,
            [this](bool on) { page_.values.showBroom = on; });
    // A partially checked box, the third state, selects Rotation::Right.
    connect(rotation_, &QCheckBox::stateChanged, this, [this](int state) {
        page_.values.rotation = state == Qt::Unchecked ? Rotation::Off
                                : state == Qt::Checked ? Rotation::Left
                                                       : Rotation::Right;
    });
    // Only direction1_ is connected: both radio buttons share a parent and are auto-exclusive, so
    // checking direction0_ arrives here with on false and stores 0.
    connect(direction1_, &QRadioButton::toggled, this,
            [this](bool on) { page_.values.firstEndDirection = on ? 1 : 0; });
    connect(resolution_, &QLineEdit::textChanged, this, &GraphicsPageWidget::resolutionEdited);
    // Each size slider stores its value and refreshes all four value texts.
    connect(stoneSize_, &QSlider::valueChanged, this, [this](int v) {
        page_.values.stoneSize = v;
        showSliderTexts();
    });
    connect(houseSize_, &QSlider::valueChanged, this, [this](int v) {
        page_.values.houseSize = v;
        showSliderTexts();
    });
    connect(lineSize_, &QSlider::valueChanged, this, [this](int v) {
        page_.values.lineSize = v;
        showSliderTexts();
    });
    connect(stoneA_, &QSlider::valueChanged, this, [this](int v) {
        // Skipped while showValues sets the slider, so loading neither calls moveStoneA nor clears
        // the preset. A user move shows no preset, with the combo's signals blocked while it is
        // cleared.
        if (showing_)
            return;
        page_.moveStoneA(v);
        const QSignalBlocker block(preset_);
        preset_->setCurrentIndex(-1);
        showSliderTexts();
    });
    // activated fires only on a user choice, not on setCurrentIndex; showValues then moves the
    // slider to the preset's position under the showing_ guard.
    connect(preset_, &QComboBox::activated, this, [this](int index) {
        page_.choosePreset(index);
        showValues();
    });
    connect(saveColours_, &QPushButton::clicked, this, &GraphicsPageWidget::saveColours);
    connect(resetColours_, &QPushButton::clicked, this, &GraphicsPageWidget::resetColours);
}

QString GraphicsPageWidget::colourName(int index)
{
    switch (index) {
    case 0:
        return tr("Lines");
    case 1:
        return tr("Ice");
    case 2:
        return tr("Ice (alert)");
    case 3:
        return tr("12-foot ring");
    case 4:
        return tr("8-foot ring");
    case 5:
        return tr("4-foot ring");
    case 6:
        return tr("Button");
    case 7:
        return tr("Dark stones");
    case 8:
        return tr("Light stones");
    default:
        // Any index past the named ones is a button colour numbered from 1: index
        // FirstButtonColour gives "Button colour 1".
        return tr("Button colour %1").arg(index - FirstButtonColour + 1);
    }
}

QRadioButton* GraphicsPageWidget::directionButton(int direction) const
{
    // 0 gives the up button and any other value the down button, matching how showValues checks
    // them.
    return direction == 0 ? direction0_ : direction1_;
}

void GraphicsPageWidget::showValues()
{
    // showing_ silences only the stone A handler: the other controls' handlers still fire and
    // write the same values back into page_.values.
    showing_ = true;
    const Values& v = page_.values;
    showGraphics_->setChecked(v.showGraphics);
    showTarget_->setChecked(v.showTarget);
    showBroom_->setChecked(v.showBroom);
    rotation_->setCheckState(v.rotation == Rotation::Off    ? Qt::Unchecked
                             : v.rotation == Rotation::Left ? Qt::Checked
                                                            : Qt::PartiallyChecked);
    (v.firstEndDirection != 0 ? direction1_ : direction0_)->setChecked(true);
    // The box is refilled only while the page accepts its resolution, so a rejected entry stays in
    // the box; setText runs resolutionEdited again.
    if (page_.resolutionAccepted())
        resolution_->setText(QString::number(v.resolution));
    stoneSize_->setValue(v.stoneSize);
    houseSize_->setValue(v.houseSize);
    lineSize_->setValue(v.lineSize);
    stoneA_->setValue(v.stoneA);
    preset_->setCurrentIndex(page_.preset());
    stoneA_->setEnabled(page_.stoneAEnabled());
    preset_->setEnabled(page_.stoneAEnabled());
    showing_ = false;
    // Called after the guard drops because a slider set to an unchanged value emits no
    // valueChanged, and the stone A handler returned early.
    showSliderTexts();
}

void GraphicsPageWidget::showSliderTexts()
{
    stoneSizeText_->setText(stoneSizeText(stoneSize_->value()));
    houseSizeText_->setText(houseSizeText(houseSize_->value()));
    // The line size is shown as a plain number; the other three use the page's formatting
    // functions.
    lineSizeText_->setText(QString::number(lineSize_->value()));
    stoneAText_->setText(stoneAText(stoneA_->value()));
}

// A rejected text stays in the box; the hint and a red border show until an accepted text clears
// them, the empty style sheet removing the border.
void GraphicsPageWidget::resolutionEdited(const QString& text)
{
    const bool accepted = page_.setResolutionText(text);
    resolutionHint_->setVisible(!accepted);
    resolution_->setStyleSheet(
        accepted ? QString() : QStringLiteral("QLineEdit { border: 1px solid #b00000 }"));
}

// Button colours come from AppColours, numbered from 1. A house colour comes from the document's
// current colours, computed with the four button colours, when there is a document, else from the
// setting under colourKey(index).
QColor GraphicsPageWidget::colour(int index) const
{
    if (index >= FirstButtonColour)
        return AppColours::button(index - FirstButtonColour + 1);
    if (target_.document)
        return toQColor(
            qint32(currentColours(*target_.document, buttonColours())[std::size_t(index)]));
    return toQColor(qint32(Settings::readColor(colourKey(index))));
}

void GraphicsPageWidget::editColour(int index)
{
    // Out-of-range indices and house colours without a document do nothing, matching the disabled
    // menu entries; a cancelled dialog returns an empty optional and changes nothing.
    if (index < 0 || index >= ColourCount || (index < FirstButtonColour && !target_.document))
        return;
    if (const std::optional<QColor> chosen = chooseColour(colour(index), colourName(index)))
        setColour(index, *chosen);
}

void GraphicsPageWidget::setColour(int index, const QColor& colour)
{
    // A house colour with no document is not stored, yet the repaint below still runs.
    if (index >= FirstButtonColour)
        AppColours::setButton(index - FirstButtonColour + 1, colour);
    else if (target_.document)
        setHouseColour(*target_.document, index, std::uint32_t(fromQColor(colour)));
    repaintAll();
}

void GraphicsPageWidget::saveColours()
{
    // Every colour is saved, house colours included: without a document they are the ones read
    // from the settings.
    Colours colours{};
    for (int i = 0; i < ColourCount; ++i)
        colours[std::size_t(i)] = std::uint32_t(fromQColor(colour(i)));
    GraphicsPrefs::saveColours(colours);
    // On a failed write the message names the settings file.
    if (!settingsStoreWritten())
        MessageBoxPrompts(this).message(
            tr("The colours could not be saved: %1").arg(QSettings().fileName()),
            Prompts::Icon::Error);
}

void GraphicsPageWidget::resetColours()
{
    // House colours are skipped without a document, as setColour could not store them; each
    // setColour repaints everything, so this repaints once per applied colour.
    const Colours colours = GraphicsPrefs::resetColours();
    for (int i = 0; i < ColourCount; ++i)
        if (i >= FirstButtonColour || target_.document)
            setColour(i, toQColor(qint32(colours[std::size_t(i)])));
}

void GraphicsPageWidget::repaintAll()
{
    // The buttons take their faces anew: a button colour may have changed.
    for (QWidget* w : QApplication::allWidgets()) {
        if (auto* button = qobject_cast<CTALVMFCButton*>(w))
            button->ApplyColour(button->lookStyled());
        else if (auto* tagButton = qobject_cast<CTALVMFCMenuButton*>(w))
            tagButton->ApplyColour(tagButton->lookStyled());
    }
    // Then every top-level window is scheduled for a repaint.
    for (QWidget* w : QApplication::topLevelWidgets())
        w->update();
}

std::optional<QColor> GraphicsPageWidget::runColourDialog(const QColor& current,
                                                          const QString& title)
{
    // getColor returns an invalid colour when the dialog is cancelled; that becomes nullopt.
    const QColor chosen = QColorDialog::getColor(current, this, title);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

PreferencesTab GraphicsPageWidget::makeTab(PreferencesTarget target)
{
    // The target is passed on so the widget knows whether a document's house colours can be
    // edited.
    return makePreferencesTab<GraphicsPageWidget, GraphicsPage>(PreferencesSlot::Graphics,
                                                                tr("Graphics"), target);
}
