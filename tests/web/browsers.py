# SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
# SPDX-License-Identifier: GPL-3.0-or-later

"""The three browser engines that the page test plays the page in, behind
one interface, so that the test is written once:

    chromium   Debian's Chromium, headless, over its DevTools protocol
    firefox    Debian's Firefox ESR, headless, over WebDriver BiDi
    webkit     WebKitGTK's MiniBrowser through WebKitWebDriver (classic
               WebDriver over HTTP), on the X server that DISPLAY names

Each is started in French, with a fresh profile, and driven through its own
input (the pointer, keys, touch), as a pupil's would be. What an engine has
no means for, it says in LACKS, and the test prints a skip for it.
"""

import base64
import glob
import json
import os
import socket
import subprocess
import tempfile
import time
import urllib.error
import urllib.request

import websocket

from devtools import Browser


# The keys that the test presses, by their DOM name: Chromium's code and
# key code, the text they type, and WebDriver's code point for them.
KEYS = {
    "Enter": ("Enter", 13, "\r", "\ue006"),
    " ": ("Space", 32, " ", " "),
    "Tab": ("Tab", 9, None, "\ue004"),
    "Escape": ("Escape", 27, None, "\ue00c"),
    "ArrowLeft": ("ArrowLeft", 37, None, "\ue012"),
    "ArrowUp": ("ArrowUp", 38, None, "\ue013"),
    "ArrowRight": ("ArrowRight", 39, None, "\ue014"),
    "ArrowDown": ("ArrowDown", 40, None, "\ue015"),
}
# Modifiers: DevTools' flag and WebDriver's code point.
MODIFIERS = {"Control": (2, "\ue009"), "Shift": (8, "\ue008")}

# Two animation frames: the page handles the input, then draws.
TWO_FRAMES = "new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)))"


def _key(key):
    if key in KEYS:
        return KEYS[key]
    if len(key) == 1 and key.isalnum():
        return (f"Key{key.upper()}" if key.isalpha() else f"Digit{key}", ord(key.upper()), key, key)
    raise ValueError(f"no such key in the test's table: {key!r}")


def _free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def _stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Engine:
    """What every engine does, in terms of the few calls each implements."""

    name = ""
    # What the engine has no means for, and why: the test skips it there.
    LACKS = {}
    # What its errors say of a script in a page that went, as it reloads.
    LEAVING = ()

    def lacks(self, means):
        return self.LACKS.get(means)

    # Each engine implements these.
    def evaluate(self, expression):
        """The value of a JavaScript expression in the page, promises
        awaited, as JSON gives it."""
        raise NotImplementedError

    def navigate(self, url):
        """Opens the address and waits for the page's load event."""
        raise NotImplementedError

    def click_at(self, x, y):
        """Presses and releases the pointer's main button at a point of the
        view, in CSS pixels."""
        raise NotImplementedError

    def move_to(self, x, y):
        """Moves the pointer to a point of the view."""
        raise NotImplementedError

    def key(self, key, modifiers=()):
        """Presses and releases a key (its DOM name: "Enter", "a")."""
        raise NotImplementedError

    def type(self, text):
        """Types a text on the keyboard, key by key."""
        raise NotImplementedError

    def set_view(self, width, height, zoom=1):
        """Makes the view width x height device pixels at a zoom (the
        device pixel ratio): width / zoom x height / zoom CSS pixels."""
        raise NotImplementedError

    def console_errors(self):
        raise NotImplementedError

    def requested_urls(self):
        """Every address the page asked for."""
        raise NotImplementedError

    def screenshot(self):
        """The view, as PNG."""
        raise NotImplementedError

    def close(self):
        raise NotImplementedError

    # Means that one engine or another lacks (see LACKS).
    def tap_at(self, x, y):
        raise NotImplementedError

    def insert_text(self, text):
        """Text as an on-screen keyboard sends it, without keys."""
        raise NotImplementedError

    def clip(self, x, y, width, height):
        """A part of the view, as PNG."""
        raise NotImplementedError

    def allow_clipboard(self, origin):
        raise NotImplementedError

    # Built on the above.
    def reload(self):
        self.navigate(self.url)

    def wait_for(self, expression, seconds=60, what=None):
        """Waits until a JavaScript expression is true in the page; its
        value. What it waits for names it in the failure."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            try:
                value = self.evaluate(expression)
            except RuntimeError as error:
                # A page that leaves, reloaded, and its next not there yet.
                if not any(words in str(error) for words in self.LEAVING):
                    raise
                value = None
            if value:
                return value
            time.sleep(0.05)
        raise AssertionError(f"still not there after {seconds} s: "
                             f"{what or expression.strip()[:200]}")

    def settle(self):
        self.evaluate(TWO_FRAMES)

    def scroll_to(self, y):
        self.evaluate(f"window.scrollTo(0, {y})")
        self.wait_for(f"window.scrollY === {y}", 10)


class Chromium(Engine):
    name = "chromium"
    LEAVING = ("Execution context was destroyed", "Cannot find context",
               "Inspected target navigated or closed")

    def __init__(self, webgl=True, extra=()):
        self.browser = Browser(extra=(() if webgl else ("--disable-3d-apis",)) + tuple(extra))
        self.url = "about:blank"
        for domain in ("Network", "Runtime", "Log", "Page"):
            self.browser.send(f"{domain}.enable")
        # A headless page is never the focused one unless told so, and Qt
        # activates its window with the page's focus.
        self.browser.send("Emulation.setFocusEmulationEnabled", enabled=True)

    def evaluate(self, expression):
        return self.browser.evaluate(expression)

    def block_script(self, name):
        """The page's script of that name fails to load, as one that this
        browser could not parse would fail to run."""
        self.browser.send("Network.setBlockedURLs", urls=[f"*/{name}"])

    def navigate(self, url):
        # Page.navigate answers before the new page has loaded: the old
        # one's mark tells them apart.
        self.browser.evaluate("window.leftByTheTest = true")
        self.browser.send("Page.navigate", url=url)
        self.url = url
        self.wait_for("!window.leftByTheTest && document.readyState === 'complete'", 120)

    def click_at(self, x, y):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.browser.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                              clickCount=1)

    def move_to(self, x, y):
        self.browser.send("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)

    def tap_at(self, x, y):
        self.browser.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        try:
            self.browser.send("Input.dispatchTouchEvent", type="touchStart",
                              touchPoints=[{"x": x, "y": y}])
            self.browser.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
            self.settle()
        finally:
            self.browser.send("Emulation.setTouchEmulationEnabled", enabled=False)

    def key(self, key, modifiers=()):
        code, keycode, text, _ = _key(key)
        flags = sum(MODIFIERS[m][0] for m in modifiers)
        params = {"key": key, "code": code, "windowsVirtualKeyCode": keycode, "modifiers": flags}
        self.browser.send("Input.dispatchKeyEvent", type="rawKeyDown", **params)
        if text and not flags:
            self.browser.send("Input.dispatchKeyEvent", type="char", text=text, **params)
        self.browser.send("Input.dispatchKeyEvent", type="keyUp", **params)

    def type(self, text):
        # As a French keyboard sends them: "é" is the key of 2.
        for character in text:
            if character == "é":
                code, keycode = "Digit2", 50
            else:
                code, keycode, _, _ = _key(character)
            keys = {"key": character, "code": code, "windowsVirtualKeyCode": keycode}
            self.browser.send("Input.dispatchKeyEvent", type="keyDown", text=character,
                              unmodifiedText=character, **keys)
            self.browser.send("Input.dispatchKeyEvent", type="keyUp", **keys)

    def insert_text(self, text):
        self.browser.send("Input.insertText", text=text)

    def set_view(self, width, height, zoom=1):
        self.browser.send("Emulation.setDeviceMetricsOverride", width=round(width / zoom),
                          height=round(height / zoom), deviceScaleFactor=zoom, mobile=False)

    def console_errors(self):
        self.browser.pump()
        return [e["params"] for e in self.browser.events
                if (e["method"] == "Runtime.consoleAPICalled" and e["params"]["type"] == "error")
                or e["method"] == "Runtime.exceptionThrown"
                or (e["method"] == "Log.entryAdded" and e["params"]["entry"]["level"] == "error")]

    def requested_urls(self):
        self.browser.pump()
        return {e["params"]["request"]["url"] for e in self.browser.events
                if e["method"] == "Network.requestWillBeSent"}

    def screenshot(self):
        return base64.b64decode(self.browser.send("Page.captureScreenshot", format="png")["data"])

    def clip(self, x, y, width, height):
        shot = self.browser.send("Page.captureScreenshot", format="png",
                                 clip={"x": x, "y": y, "width": width, "height": height,
                                       "scale": 1})
        return base64.b64decode(shot["data"])

    def allow_clipboard(self, origin):
        self.browser.send_browser("Browser.grantPermissions", origin=origin,
                                  permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])

    def close(self):
        self.browser.close()


class WebDriverInput(Engine):
    """The pointer and keys as WebDriver's actions, which its BiDi protocol
    and its classic one share."""

    def _actions(self, *sources):
        raise NotImplementedError

    def _pointer(self, kind, x, y, press):
        steps = [{"type": "pointerMove", "x": round(x), "y": round(y), "origin": "viewport",
                  "duration": 0}]
        if press:
            steps += [{"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]
        self._actions({"type": "pointer", "id": kind, "parameters": {"pointerType": kind},
                       "actions": steps})

    def click_at(self, x, y):
        self._pointer("mouse", x, y, press=True)

    def move_to(self, x, y):
        self._pointer("mouse", x, y, press=False)

    def key(self, key, modifiers=()):
        value = _key(key)[3]
        held = [MODIFIERS[m][1] for m in modifiers]
        steps = ([{"type": "keyDown", "value": m} for m in held]
                 + [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]
                 + [{"type": "keyUp", "value": m} for m in reversed(held)])
        self._actions({"type": "key", "id": "keyboard", "actions": steps})

    def type(self, text):
        steps = [step for character in text
                 for step in ({"type": "keyDown", "value": character},
                              {"type": "keyUp", "value": character})]
        self._actions({"type": "key", "id": "keyboard", "actions": steps})


# Firefox's preferences for the test: in French, and none of its own traffic
# (updates, telemetry, safe browsing lists, remote settings, captive portal
# and connectivity checks, prefetching), so that what it asks for is the
# page's. WebDriver BiDi sets much of this itself, but only once it runs.
FIREFOX_PREFERENCES = {
    "intl.accept_languages": "fr-FR, fr",
    "intl.locale.requested": "fr-FR",
    "app.update.disabledForTesting": True,
    "app.update.auto": False,
    "app.normandy.enabled": False,
    "app.shield.optoutstudies.enabled": False,
    "browser.aboutHomeSnippets.updateUrl": "",
    "browser.discovery.enabled": False,
    "browser.newtabpage.enabled": False,
    "browser.newtabpage.activity-stream.feeds.system.topstories": False,
    "browser.newtabpage.activity-stream.feeds.topsites": False,
    "browser.ping-centre.telemetry": False,
    "browser.safebrowsing.blockedURIs.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.safebrowsing.provider.mozilla.updateURL": "",
    "browser.search.update": False,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage": "about:blank",
    "browser.startup.page": 0,
    "browser.topsites.contile.enabled": False,
    "browser.urlbar.suggest.searches": False,
    "captivedetect.canonicalURL": "",
    "datareporting.healthreport.uploadEnabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "extensions.blocklist.enabled": False,
    "extensions.getAddons.cache.enabled": False,
    "extensions.update.enabled": False,
    "extensions.systemAddon.update.enabled": False,
    "geo.provider.network.url": "",
    "media.gmp-manager.updateEnabled": False,
    "messaging-system.rsexperimentloader.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "network.dns.disablePrefetch": True,
    "network.http.speculative-parallel-limit": 0,
    "network.prefetch-next": False,
    "services.settings.server": "data:,no-remote-settings",
    "toolkit.telemetry.enabled": False,
    "toolkit.telemetry.server": "",
    "toolkit.telemetry.unified": False,
    # The page's own "Quitter" and no dialog of Firefox's in the way.
    "dom.disable_beforeunload": True,
    # navigator.clipboard.readText() without the paste menu that asks the
    # user first, as Firefox's own tests read the clipboard.
    "dom.events.testing.asyncClipboard": True,
}


class Firefox(WebDriverInput):
    name = "firefox"
    LACKS = {
        "insert_text": "WebDriver BiDi has no means to send text as an on-screen keyboard does",
        "floor": "Qt's own behaviour, not the browser's: checked once, in Chromium",
        "old_browsers": "the page's own script, not the engine's: checked once, in Chromium,"
                        " whose WebAssembly its command line switches off",
    }
    LEAVING = ("no such frame", "AbortError", "DiscardedBrowsingContextError")

    def __init__(self, webgl=True):
        self.profile = tempfile.TemporaryDirectory(prefix="brelune-firefox-",
                                                   ignore_cleanup_errors=True)
        preferences = {**FIREFOX_PREFERENCES, "webgl.disabled": not webgl}
        with open(os.path.join(self.profile.name, "user.js"), "w") as user:
            for name, value in preferences.items():
                user.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        # Port 0: Firefox takes a free one and writes it into the profile.
        self.process = subprocess.Popen(
            ["firefox-esr", "--headless", "--no-remote", "--profile", self.profile.name,
             "--remote-debugging-port=0", "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env={**os.environ, "LANGUAGE": "fr", "LANG": "fr_FR.UTF-8",
                 "MOZ_CRASHREPORTER_DISABLE": "1"})
        self.url = "about:blank"
        self.events = []
        self.next_id = 0
        try:
            self._connect()
        except BaseException:
            _stop(self.process)
            self.profile.cleanup()
            raise

    def _connect(self):
        server_file = os.path.join(self.profile.name, "WebDriverBiDiServer.json")
        deadline = time.monotonic() + 60
        while True:
            try:
                with open(server_file) as f:
                    port = json.load(f)["ws_port"]
                break
            except (OSError, ValueError, KeyError):
                if time.monotonic() > deadline or self.process.poll() is not None:
                    raise RuntimeError("Firefox did not start its WebDriver BiDi server")
                time.sleep(0.1)
        self.socket = websocket.create_connection(f"ws://127.0.0.1:{port}/session", timeout=120,
                                                  suppress_origin=True)
        self.send("session.new", capabilities={})
        self.context = self.send("browsingContext.getTree")["contexts"][0]["context"]
        self.send("session.subscribe", events=["log.entryAdded", "network.beforeRequestSent"])

    def send(self, method, **params):
        """Calls a WebDriver BiDi command and gives back its result."""
        self.next_id += 1
        ident = self.next_id
        self.socket.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == ident:
                if message.get("type") == "error":
                    raise RuntimeError(f"{method}: {message['error']}: {message.get('message')}")
                return message["result"]
            if message.get("type") == "event":
                self.events.append(message)

    def evaluate(self, expression):
        # JSON carries the value whatever it is; undefined becomes null.
        answer = self.send("script.evaluate", target={"context": self.context},
                           awaitPromise=True, resultOwnership="none",
                           expression=f"(async () => JSON.stringify(await ({expression})))()")
        if answer["type"] == "exception":
            details = answer["exceptionDetails"]
            raise RuntimeError(f"{expression.strip()[:80]}…: {details.get('text')}")
        value = answer["result"].get("value")
        return None if value is None else json.loads(value)

    def navigate(self, url):
        self.send("browsingContext.navigate", context=self.context, url=url, wait="complete")
        self.url = url

    def _actions(self, *sources):
        self.send("input.performActions", context=self.context, actions=list(sources))

    def tap_at(self, x, y):
        self._pointer("touch", x, y, press=True)

    def set_view(self, width, height, zoom=1):
        self.send("browsingContext.setViewport", context=self.context,
                  viewport={"width": round(width / zoom), "height": round(height / zoom)},
                  devicePixelRatio=zoom)

    def _pump(self):
        self.socket.settimeout(0.05)
        try:
            while True:
                message = json.loads(self.socket.recv())
                if message.get("type") == "event":
                    self.events.append(message)
        except websocket.WebSocketTimeoutException:
            pass
        finally:
            self.socket.settimeout(120)

    def console_errors(self):
        self._pump()
        return [e["params"] for e in self.events
                if e["method"] == "log.entryAdded" and e["params"]["level"] == "error"]

    def requested_urls(self):
        # The page's own: Firefox's, if any, are not the page's doing.
        self._pump()
        return {e["params"]["request"]["url"] for e in self.events
                if e["method"] == "network.beforeRequestSent"
                and e["params"].get("context") == self.context}

    def screenshot(self):
        return base64.b64decode(self.send("browsingContext.captureScreenshot",
                                          context=self.context)["data"])

    def clip(self, x, y, width, height):
        return base64.b64decode(self.send(
            "browsingContext.captureScreenshot", context=self.context,
            clip={"type": "box", "x": x, "y": y, "width": width, "height": height})["data"])

    def allow_clipboard(self, origin):
        pass  # the profile's dom.events.testing.asyncClipboard

    def close(self):
        try:
            self.send("browser.close")
        except Exception:
            pass
        try:
            self.socket.close()
        finally:
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                _stop(self.process)
            self.profile.cleanup()


# The console's errors as the page meets them, from the moment this runs in
# a page: classic WebDriver has no console log to read. Every evaluation
# sets it up in a page that lacks it, and takes what it caught.
CATCH_ERRORS = """if (!window.errorsCaught) {
    window.errorsCaught = [];
    addEventListener('error', e => errorsCaught.push(`${e.message} (${e.filename}:${e.lineno})`));
    addEventListener('unhandledrejection', e => errorsCaught.push(`unhandled: ${e.reason}`));
    const error = console.error;
    console.error = (...args) => { errorsCaught.push(args.join(' ')); error.apply(console, args); };
}"""

# webkit2gtk-driver's browser, from libwebkit2gtk-4.1-0.
MINIBROWSER = "/usr/lib/*/webkit2gtk-4.1/MiniBrowser"


class WebKit(WebDriverInput):
    name = "webkit"
    LACKS = {
        "insert_text": "classic WebDriver has no means to send text as an on-screen keyboard does",
        "touch": "WebKitGTK's WebDriver sends a touch pointer as a mouse",
        "clipboard": "classic WebDriver cannot grant the page the clipboard",
        "network_log": "classic WebDriver has no network log (the server's record of what it"
                       " served stands)",
        "floor": "Qt's own behaviour, not the browser's: checked once, in Chromium",
        "old_browsers": "the page's own script, not the engine's: checked once, in Chromium,"
                        " whose WebAssembly its command line switches off",
    }
    LEAVING = ("no such frame", "before the unload event")

    def __init__(self, webgl=True):
        self.webgl = webgl
        self.scale = None
        self.driver = None
        self.session = None
        self.url = "about:blank"
        self.errors = []
        # WebKitGTK takes the page's language from the C library's locale:
        # a French one, made for the test, where the system has none.
        self.locales = tempfile.TemporaryDirectory(prefix="brelune-locale-")
        subprocess.run(["localedef", "-i", "fr_FR", "-f", "UTF-8",
                        os.path.join(self.locales.name, "fr_FR.UTF-8")], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._start(1)

    def _start(self, scale):
        """WebKitWebDriver and its MiniBrowser, at GTK's scale: a zoom of the
        whole screen, which WebKitGTK takes at its start only."""
        if self.driver:
            self._stop()
        port = _free_port()
        self.base = f"http://127.0.0.1:{port}"
        # On the X server that DISPLAY names, even where a Wayland one runs.
        env = {**os.environ, "LANGUAGE": "fr", "LC_ALL": "fr_FR.UTF-8",
               "LOCPATH": self.locales.name, "GDK_SCALE": str(scale), "GDK_BACKEND": "x11"}
        self.driver = subprocess.Popen(["WebKitWebDriver", f"--port={port}"],
                                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL, env=env)
        deadline = time.monotonic() + 30
        while True:
            try:
                self._http("GET", "/status")
                break
            except (OSError, urllib.error.URLError):
                if time.monotonic() > deadline or self.driver.poll() is not None:
                    raise RuntimeError("WebKitWebDriver did not start")
                time.sleep(0.1)
        self.session = self._http("POST", "/session", {"capabilities": {"alwaysMatch": {
            "webkitgtk:browserOptions": {"binary": glob.glob(MINIBROWSER)[0],
                                         "args": ["--automation",
                                                  f"--enable-webgl={str(self.webgl).lower()}"]
                                         }}}})["sessionId"]
        self._call("POST", "/timeouts", {"script": 120_000, "pageLoad": 120_000})
        self.scale = scale
        # What MiniBrowser's window holds beside the view: its bars.
        window = self._call("GET", "/window/rect")
        view = self.evaluate("[innerWidth, innerHeight]")
        self.bars = [window["width"] - view[0], window["height"] - view[1]]

    def _http(self, method, path, body=None):
        request = urllib.request.Request(
            self.base + path, method=method,
            data=None if body is None else json.dumps(body).encode(),
            headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=180) as answer:
                return json.load(answer)["value"]
        except urllib.error.HTTPError as error:
            value = json.load(error).get("value", {})
            raise RuntimeError(f"{method} {path}: {value.get('error')}: {value.get('message')}")

    def _call(self, method, path, body=None):
        return self._http(method, f"/session/{self.session}{path}", body)

    def evaluate(self, expression):
        # A function's body: the expression, awaited, handed back as JSON.
        answer = self._call("POST", "/execute/async", {"args": [], "script": f"""
            const done = arguments[arguments.length - 1];
            {CATCH_ERRORS}
            (async () => JSON.stringify(await ({expression})))().then(
                value => done({{value, errors: errorsCaught.splice(0)}}),
                error => done({{error: String(error), errors: errorsCaught.splice(0)}}));"""})
        self.errors += answer["errors"]
        if "error" in answer:
            raise RuntimeError(f"{expression.strip()[:80]}…: {answer['error']}")
        value = answer.get("value")
        return None if value is None else json.loads(value)

    def navigate(self, url):
        self._call("POST", "/url", {"url": url})
        self.url = url
        self.evaluate("0")

    def _actions(self, *sources):
        self._call("POST", "/actions", {"actions": list(sources)})
        self._call("DELETE", "/actions")

    def set_view(self, width, height, zoom=1):
        """The window's size, with MiniBrowser's bars. A zoom other than the
        browser's starts another browser (the page is then to be loaded
        again)."""
        if zoom != self.scale:
            if zoom != int(zoom):
                raise RuntimeError(f"webkit: GTK scales by whole numbers only, not {zoom}")
            self._start(int(zoom))
        want = [round(width / zoom), round(height / zoom)]
        self._call("POST", "/window/rect", {"width": want[0] + self.bars[0],
                                            "height": want[1] + self.bars[1]})
        self.wait_for(f"innerWidth === {want[0]} && innerHeight === {want[1]}", 10,
                      f"a view of {want[0]} x {want[1]} CSS px in MiniBrowser")

    def console_errors(self):
        self.evaluate("0")
        return self.errors

    def requested_urls(self):
        raise NotImplementedError(self.LACKS["network_log"])

    def screenshot(self):
        return base64.b64decode(self._call("GET", "/screenshot"))

    def _stop(self):
        try:
            if self.session:
                self._call("DELETE", "")
        except Exception:
            pass
        finally:
            self.session = None
            _stop(self.driver)
            self.driver = None

    def close(self):
        try:
            self._stop()
        finally:
            self.locales.cleanup()
