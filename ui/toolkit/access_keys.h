#pragma once

// Access keys. In a caption "&" marks the character after it as the access key and "&&" stands
// for one literal "&"; a caption without a mark has none. Alt with that character acts on the
// control or menu title; the character without Alt never does, whatever control has the focus.
// Labels show their captions as they are, so they have no access keys, and text boxes have no
// captions.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/focus_walk.h"
#include "ui/toolkit/layout.h"

namespace sumora::toolkit {

// The caption's access key, a lower-case ASCII letter or digit, or another character as written;
// nothing when the caption marks none.
[[nodiscard]] std::optional<char32_t> accessKey(std::string_view caption);
// A typed character as access keys compare it: an ASCII capital as its small letter.
[[nodiscard]] char32_t foldedKey(char32_t typed);
// The caption as shown and as assistive technology reads it: marks removed, "&&" as one "&".
[[nodiscard]] std::string withoutAccessMarks(std::string_view caption);

// The caption as a backend that underlines the access key itself draws it: the text as shown,
// and the bytes in it of the character that the mark underlines (keyLength 0 for none).
struct ShownCaption {
    std::string text;
    std::size_t keyStart = 0;
    std::size_t keyLength = 0;

    friend bool operator==(const ShownCaption&, const ShownCaption&) = default;
};
[[nodiscard]] ShownCaption shownCaption(std::string_view caption);

struct KeyPress {
    char32_t character = 0;  // as typed; letters of either case
    bool alt = false;
    bool control = false;
};

// What an access key does.
struct AccessAction {
    enum class Kind {
        Press,     // press the control: a command button's click, an option button's choice
        Focus,     // move the focus to the control (what a frame's key does: its next place)
        OpenMenu,  // open the menu under the title `menu`
    };
    Kind kind = Kind::Press;
    ControlId control = 0;
    MenuId menu = 0;

    friend bool operator==(const AccessAction&, const AccessAction&) = default;
};

class AccessKeys {
  public:
    explicit AccessKeys(const WindowSpec& spec);

    // Keeps the keys in step with a caption that a handler changed.
    void setCaption(ControlId control, std::string_view caption);

    // Alt+character: the first available control, in the order of the tab places, whose caption
    // marks it, else the first menu title that does. Nothing for a key without Alt or with Ctrl,
    // and nothing when no caption marks the character.
    [[nodiscard]] std::optional<AccessAction> find(const KeyPress& key, const FocusWalk& walk,
                                                   const Available& available) const;

  private:
    std::vector<ControlKind> kinds_;
    std::vector<std::optional<char32_t>> controlKeys_;
    std::vector<std::optional<char32_t>> titleKeys_;  // per menu entry; only titles have one
};

}  // namespace sumora::toolkit
