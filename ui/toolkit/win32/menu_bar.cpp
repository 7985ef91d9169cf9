#include "ui/toolkit/win32/menu_bar.h"

#include <string>

#include "ui/toolkit/menu_checks.h"
#include "ui/toolkit/win32/command_ids.h"
#include "ui/toolkit/win32/failure.h"
#include "ui/toolkit/win32/wide_text.h"

namespace sumora::toolkit::win32 {

MenuHandle makeMenuBar(const WindowSpec& spec) {
    if (spec.menu.empty()) {
        return {};
    }
    MenuHandle bar(orFail(CreateMenu(), "could not create the menu bar of " + spec.name));
    // Each entry appended, or a failure that names it.
    const auto added = [&spec](MenuId id, bool done) {
        orFail(done, "could not add the menu entry " + spec.menu[id].name + " of " + spec.name);
    };
    for (const MenuTitle& title : menuTitles(spec.menu)) {
        // A popup belongs to the bar once appended, and goes with it.
        const HMENU popup = CreatePopupMenu();
        added(title.title,
              popup != nullptr &&
                  AppendMenuW(bar.get(), MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup),
                              widen(spec.menu[title.title].caption).c_str()) != FALSE);
        for (const MenuId id : title.entries) {
            const MenuEntry& entry = spec.menu[id];
            const UINT flags = entry.kind == MenuEntryKind::Separator
                                   ? MF_SEPARATOR
                                   : MF_STRING | (entry.checked ? MF_CHECKED : 0);
            added(id, AppendMenuW(popup, flags, static_cast<UINT_PTR>(menuCommand(id)),
                                  widen(entry.caption).c_str()) != FALSE);
        }
    }
    return bar;
}

void showMenuCheck(HMENU bar, MenuId item, bool checked) {
    // MF_BYCOMMAND searches the popups below the bar too, so the bar's handle is enough.
    CheckMenuItem(bar, static_cast<UINT>(menuCommand(item)),
                  MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

}  // namespace sumora::toolkit::win32
