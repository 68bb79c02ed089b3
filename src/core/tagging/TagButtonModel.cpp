/*
 * Holds the state of one tagging-grid button without any widget. The TagChoice functions sort menu
 * commands into instant, running, stop and other, give each its lead seconds, and shorten menu
 * texts for the face. SetUpButton reads the button's settings and applies the stored choice
 * directly. Press turns each click into a SelectChoice call, which switches the button between
 * idle and running, marks the menu, writes the stored default and stamps the press and stop times
 * through now(). Description, TagWindowStart and TagWindowLength are derived from those times and
 * leadSeconds_. choiceText_ feeds the description, and shownChoiceText_ feeds the caption and
 * tooltip.
 */
#include "TagButtonModel.h"

#include "core/base/Clock.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"

#include <utility>

namespace TagChoice {

Kind kindOf(int command)
{
    // Only the nine named commands get a kind. 0 (a separator) and unknown commands are Other.
    switch (command) {
    case Last30:
    case Last45:
    case Last60:
    case Last90:
    case Last120:
        return Kind::Instant;
    case RunningNow:
    case Running30:
    case Running60:
        return Kind::Running;
    case Stop:
        return Kind::Stop;
    default:
        return Kind::Other;
    }
}

// Press dereferences this only for instant and running kinds, never for the stop item's nullopt.
std::optional<int> leadSecondsOf(int command)
{
    switch (command) {
    case Last30:
        return 30;
    case Last45:
        return 45;
    case Last60:
        return 60;
    case Last90:
        return 90;
    case Last120:
        return 120;
    case RunningNow:
        return 0;
    case Running30:
        return 30;
    case Running60:
        return 60;
    case Stop:
        return std::nullopt;
    default:
        return 0;
    }
}

// Order matters. "(30 seconds)" becomes "(30 sec)", then "(30s", then "30s". "(30 secondes)" loses
// " secondes)" before "secondes" is tried, then "(", leaving "30".
QString shorten(QString text)
{
    // In this order, each for every occurrence.
    static const std::pair<const char16_t*, const char16_t*> replacements[] = {
        {u"seconds", u"sec"}, {u" secondes)", u""}, {u"secondes", u"sec"},  {u"Sekunden", u"sek"},
        {u"(now)", u""},      {u"(jetzt)", u""},    {u"(maintenant)", u""}, {u" sec)", u"s"},
        {u" sek)", u"s"},     {u"(", u""}};
    for (const auto& [from, to] : replacements)
        text.replace(QString::fromUtf16(from), QString::fromUtf16(to));
    return text;
}

} // namespace TagChoice

namespace {

// Zeros at positions 5 and 9 are separators, and Stop sits at position 10, StopPosition.
constexpr std::array<int, TagButtonModel::MenuSize> kMenuCommands{
    TagChoice::Last30,     TagChoice::Last45,
    TagChoice::Last60,     TagChoice::Last90,
    TagChoice::Last120,    0,
    TagChoice::RunningNow, TagChoice::Running30,
    TagChoice::Running60,  0,
    TagChoice::Stop};

// Positions 0..8 hold the choices a running tag locks.
constexpr int kChoicePositions = 9;

QString setupSection()
{
    return QLatin1String(Key::Setup::TaggingButtonGrid.section);
}

} // namespace

TagButtonModel::TagButtonModel(ClockFunction clock) : clock_(std::move(clock))
{
    // Only the commands are set here; SetUpButton loads the texts.
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_[i].command = kMenuCommands[i];
}

qint64 TagButtonModel::now() const
{
    // An empty clock function falls back to the program's clock.
    return clock_ ? clock_() : Clock::now();
}

QString TagButtonModel::captionKey() const
{
    // The settings keys are 1-based: row_ 0, column_ 2 gives name(1, 3).
    return Key::Setup::TaggingButtonGrid.name(unsigned(row_ + 1), unsigned(column_ + 1));
}

QString TagButtonModel::shortCaptionKey() const
{
    return Key::taggingButtonShort(unsigned(row_ + 1), unsigned(column_ + 1));
}

QString TagButtonModel::colourKey() const
{
    return Key::Setup::TaggingButtonColorGrid.name(unsigned(row_ + 1), unsigned(column_ + 1));
}

QString TagButtonModel::defaultKey() const
{
    return Key::Setup::TaggingButtonDefaultGrid.name(unsigned(row_ + 1), unsigned(column_ + 1));
}

void TagButtonModel::SetUpButton(int row, int column, const QString& rowLabel,
                                 const QString& captionDefault, const QString& shortCaptionDefault,
                                 int colourDefault, int choiceDefault)
{
    row_ = row;
    column_ = column;
    rowLabel_ = rowLabel;
    const QString setup = setupSection();
    colourNumber_ = Settings::readInt(setup, colourKey(), colourDefault);
    currentChoice_ = Settings::readInt(setup, defaultKey(), choiceDefault);
    if (currentChoice_ == TagChoice::Stop) // the stop item is never a stored choice
        currentChoice_ = 0;
    for (TagMenuItem& menuItem : items_)
        menuItem = {menuItem.command, menuItem.command ? Texts::get(menuItem.command) : QString()};
    caption_ = Settings::readText(setup, captionKey(), captionDefault);
    shortCaption_ = Settings::readText(setup, shortCaptionKey(), shortCaptionDefault);
    fireOnMenu_ = Settings::read(Key::Setup::TaggingFireOnMenu) != 0;
    // Without firing from the menu a running tag is stopped by a click on the face.
    items_[StopPosition].enabled = fireOnMenu_;
    running_ = false;
    // direct is true, so a stored running choice becomes the current choice without starting a
    // run.
    SelectChoice(currentChoice_, true);
}

TagMenuItem* TagButtonModel::item(int command)
{
    // Separators share command 0, so they are never found or marked.
    if (command == 0)
        return nullptr;
    for (TagMenuItem& menuItem : items_)
        if (menuItem.command == command)
            return &menuItem;
    return nullptr;
}

QString TagButtonModel::menuText(int command) const
{
    for (const TagMenuItem& menuItem : items_)
        if (command != 0 && menuItem.command == command)
            return menuItem.text;
    return {};
}

int TagButtonModel::defaultMenuCommand() const
{
    for (const TagMenuItem& menuItem : items_)
        if (menuItem.isDefault)
            return menuItem.command;
    return 0;
}

void TagButtonModel::clearChecks()
{
    for (TagMenuItem& menuItem : items_)
        menuItem.checked = menuItem.isDefault = false;
}

void TagButtonModel::markChoice(int command)
{
    if (TagMenuItem* menuItem = item(command))
        menuItem->checked = menuItem->isDefault = true;
}

void TagButtonModel::enableChoices(bool enabled)
{
    // Only positions 0..8 change. The stop item keeps the enabled state SetUpButton gave it.
    for (int i = 0; i < kChoicePositions; ++i)
        items_[std::size_t(i)].enabled = enabled;
}

int TagButtonModel::readStoredDefault() const
{
    const int stored = Settings::readInt(setupSection(), defaultKey(), 0);
    // The stop item is read back as 0, no choice.
    return stored == TagChoice::Stop ? 0 : stored;
}

void TagButtonModel::writeStoredDefault(int command) const
{
    Settings::writeInt(setupSection(), defaultKey(), command);
}

void TagButtonModel::SelectChoice(int x, bool direct)
{
    // Checks are cleared first, so at most one item is checked and default afterwards.
    clearChecks();
    if (x == 0)
        return;
    // A run starts only when the choice is not direct, the button is idle and the choice is a
    // running one. Any other case falls through and leaves the button released.
    if (!direct && !running_ && TagChoice::kindOf(x) == TagChoice::Kind::Running) {
        running_ = true;
        // The running choice is stored so that stopping restores it as the current choice.
        writeStoredDefault(x);
        currentChoice_ = TagChoice::Stop;
        markChoice(TagChoice::Stop);
        enableChoices(false);
        pressTime_ = now();
        // The face shows the stop text while the tag runs; the description names
        // the running choice.
        shownChoiceText_ = menuText(TagChoice::Stop);
        choiceText_ = TagChoice::shorten(menuText(x));
        return;
    }
    // Released: an idle button offers all its choices, also when a choice
    // applied directly ends a running tag.
    running_ = false;
    enableChoices(true);
    if (x == TagChoice::Stop) {
        currentChoice_ = readStoredDefault();
        if (currentChoice_ != 0) {
            choiceText_ = TagChoice::shorten(menuText(currentChoice_));
            markChoice(currentChoice_);
        }
        // pressTime_ is kept from the start. Example: Running30 pressed at 1000 with lead 30 and
        // stopped at 1100 gives a window starting at 970, 130 seconds long.
        stopTime_ = now();
        shownChoiceText_ = choiceText_;
        // A description taken now ends with the tag's length.
        choiceText_ = TagChoice::shorten(menuText(TagChoice::Stop));
        return;
    }
    choiceText_ = TagChoice::shorten(menuText(x));
    writeStoredDefault(x);
    currentChoice_ = x;
    // An instant window ends at the press. Example: Last45 at 500 gives start 455 and length 45.
    pressTime_ = stopTime_ = now();
    markChoice(x);
    shownChoiceText_ = choiceText_;
}

bool TagButtonModel::StopRunning()
{
    // An idle button changes nothing.
    if (!running_)
        return false;
    running_ = false;
    clearChecks();
    currentChoice_ = readStoredDefault();
    enableChoices(true);
    if (currentChoice_ != 0) {
        choiceText_ = TagChoice::shorten(menuText(currentChoice_));
        markChoice(currentChoice_);
    }
    stopTime_ = now();
    shownChoiceText_ = choiceText_;
    return true;
}

void TagButtonModel::RenewTexts(const QString& rowLabel, const QString& captionDefault,
                                const QString& shortCaptionDefault)
{
    rowLabel_ = rowLabel;
    for (TagMenuItem& menuItem : items_)
        if (menuItem.command != 0)
            menuItem.text = Texts::get(menuItem.command);
    const QString setup = setupSection();
    caption_ = Settings::readText(setup, captionKey(), captionDefault);
    shortCaption_ = Settings::readText(setup, shortCaptionKey(), shortCaptionDefault);
    if (running_) {
        // As when it started: the face offers the stop, the description names
        // the running choice.
        shownChoiceText_ = menuText(TagChoice::Stop);
        // The stored default is the running choice written when the run started.
        choiceText_ = TagChoice::shorten(menuText(readStoredDefault()));
    } else {
        choiceText_ = TagChoice::shorten(menuText(currentChoice_));
        shownChoiceText_ = choiceText_;
    }
}

TagPress TagButtonModel::Press(int choice, bool fromMenu)
{
    TagPress press;
    press.choice = choice;
    press.kind = TagChoice::kindOf(choice);
    // A face click always fires; a menu pick fires only with fireOnMenu_.
    press.fired = !fromMenu || fireOnMenu_;
    switch (press.kind) {
    case TagChoice::Kind::Instant:
        SelectChoice(choice, true);
        leadSeconds_ = *TagChoice::leadSecondsOf(choice);
        press.addsTag = press.fired;
        break;
    case TagChoice::Kind::Running:
        leadSeconds_ = *TagChoice::leadSecondsOf(choice);
        press.setsPendingText = true;
        if (!press.fired) {
            // An unfired running pick only becomes the current choice; it starts nothing.
            SelectChoice(choice, true);
        } else if (!running_) {
            SelectChoice(choice, false);
            press.startedRunning = true;
        }
        break;
    case TagChoice::Kind::Stop: {
        press.clearsPendingText = true;
        // Taken before SelectChoice, which clears running_.
        const bool wasRunning = running_;
        SelectChoice(choice, false);
        press.stoppedRunning = wasRunning;
        // An idle button has no open window: the stop item then closes nothing.
        press.addsTag = press.fired && wasRunning;
        break;
    }
    case TagChoice::Kind::Other:
        leadSeconds_ = 0;
        // Without a choice (0) there is no window to close.
        press.addsTag = press.fired && choice != 0;
        break;
    }
    press.description = Description();
    return press;
}

QString TagButtonModel::Description() const
{
    QString text =
        rowLabel_ + QStringLiteral(" (") + caption_ + QStringLiteral("): ") + choiceText_;
    // The prefixes are compared case-sensitively.
    if (choiceText_.startsWith(QStringLiteral("stop")) ||
        choiceText_.startsWith(QStringLiteral("arrêt"))) {
        // The elapsed time is clamped at 0 if the clock goes back, and whole hours drop out.
        // Example: pressed at 1000, now 4700, lead 30 gives 3700 % 3600 + 30, so " 130s".
        const qint64 elapsed = qMax<qint64>(0, now() - pressTime_);
        text += QStringLiteral(" %1s").arg(elapsed % 3600 + leadSeconds_);
    }
    return text;
}

void TagButtonModel::SetCompact()
{
    compact_ = true;
    // The shown text is copied from choiceText_ on each switch of form.
    shownChoiceText_ = choiceText_;
}

void TagButtonModel::SetWide()
{
    compact_ = false;
    shownChoiceText_ = choiceText_;
}

QString TagButtonModel::caption() const
{
    // The compact form shows only the short caption and moves the full text into the tooltip.
    return compact_ ? shortCaption_ : caption_ + QLatin1Char('\n') + shownChoiceText_;
}

QString TagButtonModel::toolTip() const
{
    return compact_ ? caption_ + QLatin1Char('\n') + shownChoiceText_ : QString();
}

// Example: x 100, y 0, width 96, height 30, column 2 gives x -20, y 6, width 40, height 20.
QRect TagButtonModel::compactRect(const QRect& d, int column)
{
    // Integer forms of trunc(column * w * 0.625) and trunc(w * 5 / 12).
    return QRect(d.x() - (column * d.width() * 5) / 8, d.y() + d.height() / 5, (d.width() * 5) / 12,
                 (2 * d.height()) / 3);
}

TagButtonFace TagButtonModel::faceFor(bool lookStyled, bool colorButtonOn, int colourNumber)
{
    // The look-styled flag wins. Colour numbers outside 1..4 fall back to the form background.
    if (lookStyled)
        return {TagButtonFace::Kind::LookPainted, 0};
    if (colorButtonOn && colourNumber >= 1 && colourNumber <= 4)
        return {TagButtonFace::Kind::ButtonColour, colourNumber};
    return {TagButtonFace::Kind::FormBackground, 0};
}

TagButtonFace TagButtonModel::ApplyColour(bool lookStyled) const
{
    // The ColorButton setting is read on each call.
    return faceFor(lookStyled, Settings::read(Key::Options::ColorButton) != 0, colourNumber_);
}
