"""Firefox driven over WebDriver BiDi, its own protocol, since Debian packages no WebDriver server
for it: a browser started headless with a fresh profile, spoken to over a WebSocket, behind the
few methods of Selenium's driver that the page's tests call (get, execute_script, the actions
that ActionChains sends, screenshots, the console), so that the tests run on it unchanged.

The WebSocket is served by an asyncio loop in a thread of its own; every call waits for its
answer."""

import asyncio
import base64
import itertools
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading

import websockets.client
from selenium.webdriver.remote.command import Command
from selenium.webdriver.remote.webelement import WebElement

FIREFOX = "/usr/lib/firefox-esr/firefox-esr"
# How WebDriver names an element in the actions that ActionChains builds.
ELEMENT_KEY = "element-6066-11e4-a52e-4f735466cecf"
TIMEOUT = 30

# The profile's preferences: nothing that talks to the network by itself, no first-run pages,
# and a lone Alt that leaves the keys to the page instead of opening Firefox's own menu bar.
PREFERENCES = {
    "ui.key.menuAccessKeyFocuses": False,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "extensions.update.enabled": False,
    "browser.safebrowsing.update.enabled": False,
}

LEVELS = {"error": "SEVERE", "warn": "WARNING"}


class BidiError(AssertionError):
    pass


class Element(WebElement):
    """A node of the page, as BiDi shares it; usable as an argument of execute_script and as the
    origin of a pointer's move."""

    def click(self):
        self._parent.perform_actions([{"type": "pointer", "id": "mouse", "actions": [
            {"type": "pointerMove", "x": 0, "y": 0, "origin": {
                "type": "element", "element": {"sharedId": self._id}}},
            {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}])

    @property
    def screenshot_as_base64(self):
        return self._parent.send("browsingContext.captureScreenshot", {
            "context": self._parent.context,
            "clip": {"type": "element", "element": {"sharedId": self._id}}})["data"]

    @property
    def text(self):
        return self._parent.execute_script("return arguments[0].innerText", self)


class Firefox:
    def __init__(self, width, height, scale=1):
        self.profile = tempfile.mkdtemp(prefix="sumora-firefox-")
        with open(os.path.join(self.profile, "user.js"), "w", encoding="utf-8") as prefs:
            for name, value in PREFERENCES.items():
                prefs.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        self.process = subprocess.Popen(
            [FIREFOX, "--headless", "--no-remote", "--profile", self.profile,
             "--remote-debugging-port=0"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
            start_new_session=True)
        try:
            self._connect_and_open_tab(width, height, scale)
        except BaseException:
            self._end_process()
            raise

    def _connect_and_open_tab(self, width, height, scale):
        address = None
        for line in self.process.stderr:
            found = re.search(rb"WebDriver BiDi listening on (ws://\S+)", line)
            if found:
                address = found.group(1).decode()
                break
        if address is None:
            raise BidiError("Firefox ended without offering WebDriver BiDi")
        # Firefox keeps writing to its error output: read on, or it blocks once the pipe fills.
        threading.Thread(target=self.process.stderr.read, daemon=True).start()
        self.loop = asyncio.new_event_loop()
        threading.Thread(target=self.loop.run_forever, daemon=True).start()
        self.ids = itertools.count(1)
        self.waiting = {}
        self.log = []
        self.socket = self._await(self._connect(f"{address}/session"))
        self.reader = asyncio.run_coroutine_threadsafe(self._read(), self.loop)
        self.send("session.new", {"capabilities": {"alwaysMatch": {"acceptInsecureCerts": True}}})
        self.send("session.subscribe", {"events": ["log.entryAdded"]})
        # The tab that Firefox opens at its start never has the focus when headless; one opened
        # over BiDi has it, as a tab the user works in does.
        first = self.send("browsingContext.getTree", {})["contexts"][0]["context"]
        self.context = self.send("browsingContext.create", {"type": "tab"})["context"]
        self.send("browsingContext.close", {"context": first})
        self.set_viewport(width, height, scale)

    # --- the protocol ---

    def _await(self, coroutine):
        return asyncio.run_coroutine_threadsafe(coroutine, self.loop).result(TIMEOUT)

    @staticmethod
    async def _connect(address):
        return await websockets.client.connect(address, max_size=None, ping_interval=None)

    async def _read(self):
        async for text in self.socket:
            message = json.loads(text)
            if "id" in message and message["id"] in self.waiting:
                self.waiting.pop(message["id"]).set_result(message)
            elif message.get("method") == "log.entryAdded":
                entry = message["params"]
                self.log.append({"level": LEVELS.get(entry.get("level"), "INFO"),
                                 "message": entry.get("text") or ""})

    async def _send(self, method, params):
        number = next(self.ids)
        answer = self.loop.create_future()
        self.waiting[number] = answer
        await self.socket.send(json.dumps({"id": number, "method": method, "params": params}))
        return await answer

    def send(self, method, params, timeout=TIMEOUT):
        message = asyncio.run_coroutine_threadsafe(self._send(method, params),
                                                   self.loop).result(timeout)
        if message.get("type") == "error":
            raise BidiError(f"{method}: {message.get('error')}: {message.get('message')}")
        return message["result"]

    # --- what the tests call ---

    def set_viewport(self, width, height, scale=1):
        self.send("browsingContext.setViewport", {
            "context": self.context, "viewport": {"width": width, "height": height},
            "devicePixelRatio": scale})

    def add_preload_script(self, source):
        """A script run in every document before the page's own."""
        self.send("script.addPreloadScript", {"functionDeclaration": f"() => {{ {source} }}"})

    def get(self, url, wait="complete"):
        self.send("browsingContext.navigate", {"context": self.context, "url": url, "wait": wait})

    def refresh(self):
        self.send("browsingContext.reload", {"context": self.context, "wait": "complete"})

    def execute_script(self, script, *args):
        result = self.send("script.callFunction", {
            "functionDeclaration": f"async function() {{ {script}\n}}",
            "target": {"context": self.context}, "awaitPromise": True,
            "arguments": [self._serialize(arg) for arg in args],
            "serializationOptions": {"maxObjectDepth": 10, "maxDomDepth": 0}})
        if result["type"] == "exception":
            details = result["exceptionDetails"]
            raise BidiError(f"the script failed: {details.get('text')}")
        return self._deserialize(result["result"])

    def find_element(self, by, selector):
        if by != "css selector":
            raise BidiError(f"elements are found by CSS selector here, not by {by}")
        return self.execute_script("return document.querySelector(arguments[0])", selector)

    def execute_async_script(self, script, *args):
        return self.execute_script(
            "const given = [...arguments];"
            f"return new Promise((done) => {{ (function() {{ {script}\n}}).apply(this, "
            "[...given, done]); })", *args)

    def execute(self, command, params=None):
        """The commands of Selenium's that ActionChains sends."""
        if command == Command.W3C_ACTIONS:
            self.perform_actions(params["actions"])
        elif command == Command.W3C_CLEAR_ACTIONS:
            self.send("input.releaseActions", {"context": self.context})
        else:
            raise BidiError(f"Selenium's {command} is not spoken to Firefox here")
        return {"value": None}

    def perform_actions(self, sources):
        for source in sources:
            for action in source["actions"]:
                origin = action.get("origin")
                if isinstance(origin, dict) and ELEMENT_KEY in origin:
                    action["origin"] = {"type": "element",
                                        "element": {"sharedId": origin[ELEMENT_KEY]}}
        self.send("input.performActions", {"context": self.context, "actions": sources})

    @property
    def current_window_handle(self):
        return self.context

    @property
    def window_handles(self):
        return [tab["context"] for tab in self.send("browsingContext.getTree", {})["contexts"]]

    @property
    def switch_to(self):
        return _SwitchTo(self)

    def close(self):
        """Closes the current tab, as Selenium's close does."""
        self.send("browsingContext.close", {"context": self.context})

    def save_screenshot(self, path):
        data = self.send("browsingContext.captureScreenshot", {"context": self.context})["data"]
        with open(path, "wb") as file:
            file.write(base64.b64decode(data))

    def get_log(self, kind):
        del kind  # only the page's console is kept
        entries, self.log = self.log, []
        return entries

    def set_script_timeout(self, seconds):
        pass  # every call waits as long as TIMEOUT

    def set_page_load_timeout(self, seconds):
        pass

    def quit(self):
        try:
            self.send("session.end", {}, timeout=5)
        except Exception:  # noqa: BLE001 - the browser is ended below whatever it answers
            pass
        self._await(self.socket.close())
        self.loop.call_soon_threadsafe(self.loop.stop)
        self._end_process()

    def _end_process(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    # --- values between Python and the page ---

    def _serialize(self, value):
        if isinstance(value, WebElement):
            return {"sharedId": value.id}
        if value is None:
            return {"type": "null"}
        if isinstance(value, bool):
            return {"type": "boolean", "value": value}
        if isinstance(value, (int, float)):
            return {"type": "number", "value": value}
        if isinstance(value, str):
            return {"type": "string", "value": value}
        if isinstance(value, (list, tuple)):
            return {"type": "array", "value": [self._serialize(item) for item in value]}
        if isinstance(value, dict):
            return {"type": "object",
                    "value": [[key, self._serialize(item)] for key, item in value.items()]}
        raise TypeError(f"cannot hand {value!r} to the page")

    def _deserialize(self, remote):
        kind = remote["type"]
        if kind in ("undefined", "null"):
            return None
        if kind in ("string", "boolean"):
            return remote["value"]
        if kind == "number":
            number = remote["value"]
            if isinstance(number, str):  # NaN, -0, Infinity
                return float(number.replace("-0", "-0.0")) if number != "NaN" else float("nan")
            return number
        if kind in ("array", "set", "nodelist", "htmlcollection"):
            return [self._deserialize(item) for item in remote.get("value", [])]
        if kind in ("object", "map"):
            return {key if isinstance(key, str) else self._deserialize(key):
                    self._deserialize(item) for key, item in remote.get("value", [])}
        if kind == "node":
            return Element(self, remote["sharedId"])
        if kind == "window":
            return None
        raise BidiError(f"the page answered a {kind}, which the tests do not read")


class _SwitchTo:
    """Selenium's switch_to, for tabs."""

    def __init__(self, firefox):
        self.firefox = firefox

    def new_window(self, kind):
        self.firefox.context = self.firefox.send("browsingContext.create",
                                                 {"type": kind})["context"]

    def window(self, handle):
        self.firefox.context = handle
        self.firefox.send("browsingContext.activate", {"context": handle})
