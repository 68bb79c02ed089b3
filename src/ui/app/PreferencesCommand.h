#pragma once

class MainWindow;
class Prompts;

namespace PreferencesCommand {

// Opens the preferences over the active game (or none). What a page applies
// reaches that game; a language change reaches every window and every open
// game's guidelines; afterwards the views and the timer bars are renewed.
void run(MainWindow& window, Prompts& prompts);

} // namespace PreferencesCommand
