#pragma once

#include "PreferencesDialog.h"

#include "core/prefs/LanguagePage.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QRadioButton;

// The Language tab: the language of the program and the language of the
// guidelines, four choices each; a choice whose file is missing is disabled.
class LanguagePageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LanguagePageWidget(LanguagePage& page, QWidget* parent = nullptr);

    // Shows the page's values (after it was loaded).
    void showValues();
    // The Language tab of the preferences, with its own page.
    static PreferencesTab makeTab();

    QGroupBox* group(LanguagePage::Group group) const { return groups_[std::size_t(group)]; }
    QRadioButton* button(LanguagePage::Group group, int choice) const
    {
        return buttons_[std::size_t(group)][std::size_t(choice)];
    }

private:
    LanguagePage& page_;
    std::array<QGroupBox*, LanguagePage::GroupCount> groups_{};
    std::array<std::array<QRadioButton*, LanguagePage::ChoiceCount>, LanguagePage::GroupCount>
        buttons_{};
};
