#pragma once

#include "core/entry/ShotEntry.h"
#include "core/tagging/TaggingPanel.h"

#include <QWidget>

#include <array>
#include <memory>

class CTALVMFCMenuButton;
class QLabel;
class QToolButton;
class VideoApplication;

// The tagging panel of a game window: the start/stop video button, the list
// and remove buttons, the five action labels with their rows of three tag
// buttons, and the status line. The logic is a TaggingPanel; this widget lays
// the controls out (wide from WideFrom pixels, compact below), paints them in
// the form colours and shows what the panel says after every command. The shot
// entry tells it of recorded shots and review through TaggingHook.
class CTagging : public QWidget, public TaggingHook, private TagButtonGrid
{
    Q_OBJECT

public:
    static constexpr int WideFrom = 360;

    CTagging(Prompts& prompts, TaggingPanel::ActiveDocument activeDocument,
             QWidget* parent = nullptr);
    ~CTagging() override;

    TaggingPanel& panel() { return *panel_; }
    CTALVMFCMenuButton* tagButton(int row, int column) const
    {
        return buttons_[std::size_t(TaggingPanel::indexOf(row, column))];
    }
    QToolButton* videoButton() const { return video_; }
    QToolButton* listButton() const { return list_; }
    QToolButton* removeButton() const { return remove_; }
    QLabel* actionLabel(int row) const { return labels_[std::size_t(row)]; }
    QLabel* statusLine() const { return status_; }

    // The layout for a column of this width: wide from WideFrom pixels.
    void setLayoutFor(int columnWidth);
    bool wideLayout() const { return wide_; }
    // The width the panel's controls are designed for (their wide layout).
    int contentWidth() const;
    // The tag buttons' faces and the panel's background in the form colours.
    void ApplyColours(bool lookStyled);

    // TaggingHook
    void shotRecorded() override;
    void enableForReview(bool reviewing) override;
    void tagRemoved() override;

    // The driver of the video-analysis application that every panel shares: the
    // one of the platform the program runs on unless one was set (tests).
    static std::shared_ptr<VideoApplication> videoApplication();
    static void setVideoApplication(std::shared_ptr<VideoApplication> application);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // TagButtonGrid
    void setUpButton(int index, int row, int column, const QString& rowLabel,
                     const QString& shortCaptionDefault, int colourDefault,
                     int choiceDefault) override;
    const TagButtonModel& button(int index) const override;
    bool stopRunning(int index) override;
    void renewTexts(int index, const QString& rowLabel,
                    const QString& shortCaptionDefault) override;

    void buildControls();
    // The layout's texts: the labels' and the buttons' defaults.
    static std::array<QString, TaggingPanel::RowCount> labelDefaults();
    static QString captionDefault(int row, int column);
    void startStopVideo();
    void showLabels();
    void showVideoButton();
    void showCommandTips();
    void showState();
    void placeControls();
    void retranslate();

    std::unique_ptr<TaggingPanel> panel_;
    QToolButton *video_ = nullptr, *list_ = nullptr, *remove_ = nullptr;
    std::array<QLabel*, TaggingPanel::RowCount> labels_{};
    std::array<CTALVMFCMenuButton*, TaggingPanel::ButtonCount> buttons_{};
    QLabel* status_ = nullptr;
    bool wide_ = false;
    bool lookStyled_ = false;
    bool retranslatePending_ = false;
};
