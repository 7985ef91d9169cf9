#include "ui/toolkit/qt/menu_style.h"

#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStyleOption>
#include <algorithm>

namespace sumora::toolkit::qt {
namespace {

// A check mark inside the rectangle: a short stroke down to the bottom left, a long one up to
// the top right, as wide as the menu text's stems.
void drawCheckMark(QPainter& painter, const QRectF& box, const QColor& colour) {
    const qreal side = std::min(box.width(), box.height());
    const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    QPainterPath mark;
    mark.moveTo(square.left() + 0.2 * side, square.top() + 0.52 * side);
    mark.lineTo(square.left() + 0.42 * side, square.top() + 0.74 * side);
    mark.lineTo(square.left() + 0.82 * side, square.top() + 0.26 * side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(colour, std::max(1.5, side / 8), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(mark);
    painter.restore();
}

}  // namespace

void MenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    if (element != PE_IndicatorCheckBox || qobject_cast<const QMenu*>(widget) == nullptr) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    if (option->state.testFlag(State_On)) {
        const QPalette::ColorRole role =
            option->state.testFlag(State_Selected) ? QPalette::HighlightedText : QPalette::Text;
        drawCheckMark(*painter, option->rect, option->palette.color(role));
    }
}

}  // namespace sumora::toolkit::qt
