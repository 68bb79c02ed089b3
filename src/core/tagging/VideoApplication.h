#pragma once

#include <QtGlobal>

#include <optional>

// The outside video-analysis application on the same computer, driven by
// keystrokes. An interface, so that tests can put a scripted one in its place.
class VideoApplication
{
public:
    // Its main window is looked up by this window class first, then by this
    // exact title.
    static constexpr const char* WindowClass = "Dartfish::FrameworkWndClass";
    static constexpr const char* WindowTitle = "Tagging - Dartfish";

    enum class Command
    {
        Start, // Ctrl+q
        Stop   // Ctrl+w
    };

    virtual ~VideoApplication() = default;

    // Looks the application's main window up, brings it to the front and sends
    // it the command's keystroke (left Ctrl down, letter down, letter up, Ctrl
    // up); then the program's own window comes back to the front. The time
    // taken right after the last key event (seconds since 1970), or nothing
    // when the window was not found (or would not come to the front) and no
    // key was sent. Does not return at
    // once: it waits between the keys, while the user interface keeps running.
    virtual std::optional<qint64> send(Command command) = 0;

    // A command is being sent: a second one must wait until it is done.
    virtual bool isBusy() const = 0;
};
