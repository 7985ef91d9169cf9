/*
 * Checks a WindowSpec before windows are built from it, and answers where its controls lie.
 * checkLayout runs the checks one after another and stops at the first fault, which is thrown as
 * an exception naming the window. The functions after it climb the chain of parents by name, so
 * they count on a layout that has passed: unique names, known parents and no control inside
 * itself.
 */
#include "ui/toolkit/layout_check.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/fail.h"
#include "ui/toolkit/focus_walk.h"
#include "ui/toolkit/screen_layouts.h"
#include "ui/toolkit/stacking_order.h"

namespace sumora::toolkit {

namespace {

[[noreturn]] void layoutError(const WindowSpec& spec, const std::string& what) {
    fail(std::invalid_argument("layout of " + spec.name + ": " + what));
}

// Each entry is compared only with those before it, so a pair is found at its second member. An
// empty name counts like any other: two unnamed separators are refused.
template <typename Entry>
void checkUniqueNames(const WindowSpec& spec, const std::vector<Entry>& entries, const char* what) {
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (std::any_of(entries.begin(), entry,
                        [&entry](const Entry& e) { return e.name == entry->name; })) {
            layoutError(spec, std::string("two ") + what + " are named " + entry->name);
        }
    }
}

void checkParents(const WindowSpec& spec) {
    const std::size_t count = spec.controls.size();
    for (ControlId id = 0; id < count; ++id) {
        const ControlSpec& control = spec.controls[id];
        // Up the chain of parents: a chain longer than the controls are many comes back round.
        std::string parent = control.parent;
        // The step count catches a ring that the starting control is not part of. With A in B, B
        // in C and C in B, the climb from A never meets A again, and ends when steps reaches 3,
        // the number of controls.
        for (std::size_t steps = 0; !parent.empty(); ++steps) {
            const auto found =
                std::find_if(spec.controls.begin(), spec.controls.end(),
                             [&parent](const ControlSpec& c) { return c.name == parent; });
            if (found == spec.controls.end()) {
                layoutError(spec, "control " + control.name + " lies in " + parent +
                                      ", which is no control of the window");
            }
            if (found->name == control.name || steps == count) {
                layoutError(spec, "control " + control.name + " lies inside itself");
            }
            parent = found->parent;
        }
    }
}

// The window's option buttons are one group, and exactly one of them starts chosen.
void checkOptionGroup(const WindowSpec& spec) {
    std::vector<std::string> marked;
    bool any = false;
    for (const ControlSpec& control : spec.controls) {
        if (control.kind == ControlKind::OptionButton) {
            any = true;
            if (control.chosen) {
                marked.push_back(control.name);
            }
        }
    }
    // A window without option buttons passes, since `any` stays false.
    if (any && marked.empty()) {
        layoutError(spec, "no option button is marked chosen");
    }
    if (marked.size() > 1) {
        layoutError(
            spec, "option buttons " + marked[0] + " and " + marked[1] + " are both marked chosen");
    }
}

void checkMenu(const WindowSpec& spec) {
    // Looking at the first entry is enough: once a Title leads, every later entry has one before
    // it.
    if (!spec.menu.empty() && spec.menu.front().kind != MenuEntryKind::Title) {
        layoutError(spec, "menu entry " + spec.menu.front().name + " comes before any menu title");
    }
}

// With as many places as controls and no place shared, the tab places are exactly 0 to count - 1:
// three controls must use 0, 1 and 2, labels included.
void checkTabPlaces(const WindowSpec& spec) {
    const std::size_t count = spec.controls.size();
    std::vector<const ControlSpec*> atPlace(count, nullptr);
    for (const ControlSpec& control : spec.controls) {
        if (control.tabPlace < 0 || std::cmp_greater_equal(control.tabPlace, count)) {
            layoutError(spec, "control " + control.name + " has tab place " +
                                  std::to_string(control.tabPlace) + ", outside 0 to " +
                                  std::to_string(count - 1));
        }
        // A reference to the slot, so that the assignment below records the holder in atPlace.
        const ControlSpec*& holder = atPlace[static_cast<std::size_t>(control.tabPlace)];
        if (holder != nullptr) {
            layoutError(spec, "controls " + holder->name + " and " + control.name +
                                  " share tab place " + std::to_string(control.tabPlace));
        }
        holder = &control;
    }
}

}  // namespace

void checkLayout(const WindowSpec& spec) {
    checkUniqueNames(spec, spec.controls, "controls");
    checkUniqueNames(spec, spec.menu, "menu entries");
    // Comes after the names are known to be unique, as parents are found by name.
    checkParents(spec);
    checkMenu(spec);
    checkOptionGroup(spec);
    checkTabPlaces(spec);
    // Each names the window in its own error.
    static_cast<void>(stackingOrder(spec));
    // Built only for the exceptions its constructor throws, then dropped.
    static_cast<void>(FocusWalk(spec));
    checkScreenLayouts(spec);
}

std::optional<ControlId> parentOf(const WindowSpec& spec, ControlId control) {
    const std::string& parent = spec.controls.at(control).parent;
    if (parent.empty()) {
        return std::nullopt;
    }
    return controlId(spec, parent);
}

// If control 0 lies in 2, and 1 and 2 lie on the window, the climb from 0 collects 0, 2 and
// appends them reversed; then comes 1, and 2 is skipped as placed. The order is 2, 0, 1.
std::vector<ControlId> parentsFirst(const WindowSpec& spec) {
    std::vector<ControlId> order;
    std::vector<char> placed(spec.controls.size(), 0);
    for (ControlId id = 0; id < spec.controls.size(); ++id) {
        // The control and the frames around it that are not placed yet, the outermost first.
        std::vector<ControlId> chain;
        for (std::optional<ControlId> at = id; at && placed[*at] == 0; at = parentOf(spec, *at)) {
            placed[*at] = 1;
            chain.push_back(*at);
        }
        order.insert(order.end(), chain.rbegin(), chain.rend());
    }
    return order;
}

// A named parent wins. Otherwise it is the first frame in the stacking list that the control lies
// in front of and wholly within; shared edges count as within, so a control from 400 to 600 fits a
// frame from 100 to 600.
std::optional<ControlId> frameAround(const WindowSpec& spec, ControlId control) {
    if (const std::optional<ControlId> parent = parentOf(spec, control)) {
        return parent;
    }
    const ControlSpec& inner = spec.controls.at(control);
    const Rect& r = inner.rect;
    for (const Stacking& pair : spec.stacking) {
        if (pair.front != inner.name) {
            continue;
        }
        const ControlId behind = controlId(spec, pair.behind);
        const Rect& f = spec.controls[behind].rect;
        if (spec.controls[behind].kind == ControlKind::Frame && r.left >= f.left &&
            r.top >= f.top && r.left + r.width <= f.left + f.width &&
            r.top + r.height <= f.top + f.height) {
            return behind;
        }
    }
    return std::nullopt;
}

// Only the position changes: a control at left 200 in a frame at left 1000 comes out at 1200, its
// size as stated. A ring of parents would keep this loop from ending, which is why checkParents
// must have passed.
Rect placeOnWindow(const WindowSpec& spec, ControlId control) {
    Rect rect = spec.controls.at(control).rect;
    for (std::optional<ControlId> parent = parentOf(spec, control); parent;
         parent = parentOf(spec, *parent)) {
        rect.left += spec.controls[*parent].rect.left;
        rect.top += spec.controls[*parent].rect.top;
    }
    return rect;
}

}  // namespace sumora::toolkit
