#pragma once

#include <QString>

#include <functional>
#include <vector>

class CTALVStatsDoc;
class ShotEntryController;
class Prompts;

// What the preferences change besides the settings: the active game and its
// form. Either may be null (no game open, or a game without a form).
struct PreferencesTarget
{
    // What the Language page applied: the program's new language (empty when
    // it did not change) and whether its module was missing, so English came.
    struct LanguageApplied
    {
        QString interfaceCode;
        bool fellBackToEnglish = false;
    };

    PreferencesTarget(CTALVStatsDoc* game = nullptr, ShotEntryController* gameForm = nullptr)
        : document(game), form(gameForm)
    {}

    CTALVStatsDoc* document = nullptr;
    ShotEntryController* form = nullptr;
    // The program's windows take the new language and the guidelines of every
    // open game are loaded again; unset, only the active game's guidelines are.
    std::function<void(const LanguageApplied&)> languageApplied;
};

// One page of the preferences without its widgets: the values its controls
// show, loaded from the settings, written back and applied to the active game.
class PreferencesPage
{
public:
    virtual ~PreferencesPage() = default;

    // Fills the values from the settings (and the enabling from the game).
    virtual void load(const PreferencesTarget& target) = 0;
    // Checks the values before anything is written; tells the user what is
    // wrong and returns false to keep every setting as it was.
    virtual bool check(Prompts& prompts)
    {
        static_cast<void>(prompts);
        return true;
    }
    // Writes the values to the settings.
    virtual void write() = 0;
    // Gives the written values to the active game and its form.
    virtual void apply(const PreferencesTarget& target) = 0;
};

// The pages of one opening of the preferences: a page is loaded when it is
// first shown; OK and Apply write and apply only the pages shown so far, so a
// page never shown leaves its settings untouched.
class PreferencesSession
{
public:
    PreferencesSession(std::vector<PreferencesPage*> pages, PreferencesTarget target);

    int pageCount() const { return int(pages_.size()); }
    const PreferencesTarget& target() const { return target_; }

    // The page at index becomes visible: loaded the first time.
    void show(int index);
    bool isShown(int index) const;

    // OK and Apply: every shown page is checked, then written, then applied;
    // the views of the active game are refreshed. False when a page refused
    // its values (nothing written) or the store could not be written (told).
    bool commit(Prompts& prompts);
    // Whether a commit has written and applied the pages at least once.
    bool applied() const { return applied_; }

private:
    std::vector<PreferencesPage*> pages_;
    std::vector<bool> shown_;
    PreferencesTarget target_;
    bool applied_ = false;
};

// Flushes the settings store; false when it could not be written.
bool settingsStoreWritten();
