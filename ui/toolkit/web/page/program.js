// The running program as the page's modules share it: its memory and exports, the session it
// handed over, its windows, and the one way to call it.

export const decoder = new TextDecoder();
export const encoder = new TextEncoder();

// Thrown by the run import to leave the module's start for the browser's event loop.
export const running = Symbol("running");

export class ProgramExit {
  constructor(status) {
    this.status = status;
  }
}

export const program = {
  calls: 0, // how deep the page is in calls of the program
  memory: null,
  exports: null, // the module's exports
  session: 0, // the running program, as the module handed it over
  desktop: null, // the element that holds the windows
  // The keyboard focus that the program asked for while its windows were not yet in the page:
  // [window, control, selectAll].
  pendingFocus: null,
  state: "starting", // "running", "ending", "ended" or "failed"
};

// The page's elements of each window, by the number the program gave it.
export const windows = new Map();

export function bytes(pointer, length) {
  return new Uint8Array(program.memory.buffer, pointer >>> 0, length >>> 0);
}

export function text(pointer, length) {
  return decoder.decode(bytes(pointer, length));
}

export function hex(colour) {
  return "#" + (colour >>> 0).toString(16).padStart(6, "0");
}

// The window whose element holds the node; null for none.
export function windowOf(node) {
  for (const win of windows.values()) {
    if (win.element.contains(node)) {
      return win;
    }
  }
  return null;
}

// Calls into the program; after the call, takes the windows down if the program ended in it.
export function call(exportName, ...args) {
  if (program.state !== "running") {
    return 0;
  }
  program.calls++;
  try {
    return program.exports[exportName](program.session, ...args);
  } catch (error) {
    fail(error);
    return 0;
  } finally {
    program.calls--;
    if (program.state === "ending" && program.calls === 0) {
      finish();
    }
  }
}

function takeDown() {
  for (const win of windows.values()) {
    win.element.remove();
  }
  windows.clear();
}

export function finish() {
  program.state = "ended";
  try {
    program.exports.finish(program.session);
  } catch (error) {
    console.error(error);
  }
  takeDown();
  const notice = document.getElementById("sumora-ended");
  document.title = notice.dataset.title;
  notice.hidden = false;
}

export function fail(error) {
  if (error instanceof ProgramExit && error.status === 0) {
    program.state = "ending";
    return;
  }
  program.state = "failed";
  console.error(error);
  takeDown();
  document.getElementById("sumora-failed").hidden = false;
}
