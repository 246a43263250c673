// Times a key from the moment it is sent (XTest) to the last pixel it makes the X server draw
// (XDamage on the root window, which an X server without a compositor, as Xvfb, damages for
// every window's drawing). The last pixel is the last damage before the screen stays still for
// the quiet time. What the screen draws by itself is not counted: before the first key the
// driver watches the still screen for 1.2 s, longer than two half periods of a text cursor's
// blinking, and damage that lies within a rectangle damaged then (a focused box's blinking
// cursor, 10 pixels wide at scale factor 1) does not count, nor does damage 3 pixels wide or less.
//   velmora_plot_latency KEY [TIMES] [QUIET_MS]     KEY as "ctrl+e", "Return", "g"
// KEY "motion:X,Y" moves the pointer instead, to X,Y and X+12,Y by turns (so that the point
// under it changes); "close:WINDOW" asks the window (its id, as xdotool prints it) to close,
// as a window manager's close button does, and times nothing.
// Prints each time in milliseconds on a line of its own.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Key {
    std::vector<KeyCode> modifiers;
    KeyCode code = 0;
};

Key Parse_key(Display* display, const std::string& name) {
    Key key;
    std::string rest = name;
    for (size_t plus; (plus = rest.find('+')) != std::string::npos; rest = rest.substr(plus + 1)) {
        const std::string mod = rest.substr(0, plus);
        const KeySym sym = mod == "ctrl" ? XK_Control_L : mod == "shift" ? XK_Shift_L : XK_Alt_L;
        key.modifiers.push_back(XKeysymToKeycode(display, sym));
    }
    key.code = XKeysymToKeycode(display, XStringToKeysym(rest.c_str()));
    return key;
}

void Press(Display* display, const Key& key) {
    for (KeyCode m : key.modifiers) XTestFakeKeyEvent(display, m, True, 0);
    XTestFakeKeyEvent(display, key.code, True, 0);
    XTestFakeKeyEvent(display, key.code, False, 0);
    for (auto m = key.modifiers.rbegin(); m != key.modifiers.rend(); ++m)
        XTestFakeKeyEvent(display, *m, False, 0);
    XFlush(display);
}

bool Within(const XRectangle& a, const XRectangle& b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width &&
           a.y + a.height <= b.y + b.height;
}

// Damage the screen makes without any input: a blinking text cursor redraws its rectangle
// every half period whatever the program is doing, and would otherwise be timed as the
// program's last pixel whenever it falls within the quiet time after an event.
struct Idle {
    std::vector<XRectangle> areas;
    bool Covers(const XRectangle& r) const {
        for (const XRectangle& a : areas)
            if (Within(r, a)) return true;
        return false;
    }
};

// Waits until the screen has stayed still for `quiet`; the time of the last counted damage.
Clock::time_point Last_damage(Display* display, int damage_event, Damage damage,
                              Clock::time_point since, Clock::duration quiet, const Idle& idle) {
    Clock::time_point last = since, still_from = Clock::now();
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != damage_event + XDamageNotify) continue;
            const auto& d = reinterpret_cast<XDamageNotifyEvent&>(event);
            const Clock::time_point now = Clock::now();
            if (d.area.width > 3 && !idle.Covers(d.area)) last = now;
            still_from = now;
        }
        XDamageSubtract(display, damage, None, None);
        XFlush(display);
        const auto left = quiet - (Clock::now() - still_from);
        if (left <= Clock::duration::zero()) return last;
        poll(&fd, 1, static_cast<int>(Ms(left)) + 1);
    }
}

// Every damage during `watch` with no input sent: what the screen draws by itself.
Idle Watch_idle(Display* display, int damage_event, Damage damage, Clock::duration watch) {
    Idle idle;
    const Clock::time_point end = Clock::now() + watch;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damage_event + XDamageNotify)
                idle.areas.push_back(reinterpret_cast<XDamageNotifyEvent&>(event).area);
        }
        XDamageSubtract(display, damage, None, None);
        XFlush(display);
        const auto left = end - Clock::now();
        if (left <= Clock::duration::zero()) return idle;
        poll(&fd, 1, static_cast<int>(Ms(left)) + 1);
    }
}

// Asks `window` to close, as a window manager does: WM_DELETE_WINDOW.
void Close(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: velmora_plot_latency KEY [TIMES] [QUIET_MS]\n");
        return 2;
    }
    const int times = argc > 2 ? std::atoi(argv[2]) : 1;
    const auto quiet = std::chrono::milliseconds(argc > 3 ? std::atoi(argv[3]) : 400);
    Display* display = XOpenDisplay(nullptr);
    int damage_event = 0, damage_error = 0, xtest[4];
    if (display == nullptr || !XDamageQueryExtension(display, &damage_event, &damage_error) ||
        !XTestQueryExtension(display, &xtest[0], &xtest[1], &xtest[2], &xtest[3])) {
        std::fprintf(stderr, "velmora_plot_latency: an X server with XTest and DAMAGE is needed\n");
        return 2;
    }
    const Damage damage =
        XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles);
    const std::string what = argv[1];
    if (what.rfind("close:", 0) == 0) {
        Close(display, static_cast<Window>(std::strtoul(what.c_str() + 6, nullptr, 0)));
        XCloseDisplay(display);
        return 0;
    }
    int x = -1, y = -1;
    if (what.rfind("motion:", 0) == 0) std::sscanf(what.c_str() + 7, "%d,%d", &x, &y);
    const Key key = x < 0 ? Parse_key(display, what) : Key{};
    Last_damage(display, damage_event, damage, Clock::now(), quiet, Idle{});
    const Idle idle = Watch_idle(display, damage_event, damage, std::chrono::milliseconds(1200));
    for (int i = 0; i < times; ++i) {
        const Clock::time_point sent = Clock::now();
        if (x >= 0) {
            XTestFakeMotionEvent(display, -1, x + (i % 2) * 12, y, 0);
            XFlush(display);
        } else {
            Press(display, key);
        }
        const Clock::time_point last =
            Last_damage(display, damage_event, damage, sent, quiet, idle);
        std::printf("%.2f\n", Ms(last - sent));
        std::fflush(stdout);
    }
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
    return 0;
}
