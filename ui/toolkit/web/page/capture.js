// Keeps what the user does on the start-up window that the build wrote into index.html, from the
// moment that it shows: the window looks ready long before the program runs on a slow network,
// and a click or a key on it must count. A classic script in the head, so that the browser runs
// it before it parses the body, where the window is (the page's modules run only once they have
// all arrived), and small, so that it costs the window's paint nothing: it records each press,
// click and key on the written window with the element's place in it, and keeps the browser from
// acting on them there; takeover.js hands them to the program's window, in the order they came,
// once it has taken the written window's place.

"use strict";

{
  // The written window's input, in the order it came.
  const kept = [];
  // What pressed, from the pointerdown event that comes before each mousedown.
  let pointerType = "mouse";

  // The element's place in its window: the window's name and the child indices from it down.
  const placeOf = (node) => {
    const path = [];
    for (let element = node; element instanceof Element; element = element.parentElement) {
      if (element.dataset.window !== undefined) {
        return { window: element.dataset.window, path: path.reverse() };
      }
      path.push([...element.parentElement.children].indexOf(element));
    }
    return null;
  };

  const keep = (event) => {
    if (event.type === "pointerdown") {
      pointerType = event.pointerType;
      return;
    }
    const place = placeOf(event.target);
    if (!place) {
      return;
    }
    event.preventDefault();
    event.stopPropagation();
    if (event.type === "keydown" || event.type === "keyup") {
      const { key, code, shiftKey, ctrlKey, altKey, metaKey, repeat, isComposing } = event;
      const init = { key, code, shiftKey, ctrlKey, altKey, metaKey, repeat, isComposing };
      kept.push({ type: event.type, init });
    } else {
      kept.push({
        type: event.type, place, pointerType, init: { button: event.button, detail: event.detail },
      });
    }
  };

  const types = ["keydown", "keyup", "pointerdown", "mousedown", "mouseup", "click"];
  for (const type of types) {
    addEventListener(type, keep, true);
  }

  // Called by takeover.js as the program's window takes the written one's place: what was kept,
  // and nothing more from here on.
  globalThis.sumoraCapture = {
    stop() {
      for (const type of types) {
        removeEventListener(type, keep, true);
      }
      return kept.splice(0);
    },
  };
}
