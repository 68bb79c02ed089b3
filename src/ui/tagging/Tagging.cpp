/*
 * Builds the tagging panel widget: three command buttons, a label per row, a grid of
 * CTALVMFCMenuButton tag buttons and a status line. All of the logic is handed to a TaggingPanel.
 * The widget also serves that panel as its TagButtonGrid, so the panel sets up, stops and retitles
 * buttons by flat index through the private overrides here. Every command, button press and hook
 * call goes to the panel first and then to showState, which reads back the status text, whether
 * the tag buttons are enabled and whether the video button shows. Places come from fixed
 * wide-layout constants: setLayoutFor switches the tag buttons between forms, and placeControls
 * lays out the rest by hand.
 */
#include "Tagging.h"

#include "TALVMFCMenuButton.h"

#include "ui/app/AppColours.h"

#include "core/base/Texts.h"
#include "core/tagging/X11VideoApplication.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <QToolButton>

// The icons live in the library's resources, which a program links only when asked.
static void registerIcons()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in this free function outside
    // the anonymous one.
    Q_INIT_RESOURCE(TaggingIcons);
}

namespace {

// The designed places of the wide layout; the compact one is derived from them
// (the tag buttons by their compact form).
constexpr int kMargin = 4;
constexpr int kWideCommandSize = 40, kCompactCommandSize = 28;
constexpr int kWideIcon = 32, kCompactIcon = 16;
// Each row takes 78 pixels: an 18-pixel label, then a 54-pixel button starting at 72 for row 0 and
// ending at 126, which leaves 6 pixels before the next row's label at 132.
constexpr int kRowTop = 54, kRowStep = 78, kLabelHeight = 18;
// Columns step by 104 for 100-pixel buttons, a 4-pixel gap, so column 2 spans 212 to 312.
constexpr int kButtonTop = kRowTop + kLabelHeight, kButtonWidth = 100, kButtonHeight = 54,
              kButtonStep = 104;
constexpr int kStatusHeight = 48;

// A single driver held for the whole program and shared by every CTagging; it stays empty until
// videoApplication or setVideoApplication fills it.
std::shared_ptr<VideoApplication>& sharedVideoApplication()
{
    static std::shared_ptr<VideoApplication> application;
    return application;
}

// Draws the whole SVG scaled into a square of the given size on a transparent background.
QPixmap renderSvg(const QString& path, int size)
{
    QSvgRenderer renderer(path);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return QPixmap::fromImage(image);
}

// A drawn icon at the sizes the panel uses (and twice them for dense screens),
// with its lighter form under the pointer.
QIcon svgIcon(const char* name)
{
    const QString normal = QStringLiteral(":/tagging/icons/%1.svg").arg(QLatin1String(name));
    const QString hot = QStringLiteral(":/tagging/icons/%1-hot.svg").arg(QLatin1String(name));
    QIcon icon;
    // Each size gets a normal and a hot pixmap, and QIcon picks the nearest one for the 16- and
    // 32-pixel icon sizes set in placeControls.
    for (const int size : {kCompactIcon, 24, kWideIcon, 48, 64}) {
        icon.addPixmap(renderSvg(normal, size), QIcon::Normal);
        icon.addPixmap(renderSvg(hot, size), QIcon::Active);
    }
    return icon;
}

QToolButton* commandButton(QWidget* parent, int id)
{
    auto* button = new QToolButton(parent);
    // The object name is the panel's numeric id of the control.
    button->setObjectName(QString::number(id));
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

std::shared_ptr<VideoApplication> CTagging::videoApplication()
{
    std::shared_ptr<VideoApplication>& application = sharedVideoApplication();
    // Created on first use only, so a driver set beforehand through setVideoApplication is kept.
    if (!application)
        application = X11VideoApplication::forThisPlatform();
    return application;
}

void CTagging::setVideoApplication(std::shared_ptr<VideoApplication> application)
{
    sharedVideoApplication() = std::move(application);
}

CTagging::CTagging(Prompts& prompts, TaggingPanel::ActiveDocument activeDocument, QWidget* parent)
    : QWidget(parent)
{
    registerIcons();
    setObjectName(QStringLiteral("tagging"));
    setAccessibleName(tr("Video tagging"));
    setAutoFillBackground(true);
    panel_ = std::make_unique<TaggingPanel>(static_cast<TagButtonGrid&>(*this), prompts,
                                            std::move(activeDocument), videoApplication());
    // The TagButtonGrid overrides index buttons_, so buildControls must create the buttons before
    // InitialUpdate hands the panel control.
    buildControls();
    panel_->InitialUpdate(labelDefaults());
    showLabels();
    wide_ = true; // the buttons were set up in their designed places
    // Width 0 is below WideFrom, so with wide_ true every button switches to its compact form and
    // the command buttons are placed at the compact size.
    setLayoutFor(0);
    setMinimumHeight(sizeHint().height()); // below, the column scrolls
    showVideoButton();
    showCommandTips();
    // Starts with flat face colours rather than style-painted faces.
    ApplyColours(false);
    showState();
}

CTagging::~CTagging() = default;

std::array<QString, TaggingPanel::RowCount> CTagging::labelDefaults()
{
    // Built on each call so tr gives the texts of the language in force; retranslate relies on
    // this.
    return {tr("Delivery"), tr("Sweeping"), tr("Line call"), tr("Strategy"), tr("Highlight")};
}

QString CTagging::captionDefault(int row, int column)
{
    // The last row's first button has its own text; the other cells go by column, and any column
    // past 1 reads Sequence.
    if (row == TaggingPanel::RowCount - 1 && column == 0)
        return tr("Key moment");
    switch (column) {
    case 0:
        return tr("Good");
    case 1:
        return tr("Poor");
    default:
        return tr("Sequence");
    }
}

void CTagging::buildControls()
{
    video_ = commandButton(this, TaggingPanel::VideoButtonId);
    list_ = commandButton(this, TaggingPanel::ListButtonId);
    list_->setIcon(svgIcon("tag-list"));
    remove_ = commandButton(this, TaggingPanel::RemoveButtonId);
    remove_->setIcon(svgIcon("tag-remove"));
    connect(video_, &QToolButton::clicked, this, &CTagging::startStopVideo);
    // Each command runs on the panel and then refreshes the shown state.
    connect(list_, &QToolButton::clicked, this, [this] {
        panel_->ListTags();
        showState();
    });
    connect(remove_, &QToolButton::clicked, this, [this] {
        panel_->RemoveLastTag();
        showState();
    });

    for (int row = 0; row < TaggingPanel::RowCount; ++row) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::number(TaggingPanel::FirstLabelId + row));
        labels_[std::size_t(row)] = label;
        for (int column = 0; column < TaggingPanel::ColumnCount; ++column) {
            const int index = TaggingPanel::indexOf(row, column);
            auto* button = new CTALVMFCMenuButton(this);
            button->setObjectName(QString::number(TaggingPanel::FirstButtonId + index));
            button->setFocusPolicy(Qt::TabFocus);
            // The designed place and the layout's text, which SetUpButton takes.
            button->setGeometry(kMargin + column * kButtonStep, kButtonTop + row * kRowStep,
                                kButtonWidth, kButtonHeight);
            button->setText(captionDefault(row, column));
            connect(button, &CTALVMFCMenuButton::choicePerformed, this,
                    [this, index](const TagPress& press) {
                        panel_->TagButtonPressed(index, press);
                        showState();
                    });
            buttons_[std::size_t(index)] = button;
        }
    }
    status_ = new QLabel(this);
    status_->setObjectName(QString::number(TaggingPanel::StatusLineId));
    status_->setAccessibleName(tr("Last tag set"));
    status_->setWordWrap(true);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so a status containing markup characters shows them as they are.
    status_->setTextFormat(Qt::PlainText);
    status_->setFrameShape(QFrame::StyledPanel);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void CTagging::setUpButton(int index, int row, int column, const QString& rowLabel,
                           const QString& shortCaptionDefault, int colourDefault, int choiceDefault)
{
    buttons_[std::size_t(index)]->SetUpButton(row, column, rowLabel, shortCaptionDefault,
                                              colourDefault, choiceDefault);
}

const TagButtonModel& CTagging::button(int index) const
{
    return buttons_[std::size_t(index)]->model();
}

bool CTagging::stopRunning(int index)
{
    return buttons_[std::size_t(index)]->StopRunning();
}

void CTagging::renewTexts(int index, const QString& rowLabel, const QString& shortCaptionDefault)
{
    buttons_[std::size_t(index)]->RenewTexts(
        rowLabel,
        captionDefault(index / TaggingPanel::ColumnCount, index % TaggingPanel::ColumnCount),
        shortCaptionDefault);
}

void CTagging::startStopVideo()
{
    // Only under X11 is the window's id an X window to bring back to the front.
    if (auto x11 = std::dynamic_pointer_cast<X11VideoApplication>(videoApplication()))
        x11->setOwnWindow(QGuiApplication::platformName() == QLatin1String("xcb")
                              ? quint64(window()->winId())
                              : 0);
    // The command waits with the event loop running: the window may close meanwhile.
    const QPointer<CTagging> self(this);
    panel_->StartStopVideo();
    // The QPointer is null if this widget was deleted during the call, and then no member may be
    // touched.
    if (!self)
        return;
    showVideoButton();
    showState();
}

void CTagging::showLabels()
{
    for (int row = 0; row < TaggingPanel::RowCount; ++row) {
        QLabel* label = labels_[std::size_t(row)];
        label->setText(panel_->actionLabel(row));
        label->setAccessibleName(label->text());
    }
}

void CTagging::showVideoButton()
{
    const bool running = panel_->videoRunning();
    // The icon and tip are rebuilt on each call because the running state may have flipped.
    video_->setIcon(svgIcon(running ? "video-stop" : "video-start"));
    const QString tip =
        Texts::get(running ? TaggingPanel::StopVideoTipId : TaggingPanel::StartVideoTipId);
    video_->setToolTip(tip);
    video_->setAccessibleName(tip);
    video_->update();
}

void CTagging::showCommandTips()
{
    list_->setToolTip(Texts::get(TaggingPanel::ListTipId));
    list_->setAccessibleName(list_->toolTip());
    remove_->setToolTip(Texts::get(TaggingPanel::RemoveTipId));
    remove_->setAccessibleName(remove_->toolTip());
}

void CTagging::showState()
{
    status_->setText(panel_->statusLine());
    // One flag from the panel enables or disables all tag buttons together.
    const bool enabled = panel_->tagButtonsEnabled();
    for (CTALVMFCMenuButton* button : buttons_)
        button->setEnabled(enabled);
    video_->setVisible(panel_->videoButtonShown());
}

void CTagging::shotRecorded()
{
    panel_->ShotRecorded();
    showState();
}

void CTagging::enableForReview(bool reviewing)
{
    panel_->EnableForReview(reviewing);
    showState();
}

void CTagging::tagRemoved()
{
    panel_->TagRemoved();
    showState();
}

void CTagging::setLayoutFor(int columnWidth)
{
    // With WideFrom at 360, a 360-pixel column is wide and a 359-pixel one compact; buttons switch
    // only on a change, but placement is redone every time because the width changed.
    const bool wide = columnWidth >= WideFrom;
    if (wide != wide_) {
        wide_ = wide;
        for (CTALVMFCMenuButton* button : buttons_) {
            if (wide)
                button->SetWide();
            else
                button->SetCompact();
        }
    }
    placeControls();
}

void CTagging::placeControls()
{
    const int commandSize = wide_ ? kWideCommandSize : kCompactCommandSize;
    const int icon = wide_ ? kWideIcon : kCompactIcon;
    QToolButton* const commands[] = {video_, list_, remove_};
    for (int i = 0; i < 3; ++i) {
        // The command buttons sit in a row 8 pixels from the top, 4 pixels apart: wide 40-pixel
        // buttons at x = 4, 48 and 92.
        commands[i]->setGeometry(kMargin + i * (commandSize + 4), 8, commandSize, commandSize);
        commands[i]->setIconSize(QSize(icon, icon));
    }
    // Labels and the status line span the width less both margins, clamped so a tiny widget never
    // gets a negative width.
    const int textWidth = qMax(0, width() - 2 * kMargin);
    for (int row = 0; row < TaggingPanel::RowCount; ++row)
        labels_[std::size_t(row)]->setGeometry(kMargin, kRowTop + row * kRowStep, textWidth,
                                               kLabelHeight);
    // The status line starts where a row after the last would begin.
    status_->setGeometry(kMargin, kRowTop + TaggingPanel::RowCount * kRowStep, textWidth,
                         kStatusHeight);
}

int CTagging::contentWidth() const
{
    int right = 0;
    for (const CTALVMFCMenuButton* button : buttons_)
        right = qMax(right, button->model().designedRect().right() + 1);
    return right + kMargin;
}

QSize CTagging::sizeHint() const
{
    int right = 0;
    for (const CTALVMFCMenuButton* button : buttons_)
        right = qMax(right, button->geometry().right() + 1);
    return {right + kMargin, kRowTop + TaggingPanel::RowCount * kRowStep + kStatusHeight + 8};
}

QSize CTagging::minimumSizeHint() const
{
    // Zero lets the enclosing column shrink freely; the minimum height set in the constructor
    // still holds.
    return {0, 0};
}

void CTagging::ApplyColours(bool lookStyled)
{
    lookStyled_ = lookStyled;
    for (CTALVMFCMenuButton* button : buttons_)
        button->ApplyColour(lookStyled);
    QPalette pal = palette();
    // The panel's own background takes the form colour whether or not the faces are style-painted.
    pal.setColor(QPalette::Window, AppColours::formBackground());
    setPalette(pal);
    update();
}

void CTagging::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The controls are placed by hand, so every resize redoes the widths of the labels and the
    // status line.
    placeControls();
}

void CTagging::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Several LanguageChange events may arrive together; the flag keeps only one queued
    // retranslate waiting at a time.
    if (event->type() != QEvent::LanguageChange || retranslatePending_)
        return;
    // Once the events of the change have arrived: the language module and the
    // window texts are both in place then.
    retranslatePending_ = true;
    QMetaObject::invokeMethod(this, &CTagging::retranslate, Qt::QueuedConnection);
}

void CTagging::retranslate()
{
    // Cleared first, so a change arriving during this call can queue another pass.
    retranslatePending_ = false;
    panel_->LanguageChanged(labelDefaults());
    showLabels();
    setAccessibleName(tr("Video tagging"));
    status_->setAccessibleName(tr("Last tag set"));
    showVideoButton();
    showCommandTips();
}
