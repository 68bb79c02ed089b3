/*
 * Builds the Configuration preferences page: a pair of radio buttons choosing whether a
 * configuration file is used, its path with a browse button, a read-only box showing where the
 * settings are kept, and two TypeListEditor lists for remark and comment types. Every edit goes
 * straight into the ConfigurationPage given to the constructor: the radio button and path through
 * the page's setters, the lists by rewriting the QStringList each editor holds by reference.
 * showValues copies the page back into the controls with their signals blocked, so loading does
 * not echo into the page. Choosing a file goes through the replaceable chooseFile function.
 */
#include "ConfigurationPageWidget.h"

#include "core/prefs/ConfigurationPage.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Sets the object name used to find the button, and an accessible name with the mnemonic ampersand
// removed, so "&Browse..." reads as "Browse...".
QPushButton* namedButton(const QString& text, const QString& objectName, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    return button;
}

} // namespace

// The two lists stand side by side on one page, so their buttons carry no
// mnemonic (they would share one); the accessible names say which list.
TypeListEditor::TypeListEditor(const QString& title, QStringList& items, QWidget* parent)
    : QWidget(parent), items_(items), list_(new QListWidget(this)),
      add_(namedButton(tr("Add"), QStringLiteral("add"), this)),
      edit_(namedButton(tr("Edit"), QStringLiteral("edit"), this)),
      remove_(namedButton(tr("Remove"), QStringLiteral("remove"), this)),
      up_(namedButton(tr("Up"), QStringLiteral("up"), this)),
      down_(namedButton(tr("Down"), QStringLiteral("down"), this))
{
    list_->setObjectName(QStringLiteral("types"));
    list_->setAccessibleName(title);
    // Overrides the name namedButton set: with the title appended, as in "Add - Remark types", a
    // screen reader tells the buttons of the two lists apart.
    for (QPushButton* button : {add_, edit_, remove_, up_, down_})
        button->setAccessibleName(button->text() + QLatin1String(" - ") + title);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {add_, edit_, remove_, up_, down_})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* box = new QGroupBox(title, this);
    auto* inner = new QHBoxLayout(box);
    inner->addWidget(list_, 1);
    inner->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);

    // Appends an empty editable row, selects it and opens its editor; takeItems stores it at once
    // as an empty string, and the text typed later reaches items_ through itemChanged.
    connect(add_, &QPushButton::clicked, this, [this] {
        auto* item = new QListWidgetItem(list_);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        list_->setCurrentItem(item);
        list_->editItem(item);
        takeItems();
    });
    connect(edit_, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* item = list_->currentItem())
            list_->editItem(item);
    });
    connect(remove_, &QPushButton::clicked, this, [this] {
        // With no current row takeItem(-1) returns null and deleting null does nothing;
        // updateButtons also keeps Remove disabled then.
        delete list_->takeItem(list_->currentRow());
        takeItems();
    });
    connect(up_, &QPushButton::clicked, this, [this] { move(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { move(+1); });
    // Any in-place edit, including one begun by Add or Edit, rewrites items_ from the list.
    connect(list_, &QListWidget::itemChanged, this, [this] { takeItems(); });
    connect(list_, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });
    updateButtons();
}

// The list's signals are blocked because clearing and setting flags could emit itemChanged, whose
// handler would overwrite items_ from a half-built list while this loop still reads it;
// updateButtons runs by hand for the same reason.
void TypeListEditor::showItems()
{
    const QSignalBlocker blocker(list_);
    list_->clear();
    for (const QString& text : items_) {
        auto* item = new QListWidgetItem(text, list_);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    updateButtons();
}

// Replaces all of items_ with the row texts in list order, so the page's list mirrors the widget
// after every add, edit, remove or move; empty texts are kept.
void TypeListEditor::takeItems()
{
    items_.clear();
    for (int row = 0; row < list_->count(); ++row)
        items_ << list_->item(row)->text();
    updateButtons();
}

// Row 2 moved by -1 goes to row 1; nothing happens with no current row or a target outside
// 0..count-1. The same item object is reinserted and made current again.
void TypeListEditor::move(int by)
{
    const int row = list_->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= list_->count())
        return;
    QListWidgetItem* item = list_->takeItem(row);
    list_->insertItem(to, item);
    list_->setCurrentRow(to);
    takeItems();
}

void TypeListEditor::updateButtons()
{
    const int row = list_->currentRow();
    // Add stays enabled only below MaxTypes rows. Up needs a row above the current one and Down
    // one below: with 3 rows and row 2 current, Down is off.
    add_->setEnabled(list_->count() < ConfigurationPage::MaxTypes);
    edit_->setEnabled(row >= 0);
    remove_->setEnabled(row >= 0);
    up_->setEnabled(row > 0);
    down_->setEnabled(row >= 0 && row + 1 < list_->count());
}

ConfigurationPageWidget::ConfigurationPageWidget(ConfigurationPage& page, QWidget* parent)
    : QWidget(parent), page_(page),
      useFile_(new QRadioButton(tr("&Use a configuration file"), this)),
      noFile_(new QRadioButton(tr("&No configuration file"), this)), path_(new QLineEdit(this)),
      browse_(namedButton(tr("&Browse..."), QStringLiteral("browse"), this)),
      location_(new QLineEdit(this)),
      remarks_(new TypeListEditor(tr("Remark types"), page.remarkTypes, this)),
      comments_(new TypeListEditor(tr("Comment types"), page.commentTypes, this))
{
    // The default chooser runs the real dialog; replacing chooseFile bypasses it.
    chooseFile = [this](const QString& start) { return runFileDialog(start); };
    useFile_->setObjectName(QStringLiteral("useFile"));
    noFile_->setObjectName(QStringLiteral("noFile"));
    path_->setObjectName(QStringLiteral("configPath"));
    path_->setAccessibleName(tr("Configuration file"));
    location_->setObjectName(QStringLiteral("settingsLocation"));
    location_->setAccessibleName(tr("Where the settings are kept"));
    location_->setReadOnly(true);
    remarks_->setObjectName(QStringLiteral("remarkTypes"));
    comments_->setObjectName(QStringLiteral("commentTypes"));

    auto* note = new QLabel(
        tr("A changed configuration file is used from the next start of the program."), this);
    note->setWordWrap(true);
    auto* fileBox = new QGroupBox(tr("Configuration"), this);
    auto* grid = new QGridLayout(fileBox);
    grid->addWidget(useFile_, 0, 0, 1, 2);
    grid->addWidget(noFile_, 1, 0, 1, 2);
    grid->addWidget(path_, 2, 0);
    grid->addWidget(browse_, 2, 1);
    grid->addWidget(note, 3, 0, 1, 2);
    auto* locationLabel = new QLabel(tr("&Settings are kept in:"), this);
    locationLabel->setBuddy(location_);
    grid->addWidget(locationLabel, 4, 0, 1, 2);
    grid->addWidget(location_, 5, 0, 1, 2);
    auto* lists = new QHBoxLayout;
    lists->addWidget(remarks_);
    lists->addWidget(comments_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileBox);
    layout->addLayout(lists, 1);

    // Only useFile_ is connected: both radio buttons share a parent and are auto-exclusive, so
    // checking noFile_ unchecks useFile_ and arrives here with on false.
    connect(useFile_, &QRadioButton::toggled, this, [this](bool on) {
        page_.setUseFile(on);
        updateEnabling();
    });
    // Each keystroke is stored as the page's path, with no check that the file exists.
    connect(path_, &QLineEdit::textChanged, this,
            [this](const QString& text) { page_.setFilePath(text); });
    connect(browse_, &QPushButton::clicked, this, [this] {
        // An empty result means cancelled and leaves the path as it was; setText fires
        // textChanged, which stores the chosen file in the page.
        const QString chosen = chooseFile(path_->text());
        if (!chosen.isEmpty())
            path_->setText(QDir::toNativeSeparators(chosen));
    });
}

// The blockers live only in this inner block, so setting the radio buttons and path calls no page
// setter; updateEnabling then runs by hand since the toggled handler was silenced.
void ConfigurationPageWidget::showValues()
{
    {
        const QSignalBlocker useBlocker(useFile_);
        const QSignalBlocker noBlocker(noFile_);
        const QSignalBlocker pathBlocker(path_);
        (page_.useFile() ? useFile_ : noFile_)->setChecked(true);
        path_->setText(page_.filePath());
    }
    location_->setText(ConfigurationPage::settingsLocation());
    remarks_->showItems();
    comments_->showItems();
    updateEnabling();
}

PreferencesTab ConfigurationPageWidget::makeTab()
{
    return makePreferencesTab<ConfigurationPageWidget, ConfigurationPage>(
        PreferencesSlot::Configuration, tr("Configuration"));
}

// The path and browse button are usable only while a configuration file is chosen; a disabled path
// keeps its text.
void ConfigurationPageWidget::updateEnabling()
{
    path_->setEnabled(useFile_->isChecked());
    browse_->setEnabled(useFile_->isChecked());
}

// Opens in the folder of the given path with that path preselected. AnyFile with AcceptOpen lets a
// name that does not exist yet be chosen, and the default suffix is added to a typed name without
// one. The filter string is split at ";;" into separate filters. Cancelling, or accepting with no
// file, returns an empty string.
QString ConfigurationPageWidget::runFileDialog(const QString& start)
{
    QFileDialog dialog(this, tr("Configuration file"), QFileInfo(start).path());
    dialog.setNameFilters(
        QString::fromLatin1(ConfigurationPage::FileFilter).split(QStringLiteral(";;")));
    dialog.setDefaultSuffix(QString::fromLatin1(ConfigurationPage::DefaultSuffix));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.selectFile(start);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
