#pragma once

#include "VideoApplication.h"

#include <QString>

#include <functional>
#include <memory>

class CTALVStatsDoc;
class Prompts;

// The start/stop video command of the tagging panel without its button: asks,
// drives the video-analysis application, marks the start of the video on the
// active game and keeps whether the video runs. The panel shows the button by
// videoRunning() after each command.
class VideoControl
{
public:
    // The document of the active game window at the moment a tag is added
    // (none: no tag).
    using ActiveDocument = std::function<CTALVStatsDoc*()>;

    static constexpr int ConfirmedStartLeadSeconds = 5;
    static constexpr const char* StartTagName = "Start Video";
    static constexpr const char* RestartOutcome = "Re-Start";

    VideoControl(std::shared_ptr<VideoApplication> application, Prompts& prompts,
                 ActiveDocument activeDocument);
    ~VideoControl();

    enum class Result
    {
        Ignored,  // a command was still under way: nothing happened
        Declined, // the user kept the video running
        Done      // the command ran; videoRunning() may have changed
    };

    // Starts the video when it does not run, else stops it (after asking).
    // The application is waited for with the event loop running; a second
    // call meanwhile, from this panel or another, is ignored. A control
    // destroyed during one of its waits (its window closed) returns Done and
    // touches nothing more; a caller that may go with it checks that first.
    Result startStop();

    // The video was started from this panel and not stopped since.
    bool videoRunning() const { return videoRunning_; }
    // A command is under way (here or in the shared application driver).
    bool isBusy() const { return busy_ || application_->isBusy(); }

private:
    void markStart(qint64 time);

    std::shared_ptr<VideoApplication> application_;
    Prompts& prompts_;
    ActiveDocument activeDocument_;
    bool videoRunning_ = false;
    bool busy_ = false;
    // Expires with this object, which a window closed during the wait takes along.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
