/*
 * Lets posted events run once, then polls every widget of the application until no button is down
 * or the time is up.
 */
#include "tests/support/button_waits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <algorithm>

namespace sumora::tests {

bool waitForButtonsUp(int timeoutMs) {
    // Comes first, since a press still queued has not put its button down yet.
    QCoreApplication::processEvents();
    return QTest::qWaitFor(
        [] {
            const QWidgetList widgets = QApplication::allWidgets();
            return std::none_of(widgets.begin(), widgets.end(), [](const QWidget* widget) {
                const auto* button = qobject_cast<const QAbstractButton*>(widget);
                return button != nullptr && button->isDown();
            });
        },
        timeoutMs);
}

}  // namespace sumora::tests
