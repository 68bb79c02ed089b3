#pragma once

#include "PreferencesPage.h"

#include <QString>
#include <QStringList>

// The Configuration page: whether a configuration file is used and which, and
// the remark and comment types offered for a shot. The running registry keeps
// its file; a new choice takes effect at the next start.
class ConfigurationPage : public PreferencesPage
{
public:
    // Remark0..Remark19 and Comment0..Comment19.
    static constexpr int MaxTypes = 20;
    static constexpr const char* FileFilter = "Config Files (*.config);;All Files (*)";
    static constexpr const char* DefaultSuffix = "config";

    bool useFile() const { return useFile_; }
    void setUseFile(bool on) { useFile_ = on; }
    QString filePath() const { return filePath_; }
    void setFilePath(const QString& path) { filePath_ = path; }

    // The two type lists, in their order; empty items are dropped when written.
    QStringList remarkTypes;
    QStringList commentTypes;

    // Where the settings live: the settings file's full path.
    static QString settingsLocation();

    // Fills the values: Setup/Config, the running registry's file (else the
    // one the settings name), and the non-empty Remark%d / Comment%d in order.
    void load(const PreferencesTarget& target) override;
    // With the file used: the path must be given, must not be a folder, and a
    // file that does not exist is taken only when the user says so (asked once
    // per path).
    bool check(Prompts& prompts) override;
    // Config; with the file used, ConfigPath (the folder, with a separator at
    // the end) and ConfigFilename; then the twenty remark and comment keys,
    // empty after the last item.
    void write() override;
    // Nothing reaches the open game: the types are read where they are offered.
    void apply(const PreferencesTarget& target) override;

    // A list as written: its non-empty items, at most MaxTypes, then empty texts.
    static QStringList keyValues(const QStringList& items);

private:
    bool useFile_ = true;
    QString filePath_;
    QString confirmedMissing_;
};
