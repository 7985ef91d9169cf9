/*
 * Turns the "&" marks in captions into keys that can be looked up, and into the text to draw.
 * AccessKeys parses the captions of a window's controls and menu titles once, when it is built,
 * and setCaption replaces a control's key later, so find only compares stored values. Stored and
 * typed characters both pass through foldedKey, which is what makes Alt+F and Alt+f equal.
 */
#include "ui/toolkit/access_keys.h"

#include <cstddef>

namespace sumora::toolkit {

namespace {

constexpr char kMark = '&';

// How many bytes the character at `at` of UTF-8 text takes: its lead byte and the continuation
// bytes after it, as many as the lead byte announces; a malformed byte stands alone.
std::size_t characterLength(std::string_view text, std::size_t at) {
    // Unsigned, because a plain char may be negative and would then fail the comparisons with 0xC0
    // and above.
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t announced = lead >= 0xF0U ? 4 : (lead >= 0xE0U ? 3 : (lead >= 0xC0U ? 2 : 1));
    std::size_t length = 1;
    // The size test comes first, so a character cut off by the end of the text yields only the
    // bytes that are there.
    while (length < announced && at + length < text.size() &&
           (static_cast<unsigned char>(text[at + length]) & 0xC0U) == 0x80U) {
        ++length;
    }
    return length;
}

// The code point that starts at `at` in UTF-8 text; a malformed byte stands for itself.
char32_t codePointAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    char32_t value = lead;
    if (lead >= 0xF0U) {
        length = 4;
        value = lead & 0x07U;
    } else if (lead >= 0xE0U) {
        length = 3;
        value = lead & 0x0FU;
    } else if (lead >= 0xC0U) {
        length = 2;
        value = lead & 0x1FU;
    }
    if (length == 1 || at + length > text.size()) {
        return lead;
    }
    for (std::size_t i = 1; i < length; ++i) {
        // Each continuation byte adds six bits: for C3 A9 the lead leaves 3, and 3 * 64 + 0x29
        // gives 233, "é".
        value = (value << 6U) | (static_cast<unsigned char>(text[at + i]) & 0x3FU);
    }
    return value;
}

bool hasAccessKeys(ControlKind kind) {
    return kind == ControlKind::CommandButton || kind == ControlKind::OptionButton ||
           kind == ControlKind::Frame;
}

}  // namespace

std::optional<char32_t> accessKey(std::string_view caption) {
    // Stops one short of the end, so a trailing "&" marks nothing and caption[i + 1] stays in
    // range.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != kMark) {
            continue;
        }
        if (caption[i + 1] == kMark) {
            ++i;  // "&&": a literal "&"
            continue;
        }
        return foldedKey(codePointAt(caption, i + 1));
    }
    return std::nullopt;
}

std::string withoutAccessMarks(std::string_view caption) {
    return shownCaption(caption).text;
}

ShownCaption shownCaption(std::string_view caption) {
    ShownCaption shown;
    shown.text.reserve(caption.size());
    bool marked = false;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // A mark is dropped and the character after it kept, so "A&&B &C" becomes "A&B C" with
        // keyStart 4 and keyLength 1. A lone "&" at the end is shown as it is.
        if (caption[i] == kMark && i + 1 < caption.size()) {
            ++i;
            // The first mark that is not "&&" underlines the whole character after it.
            if (!marked && caption[i] != kMark) {
                marked = true;
                shown.keyStart = shown.text.size();
                shown.keyLength = characterLength(caption, i);
                shown.text.append(caption.substr(i, shown.keyLength));
                // The loop's own ++i steps over the character's last byte.
                i += shown.keyLength - 1;
                continue;
            }
        }
        shown.text += caption[i];
    }
    return shown;
}

AccessKeys::AccessKeys(const WindowSpec& spec) {
    // One entry is stored per control, with or without a key, so that a ControlId indexes both
    // vectors directly.
    kinds_.reserve(spec.controls.size());
    controlKeys_.reserve(spec.controls.size());
    for (const ControlSpec& control : spec.controls) {
        kinds_.push_back(control.kind);
        controlKeys_.push_back(hasAccessKeys(control.kind) ? accessKey(control.caption)
                                                           : std::nullopt);
    }
    titleKeys_.reserve(spec.menu.size());
    for (const MenuEntry& entry : spec.menu) {
        titleKeys_.push_back(entry.kind == MenuEntryKind::Title ? accessKey(entry.caption)
                                                                : std::nullopt);
    }
}

void AccessKeys::setCaption(ControlId control, std::string_view caption) {
    // at() throws for an unknown id, which also covers the unchecked index below, as both vectors
    // have the same length.
    if (hasAccessKeys(kinds_.at(control))) {
        controlKeys_[control] = accessKey(caption);
    }
}

std::optional<AccessAction> AccessKeys::find(const KeyPress& key, const FocusWalk& walk,
                                             const Available& available) const {
    if (!key.alt || key.control) {
        return std::nullopt;
    }
    const char32_t wanted = foldedKey(key.character);
    for (const ControlId id : walk.places()) {
        // An empty key never equals `wanted`. An unavailable control is passed over, so a later
        // control or a menu title with the same character can still answer.
        if (controlKeys_[id] != wanted || !available(id)) {
            continue;
        }
        if (kinds_[id] != ControlKind::Frame) {
            return AccessAction{.kind = AccessAction::Kind::Press, .control = id};
        }
        // A frame takes no focus itself: its key leads to the place after it.
        const std::optional<ControlId> next = walk.tab(id, TabDirection::Forward, available);
        if (next) {
            return AccessAction{.kind = AccessAction::Kind::Focus, .control = *next};
        }
        // A frame with no place to lead to still uses up the key: the menu titles are not tried.
        return std::nullopt;
    }
    for (MenuId id = 0; id < titleKeys_.size(); ++id) {
        if (titleKeys_[id] == wanted) {
            return AccessAction{.kind = AccessAction::Kind::OpenMenu, .menu = id};
        }
    }
    return std::nullopt;
}

char32_t foldedKey(char32_t typed) {
    return typed >= U'A' && typed <= U'Z' ? typed - U'A' + U'a' : typed;
}

}  // namespace sumora::toolkit
