#pragma once

#include "PreferencesDialog.h"

#include "core/prefs/PreferencesPage.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

class GraphicsPage;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSlider;
class QToolButton;

// The Graphics page: the house view's switches, the image resolution, the four
// sliders and the mixed-doubles stone A position, which go into the page's
// values for OK and Apply; and the colour commands, which act at once on the
// active game (house colours) or the application (button colours).
class GraphicsPageWidget : public QWidget
{
    Q_OBJECT

public:
    GraphicsPageWidget(GraphicsPage& page, PreferencesTarget target, QWidget* parent = nullptr);

    // Shows the page's values (after it was loaded).
    void showValues();
    // The Graphics tab of the preferences, with its own page; its colour
    // commands act on the target's game.
    static PreferencesTab makeTab(PreferencesTarget target);

    // Asks for a colour, starting from the current one; nothing when cancelled.
    // A colour dialog unless replaced (tests).
    std::function<std::optional<QColor>(const QColor& current, const QString& title)> chooseColour;

    // Colour 0..12 of the colour menu as it is now, and the command of its menu entry.
    QColor colour(int index) const;
    void editColour(int index);
    void saveColours();
    void resetColours();

    QCheckBox* showGraphicsBox() const { return showGraphics_; }
    QCheckBox* showTargetBox() const { return showTarget_; }
    QCheckBox* showBroomBox() const { return showBroom_; }
    QCheckBox* rotationBox() const { return rotation_; }
    QRadioButton* directionButton(int direction) const;
    QLineEdit* resolutionBox() const { return resolution_; }
    QLabel* resolutionHint() const { return resolutionHint_; }
    QSlider* stoneSizeSlider() const { return stoneSize_; }
    QSlider* houseSizeSlider() const { return houseSize_; }
    QSlider* lineSizeSlider() const { return lineSize_; }
    QSlider* stoneASlider() const { return stoneA_; }
    QLabel* stoneSizeLabel() const { return stoneSizeText_; }
    QLabel* houseSizeLabel() const { return houseSizeText_; }
    QLabel* lineSizeLabel() const { return lineSizeText_; }
    QLabel* stoneALabel() const { return stoneAText_; }
    QComboBox* presetBox() const { return preset_; }
    QToolButton* colourButton() const { return colourButton_; }
    QPushButton* saveColoursButton() const { return saveColours_; }
    QPushButton* resetColoursButton() const { return resetColours_; }

    static QString colourName(int index);

private:
    void showSliderTexts();
    void resolutionEdited(const QString& text);
    void setColour(int index, const QColor& colour);
    void repaintAll();
    std::optional<QColor> runColourDialog(const QColor& current, const QString& title);

    GraphicsPage& page_;
    PreferencesTarget target_;
    QCheckBox* showGraphics_;
    QCheckBox* showTarget_;
    QCheckBox* showBroom_;
    QCheckBox* rotation_;
    QRadioButton* direction0_;
    QRadioButton* direction1_;
    QLineEdit* resolution_;
    QLabel* resolutionHint_;
    QSlider* stoneSize_;
    QSlider* houseSize_;
    QSlider* lineSize_;
    QSlider* stoneA_;
    QLabel* stoneSizeText_;
    QLabel* houseSizeText_;
    QLabel* lineSizeText_;
    QLabel* stoneAText_;
    QComboBox* preset_;
    QToolButton* colourButton_;
    QMenu* colourMenu_;
    QPushButton* saveColours_;
    QPushButton* resetColours_;
    bool showing_ = false;
};
