// The page's desktop: the windows in one layer each of the program's stacking layers, drawn as a
// whole at the scale and place that the program gives for the viewport, and each window's drag
// by its title bar, which the program keeps within reach. The page measures and reports; the
// program decides.

import { call, program, windows } from "./program.js";

const desktop = () => program.desktop;

// How the windows are drawn: a point of their own coordinates at left + scale * x.
const fit = { scale: 1, left: 0, top: 0 };

// The element that holds the windows of a layer, in front of those of lower layers. The layers
// make no stacking context of their own, so an open menu lies in front of every window.
export function layerElement(layer) {
  const layers = [...desktop().children];
  let found = layers.find((element) => Number(element.dataset.layer) === layer);
  if (!found) {
    found = document.createElement("div");
    found.className = "layer";
    found.dataset.layer = String(layer);
    desktop().insertBefore(found,
      layers.find((element) => Number(element.dataset.layer) > layer) ?? null);
  }
  return found;
}

// How far below the window's top edge its title bar ends, the border above it included.
function titleBarFoot(win) {
  return win.element.clientTop + win.titleBar.offsetTop + win.titleBar.offsetHeight;
}

// Reports the viewport and the main window's frame (the first window the program made), so that
// the program says how large to draw the windows.
export function refit() {
  const main = windows.get(0);
  if (program.state !== "running" || !main) {
    return;
  }
  const { element } = main;
  const touchScreen = matchMedia("(pointer: coarse)").matches ? 1 : 0;
  const viewport = document.documentElement;
  // Laid out anew for the screen, the frame is measured again, once.
  for (let measured = 0; measured < 2; measured++) {
    if (!call("viewportChanged", viewport.clientWidth, viewport.clientHeight, element.offsetLeft,
      element.offsetTop, element.offsetWidth, element.offsetHeight, touchScreen)) {
      break;
    }
  }
  // A window that the new fit leaves out of reach (dragged to the foot of a phone upright, and
  // the phone turned) comes back as far as a drag would bring it.
  for (const win of windows.values()) {
    if (!win.element.hidden) {
      call("windowDragged", win.number, win.element.offsetLeft, win.element.offsetTop,
        win.element.offsetWidth, titleBarFoot(win));
    }
  }
}

// A window's title bar drags the window, as a window manager's does, in the windows' own
// coordinates.
export function dragByTitleBar(win, bar) {
  bar.addEventListener("pointerdown", (event) => {
    if (event.button !== 0 || event.target.closest(".close")) {
      return;
    }
    const grabX = (event.clientX - fit.left) / fit.scale - win.element.offsetLeft;
    const grabY = (event.clientY - fit.top) / fit.scale - win.element.offsetTop;
    bar.setPointerCapture(event.pointerId);
    const move = (moved) => {
      call("windowDragged", win.number, (moved.clientX - fit.left) / fit.scale - grabX,
        (moved.clientY - fit.top) / fit.scale - grabY, win.element.offsetWidth, titleBarFoot(win));
    };
    bar.addEventListener("pointermove", move);
    bar.addEventListener("lostpointercapture", () => bar.removeEventListener("pointermove", move),
      { once: true });
  });
}

export const desktopImports = {
  placeDesktop(scale, left, top) {
    Object.assign(fit, { scale, left, top });
    const { style } = desktop();
    // At the natural size nothing is transformed, so that nothing is drawn differently.
    style.transform = scale === 1 && left === 0 && top === 0 ? "" :
      `translate(${left}px, ${top}px) scale(${scale})`;
  },
  placeWindow(number, left, top) {
    const { style } = windows.get(number).element;
    style.left = `${left}px`;
    style.top = `${top}px`;
  },
};

export function listenToViewport() {
  addEventListener("resize", refit);
  // iOS zooms into a text box whose text is smaller than 16 pixels when it takes the focus, and
  // the windows' text is smaller. A largest scale keeps it from that; iOS alone (the only browser
  // with this property) still lets the user pinch to zoom past it, which elsewhere it would stop.
  if (CSS.supports("-webkit-touch-callout", "none")) {
    const viewport = document.querySelector("meta[name=viewport]");
    viewport.content = `${viewport.content}, maximum-scale=1`;
  }
}
