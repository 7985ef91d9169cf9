#include "ui/toolkit/win32/menu_bar.h"

#include <string>

#include "ui/toolkit/win32/command_ids.h"
#include "ui/toolkit/win32/failure.h"
#include "ui/toolkit/win32/wide_text.h"

namespace sumora::toolkit::win32 {

MenuHandle makeMenuBar(const WindowSpec& spec) {
    MenuHandle bar;
    if (spec.menu.empty()) {
        return bar;
    }
    bar.reset(CreateMenu());
    if (!bar) {
        failWithLastError("could not create the menu bar of " + spec.name);
    }
    // Popups belong to the bar once appended, and go with it.
    HMENU popup = nullptr;
    for (MenuId id = 0; id < spec.menu.size(); ++id) {
        const MenuEntry& entry = spec.menu[id];
        const std::wstring caption = widen(entry.caption);
        bool appended = false;
        switch (entry.kind) {
            case MenuEntryKind::Title:
                popup = CreatePopupMenu();
                appended = popup != nullptr &&
                           AppendMenuW(bar.get(), MF_POPUP | MF_STRING,
                                       reinterpret_cast<UINT_PTR>(popup), caption.c_str()) != FALSE;
                break;
            case MenuEntryKind::Separator:
                appended = AppendMenuW(popup, MF_SEPARATOR, 0, nullptr) != FALSE;
                break;
            case MenuEntryKind::Item:
                appended =
                    AppendMenuW(popup, MF_STRING | (entry.checked ? MF_CHECKED : 0),
                                static_cast<UINT_PTR>(menuCommand(id)), caption.c_str()) != FALSE;
                break;
        }
        if (!appended) {
            failWithLastError("could not add the menu entry " + entry.name + " of " + spec.name);
        }
    }
    return bar;
}

void showMenuCheck(HMENU bar, MenuId item, bool checked) {
    CheckMenuItem(bar, static_cast<UINT>(menuCommand(item)),
                  MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

}  // namespace sumora::toolkit::win32
