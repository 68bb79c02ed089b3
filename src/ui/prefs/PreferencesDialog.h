#pragma once

#include "core/prefs/PreferencesPage.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QPushButton;
class QTabWidget;

// The six places of the preferences' tabs, in their order.
enum class PreferencesSlot
{
    General,
    Configuration,
    Graphics,
    Save,
    Time,
    Language
};

// One tab: its page logic, the widget that edits it (the widget changes the
// page's values as the user works) and what shows the page's values in the
// widget once the page was loaded.
struct PreferencesTab
{
    PreferencesSlot slot = PreferencesSlot::General;
    QString title;
    std::unique_ptr<PreferencesPage> page;
    QWidget* widget = nullptr; // the dialog takes it over
    std::function<void()> showValues;
};

// A tab of a page and the widget that edits it: the widget is made over the
// page (and the further arguments) and shows its values when the tab loads.
template <typename Widget, typename Page, typename... WidgetArgs>
PreferencesTab makePreferencesTab(PreferencesSlot slot, const QString& title,
                                  WidgetArgs&&... widgetArgs)
{
    auto page = std::make_unique<Page>();
    auto* widget = new Widget(*page, std::forward<WidgetArgs>(widgetArgs)...);
    PreferencesTab tab;
    tab.slot = slot;
    tab.title = title;
    tab.widget = widget;
    tab.showValues = [widget] { widget->showValues(); };
    tab.page = std::move(page);
    return tab;
}

// The modal Preferences dialog: the tabs given (in their slot order), OK,
// Cancel and Apply. A tab's page loads when the tab is first shown; OK and
// Apply write and apply the pages shown so far and refresh the views of the
// active game; Cancel changes nothing more.
class CPreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    // prompts null: message boxes over the dialog.
    CPreferencesDialog(const PreferencesTarget& target, std::vector<PreferencesTab> tabs,
                       Prompts* prompts = nullptr, QWidget* parent = nullptr);
    ~CPreferencesDialog() override;

    QTabWidget* tabWidget() const { return tabWidget_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* applyButton() const { return apply_; }
    const PreferencesSession& session() const { return *session_; }

    // Apply: true when every shown page was written and applied.
    bool applyPages();

private:
    void showTab(int index);

    std::vector<PreferencesTab> tabs_;
    std::unique_ptr<PreferencesSession> session_;
    std::unique_ptr<Prompts> ownPrompts_;
    Prompts* prompts_;
    QTabWidget* tabWidget_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* apply_;
};
