#pragma once

// Which font a control is drawn in, for every backend: the layout's own where it gives one, else
// the backend's default. A face that the layout names but the system lacks is drawn in the
// default's face and width at the layout's size, weight and style, rather than in whatever the
// system would put in its place, so that every caption still fits its control.

#include <functional>
#include <optional>
#include <string_view>

#include "ui/toolkit/layout.h"

namespace sumora::toolkit {

struct FontChoice {
    Font font;
    // Drawn in the default font's width (a backend's default may be narrowed), not the face's
    // own.
    bool defaultWidth = false;

    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

using HasFace = std::function<bool(std::string_view face)>;

[[nodiscard]] FontChoice chooseFont(const std::optional<Font>& layoutFont, const Font& defaultFont,
                                    const HasFace& systemHas);

}  // namespace sumora::toolkit
