#include "ui/toolkit/qt/fonts.h"

#include <QFontDatabase>
#include <algorithm>
#include <string_view>

namespace sumora::toolkit::qt {
namespace {

Font defaultLayoutFont() {
    return {.face = "DejaVu Sans", .points = 7.0};
}

QFont toQFont(const FontChoice& choice) {
    const Font& spec = choice.font;
    QFont font(QString::fromStdString(spec.face));
    font.setPointSizeF(spec.points);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(spec.weight, 1, 1000)));
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikeout);
    // A face of its own in its own width, not narrowed like the default that it would inherit.
    font.setStretch(choice.defaultWidth ? QFont::SemiCondensed : QFont::Unstretched);
    return font;
}

// hasFamily reads only the list of families that Qt reads for its first text anyway.
bool systemHas(std::string_view face) {
    return QFontDatabase::hasFamily(QString::fromUtf8(face));
}

}  // namespace

QFont defaultFont() {
    return toQFont({.font = defaultLayoutFont(), .defaultWidth = true});
}

FontCache fontCache() {
    return {defaultLayoutFont(), systemHas, toQFont};
}

}  // namespace sumora::toolkit::qt
