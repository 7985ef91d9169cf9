// The start-up window that the build wrote into index.html shows until the program has built its
// own, aside, in one task; then the program's takes its place. What the user did on the written
// window meanwhile was kept by capture.js, which runs before the window shows, and is handed to
// the program's window once it is in place, in the order it came: the presses and clicks to the
// same element, the keys to whatever has the focus then.

import { program } from "./program.js";

function elementAt(desktop, place) {
  let element = [...desktop.querySelectorAll("[data-window]")]
    .find((found) => found.dataset.window === place.window);
  for (const index of place.path) {
    element = element?.children[index];
  }
  return element ?? null;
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

function mouseEvent(type, init) {
  return new MouseEvent(type, { ...init, bubbles: true, cancelable: true, view: window });
}

// A press on the written window that is still held when the program's takes its place: the
// browser clicks no element when the one pressed has left the page, so the release on the same
// place of the program's window makes the click, unless the browser made one there itself.
function clickOnRelease(desktop, { place, init }) {
  addEventListener("mouseup", (release) => {
    const pressed = elementAt(desktop, place);
    let clicked = false;
    const seen = (click) => {
      clicked ||= pressed?.contains(click.target) ?? false;
    };
    addEventListener("click", seen, true);
    // The browser's click follows the release in the same task.
    setTimeout(() => {
      removeEventListener("click", seen, true);
      if (!clicked && pressed?.contains(release.target)) {
        pressed.dispatchEvent(mouseEvent("click", init));
      }
    });
  }, { capture: true, once: true });
}

// Hands the kept input to the program's window.
function replay(desktop, kept) {
  let held = null;
  for (const event of kept) {
    const { type, place, init } = event;
    if (type === "keydown" || type === "keyup") {
      const key = new KeyboardEvent(type, { ...init, bubbles: true, cancelable: true });
      if ((document.activeElement ?? document.body).dispatchEvent(key) && type === "keydown") {
        keyDefault(init.key);
      }
      continue;
    }
    const target = elementAt(desktop, place);
    if (type === "mousedown") {
      // What pressed, as the page's listener takes it from the pointerdown before each press.
      document.dispatchEvent(new PointerEvent("pointerdown", {
        pointerType: event.pointerType, isPrimary: true, button: init.button, bubbles: true,
      }));
      held = event;
    } else if (type === "mouseup") {
      held = null;
    }
    target?.dispatchEvent(mouseEvent(type, init));
  }
  if (held) {
    clickOnRelease(desktop, held);
  }
}

// Puts the program's desktop in place of the written one and hands it the kept input. `focus`
// gives the keyboard focus as the program last asked for it while its window was aside.
export function takeOver(desktop, focus) {
  const kept = globalThis.sumoraCapture?.stop() ?? [];
  document.getElementById("sumora-desktop").replaceWith(desktop);
  if (program.state !== "running") {
    return;
  }
  focus();
  replay(desktop, kept);
}
