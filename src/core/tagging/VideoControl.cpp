#include "VideoControl.h"

#include "core/base/Clock.h"
#include "core/base/Prompts.h"
#include "core/base/Texts.h"
#include "core/files/Document.h"

namespace {

constexpr int kNotFoundStartQuestionId = 5125;
constexpr int kStopQuestionId = 5126;
constexpr int kNotFoundStopMessageId = 5127;

} // namespace

VideoControl::VideoControl(std::shared_ptr<VideoApplication> application, Prompts& prompts,
                           ActiveDocument activeDocument)
    : application_(std::move(application)), prompts_(prompts),
      activeDocument_(std::move(activeDocument))
{}

VideoControl::~VideoControl() = default;

VideoControl::Result VideoControl::startStop()
{
    if (isBusy())
        return Result::Ignored;
    // Every wait below (a question, the keys, a message) runs the event loop,
    // in which the window of this control may close and take it along: then
    // nothing more of it is touched. The application stays while the command
    // runs, even if this control goes.
    const std::weak_ptr<bool> alive = alive_;
    const std::shared_ptr<VideoApplication> application = application_;
    busy_ = true;
    struct Done
    {
        const std::weak_ptr<bool>& alive;
        bool& busy;
        ~Done()
        {
            if (!alive.expired())
                busy = false;
        }
    } done{alive, busy_};

    const bool stopping = videoRunning_;
    if (stopping) {
        const bool stop = prompts_.askYesNo(Texts::get(kStopQuestionId), Prompts::Icon::Question,
                                            /*noIsDefault=*/true);
        if (alive.expired())
            return Result::Done;
        if (!stop)
            return Result::Declined;
    }

    const std::optional<qint64> sentAt = application->send(
        stopping ? VideoApplication::Command::Stop : VideoApplication::Command::Start);
    if (alive.expired())
        return Result::Done;

    if (stopping) {
        videoRunning_ = false;
        if (!sentAt)
            prompts_.message(Texts::get(kNotFoundStopMessageId), Prompts::Icon::Warning);
    } else if (sentAt) {
        markStart(*sentAt);
    } else {
        const bool mark =
            prompts_.askOkCancel(Texts::get(kNotFoundStartQuestionId), Prompts::Icon::Information,
                                 /*cancelIsDefault=*/true);
        if (!alive.expired() && mark)
            markStart(Clock::now() - ConfirmedStartLeadSeconds);
    }
    return Result::Done;
}

void VideoControl::markStart(qint64 time)
{
    CTALVStatsDoc* document = activeDocument_ ? activeDocument_() : nullptr;
    if (!document)
        return;
    QString outcome;
    if (document->VideoStartTime == 0)
        document->VideoStartTime = time;
    else
        outcome = QString::fromLatin1(RestartOutcome);
    document->game().AddTag(time, 0, QString::fromLatin1(StartTagName), outcome);
    document->SetModifiedFlag(true);
    videoRunning_ = true;
}
