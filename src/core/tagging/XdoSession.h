#pragma once

#include <memory>
#include <string>

struct xdo;

// One connection to an X display for finding another program's window,
// bringing it to the front and sending it keys as real (XTEST) key events.
// Plain C++: the X headers define Bool, Status and None, which clash with Qt's
// headers, so they stay inside the .cpp. No call ever ends the process: X
// errors (a window that vanished meanwhile) are ignored.
class XdoSession
{
public:
    // Nothing when the display cannot be opened (empty name, no server) or
    // cannot make key events (no XTEST extension).
    static std::unique_ptr<XdoSession> open(const std::string& displayName);
    ~XdoSession();
    XdoSession(const XdoSession&) = delete;
    XdoSession& operator=(const XdoSession&) = delete;

    // The first window whose WM_CLASS class (its second string) is exactly
    // className, or whose title is exactly title; 0 when there is none.
    unsigned long findByClass(const std::string& className) const;
    unsigned long findByTitle(const std::string& title) const;

    // Raises, maps (restores) and activates the window: through the window
    // manager when one supports _NET_ACTIVE_WINDOW, else by giving it the
    // input focus directly.
    void bringToFront(unsigned long window) const;
    // Whether the window is the active one or holds the input focus (itself or
    // one of its children).
    bool isInFront(unsigned long window) const;

    // Presses or releases the key of a keysym name ("Control_L", "q") as a real
    // key event, to whichever window has the focus. False when the name is not
    // a key.
    bool sendKey(const char* keysymName, bool press) const;

private:
    XdoSession(xdo* connection);
    bool windowManagerActivates() const;

    xdo* xdo_;
};
