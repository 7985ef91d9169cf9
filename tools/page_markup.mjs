// Writes the start-up window into the web page at build time, so that the browser paints it from
// index.html and its style sheet alone, as fast as any page of plain HTML, while the program's
// module is still on its way; the page's script then takes it over (page.js).
//
// Runs the program and the page's own script as the browser would, on a document in memory
// (jsdom), and writes what they built: the windows that show at start, in place of the empty
// desktop of the page's template, and their inline styles as classes of a style sheet of their
// own, written.css.
//
// Usage: node page_markup.mjs <module> <template> <icon PNG> <site folder> <script>...
// with jsdom where Node's require finds it (NODE_PATH).

import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { basename, join } from "node:path";
import { pathToFileURL } from "node:url";
import { inflateSync } from "node:zlib";

// What the page's style sheet draws round a window's client area (page.css): the border on each
// side, the title bar and the menu bar.
const border = 1;
const titleBarHeight = 20;
const menuBarHeight = 19;

function fail(message) {
  console.error(`page_markup: ${message}`);
  process.exit(1);
}

const [modulePath, templatePath, iconPath, site, ...scriptPaths] = process.argv.slice(2);
if (scriptPaths.length === 0) {
  fail("usage: page_markup.mjs <module> <template> <icon PNG> <site folder> <script>...");
}
const scriptNames = scriptPaths.map((path) => basename(path));

let JSDOM;
try {
  ({ JSDOM } = createRequire(import.meta.url)("jsdom"));
} catch (error) {
  fail(`jsdom, the document that the page's script runs on here, is missing (${error.code}): ` +
    "install Debian's package node-jsdom (scripts/deps.sh web)");
}

// The page's scripts are ES modules named .js: Node reads them as such in a folder that says so.
const scripts = mkdtempSync(join(tmpdir(), "sumora-markup-"));
process.on("exit", () => rmSync(scripts, { recursive: true, force: true }));
for (const path of scriptPaths) {
  copyFileSync(path, join(scripts, basename(path)));
}
writeFileSync(join(scripts, "package.json"), '{ "type": "module" }\n');

// The browser as the page's script finds it: a large desktop screen with a mouse, so that the
// program leaves every window at its natural size and place.
const dom = new JSDOM('<!DOCTYPE html><title></title><div id="sumora-desktop"></div>');
const { document } = dom.window;
Object.defineProperty(document.documentElement, "clientWidth", { value: 4096 });
Object.defineProperty(document.documentElement, "clientHeight", { value: 4096 });
// Nothing is laid out (jsdom does not lay out): an element's place is what its style says, and
// its size 0.
for (const edge of ["Left", "Top"]) {
  Object.defineProperty(dom.window.HTMLElement.prototype, `offset${edge}`, {
    get() {
      return parseFloat(this.style[edge.toLowerCase()]) || 0;
    },
  });
}
// Of the attributes that the script sets as properties, those that jsdom does not reflect,
// reflected as the browser does.
const reflected = {
  spellcheck: { get: (element) => element.getAttribute("spellcheck") !== "false", set: String },
  autocapitalize: { get: (element) => element.getAttribute("autocapitalize") ?? "", set: String },
};
for (const [name, { get, set }] of Object.entries(reflected)) {
  if (!(name in dom.window.HTMLElement.prototype)) {
    Object.defineProperty(dom.window.HTMLElement.prototype, name, {
      get() {
        return get(this);
      },
      set(value) {
        this.setAttribute(name, set(value));
      },
    });
  }
}
// Nor drawn: a canvas keeps the picture put into it, which the markup shows as the build's PNG of
// it (below), and measures every text alike, so that no face counts as installed (the build cannot
// know the viewer's fonts: the written window shows the default face in their place).
const pictures = new WeakMap();
dom.window.HTMLCanvasElement.prototype.getContext = function context() {
  return {
    canvas: this,
    putImageData: (image) => pictures.set(this, image),
    drawImage() {},
    measureText: () => ({ width: 100 }),
  };
};
class ImageData {
  constructor(data, width, height) {
    Object.assign(this, { data, width, height });
  }
}
Object.assign(globalThis, {
  document,
  window: globalThis,
  ImageData,
  CSS: { supports: () => false },
  matchMedia: () => ({ matches: false }),
  addEventListener() {},
});

const { startProgram } = await import(pathToFileURL(join(scripts, "page.js")));
const { program, windows } = await import(pathToFileURL(join(scripts, "program.js")));
await startProgram({ url: modulePath, compiled: WebAssembly.compile(readFileSync(modulePath)) });
if (program.state !== "running") {
  fail(`the program did not start (${program.state}); the console above says why`);
}
const { desktop } = program;

// Only what shows at start is written.
for (const win of windows.values()) {
  if (win.element.hidden) {
    win.element.remove();
  }
}
const focused = document.activeElement;
if (focused && focused !== document.body && desktop.contains(focused)) {
  focused.setAttribute("autofocus", "");
}

// The main window's frame, as its style places and sizes it, before the style turns into classes.
const main = windows.get(0);
const frame = {
  left: main.element.offsetLeft,
  top: main.element.offsetTop,
  width: parseFloat(main.client.style.width) + 2 * border,
  height: parseFloat(main.client.style.height) + 2 * border + titleBarHeight +
    (main.menuBar ? menuBarHeight : 0),
};
if (!(frame.left >= 0 && frame.top >= 0 && frame.width > 0 && frame.height > 0)) {
  fail(`the main window's frame ${JSON.stringify(frame)} never stays as it is`);
}

// The picture of the title bar's icon: the build's PNG of the window's icon (tools/pixmap.py),
// which must hold what the program put into the canvas.
function iconPicture(canvas) {
  const png = readFileSync(iconPath);
  const width = png.readUInt32BE(16);
  const height = png.readUInt32BE(20);
  const chunks = [];
  for (let at = 8; at < png.length; at += png.readUInt32BE(at) + 12) {
    if (png.toString("latin1", at + 4, at + 8) === "IDAT") {
      chunks.push(png.subarray(at + 8, at + 8 + png.readUInt32BE(at)));
    }
  }
  // pixmap.py writes each row unfiltered: a 0, then the row's RGBA.
  const rows = inflateSync(Buffer.concat(chunks));
  const rgba = Buffer.concat(Array.from({ length: height },
    (_, y) => rows.subarray(y * (width * 4 + 1) + 1, (y + 1) * (width * 4 + 1))));
  const image = pictures.get(canvas);
  if (!image || image.width !== width || image.height !== height ||
    !rgba.equals(Buffer.from(image.data.buffer, image.data.byteOffset, image.data.length))) {
    fail(`a canvas of the start-up window shows other than ${iconPath}`);
  }
  return `data:image/png;base64,${png.toString("base64")}`;
}

// Each declaration of an inline style becomes a class, as strong as the inline style was; the
// windows' elements share most of them (the grid's columns, rows and sizes).
const rules = [];
const classes = new Map();
function styleClass(style) {
  return Array.from(style, (name) => {
    const declaration = `${name}: ${style.getPropertyValue(name)}`;
    if (!classes.has(declaration)) {
      classes.set(declaration, `s${classes.size.toString(36)}`);
      rules.push(`.${classes.get(declaration)} { ${declaration} !important; }`);
    }
    return classes.get(declaration);
  }).join(" ");
}
// What the script set as properties is written as the attributes that start an element so, each
// inline style as classes, and a canvas as a picture of what it shows.
for (const element of desktop.querySelectorAll("*")) {
  if (element.style.length > 0) {
    const named = styleClass(element.style);
    element.removeAttribute("style");
    element.setAttribute("class", [element.getAttribute("class"), named].filter(Boolean).join(" "));
  }
  if (["radio", "checkbox"].includes(element.type)) {
    element.defaultChecked = element.checked;
  } else if (element.localName === "input" && element.value !== element.defaultValue) {
    element.defaultValue = element.value;
  }
  if (element instanceof dom.window.HTMLCanvasElement) {
    const picture = document.createElement("img");
    for (const { name, value } of element.attributes) {
      if (name !== "width" && name !== "height") {
        picture.setAttribute(name, value);
      }
    }
    picture.src = iconPicture(element);
    picture.alt = "";
    element.replaceWith(picture);
  }
}
const written = Array.from(desktop.children, (layer) => layer.outerHTML).join("\n");

const rootStyle = document.documentElement.style;
const root = Array.from(rootStyle, (name) => `  ${name}: ${rootStyle.getPropertyValue(name)};`)
  .join("\n");
// Where the program would draw the main window otherwise than at its natural size and place (a
// touch screen, or a viewport too small for it), the written window is not shown, so that the
// window never jumps: the program's own window is the first to show there; written.css does not
// apply there (page.css hides the written window), so it holds up nothing.
//
// Where that is, the program's own rule says (desktop_fit.h), for the main window's frame: the
// fit leaves the window as it is on a screen that may not grow it (a fine pointer) where the
// viewport reaches as far as the rule asks on both axes.
const { naturalReach } = program.exports;
if (typeof naturalReach !== "function") {
  fail("the program exports no naturalReach, the fit's rule of where a window stays as it is");
}
const right = naturalReach(frame.left, frame.width);
const bottom = naturalReach(frame.top, frame.height);
// Nor where the browser runs no script: the written window would not work there.
const here = `(not (pointer: coarse)) and (width >= ${right}px) and (height >= ${bottom}px) and ` +
  "(scripting: enabled)";
const sheet = `/* The start-up window as the program builds it, written by the build
   (page_markup.mjs). The page loads this sheet where the window shows at its natural size and
   place: ${here}. */
:root {
${root}
}

#sumora-desktop.written {
  display: block;
}

${rules.join("\n")}
`;

const template = readFileSync(templatePath, "utf8");
const emptyMarkup = '<div id="sumora-desktop"></div>';
if (template.split(emptyMarkup).length !== 2) {
  fail(`${templatePath} must hold the empty desktop ${emptyMarkup} once`);
}
// The scripts that the template runs: capture.js, a classic script that keeps what the user does
// on the written window from its first paint, and start.js, the module that starts the program.
const started = [...template.matchAll(/<script[^>]* src="([^"]+)"/g)].map((found) => found[1]);
const moduleName = /<script type="module" src="start.js" data-module="([^"]+)">/
  .exec(template)?.[1];
if (!moduleName || !started.includes("capture.js")) {
  fail(`${templatePath} must run capture.js, and start start.js with the program's module in ` +
    "data-module");
}
const pageStyle = '<link rel="stylesheet" href="page.css">';
if (template.split(pageStyle).length !== 2 || template.split("</body>").length !== 2) {
  fail(`${templatePath} must link page.css once and end its body once`);
}
// Everything that the start needs, asked for as soon as the markup has arrived, beside the
// window's style and the scripts that the template runs: the program's module, which start.js
// fetches, and the modules that start.js imports, so that the start waits for the bytes and not
// for a chain of requests, each of them a round trip, that the imports would make. The program's
// module first: the largest, it takes longest to arrive, and a browser that holds some requests
// back until others are done (six at a time to a server without HTTP/2) lets the small ones wait.
// At the end of the body: the browser finds them there as soon as the markup up to there has
// arrived, at once on a fast network, and on a slow one only after the window's markup, so that
// its style sheets, which the window's paint waits for, do not share the network with the
// program's module for longer than they must.
const preloads = [
  `<link rel="preload" href="${moduleName}" as="fetch" crossorigin>`,
  ...scriptNames.filter((file) => !started.includes(file)).sort()
    .map((file) => `<link rel="modulepreload" href="${file}">`),
].join("\n");
let page = template
  .replace(pageStyle, `${pageStyle}\n<link rel="stylesheet" href="written.css" media="${here}">`)
  .replace("</body>", `${preloads}\n</body>`)
  .replace(emptyMarkup, `<div id="sumora-desktop" class="written">\n${written}\n</div>`);
if (document.title) {
  const title = document.title.replace(/&/g, "&amp;").replace(/</g, "&lt;");
  page = page.replace(/<title>[^<]*<\/title>/, `<title>${title}</title>`);
}
writeFileSync(join(site, "index.html"), page);
writeFileSync(join(site, "written.css"), sheet);
