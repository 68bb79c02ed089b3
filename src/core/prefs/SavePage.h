#pragma once

#include "PreferencesPage.h"

#include <QString>

// The Save page: the games folder, the backup folder and the autosave interval.
class SavePage : public PreferencesPage
{
public:
    // The four autosave buttons and the interval each stands for.
    enum class AutoSave
    {
        Interval1 = 1,
        Interval4 = 4,
        Interval16 = 16,
        Off = 0
    };

    QString gamesFolder() const { return gamesFolder_; }
    QString backupFolder() const { return backupFolder_; }
    void setGamesFolder(const QString& folder) { gamesFolder_ = folder; }
    void setBackupFolder(const QString& folder) { backupFolder_ = folder; }
    // What an empty field stands for: the shown defaults.
    static QString defaultGamesFolder();
    QString defaultBackupFolder() const;

    AutoSave autoSave() const { return autoSave_; }
    void setAutoSave(AutoSave choice) { autoSave_ = choice; }
    // The stored interval as a button: 4 and 16 their own, anything below 1
    // off, every other value the first (the document saves after every shot).
    static AutoSave choiceOf(int interval);

    void load(const PreferencesTarget& target) override;
    // Each changed folder must exist (the user may have it created) and take
    // a file; otherwise the user is told and nothing is written.
    bool check(Prompts& prompts) override;
    void write() override;
    void apply(const PreferencesTarget& target) override;

    // The folder as stored and used: the native separator appended, a relative
    // folder inside the user's games folder, an empty one the default.
    static QString resolved(const QString& folder, const QString& fallback);

private:
    bool checkFolder(const QString& folder, Prompts& prompts) const;

    QString gamesFolder_, backupFolder_;
    QString loadedGames_, loadedBackup_;
    AutoSave autoSave_ = AutoSave::Interval1;
};
