// The menu bars and their menus, drawn in the page: the program says which menu is open and
// which item is marked; clicks and the pointer over a title go back to it.

import { setCaptionOf } from "./elements.js";
import { MenuKind } from "./page_numbering.js";
import { call, text, windows } from "./program.js";

function addTitle(win, entry, before, key, after) {
  if (!win.menuBar) {
    win.menuBar = document.createElement("div");
    win.menuBar.className = "menu-bar";
    win.menuBar.setAttribute("role", "menubar");
    win.titleBar.after(win.menuBar);
  }
  const title = document.createElement("div");
  title.className = "menu-title";
  title.setAttribute("role", "menuitem");
  title.setAttribute("aria-haspopup", "menu");
  title.setAttribute("aria-expanded", "false");
  title.tabIndex = -1;
  title.dataset.entry = String(entry);
  setCaptionOf(title, before, key, after);
  title.addEventListener("click", () => call("menuClicked", win.number, entry));
  // Only a mouse hovers: a tap reports the pointer entering too, just before its click, which
  // would open the tapped menu and then close it again.
  title.addEventListener("pointerenter", (event) => {
    if (event.pointerType === "mouse") {
      call("menuHovered", win.number, entry);
    }
  });
  win.menuBar.append(title);
  const menu = document.createElement("div");
  menu.className = "menu";
  menu.hidden = true;
  menu.tabIndex = -1;
  menu.setAttribute("role", "menu");
  menu.setAttribute("aria-label", before + key + after);
  win.element.append(menu);
  win.menus[entry] = { title, menu };
}

function addItem(win, entry, titleEntry, kind, before, key, after, checked) {
  const menu = win.menus[titleEntry].menu;
  const item = document.createElement("div");
  item.dataset.entry = String(entry);
  if (kind === MenuKind.Separator) {
    item.className = "menu-separator";
    item.setAttribute("role", "separator");
  } else {
    item.className = "menu-item";
    item.tabIndex = -1;
    if (kind === MenuKind.CheckItem) {
      item.setAttribute("role", "menuitemcheckbox");
      item.setAttribute("aria-checked", String(checked !== 0));
    } else {
      item.setAttribute("role", "menuitem");
    }
    const mark = document.createElement("span");
    mark.className = "check";
    mark.setAttribute("aria-hidden", "true");
    mark.textContent = "\u2713";
    const label = document.createElement("span");
    setCaptionOf(label, before, key, after);
    item.append(mark, label);
    item.addEventListener("click", () => call("menuClicked", win.number, entry));
  }
  win.menus[entry] = { item, menu };
  menu.append(item);
}

export const menuImports = {
  addMenuEntry(number, entry, title, kind, caption, length, markStart, markLength, checked) {
    const win = windows.get(number);
    const before = text(caption, markStart);
    const key = text(caption + markStart, markLength);
    const after = text(caption + markStart + markLength, length - markStart - markLength);
    if (kind === MenuKind.Title) {
      addTitle(win, entry, before, key, after);
    } else {
      addItem(win, entry, title, kind, before, key, after, checked);
    }
  },
  setMenuChecked(number, entry, checked) {
    windows.get(number).menus[entry].item.setAttribute("aria-checked", String(checked !== 0));
  },
  // With `dropped` 0 the title alone is marked in the bar, and takes the keyboard focus.
  showMenu(number, title, marked, dropped) {
    const win = windows.get(number);
    if (win.openMenu >= 0) {
      const open = win.menus[win.openMenu];
      open.menu.hidden = true;
      open.title.classList.remove("open");
      open.title.setAttribute("aria-expanded", "false");
    }
    for (const item of win.element.querySelectorAll(".menu-item")) {
      item.classList.toggle("marked", Number(item.dataset.entry) === marked);
    }
    win.openMenu = title;
    if (title < 0) {
      return;
    }
    const { title: titleElement, menu } = win.menus[title];
    titleElement.classList.add("open");
    if (!dropped) {
      titleElement.focus({ preventScroll: true });
      return;
    }
    titleElement.setAttribute("aria-expanded", "true");
    menu.style.left = `${titleElement.offsetLeft}px`;
    menu.style.top = `${win.menuBar.offsetTop + win.menuBar.offsetHeight}px`;
    menu.hidden = false;
    (marked >= 0 ? win.menus[marked].item : menu).focus({ preventScroll: true });
  },
};
