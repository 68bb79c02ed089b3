/*
 * Tests the graphics preferences widget over a GraphicsPage. It covers menu colour choices, the
 * stone A slider and its presets, rotation, the size sliders, the first end direction and the
 * print resolution. The fixture's open() builds a fresh widget for a document, or for none, and
 * swaps its colour chooser for a hook that records the starting colour and returns answer_. It
 * then loads the page and shows it. Colour picks change the document and the button palette at
 * once, while settings are written only by Save colours or page_.write().
 */
#include "ui/prefs/GraphicsPageWidget.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/files/Document.h"
#include "core/house/HouseColours.h"
#include "core/prefs/GraphicsPage.h"
#include "core/record/Game.h"
#include "ui/app/AppColours.h"
#include "ui/entry/TALVMFCButton.h"

#include "support/TestSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

namespace {

class GraphicsPageWidgetTest : public SettingsTest
{
protected:
    // The button palette is re-read from settings before and after each test, so a colour set in
    // one test cannot leak into the next.
    void SetUp() override
    {
        SettingsTest::SetUp();
        AppColours::readButtonColours();
    }
    void TearDown() override
    {
        AppColours::readButtonColours();
        SettingsTest::TearDown();
    }
    // The widget over a loaded page, its colour chooser recording where it starts.
    void open(CTALVStatsDoc* doc)
    {
        // The widget exists before the page loads and showValues runs last, so the controls show
        // the loaded values.
        widget_ = std::make_unique<GraphicsPageWidget>(page_, PreferencesTarget{doc, nullptr});
        // While answer_ is empty the hook acts as a cancelled choice.
        widget_->chooseColour = [this](const QColor& current, const QString&) {
            started_.append(current);
            return answer_;
        };
        page_.load({doc, nullptr});
        widget_->showValues();
    }
    // Finds a colour menu entry by its text and returns null when none matches.
    QAction* menuEntry(const QString& text) const
    {
        for (QAction* a : widget_->colourButton()->menu()->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }

    GraphicsPage page_;
    std::unique_ptr<GraphicsPageWidget> widget_;
    // Every colour the chooser started from, in call order.
    QList<QColor> started_;
    std::optional<QColor> answer_;
};

} // namespace

TEST_F(GraphicsPageWidgetTest, ColourChooserStartsFromTheCurrentColourAndSetsItAtOnce)
{
    CTALVStatsDoc doc;
    doc.fields().IceAlert = fromQColor(QColor(10, 20, 30));
    open(&doc);

    // Entry 2 acts on IceAlert, as the checks below show.
    QAction* iceAlert = menuEntry(GraphicsPageWidget::colourName(2));
    ASSERT_TRUE(iceAlert);
    iceAlert->trigger(); // cancelled
    ASSERT_EQ(started_.size(), 1);
    EXPECT_EQ(started_[0], QColor(10, 20, 30));
    EXPECT_EQ(doc.fields().IceAlert, fromQColor(QColor(10, 20, 30)));

    // A form button of colour 2 takes the new colour at once.
    CTALVMFCButton formButton(QStringLiteral("&Draw"));
    // The last argument gives the button colour 2, so it follows button colour 2 when the palette
    // changes.
    formButton.SetUpButton(0, 0, QStringLiteral("Draw"), false, 2);
    formButton.ApplyColour(false);

    answer_ = QColor(1, 2, 3);
    iceAlert->trigger();
    EXPECT_EQ(doc.fields().IceAlert, fromQColor(QColor(1, 2, 3)));
    // Nothing is stored for button 2, so its chooser starts from the key default. The answer
    // reaches both the palette and the live button.
    menuEntry(GraphicsPageWidget::colourName(10))->trigger(); // button colour 2
    EXPECT_EQ(started_.last(), toQColor(qint32(Key::Colors::Button2.defaultValue())));
    EXPECT_EQ(AppColours::button(2), QColor(1, 2, 3));
    EXPECT_EQ(formButton.faceColour(), QColor(1, 2, 3));
    // nothing written until Save colours
    EXPECT_FALSE(Settings::contains(QStringLiteral("Colors"), QStringLiteral("IceAlertR")));

    widget_->saveColoursButton()->click();
    EXPECT_EQ(Settings::readColor(Key::Colors::IceAlert),
              std::uint32_t(fromQColor(QColor(1, 2, 3))));
    EXPECT_EQ(Settings::readColor(Key::Colors::Button2),
              std::uint32_t(fromQColor(QColor(1, 2, 3))));

    widget_->resetColoursButton()->click(); // sets, does not write
    // Reset puts fixed defaults into the document and the key default into button 2, while the
    // saved IceAlert stays (1, 2, 3).
    EXPECT_EQ(doc.fields().Light, fromQColor(QColor(255, 255, 0)));
    EXPECT_EQ(doc.fields().IceAlert, fromQColor(QColor(200, 255, 255)));
    EXPECT_EQ(AppColours::button(2), toQColor(qint32(Key::Colors::Button2.defaultValue())));
    EXPECT_EQ(formButton.faceColour(), AppColours::button(2));
    EXPECT_EQ(Settings::readColor(Key::Colors::IceAlert),
              std::uint32_t(fromQColor(QColor(1, 2, 3))));
}

TEST_F(GraphicsPageWidgetTest, HouseColoursNeedAGame)
{
    // Without a document the house colour entries are disabled, while entry 9 stays usable.
    open(nullptr);
    EXPECT_FALSE(menuEntry(GraphicsPageWidget::colourName(2))->isEnabled());
    EXPECT_TRUE(menuEntry(GraphicsPageWidget::colourName(9))->isEnabled());
}

TEST_F(GraphicsPageWidgetTest, StoneASliderPresetsAndEnabling)
{
    // A stored 1000 shows as slider 0. The label reads the slider value minus 100 percent, so 27
    // shows -73%.
    Settings::write(Key::Options::MixedDoubles_StoneA, 1000);
    CTALVStatsDoc doc;
    doc.game().MixedDoubles = 1;
    doc.game().GameState = 5;
    open(&doc);
    EXPECT_EQ(widget_->stoneASlider()->value(), 0);
    EXPECT_EQ(widget_->stoneALabel()->text(), QStringLiteral("-100%"));
    EXPECT_TRUE(widget_->stoneASlider()->isEnabled());

    // Setting the index does not emit activated, so the signal is sent by hand. Preset 3 puts the
    // slider at 113.
    widget_->presetBox()->setCurrentIndex(3);
    Q_EMIT widget_->presetBox()->activated(3);
    EXPECT_EQ(widget_->stoneASlider()->value(), 113);
    // Moving the slider clears the preset choice, and writing stores 1916 for the value 27.
    widget_->stoneASlider()->setValue(27);
    EXPECT_EQ(widget_->presetBox()->currentIndex(), -1);
    EXPECT_EQ(widget_->stoneALabel()->text(), QStringLiteral("-73%"));
    page_.write();
    EXPECT_EQ(Settings::read(Key::Options::MixedDoubles_StoneA), 1916);

    // open() rebuilds the widget so that the new GameState 6 is read, which disables the slider
    // and the presets.
    doc.game().GameState = 6;
    open(&doc);
    EXPECT_FALSE(widget_->stoneASlider()->isEnabled());
    EXPECT_FALSE(widget_->presetBox()->isEnabled());
}

TEST_F(GraphicsPageWidgetTest, ControlsFillThePageAndShowTheirFormats)
{
    // ShowRotate 1 with RotateRight 1 shows as partially checked. A full check means Left, and
    // RotateRight is then written as 0.
    Settings::write(Key::Options::ShowRotate, 1);
    Settings::write(Key::Options::RotateRight, 1);
    open(nullptr);
    EXPECT_EQ(widget_->rotationBox()->checkState(), Qt::PartiallyChecked);
    widget_->rotationBox()->setCheckState(Qt::Checked);
    EXPECT_EQ(page_.values.rotation, GraphicsPrefs::Rotation::Left);
    // The house slider counts in tens of percent (12 reads 120% and writes Teesize 120), while the
    // stone slider counts in plain percent.
    widget_->houseSizeSlider()->setValue(12);
    EXPECT_EQ(widget_->houseSizeLabel()->text(), QStringLiteral("120%"));
    widget_->stoneSizeSlider()->setValue(95);
    EXPECT_EQ(widget_->stoneSizeLabel()->text(), QStringLiteral("95%"));
    widget_->directionButton(1)->click();
    page_.write();
    EXPECT_EQ(Settings::read(Key::Preferences::Teesize), 120);
    EXPECT_EQ(Settings::read(Key::Options::RotateRight), 0);
    EXPECT_EQ(Settings::read(Key::Options::FirstEndDirection), 1);
}

TEST_F(GraphicsPageWidgetTest, ABadResolutionIsRefusedInTheField)
{
    open(nullptr);
    EXPECT_EQ(widget_->resolutionBox()->text(), QStringLiteral("300"));
    EXPECT_TRUE(widget_->resolutionHint()->isHidden());
    // "3OO" uses letter O, so the hint shows and the page refuses it. A valid 600 hides the hint
    // and reaches page_.values.
    widget_->resolutionBox()->setText(QStringLiteral("3OO"));
    EXPECT_FALSE(widget_->resolutionHint()->isHidden());
    EXPECT_FALSE(page_.resolutionAccepted());
    widget_->resolutionBox()->setText(QStringLiteral("600"));
    EXPECT_TRUE(widget_->resolutionHint()->isHidden());
    EXPECT_EQ(page_.values.resolution, 600);
}
