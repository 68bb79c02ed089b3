/*
 * Implements the checkable form button that switches between a short caption in a compact geometry
 * and a long caption in a wide geometry, both derived from the rectangle that SetUpButton
 * captures. SetUpButton must run after the button has been placed, because SetCompact and SetWide
 * compute every geometry from that stored rectangle. ApplyColour picks the face colour that
 * paintEvent reads. An invalid face, or a styled look, hands drawing to the style; otherwise the
 * button is drawn flat with a bevelled edge. Both paths shrink the caption font to fit its width.
 */
#include "TALVMFCButton.h"

#include "ui/app/AppColours.h"
#include "ui/base/CaptionFit.h"
#include "ui/base/MnemonicText.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// The button's font, bold while checked, made smaller until the caption fits
// on one line.
QFont captionFont(const QFont& font, bool bold, const QString& caption, int width)
{
    return CaptionFit::font(font, bold, MnemonicText::shown(caption), width);
}

} // namespace

CTALVMFCButton::CTALVMFCButton(const QString& shortCaption, QWidget* parent)
    : QPushButton(parent), shortCaption_(shortCaption)
{
    setCheckable(true);
    // Keeps the button from becoming the default button that Enter presses when it takes focus
    // inside a dialog.
    setAutoDefault(false);
    showCaption(shortCaption);
}

void CTALVMFCButton::showCaption(const QString& caption)
{
    setText(caption);
    // The marked letter is the form's plain key for the entry; Alt with it
    // belongs to the menus of the window, so the button takes no shortcut.
    setShortcut(QKeySequence());
}

QChar CTALVMFCButton::mnemonicOf(const QString& caption)
{
    // Stops one short of the end, since a trailing "&" has no letter after it; for "R&&D &Take"
    // the "&&" pair is skipped and 'T' is returned.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1);
        ++i; // "&&" is a literal "&"
    }
    return {};
}

QString CTALVMFCButton::captionWithMnemonic(const QString& shortCaption, const QString& longCaption)
{
    // The long caption's own ampersands are made literal first, so the only mnemonic marker in the
    // result is the one added below.
    const QString caption = MnemonicText::literal(longCaption);
    const QChar letter = mnemonicOf(shortCaption);
    if (letter.isNull())
        return caption;
    // The search is case-sensitive. For short "&T" and long "Draw to", 'T' is not found, 't' is
    // found at index 5, and the result is "Draw &to"; with letter 'X' and long "Guard" the result
    // is "&X Guard".
    qsizetype at = caption.indexOf(letter);
    if (at < 0 && letter.toLower() != letter)
        at = caption.indexOf(letter.toLower());
    if (at >= 0)
        return caption.left(at) + QLatin1Char('&') + caption.mid(at);
    return QLatin1Char('&') + QString(letter) + QLatin1Char(' ') + caption;
}

void CTALVMFCButton::SetUpButton(int gridRow, int gridColumn, const QString& longCaption,
                                 bool stretch, int colourNumber)
{
    gridRow_ = gridRow;
    gridColumn_ = gridColumn;
    stretch_ = stretch;
    colourNumber_ = colourNumber;
    // Only a stretching button's long caption carries the key letter; other buttons show theirs
    // without any mnemonic.
    longCaption_ = stretch ? captionWithMnemonic(shortCaption_, longCaption)
                           : MnemonicText::literal(longCaption);
    designed_ = geometry();
}

void CTALVMFCButton::setShortCaption(const QString& caption)
{
    shortCaption_ = caption;
    if (compact_)
        showCaption(caption);
}

void CTALVMFCButton::SetCompact()
{
    compact_ = true;
    showCaption(shortCaption_);
    const QRect d = designed_;
    if (stretch_)
        setGeometry(d);
    else
        setGeometry(d.x() - (gridColumn_ * d.width() * 3) / 4, d.y(), d.width() / 4, d.height());
}

void CTALVMFCButton::SetWide()
{
    compact_ = false;
    showCaption(longCaption_.isEmpty() ? shortCaption_ : longCaption_);
    const QRect d = designed_;
    if (stretch_) // integer forms of trunc(w * 1.75) and trunc(w * 2.75)
        setGeometry(d.x() + (d.width() * 7) / 4 * gridColumn_, d.y(), (d.width() * 11) / 4,
                    d.height());
    else
        setGeometry(d);
}

QColor CTALVMFCButton::formBackground() const
{
    return palette().color(QPalette::Window);
}

void CTALVMFCButton::ApplyColour(bool lookStyled)
{
    lookStyled_ = lookStyled;
    // An invalid face is what sends paintEvent to the style path; the button colour applies only
    // when the ColorButton setting is non-zero and the number is 1 to 4.
    if (lookStyled)
        face_ = QColor();
    else if (Settings::read(Key::Options::ColorButton) != 0 && colourNumber_ >= 1 &&
             colourNumber_ <= 4)
        face_ = AppColours::button(colourNumber_);
    else
        face_ = formBackground();
    update();
}

void CTALVMFCButton::paintEvent(QPaintEvent*)
{
    const bool sunken = isChecked() || isDown();
    if (lookStyled_ || !face_.isValid()) {
        // The look draws the face; a bold caption still tells the checked button.
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect content = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        // Two pixels are kept free inside the style's content rectangle so the fitted caption does
        // not touch its edge.
        const QFont f = captionFont(font(), isChecked(), text(), content.width() - 2);
        painter.setFont(f);
        option.fontMetrics = QFontMetrics(f);
        painter.drawControl(QStyle::CE_PushButton, option);
        return;
    }

    QPainter painter(this);
    const QRect r = rect();
    // A checked button is darkened more (135) than one that is only held down (115).
    QColor face = sunken ? face_.darker(isChecked() ? 135 : 115) : face_;
    if (!isEnabled()) {
        // Mostly the background, so that a finished game's buttons read as off.
        const QColor back = palette().color(QPalette::Window);
        // The blend is a quarter face and three quarters background, taken from the unpressed
        // face. A red of 200 over a background of 240 gives (200 + 720) / 4 = 230.
        face = QColor((face_.red() + 3 * back.red()) / 4, (face_.green() + 3 * back.green()) / 4,
                      (face_.blue() + 3 * back.blue()) / 4);
    }
    painter.fillRect(r, face);

    // A raised edge for a released button, a sunken one while checked or held.
    const QColor light = face_.lighter(150), dark = face_.darker(170);
    // Swapping the light and dark edges turns the raised bevel into a sunken one.
    const QColor topLeft = sunken ? dark : light, bottomRight = sunken ? light : dark;
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    if (isChecked()) {
        painter.setPen(QPen(dark, 2));
        painter.drawRect(r.adjusted(1, 1, -1, -1));
    }

    // Pressed captions shift one pixel down and right, following the sunken edge.
    const QRect textRect = r.adjusted(3, 2, -3, -2).translated(sunken ? 1 : 0, sunken ? 1 : 0);
    painter.setFont(captionFont(font(), isChecked(), text(), textRect.width()));
    const QPalette::ColorRole role = QPalette::ButtonText;
    QPalette pal = palette();
    // The disabled text colour is derived from the blended face, so a disabled caption stays
    // readable against it.
    pal.setColor(QPalette::Disabled, role, face.darker(160));
    style()->drawItemText(&painter, textRect, Qt::AlignCenter | Qt::TextShowMnemonic, pal,
                          isEnabled(), text(), role);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = r.adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
