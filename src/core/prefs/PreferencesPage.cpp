/*
 * Runs one opening of the preferences over its pages: show loads a page once, and commit checks,
 * writes and applies only the pages shown, then refreshes the active game's views and reports
 * whether the settings store could be flushed.
 */
#include "PreferencesPage.h"

#include "core/base/Prompts.h"
#include "core/files/Document.h"

#include <QCoreApplication>
#include <QSettings>

PreferencesSession::PreferencesSession(std::vector<PreferencesPage*> pages,
                                       PreferencesTarget target)
    : pages_(std::move(pages)), shown_(pages_.size(), false), target_(target)
{}

void PreferencesSession::show(int index)
{
    // A page already shown is not loaded again, so the user's edits on it survive switching pages.
    if (index < 0 || index >= pageCount() || shown_[std::size_t(index)])
        return;
    shown_[std::size_t(index)] = true;
    pages_[std::size_t(index)]->load(target_);
}

bool PreferencesSession::isShown(int index) const
{
    return index >= 0 && index < pageCount() && shown_[std::size_t(index)];
}

bool PreferencesSession::commit(Prompts& prompts)
{
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (shown_[i] && !pages_[i]->check(prompts))
            return false;
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (shown_[i])
            pages_[i]->write();
    // Flushed once after every page has written and before any applies, so one status covers the
    // whole commit.
    const bool stored = settingsStoreWritten();
    // Pages are applied even when the flush failed; the failure is only told and returned
    // afterwards.
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (shown_[i])
            pages_[i]->apply(target_);
    applied_ = true;
    if (target_.document)
        Q_EMIT target_.document->viewsToRefresh();
    if (!stored) {
        prompts.message(
            QCoreApplication::translate("Preferences", "The settings could not be saved: %1")
                .arg(QSettings().fileName()),
            Prompts::Icon::Error);
        return false;
    }
    return true;
}

bool settingsStoreWritten()
{
    QSettings store;
    store.sync();
    return store.status() == QSettings::NoError;
}
