#include "ui/toolkit/qt/fonts.h"

#include <algorithm>

namespace sumora::toolkit::qt {

QFont defaultFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(7.0);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

const QFont& FontCache::font(const Font& spec) {
    const auto found = std::find_if(fonts_.begin(), fonts_.end(),
                                    [&spec](const auto& entry) { return entry.first == spec; });
    if (found != fonts_.end()) {
        return found->second;
    }
    QFont font(QString::fromStdString(spec.face));
    font.setPointSizeF(spec.points);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(spec.weight, 1, 1000)));
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikeout);
    return fonts_.emplace_back(spec, font).second;
}

}  // namespace sumora::toolkit::qt
