#pragma once

// The program as a form's handlers see it, with no display: it writes down what they ask of it.

#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/window.h"

namespace sumora::tests {

class RecordingApplication final : public toolkit::Application {
  public:
    // "setFormVisible frmAbout true", "end".
    std::vector<std::string> calls;
    std::vector<toolkit::ShellOpenRequest> opens;

    void setFormVisible(std::string_view form, bool visible) override {
        calls.push_back("setFormVisible " + std::string(form) + (visible ? " true" : " false"));
    }
    void end() override { calls.emplace_back("end"); }
    void shellOpen(const toolkit::ShellOpenRequest& request) override { opens.push_back(request); }
};

}  // namespace sumora::tests
