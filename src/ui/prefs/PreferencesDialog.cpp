/*
 * Builds the modal Preferences dialog from a list of tabs. The tabs are sorted by slot and their
 * widgets are added to a tab widget. Their pages go, in the same order, to a PreferencesSession
 * that loads each page the first time its tab is shown. OK and Apply commit the session through
 * the prompts; OK closes the dialog only when that succeeds. The tab widgets must be destroyed
 * before the pages they edit.
 */
#include "PreferencesDialog.h"

#include "ui/base/MessageBoxPrompts.h"

#include "core/base/Texts.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kCaptionText = 5084;
}

CPreferencesDialog::CPreferencesDialog(const PreferencesTarget& target,
                                       std::vector<PreferencesTab> tabs, Prompts* prompts,
                                       QWidget* parent)
    : QDialog(parent), tabs_(std::move(tabs)), prompts_(prompts),
      tabWidget_(new QTabWidget(this))
{
    const QString caption = Texts::get(kCaptionText);
    // When the numbered text is empty, the translated "Preferences" is used instead.
    setWindowTitle(caption.isEmpty() ? tr("Preferences") : caption);
    setModal(true);
    // Without prompts from the caller, the dialog creates and owns message-box prompts over
    // itself.
    if (!prompts_) {
        ownPrompts_ = std::make_unique<MessageBoxPrompts>(this);
        prompts_ = ownPrompts_.get();
    }

    // The stable sort keeps the given order among tabs with the same slot; given Time then
    // General, General comes first.
    std::stable_sort(tabs_.begin(), tabs_.end(),
                     [](const PreferencesTab& a, const PreferencesTab& b) {
                         return int(a.slot) < int(b.slot);
                     });
    // Pages are collected in the sorted order, so session index i is tab index i, which showTab
    // relies on.
    std::vector<PreferencesPage*> pages;
    for (PreferencesTab& tab : tabs_) {
        pages.push_back(tab.page.get());
        tab.widget->setAccessibleName(tab.title);
        tabWidget_->addTab(tab.widget, tab.title);
    }
    tabWidget_->setAccessibleName(windowTitle());
    session_ = std::make_unique<PreferencesSession>(std::move(pages), target);

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    cancel_ = buttons->button(QDialogButtonBox::Cancel);
    apply_ = buttons->button(QDialogButtonBox::Apply);
    for (QPushButton* button : {ok_, cancel_, apply_})
        button->setAccessibleName(button->text().remove(QLatin1Char('&')));
    // A failed commit leaves the dialog open, so the user can correct the values.
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (applyPages())
            accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(apply_, &QPushButton::clicked, this, [this] { applyPages(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabWidget_);
    layout->addWidget(buttons);

    connect(tabWidget_, &QTabWidget::currentChanged, this, &CPreferencesDialog::showTab);
    // currentChanged is connected after the tabs were added, so the first current tab is loaded
    // here explicitly.
    showTab(tabWidget_->currentIndex());
}

// Without the explicit delete, members are destroyed before QDialog deletes its children, so the
// pages in tabs_ would go while the widgets still referred to them.
CPreferencesDialog::~CPreferencesDialog()
{
    // The widgets refer to their pages: they go first.
    delete tabWidget_;
}

void CPreferencesDialog::showTab(int index)
{
    // Index -1, meaning no tabs, and tabs already shown are skipped, so each page loads and shows
    // its values once.
    if (index < 0 || index >= int(tabs_.size()) || session_->isShown(index))
        return;
    session_->show(index);
    if (const auto& showValues = tabs_[std::size_t(index)].showValues)
        showValues();
}

bool CPreferencesDialog::applyPages()
{
    // The session commits only the pages shown so far and asks through prompts_ where it needs to.
    return session_->commit(*prompts_);
}
