#include "ui/toolkit/win32/fonts.h"

#include <cmath>
#include <cwchar>
#include <string>
#include <string_view>

#include "ui/toolkit/win32/failure.h"
#include "ui/toolkit/win32/wide_text.h"

namespace sumora::toolkit::win32 {

namespace {

bool systemHasFace(std::string_view face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    std::wcsncpy(wanted.lfFaceName, widen(face).c_str(), LF_FACESIZE - 1);
    bool found = false;
    const ScreenDc screen(orFail(GetDC(nullptr), "could not read the screen's fonts"));
    EnumFontFamiliesExW(
        screen.get(), &wanted,
        [](const LOGFONTW* /*font*/, const TEXTMETRICW* /*metrics*/, DWORD /*type*/,
           LPARAM data) -> int {
            *reinterpret_cast<bool*>(data) = true;
            return 0;  // one is enough
        },
        reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

FontHandle makeFont(const Font& font, int dpi) {
    LOGFONTW log{};
    log.lfHeight = -static_cast<LONG>(std::lround(font.points * dpi / 72.0));
    log.lfWeight = font.weight;
    log.lfItalic = font.italic ? TRUE : FALSE;
    log.lfUnderline = font.underline ? TRUE : FALSE;
    log.lfStrikeOut = font.strikeout ? TRUE : FALSE;
    log.lfCharSet = static_cast<BYTE>(font.charset);
    log.lfQuality = DEFAULT_QUALITY;
    std::wcsncpy(log.lfFaceName, widen(font.face).c_str(), LF_FACESIZE - 1);
    return FontHandle(orFail(CreateFontIndirectW(&log), "could not create the font " + font.face));
}

}  // namespace

Font defaultFont() {
    return Font{.face = "Tahoma", .points = 6.5, .weight = 400, .charset = 0};
}

WindowFonts windowFonts(int dpi) {
    return {defaultFont(), systemHasFace,
            [dpi](const FontChoice& choice) { return makeFont(choice.font, dpi); }};
}

}  // namespace sumora::toolkit::win32
