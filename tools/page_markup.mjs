// Writes the start-up window into the web page at build time, so that the browser paints it from
// index.html and its style sheet alone, as fast as any page of plain HTML, while the program's
// module is still on its way; the page's script then takes it over (page.js).
//
// Runs the program and the page's own script as the browser would, on a document in memory
// (markup_dom.mjs), and writes what they built: the windows that show at start, in place of the
// empty desktop of the page's template, and their inline styles as classes, written after the
// page's style sheet in the one that the page loads (one file, so that the first paint waits for
// no second).
//
// Usage: node page_markup.mjs <page folder> <module> <template> <site folder>

import {
  copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

import { Document, Element, html, ImageData } from "./markup_dom.mjs";

// What the page's style sheet draws round a window's client area (page.css): the border on each
// side, the title bar and the menu bar.
const border = 1;
const titleBarHeight = 20;
const menuBarHeight = 19;
// The space that the page keeps round a window that it fits to the viewport (desktop_fit.h).
const fitMargin = 8;

function fail(message) {
  console.error(`page_markup: ${message}`);
  process.exit(1);
}

const [scriptFolder, modulePath, templatePath, site] = process.argv.slice(2);
if (!site) {
  fail("usage: page_markup.mjs <page folder> <module> <template> <site folder>");
}

// The page's scripts are ES modules named .js: Node reads them as such in a folder that says so.
const scripts = mkdtempSync(join(tmpdir(), "sumora-markup-"));
process.on("exit", () => rmSync(scripts, { recursive: true, force: true }));
for (const name of readdirSync(scriptFolder).filter((file) => file.endsWith(".js"))) {
  copyFileSync(join(scriptFolder, name), join(scripts, name));
}
writeFileSync(join(scripts, "package.json"), '{ "type": "module" }\n');

// The browser as the page's script finds it: a large desktop screen with a mouse, so that the
// program leaves every window at its natural size and place.
const document = new Document();
const empty = document.createElement("div");
empty.id = "sumora-desktop";
document.body.append(empty);
Object.defineProperty(document.documentElement, "clientWidth", { value: 4096 });
Object.defineProperty(document.documentElement, "clientHeight", { value: 4096 });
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
if (focused instanceof Element && desktop.contains(focused)) {
  focused.setAttribute("autofocus", "");
}

// Each inline style becomes a class, as strong as the inline style was.
const rules = [];
const classes = new Map();
function styleClass(declarations) {
  const body = [...declarations].map(([name, value]) => `${name}: ${value} !important`).join("; ");
  if (!classes.has(body)) {
    classes.set(body, `s${classes.size}`);
    rules.push(`.${classes.get(body)} { ${body}; }`);
  }
  return classes.get(body);
}
const written = desktop.children.map((layer) => html(layer, styleClass)).join("\n");

const root = [...document.documentElement.style.declarations]
  .map(([name, value]) => `  ${name}: ${value};`).join("\n");
// Where the program would draw the main window otherwise than at its natural size and place (a
// touch screen, or a viewport too small for it), the written window is not shown, so that the
// window never jumps: the program's own window is the first to show there.
const main = windows.get(0);
const right = main.element.offsetLeft + parseFloat(main.client.style.width) + 2 * border +
  fitMargin;
const bottom = main.element.offsetTop + parseFloat(main.client.style.height) + 2 * border +
  titleBarHeight + (main.menuBar ? menuBarHeight : 0) + fitMargin;
const sheet = `${readFileSync(join(scriptFolder, "page.css"), "utf8")}
/* The start-up window as the program builds it, written by the build (page_markup.mjs). */
:root {
${root}
}

@media (pointer: coarse), (width < ${right}px), (height < ${bottom}px) {
  #sumora-desktop.written {
    display: none;
  }
}

${rules.join("\n")}
`;

const template = readFileSync(templatePath, "utf8");
const emptyMarkup = '<div id="sumora-desktop"></div>';
if (template.split(emptyMarkup).length !== 2) {
  fail(`${templatePath} must hold the empty desktop ${emptyMarkup} once`);
}
let page = template.replace(emptyMarkup,
  `<div id="sumora-desktop" class="written">\n${written}\n</div>`);
if (document.title) {
  const title = document.title.replace(/&/g, "&amp;").replace(/</g, "&lt;");
  page = page.replace(/<title>[^<]*<\/title>/, `<title>${title}</title>`);
}
writeFileSync(join(site, "index.html"), page);
writeFileSync(join(site, "page.css"), sheet);
