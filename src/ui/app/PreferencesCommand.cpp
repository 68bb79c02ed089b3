/*
 * Opens the preferences dialog over the active game and carries what was applied to the other open
 * games and to the main window. run builds a target holding the active game's document and form,
 * or neither when no game is active. It adds a languageApplied callback that runs takeLanguage,
 * then shows the modal dialog with six tabs. Only when the dialog's session reports something
 * applied are every form, the timer bars and the command states renewed.
 */
#include "PreferencesCommand.h"

#include "MainWindow.h"
#include "SplitFrame.h"
#include "TimerBars.h"
#include "WindowTexts.h"

#include "ui/entry/ShotEntryForm.h"
#include "ui/prefs/ConfigurationPageWidget.h"
#include "ui/prefs/GeneralPageWidget.h"
#include "ui/prefs/GraphicsPageWidget.h"
#include "ui/prefs/LanguagePageWidget.h"
#include "ui/prefs/PreferencesDialog.h"
#include "ui/prefs/SavePageWidget.h"
#include "ui/prefs/TimePageWidget.h"

#include "core/app/LanguageModule.h"
#include "core/base/Prompts.h"
#include "core/files/Document.h"
#include "core/record/Guidelines.h"

namespace PreferencesCommand {

void takeLanguage(MainWindow& window, Prompts& prompts,
                  const PreferencesTarget::LanguageApplied& applied)
{
    // An empty interface code leaves the program's texts as they are, but the games below are
    // still renewed.
    if (!applied.interfaceCode.isEmpty()) {
        if (applied.fellBackToEnglish)
            prompts.message(
                LanguageModule::noticeText(LanguageModule::Notice::Fallback, applied.interfaceCode),
                Prompts::Icon::Warning);
        WindowTexts::load(applied.interfaceCode);
    }
    // Every open game reloads its guidelines, not only the active one, and then asks its views to
    // redraw in the new words.
    for (CSplitFrame* frame : window.frames()) {
        CTALVStatsDoc& doc = frame->document();
        doc.guidelines().LoadGuidelines();
        // The form takes the new headings and words; what the user entered stays.
        frame->view().controller().languageChanged();
        Q_EMIT doc.viewsToRefresh();
    }
}

void run(MainWindow& window, Prompts& prompts)
{
    CSplitFrame* frame = window.activeFrame();
    PreferencesTarget target;
    if (frame) {
        target.document = &frame->document();
        target.form = &frame->view().controller();
    }
    // The callback holds window and prompts by reference; target and the dialog both end with this
    // call.
    target.languageApplied = [&window,
                              &prompts](const PreferencesTarget::LanguageApplied& applied) {
        takeLanguage(window, prompts, applied);
    };

    std::vector<PreferencesTab> tabs;
    tabs.push_back(GeneralPageWidget::makeTab());
    tabs.push_back(ConfigurationPageWidget::makeTab());
    tabs.push_back(GraphicsPageWidget::makeTab(target));
    tabs.push_back(SavePageWidget::makeTab());
    tabs.push_back(TimePageWidget::makeTab());
    tabs.push_back(LanguagePageWidget::makeTab());
    CPreferencesDialog dialog(target, std::move(tabs), nullptr, &window);
    dialog.exec();

    // Each commit refreshed the active game's views; what the settings now say
    // reaches the rest: every form offers the remark and comment types stored,
    // and the bars follow the time switches.
    if (!dialog.session().applied())
        return;
    // Commits reached only the active game, so every form is told again here, the active one
    // included.
    for (CSplitFrame* open : window.frames())
        open->view().controller().languageChanged();
    window.timerBars().applyVisibility();
    window.timerBars().refresh();
    window.updateCommands();
}

} // namespace PreferencesCommand
