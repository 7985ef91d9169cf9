// What assistive technology learns of the controls: their names. (The announcement of a new
// result is seen end to end, over the accessibility bus.)

#include <QAccessible>
#include <QAccessibleInterface>
#include <QMainWindow>
#include <QMenuBar>
#include <array>
#include <string>
#include <vector>

#include "tests/main_window/main_window_fixture.h"

namespace sumora::tests {
namespace {

std::string accessibleName(QObject* object) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    return interface == nullptr ? "<none>" : interface->text(QAccessible::Name).toStdString();
}

using Accessibility = MainWindowTest;

TEST_F(Accessibility, ControlsAreNamedByTheirCaptionsAndLabels) {
    struct Named {
        const char* control;
        const char* name;
    };
    // The two text boxes have no caption, so their expected names are label texts; the guess box
    // and Label1 therefore share one name.
    for (const Named& named : std::array<Named, 10>{{
             {"txtYourGuess", "Enter your guess:"},
             {"txtResult", "Result:"},
             {"cmd3x7", "3+7"},
             {"cmd10x10", "10+10"},
             {"cmdClear", "Clear"},
             {"cmdExit", "Exit"},
             {"optAddition", "Addition"},
             {"optMult", "Multiplication"},
             {"Label1", "Enter your guess:"},
             {"fraOper", "Operation"},
         }}) {
        EXPECT_EQ(accessibleName(control(named.control)), named.name) << named.control;
    }
    // Choosing Division rewrites the grid captions, and a name fixed at start would still read
    // 3+7.
    click("optDiv");
    EXPECT_EQ(accessibleName(control("cmd3x7")), "3/7") << "the name follows the caption";
}

TEST_F(Accessibility, MenuItemsAreNamedWithoutAccessMarks) {
    QMenuBar* bar = qobject_cast<QMainWindow*>(top())->menuBar();
    QAccessibleInterface* barInterface = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(barInterface, nullptr);
    std::vector<std::string> names;
    // Walks depth first, each title followed by its items, which is the order of the expected list
    // below.
    for (int i = 0; i < barInterface->childCount(); ++i) {
        QAccessibleInterface* title = barInterface->child(i);
        names.push_back(title->text(QAccessible::Name).toStdString());
        // The drop-down menu is the title's first child; a title without one gives null and the
        // inner loop is skipped.
        QAccessibleInterface* menu = title->childCount() > 0 ? title->child(0) : nullptr;
        for (int j = 0; menu != nullptr && j < menu->childCount(); ++j) {
            QAccessibleInterface* item = menu->child(j);
            // Separators are left out, so the list holds only entries a user can name.
            if (item->role() != QAccessible::Separator) {
                names.push_back(item->text(QAccessible::Name).toStdString());
            }
        }
    }
    // An ampersand left in a name would break this comparison.
    EXPECT_EQ(names, (std::vector<std::string>{"Mode", "Give Answer", "Figure Answer", "Exit",
                                               "Help", "About...."}));
}

}  // namespace
}  // namespace sumora::tests
