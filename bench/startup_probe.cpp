// Starts a program and watches it from outside, as an X client of the same display: the time
// from exec to its main window mapped and to that window painted whole (the DAMAGE extension
// reports the program's drawing), then its peak resident memory. With --about it also opens
// the About window by keyboard, Alt+H then A (through XTEST), and times its first and second
// showing from the A key: to the Help menu closed (the key's way through the server and the
// program, the floor of any showing), to the About window mapped and to it painted.
//
// Prints one line of name=value pairs (milliseconds and KiB) for the benchmark script.
//
// With --window-manager instead of a program it measures the floor that the window manager sets
// for any showing of a window that was shown before: it maps a plain titled window of its own,
// waits until the window manager has framed and mapped it, unmaps it, and does so 21 times; it
// prints the median of the last 20 (the first showing also creates the frame).
//
// Usage: startup_probe [--about] [--settle MS] [--timeout MS] PROGRAM [ARGS...]
//        startup_probe --window-manager

#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// A moment that the wait before it has made sure of; its absence is a fault of the probe.
double millisecondsSince(Clock::time_point start, const std::optional<Clock::time_point>& end) {
    if (!end) {
        throw std::logic_error("a moment the probe waited for was not recorded");
    }
    return millisecondsSince(start, *end);
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// An XCB reply is malloc()ed and the caller has to release it with free(); wrapped here, it is
// released on every path out. A failed request yields a null reply, which gives an empty pointer
// that tests false and frees nothing.
template <typename T>
Reply<T> adopt(T* reply) {
    return Reply<T>(reply, &std::free);
}

// Owns the one link to the X server. It can be neither copied nor moved, so that the link is
// closed exactly once and the raw pointers handed out by get() stay good for the object's
// lifetime.
class Connection {
  public:
    Connection() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) {
            // xcb_connect() returns an object even when it fails, and that object has to be
            // released too. The destructor does not run for a constructor that throws, so it
            // happens here.
            xcb_disconnect(connection_);
            throw std::runtime_error("cannot connect to the X display");
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&&) = delete;
    Connection& operator=(Connection&&) = delete;
    ~Connection() { xcb_disconnect(connection_); }

    [[nodiscard]] xcb_connection_t* get() const { return connection_; }
    [[nodiscard]] xcb_window_t root() const {
        // The root of the display's first screen. The setup data belongs to the connection, so
        // nothing is freed.
        return xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }

  private:
    xcb_connection_t* connection_;
};

xcb_atom_t internAtom(xcb_connection_t* c, const char* name) {
    // The 0 asks the server to create the atom if no client has used the name yet. The probe looks
    // its atom up before it starts the program, so the name may well be new.
    const auto reply = adopt(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::optional<std::uint32_t> cardinalProperty(xcb_connection_t* c, xcb_window_t window,
                                              xcb_atom_t property) {
    const auto reply = adopt(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    // Reads one 32-bit unit. A window without the property gives a reply of format 0 and length 0,
    // and both that and a property of another width end up as "no value" instead of being misread.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) {
        return std::nullopt;
    }
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

// Keycodes of the few keys the probe types, looked up in the server's keyboard map.
class Keyboard {
  public:
    explicit Keyboard(xcb_connection_t* c) : connection_(c) {
        const xcb_setup_t* setup = xcb_get_setup(c);
        first_ = setup->min_keycode;
        // X keycodes lie between 8 and 255, so the count is at most 248 and fits the request's
        // 8-bit field.
        const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
        const auto reply = adopt(
            xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, first_, count), nullptr));
        if (!reply) {
            throw std::runtime_error("cannot read the keyboard map");
        }
        // The map is one flat list, perCode_ keysyms for each keycode, starting at first_; code()
        // relies on that layout.
        perCode_ = reply->keysyms_per_keycode;
        const std::span syms(
            xcb_get_keyboard_mapping_keysyms(reply.get()),
            static_cast<std::size_t>(xcb_get_keyboard_mapping_keysyms_length(reply.get())));
        syms_.assign(syms.begin(), syms.end());
    }

    // Finds the key by the position of its first match, dividing away the column. With first_ 8
    // and 7 keysyms per code, index 212 is row 30, so keycode 38. The column (here the third) is
    // lost: a keysym that needs Shift would give its key without the Shift, which is why the
    // chords are written with lower-case letters.
    [[nodiscard]] xcb_keycode_t code(xcb_keysym_t sym) const {
        const auto found = std::find(syms_.begin(), syms_.end(), sym);
        if (found != syms_.end()) {
            const auto index = static_cast<std::size_t>(found - syms_.begin());
            return static_cast<xcb_keycode_t>(first_ + index / perCode_);
        }
        throw std::runtime_error("no key for keysym " + std::to_string(sym));
    }

    void press(xcb_keycode_t code) const { fake(XCB_KEY_PRESS, code); }
    void release(xcb_keycode_t code) const { fake(XCB_KEY_RELEASE, code); }

  private:
    // Asks the server to act as if the key had moved, so the event takes the normal way to
    // whichever window has the focus. The request is only queued; type() flushes it.
    void fake(std::uint8_t type, xcb_keycode_t code) const {
        xcb_test_fake_input(connection_, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }

    // Borrowed: the connection has to outlive the keyboard.
    xcb_connection_t* connection_;
    xcb_keycode_t first_ = 0;
    std::uint8_t perCode_ = 1;
    std::vector<xcb_keysym_t> syms_;
};

// One top-level window of the watched program, from its mapping to its first whole paint.
struct Watched {
    xcb_damage_damage_t damage = 0;
    bool popup = false;  // override-redirect: a menu, not a window of the program's own
    bool mapped = false;
    std::optional<Clock::time_point> mappedAt;
    // Set once per mapping and cleared by the next one, so that a second showing is timed on its
    // own.
    std::optional<Clock::time_point> paintedAt;
    // Stays set when the window is mapped again; it tells about the latest showing only while
    // `mapped` is false.
    std::optional<Clock::time_point> unmappedAt;
    int width = 0;
    int height = 0;
    // Bounding box of the drawing seen since the window was mapped.
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct Options {
    bool about = false;
    bool windowManager = false;
    int settleMs = 300;
    // Limit for each single wait, not for the whole run.
    int timeoutMs = 10000;
    // Points into argv and ends with a null pointer, as execvp() requires.
    std::vector<char*> command;
};

// Stops at the first argument without a leading dash, so that the program's own options reach it
// untouched: `--settle 500 app --about` gives settleMs 500, leaves `about` false and makes the
// command app, --about. An option that lacks its value falls through to the "unknown option"
// error.
Options parse(std::span<char*> args) {
    Options options;
    std::size_t i = 1;
    for (; i < args.size() && std::string_view(args[i]).starts_with('-'); ++i) {
        const std::string arg = args[i];
        if (arg == "--about") {
            options.about = true;
        } else if (arg == "--window-manager") {
            options.windowManager = true;
        } else if (arg == "--settle" && i + 1 < args.size()) {
            options.settleMs = std::stoi(args[++i]);
        } else if (arg == "--timeout" && i + 1 < args.size()) {
            options.timeoutMs = std::stoi(args[++i]);
        } else {
            throw std::runtime_error("unknown option " + arg);
        }
    }
    options.command.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
    // Has to be tested before the closing null pointer is added, after which the list is never
    // empty.
    if (options.command.empty() && !options.windowManager) {
        throw std::runtime_error(
            "usage: startup_probe [--about] [--settle MS] [--timeout MS] PROGRAM [ARGS...]\n"
            "       startup_probe --window-manager");
    }
    options.command.push_back(nullptr);
    return options;
}

// Returns the digits of one line of /proc/PID/status as text: "VmHWM:   51234 kB" gives "51234".
// The colon is part of the match, so that a field cannot be taken for a longer one with the same
// beginning. A missing field or a process that is gone gives an empty string.
std::string statusField(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field + ":")) {
            const auto digits = line.find_first_of("0123456789");
            return digits == std::string::npos
                       ? ""
                       : line.substr(digits, line.find(' ', digits) - digits);
        }
    }
    return "";
}

// Everything here runs on one loop: waitFor() pulls events from the server, handle() turns them
// into entries of windows_ and owned_, and small conditions such as firstWindow() and openMenu()
// read those entries to decide whether the wait is over. Times are taken from the probe's own
// clock when it handles an event, so they include the event's way from the server to the probe.
class Probe {
  public:
    explicit Probe(const Options& options)
        : options_(options), keyboard_(x_.get()), pidAtom_(internAtom(x_.get(), "_NET_WM_PID")) {
        xcb_connection_t* c = x_.get();
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
        if (damage == nullptr || damage->present == 0) {
            throw std::runtime_error("the X server has no DAMAGE extension");
        }
        // Extension events are numbered from a base that the server chooses; handle() adds the
        // event's own number to it.
        damageEvent_ = damage->first_event;
        // The DAMAGE protocol wants the version agreed before any other of its requests; the
        // answer itself is not needed.
        adopt(xcb_damage_query_version_reply(
            c, xcb_damage_query_version(c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        // Reports every window created directly under the root. The sync() below makes sure that
        // this is in force before run() starts the program, so that its first window cannot slip
        // by.
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, x_.root(), XCB_CW_EVENT_MASK, &events);
        sync();
    }

    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;
    Probe(Probe&&) = delete;
    Probe& operator=(Probe&&) = delete;

    ~Probe() {
        // Only a real child may be signalled: to kill(), 0 means the probe's own process group and
        // -1, the value left by a failed fork(), every process it may reach. waitFor() sets pid_
        // to 0 once it has collected an ended program.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }

    void run() {
        // Taken before fork(), so the reported times contain the fork and the exec as well.
        start_ = Clock::now();
        pid_ = fork();
        if (pid_ < 0) {
            throw std::runtime_error("cannot fork");
        }
        if (pid_ == 0) {
            execvp(options_.command[0], options_.command.data());
            std::perror(options_.command[0]);
            // Reached only if execvp() failed. _Exit() leaves without running destructors or
            // flushing buffers that the child shares with the probe; the parent then sees an ended
            // program in waitFor().
            std::_Exit(127);
        }

        const xcb_window_t main = waitFor("the main window to be painted", [this] {
            return firstWindow([](const Watched& w) { return w.paintedAt.has_value(); });
        });
        const Watched& shown = windows_.at(main);
        std::cout << std::fixed << std::setprecision(2)
                  << "map_ms=" << millisecondsSince(start_, shown.mappedAt)
                  << " paint_ms=" << millisecondsSince(start_, shown.paintedAt);
        // Lets work that the program does after its first paint show up in the memory figures.
        std::this_thread::sleep_for(std::chrono::milliseconds(options_.settleMs));
        std::cout << " hwm_kb=" << statusField(pid_, "VmHWM")
                  << " rss_kb=" << statusField(pid_, "VmRSS");

        if (options_.about) {
            // The first showing may include building the window, the second one finds what the
            // first left behind. The names become prefixes, as in about1_menu_ms.
            for (const std::string showing : {"about1", "about2"}) {
                const Showing times = showAbout(main);
                std::cout << ' ' << showing << "_menu_ms=" << times.menuClosed << ' ' << showing
                          << "_map_ms=" << times.mapped << ' ' << showing
                          << "_paint_ms=" << times.painted;
            }
            std::cout << " about_hwm_kb=" << statusField(pid_, "VmHWM");
        }
        std::cout << '\n';
    }

  private:
    // A full round trip: the server answers requests in order, so once this reply is here all
    // earlier ones have been carried out. The focus is asked for only because the request is
    // small. Events that arrive meanwhile stay queued for waitFor().
    void sync() {
        adopt(xcb_get_input_focus_reply(x_.get(), xcb_get_input_focus(x_.get()), nullptr));
    }

    // The first watched window of the program that satisfies `test`, or XCB_NONE.
    xcb_window_t firstWindow(const std::function<bool(const Watched&)>& test,
                             xcb_window_t except = XCB_NONE) const {
        for (const auto& [id, w] : windows_) {
            // `mapped` matters because a closed window keeps its entry and its old paintedAt.
            // Without it, the second wait for the About window would end at once with the times of
            // the first.
            if (id != except && !w.popup && w.mapped && owned_.contains(id) && test(w)) {
                return id;
            }
        }
        return XCB_NONE;
    }

    // A menu of the program drawn since `since`, or XCB_NONE.
    [[nodiscard]] xcb_window_t openMenu(Clock::time_point since) const {
        for (const auto& [id, w] : windows_) {
            if (w.popup && w.mapped && owned_.contains(id) && w.paintedAt &&
                *w.paintedAt >= since) {
                return id;
            }
        }
        return XCB_NONE;
    }

    // Handles events until `done` gives a window; throws after the timeout.
    xcb_window_t waitFor(const char* what, const std::function<xcb_window_t()>& done,
                         int timeoutMs = 0) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(
                                                 timeoutMs > 0 ? timeoutMs : options_.timeoutMs);
        while (true) {
            // Empties the queue before sleeping below. This matters because a property request
            // inside handle() can pull further events off the socket, where poll() would no longer
            // see them.
            while (const auto event = adopt(xcb_poll_for_event(x_.get()))) {
                handle(event.get());
            }
            // Asked before the failure checks and before any sleep, so a condition that already
            // holds returns at once.
            if (const xcb_window_t found = done(); found != XCB_NONE) {
                return found;
            }
            if (xcb_connection_has_error(x_.get()) != 0) {
                throw std::runtime_error("lost the X connection");
            }
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                // The process has been collected, so its number may be given to another one; the
                // destructor must not signal it.
                pid_ = 0;
                throw std::runtime_error(std::string("the program ended while waiting for ") +
                                         what);
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                throw std::runtime_error(std::string("timed out waiting for ") + what);
            }
            // Wakes on an event, but after 50 ms at the latest, since the end of the program need
            // not produce one. With 120 ms left it sleeps up to 50, with 30 left up to 30.
            pollfd fd{xcb_get_file_descriptor(x_.get()), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(std::min<long long>(left.count(), 50)));
        }
    }

    void handle(const xcb_generic_event_t* event) {
        // The top bit marks events sent by another client, as window managers do with configure
        // notifications; without the mask those would match no type. Errors have type 0 and fall
        // through every branch, for instance when a window is gone before watch() reached it.
        const auto type = static_cast<std::uint8_t>(event->response_type & 0x7F);
        const auto now = Clock::now();
        if (type == XCB_CREATE_NOTIFY) {
            const auto* e = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            if (e->parent == x_.root()) {
                watch(e->window, e->width, e->height, e->override_redirect != 0);
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* e = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            const auto found = windows_.find(e->window);
            // A mapping can be reported twice, through the root and through the window itself.
            // Only the window's own report counts; it also keeps coming after a window manager has
            // moved the window into a frame, when the root no longer sees it.
            if (found != windows_.end() && e->event == e->window) {
                Watched& w = found->second;
                w.mapped = true;
                w.mappedAt = now;
                w.paintedAt.reset();
                // An inside-out box that the first drawing replaces: min() takes over its left and
                // top, max() its right and bottom.
                w.left = w.width;
                w.top = w.height;
                w.right = w.bottom = 0;
                // Read at mapping and not at creation, because a program can set the property only
                // once the window exists. Windows of other processes, such as a window manager's
                // frames, stay watched but never enter owned_. The number must be that of the
                // forked process, so PROGRAM itself has to own the windows.
                const auto pid = cardinalProperty(x_.get(), e->window, pidAtom_);
                if (pid && std::cmp_equal(*pid, pid_)) {
                    owned_.insert(e->window);
                }
            }
        } else if (type == XCB_UNMAP_NOTIFY) {
            const auto* e = reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
            const auto found = windows_.find(e->window);
            if (found != windows_.end() && e->event == e->window) {
                found->second.mapped = false;
                found->second.unmappedAt = now;
            }
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            const auto* e = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            const auto found = windows_.find(e->window);
            if (found != windows_.end() && e->event == e->window) {
                found->second.width = e->width;
                found->second.height = e->height;
            }
        } else if (type == damageEvent_ + XCB_DAMAGE_NOTIFY) {
            const auto* e = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
            const auto found = windows_.find(e->drawable);
            // Drawing into a window that is not on screen does not count towards its paint.
            if (found == windows_.end() || !found->second.mapped) {
                return;
            }
            Watched& w = found->second;
            w.left = std::min<int>(w.left, e->area.x);
            w.top = std::min<int>(w.top, e->area.y);
            w.right = std::max<int>(w.right, e->area.x + e->area.width);
            w.bottom = std::max<int>(w.bottom, e->area.y + e->area.height);
            // The event carries the size at the time of the drawing, so the test below compares
            // against that and not against an older size.
            w.width = e->geometry.width;
            w.height = e->geometry.height;
            // For a 400 by 300 window, a drawing of the upper 200 rows gives the box 0, 0, 400,
            // 200, which is not yet whole; one of the lower 100 rows then brings the bottom to 300
            // and sets the time. Later drawings leave it alone.
            if (!w.paintedAt && w.left <= 0 && w.top <= 0 && w.right >= w.width &&
                w.bottom >= w.height) {
                w.paintedAt = now;
            }
        }
    }

    // Called at creation, so that the window's own events and its drawing are already being
    // reported when it is mapped.
    void watch(xcb_window_t window, int width, int height, bool popup) {
        xcb_connection_t* c = x_.get();
        const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &events);
        Watched w;
        w.damage = xcb_generate_id(c);
        w.width = width;
        w.height = height;
        w.popup = popup;
        // Raw rectangles: every drawing is reported, nothing has to be acknowledged.
        xcb_damage_create(c, w.damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        // Without this the requests would wait in the client's buffer while the program goes on to
        // map and paint.
        xcb_flush(c);
        // Window ids can be used again after a window is destroyed; a new window then starts with
        // a fresh record.
        windows_.insert_or_assign(window, w);
    }

    // Looks all keys up first, so that an unknown one throws before any key is held down. Keys go
    // down in the given order and up in reverse: Alt down, H down, H up, Alt up.
    void type(std::initializer_list<xcb_keysym_t> chord) {
        std::vector<xcb_keycode_t> codes;
        for (const xcb_keysym_t sym : chord) {
            codes.push_back(keyboard_.code(sym));
        }
        for (const xcb_keycode_t code : codes) {
            keyboard_.press(code);
        }
        std::for_each(codes.rbegin(), codes.rend(),
                      [this](xcb_keycode_t code) { keyboard_.release(code); });
        xcb_flush(x_.get());
    }

    void focus(xcb_window_t window) {
        xcb_set_input_focus(x_.get(), XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
        // The focus has to be in place before type() sends keys, since they go to whatever window
        // holds it.
        sync();
    }

    // Opens "Help", chooses "About" and waits for the About window; returns the times from the
    // choice to the menu closed and to the window mapped and painted. Then closes the window
    // again with its "Ok" key.
    struct Showing {
        double menuClosed;  // the key's way through the server and the program: a floor
        double mapped;
        double painted;
    };

    // Expects the About window closed and leaves it closed, so that it can be called again.
    Showing showAbout(xcb_window_t main) {
        constexpr xcb_keysym_t kAlt = 0xffe9;
        constexpr xcb_keysym_t kH = 'h';
        constexpr xcb_keysym_t kA = 'a';
        constexpr xcb_keysym_t kO = 'o';
        constexpr xcb_keysym_t kEscape = 0xff1b;
        xcb_window_t menu = XCB_NONE;
        // The menu key may arrive before the window is active; try again a few times.
        for (int attempt = 1;; ++attempt) {
            focus(main);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // Taken before the keys go out, so that openMenu() accepts only a menu drawn in answer
            // to them.
            const auto asked = Clock::now();
            type({kAlt, kH});
            try {
                menu = waitFor(
                    "the Help menu to open", [this, asked] { return openMenu(asked); }, 1000);
                break;
            } catch (const std::runtime_error&) {
                // Gives up after five tries of one second each, or at once if the program has
                // ended.
                if (attempt == 5 || pid_ == 0) {
                    throw;
                }
                // Closes whatever the failed attempt may have opened, so that the next one does
                // not type into it.
                type({kEscape});
            }
        }

        const auto chosen = Clock::now();
        type({kA});
        // The main window is excluded because it is painted already and would satisfy the test
        // immediately.
        const xcb_window_t about = waitFor("the About window to be painted", [this, main] {
            return firstWindow([](const Watched& w) { return w.paintedAt.has_value(); }, main);
        });
        // The menu may close after the About window is painted, and unmappedAt is read below.
        // waitFor() takes any window other than XCB_NONE as "done", so the id returned here only
        // signals success.
        waitFor("the Help menu to close",
                [this, menu, about] { return windows_.at(menu).mapped ? XCB_NONE : about; });
        const Watched& shown = windows_.at(about);
        const Showing times{millisecondsSince(chosen, windows_.at(menu).unmappedAt),
                            millisecondsSince(chosen, shown.mappedAt),
                            millisecondsSince(chosen, shown.paintedAt)};

        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        focus(about);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        type({kAlt, kO});
        // Waits for the window to be really gone, so that the next showing starts from a closed
        // window.
        waitFor("the About window to close",
                [this, about, main] { return windows_.at(about).mapped ? XCB_NONE : main; });
        return times;
    }

    const Options& options_;
    // Declared before keyboard_ and pidAtom_, which are initialised from it, and so also closed
    // after them.
    Connection x_;
    Keyboard keyboard_;
    xcb_atom_t pidAtom_;
    std::uint8_t damageEvent_ = 0;
    Clock::time_point start_;
    pid_t pid_ = 0;
    // Entries are never removed, so references and at() stay valid after a window has closed.
    std::map<xcb_window_t, Watched> windows_;
    std::set<xcb_window_t> owned_;
};

// Waits for an event of `type` about `window`; throws after the timeout.
void awaitNotify(xcb_connection_t* c, xcb_window_t window, std::uint8_t type, int timeoutMs) {
    // Unlike Probe::waitFor(), this watches no program: it ends only with the event or the
    // deadline.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < deadline) {
        while (const auto event = adopt(xcb_poll_for_event(c))) {
            // Map and unmap notifications both carry the window right after the event window.
            const auto* e = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            if ((event->response_type & 0x7F) == type && e->window == window) {
                return;
            }
        }
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&fd, 1, 50);
    }
    throw std::runtime_error("timed out waiting for the window manager");
}

// The window asks for its own structure events. Where a window manager intercepts the map request,
// the map notification comes only once it has let the window through, so the time from request to
// notification contains its work.
void measureWindowManager(const Options& options) {
    const Connection x;
    xcb_connection_t* c = x.get();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    // The values have to stand in the order of their mask bits, background pixel before event
    // mask.
    const std::array<std::uint32_t, 2> values{screen->white_pixel, XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 100, 100, 300, 200, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values.data());
    const std::string title = "About Sumora";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(title.size()), title.data());
    std::vector<double> times;
    for (int showing = 0; showing <= 20; ++showing) {
        const auto asked = Clock::now();
        xcb_map_window(c, window);
        xcb_flush(c);
        awaitNotify(c, window, XCB_MAP_NOTIFY, options.timeoutMs);
        // Showing 0 is left out, which leaves 20 times.
        if (showing > 0) {
            times.push_back(millisecondsSince(asked, Clock::now()));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        xcb_unmap_window(c, window);
        xcb_flush(c);
        // The next map request must not go out before the window is unmapped, or there would be
        // nothing to map and no notification.
        awaitNotify(c, window, XCB_UNMAP_NOTIFY, options.timeoutMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::sort(times.begin(), times.end());
    std::cout << std::fixed << std::setprecision(2)
              << "remap_ms=" << (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2 << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Probe keeps a reference to the options, so they have to be declared before it and
        // outlive it.
        const Options options = parse(std::span(argv, static_cast<std::size_t>(argc)));
        if (options.windowManager) {
            measureWindowManager(options);
            return 0;
        }
        Probe probe(options);
        probe.run();
        return 0;
    } catch (const std::exception& error) {
        // Pushes out the figures measured so far before the error text. The probe has been
        // destroyed by then, so the watched program is already stopped.
        std::cout << std::flush;
        std::cerr << "startup_probe: " << error.what() << '\n';
        return 1;
    }
}
