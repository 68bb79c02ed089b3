// A stand-in for the video-analysis application in the tests: one plain X
// window that writes what it receives to a log file, flushed line by line.
//
//   video_standin class|title|plain <log file>
//
// "class" carries the application's window class (and another title), "title"
// only its window title, "plain" neither (the program's own window in tests).
// Lines: "ready 0x<window id>" once mapped, and per key event
// "KeyPress <keysym> state=0x<modifiers> send_event=<0|1>" (or KeyRelease).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s class|title|plain <log file>\n", argv[0]);
        return 2;
    }
    const char* mode = argv[1];
    std::FILE* log = std::fopen(argv[2], "w");
    if (!log) {
        std::perror(argv[2]);
        return 1;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "video_standin: cannot open the display %s\n", XDisplayName(nullptr));
        return 1;
    }
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 10, 10, 320, 200,
                                              0, 0, WhitePixel(display, 0));
    char instance[] = "standin";
    char videoClass[] = "Dartfish::FrameworkWndClass";
    char otherClass[] = "VideoStandIn";
    XClassHint hint{instance, std::strcmp(mode, "class") == 0 ? videoClass : otherClass};
    XSetClassHint(display, window, &hint);
    XStoreName(display, window,
               std::strcmp(mode, "title") == 0 ? "Tagging - Dartfish" : "Video stand-in");
    XSelectInput(display, window, KeyPressMask | KeyReleaseMask | StructureNotifyMask);
    XMapWindow(display, window);

    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
        case MapNotify:
            std::fprintf(log, "ready 0x%lx\n", window);
            break;
        case KeyPress:
        case KeyRelease: {
            const KeySym keysym = XLookupKeysym(&event.xkey, 0);
            const char* name = XKeysymToString(keysym);
            std::fprintf(log, "%s %s state=0x%x send_event=%d\n",
                         event.type == KeyPress ? "KeyPress" : "KeyRelease",
                         name ? name : "NoSymbol", event.xkey.state, event.xkey.send_event);
            break;
        }
        default:
            continue;
        }
        std::fflush(log);
    }
}
