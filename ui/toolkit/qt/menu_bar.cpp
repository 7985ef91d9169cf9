// A window's menus in its menu bar, from the layout's flat table of menu entries.
#include "ui/toolkit/qt/form_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>
#include <memory>

#include "ui/toolkit/menu_checks.h"

namespace sumora::toolkit::qt {
namespace {

// The bar's property that holds the title that the keyboard selected, its menu not dropped down.
constexpr const char* kMarkedTitle = "markedTitle";

// The bar and its menus as the desktop's style draws them, with two changes. The title that the
// keyboard selected (kMarkedTitle) is drawn as the style draws a title whose menu is open. The
// desktop's style (Fusion) draws a box around a checked item's mark; this one draws the mark
// alone, at any scale: a short stroke down to the bottom left, a long one up to the top right, as
// wide as the menu text's stems.
class MenuStyle final : public QProxyStyle {
  public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuBarItem || item == nullptr || widget == nullptr ||
            item->text != widget->property(kMarkedTitle).toString()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionMenuItem selected = *item;
        selected.state |= State_Selected | State_Sunken;
        QProxyStyle::drawControl(element, &selected, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_IndicatorCheckBox || qobject_cast<const QMenu*>(widget) == nullptr) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        } else if (option->state.testFlag(State_On)) {
            const bool selected = option->state.testFlag(State_Selected);
            drawMark(*painter, option->rect,
                     option->palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        }
    }

  private:
    static void drawMark(QPainter& painter, const QRectF& box, const QColor& colour) {
        const qreal side = std::min(box.width(), box.height());
        const QPointF corner = box.center() - QPointF(side / 2, side / 2);
        QPainterPath mark(corner + QPointF(0.2 * side, 0.52 * side));
        mark.lineTo(corner + QPointF(0.42 * side, 0.74 * side));
        mark.lineTo(corner + QPointF(0.82 * side, 0.26 * side));
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(
            QPen(colour, std::max(1.5, side / 8), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(mark);
        painter.restore();
    }
};

}  // namespace

void FormWindow::buildMenus(QMenuBar* bar) {
    actions_.assign(spec().menu.size(), nullptr);
    bar_ = bar;
    // In the window on every desktop: a global menu bar would take it out of the window and change
    // the client area in which the controls are placed.
    bar_->setNativeMenuBar(false);
    menuStyle_ = std::make_unique<MenuStyle>();
    // The bar and its menus, which are windows of their own and inherit nothing, in the standard
    // colours.
    bar_->setStyle(menuStyle_.get());
    bar_->setPalette(standard_);
    for (const MenuTitle& title : menuTitles(spec().menu)) {
        QMenu* menu = bar_->addMenu(QString::fromStdString(spec().menu[title.title].caption));
        menu->setObjectName(QString::fromStdString(spec().menu[title.title].name));
        menu->setStyle(menuStyle_.get());
        menu->setPalette(standard_);
        actions_[title.title] = menu->menuAction();
        for (const MenuId id : title.entries) {
            const MenuEntry& entry = spec().menu[id];
            if (entry.kind == MenuEntryKind::Separator) {
                actions_[id] = menu->addSeparator();
                continue;
            }
            actions_[id] = menu->addAction(QString::fromStdString(entry.caption), [this, id] {
                // The check mark follows setChecked alone: a choice restores it before the form
                // hears.
                showChecked(id, checked(id));
                reportMenu(id);
            });
            // The core's word: an item of a group of choices shows whether it is the chosen one.
            actions_[id]->setCheckable(carriesCheckMark(spec().menu, id));
            showChecked(id, entry.checked);
        }
    }
    for (MenuId id = 0; id < spec().menu.size(); ++id) {
        actions_[id]->setObjectName(QString::fromStdString(spec().menu[id].name));
    }
}

void FormWindow::showChecked(MenuId item, bool checked) {
    // An item that carries no mark (carriesCheckMark) never shows it.
    actions_.at(item)->setChecked(checked);
}

void FormWindow::showMenu(std::optional<MenuId> title, std::optional<MenuId> /*marked*/,
                          bool /*dropped*/) {
    // Only the selected bar is drawn here: a menu that drops down is Qt's (openMenu).
    if (bar_ != nullptr) {
        bar_->setProperty(kMarkedTitle, title ? actions_.at(*title)->text() : QString());
        bar_->update();
    }
}

void FormWindow::openMenu(MenuId title) {
    bar_->setActiveAction(actions_.at(title));
    // Opened by the keyboard: its first item marked, as the menu walk marks it.
    QMenu* menu = actions_.at(title)->menu();
    for (QAction* item : menu->actions()) {
        if (!item->isSeparator()) {
            menu->setActiveAction(item);
            break;
        }
    }
}

}  // namespace sumora::toolkit::qt
