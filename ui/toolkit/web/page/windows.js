// The windows: each a title bar (which drags it, see desktop.js), the menu bar's
// place and the client area, with its live region. The program says which window shows, which
// is active and which control takes the focus; this module only carries it out.

import { dragByTitleBar, layerElement } from "./desktop.js";
import { FontFlag, WindowKind } from "./page_numbering.js";
import { bytes, call, hex, program, text, windows } from "./program.js";

// The control of the window whose element holds the node; -1 for none.
export function controlIndex(win, node) {
  const box = node instanceof Element ? node.closest("[data-control]") : null;
  return box && win.element.contains(box) ? Number(box.dataset.control) : -1;
}

function makeTitleBar(win, kind) {
  const bar = document.createElement("div");
  bar.className = "title-bar";
  const title = document.createElement("span");
  title.className = "title";
  title.id = `sumora-title-${win.number}`;
  bar.append(title);
  if (kind === WindowKind.Sizable) {
    const close = document.createElement("button");
    close.type = "button";
    close.className = "close";
    close.tabIndex = -1;
    close.setAttribute("aria-label", "Close");
    close.textContent = "\u00D7";
    close.addEventListener("click", () => call("closeClicked", win.number));
    bar.append(close);
  }
  dragByTitleBar(win, bar);
  win.title = title;
  win.titleBar = bar;
  return bar;
}

export const windowImports = {
  createWindow(number, layer, kind, left, top, width, height, background, name, nameLength) {
    const element = document.createElement("div");
    element.className = "sumora-window";
    element.hidden = true;
    element.tabIndex = -1;
    element.dataset.window = text(name, nameLength);
    element.setAttribute("role", "dialog");
    element.setAttribute("aria-labelledby", `sumora-title-${number}`);
    element.style.left = `${left}px`;
    element.style.top = `${top}px`;
    const win = {
      number, element, controls: [], menus: [], openMenu: -1, menuBar: null,
      title: null, titleBar: null,
    };
    const client = document.createElement("div");
    client.className = "client";
    client.style.width = `${width}px`;
    client.style.height = `${height}px`;
    client.style.backgroundColor = hex(background);
    const live = document.createElement("div");
    live.className = "live";
    live.setAttribute("role", "status");
    live.setAttribute("aria-live", "polite");
    client.append(live);
    element.append(makeTitleBar(win, kind), client);
    // A focus that the browser moved by itself, outside the program's calls: a press, or its
    // own focus order coming into the page.
    element.addEventListener("focusin", (event) => {
      if (program.calls === 0) {
        call("focusMoved", number, controlIndex(win, event.target));
      }
    });
    win.client = client;
    win.live = live;
    windows.set(number, win);
    layerElement(layer).append(element);
  },
  placeFrame(number, width, height, touchSized) {
    const win = windows.get(number);
    win.element.classList.toggle("touch-sized", touchSized !== 0);
    Object.assign(win.client.style, { width: `${width}px`, height: `${height}px` });
  },
  setTitle(number, title, length) {
    windows.get(number).title.textContent = text(title, length);
  },
  setDocumentTitle(title, length) {
    document.title = text(title, length);
  },
  setIcon(number, width, height, rgba) {
    const icon = document.createElement("canvas");
    icon.className = "icon";
    icon.width = width;
    icon.height = height;
    icon.setAttribute("aria-hidden", "true");
    const pixels = new Uint8ClampedArray(bytes(rgba, width * height * 4));
    icon.getContext("2d").putImageData(new ImageData(pixels, width, height), 0, 0);
    windows.get(number).titleBar.prepend(icon);
  },
  setDefaultFont(number, family, familyLength, points, weight, style) {
    const element = windows.get(number).element;
    element.style.setProperty("--sumora-font-family", text(family, familyLength));
    element.style.setProperty("--sumora-font-size", `${points}pt`);
    element.style.setProperty("--sumora-font-weight", String(weight));
    element.style.setProperty("--sumora-font-stretch", style & FontFlag.DefaultWidth ? "semi-condensed" : "normal");
  },
  showWindow(number, visible) {
    const { element } = windows.get(number);
    if (visible) {
      // In front of the other windows of its layer.
      element.parentElement.append(element);
    }
    element.hidden = !visible;
  },
  removeWindow(number) {
    const win = windows.get(number);
    if (win) {
      win.element.remove();
      windows.delete(number);
    }
  },
  announce(number, message, length) {
    // A new node each time, so that a text said before is said again.
    const said = document.createElement("div");
    said.textContent = text(message, length);
    windows.get(number).live.replaceChildren(...(length > 0 ? [said] : []));
  },
  focusControl(number, id, selectAll, now) {
    const win = windows.get(number);
    if (!now) {
      return;
    }
    if (!win.element.isConnected) {
      // Built aside: the focus is given once the window is in the page (takeover.js).
      program.pendingFocus = [number, id, selectAll];
      return;
    }
    const target = id >= 0 ? win.controls[id].focus : win.element;
    target.focus({ preventScroll: true });
    if (document.activeElement !== target) {
      win.element.focus({ preventScroll: true });
    } else if (selectAll && target.select) {
      target.select();
    }
  },
};
