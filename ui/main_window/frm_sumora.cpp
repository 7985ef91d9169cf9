/*
 * Turns clicks in the game window into drill results. The constructor resolves control and menu
 * names to ids and stores a closure under each id that has a handler; click and menuClick run the
 * closure stored under the id they receive. A grid click passes its cell to Calculate, which reads
 * Mode, the option buttons and, in figure mode, the guess box, and the engine's text goes into
 * txtResult. The handlers work through window_, so bind must come before them.
 */
#include "ui/main_window/frm_sumora.h"

#include <memory>
#include <string_view>

#include "ui/about_window/about_window_layout.h"

namespace sumora::main_window {

namespace {

using engine::Operation;
using toolkit::controlId;
using toolkit::menuId;

}  // namespace

// The ids are looked up in spec_, so spec_ must stay declared ahead of them: members are
// initialised in declaration order. The closures capture this, so they are valid only while the
// form stays at its address.
FrmSumora::FrmSumora(toolkit::Application& application)
    : application_(application),
      spec_(mainWindowLayout()),
      txtYourGuess_(controlId(spec_, "txtYourGuess")),
      txtResult_(controlId(spec_, "txtResult")),
      mnuGive_(menuId(spec_, "mnuGive")),
      mnuFigure_(menuId(spec_, "mnuFigure")),
      clickHandlers_(spec_.controls.size()),
      menuHandlers_(spec_.menu.size()) {
    // Each grid button knows its row and column from here on; its caption is never read.
    for (std::int16_t row = 1; row <= kGridSize; ++row) {
        for (std::int16_t column = 1; column <= kGridSize; ++column) {
            const toolkit::ControlId id = controlId(spec_, gridButtonName(row, column));
            grid_.push_back(id);
            clickHandlers_[id] = [this, cell = GridCell{row, column}] { clickGrid(cell); };
        }
    }
    for (std::size_t i = 0; i < kOperationFaces.size(); ++i) {
        options_[i] = controlId(spec_, kOperationFaces[i].option);
        clickHandlers_[options_[i]] = [this, i] { chooseOperation(i); };
    }
    clickHandlers_[controlId(spec_, "cmdClear")] = [this] { clear(); };
    clickHandlers_[controlId(spec_, "cmdExit")] = [this] { application_.end(); };

    menuHandlers_[mnuFigure_] = [this] { figureAnswers(); };
    menuHandlers_[mnuGive_] = [this] { giveAnswers(); };
    menuHandlers_[menuId(spec_, "mnuExit")] = [this] { application_.end(); };
    menuHandlers_[menuId(spec_, "mnuAbout")] = [this] {
        application_.setFormVisible(about_window::kFormName, true);
    };
}

void FrmSumora::load() {
    // The layout already opens with mnuGive checked and the guess box disabled, so Mode alone has
    // to change from its initial figure value.
    Mode = engine::kGiveAnswers;
}

void FrmSumora::click(toolkit::ControlId control) {
    // An id without a handler, such as a label's, has an empty slot and is ignored; calling an
    // empty std::function would throw.
    if (control < clickHandlers_.size() && clickHandlers_[control]) {
        clickHandlers_[control]();
    }
}

void FrmSumora::menuClick(toolkit::MenuId item) {
    if (item < menuHandlers_.size() && menuHandlers_[item]) {
        menuHandlers_[item]();
    }
}

std::string FrmSumora::Calculate(std::int16_t X, std::int16_t Y) const {
    const std::optional<Operation> operation = chosenOperation();
    // The guess box counts only when figuring answers.
    const std::string guess =
        Mode == engine::kGiveAnswers ? std::string{} : window_->text(txtYourGuess_);
    return engine::drillResult(Mode, operation, X, Y, guess);
}

// Asks the window rather than keeping a copy, so the layout's preselected option counts before any
// click.
std::optional<Operation> FrmSumora::chosenOperation() const {
    for (std::size_t i = 0; i < kOperationFaces.size(); ++i) {
        if (window_->value(options_[i])) {
            return kOperationFaces[i].operation;
        }
    }
    return std::nullopt;
}

void FrmSumora::clickGrid(GridCell cell) {
    window_->setText(txtResult_, Calculate(cell.row, cell.column));
}

void FrmSumora::chooseOperation(std::size_t option) {
    const OperationFace& face = kOperationFaces.at(option);
    window_->setTitle(face.title);
    for (std::size_t i = 0; i < grid_.size(); ++i) {
        // Inverts the row order in which the constructor filled grid_: with ten columns, index 23
        // gives row 3, column 4.
        const auto row = static_cast<int>(i) / kGridSize + 1;
        const auto column = static_cast<int>(i) % kGridSize + 1;
        window_->setCaption(grid_[i], exerciseCaption(row, face.symbol, column));
    }
}

void FrmSumora::figureAnswers() {
    window_->setChecked(mnuGive_, false);
    window_->setChecked(mnuFigure_, true);
    window_->setEnabled(txtYourGuess_, true);
    Mode = engine::kFigureAnswers;
}

// A guess already typed stays in the disabled box, but Calculate passes an empty one in this mode.
void FrmSumora::giveAnswers() {
    window_->setChecked(mnuGive_, true);
    window_->setChecked(mnuFigure_, false);
    window_->setEnabled(txtYourGuess_, false);
    Mode = engine::kGiveAnswers;
}

// Empties both texts; Mode and the chosen operation stay as they are.
void FrmSumora::clear() {
    window_->setText(txtResult_, "");
    window_->setText(txtYourGuess_, "");
}

toolkit::FormEntry formEntry() {
    return {.name = std::string(kFormName),
            .make = [](toolkit::Application& application) -> std::unique_ptr<toolkit::Form> {
                return std::make_unique<FrmSumora>(application);
            }};
}

}  // namespace sumora::main_window
