#pragma once

#include "core/tagging/TagButtonModel.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QToolButton>

#include <array>

class QAction;
class QMenu;
class QStyleOptionToolButton;

// A tag button of the tagging panel: a click on its face performs the current
// choice, its arrow opens the menu of choices. The state, texts and settings
// live in a TagButtonModel; the button paints them (held down while a running
// tag is open) and forwards its clicks and menu picks there. Each press is
// reported through choicePerformed, which tells the panel whether a tag window
// was closed (then TagWindowStart/TagWindowLength give it) or a running tag
// started or stopped.
class CTALVMFCMenuButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CTALVMFCMenuButton(QWidget* parent = nullptr,
                                TagButtonModel::ClockFunction clock = {});

    // Reads the button's settings (the outcome caption's default is the text the
    // button carries now, the layout's), builds the menu, applies the current
    // choice and takes the present geometry as the designed rectangle.
    void SetUpButton(int row, int column, const QString& rowLabel,
                     const QString& shortCaptionDefault, int colourDefault, int choiceDefault);
    void SelectChoice(int choice, bool direct);
    bool StopRunning();
    // The texts in the language now loaded; captionDefault is the layout's text
    // of the button in it.
    void RenewTexts(const QString& rowLabel, const QString& captionDefault,
                    const QString& shortCaptionDefault);
    qint64 TagWindowStart() const { return model_.TagWindowStart(); }
    qint64 TagWindowLength() const { return model_.TagWindowLength(); }
    QString Description() const { return model_.Description(); }
    void SetCompact();
    void SetWide();
    void ApplyColour(bool lookStyled);
    bool lookStyled() const { return lookStyled_; }

    const TagButtonModel& model() const { return model_; }
    QMenu* choicesMenu() const { return menu_; }
    // The action of a menu command; null for commands the menu lacks.
    QAction* choiceAction(int command) const;
    // The flat face colour in force; invalid while the look paints the button.
    QColor faceColour() const { return face_; }

    // The caption as the face shows it: in this rectangle, with this font (bold
    // while running, made smaller until it fits) and text (broken into more
    // lines or elided where it would not fit).
    struct PaintedCaption
    {
        QRect rect;
        QFont font;
        QString text;
    };
    PaintedCaption paintedCaption() const;

Q_SIGNALS:
    void choicePerformed(const TagPress& press);

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override; // the held-down state follows the model only

private:
    void faceClicked();
    void menuPicked(QAction* action);
    void showState();
    QRect faceRect(const QStyleOptionToolButton& option) const;

    TagButtonModel model_;
    QMenu* menu_ = nullptr;
    std::array<QAction*, TagButtonModel::MenuSize> actions_{};
    QColor face_;
    bool lookStyled_ = false;
};
