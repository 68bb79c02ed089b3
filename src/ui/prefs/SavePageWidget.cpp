/*
 * Builds the Save tab: a games folder field and a backup folder field, each with a Browse button,
 * plus four autosave radio buttons. User edits go straight into the page through textEdited.
 * Browse puts the chosen folder in the field and raises textEdited itself, so both paths update
 * the page the same way. Editing the games folder also refreshes the backup field's placeholder
 * from the page's default backup folder. showValues fills every control from the page after it has
 * loaded.
 */
#include "SavePageWidget.h"

#include "ui/base/MnemonicText.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Index i here matches the i-th radio text, the i-th entry of autoSave_ and button id i, so index
// 0 is Interval1 and index 3 is Off.
constexpr std::array<SavePage::AutoSave, 4> kChoices{
    SavePage::AutoSave::Interval1, SavePage::AutoSave::Interval4, SavePage::AutoSave::Interval16,
    SavePage::AutoSave::Off};

} // namespace

SavePageWidget::SavePageWidget(SavePage& page, QWidget* parent)
    : QWidget(parent), page_(page), games_(new QLineEdit(this)), backup_(new QLineEdit(this)),
      gamesBrowse_(new QPushButton(tr("Browse..."), this)),
      backupBrowse_(new QPushButton(tr("Browse..."), this))
{
    // This default opens a folder dialog over the page; because chooseFolder is a public member,
    // it can be replaced.
    chooseFolder = [this](const QString& start) {
        return QFileDialog::getExistingDirectory(this, tr("Choose a folder"), start);
    };

    const QString gamesLabel = tr("Folder for &games");
    const QString backupLabel = tr("Folder for &backups of finished games");
    games_->setAccessibleName(MnemonicText::withoutMnemonic(gamesLabel));
    backup_->setAccessibleName(MnemonicText::withoutMnemonic(backupLabel));
    gamesBrowse_->setAccessibleName(tr("Browse for the folder for games"));
    backupBrowse_->setAccessibleName(tr("Browse for the folder for backups"));
    // With the games field empty, the default games folder shows greyed out in native form.
    games_->setPlaceholderText(QDir::toNativeSeparators(SavePage::defaultGamesFolder()));

    // Each label above its folder, so that a long path has the page's width.
    auto* folders = new QVBoxLayout;
    // The lambda captures folders by reference, so it is only valid inside this constructor.
    auto addRow = [&](const QString& label, QLineEdit* edit, QPushButton* button) {
        auto* caption = new QLabel(label, this);
        caption->setBuddy(edit);
        edit->setMinimumWidth(360);
        auto* row = new QHBoxLayout;
        row->addWidget(edit, 1);
        row->addWidget(button);
        folders->addWidget(caption);
        folders->addLayout(row);
    };
    addRow(gamesLabel, games_, gamesBrowse_);
    addRow(backupLabel, backup_, backupBrowse_);

    // textEdited fires for typing and for the emit in browse, not for setText, so showValues does
    // not write back. The placeholder is read after the page takes the new games folder.
    connect(games_, &QLineEdit::textEdited, this, [this](const QString& text) {
        page_.setGamesFolder(text);
        backup_->setPlaceholderText(QDir::toNativeSeparators(page_.defaultBackupFolder()));
    });
    connect(backup_, &QLineEdit::textEdited, this,
            [this](const QString& text) { page_.setBackupFolder(text); });
    connect(gamesBrowse_, &QPushButton::clicked, this, [this] { browse(games_); });
    connect(backupBrowse_, &QPushButton::clicked, this, [this] { browse(backup_); });

    auto* group = new QGroupBox(tr("Save the game automatically"), this);
    auto* groupLayout = new QVBoxLayout(group);
    const std::array<QString, 4> texts{tr("After every &stone"), tr("After every fou&rth stone"),
                                       tr("After every &end"), tr("O&ff")};
    // The button group keeps the four radios exclusive; the ids are the indexes into kChoices.
    auto* buttons = new QButtonGroup(this);
    for (std::size_t i = 0; i < kChoices.size(); ++i) {
        auto* radio = new QRadioButton(texts[i], group);
        radio->setAccessibleName(MnemonicText::withoutMnemonic(texts[i]));
        autoSave_[i] = radio;
        buttons->addButton(radio, int(i));
        groupLayout->addWidget(radio);
        const SavePage::AutoSave choice = kChoices[i];
        // The connection uses clicked, so only user action changes the page's autosave value.
        connect(radio, &QRadioButton::clicked, this, [this, choice] { page_.setAutoSave(choice); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(folders);
    layout->addWidget(group);
    layout->addStretch();
}

void SavePageWidget::showValues()
{
    // Folders are shown with native separators, whatever form the page returns.
    games_->setText(QDir::toNativeSeparators(page_.gamesFolder()));
    backup_->setText(QDir::toNativeSeparators(page_.backupFolder()));
    backup_->setPlaceholderText(QDir::toNativeSeparators(page_.defaultBackupFolder()));
    for (std::size_t i = 0; i < kChoices.size(); ++i)
        autoSave_[i]->setChecked(page_.autoSave() == kChoices[i]);
}

void SavePageWidget::browse(QLineEdit* edit)
{
    // The chooser opens at the field's current text, which may be empty.
    const QString chosen = chooseFolder(edit->text());
    // An empty result means the dialog was cancelled, so the field and the page stay as they were.
    if (chosen.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(chosen);
    edit->setText(shown);
    Q_EMIT edit->textEdited(shown); // the page and the shown default follow
}

PreferencesTab SavePageWidget::makeTab()
{
    return makePreferencesTab<SavePageWidget, SavePage>(PreferencesSlot::Save, tr("Save"));
}
