// The controls of the windows as native elements: buttons, text inputs, radio inputs in a
// fieldset, labels; their captions, colours, fonts, pointers, states and texts.

import { ElementKind, FontFlag, LookFlag } from "./page_numbering.js";
import { bytes, call, encoder, hex, text, windows } from "./program.js";

// The class of each kind's element, which page.css styles.
const kindClass = {
  [ElementKind.Label]: "label",
  [ElementKind.TextBox]: "text-box",
  [ElementKind.CommandButton]: "button",
  [ElementKind.OptionButton]: "option",
  [ElementKind.Frame]: "frame",
};

let pendingText = new Uint8Array(0);

function control(number, id) {
  return windows.get(number).controls[id];
}

// A caption with its access key underlined.
export function setCaptionOf(target, before, key, after) {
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

// The element of each kind: `box` placed in the window, `focus` the one that takes the focus,
// `caption` the one that shows the caption.
function makeElement(kind, number, id) {
  switch (kind) {
    case ElementKind.Label: {
      const box = document.createElement("label");
      box.addEventListener("click", () => call("clicked", number, id));
      return { box, focus: box, caption: box };
    }
    case ElementKind.TextBox: {
      const box = document.createElement("input");
      box.type = "text";
      // Typed as it is: no capitals, corrections (which make "7  " of "7. ") or spelling marks
      // from a touch screen's keyboard.
      box.spellcheck = false;
      box.autocomplete = "off";
      box.autocapitalize = "none";
      box.setAttribute("autocorrect", "off");
      return { box, focus: box, caption: box };
    }
    case ElementKind.CommandButton: {
      const box = document.createElement("button");
      box.type = "button";
      const caption = document.createElement("span");
      box.append(caption);
      box.addEventListener("click", () => call("clicked", number, id));
      return { box, focus: box, caption };
    }
    case ElementKind.OptionButton: {
      const box = document.createElement("label");
      const focus = document.createElement("input");
      focus.type = "radio";
      focus.name = `sumora-options-${number}`;
      focus.addEventListener("change", () => {
        if (focus.checked) {
          call("clicked", number, id);
        }
      });
      const caption = document.createElement("span");
      box.append(focus, caption);
      return { box, focus, caption };
    }
    default: {
      const box = document.createElement("fieldset");
      const caption = document.createElement("legend");
      const border = document.createElement("div");
      border.className = "frame-border";
      box.append(caption, border);
      return { box, focus: box, caption };
    }
  }
}

// The keypad of a touch screen's layout, made with its first key: keys that never take the focus, so
// that the text box keeps it (and its caret) while they type into it through the program.
function keypadOf(win) {
  if (!win.keypad) {
    const pad = document.createElement("div");
    pad.className = "keypad";
    pad.hidden = true;
    pad.setAttribute("role", "group");
    pad.setAttribute("aria-label", "Keypad");
    win.client.append(pad);
    win.keypad = pad;
    win.keypadFor = -1;
  }
  return win.keypad;
}

function keypadKeyPressed(win, key) {
  const box = win.controls[win.keypadFor]?.focus;
  if (!box) {
    return;
  }
  const value = box.value;
  const start = box.selectionStart ?? value.length;
  const end = box.selectionEnd ?? start;
  const parts = [value.slice(0, start), value.slice(start, end), value.slice(end)]
    .map((part) => encoder.encode(part));
  const length = parts.reduce((sum, part) => sum + part.length, 0);
  const inbox = call("inbox", length);
  let at = inbox;
  for (const part of parts) {
    bytes(at, part.length).set(part);
    at += part.length;
  }
  call("keypadPressed", win.number, key, win.keypadFor, parts[0].length, parts[1].length,
    parts[2].length);
}

export const elementImports = {
  placeControl(number, id, x, y, width, height) {
    Object.assign(control(number, id).box.style,
      { left: `${x}px`, top: `${y}px`, width: `${width}px`, height: `${height}px` });
  },
  clearKeypad(number) {
    const win = windows.get(number);
    if (win.keypad) {
      win.keypad.replaceChildren();
      win.keypad.hidden = true;
    }
  },
  addKeypadKey(number, key, x, y, width, height, caption, captionLength, name, nameLength) {
    const win = windows.get(number);
    const button = document.createElement("button");
    button.type = "button";
    button.className = "keypad-key";
    button.tabIndex = -1;
    button.dataset.key = String(key);
    button.textContent = text(caption, captionLength);
    button.setAttribute("aria-label", text(name, nameLength));
    button.style.cssText = `left: ${x}px; top: ${y}px; width: ${width}px; height: ${height}px`;
    // A press keeps the focus in the text box.
    button.addEventListener("mousedown", (event) => event.preventDefault());
    button.addEventListener("click", () => keypadKeyPressed(win, key));
    keypadOf(win).append(button);
  },
  setKeypadOnScreen(number, onScreen) {
    // Beside the window, the keys lie in the viewport, in front of the windows and at their own
    // size whatever the windows' scale.
    const win = windows.get(number);
    const pad = keypadOf(win);
    pad.classList.toggle("on-screen", onScreen !== 0);
    // Outside the window's element, the keypad is a landmark of its own.
    pad.setAttribute("role", onScreen ? "region" : "group");
    if (onScreen) {
      document.body.append(pad);
    } else {
      win.client.append(pad);
    }
  },
  showKeypad(number, id) {
    // A window whose layouts have had no keypad has no element for it.
    const win = windows.get(number);
    win.keypadFor = id;
    if (win.keypad) {
      win.keypad.hidden = id < 0 || win.keypad.childElementCount === 0;
    }
  },
  setSystemKeyboard(number, id, asked) {
    const { focus } = control(number, id);
    if (asked) {
      focus.removeAttribute("inputmode");
    } else {
      focus.inputMode = "none";
    }
  },
  setTextAndCaret(number, id, value, length, caret) {
    const { focus } = control(number, id);
    focus.value = text(value, length);
    const at = text(value, caret).length;
    focus.setSelectionRange(at, at);
  },
  createControl(number, id, kind, parent, x, y, width, height, layer, look, name, nameLength) {
    const win = windows.get(number);
    const made = makeElement(kind, number, id);
    const { box } = made;
    box.className = ["control", kindClass[kind], look & LookFlag.AlignRight ? "right" : "",
      look & LookFlag.AlignCenter ? "center" : "", look & LookFlag.WordWrap ? "wrap" : ""]
      .join(" ").trim();
    box.dataset.control = String(id);
    box.dataset.name = text(name, nameLength);
    box.style.cssText =
      `left: ${x}px; top: ${y}px; width: ${width}px; height: ${height}px; z-index: ${layer}`;
    box.hidden = (look & LookFlag.Hidden) !== 0;
    win.controls[id] = { kind, ...made };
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
    box.style.fontStyle = style & FontFlag.Italic ? "italic" : "normal";
    box.style.textDecorationLine =
      [style & FontFlag.Underline ? "underline" : "",
        style & FontFlag.Strikeout ? "line-through" : ""].join(" ").trim() || "none";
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
    const data = new Uint8ClampedArray(bytes(rgba, width * height * 4));
    const one = pictureUrl(width, height, data, 1);
    const two = pictureUrl(width, height, data, 2);
    box.style.cursor = `image-set(url("${one}") 1x, url("${two}") 2x) ${hotX} ${hotY}, pointer`;
    if (!box.style.cursor) {
      box.style.cursor = `url("${one}") ${hotX} ${hotY}, pointer`;
    }
  },
  setEnabled(number, id, enabled) {
    const target = control(number, id);
    if (target.kind === ElementKind.Label) {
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
};
