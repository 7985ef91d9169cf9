/*
 * Sorts a window's controls from back to front as a dependency graph. Each parent link and each
 * stacking pair becomes one edge by way of inFront(), with named() turning names into indexes and
 * refusing unknown ones. The main loop then places one control per round and fails if the edges
 * close a cycle.
 */
#include "ui/toolkit/stacking_order.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/fail.h"

namespace sumora::toolkit {

namespace {

ControlId named(const WindowSpec& spec, std::string_view name) {
    const std::optional<ControlId> id = findControl(spec, name);
    if (!id) {
        fail(std::invalid_argument("the stacking of " + spec.name + " names no control " +
                                   std::string(name)));
    }
    return *id;
}

}  // namespace

std::vector<ControlId> stackingOrder(const WindowSpec& spec) {
    const std::size_t count = spec.controls.size();
    // above[c]: the controls that must lie in front of c; pending[c]: how many must lie behind.
    std::vector<std::vector<ControlId>> above(count);
    std::vector<std::size_t> pending(count, 0);
    // The two tables change together: a pair listed twice is counted twice in pending and later
    // taken off twice, so duplicates leave the order unchanged.
    const auto inFront = [&](ControlId front, ControlId behind) {
        above[behind].push_back(front);
        ++pending[front];
    };
    for (ControlId id = 0; id < count; ++id) {
        if (!spec.controls[id].parent.empty()) {
            inFront(id, named(spec, spec.controls[id].parent));
        }
    }
    for (const Stacking& pair : spec.stacking) {
        const ControlId front = named(spec, pair.front);
        const ControlId behind = named(spec, pair.behind);
        if (spec.controls[front].parent != spec.controls[behind].parent) {
            fail(std::invalid_argument("the stacking of " + spec.name + " puts " + pair.front +
                                       " in front of " + pair.behind +
                                       ", which lies in another parent"));
        }
        inFront(front, behind);
    }
    // Kahn's algorithm, always taking the earliest control that nothing has to lie behind.
    std::vector<ControlId> order;
    order.reserve(count);
    std::vector<bool> placed(count, false);
    // With controls 0, 1 and 2 and one pair that puts 0 in front of 2, pending starts as 1, 0, 0.
    // The rounds take 1, then 2, which frees 0, and the order is 1, 2, 0. Each round searches from
    // 0 again, so a freed control goes before later ones that are also free.
    while (order.size() < count) {
        ControlId next = count;
        for (ControlId id = 0; id < count; ++id) {
            if (!placed[id] && pending[id] == 0) {
                next = id;
                break;
            }
        }
        // No index equals count, so next is unchanged: each control left still waits for another.
        // A control put in front of itself ends here too.
        if (next == count) {
            fail(std::invalid_argument("the stacking pairs of " + spec.name + " form a cycle"));
        }
        placed[next] = true;
        order.push_back(next);
        for (const ControlId front : above[next]) {
            --pending[front];
        }
    }
    return order;
}

}  // namespace sumora::toolkit
