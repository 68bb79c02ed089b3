#pragma once

#include "PreferencesDialog.h"

#include <QWidget>

#include <functional>

class ConfigurationPage;
class QListWidget;
class QLineEdit;
class QPushButton;
class QRadioButton;
#include <QStringList>

// The remark or comment types: a list edited in place, with buttons to add,
// edit, remove and move an item. At most ConfigurationPage::MaxTypes items.
class TypeListEditor : public QWidget
{
    Q_OBJECT

public:
    TypeListEditor(const QString& title, QStringList& items, QWidget* parent = nullptr);

    // Shows the items of the list this editor changes.
    void showItems();

    QListWidget* list() const { return list_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* editButton() const { return edit_; }
    QPushButton* removeButton() const { return remove_; }
    QPushButton* upButton() const { return up_; }
    QPushButton* downButton() const { return down_; }

private:
    void takeItems();
    void updateButtons();
    void move(int by);

    QStringList& items_;
    QListWidget* list_;
    QPushButton* add_;
    QPushButton* edit_;
    QPushButton* remove_;
    QPushButton* up_;
    QPushButton* down_;
};

// The Configuration page: use a configuration file or not, its path with a
// browse button, where the settings live, and the two type lists. Every change
// goes straight into the page's values; the page writes them on OK or Apply.
class ConfigurationPageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ConfigurationPageWidget(ConfigurationPage& page, QWidget* parent = nullptr);

    // Shows the page's values (after it was loaded).
    void showValues();

    // The Configuration tab of the preferences: its page and this widget.
    static PreferencesTab makeTab();

    // Asks for a configuration file, starting at the given path; empty when
    // cancelled. A file dialog unless replaced (tests).
    std::function<QString(const QString& start)> chooseFile;

    QRadioButton* useFileButton() const { return useFile_; }
    QRadioButton* noFileButton() const { return noFile_; }
    QLineEdit* pathBox() const { return path_; }
    QPushButton* browseButton() const { return browse_; }
    QLineEdit* locationBox() const { return location_; }
    TypeListEditor* remarks() const { return remarks_; }
    TypeListEditor* comments() const { return comments_; }

private:
    void updateEnabling();
    QString runFileDialog(const QString& start);

    ConfigurationPage& page_;
    QRadioButton* useFile_;
    QRadioButton* noFile_;
    QLineEdit* path_;
    QPushButton* browse_;
    QLineEdit* location_;
    TypeListEditor* remarks_;
    TypeListEditor* comments_;
};
