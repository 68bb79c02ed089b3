/*
 * Edits a game's event and session identifiers, its sheet and its database-link flag, starting
 * from the values DatabaseOptions::opening reads from the document. After each edit of an
 * identifier, updateHint checks both fields with DatabaseOptions::parseId, lists what is wrong and
 * disables OK until both parse. values gathers the controls into a DatabaseOptions, and accept
 * hands it to DatabaseOptions::accept, reporting a failed store through the Prompts before
 * closing. runForGame builds the dialog for a game window, with message-box prompts and the
 * current sheet list, and runs it modally.
 */
#include "DatabaseOptionsDialog.h"

#include "ui/app/SplitFrame.h"
#include "ui/base/MessageBoxPrompts.h"
#include "ui/config/SetupPage.h"

#include "core/base/Prompts.h"
#include "core/config/ApplicationConfig.h"
#include "core/files/Document.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// opening_ must be initialised before event_ and session_, because their texts come from it; the
// header declares the members in that order, which keeps this working.
DatabaseOptionsDialog::DatabaseOptionsDialog(CTALVStatsDoc& doc, const QStringList& sheetNames,
                                             Prompts& prompts, QWidget* parent)
    : QDialog(parent), doc_(doc), prompts_(prompts), opening_(DatabaseOptions::opening(doc)),
      event_(new QLineEdit(QString::number(opening_.eventId), this)),
      session_(new QLineEdit(QString::number(opening_.sessionId), this)),
      sheet_(new QComboBox(this)), link_(new QCheckBox(tr("&Database link"), this)),
      hint_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setWindowTitle(tr("Database options"));
    setMinimumWidth(320);
    event_->setObjectName(QStringLiteral("eventId"));
    event_->setAccessibleName(tr("Event identifier"));
    session_->setObjectName(QStringLiteral("sessionId"));
    session_->setAccessibleName(tr("Session identifier"));
    sheet_->setObjectName(QStringLiteral("sheet"));
    sheet_->setAccessibleName(tr("Sheet"));
    sheet_->addItems(sheetNames);
    // A stored sheet outside the list shows no entry and is kept unless one is chosen.
    sheet_->setCurrentIndex(opening_.sheetIndex >= 0 && opening_.sheetIndex < sheet_->count()
                                ? opening_.sheetIndex
                                : -1);
    link_->setObjectName(QStringLiteral("databaseLink"));
    link_->setChecked(opening_.databaseLink);
    hint_->setObjectName(QStringLiteral("hint"));
    hint_->setWordWrap(true);
    hint_->setStyleSheet(QStringLiteral("color: #b00000"));
    hint_->hide();

    // A started game keeps its identifiers: OK only stores them as the
    // settings for the next game, so they are shown but not offered.
    if (doc_.game().GameState > DatabaseOptions::LastEditableState) {
        // The database-link box stays enabled, so it can still be changed for a started game.
        for (QWidget* field : std::initializer_list<QWidget*>{event_, session_, sheet_})
            field->setEnabled(false);
        started_ =
            new QLabel(tr("The game has begun: its identifiers stay as they are and become the "
                          "settings for the next game."),
                       this);
        started_->setObjectName(QStringLiteral("startedNote"));
        started_->setWordWrap(true);
    }

    auto* form = new QFormLayout;
    form->addRow(tr("&Event ID:"), event_);
    form->addRow(tr("&Session ID:"), session_);
    form->addRow(tr("S&heet:"), sheet_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // started_ stays null unless the game has begun, so the note only joins the layout then.
    if (started_)
        layout->addWidget(started_);
    layout->addWidget(link_);
    layout->addWidget(hint_);
    layout->addWidget(buttons_);

    // accepted goes to the overridden accept, which validates before closing; rejected closes
    // without storing anything.
    connect(buttons_, &QDialogButtonBox::accepted, this, &DatabaseOptionsDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The hint only refreshes on edits, so it stays hidden and OK stays enabled until the first
    // change.
    connect(event_, &QLineEdit::textChanged, this, &DatabaseOptionsDialog::updateHint);
    connect(session_, &QLineEdit::textChanged, this, &DatabaseOptionsDialog::updateHint);
}

std::optional<DatabaseOptions> DatabaseOptionsDialog::values() const
{
    const std::optional<int> eventId = DatabaseOptions::parseId(event_->text());
    const std::optional<int> sessionId = DatabaseOptions::parseId(session_->text());
    // Either identifier failing yields an empty result, so a caller never receives a half-filled
    // DatabaseOptions.
    if (!eventId || !sessionId)
        return std::nullopt;
    DatabaseOptions values;
    values.eventId = *eventId;
    values.sessionId = *sessionId;
    // For example, a stored index of 7 with five names in the list leaves the box at -1, so 7 is
    // returned again.
    values.sheetIndex = sheet_->currentIndex() >= 0 ? sheet_->currentIndex() : opening_.sheetIndex;
    values.databaseLink = link_->isChecked();
    return values;
}

void DatabaseOptionsDialog::updateHint()
{
    // Each failing identifier adds one line. An empty list hides the label and re-enables OK.
    QStringList wrong;
    if (!DatabaseOptions::parseId(event_->text()))
        wrong << tr("The event identifier must be a whole number from %1 to %2.")
                     .arg(DatabaseOptions::LowestId)
                     .arg(DatabaseOptions::HighestId);
    if (!DatabaseOptions::parseId(session_->text()))
        wrong << tr("The session identifier must be a whole number from %1 to %2.")
                     .arg(DatabaseOptions::LowestId)
                     .arg(DatabaseOptions::HighestId);
    hint_->setText(wrong.join(QLatin1Char('\n')));
    hint_->setVisible(!wrong.isEmpty());
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(wrong.isEmpty());
}

void DatabaseOptionsDialog::accept()
{
    const std::optional<DatabaseOptions> chosen = values();
    // An invalid entry keeps the dialog open and shows the reasons instead of closing.
    if (!chosen) {
        updateHint();
        return;
    }
    // A failed store is reported, but the dialog still closes as it does after success.
    if (!chosen->accept(doc_))
        prompts_.message(tr("The database identifiers could not be saved in the settings."),
                         Prompts::Icon::Error);
    QDialog::accept();
}

QStringList DatabaseOptionsDialog::sheetNames()
{
    const CConfig& config = applicationConfig();
    // With the catalogue off, the names come from SetupNames. Otherwise the catalogue's sheets are
    // appended in order, so a list index is the sheet's position in the catalogue.
    if (!config.enabled)
        return SetupNames::sheets();
    QStringList names;
    for (const auto& sheet : config.sheets)
        names.append(sheet.name);
    return names;
}

void DatabaseOptionsDialog::runForGame(CSplitFrame& frame)
{
    // The prompts and the dialog both live on the stack for the modal exec, so the prompts outlive
    // every use the dialog makes of them.
    MessageBoxPrompts prompts(&frame);
    DatabaseOptionsDialog dialog(frame.document(), sheetNames(), prompts, &frame);
    dialog.exec();
}
