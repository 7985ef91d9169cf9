// The page's side of the web backend. The program (a WebAssembly module) asks for elements
// through the "page" imports below, and this script makes and changes them; what the user does
// comes back through the module's exports. Every key stroke goes to the program first, and the
// browser keeps only those that the program leaves to it. The script decides nothing about the
// program's windows: it places, shows and reports.

const decoder = new TextDecoder();
const encoder = new TextEncoder();

// The numbering of page.h.
const ControlKind = { Label: 0, TextBox: 1, CommandButton: 2, OptionButton: 3, Frame: 4 };
const WindowKind = { Sizable: 0, TitleOnly: 1 };
const MenuKind = { Title: 0, Item: 1, Separator: 2 };
const Key = {
  Tab: 0, Enter: 1, Up: 2, Down: 3, Left: 4, Right: 5, Space: 6, Character: 7, Escape: 8,
  Other: 9,
};
const namedKeys = new Map([
  ["Tab", Key.Tab], ["Enter", Key.Enter], ["ArrowUp", Key.Up], ["ArrowDown", Key.Down],
  ["ArrowLeft", Key.Left], ["ArrowRight", Key.Right], [" ", Key.Space], ["Escape", Key.Escape],
]);
const modifierKeys = new Set(["Shift", "Control", "Alt", "AltGraph", "Meta", "OS"]);

// Thrown by the run import to leave the module's start for the browser's event loop.
const running = Symbol("running");

class ProgramExit {
  constructor(status) {
    this.status = status;
  }
}

let memory = null;
let program = null; // the module's exports
let session = 0; // the running program, as the module handed it over
let state = "starting"; // "running", "ending", "ended" or "failed"
let pendingText = new Uint8Array(0);
let measure = null;
const windows = new Map();

function bytes(pointer, length) {
  return new Uint8Array(memory.buffer, pointer >>> 0, length >>> 0);
}

function text(pointer, length) {
  return decoder.decode(bytes(pointer, length));
}

function hex(colour) {
  return "#" + (colour >>> 0).toString(16).padStart(6, "0");
}

function control(number, id) {
  return windows.get(number).controls[id];
}

function windowOf(node) {
  for (const win of windows.values()) {
    if (win.element.contains(node)) {
      return win;
    }
  }
  return null;
}

function activeWindow() {
  return windowOf(document.activeElement);
}

function topWindow() {
  let top = null;
  for (const win of windows.values()) {
    if (!win.element.hidden && (!top || win.layer >= top.layer)) {
      top = win;
    }
  }
  return top;
}

function controlIndex(win, node) {
  const box = node instanceof Element ? node.closest("[data-control]") : null;
  return box && win.element.contains(box) ? Number(box.dataset.control) : -1;
}

// Gives the keyboard to the window: to the control that last had its focus, else to the window.
function activate(win) {
  const target = win.lastFocus >= 0 ? win.controls[win.lastFocus].focus : win.element;
  target.focus({ preventScroll: true });
  if (document.activeElement !== target) {
    win.element.focus({ preventScroll: true });
  }
}

// Calls into the program; after the call, takes the windows down if the program ended in it.
function call(exportName, ...args) {
  if (state !== "running") {
    return 0;
  }
  try {
    return program[exportName](session, ...args);
  } catch (error) {
    fail(error);
    return 0;
  } finally {
    if (state === "ending") {
      finish();
    }
  }
}

function finish() {
  state = "ended";
  try {
    program.finish(session);
  } catch (error) {
    console.error(error);
  }
  for (const win of windows.values()) {
    win.element.remove();
  }
  windows.clear();
  document.title = document.getElementById("sumora-ended").dataset.title;
  document.getElementById("sumora-ended").hidden = false;
}

function fail(error) {
  if (error instanceof ProgramExit && error.status === 0) {
    state = "ending";
    return;
  }
  state = "failed";
  console.error(error);
  for (const win of windows.values()) {
    win.element.remove();
  }
  windows.clear();
  document.getElementById("sumora-failed").hidden = false;
}

function setCaptionOf(target, before, key, after) {
  target.replaceChildren(before);
  if (key) {
    const underline = document.createElement("u");
    underline.textContent = key;
    target.append(underline);
  }
  target.append(after);
}

function pictureUrl(width, height, rgba, scale) {
  const source = document.createElement("canvas");
  source.width = width;
  source.height = height;
  source.getContext("2d").putImageData(new ImageData(rgba, width, height), 0, 0);
  if (scale === 1) {
    return source.toDataURL("image/png");
  }
  const scaled = document.createElement("canvas");
  scaled.width = width * scale;
  scaled.height = height * scale;
  const context = scaled.getContext("2d");
  context.imageSmoothingEnabled = false;
  context.drawImage(source, 0, 0, scaled.width, scaled.height);
  return scaled.toDataURL("image/png");
}

function pixels(pointer, width, height) {
  return new Uint8ClampedArray(bytes(pointer, width * height * 4));
}

function openMenuElement(win) {
  return win.openMenu >= 0 ? win.menus[win.openMenu].menu : null;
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
  // The title bar moves its window, as a window manager's does.
  bar.addEventListener("pointerdown", (event) => {
    if (event.button !== 0 || event.target.closest(".close")) {
      return;
    }
    const startX = event.clientX - win.element.offsetLeft;
    const startY = event.clientY - win.element.offsetTop;
    bar.setPointerCapture(event.pointerId);
    const move = (moved) => {
      win.element.style.left = `${moved.clientX - startX}px`;
      win.element.style.top = `${Math.max(0, moved.clientY - startY)}px`;
    };
    bar.addEventListener("pointermove", move);
    bar.addEventListener("lostpointercapture", () => bar.removeEventListener("pointermove", move),
      { once: true });
  });
  win.title = title;
  win.titleBar = bar;
  return bar;
}

const imports = {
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
    element.style.zIndex = String(layer + 1);
    const win = {
      number, layer, element, controls: [], menus: [], openMenu: -1, lastFocus: -1,
      menuBar: null, title: null, titleBar: null,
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
    element.addEventListener("focusin", (event) => {
      const id = controlIndex(win, event.target);
      if (id >= 0) {
        win.lastFocus = id;
      }
    });
    win.client = client;
    win.live = live;
    windows.set(number, win);
    document.getElementById("sumora-desktop").append(element);
  },
  setTitle(number, title, length) {
    windows.get(number).title.textContent = text(title, length);
  },
  setDocumentTitle(title, length) {
    document.title = text(title, length);
  },
  setIcon(number, width, height, rgba) {
    const win = windows.get(number);
    const icon = document.createElement("canvas");
    icon.className = "icon";
    icon.width = width;
    icon.height = height;
    icon.setAttribute("aria-hidden", "true");
    icon.getContext("2d").putImageData(new ImageData(pixels(rgba, width, height), width, height),
      0, 0);
    win.titleBar.prepend(icon);
  },
  setDefaultFont(number, family, familyLength, points, weight, style) {
    const element = windows.get(number).element;
    element.style.setProperty("--sumora-font-family", text(family, familyLength));
    element.style.setProperty("--sumora-font-size", `${points}pt`);
    element.style.setProperty("--sumora-font-weight", String(weight));
    element.style.setProperty("--sumora-font-stretch", style & 8 ? "semi-condensed" : "normal");
  },
  showWindow(number, visible) {
    const win = windows.get(number);
    if (!visible) {
      const hadFocus = win.element.contains(document.activeElement);
      win.element.hidden = true;
      const next = topWindow();
      if (hadFocus && next) {
        activate(next);
      }
      return;
    }
    // In front of the other windows of its layer, and active.
    win.element.parentElement.append(win.element);
    win.element.hidden = false;
    activate(win);
  },
  removeWindow(number) {
    const win = windows.get(number);
    if (win) {
      win.element.remove();
      windows.delete(number);
    }
  },

  addMenuEntry(number, entry, title, kind, caption, length, markStart, markLength, checked) {
    const win = windows.get(number);
    const before = text(caption, markStart);
    const key = text(caption + markStart, markLength);
    const after = text(caption + markStart + markLength, length - markStart - markLength);
    if (kind === MenuKind.Title) {
      if (!win.menuBar) {
        win.menuBar = document.createElement("div");
        win.menuBar.className = "menu-bar";
        win.menuBar.setAttribute("role", "menubar");
        win.titleBar.after(win.menuBar);
      }
      const titleElement = document.createElement("div");
      titleElement.className = "menu-title";
      titleElement.setAttribute("role", "menuitem");
      titleElement.setAttribute("aria-haspopup", "menu");
      titleElement.setAttribute("aria-expanded", "false");
      titleElement.dataset.entry = String(entry);
      setCaptionOf(titleElement, before, key, after);
      titleElement.addEventListener("click", () => call("menuClicked", number, entry));
      titleElement.addEventListener("mouseenter", () => call("menuHovered", number, entry));
      win.menuBar.append(titleElement);
      const menu = document.createElement("div");
      menu.className = "menu";
      menu.hidden = true;
      menu.tabIndex = -1;
      menu.setAttribute("role", "menu");
      menu.setAttribute("aria-label", before + key + after);
      win.element.append(menu);
      win.menus[entry] = { title: titleElement, menu };
      return;
    }
    const menu = win.menus[title].menu;
    const item = document.createElement("div");
    item.dataset.entry = String(entry);
    if (kind === MenuKind.Separator) {
      item.className = "menu-separator";
      item.setAttribute("role", "separator");
    } else {
      item.className = "menu-item";
      item.tabIndex = -1;
      item.setAttribute("role", "menuitemcheckbox");
      item.setAttribute("aria-checked", String(checked !== 0));
      const mark = document.createElement("span");
      mark.className = "check";
      mark.setAttribute("aria-hidden", "true");
      mark.textContent = "\u2713";
      const label = document.createElement("span");
      setCaptionOf(label, before, key, after);
      item.append(mark, label);
      item.addEventListener("click", () => call("menuClicked", number, entry));
    }
    win.menus[entry] = { item, menu };
    menu.append(item);
  },
  setMenuChecked(number, entry, checked) {
    windows.get(number).menus[entry].item.setAttribute("aria-checked", String(checked !== 0));
  },
  showMenu(number, title, marked) {
    const win = windows.get(number);
    const open = openMenuElement(win);
    if (open) {
      open.hidden = true;
      win.menus[win.openMenu].title.classList.remove("open");
      win.menus[win.openMenu].title.setAttribute("aria-expanded", "false");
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
    titleElement.setAttribute("aria-expanded", "true");
    menu.style.left = `${titleElement.offsetLeft}px`;
    menu.style.top = `${win.menuBar.offsetTop + win.menuBar.offsetHeight}px`;
    menu.hidden = false;
    (marked >= 0 ? win.menus[marked].item : menu).focus({ preventScroll: true });
  },

  createControl(number, id, kind, parent, x, y, width, height, layer, look, name, nameLength) {
    const win = windows.get(number);
    let box;
    let focus;
    let caption;
    switch (kind) {
      case ControlKind.Label:
        box = caption = document.createElement("label");
        box.addEventListener("click", () => call("clicked", number, id));
        break;
      case ControlKind.TextBox:
        box = focus = document.createElement("input");
        box.type = "text";
        box.spellcheck = false;
        box.autocomplete = "off";
        break;
      case ControlKind.CommandButton:
        box = focus = document.createElement("button");
        box.type = "button";
        caption = document.createElement("span");
        box.append(caption);
        box.addEventListener("click", () => call("clicked", number, id));
        break;
      case ControlKind.OptionButton:
        box = document.createElement("label");
        focus = document.createElement("input");
        focus.type = "radio";
        focus.name = `sumora-options-${number}`;
        focus.addEventListener("change", () => {
          if (focus.checked) {
            call("chosen", number, id);
          }
        });
        caption = document.createElement("span");
        box.append(focus, caption);
        break;
      default: {
        box = focus = document.createElement("fieldset");
        caption = document.createElement("legend");
        const border = document.createElement("div");
        border.className = "frame-border";
        box.append(caption, border);
      }
    }
    box.className = ["control", ["label", "text-box", "button", "option", "frame"][kind],
      look & 1 ? "right" : "", look & 2 ? "center" : "", look & 4 ? "wrap" : ""].join(" ").trim();
    box.dataset.control = String(id);
    box.dataset.name = text(name, nameLength);
    box.style.cssText =
      `left: ${x}px; top: ${y}px; width: ${width}px; height: ${height}px; z-index: ${layer}`;
    box.hidden = (look & 8) !== 0;
    win.controls[id] = { kind, box, focus: focus ?? box, caption: caption ?? box };
    (parent >= 0 ? win.controls[parent].box : win.client).append(box);
  },
  setColours(number, id, background, foreground) {
    const { box } = control(number, id);
    if (background >= 0) {
      box.style.backgroundColor = hex(background);
    }
    if (foreground >= 0) {
      box.style.color = hex(foreground);
    }
  },
  setFont(number, id, family, familyLength, points, weight, style) {
    const { box } = control(number, id);
    if (familyLength > 0) {
      box.style.fontFamily = text(family, familyLength);
      box.style.fontStretch = "normal";
    }
    box.style.fontSize = `${points}pt`;
    box.style.fontWeight = String(weight);
    box.style.fontStyle = style & 1 ? "italic" : "normal";
    box.style.textDecorationLine =
      [style & 2 ? "underline" : "", style & 4 ? "line-through" : ""].join(" ").trim() || "none";
  },
  setCaption(number, id, caption, length, markStart, markLength) {
    const target = control(number, id);
    setCaptionOf(target.caption, text(caption, markStart),
      text(caption + markStart, markLength),
      text(caption + markStart + markLength, length - markStart - markLength));
    target.box.classList.toggle("untitled", length === 0);
  },
  setAccessibleName(number, id, name, length) {
    const { focus } = control(number, id);
    if (length > 0) {
      focus.setAttribute("aria-label", text(name, length));
    } else {
      focus.removeAttribute("aria-label");
    }
  },
  setPointer(number, id, width, height, rgba, hotX, hotY) {
    const { box } = control(number, id);
    const data = pixels(rgba, width, height);
    const one = pictureUrl(width, height, data, 1);
    const two = pictureUrl(width, height, data, 2);
    box.style.cursor = `image-set(url("${one}") 1x, url("${two}") 2x) ${hotX} ${hotY}, pointer`;
    if (!box.style.cursor) {
      box.style.cursor = `url("${one}") ${hotX} ${hotY}, pointer`;
    }
  },
  setEnabled(number, id, enabled) {
    const target = control(number, id);
    if (target.kind === ControlKind.Label) {
      target.box.classList.toggle("disabled", enabled === 0);
      target.box.setAttribute("aria-disabled", String(enabled === 0));
    } else {
      target.focus.disabled = enabled === 0;
    }
  },
  setChosen(number, id) {
    control(number, id).focus.checked = true;
  },
  chosen(number, id) {
    return control(number, id).focus.checked ? 1 : 0;
  },
  setText(number, id, value, length) {
    control(number, id).focus.value = text(value, length);
  },
  textLength(number, id) {
    pendingText = encoder.encode(control(number, id).focus.value);
    return pendingText.length;
  },
  copyText(pointer) {
    bytes(pointer, pendingText.length).set(pendingText);
  },
  announce(number, message, length) {
    windows.get(number).live.textContent = text(message, length);
  },
  focusControl(number, id, selectAll) {
    const win = windows.get(number);
    win.lastFocus = id;
    // A window that is not the active one only remembers where its focus is.
    const active = activeWindow();
    if (win.element.hidden || (active && active !== win)) {
      return;
    }
    const target = win.controls[id].focus;
    target.focus({ preventScroll: true });
    if (selectAll && target.select) {
      target.select();
    }
  },
  focusedControl(number) {
    return windows.get(number).lastFocus;
  },

  setColourProperty(name, length, colour) {
    document.documentElement.style.setProperty(`--${text(name, length)}`, hex(colour));
  },
  hasFace(face, length) {
    // A face that the browser has changes the width of a text, measured against two generic
    // faces that it would otherwise fall back to.
    measure ??= document.createElement("canvas").getContext("2d");
    const quoted = `"${text(face, length).replace(/["\\]/g, "\\$&")}"`;
    const sample = "mmmmmmmmmmlli 10+10 WQ";
    return ["monospace", "serif"].some((generic) => {
      measure.font = `72px ${generic}`;
      const fallback = measure.measureText(sample).width;
      measure.font = `72px ${quoted}, ${generic}`;
      return measure.measureText(sample).width !== fallback;
    }) ? 1 : 0;
  },
  openAddress(address, length) {
    window.open(text(address, length), "_blank", "noopener");
  },
  quit() {
    state = "ending";
  },
  run(runningSession) {
    session = runningSession;
    if (state === "starting") {
      state = "running";
    }
    throw running;
  },
};

// The WebAssembly System Interface, as far as the C library asks for it: the program's name as
// its one argument, no environment, standard output and error to the console.
const wasi = (() => {
  const lines = { 1: "", 2: "" };
  const view = () => new DataView(memory.buffer);
  const name = encoder.encode("sumora\0");
  const badFile = 8;
  const notSupported = 58;
  return {
    args_sizes_get(count, size) {
      view().setUint32(count, 1, true);
      view().setUint32(size, name.length, true);
      return 0;
    },
    args_get(argv, buffer) {
      view().setUint32(argv, buffer, true);
      bytes(buffer, name.length).set(name);
      return 0;
    },
    environ_sizes_get(count, size) {
      view().setUint32(count, 0, true);
      view().setUint32(size, 0, true);
      return 0;
    },
    environ_get() {
      return 0;
    },
    fd_write(fd, iovs, iovCount, written) {
      if (fd !== 1 && fd !== 2) {
        return badFile;
      }
      let total = 0;
      for (let i = 0; i < iovCount; i++) {
        const pointer = view().getUint32(iovs + i * 8, true);
        const length = view().getUint32(iovs + i * 8 + 4, true);
        lines[fd] += text(pointer, length);
        total += length;
      }
      const parts = lines[fd].split("\n");
      lines[fd] = parts.pop();
      for (const line of parts) {
        (fd === 2 ? console.error : console.log)(line);
      }
      view().setUint32(written, total, true);
      return 0;
    },
    fd_close() {
      return 0;
    },
    fd_seek() {
      return notSupported;
    },
    fd_fdstat_get(fd, stat) {
      if (fd > 2) {
        return badFile;
      }
      const out = view();
      out.setUint8(stat, 2); // a character device
      out.setUint16(stat + 2, 0, true);
      out.setBigUint64(stat + 8, 0n, true);
      out.setBigUint64(stat + 16, 0n, true);
      return 0;
    },
    proc_exit(status) {
      throw new ProgramExit(status);
    },
  };
})();

function listen() {
  document.addEventListener("keydown", (event) => {
    if (state !== "running" || event.isComposing || modifierKeys.has(event.key) ||
        event.key === "Dead" || event.key === "Process" || event.key === "Unidentified") {
      return;
    }
    const win = activeWindow() ?? topWindow();
    if (!win) {
      return;
    }
    let key = namedKeys.get(event.key) ?? Key.Other;
    let character = 0;
    if (key === Key.Other) {
      const typed = [...event.key];
      const code = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(event.code);
      if (typed.length === 1 && /^[A-Za-z0-9]$/.test(event.key)) {
        character = event.key.codePointAt(0);
      } else if (event.altKey && code) {
        // Where Alt changes what a key types, the key's own letter or digit is the access key.
        character = (code[1] ?? code[2]).toLowerCase().codePointAt(0);
      } else if (typed.length === 1) {
        character = event.key.codePointAt(0);
      }
      key = character ? Key.Character : Key.Other;
    }
    const modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey || event.metaKey ? 2 : 0) |
      (event.altKey ? 4 : 0);
    if (call("keyDown", win.number, key, character, modifiers)) {
      event.preventDefault();
      event.stopPropagation();
    }
  }, true);

  document.addEventListener("mousedown", (event) => {
    if (state !== "running") {
      return;
    }
    for (const win of windows.values()) {
      const menu = openMenuElement(win);
      if (menu && !menu.contains(event.target) && !win.menuBar.contains(event.target)) {
        call("menuDismissed", win.number);
      }
    }
    // A press where nothing takes the focus leaves it where it is, and a press in another
    // window than the active one makes that window active.
    const win = windowOf(event.target);
    const takesFocus = event.target.closest?.("button:enabled:not(.close), input:enabled, .option");
    if (!takesFocus || !win) {
      event.preventDefault();
      if (win && activeWindow() !== win) {
        activate(win);
      }
    }
  }, true);
}

// Starts the program from its module: `module.compiled`, the compilation that the page began
// as it loaded, or, where that failed (a server that does not call the module
// application/wasm), a compilation of the bytes fetched anew from `module.url`.
export async function startProgram(module) {
  const imported = { page: imports, wasi_snapshot_preview1: wasi };
  let instance;
  try {
    let compiled = await module.compiled;
    if (!(compiled instanceof WebAssembly.Module)) {
      const response = await fetch(module.url);
      if (!response.ok) {
        throw new Error(`${module.url}: ${response.status} ${response.statusText}`);
      }
      compiled = await WebAssembly.compile(await response.arrayBuffer());
    }
    instance = await WebAssembly.instantiate(compiled, imported);
  } catch (error) {
    fail(error);
    return;
  }
  program = instance.exports;
  memory = program.memory;
  listen();
  try {
    program._initialize();
    program.runMain();
    state = "ending"; // main returned: the program ended without a window
  } catch (error) {
    if (error !== running) {
      fail(error);
    }
  }
  if (state === "ending") {
    finish();
  }
  // For measurements: the start-up window is whole from here, and the next paint shows it.
  performance.mark("sumora-started");
}
