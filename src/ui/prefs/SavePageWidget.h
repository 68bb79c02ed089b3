#pragma once

#include "PreferencesDialog.h"

#include "core/prefs/SavePage.h"

#include <QWidget>

#include <array>
#include <functional>

class QLineEdit;
class QPushButton;
class QRadioButton;

// The Save tab: the games and backup folders with their browse buttons, and
// the four autosave choices.
class SavePageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SavePageWidget(SavePage& page, QWidget* parent = nullptr);

    void showValues();

    QLineEdit* gamesEdit() const { return games_; }
    QLineEdit* backupEdit() const { return backup_; }
    QPushButton* gamesBrowse() const { return gamesBrowse_; }
    QPushButton* backupBrowse() const { return backupBrowse_; }
    // The buttons for intervals 1, 4, 16 and off.
    QRadioButton* autoSaveButton(int index) const { return autoSave_[std::size_t(index)]; }

    // The folder chooser, starting at a folder; empty when cancelled. Tests
    // replace it.
    std::function<QString(const QString& start)> chooseFolder;

    static PreferencesTab makeTab();

private:
    void browse(QLineEdit* edit);

    SavePage& page_;
    QLineEdit* games_;
    QLineEdit* backup_;
    QPushButton* gamesBrowse_;
    QPushButton* backupBrowse_;
    std::array<QRadioButton*, 4> autoSave_{};
};
