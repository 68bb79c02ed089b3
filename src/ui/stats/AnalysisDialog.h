#pragma once

#include <QDialog>

#include <memory>

class CSplitFrame;
class CTALVGraphicsVIEW;
class CTALVStatsDoc;
class Prompts;
class QButtonGroup;
class QPushButton;
class QTreeWidget;

// The analysis window: a tree of selections over the active game; Show plots
// where the selected stones ended up (or their target or broom) as marks on
// the house view, which draws them instead of the stones until the window closes.
class CAnalysisDialog : public QDialog
{
    Q_OBJECT

public:
    // The item data role that holds a row's selection number.
    static constexpr int NumberRole = Qt::UserRole;

    // Without prompts the save-image command asks with message boxes over the window.
    CAnalysisDialog(CTALVStatsDoc& document, CTALVGraphicsVIEW& house, QWidget* parent = nullptr,
                    Prompts* prompts = nullptr);
    ~CAnalysisDialog() override;

    // Modal over the game window, beside its house view.
    static void runForGame(CSplitFrame& frame);
    // Where a window of the size goes so that the house (global rectangle) stays
    // in view: left of it, else right of it, else as far from it as the screen allows.
    static QPoint placeBeside(const QRect& house, const QSize& window, const QRect& screen);

    QTreeWidget& tree() { return *tree_; }
    // 0 target, 1 broom, 2 where the stone came to rest (Analysis::PlotSource).
    int plotSource() const;
    void setPlotSource(int source);

    // Plots the selected row's stones and shows them; nothing without a selection.
    void showSelection();
    // Saves the house drawing (the marks while shown) as "TALVAnalysis_…".
    int saveImage();
    // Closing hides the marks and empties them.
    void done(int result) override;

private:
    CTALVStatsDoc& document_;
    CTALVGraphicsVIEW& house_;
    std::unique_ptr<Prompts> ownPrompts_;
    Prompts& prompts_;
    QTreeWidget* tree_;
    QButtonGroup* sources_;
    QPushButton* show_;
    QPushButton* save_;
    QPushButton* close_;
};
