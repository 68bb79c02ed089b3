/*
 * Carries out each question of the core as a modal QMessageBox titled with the application's name
 * and shown over parent_, or as a QFileDialog when a save path is wanted. The two-button questions
 * share ask, which returns true only when the first button (Yes or Ok) is the one pressed. boxIcon
 * maps the core's icons onto Qt's, and None gives a box with no icon.
 */
#include "MessageBoxPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

QMessageBox::Icon boxIcon(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Icon::Information:
        return QMessageBox::Information;
    case Prompts::Icon::Question:
        return QMessageBox::Question;
    case Prompts::Icon::Warning:
        return QMessageBox::Warning;
    case Prompts::Icon::Error:
        return QMessageBox::Critical;
    case Prompts::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The default button is the one Enter presses; exec returns the standard button clicked, so the
// other button, or closing the box, gives false.
bool ask(QWidget* parent, const QString& text, Prompts::Icon icon,
         QMessageBox::StandardButton first, QMessageBox::StandardButton second,
         bool secondIsDefault)
{
    QMessageBox box(boxIcon(icon), QApplication::applicationName(), text, first | second, parent);
    box.setDefaultButton(secondIsDefault ? second : first);
    return box.exec() == first;
}

} // namespace

bool MessageBoxPrompts::askYesNo(const QString& text, Icon icon, bool noIsDefault)
{
    return ask(parent_, text, icon, QMessageBox::Yes, QMessageBox::No, noIsDefault);
}

bool MessageBoxPrompts::askOkCancel(const QString& text, Icon icon, bool cancelIsDefault)
{
    return ask(parent_, text, icon, QMessageBox::Ok, QMessageBox::Cancel, cancelIsDefault);
}

Prompts::Answer MessageBoxPrompts::askYesNoCancel(const QString& text, Icon icon)
{
    QMessageBox box(boxIcon(icon), QApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Yes);
    // Any result other than Yes or No, such as closing the box, is taken as Cancel.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

void MessageBoxPrompts::message(const QString& text, Icon icon)
{
    QMessageBox box(boxIcon(icon), QApplication::applicationName(), text, QMessageBox::Ok, parent_);
    box.exec();
}

QString MessageBoxPrompts::askSavePath(const QString& proposedPath, const QString& filter,
                                       const QString& defaultSuffix, const QString& caption)
{
    QFileDialog dialog(parent_, caption, proposedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // selectFile puts the proposed name into the name field; the default suffix is added when the
    // user types a name without a suffix.
    dialog.selectFile(proposedPath);
    // A cancelled dialog gives an empty string, and value(0) also gives an empty string when no
    // file is selected.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}
