#include "XdoSession.h"

extern "C" {
#include <xdo.h> // no extern "C" guard of its own
}

#include <X11/Xatom.h>

#include <cstdlib>
#include <string_view>

namespace {

int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}

// Keeps Xlib's default handler, which ends the process, away while a call
// runs: the requests go out and are answered before the handler returns.
class IgnoreErrors
{
public:
    explicit IgnoreErrors(Display* display)
        : display_(display), previous_(XSetErrorHandler(ignoreError))
    {}
    ~IgnoreErrors()
    {
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    IgnoreErrors(const IgnoreErrors&) = delete;
    IgnoreErrors& operator=(const IgnoreErrors&) = delete;

private:
    Display* display_;
    XErrorHandler previous_;
};

// An extended regular expression that matches exactly text.
std::string exactPattern(const std::string& text)
{
    std::string pattern = "^";
    for (const char c : text) {
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos)
            pattern += '\\';
        pattern += c;
    }
    return pattern + "$";
}

Window findFirst(const xdo_t* xdo, unsigned int mask, const std::string& text)
{
    const std::string pattern = exactPattern(text);
    xdo_search_t search{};
    if (mask == SEARCH_CLASS)
        search.winclass = pattern.c_str();
    else
        search.winname = pattern.c_str();
    search.searchmask = mask;
    search.require = xdo_search_t::SEARCH_ALL;
    search.max_depth = -1; // a reparenting window manager puts it two levels down
    Window* windows = nullptr;
    unsigned int count = 0;
    IgnoreErrors guard(xdo->xdpy);
    xdo_search_windows(xdo, &search, &windows, &count);
    const Window found = count > 0 ? windows[0] : 0;
    std::free(windows);
    return found;
}

} // namespace

std::unique_ptr<XdoSession> XdoSession::open(const std::string& displayName)
{
    if (displayName.empty())
        return nullptr;
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display)
        return nullptr;
    // Without XTEST no real key event can be made.
    int opcode = 0, event = 0, error = 0;
    if (!XQueryExtension(display, "XTEST", &opcode, &event, &error)) {
        XCloseDisplay(display);
        return nullptr;
    }
    xdo_t* xdo = xdo_new_with_opened_display(display, displayName.c_str(), 1);
    if (!xdo) {
        XCloseDisplay(display);
        return nullptr;
    }
    xdo->quiet = 1;
    return std::unique_ptr<XdoSession>(new XdoSession(xdo));
}

XdoSession::XdoSession(xdo* connection) : xdo_(connection) {}

XdoSession::~XdoSession()
{
    xdo_free(xdo_);
}

unsigned long XdoSession::findByClass(const std::string& className) const
{
    return findFirst(xdo_, SEARCH_CLASS, className);
}

unsigned long XdoSession::findByTitle(const std::string& title) const
{
    return findFirst(xdo_, SEARCH_NAME, title);
}

bool XdoSession::windowManagerActivates() const
{
    Display* display = xdo_->xdpy;
    IgnoreErrors guard(display);
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
    const Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM,
                           &type, &format, &count, &after, &data) == Success &&
        data && type == XA_ATOM && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i)
            found = atoms[i] == active;
    }
    if (data)
        XFree(data);
    return found;
}

void XdoSession::bringToFront(unsigned long window) const
{
    const bool managed = windowManagerActivates();
    IgnoreErrors guard(xdo_->xdpy);
    xdo_raise_window(xdo_, window);
    xdo_map_window(xdo_, window);
    XSync(xdo_->xdpy, False);
    if (managed) {
        xdo_activate_window(xdo_, window);
    } else {
        // No window manager: the window is viewable once mapped, and the focus
        // is what routes the keys to it.
        xdo_focus_window(xdo_, window);
        xdo_raise_window(xdo_, window);
    }
}

bool XdoSession::isInFront(unsigned long window) const
{
    if (windowManagerActivates()) {
        Window active = 0;
        IgnoreErrors guard(xdo_->xdpy);
        if (xdo_get_active_window(xdo_, &active) == XDO_SUCCESS && active == window)
            return true;
    }
    Display* display = xdo_->xdpy;
    IgnoreErrors guard(display);
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    // The focus may sit on a child of the window; walk up to the root.
    for (int depth = 0; focus > PointerRoot && depth < 64; ++depth) {
        if (focus == window)
            return true;
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, focus, &root, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        if (parent == root)
            return false;
        focus = parent;
    }
    return false;
}

bool XdoSession::sendKey(const char* keysymName, bool press) const
{
    if (XStringToKeysym(keysymName) == NoSymbol)
        return false;
    IgnoreErrors guard(xdo_->xdpy);
    // CURRENTWINDOW: press and release both go by XTEST to the focused window,
    // so no key is left down when the target vanishes in between.
    const int result = press ? xdo_send_keysequence_window_down(xdo_, CURRENTWINDOW, keysymName, 0)
                             : xdo_send_keysequence_window_up(xdo_, CURRENTWINDOW, keysymName, 0);
    return result == XDO_SUCCESS;
}
