/*
 * Delays the loading of one standard icon until something asks for its pictures. The style answers
 * a request for that icon with a QIcon around an engine that has read nothing yet, and passes
 * other requests to its base class. The engine's first drawing or size query fetches the real icon
 * from the base style, and later queries reuse it.
 */
#include "ui/toolkit/qt/deferred_icon_style.h"

#include <QIconEngine>
#include <QPointer>
#include <optional>

namespace sumora::toolkit::qt {
namespace {

// An icon that asks the style for its pictures when they are first needed.
class DeferredIconEngine final : public QIconEngine {
  public:
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap icon)
        : style_(style), icon_(icon) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        pictures().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pictures().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return pictures().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pictures().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return pictures().availableSizes(mode, state);
    }
    // A copy made after the first read shares the icon already fetched; an earlier one fetches its
    // own.
    [[nodiscard]] QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
    [[nodiscard]] QString key() const override { return QStringLiteral("DeferredIconEngine"); }

  private:
    // An empty icon is kept as well, so the style is asked at most once per engine.
    const QIcon& pictures() {
        if (!pictures_) {
            pictures_ = style_ != nullptr ? style_->standardIcon(icon_) : QIcon();
        }
        return *pictures_;
    }

    // Becomes null when the style is destroyed, so an icon that outlives it unread draws nothing.
    QPointer<const QStyle> style_;
    QStyle::StandardPixmap icon_;
    std::optional<QIcon> pictures_;  // read when first needed
};

}  // namespace

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                      const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton) {
        // The engine gets the base style, since asking this one would yield another deferred icon
        // without end. The QIcon owns the engine.
        return QIcon(new DeferredIconEngine(baseStyle(), icon));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace sumora::toolkit::qt
