// The program on the core's own desktop, driven one line at a time from the standard input, for
// the conformance table's core column (core_conformance.py). Each command is answered with one
// line: "ok", the state as JSON, or "error WHAT".
//
//   start                  the program started afresh
//   stop                   the program ended
//   state                  what the user sees now (the fields of scenarios.json's "start")
//   keys NAME...           key strokes by the table's names ("Tab", "Shift+Tab", "Alt+M", "X";
//                          "Alt" the Alt key pressed and let go alone)
//   type TEXT              the rest of the line typed, a character a key stroke
//   click CONTROL          a press and click on the control of either window
//   menu ITEM              the item's title clicked, then the item
//   activate FORM          a press on the window's title bar

#include <algorithm>
#include <array>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/project/project_description.h"
#include "tests/core_conformance/headless_desktop.h"
#include "ui/toolkit/layout.h"

namespace {

using sumora::tests::HeadlessDesktop;
using sumora::tests::HeadlessWindow;
using sumora::toolkit::Key;
using sumora::toolkit::KeyStroke;

constexpr std::string_view kMain = "frmSumora";
constexpr std::string_view kAbout = "frmAbout";

struct NamedKey {
    std::string_view name;
    KeyStroke stroke;
};

// clang-format off
constexpr std::array<NamedKey, 13> kKeys{{
    {"Tab", {.key = Key::Tab}},           {"Enter", {.key = Key::Enter}},
    {"Esc", {.key = Key::Escape}},        {"Space", {.key = Key::Space}},
    {"Up", {.key = Key::Up}},             {"Down", {.key = Key::Down}},
    {"Left", {.key = Key::Left}},         {"Right", {.key = Key::Right}},
    {"Home", {.key = Key::Home}},         {"End", {.key = Key::End}},
    {"PageUp", {.key = Key::PageUp}},     {"PageDown", {.key = Key::PageDown}},
    {"F10", {.key = Key::F10}},
}};
// clang-format on

// A key of the table (conformance.py's split_key): a named key, or a letter or digit by its
// capital, alone or after "Shift+", a letter or digit after "Alt+". A letter comes as a keyboard
// types it: in lower case, in upper case with Shift.
std::optional<KeyStroke> strokeOf(std::string_view name) {
    const bool shift = name.starts_with("Shift+");
    const bool alt = name.starts_with("Alt+");
    const std::string_view key = name.substr(shift ? 6 : alt ? 4 : 0);
    for (const NamedKey& named : kKeys) {
        if (named.name == key && !alt) {
            return KeyStroke{.key = named.stroke.key, .shift = shift};
        }
    }
    if (key.size() != 1) {
        return std::nullopt;
    }
    const char c = key[0];
    const bool letter = c >= 'A' && c <= 'Z';
    if (!letter && !(c >= '0' && c <= '9' && !shift)) {
        return std::nullopt;
    }
    return KeyStroke{.key = Key::Character,
                     .character = static_cast<char32_t>(letter && !shift ? c - 'A' + 'a' : c),
                     .shift = shift,
                     .alt = alt};
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + '"';
}

std::string field(std::string_view name, const std::string& json) {
    return quoted(name) + ": " + json;
}

std::string flag(bool on) {
    return on ? "true" : "false";
}

class Host {
  public:
    std::string run(const std::string& line) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "start") {
            desktop_.reset();
            desktop_ = std::make_unique<HeadlessDesktop>(sumora::app::projectDescription());
            return "ok";
        }
        if (command == "stop") {
            desktop_.reset();
            return "ok";
        }
        if (command == "state") {
            return state();
        }
        if (!desktop_ || desktop_->ended()) {
            return "error the program is not running";
        }
        std::string argument;
        if (command == "keys") {
            while (words >> argument) {
                if (argument == "Alt") {  // pressed and let go alone
                    desktop_->key({.key = Key::Alt, .alt = true});
                    desktop_->key({.key = Key::Alt, .released = true});
                    continue;
                }
                const std::optional<KeyStroke> stroke = strokeOf(argument);
                if (!stroke) {
                    return "error no key " + argument;
                }
                // As a keyboard sends Alt and a letter: the Alt key down, the letter, the Alt key
                // let go.
                if (stroke->alt) {
                    desktop_->key({.key = Key::Alt, .alt = true});
                }
                desktop_->key(*stroke);
                if (stroke->alt) {
                    desktop_->key({.key = Key::Alt, .released = true});
                }
            }
            return "ok";
        }
        if (command == "type") {
            const std::string text = line.substr(std::min(line.size(), command.size() + 1));
            if (std::any_of(text.begin(), text.end(),
                            [](char c) { return static_cast<unsigned char>(c) >= 0x80U; })) {
                return "error only ASCII is typed";
            }
            for (const char c : text) {
                desktop_->key({.key = c == ' ' ? Key::Space : Key::Character,
                               .character = static_cast<char32_t>(static_cast<unsigned char>(c))});
            }
            return "ok";
        }
        words >> argument;
        if (command == "click") {
            for (const std::string_view form : {kMain, kAbout}) {
                HeadlessWindow* window = desktop_->window(form);
                if (window != nullptr && window->isShown()) {
                    if (const auto id = find(window->spec().controls, argument)) {
                        desktop_->click(*window, *id);
                        return "ok";
                    }
                }
            }
            return "error no shown control " + argument;
        }
        if (command == "menu") {
            HeadlessWindow* main = desktop_->window(kMain);
            desktop_->chooseMenu(*main, sumora::toolkit::menuId(main->spec(), argument));
            return "ok";
        }
        if (command == "activate") {
            HeadlessWindow* window = desktop_->window(argument);
            if (window == nullptr || !window->isShown()) {
                return "error no shown window " + argument;
            }
            desktop_->pressTitleBar(*window);
            return "ok";
        }
        return "error no command " + command;
    }

  private:
    template <typename Controls>
    static std::optional<sumora::toolkit::ControlId> find(const Controls& controls,
                                                          std::string_view name) {
        for (sumora::toolkit::ControlId id = 0; id < controls.size(); ++id) {
            if (controls[id].name == name) {
                return id;
            }
        }
        return std::nullopt;
    }

    [[nodiscard]] std::string state() const {
        if (!desktop_ || desktop_->ended()) {
            return "{" + field("running", "false") + "}";
        }
        const HeadlessWindow& main = *desktop_->window(kMain);
        const HeadlessWindow* about = desktop_->window(kAbout);
        const sumora::toolkit::BuiltWindow* active = desktop_->desktop().active();
        std::string activeName = "null";
        std::string focusName = "null";
        if (active != nullptr) {
            activeName = quoted(active->spec().name);
            if (const auto focus = active->focused()) {
                focusName = quoted(active->controlSpec(*focus).name);
            }
        }
        const auto& spec = main.spec();
        const auto id = [&spec](std::string_view name) {
            return sumora::toolkit::controlId(spec, name);
        };
        std::string option = "null";
        if (const auto chosen = main.chosenOption()) {
            option = quoted(spec.controls[*chosen].name);
        }
        const std::array fields{
            field("running", "true"),
            field("active", activeName),
            field("about", flag(about != nullptr && about->isShown())),
            field("title", quoted(main.title())),
            field("grid_3x7", quoted(main.shown(id("cmd3x7")))),
            field("focus", focusName),
            field("option", option),
            field("guess", quoted(main.shown(id("txtYourGuess")))),
            field("result", quoted(main.shown(id("txtResult")))),
            field("guess_enabled", flag(main.enabled(id("txtYourGuess")))),
            field("give", flag(main.checked(sumora::toolkit::menuId(spec, "mnuGive")))),
            field("figure", flag(main.checked(sumora::toolkit::menuId(spec, "mnuFigure")))),
        };
        std::string json = "{";
        for (const std::string& part : fields) {
            json += (json.size() > 1 ? ", " : "") + part;
        }
        return json + "}";
    }

    std::unique_ptr<HeadlessDesktop> desktop_;
};

}  // namespace

int main() {
    Host host;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::string answer;
        try {
            answer = host.run(line);
        } catch (const std::exception& error) {
            answer = std::string("error ") + error.what();
        }
        std::cout << answer << '\n';
        std::cout.flush();  // the driver waits for each answer
    }
    return 0;
}
