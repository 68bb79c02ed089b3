#pragma once

#include <QRect>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>

// The choices of a tag button's drop-down menu (menu 501 of the language
// module): instant tags reaching back a fixed time from the press, running tags
// opened at the press (or a fixed time before it), and the item that stops a
// running tag.
namespace TagChoice {
inline constexpr int Last30 = 32150;
inline constexpr int Last45 = 32151;
inline constexpr int Last60 = 32153;
inline constexpr int Last90 = 32154;
inline constexpr int Last120 = 32155;
inline constexpr int RunningNow = 32156;
inline constexpr int Running30 = 32160;
inline constexpr int Running60 = 32161;
inline constexpr int Stop = 32159;

enum class Kind
{
    Instant,
    Running,
    Stop,
    Other
};
Kind kindOf(int command);
// How far a tag of the choice reaches back before the press: 30/45/60/90/120
// for the instants, 0/30/60 for the running choices; none for the stop item
// (it keeps the running tag's) and 0 for any other command.
std::optional<int> leadSecondsOf(int command);
// A menu text shortened for the button's face: "seconds" and its German and
// French words abbreviated, the "(now)" words and the brackets dropped.
QString shorten(QString text);
} // namespace TagChoice

// One position of the drop-down; command 0 is a separator.
struct TagMenuItem
{
    int command = 0;
    QString text; // as the language module gives it, not shortened
    bool enabled = true;
    bool checked = false;
    bool isDefault = false;
};

// How the face of a tag button is painted.
struct TagButtonFace
{
    enum class Kind
    {
        LookPainted,    // the application look paints the button
        FormBackground, // flat in the form background colour
        ButtonColour    // flat in the application's button colour colourNumber
    };
    Kind kind = Kind::LookPainted;
    int colourNumber = 0;
    bool operator==(const TagButtonFace&) const = default;
};

// What one press of a tag button did: a click on its face (the current choice,
// always fires) or a pick from its menu (fires only with TaggingFireOnMenu).
struct TagPress
{
    int choice = 0;
    TagChoice::Kind kind = TagChoice::Kind::Other;
    bool fired = false;
    bool startedRunning = false;
    bool stoppedRunning = false;
    // The press closes a tag window that goes to the current stone:
    // TagWindowStart / TagWindowLength give it.
    bool addsTag = false;
    // A running choice was picked: the panel's pending running-tag text is set.
    // A stop empties it.
    bool setsPendingText = false;
    bool clearsPendingText = false;
    QString description; // the last one computed, for the status line
};

// The state and texts of one tag button of the tagging grid, free of widgets:
// its settings, the drop-down's items, the idle/running state machine, the tag
// window, the description and the compact and wide forms. The button widget
// paints what this holds and forwards its clicks here.
//
// Idle: released, the current choice is the stored default. Running: held down,
// the current choice is the stop item, the first nine menu positions disabled.
// The stored default (Setup/TaggingButtonDefault<row>-<column>) only ever holds a
// choice that was applied or started, never the stop item.
class TagButtonModel
{
public:
    using ClockFunction = std::function<qint64()>;

    // The menu: five instants, a separator, three running choices (positions
    // 0..8, disabled while a tag runs), a separator, the stop item.
    static constexpr int MenuSize = 11;
    static constexpr int StopPosition = 10;

    // clock gives seconds since 1970; the default is the program's clock.
    explicit TagButtonModel(ClockFunction clock = {});

    // row and column 0-based. Reads the colour number, the current choice, the
    // outcome caption (default: the layout's text of the button), the column's
    // short caption and TaggingFireOnMenu, loads the menu texts, and applies the
    // current choice directly (a stored running choice does not start).
    void SetUpButton(int row, int column, const QString& rowLabel, const QString& captionDefault,
                     const QString& shortCaptionDefault, int colourDefault, int choiceDefault);
    // Applies choice x: a running choice with direct false starts a running tag
    // on an idle button; the stop item stops one; any other choice becomes the
    // current choice and stored default. x = 0 only clears the checks.
    void SelectChoice(int x, bool direct);
    // Releases a running button (at a recorded shot); true when it was running.
    bool StopRunning();
    // The language changed: the menu's texts, the row label and the captions
    // (where the settings hold none, the given defaults) anew; whether the
    // button runs, its choice and its tag window stay.
    void RenewTexts(const QString& rowLabel, const QString& captionDefault,
                    const QString& shortCaptionDefault);
    // A click on the face (fromMenu false) or a menu pick: applies the choice as
    // the panel does and says what came of it. A fired instant closes its window
    // at once; a fired running choice starts and closes its window when it is
    // stopped. The stop item of an idle button and a press without a choice
    // close no window.
    TagPress Press(int choice, bool fromMenu);

    qint64 TagWindowStart() const { return pressTime_ - leadSeconds_; }
    qint64 TagWindowLength() const { return stopTime_ - TagWindowStart(); }
    // Row label (caption): choice text, with " <n>s" after a stop text: the
    // seconds since the press (whole hours left out) plus the lead seconds.
    QString Description() const;

    void SetCompact();
    void SetWide();
    // The face by the look-styled flag, ColorButton and the colour number.
    TagButtonFace ApplyColour(bool lookStyled) const;
    static TagButtonFace faceFor(bool lookStyled, bool colorButtonOn, int colourNumber);

    // The forms' geometry over the designed rectangle.
    static QRect compactRect(const QRect& designed, int column);
    static QRect wideRect(const QRect& designed) { return designed; }
    void setDesignedRect(const QRect& rect) { designed_ = rect; }
    QRect designedRect() const { return designed_; }
    QRect geometry() const { return compact_ ? compactRect(designed_, column_) : designed_; }

    // What the button shows in its present form.
    QString caption() const;
    QString toolTip() const;

    // The settings keys of this button.
    QString captionKey() const;
    QString shortCaptionKey() const;
    QString colourKey() const;
    QString defaultKey() const;

    const std::array<TagMenuItem, MenuSize>& menuItems() const { return items_; }
    QString menuText(int command) const;
    int defaultMenuCommand() const; // 0 when the menu has no default item

    int row() const { return row_; }
    int column() const { return column_; }
    QString rowLabel() const { return rowLabel_; }
    QString outcomeCaption() const { return caption_; }
    QString shortCaption() const { return shortCaption_; }
    int colourNumber() const { return colourNumber_; }
    int currentChoice() const { return currentChoice_; }
    QString choiceText() const { return choiceText_; }
    bool isRunning() const { return running_; }
    bool isCompact() const { return compact_; }
    bool fireOnMenu() const { return fireOnMenu_; }
    qint64 pressTime() const { return pressTime_; }
    qint64 stopTime() const { return stopTime_; }
    int leadSeconds() const { return leadSeconds_; }
    void setLeadSeconds(int seconds) { leadSeconds_ = seconds; }

private:
    qint64 now() const;
    TagMenuItem* item(int command);
    void clearChecks();
    void markChoice(int command);
    void enableChoices(bool enabled);
    int readStoredDefault() const;
    void writeStoredDefault(int command) const;

    ClockFunction clock_;
    int row_ = 0, column_ = 0;
    QString rowLabel_, caption_, shortCaption_;
    int colourNumber_ = 0;
    int currentChoice_ = 0;
    QString choiceText_;
    QString shownChoiceText_; // the choice text as the caption or tooltip shows it
    std::array<TagMenuItem, MenuSize> items_;
    qint64 pressTime_ = 0, stopTime_ = 0;
    int leadSeconds_ = 0;
    bool running_ = false;
    bool compact_ = true;
    bool fireOnMenu_ = false;
    QRect designed_;
};
