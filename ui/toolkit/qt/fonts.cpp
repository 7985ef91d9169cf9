#include "ui/toolkit/qt/fonts.h"

#include <QFontDatabase>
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
    const QString face = QString::fromStdString(spec.face);
    // hasFamily reads only the list of families that Qt reads for its first text anyway.
    QFont font = defaultFont();
    if (QFontDatabase::hasFamily(face)) {
        font = QFont(face);
        // In its own width, not narrowed like the default font that it would inherit.
        font.setStretch(QFont::Unstretched);
    }
    font.setPointSizeF(spec.points);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(spec.weight, 1, 1000)));
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikeout);
    return fonts_.emplace_back(spec, font).second;
}

}  // namespace sumora::toolkit::qt
