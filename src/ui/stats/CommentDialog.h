#pragma once

#include <QDialog>

class CSplitFrame;
class CTALVStatsDoc;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class ShotEntryController;

// The comment listing: every remark and comment of the active game by team, by
// player position and by end. Go to (or a double-click on an entry) moves the
// game to the entry's stone.
class CCommentDialog : public QDialog
{
    Q_OBJECT

public:
    // The item data role that holds a row's entry number (Comments::NoEntry for none).
    static constexpr int EntryRole = Qt::UserRole;

    CCommentDialog(CTALVStatsDoc& document, ShotEntryController& controller,
                   QWidget* parent = nullptr);

    // Modal over the game window.
    static void runForGame(CSplitFrame& frame);

    QTreeWidget& tree() { return *tree_; }
    // Moves the game to the selected entry's stone; nothing for a row without one.
    void goToSelection();

private:
    CTALVStatsDoc& document_;
    ShotEntryController& controller_;
    QTreeWidget* tree_;
    QPushButton* goTo_;
    QPushButton* close_;
};
