/*
 * A non-modal dialog that compares two statistician records of one game. The user enters or
 * browses to two files and presses Compare. compare clears the previous figures, opens both files,
 * runs Agreement::compare and fills three read-only tables: a summary, percentages per player and
 * the disagreements. It also keeps a text report for Copy. Each failure shows a red message
 * instead and leaves the tables empty with Copy disabled. showOver reuses a dialog already open
 * over the same parent.
 */
#include "AgreementDialog.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/files/Document.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Creates a read-only table that selects whole rows, hides row numbers and stretches its last
// column.
QTableWidget* makeTable(const QString& name, const QString& accessibleName, QWidget* parent)
{
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setAccessibleName(accessibleName);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->hide();
    // Rows as high as a line of text: more of them in view.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The fixed row height is the font's line height plus 6 pixels.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setTabKeyNavigation(false); // Tab goes on to the next control
    return table;
}

// Replaces a table's headers and cells. Cells beyond the header's column count are dropped, and
// short rows leave empty cells; with a two-column header, a three-item row loses its third item.
void fill(QTableWidget& table, const QStringList& header, const std::vector<QStringList>& rows)
{
    // clear also removes the header items, so the headers are set again right after.
    table.clear();
    table.setColumnCount(int(header.size()));
    table.setHorizontalHeaderLabels(header);
    table.setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const QStringList& row = rows[std::size_t(r)];
        for (int c = 0; c < int(row.size()) && c < int(header.size()); ++c) {
            auto* item = new QTableWidgetItem(row[c]);
            item->setToolTip(row[c]); // the whole text where the column cuts it
            table.setItem(r, c, item);
        }
    }
    // Columns are sized to their contents, while the last one still stretches to the table's
    // width.
    table.resizeColumnsToContents();
}

// Builds a bold caption whose mnemonic moves focus to its buddy table.
QLabel* titleFor(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

AgreementDialog::AgreementDialog(Prompts& prompts, const QString& firstFile, QWidget* parent)
    : QDialog(parent), prompts_(prompts), fileA_(new QLineEdit(firstFile, this)),
      fileB_(new QLineEdit(this)), compare_(new QPushButton(tr("Co&mpare"), this)),
      message_(new QLabel(this)),
      summary_(makeTable(QStringLiteral("summary"), tr("Summary"), this)),
      players_(makeTable(QStringLiteral("players"), tr("Percentages per player"), this)),
      disagreements_(makeTable(QStringLiteral("disagreements"), tr("Disagreements"), this)),
      disagreementsTitle_(titleFor(tr("&Disagreements"), disagreements_, this)),
      copy_(new QPushButton(tr("&Copy"), this))
{
    setObjectName(QStringLiteral("agreementDialog"));
    setWindowTitle(tr("Compare statisticians"));
    setSizeGripEnabled(true);

    fileA_->setObjectName(QStringLiteral("fileA"));
    fileA_->setAccessibleName(tr("File of record A"));
    fileB_->setObjectName(QStringLiteral("fileB"));
    fileB_->setAccessibleName(tr("File of record B"));
    auto* browseA = new QPushButton(tr("Bro&wse…"), this);
    browseA->setObjectName(QStringLiteral("browseA"));
    browseA->setAccessibleName(tr("Choose the file of record A"));
    auto* browseB = new QPushButton(tr("Brows&e…"), this);
    browseB->setObjectName(QStringLiteral("browseB"));
    browseB->setAccessibleName(tr("Choose the file of record B"));
    connect(browseA, &QPushButton::clicked, this, [this] { browse(fileA_); });
    connect(browseB, &QPushButton::clicked, this, [this] { browse(fileB_); });

    compare_->setObjectName(QStringLiteral("compareButton"));
    compare_->setAccessibleName(tr("Compare"));
    // Compare is the default button, so Enter in a path field starts the comparison; Close is kept
    // from taking that role.
    compare_->setDefault(true);
    connect(compare_, &QPushButton::clicked, this, &AgreementDialog::compare);

    message_->setObjectName(QStringLiteral("message"));
    message_->setAccessibleName(tr("Message"));
    message_->setWordWrap(true);
    // The message can be selected with the mouse, so an error text can be copied.
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->setStyleSheet(QStringLiteral("color: #b00000"));
    message_->hide();

    copy_->setObjectName(QStringLiteral("copyButton"));
    copy_->setAccessibleName(tr("Copy"));
    // Copy stays off until a comparison succeeds and text_ holds a report.
    copy_->setEnabled(false);
    connect(copy_, &QPushButton::clicked, this, &AgreementDialog::copyToClipboard);
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setAccessibleName(tr("Close"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* files = new QGridLayout;
    auto* labelA = new QLabel(tr("Record &A:"), this);
    labelA->setBuddy(fileA_);
    auto* labelB = new QLabel(tr("Record &B:"), this);
    labelB->setBuddy(fileB_);
    files->addWidget(labelA, 0, 0);
    files->addWidget(fileA_, 0, 1);
    files->addWidget(browseA, 0, 2);
    files->addWidget(labelB, 1, 0);
    files->addWidget(fileB_, 1, 1);
    files->addWidget(browseB, 1, 2);
    // Compare spans both file rows in the fourth column.
    files->addWidget(compare_, 0, 3, 2, 1, Qt::AlignVCenter);
    files->setColumnStretch(1, 1);

    auto* summaryColumn = new QVBoxLayout;
    summaryColumn->addWidget(titleFor(tr("&Summary"), summary_, this));
    summaryColumn->addWidget(summary_);
    auto* playersColumn = new QVBoxLayout;
    playersColumn->addWidget(titleFor(tr("&Players"), players_, this));
    playersColumn->addWidget(players_);
    auto* figures = new QHBoxLayout;
    // The summary gets two thirds of the width and the players table one third.
    figures->addLayout(summaryColumn, 2);
    figures->addLayout(playersColumn, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(copy_);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(files);
    layout->addWidget(message_);
    layout->addLayout(figures, 2);
    layout->addWidget(disagreementsTitle_);
    // The disagreements table gets the larger share of the height, 3 against 2 for the figure
    // tables.
    layout->addWidget(disagreements_, 3);
    layout->addLayout(buttons);

    // Keyboard order: the files, Compare, the tables, Copy and Close.
    setTabOrder(fileA_, browseA);
    setTabOrder(browseA, fileB_);
    setTabOrder(fileB_, browseB);
    setTabOrder(browseB, compare_);
    setTabOrder(compare_, summary_);
    setTabOrder(summary_, players_);
    setTabOrder(players_, disagreements_);
    setTabOrder(disagreements_, copy_);
    setTabOrder(copy_, close);
    (firstFile.isEmpty() ? fileA_ : fileB_)->setFocus();
    // Starts with empty tables that already have their headers, and with Copy disabled.
    clearFigures();
    // The summary shows all its rows without scrolling.
    const int summaryRows = int(Agreement::summaryRows(Agreement::Result{}).size());
    // The height is the header plus one fixed row per summary row, two frames and 2 pixels; for
    // example, a 24-pixel header, 6 rows of 22 and a frame of 1 give 24 + 132 + 2 + 2 = 160.
    summary_->setMinimumHeight(summary_->horizontalHeader()->sizeHint().height() +
                               summaryRows * summary_->verticalHeader()->defaultSectionSize() +
                               2 * summary_->frameWidth() + 2);
    resize(1040, 680);
}

AgreementDialog* AgreementDialog::showOver(QWidget* parent, Prompts& prompts,
                                           const QString& firstFile)
{
    // Only a direct child of the parent is reused; with a null parent a new dialog is always
    // created.
    auto* dialog = parent
                       ? parent->findChild<AgreementDialog*>(QString(), Qt::FindDirectChildrenOnly)
                       : nullptr;
    if (!dialog) {
        // An existing dialog keeps its own fields, so firstFile is used only here. Because the
        // dialog is deleted on close, the next call after closing creates a fresh one.
        dialog = new AgreementDialog(prompts, firstFile, parent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

// Only the fields are set; nothing is compared until compare runs.
void AgreementDialog::setFiles(const QString& fileA, const QString& fileB)
{
    fileA_->setText(fileA);
    fileB_->setText(fileB);
}

QString AgreementDialog::message() const
{
    // A hidden message counts as none, so the last shown text is not reported after it was
    // cleared.
    return message_->isHidden() ? QString() : message_->text();
}

void AgreementDialog::browse(QLineEdit* field)
{
    // An empty field starts the file dialog at the setup path from the settings.
    const QString start =
        field->text().isEmpty() ? Settings::read(Key::Setup::Path) : field->text();
    // ";;" separates the two filter entries of the file dialog.
    const QString filter =
        tr("Game files (*.cus *.cub)") + QStringLiteral(";;") + tr("All files (*)");
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Choose a record of the game"), start, filter);
    // A cancelled dialog returns an empty path, and the field keeps its text.
    if (!path.isEmpty())
        field->setText(QDir::toNativeSeparators(path));
}

void AgreementDialog::showMessage(const QString& text)
{
    message_->setText(text);
    // An empty text hides the message line.
    message_->setVisible(!text.isEmpty());
}

void AgreementDialog::clearFigures()
{
    fill(*summary_, {tr("Figure"), tr("Value")}, {});
    // A default Result is used only to get the column headers of the empty tables.
    const Agreement::Result none;
    fill(*players_, Agreement::playerTable(none).header, {});
    fill(*disagreements_, Agreement::disagreementTable(none).header, {});
    disagreementsTitle_->setText(tr("&Disagreements"));
    // Clearing text_ makes copyToClipboard do nothing until the next successful comparison.
    text_.clear();
    copy_->setEnabled(false);
}

void AgreementDialog::compare()
{
    // Surrounding spaces are trimmed, so a field holding only spaces counts as empty.
    const QString pathA = fileA_->text().trimmed();
    const QString pathB = fileB_->text().trimmed();
    // Clearing first means every early return below leaves empty tables and Copy disabled.
    clearFigures();
    if (pathA.isEmpty() || pathB.isEmpty()) {
        showMessage(tr("Choose the files of both records."));
        return;
    }
    CTALVStatsDoc a;
    CTALVStatsDoc b;
    // Record A is opened before B; if A fails, B is never opened and the message names the failing
    // path and the reader's error.
    for (const auto& [document, path] : {std::pair{&a, pathA}, std::pair{&b, pathB}}) {
        QString error;
        if (!document->OpenDocument(path, prompts_, &error)) {
            showMessage(tr("%1 cannot be read: %2").arg(path, error));
            return;
        }
    }
    const Agreement::Result result = Agreement::compare(a.game(), b.game());
    // A comparison the Agreement code refuses shows its reason in place of the tables.
    if (result.refused()) {
        showMessage(result.refusal);
        return;
    }
    // Success hides any earlier error message.
    showMessage(QString());
    fill(*summary_, {tr("Figure"), tr("Value")}, Agreement::summaryRows(result));
    const Agreement::Table players = Agreement::playerTable(result);
    fill(*players_, players.header, players.rows);
    const Agreement::Table disagreements = Agreement::disagreementTable(result);
    fill(*disagreements_, disagreements.header, disagreements.rows);
    disagreementsTitle_->setText(
        tr("&Disagreements (%1)").arg(qsizetype(result.disagreements.size())));
    // The report for Copy is built from the result and the two trimmed paths.
    text_ = Agreement::toText(result, pathA, pathB);
    copy_->setEnabled(true);
}

void AgreementDialog::copyToClipboard() const
{
    // An empty report leaves the clipboard unchanged.
    if (!text_.isEmpty())
        QApplication::clipboard()->setText(text_);
}
