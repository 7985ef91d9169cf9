// frmSumora's layouts for a phone, upright and on its side, as a child uses them: every target
// large enough for a finger, every text large enough to read, the grid ten by ten in rows and
// columns, and a keypad that covers nothing. That they keep every control, caption and tab place
// is the toolkit's check of every layout (checkScreenLayouts), run here on the real layouts.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ui/main_window/main_window_layout.h"
#include "ui/main_window/main_window_screens.h"
#include "ui/toolkit/layout_check.h"
#include "ui/toolkit/layout_pixels.h"
#include "ui/toolkit/screen_layouts.h"

namespace sumora::tests {
namespace {

using toolkit::ControlKind;
using toolkit::PixelRect;
using toolkit::ScreenLayout;
using toolkit::ScreenShape;
using toolkit::WindowSpec;

constexpr int kCssDpi = 96;

// The least a child can use, in CSS pixels at the layout's natural size, which is the size that
// a phone 360 pixels wide (upright) or high (on its side) shows it at.
struct Least {
    ScreenShape shape;
    int gridWidth;
    int gridHeight;
    int controlHeight;  // command buttons and text boxes
    int optionHeight;
    int keyWidth;
    int keyHeight;
};

// clang-format off
constexpr std::array<Least, 2> kLeast{{
    {ScreenShape::Upright,   32, 32, 44, 32, 44, 44},
    {ScreenShape::OnItsSide, 38, 24, 40, 32, 36, 44},
}};
// clang-format on

const ScreenLayout& screenOf(const WindowSpec& spec, ScreenShape shape) {
    const auto found = std::find_if(spec.screens.begin(), spec.screens.end(),
                                    [shape](const ScreenLayout& s) { return s.shape == shape; });
    if (found == spec.screens.end()) {
        throw std::out_of_range("no screen layout of that shape");
    }
    return *found;
}

TEST(MainWindowScreens, BothShapesPassTheLayoutChecks) {
    const WindowSpec spec = main_window::mainWindowLayout();
    ASSERT_EQ(spec.screens.size(), 2U);
    EXPECT_EQ(spec.screens[0].shape, ScreenShape::Upright);
    EXPECT_EQ(spec.screens[1].shape, ScreenShape::OnItsSide);
    EXPECT_NO_THROW(toolkit::checkLayout(spec));
}

TEST(MainWindowScreens, EveryTargetIsLargeEnoughForAFinger) {
    const WindowSpec spec = main_window::mainWindowLayout();
    for (const Least& least : kLeast) {
        const ScreenLayout& screen = screenOf(spec, least.shape);
        const WindowSpec laid = toolkit::onScreen(spec, screen);
        std::vector<std::string> small;
        for (toolkit::ControlId id = 0; id < laid.controls.size(); ++id) {
            const toolkit::ControlSpec& control = laid.controls[id];
            const PixelRect r = toolkit::pixelsOnWindow(laid, id, kCssDpi);
            // cmdAxB: a digit after "cmd".
            const bool grid = control.name.size() > 3 &&
                              std::isdigit(static_cast<unsigned char>(control.name[3])) != 0;
            const auto need = [&](int width, int height) {
                if (r.width < width || r.height < height) {
                    small.push_back(control.name + " " + std::to_string(r.width) + "x" +
                                    std::to_string(r.height));
                }
            };
            if (grid) {
                need(least.gridWidth, least.gridHeight);
            } else if (control.kind == ControlKind::CommandButton ||
                       control.kind == ControlKind::TextBox) {
                need(44, least.controlHeight);
            } else if (control.kind == ControlKind::OptionButton) {
                need(100, least.optionHeight);
            }
        }
        for (const toolkit::Rect& key : toolkit::keypadKeyRects(screen)) {
            const PixelRect r =
                toolkit::twipsToPixels(key.left, key.top, key.width, key.height, kCssDpi);
            if (r.width < least.keyWidth || r.height < least.keyHeight) {
                small.push_back("a key " + std::to_string(r.width) + "x" +
                                std::to_string(r.height));
            }
        }
        EXPECT_EQ(small, std::vector<std::string>{})
            << (least.shape == ScreenShape::Upright ? "upright" : "on its side");
    }
}

TEST(MainWindowScreens, NoTextBelowTwelvePixels) {
    const WindowSpec spec = main_window::mainWindowLayout();
    for (const ScreenLayout& screen : spec.screens) {
        EXPECT_GE(screen.fontPoints * 96 / 72, 12.0);
        for (const toolkit::ControlSpec& control : toolkit::onScreen(spec, screen).controls) {
            if (control.font) {
                EXPECT_GE(control.font->points * 96 / 72, 12.0) << control.name;
            }
        }
    }
}

TEST(MainWindowScreens, TheGridIsTenByTenInRowsAndColumnsWithAKeypadBesideIt) {
    const WindowSpec spec = main_window::mainWindowLayout();
    for (const ScreenLayout& screen : spec.screens) {
        const WindowSpec laid = toolkit::onScreen(spec, screen);
        const auto rect = [&laid](int row, int column) {
            return laid.controls[toolkit::controlId(laid, main_window::gridButtonName(row, column))]
                .rect;
        };
        for (int row = 1; row <= main_window::kGridSize; ++row) {
            for (int column = 1; column <= main_window::kGridSize; ++column) {
                EXPECT_EQ(rect(row, column).top, rect(row, 1).top);
                EXPECT_EQ(rect(row, column).left, rect(1, column).left);
                if (column > 1) {
                    EXPECT_GT(rect(row, column).left,
                              rect(row, column - 1).left + rect(row, column - 1).width);
                }
                if (row > 1) {
                    EXPECT_GT(rect(row, column).top,
                              rect(row - 1, column).top + rect(row - 1, column).height);
                }
            }
        }
        EXPECT_EQ(toolkit::keypadKeyRects(screen).size(), toolkit::kKeypadKeys.size());
    }
}

TEST(MainWindowScreens, EachFitsItsPhoneAtItsNaturalSize) {
    // The frame: the client area, a border of 1 and the title and menu bars of 28 each; with 8
    // pixels free round it on a phone of 360 by 740 either way round.
    const WindowSpec spec = main_window::mainWindowLayout();
    const auto frame = [](const ScreenLayout& s) {
        return std::pair{toolkit::twipsToPixels(s.clientWidth, kCssDpi) + 2,
                         toolkit::twipsToPixels(s.clientHeight, kCssDpi) + 2 + 28 + 28};
    };
    EXPECT_EQ(frame(screenOf(spec, ScreenShape::Upright)), (std::pair{344, 724}));
    EXPECT_EQ(frame(screenOf(spec, ScreenShape::OnItsSide)), (std::pair{724, 344}));
}

}  // namespace
}  // namespace sumora::tests
