// What the user does, handed to the program as the browser reports it: every key stroke first,
// the browser keeping only those that the program leaves to it, and every press of the pointer,
// which the program lets move the focus or not.

import { KeyFlag, PointerType } from "./page_numbering.js";
import { bytes, call, encoder, program, windowOf } from "./program.js";
import { controlIndex } from "./windows.js";

function keyEvent(event) {
  if (program.state !== "running") {
    return;
  }
  const key = encoder.encode(event.key ?? "");
  const code = encoder.encode(event.code ?? "");
  const inbox = call("inbox", key.length + code.length);
  bytes(inbox, key.length).set(key);
  bytes(inbox + key.length, code.length).set(code);
  const flags = (event.shiftKey ? KeyFlag.Shift : 0) | (event.ctrlKey ? KeyFlag.Control : 0) |
    (event.altKey ? KeyFlag.Alt : 0) | (event.metaKey ? KeyFlag.Meta : 0) |
    (event.repeat ? KeyFlag.Repeat : 0) | (event.isComposing ? KeyFlag.Composing : 0) |
    (event.type === "keyup" ? KeyFlag.Released : 0);
  if (call("key", key.length, code.length, flags)) {
    event.preventDefault();
    event.stopPropagation();
  }
}

// What pressed, kept from the pointerdown event that comes before each mousedown.
const pointerTypes = { mouse: PointerType.Mouse, touch: PointerType.Touch, pen: PointerType.Pen };
let pressKind = PointerType.Mouse;

function pointerDown(event) {
  if (program.state !== "running") {
    return;
  }
  const win = windowOf(event.target);
  const control = win ? controlIndex(win, event.target) : -1;
  const onMenu = win && event.target.closest?.(".menu, .menu-bar") ? 1 : 0;
  if (!call("pointerDown", win ? win.number : -1, control, onMenu, pressKind)) {
    event.preventDefault();
  } else if (control >= 0) {
    // Some browsers (Safari) move no focus to a pressed button: the press focuses it everywhere.
    const pressed = win.controls[control]?.focus;
    if (pressed && !pressed.disabled && document.activeElement !== pressed) {
      pressed.focus({ preventScroll: true });
    }
  }
}

// The page or the browser's window lost the focus: the program closes its menus.
function focusLeft() {
  if (program.state === "running" && (document.hidden || !document.hasFocus())) {
    call("focusLeft");
  }
}

export function listen() {
  document.addEventListener("keydown", keyEvent, true);
  // A key let go: the Alt key's release, alone, selects the menu bar.
  document.addEventListener("keyup", keyEvent, true);
  document.addEventListener("pointerdown", (event) => {
    pressKind = pointerTypes[event.pointerType] ?? PointerType.Mouse;
  }, true);
  document.addEventListener("mousedown", pointerDown, true);
  addEventListener("blur", focusLeft);
  document.addEventListener("visibilitychange", focusLeft);
}
