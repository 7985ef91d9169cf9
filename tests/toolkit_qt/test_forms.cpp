/*
 * Supplies a two-form project, with its layout and pictures, that writes what the toolkit calls on
 * its forms into the caller's EventLog. The project's factories build the forms, and each form
 * hands out its own layout. A click or menu choice comes back as an index into that layout, is
 * turned into a name and logged, and may then act on the Application: show or hide the tool form,
 * open the link or end the program. The log is shared by reference, so it must outlive the project
 * and its forms.
 */
#include "tests/toolkit_qt/test_forms.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace sumora::toolkit::qt::testing {
namespace {

// A 4 by 2 picture: red, green, transparent, blue on top; the bottom row transparent but for
// one white pixel.
constexpr std::array<std::uint8_t, 8> kIconPixels = {
    1,
    2,
    IndexedImage::kTransparent,
    3,
    IndexedImage::kTransparent,
    IndexedImage::kTransparent,
    IndexedImage::kTransparent,
    15,
};
// Rows run from the top, two pixels each: transparent and white, then white and transparent. Index
// 15 gets its white from the palette set in testPointer.
constexpr std::array<std::uint8_t, 4> kPointerPixels = {IndexedImage::kTransparent, 15, 15,
                                                        IndexedImage::kTransparent};

// A control on the window's colour.
ControlSpec shared(ControlSpec spec) {
    // Overwrites whatever colours the caller put in the spec; the other fields pass through
    // unchanged.
    spec.background = kBrown;
    spec.foreground = kWhite;
    return spec;
}

ControlSpec button(std::string name, std::string caption, Rect rect, int tabPlace) {
    return {.kind = ControlKind::CommandButton,
            .name = std::move(name),
            .caption = std::move(caption),
            .rect = rect,
            .tabPlace = tabPlace};
}

// Logs before it acts, so the entry for a click precedes whatever the application does in answer.
// Ids are looked up with at(), which throws std::out_of_range for an id beyond the layout.
class TestForm final : public Form {
  public:
    TestForm(Application& app, EventLog& log) : app_(app), log_(log) {}
    [[nodiscard]] const WindowSpec& layout() const override { return spec_; }
    void bind(Window& window) override {
        // Must have run before lblLink is clicked, since click() dereferences this pointer for the
        // request's owner.
        window_ = &window;
        log_.events.emplace_back("bind");
    }
    void load() override { log_.events.emplace_back("load"); }
    void click(ControlId id) override {
        // The reference stays valid through the calls below because spec_ is const and lives as
        // long as the form.
        const std::string& name = spec_.controls.at(id).name;
        log_.events.push_back("click " + name);
        if (name == "cmdTool") {
            app_.setFormVisible(kToolForm, true);
        } else if (name == "lblLink") {
            ShellOpenRequest request;
            request.owner = window_->nativeHandle();
            request.operation = "Open";
            request.file = kLinkAddress;
            app_.shellOpen(request);
        }
    }
    void menuClick(MenuId id) override {
        // Titles and separators count too: mnuExit is entry 4, after mnuMode, mnuGive, mnuFigure
        // and mnuSep1.
        const std::string& name = spec_.menu.at(id).name;
        log_.events.push_back("menu " + name);
        if (name == "mnuExit") {
            app_.end();
        }
    }

  private:
    Application& app_;
    EventLog& log_;
    const WindowSpec spec_ = testLayout();
    Window* window_ = nullptr;
};

// A click on any of its controls hides the form again, whichever control it was. It needs no
// window of its own to do so, hence the empty bind().
class ToolForm final : public Form {
  public:
    ToolForm(Application& app, EventLog& log) : app_(app), log_(log) {}
    [[nodiscard]] const WindowSpec& layout() const override { return spec_; }
    void bind(Window& /*window*/) override {}
    void click(ControlId id) override {
        log_.events.push_back("tool click " + spec_.controls.at(id).name);
        app_.setFormVisible(kToolForm, false);
    }

  private:
    Application& app_;
    EventLog& log_;
    const WindowSpec spec_ = about_window::aboutLayout();
};

}  // namespace

// The picture is built on the first call and kept for the whole run, so the address that
// testLayout() stores in spec.icon stays good.
const IndexedImage& testIcon() {
    static const IndexedImage icon = [] {
        IndexedImage image;
        image.width = 4;
        image.height = 2;
        // Palette entries have red in the high byte, so 0xFF0000 is red here, while in a layout
        // colour the same value would be blue.
        image.palette[1] = 0xFF0000;
        image.palette[2] = 0x00FF00;
        image.palette[3] = 0x0000FF;
        image.palette[15] = 0xFFFFFF;
        image.pixels = kIconPixels;
        return image;
    }();
    return icon;
}

const PointerImage& testPointer() {
    static const PointerImage pointer = [] {
        PointerImage result;
        result.image.width = 2;
        result.image.height = 2;
        result.image.palette[15] = 0xFFFFFF;
        result.image.pixels = kPointerPixels;
        // The hot spot is column 1 of row 0, pixel 0 * 2 + 1 = 1, which is one of the white ones.
        result.hotX = 1;
        result.hotY = 0;
        return result;
    }();
    return pointer;
}

// Returns a fresh layout on each call, but the icon and pointer in it refer to the shared static
// pictures.
WindowSpec testLayout() {
    WindowSpec spec;
    spec.name = "frmTest";
    spec.title = "Toolkit Test";
    spec.clientWidth = 4500;
    spec.clientHeight = 3000;
    spec.left = 1500;
    spec.top = 1245;
    spec.background = kBrown;
    spec.icon = &testIcon();
    spec.menu = {
        {MenuEntryKind::Title, "mnuMode", "&Mode", false},
        {MenuEntryKind::Item, "mnuGive", "&Give Answer", true},
        {MenuEntryKind::Item, "mnuFigure", "&Figure Answer", false},
        {MenuEntryKind::Separator, "mnuSep1", "-", false},
        {MenuEntryKind::Item, "mnuExit", "E&xit", false},
        {MenuEntryKind::Title, "mnuHelp", "&Help", false},
        {MenuEntryKind::Item, "mnuAbout", "&About....", false},
    };

    using enum ControlKind;
    const Font resultFont{"MS Sans Serif", 9.75, 400, false, false, false, 0};
    const Font linkFont{"MS Sans Serif", 8.25, 400, false, true, false, 0};
    // A control's position in this list is the id that click() receives, while tabPlace gives a
    // separate order: cmdOne has id 4 but tab place 1. The tab places run from 0 to 17 without a
    // gap or duplicate, so a new control needs the next free one.
    spec.controls = {
        shared({.kind = Label,
                .name = "lblGuess",
                .caption = "Enter your guess:",
                .rect = {120, 480, 735, 495},
                .alignment = Alignment::Right,
                .wordWrap = true,
                .tabPlace = 15}),
        {.kind = TextBox,
         .name = "txtGuess",
         .rect = {960, 600, 1095, 285},
         .enabled = false,
         .tabPlace = 5},
        shared({.kind = Label,
                .name = "lblResult",
                .caption = "Result:",
                .rect = {240, 960, 615, 255},
                .font = resultFont,
                .tabPlace = 7}),
        {.kind = TextBox,
         .name = "txtResult",
         .rect = {960, 960, 1095, 285},
         .enabled = false,
         .tabPlace = 0,
         .accessibleName = "Result"},
        button("cmdOne", "&One", {2160, 1200, 975, 375}, 1),
        button("cmdTool", "&Tool", {3240, 1200, 975, 375}, 6),
        shared({.kind = OptionButton,
                .name = "optAlpha",
                .caption = "Alpha",
                .rect = {2280, 240, 975, 255},
                .chosen = true,
                .tabPlace = 2}),
        shared({.kind = OptionButton,
                .name = "optBeta",
                .caption = "Multiplication",
                .rect = {2280, 600, 1215, 255},
                .tabPlace = 4}),
        // Listed after the option buttons that lie on it: only the stacking puts them in front.
        shared({.kind = Frame,
                .name = "fraGroup",
                .caption = "Group",
                .rect = {2160, 0, 2160, 975},
                .tabPlace = 3}),
        button("cmdG11", "10+10", {240, 1440, 615, 375}, 8),
        {.kind = CommandButton,
         .name = "cmdG12",
         .caption = "1+2",
         .rect = {960, 1440, 615, 375},
         .enabled = false,
         .tabPlace = 9},
        button("cmdG13", "1+3", {1680, 1440, 615, 375}, 10),
        button("cmdG21", "2+1", {240, 1920, 630, 375}, 11),
        button("cmdG22", "2+2", {960, 1920, 615, 375}, 12),
        button("cmdG23", "2+3", {1680, 1920, 615, 375}, 13),
        {.kind = CommandButton,
         .name = "cmdHidden",
         .caption = "Hidden",
         .rect = {0, 0, 300, 300},
         .visible = false,
         .tabPlace = 14},
        {.kind = Frame,
         .name = "fraPlain",
         .rect = {2160, 1800, 1800, 600},
         .background = kBrown,
         .tabPlace = 16},
        {.kind = Label,
         .name = "lblLink",
         .caption = "sumora.example",
         .rect = {120, 120, 1500, 255},
         .background = kWhite,
         .foreground = kYellow,
         .parent = "fraPlain",
         .font = linkFont,
         .tabPlace = 17,
         .pointer = &testPointer()},
    };
    // The first name of a pair lies in front of the second. The labels need a pair as well,
    // because they overlap: lblGuess reaches down to 480 + 495 = 975, while lblResult starts at
    // 960.
    spec.stacking = {
        {"optAlpha", "fraGroup"},
        {"optBeta", "fraGroup"},
        {"lblGuess", "lblResult"},
    };
    // Each inner list is one row, so cmdG11 stands above cmdG21. The disabled cmdG12 leaves a gap
    // in the middle of the first row.
    spec.arrowGrid = {{"cmdG11", "cmdG12", "cmdG13"}, {"cmdG21", "cmdG22", "cmdG23"}};
    return spec;
}

// The factories capture the log by reference and make a new form on each call.
ProjectDescription testProject(EventLog& log) {
    ProjectDescription project;
    project.title = "ToolkitTest";
    project.forms = {
        {"frmTest", [&log](Application& app) { return std::make_unique<TestForm>(app, log); }},
        {std::string(kToolForm),
         [&log](Application& app) { return std::make_unique<ToolForm>(app, log); }},
    };
    // Must match a name in the forms list above.
    project.startupForm = "frmTest";
    return project;
}

}  // namespace sumora::toolkit::qt::testing
