#pragma once

#include "core/prefs/PreferencesPage.h"

class MainWindow;
class Prompts;

namespace PreferencesCommand {

// Opens the preferences over the active game (or none). What a page applies
// reaches that game; a language change reaches every window and every open
// game's guidelines; afterwards the views and the timer bars are renewed.
void run(MainWindow& window, Prompts& prompts);

// What the Language page's Apply sets off: the program's texts follow the
// language now loaded (the fallback notice first when its module was
// missing), and every open game takes its guidelines and words anew.
void takeLanguage(MainWindow& window, Prompts& prompts,
                  const PreferencesTarget::LanguageApplied& applied);

} // namespace PreferencesCommand
