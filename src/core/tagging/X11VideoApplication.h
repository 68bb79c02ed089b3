#pragma once

#include "VideoApplication.h"

#include <QByteArray>

#include <memory>

// The video-analysis application reached through an X display with libxdo:
// the window is raised, restored and activated, and the keys go out as real
// key events, with 100 ms after each of the first three and 400 ms before the
// program's own window is brought back. The pauses run the event loop, so the
// windows keep painting; send() while a command is under way sends nothing.
class X11VideoApplication : public VideoApplication
{
public:
    // The display to use (as in $DISPLAY); empty: there is none, so the window
    // is never found.
    explicit X11VideoApplication(QByteArray displayName);

    // The driver for the platform the program runs on: the X display of
    // $DISPLAY under X11; under any other platform (Wayland, offscreen) a
    // driver that never finds the window.
    static std::shared_ptr<X11VideoApplication> forThisPlatform();

    // The X window brought back to the front after the keys (0: none).
    void setOwnWindow(quint64 window) { ownWindow_ = window; }
    const QByteArray& displayName() const { return displayName_; }

    std::optional<qint64> send(Command command) override;
    bool isBusy() const override { return busy_; }

    // Most milliseconds to wait for the window to come to the front; the keys
    // are not sent to a window that does not.
    static constexpr int FrontWaitMs = 1500;

private:
    QByteArray displayName_;
    quint64 ownWindow_ = 0;
    bool busy_ = false;
};
