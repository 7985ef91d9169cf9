"""The conformance table on the web page: the build's site folder served on 127.0.0.1 and opened
in a browser engine (tests/web/page_driver.py: headless Chromium, WebKitGTK or headless
Firefox), real key strokes and clicks, what it shows read with one script call per check. The
window that holds the keyboard focus is the active one. Each engine is a column of the table
of its own, named for the engine.

Usage: web_conformance.py SITE_FOLDER [chromium|webkit|firefox]"""

import os
import sys

if len(sys.argv) not in (2, 3):
    sys.exit(f"usage: {sys.argv[0]} SITE_FOLDER [chromium|webkit|firefox]")
ENGINE = sys.argv[2] if len(sys.argv) == 3 else "chromium"
# page_driver starts the engine that this names.
os.environ["SUMORA_WEB_ENGINE"] = ENGINE

import conformance  # noqa: E402 - after the engine is chosen
import page_driver  # noqa: E402
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

# The named keys of the table; a letter or digit is its own character.
KEYS = {"Tab": Keys.TAB, "Enter": Keys.ENTER, "Esc": Keys.ESCAPE,
        "Space": Keys.SPACE, "Up": Keys.ARROW_UP, "Down": Keys.ARROW_DOWN,
        "Left": Keys.ARROW_LEFT, "Right": Keys.ARROW_RIGHT, "Home": Keys.HOME, "End": Keys.END,
        "PageUp": Keys.PAGE_UP, "PageDown": Keys.PAGE_DOWN, "F10": Keys.F10}
MODIFIERS = {"Shift": Keys.SHIFT, "Alt": Keys.ALT}

FIND = """
return document.querySelector(`[data-window='${arguments[0]}'] [data-name='${arguments[1]}']`)
"""
# A menu title, or an item of the open menu, by the words it shows.
FIND_MENU = ("return [...document.querySelectorAll(arguments[0])]"
             ".find((e) => e.textContent.replace('\\u2713', '') === arguments[1])")


class WebDriver:
    def __init__(self, folder):
        self.folder = folder
        self.server = self.browser = None

    def start(self):
        if self.browser is None:
            self.server = page_driver.SiteServer(self.folder)
            self.browser = page_driver.start_browser()
        self.browser.get(self.server.url)
        try:
            WebDriverWait(self.browser, page_driver.WAIT_SECONDS, poll_frequency=0.02).until(
                lambda driver: driver.execute_script(page_driver.STARTED))
        except TimeoutException as error:
            raise AssertionError("the page showed no main window") from error

    def stop(self):
        pass  # the next start loads the page afresh

    def close(self):
        if self.browser is not None:
            page_driver.quit_browser(self.browser)
            self.server.close()
        self.server = self.browser = None

    def state(self):
        page = self.browser.execute_script(page_driver.STATE_SCRIPT)
        if page["ended"] or page["failed"]:
            return {"running": False}
        main = page["windows"]["frmSumora"]
        about = page["windows"].get("frmAbout")
        controls = main["controls"]
        options = [name for name in conformance.OPTIONS if controls[name]["chosen"]]
        return {
            "running": True,
            "active": page["focus"][0] if page["focus"] else None,
            "about": bool(about and about["visible"]),
            "title": main["title"],
            "focus": page["focus"][1] if page["focus"] else None,
            "option": options[0] if len(options) == 1 else options,
            "grid_3x7": controls["cmd3x7"]["caption"],
            "guess": controls["txtYourGuess"]["value"],
            "result": controls["txtResult"]["value"],
            "guess_enabled": controls["txtYourGuess"]["enabled"],
            "give": main["menus"]["Give Answer"]["checked"],
            "figure": main["menus"]["Figure Answer"]["checked"],
        }

    def keys(self, names):
        chain = ActionChains(self.browser)
        for name in names:
            modifier, key = conformance.split_key(name)
            modifier, key = MODIFIERS.get(modifier), KEYS.get(key, key)
            if key == "Alt":
                chain.key_down(Keys.ALT).key_up(Keys.ALT)  # alone
            elif modifier:
                chain.key_down(modifier).send_keys(key).key_up(modifier)
            else:
                chain.send_keys(key)
        chain.perform()

    def type_text(self, text):
        ActionChains(self.browser).send_keys(text).perform()

    def click_at(self, element):
        """A click in the element's middle, the pointer put there at once: a move drawn out over
        time passes over whatever lies between (Firefox reports each step), and a menu title
        passed over while a menu is open opens its own menu, as a menu bar does."""
        ActionChains(self.browser, duration=0).move_to_element(element).click().perform()

    def click(self, control):
        window = "frmAbout" if control == "cmdAboutClose" else "frmSumora"
        element = self.browser.execute_script(FIND, window, control)
        self.click_at(element)

    def activate(self, form):
        """A click on the window's title bar, which the page draws."""
        element = self.browser.execute_script(
            "return document.querySelector(`[data-window='${arguments[0]}'] .title-bar .title`)",
            form)
        self.click_at(element)

    def menu(self, item):
        title, caption = conformance.MENU_ITEMS[item]
        for selector, words in ((".menu-title", title), (".menu:not([hidden]) .menu-item",
                                                         caption)):
            element = self.browser.execute_script(FIND_MENU, selector, words)
            if element is None:
                raise AssertionError(f"no menu entry {words!r} on the page")
            self.click_at(element)


if __name__ == "__main__":
    conformance.main(lambda: WebDriver(sys.argv[1]), ENGINE)
