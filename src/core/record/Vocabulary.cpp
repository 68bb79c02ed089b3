/*
 * Gives the labels and names of the task, handle and points codes, and the lists built from them.
 * A label in force comes from one of three layers, tried in order: a value stored under the Types
 * settings, then the loaded module's text if it keeps the label's fixed characters, then the
 * English tables here. Names are cut from labels at a fixed index, and the task category is read
 * from the label's fourth character, so every layer has to keep that shape. The list functions
 * walk the codes in order, keep each code beside its name and leave out codes whose name is empty.
 */
#include "Vocabulary.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"

#include <array>

namespace Vocabulary {

namespace {

// Each label is "&", the accelerator key, a filler, the category digit (0 draw, 1 takeout, 2
// other) and the name. Example: "&D 0Draw" has key D, digit 0 and name Draw; "&->2through" has key
// '-', filler '>' and digit 2.
constexpr std::array<const char*, TaskCount> kTaskLabels = {"&D 0Draw",
                                                            "&F 0Front",
                                                            "&G 0Guard",
                                                            "&R 0Raise (tap back)",
                                                            "&W 0Wick/Softpeeling",
                                                            "&Z 0Freeze",
                                                            "&T 1Takeout",
                                                            "&H 1Hit and Roll",
                                                            "&C 1Clearing",
                                                            "&S 1Double Takeout",
                                                            "&P 1Promotion Takeout",
                                                            "&->2through",
                                                            "&->2not played",
                                                            "&->2no statistics"};

// Even codes are clockwise and odd codes counter-clockwise; the name starts at index 2.
constexpr std::array<const char*, HandleCount> kHandleLabels = {
    "&Iclockwise (In-turn)",     "&Ocounter clockwise (Out-turn)",
    "&Iclockwise (inside->out)", "&Ocounter clockwise (inside->out)",
    "&Iclockwise (outside->in)", "&Ocounter clockwise (outside->in)"};

// The key and the first character of the name are the same digit: "&33 (75%)" has key 3 and name
// "3 (75%)". Codes 7 and 8 share the key X.
constexpr std::array<const char*, PointsCount> kPointsLabels = {"&00 (0%)",
                                                                "&11 (25%)",
                                                                "&22 (50%)",
                                                                "&33 (75%)",
                                                                "&44 (100%)",
                                                                "&55 (bonus point)",
                                                                "&66 (super point)",
                                                                "&XX (not considered)",
                                                                "&XX (rule violation)"};

// These stand in for codes 5 and 6 when bonus points are off; both keep key 4.
constexpr const char* kNoBonusPoint = "&44 (no bonus point, use 4)";
constexpr const char* kNoSuperPoint = "&44 (no super point, use 4)";

// The built-in labels in the language of the loaded module: text number
// base + code. The English labels above stand in when the module has none.
constexpr int kTaskTexts = 5400;
constexpr int kHandleTexts = 5420;
constexpr int kPointsTexts = 5430;
constexpr int kNoBonusPointText = 5445;
constexpr int kNoSuperPointText = 5446;

template <std::size_t N> QString pick(const std::array<const char*, N>& table, int code)
{
    // An out-of-range code yields an empty English label, which translated then returns unchanged.
    if (code < 0 || code >= int(N))
        return {};
    return QString::fromUtf8(table[std::size_t(code)]);
}

// The module's label of a code when it keeps the form of the English label:
// "&", a key, the characters before the name unchanged (a task's filler and
// category digit) and a name. A key that is no letter (the digits of the
// points, the arrow of the tasks outside the percentages) stays as well: the
// keys of the form and the statistics must not change with the language.
QString translated(int textId, const QString& english, qsizetype nameAt)
{
    const QString label = Texts::get(textId);
    // The size check also makes sure index 1 exists and the name after nameAt is not empty; an
    // empty module text fails it too.
    if (english.isEmpty() || label.size() <= nameAt || label.at(0) != QLatin1Char('&') ||
        label.at(1).isSpace() || label.at(1) == QLatin1Char('&'))
        return english;
    // Example: a module label for "&00 (0%)" must begin "&0", while for "&Iclockwise" the key may
    // become any character but a space or '&'.
    if (!english.at(1).isLetter() && label.at(1) != english.at(1))
        return english;
    // Example for tasks (nameAt 4): "&T 1Takeout" needs " 1" at indices 2 and 3, so a module label
    // cannot move a task into another category.
    if (label.mid(2, nameAt - 2) != english.mid(2, nameAt - 2))
        return english;
    return label;
}

QString typesLabel(const NumberedKey& key, int code, const QString& builtIn)
{
    if (!key.inRange(code))
        return {};
    // builtIn is the default when nothing is stored; a value stored empty comes back empty, and
    // that leaves the code out of the lists.
    return Settings::readText(QLatin1String(key.section), key.name(code), builtIn);
}

bool bonusPointsAllowed()
{
    return Settings::read(Key::Options::AllowBonusPoints) != 0;
}

QStringList readyMadeTexts(const NumberedKey& key)
{
    // The single-space entry always comes first, so the result is never empty.
    QStringList texts{QStringLiteral(" ")};
    for (int i = 0; i < key.count; ++i) {
        // Empty or missing keys are skipped, so a position in the result is not the key number.
        const QString text = Settings::readText(QLatin1String(key.section), key.name(i), {});
        if (!text.isEmpty())
            texts.append(text);
    }
    return texts;
}

template <typename NameOf> std::vector<Entry> entries(int first, int last, NameOf nameOf)
{
    std::vector<Entry> list;
    // Both first and last are included.
    for (int code = first; code <= last; ++code) {
        const QString name = nameOf(code);
        if (!name.isEmpty())
            list.push_back({code, name});
    }
    return list;
}

} // namespace

QString builtInTaskLabel(int code)
{
    return translated(kTaskTexts + code, pick(kTaskLabels, code), 4);
}

QString builtInHandleLabel(int code)
{
    return translated(kHandleTexts + code, pick(kHandleLabels, code), 2);
}

QString builtInPointsLabel(int code, bool allowBonusPoints)
{
    // Without bonus points, codes 5 and 6 use their own text numbers instead of kPointsTexts +
    // code.
    if (!allowBonusPoints && code == 5)
        return translated(kNoBonusPointText, QString::fromUtf8(kNoBonusPoint), 2);
    if (!allowBonusPoints && code == 6)
        return translated(kNoSuperPointText, QString::fromUtf8(kNoSuperPoint), 2);
    return translated(kPointsTexts + code, pick(kPointsLabels, code), 2);
}

QString taskLabel(int code)
{
    return typesLabel(Key::Types::TaskN, code, builtInTaskLabel(code));
}

QString handleLabel(int code)
{
    return typesLabel(Key::Types::HandleN, code, builtInHandleLabel(code));
}

QString pointsLabel(int code)
{
    // The flag matters only to codes 5 and 6, so the setting is read only for them; every other
    // code passes false.
    const bool bonus = (code == 5 || code == 6) && bonusPointsAllowed();
    return typesLabel(Key::Types::PointsN, code, builtInPointsLabel(code, bonus));
}

QString taskNameOfLabel(const QString& label)
{
    // Drops the "&", key, filler and digit; a label shorter than five characters gives an empty
    // name.
    return label.mid(4);
}

QString shortLabelName(const QString& label)
{
    // Drops the "&" and the key.
    return label.mid(2);
}

QString taskName(int code)
{
    return taskNameOfLabel(taskLabel(code));
}

QString handleName(int code)
{
    return shortLabelName(handleLabel(code));
}

QString pointsName(int code)
{
    return shortLabelName(pointsLabel(code));
}

QChar accelerator(const QString& label)
{
    // A label with fewer than two characters has no key and gives a null QChar.
    return label.size() > 1 ? label.at(1) : QChar();
}

TaskCategory taskCategory(const QString& label)
{
    // A label too short to hold index 3, or whose digit is neither 0 nor 1, falls into Other.
    const QChar digit = label.size() > 3 ? label.at(3) : QChar();
    if (digit == QLatin1Char('0'))
        return TaskCategory::Draw;
    if (digit == QLatin1Char('1'))
        return TaskCategory::Takeout;
    return TaskCategory::Other;
}

bool isRealShot(int task)
{
    return task >= 0 && task <= 10;
}

bool countsInPercentages(int task, int points)
{
    // Only task 11 is excluded; tasks 12 and 13 count whenever their points are 0 to 6.
    return points >= 0 && points <= 6 && task != TaskThrough;
}

std::vector<Entry> taskList()
{
    return entries(0, TaskCount - 1, [](int code) { return taskName(code); });
}

std::vector<Entry> handleList()
{
    const bool advanced = Settings::read(Key::Options::AdvancedHandleOptions) != 0;
    // With AdvancedHandleOptions off, only codes 0 and 1 are offered.
    return entries(0, advanced ? HandleCount - 1 : 1, [](int code) { return handleName(code); });
}

std::vector<Entry> pointsList()
{
    return entries(0, PointsCount - 1, [](int code) { return pointsName(code); });
}

QStringList remarkList()
{
    return readyMadeTexts(Key::Types::RemarkN);
}

QStringList commentList()
{
    return readyMadeTexts(Key::Types::CommentN);
}

} // namespace Vocabulary
