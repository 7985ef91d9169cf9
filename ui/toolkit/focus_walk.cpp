/*
 * Answers where the focus would go, from orders worked out once in the constructor. A ControlId is
 * an index into the layout's controls, so kinds_ is read by id, while places_, options_ and grid_
 * are lists of ids. Nothing here moves or remembers the focus: the caller passes the current
 * control and a test of availability, which is asked anew for each candidate.
 */
#include "ui/toolkit/focus_walk.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/fail.h"

namespace sumora::toolkit {

bool takesFocus(ControlKind kind) {
    return kind != ControlKind::Label && kind != ControlKind::Frame;
}

FocusWalk::FocusWalk(const WindowSpec& spec) : places_(spec.controls.size()) {
    kinds_.reserve(spec.controls.size());
    for (const ControlSpec& control : spec.controls) {
        kinds_.push_back(control.kind);
    }
    std::iota(places_.begin(), places_.end(), ControlId{0});
    // Controls that share a tab place keep their layout order. Tab places 2, 0, 1 for ids 0, 1, 2
    // give places_ 1, 2, 0.
    std::stable_sort(places_.begin(), places_.end(), [&spec](ControlId a, ControlId b) {
        return spec.controls[a].tabPlace < spec.controls[b].tabPlace;
    });
    // Needs kinds_ filled and places_ sorted, since the copy takes its order from places_.
    std::copy_if(places_.begin(), places_.end(), std::back_inserter(options_),
                 [this](ControlId id) { return kinds_[id] == ControlKind::OptionButton; });
    for (const auto& row : spec.arrowGrid) {
        std::vector<ControlId>& ids = grid_.emplace_back();
        for (const std::string& name : row) {
            const std::optional<ControlId> id = findControl(spec, name);
            if (!id) {
                fail(std::invalid_argument("the arrow grid of " + spec.name + " names no control " +
                                           name));
            }
            ids.push_back(*id);
        }
    }
}

bool FocusWalk::canTakeFocus(ControlId id, const Available& available) const {
    // The kind is tested first, so the backend is never asked about a label or frame.
    return takesFocus(kinds_[id]) && available(id);
}

std::optional<ControlId> FocusWalk::tab(std::optional<ControlId> from, TabDirection direction,
                                        const Available& available) const {
    const std::size_t count = places_.size();
    if (count == 0) {
        return std::nullopt;
    }
    const bool forward = direction == TabDirection::Forward;
    // From nothing, start just outside the end that the walk enters first.
    std::size_t position = forward ? count - 1 : 0;
    if (from) {
        const auto found = std::find(places_.begin(), places_.end(), *from);
        if (found != places_.end()) {
            position = static_cast<std::size_t>(found - places_.begin());
        }
    }
    // Step runs up to count itself, so the last candidate is the starting place: a control that
    // alone can take the focus gets it back. Adding count before subtracting keeps the unsigned
    // sum from going below zero: with 4 places, one step back from 0 is (0 + 4 - 1) % 4 = 3.
    for (std::size_t step = 1; step <= count; ++step) {
        const std::size_t place =
            forward ? (position + step) % count : (position + count - step) % count;
        if (canTakeFocus(places_[place], available)) {
            return places_[place];
        }
    }
    return std::nullopt;
}

std::optional<ControlId> FocusWalk::first(const Available& available) const {
    return tab(std::nullopt, TabDirection::Forward, available);
}

std::optional<ControlId> FocusWalk::arrow(ControlId from, Arrow arrow,
                                          const Available& available) const {
    const std::ptrdiff_t down = arrow == Arrow::Down ? 1 : (arrow == Arrow::Up ? -1 : 0);
    const std::ptrdiff_t right = arrow == Arrow::Right ? 1 : (arrow == Arrow::Left ? -1 : 0);
    // The first row that holds the control decides; a second entry of the same control further
    // down is not reached.
    for (std::size_t row = 0; row < grid_.size(); ++row) {
        const auto found = std::find(grid_[row].begin(), grid_[row].end(), from);
        if (found == grid_[row].end()) {
            continue;
        }
        // Signed, so that a step up from row 0 gives -1 and is caught as the edge.
        auto r = static_cast<std::ptrdiff_t>(row);
        std::ptrdiff_t c = found - grid_[row].begin();
        while (true) {
            r += down;
            c += right;
            // The row is checked before it is used as an index, and the column against the row
            // just entered, because rows may differ in length. From column 2, Down into a row of
            // two controls counts as the edge.
            if (r < 0 || std::cmp_greater_equal(r, grid_.size()) || c < 0 ||
                std::cmp_greater_equal(c, grid_[static_cast<std::size_t>(r)].size())) {
                return from;
            }
            const ControlId next = grid_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (canTakeFocus(next, available)) {
                return next;
            }
        }
    }
    return std::nullopt;
}

std::optional<ControlId> FocusWalk::option(ControlId from, TabDirection direction,
                                           const Available& available) const {
    const auto found = std::find(options_.begin(), options_.end(), from);
    if (found == options_.end()) {
        return std::nullopt;
    }
    const std::size_t count = options_.size();
    const auto position = static_cast<std::size_t>(found - options_.begin());
    // Unlike in tab, step stops short of count, so the starting button is not tried again and a
    // group of one skips the loop.
    for (std::size_t step = 1; step < count; ++step) {
        const std::size_t at = direction == TabDirection::Forward
                                   ? (position + step) % count
                                   : (position + count - step) % count;
        // Availability is enough here: options_ holds option buttons alone, a kind that takes the
        // focus.
        if (available(options_[at])) {
            return options_[at];
        }
    }
    return from;
}

}  // namespace sumora::toolkit
