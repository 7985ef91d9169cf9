#include "ui/toolkit/win32/fonts.h"

#include <cmath>
#include <cwchar>
#include <string>

#include "ui/toolkit/win32/failure.h"
#include "ui/toolkit/win32/wide_text.h"

namespace sumora::toolkit::win32 {

const Font& fontOf(const ControlSpec& control) {
    return control.font ? *control.font : kDefaultFont;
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
    const std::wstring face = widen(font.face);
    std::wcsncpy(log.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    FontHandle made(CreateFontIndirectW(&log));
    if (!made) {
        failWithLastError("could not create the font " + font.face);
    }
    return made;
}

}  // namespace sumora::toolkit::win32
