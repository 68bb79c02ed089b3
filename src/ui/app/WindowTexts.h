#pragma once

#include <QString>

class QMenu;

// The window texts of the widgets (menus, toolbars, dialogs, wizard pages) and
// Qt's own texts (standard buttons, file dialogs) in the language of the
// loaded language module. English is the source language: it needs no file.
namespace WindowTexts {

// Installs the texts of the code (ENG, GER, FRA, ITA) on the application in
// place of those of an earlier call. A code whose language module is missing
// gives English, as the numbered texts then fall back to English too.
void load(const QString& code);

// Back to the English source texts.
void unload();

// Qt's menu of a game window keeps the words of the language it was made in.
// Called when the window is made and after each change of language, it gives
// the menu's items the words of the language now loaded.
void renewGameWindowMenu(QMenu* menu);

} // namespace WindowTexts
