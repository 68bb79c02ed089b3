#pragma once

#include "core/stats/StatsReport.h"

#include <QDialog>

#include <map>

class CSplitFrame;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The full statistics report: the report's rows as a tree, four views, and the
// report's text (all of it, or what is expanded) for the clipboard. The tree's
// expansion and the report's stay the same, whether the user opens a row by
// hand or with Expand all.
class CStatsDialog : public QDialog
{
    Q_OBJECT

public:
    CStatsDialog(const CStatsData& stats, ReportSubject subject, QWidget* parent = nullptr);

    // The report of the game window's game, modal.
    static void runForGame(CSplitFrame& frame);

    const CStatsReport& report() const { return report_; }
    QTreeWidget* tree() const { return tree_; }

    // The commands of the buttons.
    void changeView();
    void expandAll();
    void collapseAll();
    // Puts the report's text on the clipboard: only the rows the user sees, or all.
    void copyText(bool visibleOnly);

    // "Lucida Sans Typewriter" 9.5 pt where it is installed, else the system's
    // fixed-pitch font at that size: blank-padded labels line up with the figures.
    static QFont treeFont();

private:
    void fillTree();
    void addItems(QTreeWidgetItem* parent, std::vector<ReportRow>& rows);
    // Gives every item the expansion of its row.
    void showExpansion();
    void rowToggled(QTreeWidgetItem* item, bool expanded);
    void showExpansionButtons();

    CStatsReport report_;
    QTreeWidget* tree_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* expandAll_ = nullptr;
    QPushButton* collapseAll_ = nullptr;
    // The row behind each item; valid until the next fillTree().
    std::map<QTreeWidgetItem*, ReportRow*> rowOf_;
    bool filling_ = false;
};
