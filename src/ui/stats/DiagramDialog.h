#pragma once

#include "core/files/DocumentFields.h"
#include "core/stats/DiagramData.h"
#include "core/stats/DiagramPainter.h"
#include "core/stats/StatsData.h"

#include <QDialog>
#include <QWidget>

#include <array>
#include <memory>

class CGame;
class CSplitFrame;
class CTALVStatsDoc;
class Prompts;
class QPushButton;

// The chart of the diagram window: the diagram drawn over the whole widget,
// redrawn at every size.
class CDiagramChart : public QWidget
{
    Q_OBJECT

public:
    explicit CDiagramChart(QWidget* parent = nullptr);

    void setDiagram(const Diagram::DiagramData& data, const Diagram::Colours& colours);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Diagram::DiagramData data_;
    Diagram::Colours colours_;
};

// The diagram of percentages per end of a game, or per game of a tournament:
// the Teams and Player buttons choose the lines, Save image writes the chart
// as an image file.
class CDiagramDialog : public QDialog
{
    Q_OBJECT

public:
    // A game's diagram: the document's game up to its position, its colours and
    // folders. Save image asks with message boxes over the window, or with the
    // prompts given.
    explicit CDiagramDialog(const CTALVStatsDoc& doc, QWidget* parent = nullptr);
    CDiagramDialog(const CTALVStatsDoc& doc, Prompts& prompts, QWidget* parent = nullptr);
    // Tournament form: totals is a copy of the tournament's (one index per
    // game), teams as the tournament names them; fields give the folder the
    // image is proposed in and the colours of the frame and the ice.
    CDiagramDialog(const CStatsData& totals, const Diagram::Teams& teams, bool mixedDoubles,
                   qint32 dark, qint32 light, const DocumentFields& fields, Prompts& prompts,
                   QWidget* parent = nullptr);

    // The diagram of the game window's game, modal.
    static void runForGame(CSplitFrame& frame);

    const Diagram::DiagramData& diagram() const { return data_; }
    CDiagramChart* chart() const { return chart_; }

    // The commands of the buttons.
    void pressTeams();
    void pressPlayer(int playerIndex);
    // 1 when the image was saved, 0 when cancelled or it failed (then told).
    int saveImage();

private:
    CDiagramDialog(const CGame* game, const CStatsData& stats, const Diagram::Teams& teams,
                   bool mixedDoubles, qint32 dark, qint32 light, const DocumentFields& fields,
                   Prompts* prompts, QWidget* parent);
    void build();
    void redraw();

    const CGame* game_ = nullptr; // single game; null in tournament form
    CStatsData stats_;
    Diagram::Teams teams_;
    bool mixedDoubles_ = false;
    qint32 dark_ = 0;
    qint32 light_ = 0;
    DocumentFields fields_;
    std::unique_ptr<Prompts> ownPrompts_;
    Prompts& prompts_;
    Diagram::Choice choice_;
    Diagram::DiagramData data_;

    CDiagramChart* chart_ = nullptr;
    QPushButton* close_ = nullptr;
    std::array<QPushButton*, 5> players_{};
};
