#pragma once

#include "TagButtonModel.h"
#include "VideoControl.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class CTALVStatsDoc;
class Prompts;
class VideoApplication;

// The fifteen tag buttons of the grid as the panel reaches them, row-major (row
// 1 column 1 first). The panel widget gives its buttons; tests give models.
class TagButtonGrid
{
public:
    virtual ~TagButtonGrid() = default;
    // Sets button `index` up (TagButtonModel::SetUpButton); the default of its
    // outcome caption is the button's own layout text.
    virtual void setUpButton(int index, int row, int column, const QString& rowLabel,
                             const QString& shortCaptionDefault, int colourDefault,
                             int choiceDefault) = 0;
    virtual const TagButtonModel& button(int index) const = 0;
    // Releases a running button; true when it was running.
    virtual bool stopRunning(int index) = 0;
    // The language changed: the button's texts anew, its state kept.
    virtual void renewTexts(int index, const QString& rowLabel,
                            const QString& shortCaptionDefault) = 0;
};

// The tagging panel without its widgets: the action labels, the set-up of the
// tag buttons, the start/stop video command, the tags that the buttons' presses
// and a recorded shot add to the active game's current stone, listing and
// removing tags, the status line and the review state.
class TaggingPanel
{
public:
    using ActiveDocument = VideoControl::ActiveDocument;

    static constexpr int RowCount = 5;
    static constexpr int ColumnCount = 3;
    static constexpr int ButtonCount = RowCount * ColumnCount;
    static constexpr int FirstButtonId = 3007;  // 3007 .. 3021, row-major
    static constexpr int FirstLabelId = 3030;   // the action labels 3030 .. 3034
    static constexpr int VideoButtonId = 3029;  // start/stop video
    static constexpr int ListButtonId = 3036;   // list tags
    static constexpr int RemoveButtonId = 3037; // remove last tag
    static constexpr int StatusLineId = 3035;
    static constexpr int TagSetTextId = 5120;
    static constexpr int StartVideoTipId = 5128, StopVideoTipId = 5129, ListTipId = 5130,
                         RemoveTipId = 5131;

    // What a tag button starts with before its settings say otherwise.
    struct ButtonDefaults
    {
        const char* shortCaption;
        int colour;
        int choice;
    };
    static const std::array<ButtonDefaults, ButtonCount>& buttonDefaults();
    static int indexOf(int row, int column) { return row * ColumnCount + column; } // 0-based

    TaggingPanel(TagButtonGrid& buttons, Prompts& prompts, ActiveDocument activeDocument,
                 std::shared_ptr<VideoApplication> video);
    ~TaggingPanel();

    // Reads TaggingFireOnMenu and the action labels (Setup/TaggingAction1..5;
    // the defaults are the layout's label texts) and sets the buttons up.
    void InitialUpdate(const std::array<QString, RowCount>& labelDefaults);
    // The language changed: the action labels and the buttons' texts anew (the
    // defaults are the layout's texts in the new language); the buttons keep
    // their state and running tags stay open.
    void LanguageChanged(const std::array<QString, RowCount>& labelDefaults);

    // Starts the video when it does not run, else stops it after asking.
    VideoControl::Result StartStopVideo();
    bool videoRunning() const { return video_.videoRunning(); }
    bool videoBusy() const { return video_.isBusy(); }

    // Button `index` was pressed (its face or its menu) with this outcome: a
    // closed tag window goes to the active game's current stone, the pending
    // running-tag text follows, and a fired press shows in the status line.
    void TagButtonPressed(int index, const TagPress& press);
    // A shot is being recorded (before it is stored and the position moves):
    // while a running tag was started since the last stop by menu, every
    // running button stops and its tag goes to the stone being recorded. The
    // status line is emptied.
    void ShotRecorded();
    // The active game's tags of the current stone in a message.
    void ListTags();
    // Removes the current stone's last tag after asking; true when one went.
    bool RemoveLastTag();
    // A tag was removed elsewhere (the form's command): the status line empties.
    void TagRemoved() { status_.clear(); }
    // While reviewing the tag buttons are disabled and the video button hidden.
    void EnableForReview(bool reviewing);

    QString actionLabel(int row) const { return labels_[std::size_t(row)]; }
    bool fireOnMenu() const { return fireOnMenu_; }
    QString statusLine() const { return status_; }
    QString pendingRunningText() const { return pending_; }
    bool tagButtonsEnabled() const { return !reviewing_; }
    bool videoButtonShown() const { return !reviewing_; }

private:
    void readLabels(const std::array<QString, RowCount>& labelDefaults);
    void addTag(int index);

    TagButtonGrid& buttons_;
    Prompts& prompts_;
    ActiveDocument activeDocument_;
    VideoControl video_;
    std::array<QString, RowCount> labels_;
    bool fireOnMenu_ = false;
    QString status_;
    QString pending_;
    bool reviewing_ = false;
};
