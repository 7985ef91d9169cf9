// The forms' lifecycle with no display, on a backend that records what it is asked to do: when
// a form is built and loaded, when its window shows and hides, and how the program ends.
#include "ui/toolkit/form_registry.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace sumora::toolkit {
namespace {

using Log = std::vector<std::string>;

// Stands in for a platform window. Creation, showing, hiding and destruction end up as lines in
// the shared log, while the other setters do nothing and the getters return fixed values, so the
// tests compare sequences of lines rather than window state.
class RecordingWindow final : public Window {
  public:
    RecordingWindow(std::string name, Log& log, WindowEvents& events)
        : name_(std::move(name)), log_(log), events_(events) {}
    // The backend keeps the address of each window it builds, and each destruction writes a log
    // line, so a copy or a move would upset both.
    RecordingWindow(const RecordingWindow&) = delete;
    RecordingWindow& operator=(const RecordingWindow&) = delete;
    RecordingWindow(RecordingWindow&&) = delete;
    RecordingWindow& operator=(RecordingWindow&&) = delete;
    ~RecordingWindow() override { log_.push_back("destroy window " + name_); }

    void setTitle(std::string_view /*title*/) override {}
    void setCaption(ControlId /*control*/, std::string_view /*caption*/) override {}
    [[nodiscard]] std::string text(ControlId /*control*/) const override { return {}; }
    void setText(ControlId /*control*/, std::string_view /*text*/) override {}
    void setEnabled(ControlId /*control*/, bool /*enabled*/) override {}
    [[nodiscard]] bool value(ControlId /*control*/) const override { return false; }
    void setChecked(MenuId /*item*/, bool /*checked*/) override {}
    // Logs every call, even one that changes nothing, so showing a visible window twice gives two
    // "show" lines.
    void setVisible(bool visible) override {
        log_.push_back((visible ? "show " : "hide ") + name_);
    }
    // Derived from the name alone, so two Window objects that stand for the same form's window can
    // be compared by handle even when their addresses differ.
    [[nodiscard]] NativeHandle nativeHandle() const override {
        return std::hash<std::string>{}(name_);
    }

    [[nodiscard]] const std::string& name() const { return name_; }
    // What the platform reports.
    [[nodiscard]] WindowEvents& events() const { return events_; }

  private:
    std::string name_;
    Log& log_;
    WindowEvents& events_;
};

// Builds recording windows and hands their ownership to the caller. It keeps plain pointers by
// form name, so that a test can play the platform and raise events on a window.
class RecordingBackend final : public Backend {
  public:
    explicit RecordingBackend(Log& log) : log_(log) {}

    std::unique_ptr<Window> buildWindow(const WindowSpec& layout, WindowEvents& events,
                                        const Window* owner) override {
        // The cast gives null both for no owner and for an owner of another window class, so the
        // "owned by" suffix appears only when the registry passes the very window this backend
        // built.
        const auto* ownerWindow = dynamic_cast<const RecordingWindow*>(owner);
        log_.push_back("build " + layout.name +
                       (ownerWindow != nullptr ? " owned by " + ownerWindow->name() : ""));
        auto window = std::make_unique<RecordingWindow>(layout.name, log_, events);
        // Building the same form again, as after a restart, replaces the entry. An entry is not
        // removed when its window is destroyed.
        windows_[layout.name] = window.get();
        return window;
    }
    void activate(Window& window) override {
        // A reference cast throws std::bad_cast if the registry passes anything but a window from
        // this backend.
        log_.push_back("activate " + dynamic_cast<RecordingWindow&>(window).name());
    }
    void quit() override { log_.emplace_back("quit"); }
    void shellOpen(const ShellOpenRequest& request) override {
        log_.push_back("open " + request.file);
    }

    // Throws std::out_of_range for a form whose window was not built. The result is usable only
    // while the registry that owns the window lives.
    [[nodiscard]] WindowEvents& events(const std::string& form) const {
        return windows_.at(form)->events();
    }

  private:
    Log& log_;
    std::map<std::string, RecordingWindow*> windows_;
};

// A form whose handlers log what they hear and then run what the test asks of them.
class ScriptedForm final : public Form {
  public:
    // The layout has a name and no controls, so the ids that tests send are plain numbers to be
    // passed through.
    ScriptedForm(std::string name, Log& log) : log_(log) { spec_.name = std::move(name); }
    ScriptedForm(const ScriptedForm&) = delete;
    ScriptedForm& operator=(const ScriptedForm&) = delete;
    ScriptedForm(ScriptedForm&&) = delete;
    ScriptedForm& operator=(ScriptedForm&&) = delete;
    ~ScriptedForm() override { log_.push_back("destroy form " + spec_.name); }

    [[nodiscard]] const WindowSpec& layout() const override { return spec_; }
    void bind(Window& window) override {
        log_.push_back("bind " + spec_.name);
        bound = &window;
    }
    void load() override {
        log_.push_back("load " + spec_.name);
        // Calling an empty std::function throws, hence the check. The line is logged first, so
        // whatever the callback causes follows "load" in the log.
        if (onLoad) {
            onLoad();
        }
    }
    void click(ControlId control) override {
        log_.push_back("click " + std::to_string(control) + " " + spec_.name);
        if (onClick) {
            onClick();
        }
    }
    void menuClick(MenuId item) override {
        log_.push_back("menu " + std::to_string(item) + " " + spec_.name);
    }

    std::function<void()> onLoad;
    std::function<void()> onClick;
    // Not owned, and null until bind runs.
    Window* bound = nullptr;  // what the form was given to act on

  private:
    Log& log_;
    WindowSpec spec_;
};

// Gives each test a registry of two forms on the recording backend. A test drives the registry or
// raises window events, then compares taken() with the expected lines; calling taken() and
// ignoring the result clears the log before the step under test.
class FormRegistryTest : public ::testing::Test {
  protected:
    FormRegistryTest() { restart(); }

    // A fresh run of frmMain, the start-up form, and frmTool, on the same log.
    void restart() {
        // The old forms and windows go first. Their "destroy" lines are dropped by taken() at the
        // end.
        registry_.reset();
        ProjectDescription description;
        for (const char* name : {"frmMain", "frmTool"}) {
            // The factory captures a pointer to a string literal, which outlives the loop. It
            // reads toolLoad_ when it runs and copies it into the form, so setting toolLoad_ later
            // does not affect a form already made.
            description.forms.push_back({name, [this, name](Application& /*app*/) {
                                             auto form = std::make_unique<ScriptedForm>(name, log_);
                                             form->onLoad = std::string(name) == "frmTool"
                                                                ? toolLoad_
                                                                : std::function<void()>{};
                                             forms_[name] = form.get();
                                             return form;
                                         }});
        }
        description.startupForm = "frmMain";
        registry_ = std::make_unique<FormRegistry>(description, backend_);
        taken();
    }
    // What was logged since the last call.
    Log taken() { return std::exchange(log_, {}); }

    // Declared first and so destroyed last: the registry, declared last, goes first, and the
    // windows and forms it destroys still write here.
    Log log_;
    // Plain pointers to forms the registry owns. An entry from before a restart dangles until the
    // factory runs again for that name.
    std::map<std::string, ScriptedForm*> forms_;
    std::function<void()> toolLoad_;
    RecordingBackend backend_{log_};
    std::unique_ptr<FormRegistry> registry_;
};

TEST_F(FormRegistryTest, OnlyTheStartupFormIsBuiltAtStartAndLoadsBeforeItShows) {
    registry_->openStartupForm();
    EXPECT_EQ(taken(), (Log{"build frmMain", "bind frmMain", "load frmMain", "show frmMain"}));
    EXPECT_NE(registry_->window("frmMain"), nullptr);
    EXPECT_EQ(registry_->window("frmTool"), nullptr);
    EXPECT_EQ(registry_->form("frmTool"), nullptr);
}

TEST_F(FormRegistryTest, AFormIsBuiltOnItsFirstShowingAndKeptWhenHidden) {
    registry_->openStartupForm();
    registry_->setFormVisible("frmTool", false);  // not built: nothing to hide
    EXPECT_EQ(registry_->window("frmTool"), nullptr);
    taken();
    registry_->setFormVisible("frmTool", true);
    Window* tool = registry_->window("frmTool");
    registry_->setFormVisible("frmTool", true);
    registry_->setFormVisible("frmTool", false);
    registry_->setFormVisible("frmTool", true);
    EXPECT_EQ(registry_->window("frmTool"), tool);
    // Eight lines from four calls: the first showing gives four, the second just "show", the
    // hiding gives "hide" and "activate", and the last again just "show".
    EXPECT_EQ(taken(),
              (Log{"build frmTool owned by frmMain", "bind frmTool", "load frmTool", "show frmTool",
                   "show frmTool", "hide frmTool", "activate frmMain", "show frmTool"}));
    // Another window's close only hides it; either way the start-up window is active again.
    backend_.events("frmTool").closeRequested();
    EXPECT_FALSE(registry_->ended());
    EXPECT_EQ(taken(), (Log{"hide frmTool", "activate frmMain"}));
    // An unknown name throws even though hiding a known form that is not built is quietly
    // accepted.
    EXPECT_THROW(registry_->setFormVisible("frmNone", true), std::out_of_range);
}

TEST_F(FormRegistryTest, AFormThatHidesItsOwnWindowHidesItAsTheRegistryDoes) {
    registry_->openStartupForm();
    registry_->setFormVisible("frmTool", true);
    taken();
    // The Ok! of a tool window: its handler hides the window it was given.
    forms_["frmTool"]->bound->setVisible(false);
    forms_["frmTool"]->bound->setVisible(true);
    // RecordingWindow::setVisible logs one line and calls nothing else, so the "activate" line
    // shows that the form was bound to a window that goes through the registry.
    EXPECT_EQ(taken(), (Log{"hide frmTool", "activate frmMain", "show frmTool"}));
    // Handles are compared, not addresses, because the form's window and the registry's need not
    // be the same object.
    EXPECT_EQ(forms_["frmTool"]->bound->nativeHandle(),
              registry_->window("frmTool")->nativeHandle());
}

TEST_F(FormRegistryTest, EventsReachTheirFormUntilTheEnd) {
    registry_->openStartupForm();
    registry_->setFormVisible("frmTool", true);
    taken();
    backend_.events("frmMain").clicked(3);
    backend_.events("frmTool").menuChosen(1);
    EXPECT_EQ(taken(), (Log{"click 3 frmMain", "menu 1 frmTool"}));

    // The end, asked twice from inside a handler: every window hidden once, the loop left once.
    forms_["frmMain"]->onClick = [this] {
        registry_->end();
        registry_->end();
    };
    backend_.events("frmMain").clicked(4);
    EXPECT_TRUE(registry_->ended());
    // Hiding frmTool here brings no "activate frmMain", unlike hiding it while the program runs.
    EXPECT_EQ(taken(), (Log{"click 4 frmMain", "hide frmMain", "hide frmTool", "quit"}));
    // The windows still exist after the end, as no "destroy" line was logged, so late events can
    // arrive and must leave no trace.
    backend_.events("frmMain").clicked(5);
    backend_.events("frmTool").menuChosen(1);
    backend_.events("frmMain").closeRequested();
    registry_->setFormVisible("frmTool", true);
    registry_->end();
    EXPECT_EQ(taken(), Log{});
}

TEST_F(FormRegistryTest, ClosingTheStartupWindowEndsAllWhateverStateTheOthersAreIn) {
    struct Case {
        const char* tool;
        Log closing;
    };
    // A built window gets its "hide" line at the end even if it is already hidden; one that was
    // not built gets none.
    const std::vector<Case> cases{
        {"never built", {"hide frmMain", "quit"}},
        {"shown", {"hide frmMain", "hide frmTool", "quit"}},
        {"hidden", {"hide frmMain", "hide frmTool", "quit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        // The previous case left its registry ended, so each case needs a new one.
        restart();
        registry_->openStartupForm();
        if (std::string(c.tool) != "never built") {
            registry_->setFormVisible("frmTool", true);
        }
        // The hidden case passes through both conditions: the window is shown, which builds it,
        // and then hidden.
        if (std::string(c.tool) == "hidden") {
            registry_->setFormVisible("frmTool", false);
        }
        taken();
        backend_.events("frmMain").closeRequested();
        EXPECT_TRUE(registry_->ended());
        EXPECT_EQ(taken(), c.closing);
    }
}

TEST_F(FormRegistryTest, AnEndInLoadShowsNothing) {
    // The lambda looks up registry_ when it runs, so it ends the registry that restart() is about
    // to make.
    toolLoad_ = [this] { registry_->end(); };
    restart();
    registry_->openStartupForm();
    taken();
    registry_->setFormVisible("frmTool", true);
    // No "show frmTool" follows "load", yet the window is hidden with the rest because it was
    // already built.
    EXPECT_EQ(taken(), (Log{"build frmTool owned by frmMain", "bind frmTool", "load frmTool",
                            "hide frmMain", "hide frmTool", "quit"}));
}

TEST_F(FormRegistryTest, FormsGoBeforeTheirWindowsTheLastBuiltFirst) {
    registry_->openStartupForm();
    registry_->setFormVisible("frmTool", true);
    taken();
    registry_.reset();
    // A form holds a pointer to its window, so it goes first; frmTool's window is owned by
    // frmMain's, so it goes before its owner.
    EXPECT_EQ(taken(), (Log{"destroy form frmTool", "destroy window frmTool",
                            "destroy form frmMain", "destroy window frmMain"}));
}

TEST_F(FormRegistryTest, TheShellRequestGoesToTheBackend) {
    ShellOpenRequest request;
    request.file = "https://sumora.example";
    registry_->shellOpen(request);
    EXPECT_EQ(taken(), Log{"open https://sumora.example"});
}

TEST(FormRegistryProject, NamesMustBeUniqueAndIncludeTheStartupForm) {
    Log log;
    RecordingBackend backend(log);
    // A factory that yields no form will do, since the names alone must make the constructor
    // throw.
    const FormFactory none = [](Application& /*app*/) { return std::unique_ptr<Form>(); };
    ProjectDescription twice;
    twice.forms = {{"frmA", none}, {"frmA", none}};
    // The start-up form is in the list, which leaves the repeated name as the reason to throw.
    twice.startupForm = "frmA";
    EXPECT_THROW(FormRegistry(twice, backend), std::invalid_argument);
    ProjectDescription missing;
    missing.forms = {{"frmA", none}};
    missing.startupForm = "frmB";
    EXPECT_THROW(FormRegistry(missing, backend), std::invalid_argument);
}

}  // namespace
}  // namespace sumora::toolkit
