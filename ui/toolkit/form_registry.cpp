#include "ui/toolkit/form_registry.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/fail.h"

namespace sumora::toolkit {

// A built form and its window. The window is declared first, so the form goes before it, as the
// contract promises the form. The form is handed this, not the window itself: its own showing and
// hiding (an Ok! button's) go through the registry like every other, and so follow the same rules.
class FormRegistry::Built final : public WindowEvents, public Window {
  public:
    Built(FormRegistry& registry, const FormEntry& entry)
        : registry_(registry), name_(entry.name), form_(entry.make(registry)) {
        if (!form_) {
            fail(std::invalid_argument("the factory of form " + name_ + " made no form"));
        }
        const bool startup = name_ == registry.project_.startupForm;
        window_ = registry.backend_.buildWindow(
            form_->layout(), *this,
            startup ? nullptr : registry.window(registry.project_.startupForm));
        form_->bind(*this);
    }
    Built(const Built&) = delete;
    Built& operator=(const Built&) = delete;
    Built(Built&&) = delete;
    Built& operator=(Built&&) = delete;
    ~Built() override { form_.reset(); }

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] Window& window() const { return *window_; }
    [[nodiscard]] Form& form() const { return *form_; }

    void clicked(ControlId control) override {
        if (!registry_.ended_) {
            form_->click(control);
        }
    }
    void menuChosen(MenuId item) override {
        if (!registry_.ended_) {
            form_->menuClick(item);
        }
    }
    void closeRequested() override { registry_.closeRequested(*this); }

    void setTitle(std::string_view title) override { window_->setTitle(title); }
    void setCaption(ControlId control, std::string_view caption) override {
        window_->setCaption(control, caption);
    }
    [[nodiscard]] std::string text(ControlId control) const override {
        return window_->text(control);
    }
    void setText(ControlId control, std::string_view text) override {
        window_->setText(control, text);
    }
    void setEnabled(ControlId control, bool enabled) override {
        window_->setEnabled(control, enabled);
    }
    [[nodiscard]] bool value(ControlId control) const override { return window_->value(control); }
    void setChecked(MenuId item, bool checked) override { window_->setChecked(item, checked); }
    void setVisible(bool visible) override { registry_.setFormVisible(name_, visible); }
    [[nodiscard]] NativeHandle nativeHandle() const override { return window_->nativeHandle(); }

  private:
    FormRegistry& registry_;
    std::string name_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Form> form_;
};

FormRegistry::FormRegistry(ProjectDescription project, Backend& backend)
    : project_(std::move(project)), backend_(backend) {
    const auto& forms = project_.forms;
    for (auto entry = forms.begin(); entry != forms.end(); ++entry) {
        if (std::any_of(forms.begin(), entry,
                        [&entry](const FormEntry& e) { return e.name == entry->name; })) {
            fail(std::invalid_argument("two forms are named " + entry->name));
        }
    }
    if (std::none_of(forms.begin(), forms.end(),
                     [this](const FormEntry& e) { return e.name == project_.startupForm; })) {
        fail(std::invalid_argument("the start-up form " + project_.startupForm +
                                   " is not among the project's forms"));
    }
}

FormRegistry::~FormRegistry() {
    // Nothing reaches a form while the windows are taken down.
    ended_ = true;
    while (!built_.empty()) {
        built_.pop_back();
    }
}

FormRegistry::Built* FormRegistry::find(std::string_view form) const {
    const auto found = std::find_if(built_.begin(), built_.end(),
                                    [form](const auto& built) { return built->name() == form; });
    return found == built_.end() ? nullptr : found->get();
}

FormRegistry::Built& FormRegistry::build(const FormEntry& entry) {
    built_.push_back(std::make_unique<Built>(*this, entry));
    Built& built = *built_.back();
    built.form().load();
    return built;
}

void FormRegistry::openStartupForm() {
    setFormVisible(project_.startupForm, true);
}

Window* FormRegistry::window(std::string_view form) const {
    const Built* built = find(form);
    return built == nullptr ? nullptr : &built->window();
}

Form* FormRegistry::form(std::string_view form) const {
    const Built* built = find(form);
    return built == nullptr ? nullptr : &built->form();
}

void FormRegistry::setFormVisible(std::string_view form, bool visible) {
    const auto entry = std::find_if(project_.forms.begin(), project_.forms.end(),
                                    [form](const FormEntry& e) { return e.name == form; });
    if (entry == project_.forms.end()) {
        fail(std::out_of_range("no form named " + std::string(form)));
    }
    if (ended_) {
        return;
    }
    Built* built = find(form);
    if (built == nullptr) {
        if (!visible) {
            return;  // hiding a form that was never shown builds nothing
        }
        built = &build(*entry);
        if (ended_) {
            return;  // its Load ended the program
        }
    }
    if (visible) {
        built->window().setVisible(true);
    } else {
        hide(*built);
    }
}

void FormRegistry::hide(Built& built) {
    built.window().setVisible(false);
    // The start-up window owns every other: it is active again, whatever the platform would pick.
    if (built.name() != project_.startupForm) {
        if (Built* startup = find(project_.startupForm)) {
            backend_.activate(startup->window());
        }
    }
}

void FormRegistry::end() {
    if (ended_) {
        return;
    }
    ended_ = true;
    // Hidden, not destroyed: end() may be called from a handler of one of these windows.
    for (const auto& built : built_) {
        built->window().setVisible(false);
    }
    backend_.quit();
}

void FormRegistry::shellOpen(const ShellOpenRequest& request) {
    backend_.shellOpen(request);
}

void FormRegistry::closeRequested(Built& built) {
    // Closing the start-up window ends the program; any other window is only hidden and comes
    // back as it was.
    if (built.name() == project_.startupForm) {
        end();
    } else if (!ended_) {
        hide(built);
    }
}

}  // namespace sumora::toolkit
