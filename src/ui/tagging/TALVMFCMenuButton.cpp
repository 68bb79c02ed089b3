/*
 * Wraps a TagButtonModel in a tool button whose face performs the current choice and whose arrow
 * opens a menu built from the model's items. Each public setter forwards to the model first and
 * then calls showState. showState copies the model's caption, tips, accessible texts, running
 * state and menu item states back onto the widget, so the button keeps no tag state of its own.
 * Face clicks and menu picks both go through model_.Press and are reported by choicePerformed.
 * Painting either leaves the face to the style or draws a flat face in the colour ApplyColour
 * chose, and paintedCaption fits the text to the rectangle faceRect gives.
 */
#include "TALVMFCMenuButton.h"

#include "ui/app/AppColours.h"
#include "ui/base/CaptionFit.h"

#include <QMenu>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

CTALVMFCMenuButton::CTALVMFCMenuButton(QWidget* parent, TagButtonModel::ClockFunction clock)
    : QToolButton(parent), model_(std::move(clock)), menu_(new QMenu(this))
{
    // MenuButtonPopup splits the button into a face that emits clicked and an arrow that opens
    // menu_.
    setPopupMode(QToolButton::MenuButtonPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Checkable so a running tag shows held down; with nextCheckState empty, only showState's
    // setChecked changes this state.
    setCheckable(true);
    setMenu(menu_);
    // actions_ has one entry per menu slot, so actions_[i] always matches menuItems()[i]; command
    // 0 marks a separator, which gets no data and is skipped later by showState and choiceAction.
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        const TagMenuItem& item = model_.menuItems()[i];
        if (item.command == 0) {
            actions_[i] = menu_->addSeparator();
            continue;
        }
        actions_[i] = menu_->addAction(QString());
        // The command rides on the action so menuPicked can read it back from QMenu::triggered;
        // the text stays empty until showState fills it.
        actions_[i]->setData(item.command);
        actions_[i]->setCheckable(true);
    }
    connect(this, &QToolButton::clicked, this, &CTALVMFCMenuButton::faceClicked);
    connect(menu_, &QMenu::triggered, this, &CTALVMFCMenuButton::menuPicked);
}

// A linear search by command; command 0 is rejected, so a separator's action is never returned.
QAction* CTALVMFCMenuButton::choiceAction(int command) const
{
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (command != 0 && model_.menuItems()[i].command == command)
            return actions_[i];
    return nullptr;
}

void CTALVMFCMenuButton::SetUpButton(int row, int column, const QString& rowLabel,
                                     const QString& shortCaptionDefault, int colourDefault,
                                     int choiceDefault)
{
    // text() is passed as the outcome caption's default, so the caption set by the layout before
    // this call is what the model takes.
    model_.SetUpButton(row, column, rowLabel, text(), shortCaptionDefault, colourDefault,
                       choiceDefault);
    // SetCompact and SetWide later adopt model_.geometry(), and the panel's contentWidth reads
    // this rectangle back.
    model_.setDesignedRect(geometry());
    showState();
}

void CTALVMFCMenuButton::SelectChoice(int choice, bool direct)
{
    model_.SelectChoice(choice, direct);
    showState();
}

bool CTALVMFCMenuButton::StopRunning()
{
    // Captured before showState so the caller learns whether a tag was running, even though the
    // button is now shown released.
    const bool wasRunning = model_.StopRunning();
    showState();
    return wasRunning;
}

void CTALVMFCMenuButton::RenewTexts(const QString& rowLabel, const QString& captionDefault,
                                    const QString& shortCaptionDefault)
{
    model_.RenewTexts(rowLabel, captionDefault, shortCaptionDefault);
    showState();
}

void CTALVMFCMenuButton::SetCompact()
{
    model_.SetCompact();
    // The model holds the rectangle of each form; the widget only adopts it.
    setGeometry(model_.geometry());
    showState();
}

void CTALVMFCMenuButton::SetWide()
{
    model_.SetWide();
    setGeometry(model_.geometry());
    showState();
}

void CTALVMFCMenuButton::ApplyColour(bool lookStyled)
{
    lookStyled_ = lookStyled;
    const TagButtonFace face = model_.ApplyColour(lookStyled);
    // An invalid face_ (LookPainted) leaves the face to the style; any valid colour makes
    // paintEvent draw the flat face.
    switch (face.kind) {
    case TagButtonFace::Kind::LookPainted:
        face_ = QColor();
        break;
    case TagButtonFace::Kind::FormBackground:
        face_ = AppColours::formBackground();
        break;
    case TagButtonFace::Kind::ButtonColour:
        face_ = AppColours::button(face.colourNumber);
        break;
    }
    update();
}

void CTALVMFCMenuButton::faceClicked()
{
    if (model_.currentChoice() == 0) {
        // Nothing to perform yet: offer the choices instead.
        showMenu();
        return;
    }
    // The face performs the current choice with direct false; menu picks pass true.
    const TagPress press = model_.Press(model_.currentChoice(), false);
    showState();
    Q_EMIT choicePerformed(press);
}

void CTALVMFCMenuButton::menuPicked(QAction* action)
{
    // A null action, or one whose data does not convert to a non-zero int, reads as 0 and is
    // ignored, so separators never press.
    const int command = action ? action->data().toInt() : 0;
    if (command == 0)
        return;
    const TagPress press = model_.Press(command, true);
    showState();
    Q_EMIT choicePerformed(press);
}

// Left empty so Qt's click does not flip the checked state; the held-down look follows
// model_.isRunning() through showState.
void CTALVMFCMenuButton::nextCheckState() {}

void CTALVMFCMenuButton::showState()
{
    const QString caption = model_.caption();
    setText(caption);
    setShortcut(QKeySequence()); // an "&" in a caption is a letter, not a key
    setToolTip(model_.toolTip());
    // The same in both forms, and telling the fifteen buttons apart: the
    // compact caption is only a sign, shared by a whole column.
    setAccessibleName(model_.rowLabel() + QStringLiteral(": ") + model_.outcomeCaption());
    setAccessibleDescription(model_.choiceText());
    setChecked(model_.isRunning());
    QAction* defaultAction = nullptr;
    // Refreshes every non-separator action from the model; the last item flagged isDefault becomes
    // the menu's default, and none flagged clears it.
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        const TagMenuItem& item = model_.menuItems()[i];
        if (item.command == 0)
            continue;
        actions_[i]->setText(item.text);
        actions_[i]->setEnabled(item.enabled);
        actions_[i]->setChecked(item.checked);
        if (item.isDefault)
            defaultAction = actions_[i];
    }
    menu_->setDefaultAction(defaultAction);
    update();
}

QRect CTALVMFCMenuButton::faceRect(const QStyleOptionToolButton& option) const
{
    // With the style painting, the face is the style's own button sub-rectangle; with a flat
    // colour it is the widget less the indicator width on the right, so a 100-pixel button with a
    // 12-pixel indicator gets an 88-pixel face.
    if (lookStyled_ || !face_.isValid())
        return style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, this);
    const int arrowWidth = style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, this);
    return rect().adjusted(0, 0, -arrowWidth, 0);
}

CTALVMFCMenuButton::PaintedCaption CTALVMFCMenuButton::paintedCaption() const
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Sunken shifts the caption one pixel right and down, matching the pressed look.
    const int shift = isChecked() || isDown() ? 1 : 0;
    PaintedCaption caption;
    // Insets 4 left, 3 top, 3 right and 2 bottom, so an 88x54 face gives an 81x49 caption box
    // before the shift.
    caption.rect = faceRect(option).adjusted(4, 3, -3, -2).translated(shift, shift);
    // Bold while running, smaller (and broken into more lines) until it fits.
    const CaptionFit::Fitted fitted =
        CaptionFit::fitInto(font(), isChecked(), text(), caption.rect.size());
    caption.font = fitted.font;
    caption.text = fitted.text;
    return caption;
}

void CTALVMFCMenuButton::paintEvent(QPaintEvent*)
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const bool sunken = isChecked() || isDown();
    const int arrowWidth = style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, this);
    const QRect face = faceRect(option);
    QPainter painter(this);

    if (lookStyled_ || !face_.isValid()) {
        // The text is cleared so the style draws only the frame and arrow; the fitted caption is
        // drawn below.
        option.text.clear();
        style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
    } else {
        // Checked darkens by a factor of 135 and a momentary press by 115, so a running tag looks
        // deeper than a click.
        QColor fill = sunken ? face_.darker(isChecked() ? 135 : 115) : face_;
        if (!isEnabled()) {
            const QColor back = AppColours::formBackground();
            // Disabled blends one part face with three parts background: a face red of 200 over a
            // background red of 240 gives (200 + 720) / 4 = 230.
            fill =
                QColor((face_.red() + 3 * back.red()) / 4, (face_.green() + 3 * back.green()) / 4,
                       (face_.blue() + 3 * back.blue()) / 4);
        }
        const QRect r = rect();
        painter.fillRect(r, fill);
        // The arrow box starts one pixel past the face's right edge and takes the indicator width
        // to the widget's end.
        const QRect arrow(face.right() + 1, r.top(), arrowWidth, r.height());
        const QColor light = face_.lighter(150), dark = face_.darker(170);
        // A bevel with a light top and left and a dark bottom and right when raised, swapped when
        // down.
        const auto edges = [&](const QRect& box, bool down) {
            painter.setPen(down ? dark : light);
            painter.drawLine(box.topLeft(), box.topRight());
            painter.drawLine(box.topLeft(), box.bottomLeft());
            painter.setPen(down ? light : dark);
            painter.drawLine(box.bottomLeft(), box.bottomRight());
            painter.drawLine(box.topRight(), box.bottomRight());
        };
        edges(face, sunken);
        // The arrow sinks only while its own sub-control is active, independently of the face.
        edges(arrow, option.activeSubControls & QStyle::SC_ToolButtonMenu);
        QStyleOption arrowOption;
        arrowOption.initFrom(this);
        arrowOption.rect = arrow.adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrowOption, &painter, this);
    }

    // Wide: outcome and choice in two lines from the top left; compact: the
    // short caption in the middle.
    const PaintedCaption caption = paintedCaption();
    const int alignment =
        model_.isCompact() ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignTop);
    QPalette pal = palette();
    // On a flat face, disabled text uses a darker shade of the face rather than the palette's
    // grey.
    if (face_.isValid() && !lookStyled_)
        pal.setColor(QPalette::Disabled, QPalette::ButtonText, face_.darker(160));
    painter.setFont(caption.font);
    style()->drawItemText(&painter, caption.rect, alignment, pal, isEnabled(), caption.text,
                          QPalette::ButtonText);

    // The focus frame is drawn 3 pixels inside the face rectangle.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = face.adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
