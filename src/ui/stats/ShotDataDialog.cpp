/*
 * Gathers game files, an output folder and a format, then writes the shot-data tables through
 * ShotData::exportGames. Each list item shows its path with native separators but keeps the path
 * as given under Qt::UserRole, and files() reads those paths back. updateButtons runs after each
 * change to the list, the selection or the folder text, so Remove and Export are enabled only when
 * they can act. exportTables maps each path to an open document through the callback and asks
 * before replacing existing tables. It then runs the export behind a cancellable progress window
 * and reports the outcome through the prompts.
 */
#include "ShotDataDialog.h"

#include "core/analytics/ShotData.h"
#include "core/base/Prompts.h"
#include "core/files/Document.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

// openDocument may be an empty function; exportTables then passes a null document for every file.
ShotDataDialog::ShotDataDialog(Prompts& prompts, OpenDocument openDocument,
                               const QStringList& files, QWidget* parent)
    : QDialog(parent), prompts_(prompts), openDocument_(std::move(openDocument))
{
    setObjectName(QStringLiteral("shotDataDialog"));
    setWindowTitle(tr("Export shot data"));

    auto* layout = new QVBoxLayout(this);
    auto* filesLabel = new QLabel(tr("&Game files:"), this);
    layout->addWidget(filesLabel);
    auto* row = new QHBoxLayout;
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("files"));
    list_->setAccessibleName(tr("Game files to export"));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    filesLabel->setBuddy(list_);
    row->addWidget(list_, 1);
    auto* buttons = new QVBoxLayout;
    auto* add = new QPushButton(tr("&Add…"), this);
    add->setObjectName(QStringLiteral("add"));
    add->setAccessibleName(tr("Add game files"));
    remove_ = new QPushButton(tr("&Remove"), this);
    remove_->setObjectName(QStringLiteral("remove"));
    remove_->setAccessibleName(tr("Remove the chosen game files"));
    buttons->addWidget(add);
    buttons->addWidget(remove_);
    buttons->addStretch();
    row->addLayout(buttons);
    layout->addLayout(row, 1);

    auto* form = new QFormLayout;
    auto* folderRow = new QHBoxLayout;
    folder_ = new QLineEdit(this);
    folder_->setObjectName(QStringLiteral("folder"));
    folder_->setAccessibleName(tr("Output folder"));
    auto* browse = new QPushButton(tr("&Browse…"), this);
    browse->setObjectName(QStringLiteral("browse"));
    browse->setAccessibleName(tr("Choose the output folder"));
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(browse);
    // A row that is a layout gets no buddy from the form: the label names it.
    auto* folderLabel = new QLabel(tr("Output &folder:"), this);
    folderLabel->setBuddy(folder_);
    form->addRow(folderLabel, folderRow);
    format_ = new QComboBox(this);
    format_->setObjectName(QStringLiteral("format"));
    format_->setAccessibleName(tr("Format of the tables"));
    format_->addItem(QStringLiteral("CSV"));
    format_->addItem(QStringLiteral("JSON"));
    form->addRow(tr("F&ormat:"), format_);
    layout->addLayout(form);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // An ActionRole button emits neither accepted nor rejected, so the window stays open after an
    // export; only Close rejects it.
    export_ = box->addButton(tr("&Export"), QDialogButtonBox::ActionRole);
    export_->setObjectName(QStringLiteral("export"));
    export_->setAccessibleName(tr("Export the shot data"));
    // Enter in the window triggers Export.
    export_->setDefault(true);
    box->button(QDialogButtonBox::Close)->setAccessibleName(tr("Close"));
    layout->addWidget(box);

    connect(add, &QPushButton::clicked, this, [this] {
        // A cancelled file dialog returns an empty list, and addFiles then adds nothing.
        addFiles(
            QFileDialog::getOpenFileNames(this, tr("Add game files"), QString(),
                                          tr("Games") + QStringLiteral(" (*.cus *.cub *.cis)")));
    });
    connect(remove_, &QPushButton::clicked, this, [this] {
        // Deleting the items takes them out of the list widget; updateButtons follows so that
        // Export is disabled once the list is empty.
        qDeleteAll(list_->selectedItems());
        updateButtons();
    });
    connect(list_, &QListWidget::itemSelectionChanged, this, &ShotDataDialog::updateButtons);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString folder =
            QFileDialog::getExistingDirectory(this, tr("Output folder"), folder_->text());
        // A cancelled folder dialog returns an empty string, and the current folder is kept.
        if (!folder.isEmpty())
            setFolder(folder);
    });
    connect(folder_, &QLineEdit::textChanged, this, &ShotDataDialog::updateButtons);
    connect(export_, &QPushButton::clicked, this, &ShotDataDialog::exportTables);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    addFiles(files);
    // The folder starts as the first file's directory; with no files it stays blank and Export
    // stays disabled.
    if (!files.isEmpty())
        setFolder(QFileInfo(files.first()).absolutePath());
    resize(560, 380);
    updateButtons();
}

ShotDataDialog* ShotDataDialog::showOver(QWidget* parent, Prompts& prompts,
                                         OpenDocument openDocument, const QStringList& files)
{
    // Only direct children are searched, so there is at most one window per parent through this
    // path. With WA_DeleteOnClose a closed window is deleted, and the next call builds a new one.
    auto* dialog = parent
                       ? parent->findChild<ShotDataDialog*>(QString(), Qt::FindDirectChildrenOnly)
                       : nullptr;
    if (!dialog) {
        dialog = new ShotDataDialog(prompts, std::move(openDocument), files, parent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        // A window that is already open keeps its own prompts and callback; the prompts and
        // openDocument passed here are not used.
        dialog->addFiles(files);
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

QStringList ShotDataDialog::files() const
{
    QStringList paths;
    for (int i = 0; i < list_->count(); ++i)
        paths.append(list_->item(i)->data(Qt::UserRole).toString());
    return paths;
}

void ShotDataDialog::addFiles(const QStringList& paths)
{
    // Paths are compared as exact strings against the list as it was before this call; empty paths
    // and paths already listed are skipped.
    const QStringList present = files();
    for (const QString& path : paths) {
        if (path.isEmpty() || present.contains(path))
            continue;
        auto* item = new QListWidgetItem(QDir::toNativeSeparators(path), list_);
        item->setData(Qt::UserRole, path);
    }
    updateButtons();
}

void ShotDataDialog::setFolder(const QString& folder)
{
    // Shown with native separators; exportTables converts the text back before using it.
    folder_->setText(QDir::toNativeSeparators(folder));
}

void ShotDataDialog::setJson(bool json)
{
    // Index 1 is JSON and 0 is CSV, matching the order of the addItem calls and the check in
    // exportTables.
    format_->setCurrentIndex(json ? 1 : 0);
}

void ShotDataDialog::updateButtons()
{
    remove_->setEnabled(!list_->selectedItems().isEmpty());
    // The folder text is trimmed, so a folder of only spaces leaves Export disabled.
    export_->setEnabled(list_->count() > 0 && !folder_->text().trimmed().isEmpty());
}

bool ShotDataDialog::exportTables()
{
    const QStringList paths = files();
    const QString folder = QDir::fromNativeSeparators(folder_->text().trimmed());
    // A guard for direct calls, since the button is disabled in this state.
    if (paths.isEmpty() || folder.isEmpty())
        return false;
    QList<ShotData::Source> sources;
    for (const QString& path : paths)
        sources.append({path, openDocument_ ? openDocument_(path) : nullptr});
    const ShotData::Format format =
        format_->currentIndex() == 1 ? ShotData::Format::Json : ShotData::Format::Csv;
    // Tables of an earlier export are replaced only when the user says so.
    QStringList present;
    // Only the file names of the chosen format are checked, so tables of the other format never
    // trigger the question.
    for (const ShotData::Table table : ShotData::AllTables) {
        const QString name = ShotData::fileName(table, format);
        if (QFileInfo::exists(QDir(folder).filePath(name)))
            present.append(name);
    }
    // Declining returns false without any further message.
    if (!present.isEmpty() && !prompts_.askYesNo(tr("%1 already holds %2.\nReplace these tables?")
                                                     .arg(QDir::toNativeSeparators(folder),
                                                          present.join(QStringLiteral(", "))),
                                                 Prompts::Icon::Question, true))
        return false;

    // Many games take a moment: a progress window that can cancel.
    QProgressDialog progress(tr("Exporting the shot data…"), tr("Cancel"), 0, int(sources.size()),
                             this);
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    // With one game, 60000 ms keeps the progress window hidden unless the export is very slow;
    // with several games it appears after half a second.
    progress.setMinimumDuration(sources.size() > 1 ? 500 : 60000);
    const ShotData::Result result =
        ShotData::exportGames(sources, folder, format, prompts_, [&](int done, int) {
            progress.setValue(done);
            return !progress.wasCanceled();
        });
    // Hides the progress window before the outcome message appears.
    progress.reset();

    const QString where = QDir::toNativeSeparators(folder);
    switch (result.status) {
    case ShotData::Result::Status::Written: {
        QStringList names;
        for (const QString& path : result.written)
            names.append(QFileInfo(path).fileName());
        // The first arg fills %1 with the game count, and the second fills %2 and %3 with the
        // folder and the table names.
        prompts_.message(tr("The shot data was written.\nGames: %1\nFolder: %2\nTables: %3")
                             .arg(result.games)
                             .arg(where, names.join(QStringLiteral(", "))),
                         Prompts::Icon::Information);
        return true;
    }
    case ShotData::Result::Status::CannotRead:
        prompts_.message(tr("%1 cannot be read: %2\nNo table was written.")
                             .arg(QDir::toNativeSeparators(result.file), result.reason),
                         Prompts::Icon::Warning);
        return false;
    case ShotData::Result::Status::Cancelled:
        prompts_.message(
            tr("The export was cancelled. The tables in %1 are as they were.").arg(where),
            Prompts::Icon::Information);
        return false;
    case ShotData::Result::Status::CannotWrite:
        break;
    }
    // Reached for CannotWrite, and for any status the switch does not return on.
    prompts_.message(tr("The tables cannot be written: %1\nThe tables in %2 are as they were.")
                         .arg(result.reason, where),
                     Prompts::Icon::Warning);
    return false;
}
