"""Every caption whole inside its control, measured in the page at device pixel ratios 1 and 2:
the text's own box (a Range over it) against the control's box inside its border and padding,
for each operation's captions and in both windows."""

import page_driver

MEASURE = """
const problems = [];
let measured = 0;
const inside = (box) => {
    const r = box.getBoundingClientRect();
    const s = getComputedStyle(box);
    const px = (v) => parseFloat(v);
    return {left: r.left + px(s.borderLeftWidth) + px(s.paddingLeft),
            right: r.right - px(s.borderRightWidth) - px(s.paddingRight),
            top: r.top + px(s.borderTopWidth), bottom: r.bottom - px(s.borderBottomWidth)};
};
const check = (what, box, text) => {
    if (!text.textContent) {
        return;
    }
    const range = document.createRange();
    range.selectNodeContents(text);
    const t = range.getBoundingClientRect();
    const b = inside(box);
    measured++;
    // A hundredth of a pixel for the browser's layout units. An inline box has no client width
    // (Firefox still gives it a scroll width): its text's own box says all there.
    const clipped = getComputedStyle(text).display !== 'inline' &&
        text.scrollWidth > text.clientWidth;
    if (t.width === 0 || t.left < b.left - 0.01 || t.right > b.right + 0.01 ||
        t.top < b.top - 0.01 || t.bottom > b.bottom + 0.01 || clipped) {
        problems.push(`${what} "${text.textContent}": text ${t.left},${t.top} to ${t.right},` +
                      `${t.bottom}; box ${b.left},${b.top} to ${b.right},${b.bottom}`);
    }
};
for (const box of document.querySelectorAll('.sumora-window:not([hidden]) [data-name]')) {
    const text = box.matches('.label') ? box : box.querySelector(':scope > span, :scope > legend');
    if (text) {
        check(box.dataset.name, box.matches('.frame') ? box : box, text);
    }
}
for (const title of document.querySelectorAll('.sumora-window:not([hidden]) .title')) {
    measured++;
    if (title.scrollWidth > title.clientWidth) {
        problems.push(`title "${title.textContent}" is cut`);
    }
}
return {problems, measured, ratio: window.devicePixelRatio};
"""


class CaptionsWhole(page_driver.PageTest):
    def test_every_caption_fits_its_control(self):
        for option in ("optAddition", "optSubtract", "optMult", "optDiv"):
            with self.subTest(option):
                self.click(option)
                found = self.js(MEASURE)
                self.assertEqual(found["ratio"], self.scale)
                self.assertEqual(found["problems"], [])
                self.assertEqual(found["measured"], 100 + 9 + 1)
        self.alt("h")
        self.keys("a")
        found = self.js(MEASURE)
        self.assertEqual(found["problems"], [])
        self.assertEqual(found["measured"], 110 + 6 + 1)


class AtPixelRatioOne(CaptionsWhole):
    scale = 1


class AtPixelRatioTwo(CaptionsWhole):
    scale = 2


del CaptionsWhole

if __name__ == "__main__":
    page_driver.run(globals())
