#include "X11VideoApplication.h"

#include "XdoSession.h"

#include "core/base/Clock.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

namespace {

// Waits without freezing the windows: their events (painting too) are
// handled meanwhile.
void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

X11VideoApplication::X11VideoApplication(QByteArray displayName)
    : displayName_(std::move(displayName))
{}

std::shared_ptr<X11VideoApplication> X11VideoApplication::forThisPlatform()
{
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    return std::make_shared<X11VideoApplication>(x11 ? qgetenv("DISPLAY") : QByteArray());
}

std::optional<qint64> X11VideoApplication::send(Command command)
{
    if (busy_)
        return std::nullopt;
    busy_ = true;
    struct Done
    {
        bool& busy;
        ~Done() { busy = false; }
    } done{busy_};

    const std::unique_ptr<XdoSession> x = XdoSession::open(displayName_.toStdString());
    if (!x)
        return std::nullopt;
    unsigned long window = x->findByClass(WindowClass);
    if (window == 0)
        window = x->findByTitle(WindowTitle);
    if (window == 0)
        return std::nullopt;

    x->bringToFront(window);
    QElapsedTimer waited;
    waited.start();
    while (!x->isInFront(window)) {
        // Keys sent now would reach whichever window has the focus (perhaps
        // this program's, where Ctrl+Q quits): better none at all.
        if (waited.elapsed() >= FrontWaitMs)
            return std::nullopt;
        pause(20);
    }

    const char* letter = command == Command::Start ? "q" : "w";
    x->sendKey("Control_L", true);
    pause(100);
    x->sendKey(letter, true);
    pause(100);
    x->sendKey(letter, false);
    pause(100);
    x->sendKey("Control_L", false);
    const qint64 sentAt = Clock::now();

    pause(400);
    if (ownWindow_ != 0)
        x->bringToFront(ownWindow_);
    return sentAt;
}
