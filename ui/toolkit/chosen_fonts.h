#pragma once

// The fonts that a backend draws its controls in, each distinct one made once, whatever the number
// of controls that use it: the layout's font as chooseFont decides it against the faces that the
// system has, and the backend's default where a control names none.

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "ui/toolkit/font_choice.h"

namespace sumora::toolkit {

template <typename Made>
class ChosenFonts {
  public:
    // What the backend makes of the core's choice (a platform font, a handle).
    using Make = std::function<Made(const FontChoice& choice)>;

    ChosenFonts(Font defaultFont, HasFace systemHas, Make make)
        : default_(std::move(defaultFont)),
          systemHas_(std::move(systemHas)),
          make_(std::move(make)) {}

    // The font of a control whose layout gives `layoutFont`; asks the system for the face and
    // makes the font only the first time.
    const Made& of(const std::optional<Font>& layoutFont) {
        auto found = std::find_if(made_.begin(), made_.end(), [&layoutFont](const auto& made) {
            return made.first == layoutFont;
        });
        if (found == made_.end()) {
            Made made = make_(chooseFont(layoutFont, default_, systemHas_));
            found = made_.emplace(made_.end(), layoutFont, std::move(made));
        }
        return found->second;
    }

  private:
    Font default_;
    HasFace systemHas_;
    Make make_;
    std::vector<std::pair<std::optional<Font>, Made>> made_;
};

}  // namespace sumora::toolkit
