#pragma once

#include <QDialog>

#include <functional>

class CTALVStatsDoc;
class Prompts;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// Export shot data: game files chosen in a list, an output folder and a
// format; Export writes the four tables of all the games there. A game open
// in the program goes as the program holds it, unsaved changes included. The
// outcome (what was written where, or why nothing was) is told through the
// prompts.
class ShotDataDialog : public QDialog
{
    Q_OBJECT

public:
    // The open document that stands for a file, or null.
    using OpenDocument = std::function<const CTALVStatsDoc*(const QString& path)>;

    ShotDataDialog(Prompts& prompts, OpenDocument openDocument, const QStringList& files,
                   QWidget* parent = nullptr);

    // Opens the window over parent, or brings forward the one already open.
    static ShotDataDialog* showOver(QWidget* parent, Prompts& prompts, OpenDocument openDocument,
                                    const QStringList& files);

    QStringList files() const;
    void addFiles(const QStringList& paths);
    void setFolder(const QString& folder);
    void setJson(bool json);
    // Writes the tables; true when all four were written.
    bool exportTables();

private:
    void updateButtons();

    Prompts& prompts_;
    OpenDocument openDocument_;
    QListWidget* list_;
    QPushButton* remove_;
    QLineEdit* folder_;
    QComboBox* format_;
    QPushButton* export_;
};
