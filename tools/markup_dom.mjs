// A document in memory with just what the page's script asks of the browser's when it builds the
// start-up window (elements, attributes, inline styles, canvases with their pixels), and which
// writes what was built as HTML. page_markup.mjs runs the page's own script and the program on it
// at build time. Nothing is laid out: an element's place is what its style says, and its size 0.

import { deflateSync } from "node:zlib";

const voidElements = new Set(["img", "input", "br", "meta", "link"]);

function escapeText(text) {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    .replace(/\u00A0/g, "&nbsp;");
}

function escapeAttribute(text) {
  return text.replace(/&/g, "&amp;").replace(/"/g, "&quot;");
}

const kebab = (name) => name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);

// An inline style: its declarations in the order set, read and written by CSS name or by the
// camel-case property.
function makeStyle() {
  const declarations = new Map();
  const style = {
    declarations,
    setProperty(name, value) {
      if (value === "" || value === null || value === undefined) {
        declarations.delete(name);
      } else {
        declarations.set(name, String(value));
      }
    },
    getPropertyValue: (name) => declarations.get(name) ?? "",
    removeProperty: (name) => declarations.delete(name),
  };
  return new Proxy(style, {
    get(target, property) {
      if (property in target) {
        return target[property];
      }
      if (property === "cssText") {
        return [...declarations].map(([name, value]) => `${name}: ${value}`).join("; ");
      }
      return typeof property === "string" ? target.getPropertyValue(kebab(property)) : undefined;
    },
    set(target, property, value) {
      if (property === "cssText") {
        declarations.clear();
        for (const part of String(value).split(";")) {
          const colon = part.indexOf(":");
          if (colon > 0) {
            target.setProperty(part.slice(0, colon).trim(), part.slice(colon + 1).trim());
          }
        }
      } else {
        target.setProperty(kebab(property), value);
      }
      return true;
    },
  });
}

class TextNode {
  constructor(data) {
    this.data = String(data);
    this.parentNode = null;
  }

  get textContent() {
    return this.data;
  }

  html() {
    return escapeText(this.data);
  }
}

// The attributes that the script sets as properties, each reflected as the browser reflects it.
const reflected = {
  id: "id",
  className: "class",
  type: "type",
  name: "name",
  autocomplete: "autocomplete",
  autocapitalize: "autocapitalize",
};
const flags = { hidden: "hidden", disabled: "disabled", checked: "checked" };

export class Element {
  constructor(document, tag) {
    this.ownerDocument = document;
    this.localName = tag;
    this.tagName = tag.toUpperCase();
    this.attributes = new Map();
    this.childNodes = [];
    this.parentNode = null;
    this.style = makeStyle();
    this.value = "";
    this.width = 300;
    this.height = 150;
    const attributes = this.attributes;
    this.dataset = new Proxy({}, {
      get: (_, key) => attributes.get(`data-${kebab(String(key))}`),
      set: (_, key, value) => {
        attributes.set(`data-${kebab(String(key))}`, String(value));
        return true;
      },
    });
    this.classList = {
      contains: (token) => this.className.split(/\s+/).includes(token),
      add: (token) => this.classList.toggle(token, true),
      remove: (token) => this.classList.toggle(token, false),
      toggle: (token, force) => {
        const tokens = this.className.split(/\s+/).filter((found) => found && found !== token);
        const on = force ?? !this.classList.contains(token);
        this.className = (on ? [...tokens, token] : tokens).join(" ");
        return on;
      },
    };
  }

  setAttribute(name, value) {
    this.attributes.set(name, String(value));
  }

  getAttribute(name) {
    return this.attributes.get(name) ?? null;
  }

  hasAttribute(name) {
    return this.attributes.has(name);
  }

  removeAttribute(name) {
    this.attributes.delete(name);
  }

  get children() {
    return this.childNodes.filter((node) => node instanceof Element);
  }

  get parentElement() {
    return this.parentNode instanceof Element ? this.parentNode : null;
  }

  get isConnected() {
    let node = this;
    while (node.parentNode) {
      node = node.parentNode;
    }
    return node === this.ownerDocument.documentElement;
  }

  get textContent() {
    return this.childNodes.map((node) => node.textContent).join("");
  }

  set textContent(text) {
    this.replaceChildren(String(text));
  }

  get tabIndex() {
    return Number(this.getAttribute("tabindex") ?? -1);
  }

  set tabIndex(index) {
    this.setAttribute("tabindex", index);
  }

  get spellcheck() {
    return this.getAttribute("spellcheck") !== "false";
  }

  set spellcheck(on) {
    this.setAttribute("spellcheck", on ? "true" : "false");
  }

  // Not laid out: the place that the style gives, no size.
  get offsetLeft() {
    return parseFloat(this.style.left) || 0;
  }

  get offsetTop() {
    return parseFloat(this.style.top) || 0;
  }

  get offsetWidth() {
    return 0;
  }

  get offsetHeight() {
    return 0;
  }

  get clientTop() {
    return 0;
  }

  adopt(nodes) {
    return nodes.map((node) => {
      const adopted = node instanceof Element || node instanceof TextNode ? node :
        new TextNode(node);
      adopted.parentNode?.removeChild(adopted);
      adopted.parentNode = this;
      return adopted;
    });
  }

  removeChild(node) {
    this.childNodes.splice(this.childNodes.indexOf(node), 1);
    node.parentNode = null;
    return node;
  }

  remove() {
    this.parentNode?.removeChild(this);
  }

  append(...nodes) {
    this.childNodes.push(...this.adopt(nodes));
  }

  prepend(...nodes) {
    this.childNodes.unshift(...this.adopt(nodes));
  }

  insertBefore(node, before) {
    if (!before) {
      this.append(node);
    } else {
      const [adopted] = this.adopt([node]);
      this.childNodes.splice(this.childNodes.indexOf(before), 0, adopted);
    }
    return node;
  }

  after(...nodes) {
    const parent = this.parentNode;
    const adopted = parent.adopt(nodes);
    parent.childNodes.splice(parent.childNodes.indexOf(this) + 1, 0, ...adopted);
  }

  replaceWith(node) {
    this.after(node);
    this.remove();
  }

  replaceChildren(...nodes) {
    for (const node of this.childNodes) {
      node.parentNode = null;
    }
    this.childNodes = [];
    this.append(...nodes);
  }

  contains(node) {
    for (let found = node; found; found = found.parentNode) {
      if (found === this) {
        return true;
      }
    }
    return false;
  }

  *descendants() {
    for (const child of this.children) {
      yield child;
      yield* child.descendants();
    }
  }

  // Class selectors only (".menu-item"), the one kind that the script queries within a window.
  querySelectorAll(selector) {
    const wanted = selector.replace(/^\./, "");
    return [...this.descendants()].filter((element) => element.classList.contains(wanted));
  }

  addEventListener() {}

  removeEventListener() {}

  focus() {
    this.ownerDocument.activeElement = this;
  }

  select() {}

  getContext() {
    this.pixels ??= new Uint8ClampedArray(this.width * this.height * 4);
    return new Context(this);
  }

  toDataURL() {
    return `data:image/png;base64,${png(this.width, this.height, this.pixels).toString("base64")}`;
  }
}

for (const [property, attribute] of Object.entries(reflected)) {
  Object.defineProperty(Element.prototype, property, {
    get() {
      return this.getAttribute(attribute) ?? "";
    },
    set(value) {
      this.setAttribute(attribute, value);
    },
  });
}
for (const [property, attribute] of Object.entries(flags)) {
  Object.defineProperty(Element.prototype, property, {
    get() {
      return this.hasAttribute(attribute);
    },
    set(on) {
      if (on) {
        this.setAttribute(attribute, "");
      } else {
        this.removeAttribute(attribute);
      }
    },
  });
}

export class ImageData {
  constructor(data, width, height) {
    Object.assign(this, { data, width, height });
  }
}

// A canvas's 2D context as far as the page draws with it: whole pictures, scaled without
// smoothing, and no text but a measure that finds no installed face.
class Context {
  constructor(canvas) {
    this.canvas = canvas;
    this.imageSmoothingEnabled = true;
    this.font = "";
  }

  putImageData(image, left, top) {
    for (let y = 0; y < image.height; y++) {
      const from = y * image.width * 4;
      this.canvas.pixels.set(image.data.subarray(from, from + image.width * 4),
        ((top + y) * this.canvas.width + left) * 4);
    }
  }

  drawImage(source, left, top, width, height) {
    const { pixels, width: stride } = this.canvas;
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const from = (Math.floor((y * source.height) / height) * source.width +
          Math.floor((x * source.width) / width)) * 4;
        pixels.set(source.pixels.subarray(from, from + 4), ((top + y) * stride + left + x) * 4);
      }
    }
  }

  measureText() {
    return { width: 100 };
  }
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) {
    c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  }
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) {
    c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  }
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const body = Buffer.concat([Buffer.from(type, "latin1"), data]);
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

// RGBA pixels as a PNG file.
function png(width, height, pixels) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8); // 8 bits a sample, RGBA, no interlace
  const rows = Buffer.alloc(height * (width * 4 + 1));
  for (let y = 0; y < height; y++) {
    rows.set(pixels.subarray(y * width * 4, (y + 1) * width * 4), y * (width * 4 + 1) + 1);
  }
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", header),
    chunk("IDAT", deflateSync(rows, { level: 9 })), chunk("IEND", Buffer.alloc(0))]);
}

export class Document {
  constructor() {
    this.title = "";
    this.documentElement = new Element(this, "html");
    this.body = new Element(this, "body");
    this.documentElement.append(this.body);
    this.activeElement = this.body;
  }

  createElement(tag) {
    return new Element(this, tag.toLowerCase());
  }

  getElementById(id) {
    return [...this.documentElement.descendants()].find((element) => element.id === id) ?? null;
  }

  addEventListener() {}

  hasFocus() {
    return false;
  }
}

// The element's HTML, each inline style handed to `styleClass`, which names a class that carries
// it in a style sheet (a strict Content-Security-Policy refuses inline styles). A canvas is
// written as a picture of what it shows.
export function html(element, styleClass) {
  const attributes = new Map(element.attributes);
  if (element.style.declarations.size > 0) {
    const named = styleClass(element.style.declarations);
    attributes.set("class", [attributes.get("class"), named].filter(Boolean).join(" "));
  }
  let tag = element.localName;
  if (tag === "canvas") {
    tag = "img";
    attributes.delete("width");
    attributes.delete("height");
    attributes.set("src", element.toDataURL());
    attributes.set("alt", "");
  }
  if (element.value !== "") {
    attributes.set("value", element.value);
  }
  const written = [...attributes].map(([name, value]) =>
    value === "" ? ` ${name}` : ` ${name}="${escapeAttribute(value)}"`).join("");
  if (voidElements.has(tag)) {
    return `<${tag}${written}>`;
  }
  const inner = element.childNodes.map((node) =>
    node instanceof Element ? html(node, styleClass) : node.html()).join("");
  return `<${tag}${written}>${inner}</${tag}>`;
}
