#pragma once

#include "core/analytics/Agreement.h"

#include <QDialog>

class Prompts;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// Compare statisticians: two records of one game chosen by file, compared
// stone by stone. The summary figures, each player's percentages in both and
// every disagreement; Copy puts the same as text on the clipboard. A file
// that cannot be read, or two records of other teams or line-ups, is named in
// the window's message line.
class AgreementDialog : public QDialog
{
    Q_OBJECT

public:
    // firstFile is offered as record A (the open game's file, when it has one).
    AgreementDialog(Prompts& prompts, const QString& firstFile, QWidget* parent = nullptr);

    // Opens the window over parent, or brings forward the one already open.
    static AgreementDialog* showOver(QWidget* parent, Prompts& prompts, const QString& firstFile);

    void setFiles(const QString& fileA, const QString& fileB);
    // Reads both files and shows their comparison, or the reason there is none.
    void compare();
    void copyToClipboard() const;

    QString message() const;
    QTableWidget& summary() const { return *summary_; }
    QTableWidget& players() const { return *players_; }
    QTableWidget& disagreements() const { return *disagreements_; }

private:
    void browse(QLineEdit* field);
    void showMessage(const QString& text);
    void clearFigures();

    Prompts& prompts_;
    QLineEdit* fileA_;
    QLineEdit* fileB_;
    QPushButton* compare_;
    QLabel* message_;
    QTableWidget* summary_;
    QTableWidget* players_;
    QTableWidget* disagreements_;
    QLabel* disagreementsTitle_;
    QPushButton* copy_;
    QString text_; // what Copy puts on the clipboard
};
