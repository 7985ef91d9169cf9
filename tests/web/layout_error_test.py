"""A programming error in the browser's build, which has no exceptions: a program whose window's
layout fails its check stops with the check's message in the browser's console, and the page
says that it stopped. The page is the build's own, with the probe's module in place of Sumora's."""

import pathlib
import shutil
import sys
import tempfile
import unittest

import page_driver


class LayoutError(unittest.TestCase):
    def test_the_page_says_the_program_stopped_and_the_console_why(self):
        folder = pathlib.Path(tempfile.mkdtemp(prefix="sumora-probe-"))
        shutil.copytree(SITE, folder, dirs_exist_ok=True)
        shutil.copyfile(PROBE, folder / "sumora.wasm")
        server = page_driver.SiteServer(folder)
        driver = page_driver.start_browser()
        try:
            driver.get(server.url)
            page_driver.WebDriverWait(driver, page_driver.WAIT_SECONDS, 0.02).until(
                lambda d: d.execute_script(
                    "return !document.getElementById('sumora-failed').hidden"))
            self.assertEqual(driver.execute_script(
                "return document.querySelectorAll('.sumora-window').length"), 0)
            errors = [entry["message"] for entry in driver.get_log("browser")
                      if entry["level"] == "SEVERE"]
            self.assertTrue(any("Sumora stopped: the stacking pairs of frmBroken form a cycle"
                                in message for message in errors), errors)
        finally:
            page_driver.quit_browser(driver)
            server.close()
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    SITE, PROBE = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    del sys.argv[1:3]
    unittest.main(verbosity=2)
