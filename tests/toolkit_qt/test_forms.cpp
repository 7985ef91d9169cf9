#include "tests/toolkit_qt/test_forms.h"

#include <array>
#include <cstdint>
#include <memory>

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
constexpr std::array<std::uint8_t, 4> kPointerPixels = {IndexedImage::kTransparent, 15, 15,
                                                        IndexedImage::kTransparent};

ControlSpec control(ControlKind kind, std::string name, std::string caption, Rect rect,
                    int tabPlace) {
    ControlSpec spec;
    spec.kind = kind;
    spec.name = std::move(name);
    spec.caption = std::move(caption);
    spec.rect = rect;
    spec.tabPlace = tabPlace;
    return spec;
}

ControlSpec shared(ControlSpec spec, Colour foreground = kWhite) {
    spec.background = kBrown;
    spec.foreground = foreground;
    return spec;
}

class TestForm final : public Form {
  public:
    TestForm(Application& app, EventLog& log) : app_(app), log_(log) {}
    [[nodiscard]] const WindowSpec& layout() const override { return spec_; }
    void bind(Window& window) override {
        window_ = &window;
        log_.events.emplace_back("bind");
    }
    void load() override { log_.events.emplace_back("load"); }
    void click(ControlId id) override {
        const std::string& name = spec_.controls.at(id).name;
        log_.events.push_back("click " + name);
        if (name == "cmdTool") {
            app_.setFormVisible("frmTool", true);
        } else if (name == "lblLink") {
            ShellOpenRequest request;
            request.owner = window_->nativeHandle();
            request.operation = "Open";
            request.file = kLinkAddress;
            app_.shellOpen(request);
        }
    }
    void menuClick(MenuId id) override {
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

class ToolForm final : public Form {
  public:
    ToolForm(Application& app, EventLog& log) : app_(app), log_(log) {}
    [[nodiscard]] const WindowSpec& layout() const override { return spec_; }
    void bind(Window& /*window*/) override {}
    void click(ControlId id) override {
        log_.events.push_back("tool click " + spec_.controls.at(id).name);
        app_.setFormVisible("frmTool", false);
    }

  private:
    Application& app_;
    EventLog& log_;
    const WindowSpec spec_ = toolLayout();
};

}  // namespace

const IndexedImage& testIcon() {
    static const IndexedImage icon = [] {
        IndexedImage image;
        image.width = 4;
        image.height = 2;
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
        result.hotX = 1;
        result.hotY = 0;
        return result;
    }();
    return pointer;
}

WindowSpec testLayout() {
    using K = ControlKind;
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

    ControlSpec lblGuess =
        shared(control(K::Label, "lblGuess", "Enter your guess:", {120, 480, 735, 495}, 15));
    lblGuess.alignment = Alignment::Right;
    lblGuess.wordWrap = true;
    ControlSpec lblResult =
        shared(control(K::Label, "lblResult", "Result:", {240, 960, 615, 255}, 7));
    lblResult.font = Font{"MS Sans Serif", 9.75, 400, false, false, false, 0};
    ControlSpec txtResult = control(K::TextBox, "txtResult", "", {960, 960, 1095, 285}, 0);
    txtResult.enabled = false;
    txtResult.accessibleName = "Result";
    ControlSpec txtGuess = control(K::TextBox, "txtGuess", "", {960, 600, 1095, 285}, 5);
    txtGuess.enabled = false;
    ControlSpec optAlpha =
        shared(control(K::OptionButton, "optAlpha", "Alpha", {2280, 240, 975, 255}, 2));
    optAlpha.chosen = true;
    ControlSpec cmdHidden = control(K::CommandButton, "cmdHidden", "Hidden", {0, 0, 300, 300}, 14);
    cmdHidden.visible = false;
    ControlSpec lblLink =
        shared(control(K::Label, "lblLink", "sumora.example", {120, 120, 1500, 255}, 17), kYellow);
    lblLink.background = kWhite;
    lblLink.parent = "fraPlain";
    lblLink.pointer = &testPointer();
    lblLink.font = Font{"MS Sans Serif", 8.25, 400, false, true, false, 0};
    ControlSpec fraPlain = shared(control(K::Frame, "fraPlain", "", {2160, 1800, 1800, 600}, 16));
    fraPlain.foreground.reset();
    ControlSpec cmdG12 = control(K::CommandButton, "cmdG12", "1+2", {960, 1440, 615, 375}, 9);
    cmdG12.enabled = false;

    spec.controls = {
        lblGuess,
        txtGuess,
        lblResult,
        txtResult,
        control(K::CommandButton, "cmdOne", "&One", {2160, 1200, 975, 375}, 1),
        control(K::CommandButton, "cmdTool", "&Tool", {3240, 1200, 975, 375}, 6),
        optAlpha,
        shared(control(K::OptionButton, "optBeta", "Multiplication", {2280, 600, 1215, 255}, 4)),
        // Listed after the option buttons that lie on it: only the stacking puts them in front.
        shared(control(K::Frame, "fraGroup", "Group", {2160, 0, 2160, 975}, 3)),
        control(K::CommandButton, "cmdG11", "10+10", {240, 1440, 615, 375}, 8),
        cmdG12,
        control(K::CommandButton, "cmdG13", "1+3", {1680, 1440, 615, 375}, 10),
        control(K::CommandButton, "cmdG21", "2+1", {240, 1920, 630, 375}, 11),
        control(K::CommandButton, "cmdG22", "2+2", {960, 1920, 615, 375}, 12),
        control(K::CommandButton, "cmdG23", "2+3", {1680, 1920, 615, 375}, 13),
        cmdHidden,
        fraPlain,
        lblLink,
    };
    spec.stacking = {
        {"optAlpha", "fraGroup"},
        {"optBeta", "fraGroup"},
        {"lblGuess", "lblResult"},
    };
    spec.arrowGrid = {{"cmdG11", "cmdG12", "cmdG13"}, {"cmdG21", "cmdG22", "cmdG23"}};
    return spec;
}

WindowSpec toolLayout() {
    WindowSpec spec;
    spec.name = "frmTool";
    spec.title = "Tool Test";
    spec.clientWidth = 1500;
    spec.clientHeight = 900;
    spec.left = 4500;
    spec.top = 4500;
    spec.background = kBrown;
    spec.frame = WindowFrame::TitleOnlyTool;
    spec.controls = {control(ControlKind::CommandButton, "cmdOk", "&Ok", {240, 240, 975, 375}, 0)};
    return spec;
}

ProjectDescription testProject(EventLog& log) {
    ProjectDescription project;
    project.title = "ToolkitTest";
    project.forms = {
        {"frmTest", [&log](Application& app) { return std::make_unique<TestForm>(app, log); }},
        {"frmTool", [&log](Application& app) { return std::make_unique<ToolForm>(app, log); }},
    };
    project.startupForm = "frmTest";
    return project;
}

}  // namespace sumora::toolkit::qt::testing
