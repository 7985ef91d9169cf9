#include "ui/toolkit/win32/creation_order.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace sumora::toolkit::win32 {

namespace {

bool takesFocus(ControlKind kind) {
    return kind != ControlKind::Label && kind != ControlKind::Frame;
}

// `front` must come before `behind`. A control that never takes the focus is moved rather than
// one that does, so the Tab order of the focusable controls stays that of the layout.
void putInFront(const WindowSpec& spec, std::vector<ControlId>& order, ControlId front,
                ControlId behind) {
    const auto frontAt = std::find(order.begin(), order.end(), front);
    const auto behindAt = std::find(order.begin(), order.end(), behind);
    if (frontAt < behindAt) {
        return;
    }
    if (!takesFocus(spec.controls[behind].kind)) {
        order.erase(behindAt);
        order.insert(std::next(std::find(order.begin(), order.end(), front)), behind);
    } else {
        order.erase(frontAt);
        order.insert(std::find(order.begin(), order.end(), behind), front);
    }
}

}  // namespace

std::vector<ControlId> creationOrder(const WindowSpec& spec) {
    std::vector<ControlId> order(spec.controls.size());
    std::iota(order.begin(), order.end(), ControlId{0});
    std::stable_sort(order.begin(), order.end(), [&spec](ControlId a, ControlId b) {
        return spec.controls[a].tabPlace < spec.controls[b].tabPlace;
    });

    // All option buttons of a window are one group, which must be one unbroken run.
    const auto isOption = [&spec](ControlId id) {
        return spec.controls[id].kind == ControlKind::OptionButton;
    };
    const auto firstOption = std::find_if(order.begin(), order.end(), isOption);
    if (firstOption != order.end()) {
        std::vector<ControlId> options;
        std::copy_if(firstOption, order.end(), std::back_inserter(options), isOption);
        order.erase(std::remove_if(std::next(firstOption), order.end(), isOption), order.end());
        const auto at = std::find_if(order.begin(), order.end(), isOption);
        order.insert(std::next(at), std::next(options.begin()), options.end());
    }

    // A frame's controls lie in front of it, then the layout's own stacking pairs.
    for (ControlId child = 0; child < spec.controls.size(); ++child) {
        if (!spec.controls[child].parent.empty()) {
            putInFront(spec, order, child, controlId(spec, spec.controls[child].parent));
        }
    }
    for (const Stacking& pair : spec.stacking) {
        putInFront(spec, order, controlId(spec, pair.front), controlId(spec, pair.behind));
    }
    return order;
}

}  // namespace sumora::toolkit::win32
