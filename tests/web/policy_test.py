"""The page served with the Content-Security-Policy that the folder's _headers file gives (the
strictest that it runs under): it starts, the drill and the About window work, and the browser
reports no violation, while the policy is shown to be in force by an inline script that it
refuses."""

import functools
import http.server
import re

import page_driver

# Every violation of the policy in the page, recorded from before the page's first script.
RECORD_VIOLATIONS = """
window.sumoraViolations = [];
document.addEventListener('securitypolicyviolation', (event) => {
  window.sumoraViolations.push(`${event.effectiveDirective} ${event.blockedURI} ${event.sample}`);
});
"""


def folder_headers(folder):
    """The headers that the folder's _headers file gives every path ("/*")."""
    headers = {}
    rule = None
    for line in (folder / "_headers").read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        if not line[0].isspace():
            rule = line.strip()
        elif rule == "/*":
            name, _, value = line.strip().partition(":")
            headers[name] = value.strip()
    return headers


class PolicyHandler(page_driver.QuietHandler):
    folder_headers = {}

    def end_headers(self):
        for name, value in self.folder_headers.items():
            self.send_header(name, value)
        super().end_headers()


class PolicyServer(page_driver.SiteServer):
    def __init__(self, folder):
        handler = type("Handler", (PolicyHandler,), {"folder_headers": folder_headers(folder)})
        super().__init__(folder)
        self.httpd.RequestHandlerClass = functools.partial(handler, directory=str(folder))


class Policy(page_driver.PageTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.server.close()
        cls.server = PolicyServer(cls.folder)
        # Where the driver cannot run it before the page's scripts (WebKit), a violation while
        # the page starts goes unseen there; one after is still caught.
        page_driver.add_preload_script(cls.driver, RECORD_VIOLATIONS)

    def test_the_folder_gives_one_policy_in_every_form(self):
        policy = folder_headers(self.folder)["Content-Security-Policy"]
        self.assertIn("script-src 'self' 'wasm-unsafe-eval';", policy)
        for snippet in (".htaccess", "nginx.conf"):
            text = (self.folder / snippet).read_text(encoding="utf-8")
            self.assertEqual(re.findall(r'Content-Security-Policy "([^"]*)"', text), [policy],
                             snippet)

    def test_the_page_runs_under_the_policy_without_a_violation(self):
        self.click("cmd3x7")
        self.assertEqual(self.main()["controls"]["txtResult"]["value"], " 10")
        self.click_menu("Help", "About....")
        self.wait_for("the About window", "return !document.querySelector("
                      "'[data-window=frmAbout]').hidden")
        link = self.element("lblURL", window="frmAbout")
        self.assertIn('url("data:image/png',
                      self.js("return getComputedStyle(arguments[0]).cursor", link))
        self.assertEqual(self.js("return window.sumoraViolations"), [])
        self.assertEqual([entry for entry in self.driver.get_log("browser")
                          if entry["level"] in ("SEVERE", "WARNING")], [])

        # The policy is in force: an inline script is refused, and reported.
        ran = self.js("const script = document.createElement('script');"
                      "script.textContent = 'window.sumoraInline = true';"
                      "document.head.append(script);"
                      "return window.sumoraInline === true")
        self.assertFalse(ran)
        self.wait_for("the refusal's report", "return window.sumoraViolations.length === 1")
        self.assertRegex(self.js("return window.sumoraViolations[0]"), r"^script-src-elem inline")
        self.driver.get_log("browser")  # the refusal's own message, which this test caused


if __name__ == "__main__":
    page_driver.run(globals())
