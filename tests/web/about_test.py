"""The About window: a second, modeless window in front of the main window, where its layout
puts it; hidden by "Ok!" and shown again as it was; its link asks for a new tab."""

import os

import page_driver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

SITE_ADDRESS = os.environ["SUMORA_SITE_ADDRESS"]

# The window's frame at the layout's place (3270, 3540 twips), its client area 3180 by 2100.
GEOMETRY = """
const about = document.querySelector('[data-window=frmAbout]');
const client = about.querySelector('.client').getBoundingClientRect();
const main = document.querySelector('[data-window=frmSumora]');
const atCentre = document.elementFromPoint(client.left + client.width / 2,
                                           client.top + client.height / 2);
return {
    place: [about.offsetLeft, about.offsetTop],
    client: [client.width, client.height],
    inFront: about.contains(atCentre),
    overMain: main.getBoundingClientRect().bottom > client.bottom,
    same: about.sumoraMark === 'seen',
    closeBox: about.querySelector('.title-bar .close') !== null,
    icon: about.querySelector('.title-bar .icon') !== null,
};
"""


class About(page_driver.PageTest):
    def open_about(self):
        self.click_menu("Help", "About....")
        self.wait_for("the About window", "return !document.querySelector("
                      "'[data-window=frmAbout]')?.hidden")

    def click_menu_title(self, title):
        self.js("return [...document.querySelectorAll('.menu-title')]"
                ".find((e) => e.textContent === arguments[0])", title).click()
        self.wait_for(f"the {title} menu", "return !!document.querySelector('.menu:not([hidden])')")

    def about(self):
        return self.state()["windows"]["frmAbout"]

    def test_place_and_stacking_in_front_of_the_main_window(self):
        self.open_about()
        geometry = self.js(GEOMETRY)
        self.assertEqual(geometry["place"], [218, 236])
        self.assertEqual(geometry["client"], [212, 140])
        self.assertTrue(geometry["overMain"] and geometry["inFront"])
        self.assertFalse(geometry["closeBox"] or geometry["icon"], "a title bar only")
        state = self.state()
        self.assertEqual(state["focus"], ["frmAbout", "cmdAboutClose"])
        self.assertEqual(state["windows"]["frmAbout"]["title"], "About Sumora")
        self.assertEqual(state["title"], "Sumora - Addition", "the page keeps the main title")

        # Both windows take input; the main window, active again, stays behind.
        self.click("cmd10x1")
        state = self.state()
        self.assertEqual(state["focus"], ["frmSumora", "cmd10x1"])
        self.assertEqual(self.main(state)["controls"]["txtResult"]["value"], " 11")
        self.assertTrue(self.js(GEOMETRY)["inFront"])
        self.click("cmdAboutClose", window="frmAbout")
        state = self.state()
        self.assertFalse(state["windows"]["frmAbout"]["visible"])
        self.assertEqual(state["focus"], ["frmSumora", "cmd10x1"])

    def test_hidden_by_ok_and_shown_again_as_it_was(self):
        self.open_about()
        self.js("document.querySelector('[data-window=frmAbout]').sumoraMark = 'seen'")
        title_bar = self.js("return document.querySelector('[data-window=frmAbout] .title')")
        ActionChains(self.driver).click_and_hold(title_bar).move_by_offset(40, 30).release() \
            .perform()
        self.assertEqual(self.js(GEOMETRY)["place"], [258, 266])
        self.alt("o")
        state = self.state()
        self.assertFalse(state["windows"]["frmAbout"]["visible"])
        self.assertEqual(state["focus"], ["frmSumora", "cmd1x1"])

        self.alt("h")
        self.keys("a")
        state = self.state()
        self.assertTrue(state["windows"]["frmAbout"]["visible"])
        self.assertEqual(state["focus"], ["frmAbout", "cmdAboutClose"])
        geometry = self.js(GEOMETRY)
        self.assertTrue(geometry["same"], "the same window, not a new one")
        self.assertEqual(geometry["place"], [258, 266])
        self.click("cmdAboutClose", window="frmAbout")
        self.assertFalse(self.state()["windows"]["frmAbout"]["visible"])

    def test_activation_gives_the_focus_back_as_it_was(self):
        """A window made active again, by a press where nothing takes the focus or by About
        hiding, gives the focus back to the control that had it, its selection untouched."""
        selection = ("const e = document.activeElement;"
                     "return [e.dataset.name, e.selectionStart, e.selectionEnd]")
        self.alt("m")
        self.keys("f")
        self.click("txtYourGuess")
        self.keys("123", Keys.LEFT)
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.LEFT).key_up(Keys.SHIFT) \
            .perform()
        self.assertEqual(self.js(selection), ["txtYourGuess", 1, 2])
        self.open_about()
        self.assertEqual(self.focus(), ["frmAbout", "cmdAboutClose"])
        for press, window, focus in (
                ("Label1", "frmSumora", ["frmSumora", "txtYourGuess"]),
                ("lblVersion", "frmAbout", ["frmAbout", "cmdAboutClose"]),
                ("cmdAboutClose", "frmAbout", ["frmSumora", "txtYourGuess"])):
            self.click(press, window=window)
            self.assertEqual(self.focus(), focus, f"after a press on {press}")
            if focus[0] == "frmSumora":
                self.assertEqual(self.js(selection), ["txtYourGuess", 1, 2], press)
        self.assertFalse(self.about()["visible"])

    def test_the_keys_follow_a_focus_that_the_browser_moved(self):
        """A focus that the browser puts into the main window by itself (as it does coming back
        from its address bar) makes that window the active one: the keys go to it."""
        self.open_about()
        self.assertEqual(self.focus(), ["frmAbout", "cmdAboutClose"])
        self.js("arguments[0].focus()", self.elements["cmd1x1"])
        self.keys(Keys.TAB)
        self.assertEqual(self.focus(), ["frmSumora", "cmd1x2"])
        self.keys(Keys.RIGHT)
        self.assertEqual(self.focus(), ["frmSumora", "cmd1x3"])
        self.assertTrue(self.about()["visible"])

    def test_a_dragged_window_stays_in_reach_and_menus_lie_in_front_of_it(self):
        self.open_about()
        title_bar = self.js("return document.querySelector('[data-window=frmAbout] .title')")
        # Dragged past the top left corner (the pointer to (5, 5)): the title bar stays whole on
        # the screen.
        grab = self.js("const r = arguments[0].getBoundingClientRect();"
                       "return [Math.floor(r.left + r.width / 2), Math.floor(r.top + r.height / 2)]",
                       title_bar)
        ActionChains(self.driver).click_and_hold(title_bar) \
            .move_by_offset(5 - grab[0], 5 - grab[1]).release().perform()
        self.assertEqual(self.js(GEOMETRY)["place"], [0, 0])
        # Over the place where the Mode menu opens.
        ActionChains(self.driver).click_and_hold(title_bar).move_by_offset(90, 160).release() \
            .perform()
        self.assertEqual(self.js(GEOMETRY)["place"], [90, 160])
        self.click_menu_title("Mode")
        covered = self.js("""
            const about = document.querySelector('[data-window=frmAbout]').getBoundingClientRect();
            return [...document.querySelectorAll('.menu:not([hidden]) .menu-item')].map((item) => {
                const r = item.getBoundingClientRect();
                const x = r.left + r.width / 2, y = r.top + r.height / 2;
                return [item.textContent.slice(1),
                        x > about.left && x < about.right && y > about.top && y < about.bottom,
                        item.contains(document.elementFromPoint(x, y))];
            });""")
        self.assertEqual(covered, [["Give Answer", True, True], ["Figure Answer", True, True],
                                   ["Exit", True, True]], "over About, and in front of it")
        # The page loses the focus (another tab in front): the menu closes.
        page = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        self.driver.close()
        self.driver.switch_to.window(page)
        self.wait_for("the menu closed", "return !document.querySelector('.menu:not([hidden])')")
        self.assertTrue(self.about()["visible"])

    def test_the_link_asks_for_the_site_in_a_new_tab(self):
        self.open_about()
        self.js("window.sumoraOpened = [];"
                "window.open = (...request) => { window.sumoraOpened.push(request); return null; }")
        link = self.element("lblURL", window="frmAbout")
        # The text as shown (WebKit's driver reads no text of a label that has a name of its own).
        self.assertEqual(self.js("return arguments[0].innerText", link), SITE_ADDRESS)
        cursor = self.js("return getComputedStyle(arguments[0]).cursor", link)
        picture = r'url\("data:image/png;base64,[^"]+"\)'
        self.assertRegex(cursor, rf"^image-set\({picture} 1(x|dppx), {picture} 2(x|dppx)\) "
                                 r"12 1, pointer$")
        link.click()
        self.assertEqual(self.js("return window.sumoraOpened"),
                         [[SITE_ADDRESS, "_blank", "noopener,noreferrer"]])
        self.assertEqual(len(self.driver.window_handles), 1)
        self.assertTrue(self.state()["windows"]["frmAbout"]["visible"])


if __name__ == "__main__":
    page_driver.run(globals())
