/*
 * Turns the names used in a window's layout into indices into its control and menu tables. The
 * find functions search from the front and give nothing for an unknown name; controlId and menuId
 * build on them and raise an error naming both the missing entry and the window.
 */
#include "ui/toolkit/layout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "base/fail.h"

namespace sumora::toolkit {

std::optional<ControlId> findControl(const WindowSpec& spec, std::string_view name) {
    const auto found = std::find_if(spec.controls.begin(), spec.controls.end(),
                                    [name](const ControlSpec& c) { return c.name == name; });
    if (found == spec.controls.end()) {
        return std::nullopt;
    }
    // The distance from the start is the id: a match on the third control gives 2. Ids therefore
    // hold only while the table keeps its order.
    return static_cast<ControlId>(found - spec.controls.begin());
}

std::optional<MenuId> findMenu(const WindowSpec& spec, std::string_view name) {
    const auto found = std::find_if(spec.menu.begin(), spec.menu.end(),
                                    [name](const MenuEntry& e) { return e.name == name; });
    if (found == spec.menu.end()) {
        return std::nullopt;
    }
    return static_cast<MenuId>(found - spec.menu.begin());
}

ControlId controlId(const WindowSpec& spec, std::string_view name) {
    const std::optional<ControlId> found = findControl(spec, name);
    if (!found) {
        // fail does not return, so the dereference below is reached only with a value.
        fail(std::out_of_range("no control named " + std::string(name) + " in " + spec.name));
    }
    return *found;
}

MenuId menuId(const WindowSpec& spec, std::string_view name) {
    const std::optional<MenuId> found = findMenu(spec, name);
    if (!found) {
        fail(std::out_of_range("no menu entry named " + std::string(name) + " in " + spec.name));
    }
    return *found;
}

}  // namespace sumora::toolkit
