// The start-up window that the build wrote into index.html shows until the program has built its
// own, aside, in one task; then the program's takes its place. What the user did on the written
// window meanwhile is kept, not acted on there, and handed to the program's window once it is in
// place: the presses and clicks on the same element, the keys to whatever has the focus then.

import { program } from "./program.js";

// The written window's input, in the order it came.
const kept = [];

// The element's place in its window: the window's name and the child indices from it down.
function placeOf(node) {
  const path = [];
  for (let element = node; element instanceof Element; element = element.parentElement) {
    if (element.dataset.window !== undefined) {
      return { window: element.dataset.window, path: path.reverse() };
    }
    path.push([...element.parentElement.children].indexOf(element));
  }
  return null;
}

function elementAt(desktop, place) {
  let element = [...desktop.querySelectorAll("[data-window]")]
    .find((found) => found.dataset.window === place.window);
  for (const index of place.path) {
    element = element?.children[index];
  }
  return element ?? null;
}

function keep(event) {
  const place = placeOf(event.target);
  if (!place) {
    return;
  }
  event.preventDefault();
  event.stopPropagation();
  if (event.type === "keydown") {
    const { key, code, shiftKey, ctrlKey, altKey, metaKey, repeat } = event;
    const init = { key, code, shiftKey, ctrlKey, altKey, metaKey, repeat };
    kept.push({ type: event.type, init });
  } else {
    kept.push({ type: event.type, place, init: { button: event.button, detail: event.detail } });
  }
}

// Keeps what the user does on the written window (if the page shows one) until the program
// takes over.
export function keepInput() {
  const written = document.querySelector("#sumora-desktop.written");
  for (const type of ["keydown", "mousedown", "click"]) {
    written?.addEventListener(type, keep, true);
  }
}

// What the browser would have done with a key that the program leaves to it, done for a key
// that was kept: a key of a text types it; Space or Enter on a button presses it.
function keyDefault(key) {
  const target = document.activeElement;
  if (target instanceof HTMLInputElement && target.type === "text" && [...key].length === 1) {
    target.setRangeText(key, target.selectionStart, target.selectionEnd, "end");
  } else if ((key === " " || key === "Enter") && target instanceof HTMLButtonElement) {
    target.click();
  } else if (key === " " && target instanceof HTMLInputElement && target.type === "radio") {
    target.click();
  }
}

// Puts the program's desktop in place of the written one and hands it the kept input. `focus`
// gives the keyboard focus as the program last asked for it while its window was aside.
export function takeOver(desktop, focus) {
  const written = document.getElementById("sumora-desktop");
  written.replaceWith(desktop);
  if (program.state !== "running") {
    return;
  }
  focus();
  for (const { type, place, init } of kept.splice(0)) {
    if (type === "keydown") {
      const event = new KeyboardEvent(type, { ...init, bubbles: true, cancelable: true });
      if ((document.activeElement ?? document.body).dispatchEvent(event)) {
        keyDefault(init.key);
      }
    } else {
      elementAt(desktop, place)?.dispatchEvent(new MouseEvent(type, {
        ...init, bubbles: true, cancelable: true, view: window,
      }));
    }
  }
}
