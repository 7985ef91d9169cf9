#include "ui/toolkit/layout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace sumora::toolkit {

ControlId controlId(const WindowSpec& spec, std::string_view name) {
    const auto found = std::find_if(spec.controls.begin(), spec.controls.end(),
                                    [name](const ControlSpec& c) { return c.name == name; });
    if (found == spec.controls.end()) {
        throw std::out_of_range("no control named " + std::string(name) + " in " + spec.name);
    }
    return static_cast<ControlId>(found - spec.controls.begin());
}

MenuId menuId(const WindowSpec& spec, std::string_view name) {
    const auto found = std::find_if(spec.menu.begin(), spec.menu.end(),
                                    [name](const MenuEntry& e) { return e.name == name; });
    if (found == spec.menu.end()) {
        throw std::out_of_range("no menu entry named " + std::string(name) + " in " + spec.name);
    }
    return static_cast<MenuId>(found - spec.menu.begin());
}

}  // namespace sumora::toolkit
