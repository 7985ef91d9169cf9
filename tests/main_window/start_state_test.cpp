// The window right after start, held against its layout tables in pixels at 96 DPI (15 twips
// to the pixel).

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <array>
#include <string>

#include "tests/main_window/main_window_fixture.h"
#include "ui/toolkit/qt/fonts.h"

namespace sumora::tests {
namespace {

// kBrown is compared with palette entries and with pixels of the grabbed picture alike. QColor
// equality takes in alpha as well, so both constants are plain opaque RGB.
const QColor kBrown(128, 64, 64);
const QColor kWhite(255, 255, 255);

enum class Look { Brown, Standard };

// One expected row of the band. The name also finds the widget, and pixels is relative to the
// client area, even for the option buttons drawn inside fraOper, because they are its siblings and
// not its children.
struct BandControl {
    const char* name = nullptr;
    const char* className = nullptr;
    const char* caption = nullptr;
    QRect pixels;
    Look look = Look::Standard;
    bool enabled = true;
};

// Left, Top, Width and Height divided by 15; captions as shown, "&" marks included.
const std::array<BandControl, 11> kBand{{
    {"Label1", "QLabel", "Enter your guess:", {8, 32, 49, 33}, Look::Brown, true},
    {"txtYourGuess", "QLineEdit", "", {64, 40, 73, 19}, Look::Standard, false},
    {"lblResult", "QLabel", "Result:", {16, 64, 41, 17}, Look::Brown, true},
    {"txtResult", "QLineEdit", "", {64, 64, 73, 19}, Look::Standard, false},
    {"cmdExit", "QPushButton", "E&xit", {168, 32, 65, 25}, Look::Standard, true},
    {"cmdClear", "QPushButton", "&Clear", {168, 64, 65, 25}, Look::Standard, true},
    {"fraOper", "QGroupBox", "Operation", {240, 24, 177, 65}, Look::Brown, true},
    {"optAddition", "QRadioButton", "Addition", {248, 40, 65, 17}, Look::Brown, true},
    {"optMult", "QRadioButton", "Multiplication", {328, 40, 81, 17}, Look::Brown, true},
    {"optSubtract", "QRadioButton", "Subtraction", {248, 64, 81, 17}, Look::Brown, true},
    {"optDiv", "QRadioButton", "Division", {328, 64, 81, 17}, Look::Brown, true},
}};

// Tries the kinds in turn; QAbstractButton covers push buttons and option buttons in one branch.
// Whatever is left is taken to be a line edit, so another kind of control needs its own branch
// before the last line.
QString captionOf(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
        return frame->title();
    }
    return qobject_cast<const QLineEdit*>(widget)->text();
}

// Holds the widget to the application's palette, in the two roles its kind paints with: Base and
// Text for a line edit, Button and ButtonText for a button. Both arrays need the same length, or
// the conditional has no common type.
void expectStandardColours(const QWidget* widget) {
    const QPalette standard = QApplication::palette();
    const bool edit = qobject_cast<const QLineEdit*>(widget) != nullptr;
    for (const QPalette::ColorRole role :
         edit ? std::array{QPalette::Base, QPalette::Text}
              : std::array{QPalette::Button, QPalette::ButtonText}) {
        // The group is named because color(role) alone reads the widget's current group, which is
        // Disabled for the two text boxes at start.
        EXPECT_EQ(widget->palette().color(QPalette::Active, role),
                  standard.color(QPalette::Active, role))
            << widget->objectName().toStdString() << " role " << role;
    }
}

// Asks the widget for its own background and foreground roles, so one check serves labels, option
// buttons and the frame. The palette entry alone proves little: without autoFillBackground a child
// widget would not fill its rectangle with it.
void expectBrownAndWhite(const QWidget* widget) {
    const std::string name = widget->objectName().toStdString();
    EXPECT_TRUE(widget->autoFillBackground()) << name << " has no opaque background";
    EXPECT_EQ(widget->palette().color(widget->backgroundRole()), kBrown) << name;
    EXPECT_EQ(widget->palette().color(widget->foregroundRole()), kWhite) << name;
}

using StartState = MainWindowTest;

TEST_F(StartState, WindowTitleSizePlaceAndBackground) {
    // Stops the test at any other density, since the pixel numbers below hold only where 1440
    // twips to the inch make 15 to the pixel.
    ASSERT_EQ(QApplication::primaryScreen()->logicalDotsPerInchY(), 96);
    EXPECT_EQ(top()->windowTitle(), "Sumora - Addition");
    // The client area is measured and not the top window, whose height also takes in the menu bar.
    EXPECT_EQ(window_.clientArea()->size(), QSize(503, 434));
    EXPECT_EQ(top()->pos(), QPoint(83, 117));
    EXPECT_FALSE(top()->windowIcon().isNull());
    EXPECT_TRUE(top()->isVisible());
    EXPECT_EQ(window_.clientArea()->palette().color(QPalette::Window), kBrown);
    // Sizable: minimise, maximise and close, and no fixed size.
    EXPECT_TRUE(top()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(top()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // A window of fixed size would have equal minimum and maximum sizes.
    EXPECT_NE(top()->minimumSize(), top()->maximumSize());
    // 11 controls of the band and 100 of the grid. children() lists direct children only, so a
    // control nested in the frame, or a stray helper object, would change the count.
    EXPECT_EQ(window_.clientArea()->children().size(), 111);
}

TEST_F(StartState, BandAboveTheGrid) {
    for (const BandControl& row : kBand) {
        SCOPED_TRACE(row.name);
        const QWidget* widget = control(row.name);
        EXPECT_EQ(widget->objectName(), row.name);
        // The class name must match exactly, so a subclass with its own Q_OBJECT would fail here
        // although qobject_cast would accept it.
        EXPECT_STREQ(widget->metaObject()->className(), row.className);
        EXPECT_EQ(widget->parentWidget(), window_.clientArea());
        EXPECT_EQ(captionOf(widget), row.caption);
        EXPECT_EQ(widget->geometry(), row.pixels);
        EXPECT_EQ(widget->isEnabled(), row.enabled);
        EXPECT_TRUE(widget->isVisible());
        if (row.look == Look::Brown) {
            expectBrownAndWhite(widget);
        } else {
            expectStandardColours(widget);
        }
    }
    const auto* label1 = qobject_cast<const QLabel*>(control("Label1"));
    EXPECT_TRUE(label1->wordWrap());
    EXPECT_TRUE(label1->alignment().testFlag(Qt::AlignRight));
    const auto* lblResult = qobject_cast<const QLabel*>(control("lblResult"));
    EXPECT_FALSE(lblResult->wordWrap());
    EXPECT_TRUE(lblResult->alignment().testFlag(Qt::AlignLeft));
    EXPECT_TRUE(option("optAddition")->isChecked());
    for (const char* other : {"optMult", "optSubtract", "optDiv"}) {
        EXPECT_FALSE(option(other)->isChecked()) << other;
    }
    EXPECT_TRUE(edit("txtYourGuess")->text().isEmpty());
    EXPECT_TRUE(edit("txtResult")->text().isEmpty());
}

// Steps are 48 pixels across and 32 down from (16, 96). For example cmd3x7 lies at 16 + 48 * 6 =
// 304 and 96 + 32 * 2 = 160, and shows "3+7".
TEST_F(StartState, GridFromItsFormula) {
    for (int row = 1; row <= 10; ++row) {
        for (int column = 1; column <= 10; ++column) {
            const std::string name = "cmd" + std::to_string(row) + "x" + std::to_string(column);
            SCOPED_TRACE(name);
            const QWidget* widget = control(name);
            EXPECT_EQ(widget->objectName().toStdString(), name);
            EXPECT_STREQ(widget->metaObject()->className(), "QPushButton");
            EXPECT_EQ(captionOf(widget).toStdString(),
                      std::to_string(row) + "+" + std::to_string(column));
            // cmd1x5 alone is one pixel wider than the rest, so it covers columns 208 to 249.
            const int width = (row == 1 && column == 5) ? 42 : 41;
            EXPECT_EQ(widget->geometry(),
                      QRect(16 + 48 * (column - 1), 96 + 32 * (row - 1), width, 25));
            EXPECT_TRUE(widget->isEnabled());
            EXPECT_TRUE(widget->isVisible());
            // Unset means that no font was given to the button itself and it inherits one.
            EXPECT_FALSE(widget->testAttribute(Qt::WA_SetFont));
            expectStandardColours(widget);
        }
    }
}

TEST_F(StartState, FontsOnlyResultLabelHasItsOwn) {
    const QFont font = control("lblResult")->font();
    // "MS Sans Serif", or the face that stands in for it where the system lacks it.
    toolkit::qt::FontCache layoutFonts = toolkit::qt::fontCache();
    EXPECT_EQ(font, layoutFonts.of(toolkit::Font{.face = "MS Sans Serif", .points = 9.75}));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.75);
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic());
    EXPECT_FALSE(font.underline());
    EXPECT_FALSE(font.strikeOut());
    for (const BandControl& row : kBand) {
        if (std::string(row.name) != "lblResult") {
            // Both checks are needed: a font set explicitly but equal to the application's would
            // pass the second, and one inherited from a changed parent would pass the first.
            EXPECT_FALSE(control(row.name)->testAttribute(Qt::WA_SetFont)) << row.name;
            EXPECT_EQ(control(row.name)->font(), QApplication::font()) << row.name;
        }
    }
}

TEST_F(StartState, MenusAndCheckMarks) {
    const QList<QAction*> titles = qobject_cast<QMainWindow*>(top())->menuBar()->actions();
    // A fatal check, because the titles are indexed below; the same holds for each menu's items.
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles[0]->text(), "&Mode");
    EXPECT_EQ(titles[1]->text(), "&Help");

    struct Item {
        const char* caption;  // empty: the separator
        bool checked;
    };
    const std::array<std::vector<Item>, 2> expected{{
        {{"&Give Answer", true}, {"&Figure Answer", false}, {"", false}, {"E&xit", false}},
        {{"&About....", false}},
    }};
    for (std::size_t menu = 0; menu < 2; ++menu) {
        const QList<QAction*> items = titles[static_cast<qsizetype>(menu)]->menu()->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(expected[menu].size()));
        for (std::size_t i = 0; i < expected[menu].size(); ++i) {
            const QAction* action = items[static_cast<qsizetype>(i)];
            const Item& item = expected[menu][i];
            SCOPED_TRACE(item.caption);
            // The empty caption stands for the separator, which has no text, check mark or
            // shortcut to compare.
            EXPECT_EQ(action->isSeparator(), *item.caption == '\0');
            if (!action->isSeparator()) {
                EXPECT_EQ(action->text(), item.caption);
                EXPECT_EQ(action->isChecked(), item.checked);
                EXPECT_TRUE(action->shortcut().isEmpty());
            }
            EXPECT_TRUE(action->isEnabled());
            EXPECT_TRUE(action->isVisible());
        }
    }
    // Compares pointers: the lookup by name must reach the very action shown in the menu, not a
    // second one with the same caption.
    EXPECT_EQ(menuItem("mnuGive"), titles[0]->menu()->actions()[0]);
    EXPECT_EQ(menuItem("mnuAbout"), titles[1]->menu()->actions()[0]);
}

// What the mouse meets where the overlapping rectangles share pixels.
TEST_F(StartState, OverlapsShowTheFrontControl) {
    const QWidget* client = window_.clientArea();
    struct Overlap {
        QPoint pixel;
        const char* front = nullptr;
    };
    // Right edges are exclusive: optSubtract covers columns 248 to 328 and optDiv begins at 328,
    // so they share one column. Likewise Label1 covers rows 32 to 64 and lblResult begins at 64.
    for (const Overlap& overlap : std::array<Overlap, 6>{{
             {{250, 42}, "optAddition"},  // inside fraOper
             {{400, 42}, "optMult"},
             {{250, 70}, "optSubtract"},
             {{400, 70}, "optDiv"},
             {{328, 70}, "optDiv"},  // the column shared with optSubtract
             {{30, 64}, "Label1"},   // the row shared with lblResult
         }}) {
        // childAt answers with the topmost visible child at the point; as these controls are
        // siblings, their stacking order decides.
        const QWidget* hit = client->childAt(overlap.pixel);
        ASSERT_NE(hit, nullptr) << overlap.front;
        EXPECT_EQ(hit->objectName(), overlap.front);
    }
    // Past the shared parts the control behind shows again: row 72 is below Label1, and (414, 86)
    // is inside the frame but right of and below optDiv.
    EXPECT_EQ(client->childAt(QPoint(30, 72))->objectName(), "lblResult");
    EXPECT_EQ(client->childAt(QPoint(414, 86))->objectName(), "fraOper");
}

TEST_F(StartState, ModeFocusAndPicture) {
    EXPECT_EQ(form_.mode(), 1);
    EXPECT_EQ(focused(), control("cmd1x1"));
    // Renders the client area with its children into an image, so the pixels can be read without a
    // real screen.
    const QImage picture = window_.clientArea()->grab().toImage();
    // The background beyond the grid, and white caption text on the brown labels.
    EXPECT_EQ(picture.pixelColor(495, 425), kBrown);
    int light = 0;  // the glyphs' edges are smoothed, so count near-white as well
    // The loops cover Label1's rectangle exactly, 49 by 33 pixels from (8, 32).
    for (int y = 32; y < 65; ++y) {
        for (int x = 8; x < 57; ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // The smallest channel decides, so a pixel counts only when all three are high. The
            // brown has 64 there and never counts.
            light += std::min({pixel.red(), pixel.green(), pixel.blue()}) >= 200 ? 1 : 0;
        }
    }
    EXPECT_GT(light, 20);
    EXPECT_EQ(picture.pixelColor(9, 33), kBrown);
}

}  // namespace
}  // namespace sumora::tests
