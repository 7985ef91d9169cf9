// The page's side of the web backend. The program (a WebAssembly module) asks for elements
// through the "page" imports, and the modules beside this one make and change them; what the
// user does goes back, as the browser reports it, through the module's exports. The page decides
// nothing about the program's windows: it places, shows and reports.

import { desktopImports, listenToViewport, refit } from "./desktop.js";
import { elementImports } from "./elements.js";
import { listen } from "./events.js";
import { menuImports } from "./menus.js";
import { fail, finish, hex, program, running, text } from "./program.js";
import { takeOver } from "./takeover.js";
import { wasi } from "./wasi.js";
import { windowImports } from "./windows.js";

let measure = null;

const imports = {
  ...windowImports,
  ...desktopImports,
  ...menuImports,
  ...elementImports,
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
    window.open(text(address, length), "_blank", "noopener,noreferrer");
  },
  quit() {
    program.state = "ending";
  },
  run(runningSession) {
    program.session = runningSession;
    if (program.state === "starting") {
      program.state = "running";
    }
    throw running;
  },
};

// Gives the focus that the program asked for while its windows were aside, as one of its own
// requests (so not reported back to it as a focus that the browser moved).
function focusAsAsked() {
  if (program.pendingFocus) {
    const [number, id, selectAll] = program.pendingFocus;
    program.pendingFocus = null;
    program.calls++;
    try {
      windowImports.focusControl(number, id, selectAll, 1);
    } finally {
      program.calls--;
    }
  }
}

// Starts the program from its module: `module.compiled`, a compilation begun by the caller, or,
// where that failed (a server that does not call the module application/wasm), a compilation of
// the bytes fetched anew from `module.url`. The program builds its windows aside, and they take
// the place of the page's desktop, with the start-up window that the build wrote there, at once.
export async function startProgram(module) {
  const imported = { page: imports, wasi_snapshot_preview1: wasi };
  program.desktop = document.createElement("div");
  program.desktop.id = "sumora-desktop";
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
    takeOver(program.desktop, focusAsAsked);
    fail(error);
    return;
  }
  program.exports = instance.exports;
  program.memory = instance.exports.memory;
  listen();
  try {
    program.exports._initialize();
    program.exports.runMain();
    program.state = "ending"; // main returned: the program ended without a window
  } catch (error) {
    if (error !== running) {
      fail(error);
    }
  }
  takeOver(program.desktop, focusAsAsked);
  if (program.state === "ending") {
    finish();
  }
  // Drawn to fit the viewport before the first paint, and again whenever it changes.
  refit();
  listenToViewport();
  // For measurements: the start-up window is whole from here, and the next paint shows it.
  performance.mark("sumora-started");
}
