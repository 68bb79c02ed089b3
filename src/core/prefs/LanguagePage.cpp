/*
 * Tracks, for the program language and the guideline language, which of the four codes have their
 * files and which one is chosen. load marks each choice available or not, reads the stored codes
 * and takes them as applied. write stores only changed choices. apply loads a changed language
 * module, makes the choices the applied ones and hands the outcome to the target's callback, or
 * reloads the active game's guidelines.
 */
#include "LanguagePage.h"

#include "core/app/LanguageModule.h"
#include "core/base/ProgramFolder.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/entry/ShotEntry.h"
#include "core/files/Document.h"
#include "core/record/Guidelines.h"

#include <QFileInfo>

namespace {

constexpr std::array<const char*, LanguagePage::ChoiceCount> kCodes{"ENG", "GER", "FRA", "ITA"};

// Maps a stored code to its choice index, e.g. ITA to 3; any other code, the empty one included,
// gives -1.
int choiceOf(QString code)
{
    if (code == QLatin1String("FRE")) // the language module takes it as French
        code = QStringLiteral("FRA");
    for (int i = 0; i < LanguagePage::ChoiceCount; ++i)
        if (code == QLatin1String(kCodes[std::size_t(i)]))
            return i;
    return -1;
}

bool validChoice(int choice)
{
    return choice >= 0 && choice < LanguagePage::ChoiceCount;
}

} // namespace

QString LanguagePage::code(int choice)
{
    return validChoice(choice) ? QLatin1String(kCodes[std::size_t(choice)]) : QString();
}

bool LanguagePage::fileExists(Group group, int choice)
{
    if (!validChoice(choice))
        return false;
    // Interface choices ask the language module; guideline choices look for the code's guideline
    // file in the program folder.
    if (group == Interface)
        return LanguageModule::isAvailable(code(choice));
    return QFileInfo::exists(ProgramFolder::locate(GuidelineTable::fileName(code(choice))));
}

bool LanguagePage::isAvailable(Group group, int choice) const
{
    return group >= 0 && group < GroupCount && validChoice(choice) &&
           available_[std::size_t(group)][std::size_t(choice)];
}

int LanguagePage::selected(Group group) const
{
    return group >= 0 && group < GroupCount ? selected_[std::size_t(group)] : -1;
}

void LanguagePage::select(Group group, int choice)
{
    if (isAvailable(group, choice))
        selected_[std::size_t(group)] = choice;
}

void LanguagePage::load(const PreferencesTarget& target)
{
    static_cast<void>(target);
    for (int group = 0; group < GroupCount; ++group)
        for (int choice = 0; choice < ChoiceCount; ++choice)
            available_[std::size_t(group)][std::size_t(choice)] = fileExists(Group(group), choice);
    // The module takes the first three characters, upper-cased; the
    // guidelines take their code as it is stored.
    selected_[Interface] = choiceOf(Settings::read(Key::Preferences::Language).left(3).toUpper());
    // So a stored program language "German" becomes GER, choice 1, while a stored guideline code
    // "ger" matches nothing and stays -1.
    selected_[Guidelines] = choiceOf(Settings::read(Key::Preferences::LanguageGuidelines));
    // Both choices start as the applied ones, so write and apply act only on what the user changes
    // afterwards.
    applied_ = selected_;
}

void LanguagePage::write()
{
    if (validChoice(selected_[Interface]) && selected_[Interface] != applied_[Interface])
        Settings::write(Key::Preferences::Language, code(selected_[Interface]));
    if (validChoice(selected_[Guidelines]) && selected_[Guidelines] != applied_[Guidelines])
        Settings::write(Key::Preferences::LanguageGuidelines, code(selected_[Guidelines]));
}

void LanguagePage::apply(const PreferencesTarget& target)
{
    PreferencesTarget::LanguageApplied applied;
    if (validChoice(selected_[Interface]) && selected_[Interface] != applied_[Interface]) {
        applied.interfaceCode = code(selected_[Interface]);
        applied.fellBackToEnglish =
            LanguageModule::load(applied.interfaceCode) != LanguageModule::Outcome::Loaded;
    }
    // Taken before the callback runs, so a second Apply with nothing new writes and loads nothing.
    applied_ = selected_;
    // With a callback the reloading of guidelines is left to it; the active game's guidelines are
    // reloaded here only when none is set.
    if (target.languageApplied) {
        target.languageApplied(applied);
        return;
    }
    if (CTALVStatsDoc* doc = target.document) {
        doc->guidelines().LoadGuidelines();
        if (target.form)
            target.form->guidelinesApplied();
    }
}
