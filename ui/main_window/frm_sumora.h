#pragma once

// frmSumora, the game window: its handlers and Calculate, the one routine that computes.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/drill.h"
#include "ui/main_window/main_window_layout.h"
#include "ui/toolkit/project.h"
#include "ui/toolkit/window.h"

namespace sumora::main_window {

class FrmSumora final : public toolkit::Form {
  public:
    explicit FrmSumora(toolkit::Application& application);

    [[nodiscard]] const toolkit::WindowSpec& layout() const override { return spec_; }
    void bind(toolkit::Window& window) override { window_ = &window; }
    void load() override;
    void click(toolkit::ControlId control) override;
    void menuClick(toolkit::MenuId item) override;

    // The text that a click on the grid button of row X, column Y writes into txtResult: the
    // answer in give mode, the verdict on txtYourGuess in figure mode, empty when no
    // operation is chosen. Reads the window's state at the moment of the call.
    // NOLINTNEXTLINE(readability-identifier-naming): the drill's established name and operands
    [[nodiscard]] std::string Calculate(std::int16_t X, std::int16_t Y) const;

    // 1 gives answers, 0 figures them.
    [[nodiscard]] int mode() const { return Mode; }

  private:
    struct GridCell {
        std::int16_t row;
        std::int16_t column;
    };

    [[nodiscard]] std::optional<engine::Operation> chosenOperation() const;
    void clickGrid(GridCell cell);
    // option: 0 to 3, in the order of kOperationFaces.
    void chooseOperation(std::size_t option);
    void figureAnswers();
    void giveAnswers();
    void clear();

    toolkit::Application& application_;
    toolkit::Window* window_ = nullptr;
    toolkit::WindowSpec spec_;

    toolkit::ControlId txtYourGuess_;
    toolkit::ControlId txtResult_;
    // optAddition, optSubtract, optMult, optDiv: the order in which the group is read.
    std::array<toolkit::ControlId, 4> options_{};
    // Grid buttons in row order, cmd1x1 first.
    std::vector<toolkit::ControlId> grid_;
    toolkit::MenuId mnuGive_;
    toolkit::MenuId mnuFigure_;

    // Indexed by ControlId and MenuId; empty for controls without a Click handler.
    std::vector<std::function<void()>> clickHandlers_;
    std::vector<std::function<void()>> menuHandlers_;

    // NOLINTNEXTLINE(readability-identifier-naming): the window's Mode, as the drill calls it
    int Mode = engine::kFigureAnswers;
};

// frmSumora's entry in the project description.
toolkit::FormEntry formEntry();

}  // namespace sumora::main_window
