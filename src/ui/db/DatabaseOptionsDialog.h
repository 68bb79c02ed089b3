#pragma once

#include "core/db/DatabaseOptions.h"

#include <QDialog>
#include <QStringList>

class CSplitFrame;
class CTALVStatsDoc;
class Prompts;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// The game's database identifiers: event and session as decimal text, the
// sheet from the list, the database-link box. OK stores them as
// DatabaseOptions::accept says; Cancel changes nothing.
class DatabaseOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    // sheetNames: the sheet list, whose index is the stored sheet.
    DatabaseOptionsDialog(CTALVStatsDoc& doc, const QStringList& sheetNames, Prompts& prompts,
                          QWidget* parent = nullptr);

    QLineEdit* eventBox() const { return event_; }
    QLineEdit* sessionBox() const { return session_; }
    QComboBox* sheetBox() const { return sheet_; }
    QCheckBox* linkBox() const { return link_; }
    QLabel* hintLabel() const { return hint_; }
    // Shown for a game that has begun; null otherwise.
    QLabel* startedNote() const { return started_; }
    QDialogButtonBox* buttons() const { return buttons_; }

    // The sheets offered: those of the catalogue while it is used, else the
    // names the set-up remembers.
    static QStringList sheetNames();
    // The dialog over the game of a game window.
    static void runForGame(CSplitFrame& frame);

    // The values the controls hold; empty while an identifier is not valid.
    std::optional<DatabaseOptions> values() const;

    void accept() override;

private:
    void updateHint();

    CTALVStatsDoc& doc_;
    Prompts& prompts_;
    DatabaseOptions opening_;
    QLineEdit* event_;
    QLineEdit* session_;
    QComboBox* sheet_;
    QCheckBox* link_;
    QLabel* hint_;
    QLabel* started_ = nullptr;
    QDialogButtonBox* buttons_;
};
