#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays the web page in Debian's Chromium, headless and in French, as a
pupil and a teacher would: one exercise by pointer and one by keyboard,
reading each question from what the page gives screen readers, a correction
of the settings, the name dialog, touch taps, the page at 200 %; and checks
that no console error was printed, nothing was stored and nothing but the
page's own files was asked for.

    tests/web/page_test.py build-web/page
"""

import base64
import json
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Browser, PageServer  # noqa: E402

# The page's own files: what the page may ask its server for.
PAGE_FILES = {"/", "/index.html", "/page.js", "/page.css", "/icon.svg", "/qtloader.js",
              "/brelune.js", "/brelune.wasm"}

# The window's controls, as the page gives them to screen readers: elements
# that Qt keeps over the window, named as the program names its controls;
# text boxes by their label, others by their text. Of one kind of element
# when a selector is given ('input': the text boxes).
FIND = """((name, selector = '*') => {
    const shadow = document.querySelector('#qt-shadow-container')?.shadowRoot;
    for (const element of shadow?.querySelectorAll(`.qt-window-a11y-container ${selector}`) ?? []) {
        const label = element.getAttribute('aria-label') ?? element.textContent;
        if (label === name && element.ariaHidden !== 'true' && element.ariaHidden !== true)
            return element;
    }
    return null;
})"""


# The centre of an element on the page.
CENTRE = """(element => {
    const r = element.getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
})"""


# The Ctrl key, as the DevTools protocol's key events flag it.
CONTROL = 2


class Failure(AssertionError):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)
    print(f"ok - {what}", flush=True)


class Pupil:
    """Plays the page through the browser's own input: mouse, keys, touch."""

    def __init__(self, browser):
        self.browser = browser

    def exists(self, name):
        return self.browser.evaluate(f"{FIND}({name!r}) !== null")

    def centre(self, name, selector="*"):
        return self.browser.evaluate(f"{CENTRE}({FIND}({name!r}, {selector!r}))")

    def click(self, name, selector="*"):
        x, y = self.centre(name, selector)
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.browser.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                              clickCount=1)
        self.settle()

    def tap(self, name):
        x, y = self.centre(name)
        self.browser.send("Input.dispatchTouchEvent", type="touchStart",
                          touchPoints=[{"x": x, "y": y}])
        self.browser.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.settle()

    def key(self, key, code, keycode, text=None, modifiers=0):
        params = {"key": key, "code": code, "windowsVirtualKeyCode": keycode,
                  "modifiers": modifiers}
        self.browser.send("Input.dispatchKeyEvent", type="rawKeyDown", **params)
        if text:
            self.browser.send("Input.dispatchKeyEvent", type="char", text=text, **params)
        self.browser.send("Input.dispatchKeyEvent", type="keyUp", **params)
        self.settle()

    def insert_text(self, text):
        """typed on an on-screen keyboard"""
        self.browser.send("Input.insertText", text=text)
        self.settle()

    def type(self, text):
        """typed on a keyboard"""
        # As a French keyboard sends them: "é" is the key of 2.
        for character in text:
            if character == "é":
                code, keycode = "Digit2", 50
            elif character.isdigit():
                code, keycode = f"Digit{character}", ord(character)
            else:
                code, keycode = f"Key{character.upper()}", ord(character.upper())
            keys = {"key": character, "code": code, "windowsVirtualKeyCode": keycode}
            self.browser.send("Input.dispatchKeyEvent", type="keyDown", text=character,
                              unmodifiedText=character, **keys)
            self.browser.send("Input.dispatchKeyEvent", type="keyUp", **keys)
        self.settle()

    def settle(self):
        # Two animation frames: Qt handles the input, then draws.
        self.browser.evaluate(
            "new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)))")

    def announcement(self):
        return self.browser.evaluate("document.getElementById('annonces').textContent")

    def question_total(self):
        """The total of the question, from the cells' names that the page
        gives screen readers: the shown cells, "6 points", "1 point"."""
        said = self.browser.wait_for(f"""(() => {{
            const shadow = document.querySelector('#qt-shadow-container').shadowRoot;
            const cells = [...shadow.querySelectorAll('.qt-window-a11y-container *')]
                .filter(e => e.ariaHidden !== 'true' && /^\\d+ points?$/.test(e.textContent))
                .map(e => e.textContent);
            return cells.length && cells.join(', ');
        }})()""", 30)
        self.last_question = said
        return sum(int(n) for n in re.findall(r"(\d+) points?", said))

    def value(self, name):
        """What a result box or text box holds, as screen readers read it."""
        return self.browser.evaluate(f"{FIND}({name!r}, 'input').value")

    def screenshot(self, name):
        x, y = self.centre(name)
        shot = self.browser.send("Page.captureScreenshot", format="png",
                                 clip={"x": x - 8, "y": y - 8, "width": 16, "height": 16,
                                       "scale": 1})
        return base64.b64decode(shot["data"])


def load(browser, server):
    browser.send("Network.enable")
    browser.send("Runtime.enable")
    browser.send("Log.enable")
    browser.send("Page.enable")
    # A headless page is never the focused one unless told so, and Qt
    # activates its window with the page's focus.
    browser.send("Emulation.setFocusEmulationEnabled", enabled=True)
    browser.send("Page.navigate", url=server.url + "index.html")
    browser.wait_for(f"{FIND}('Commencer') !== null", 120)
    check(True, "the page shows the window, its controls named for screen readers")
    check(browser.evaluate("document.getElementById('statut').hidden"),
          "the loading message is gone")


def final_score(pupil):
    """Stops the exercise; the score as the page says it to screen readers."""
    pupil.click("Finir l'exercice")
    said = pupil.browser.wait_for(
        "(t => t.startsWith('Fin de l') && t)(document.getElementById('annonces').textContent)",
        30)
    return re.search(r"score (\d+ sur \d+)", said).group(1)


def play_by_pointer(pupil):
    pupil.click("Commencer")
    total = pupil.question_total()
    pupil.click(str(total + 1 if total < 12 else total - 1))
    check(pupil.announcement().startswith("Erreur"), "by pointer: a wrong answer is said so")
    pupil.click(str(total))
    check(pupil.exists("Bravo ! Suite"), "by pointer: the right answer brings \"Bravo ! Suite\"")
    pupil.click("Bravo ! Suite")
    pupil.click(str(pupil.question_total()))
    score = final_score(pupil)
    check(score == "2 sur 3", f"by pointer: two right answers of three tries ({score})")


def play_by_keyboard(pupil):
    """Space on "Commencer", where the stop button left the focus, then the
    arrows and Enter alone."""
    pupil.key(" ", "Space", 32, " ")
    for question in range(2):
        total = pupil.question_total()
        # The focus is on the lowest answer, 0 at start-up, in rows of ten.
        for _ in range(total % 10):
            pupil.key("ArrowRight", "ArrowRight", 39)
        for _ in range(total // 10):
            pupil.key("ArrowDown", "ArrowDown", 40)
        pupil.key("Enter", "Enter", 13, "\r")
        check(pupil.exists("Bravo ! Suite"), f"by keyboard: answer {question + 1} ({total}) is right")
        if question == 0:
            pupil.key("Enter", "Enter", 13, "\r")
    score = final_score(pupil)
    check(score == "2 sur 2", f"by keyboard: two right answers of two tries ({score})")


def settings_correction(pupil):
    """"Changer le maximum" opens its dialog, in French; cancelled, it
    gives an empty entry, which the program corrects with its "Attention !"
    message, as on the desktop."""
    pupil.click("Régler")
    pupil.click("Changer le maximum")
    for name in ("Nombre maximum", "OK", "Annuler"):
        pupil.browser.wait_for(f"{FIND}({name!r}) !== null", 30)
    check(True, "\"Changer le maximum\" opens its dialog, with French buttons")
    pupil.click("Annuler")
    message = pupil.browser.wait_for(
        "(() => { const shadow = document.querySelector('#qt-shadow-container').shadowRoot;"
        " for (const e of shadow.querySelectorAll('.qt-window-a11y-container *'))"
        " if (/^Nombre trop petit/.test(e.textContent) && e.ariaHidden !== 'true')"
        " return e.textContent; return ''; })()", 30)
    check(message.startswith("Nombre trop petit, changez d'abord le nombre minimum"),
          f"the empty entry brings its \"Attention !\" correction: {message!r}")
    # Qt leaves a closed dialog's elements in the page: what follows shows
    # that the message let go of the window.
    pupil.click("OK")


def the_pupils_name(pupil):
    """Menu › "Inscrire son nom": a name typed on the keyboard, then one
    from a tablet's on-screen keyboard, which sends text rather than keys;
    each becomes the name that the window shows and says. Typed as the
    dialog opens, with nothing clicked first."""
    for name, typing in (("Zoé", pupil.type), ("Léo", pupil.insert_text)):
        pupil.click("Menu")
        pupil.key("ArrowDown", "ArrowDown", 40)
        pupil.key("Enter", "Enter", 13, "\r")
        pupil.browser.wait_for(f"{FIND}('Tapez votre nom') !== null", 30)
        typing(name)
        check(pupil.value("Tapez votre nom") == name,
              f"screen readers read \"{name}\" in the name box")
        pupil.click("OK")
        pupil.browser.wait_for(f"{FIND}({name!r}) !== null", 30)
        check(True, f"the name dialog takes \"{name}\", {typing.__doc__}")


def the_rate_in_french(pupil, server):
    """The rate of right answers a minute, with the French browser's decimal
    separator, as the box shows it ("7,5") and a teacher gets it who copies
    the box; screen readers read it in words ("7 virgule 5")."""
    browser = pupil.browser
    browser.send("Browser.grantPermissions", origin=server.url.rstrip("/"),
                 permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
    pupil.click("Commencer")
    pupil.click(str(pupil.question_total()))
    # The clock stands still until the next question is asked; then, after
    # one right answer, the rate is 60 over the seconds gone, a whole number
    # up to 6 s, with tenths from 7 s: 8,5 then 7,5, 6,6 and so on.
    pupil.click("Bravo ! Suite")
    spoken = browser.wait_for(f"(v => /virgule/.test(v) && v)({FIND}('Rendement', 'input')?.value)",
                              30)
    check(re.fullmatch(r"\d+ virgule \d", spoken), f"screen readers read the rate: {spoken!r}")
    copied = ""
    deadline = time.monotonic() + 30
    while not re.fullmatch(r"\d+\D\d", copied) and time.monotonic() < deadline:
        pupil.click("Rendement", "input")
        pupil.key("a", "KeyA", 65, modifiers=CONTROL)
        pupil.key("c", "KeyC", 67, modifiers=CONTROL)
        copied = browser.evaluate("navigator.clipboard.readText()")
    check(re.fullmatch(r"\d+,\d", copied),
          f"the rate is written with a comma, as in French ({copied!r})")
    final_score(pupil)


def touch_taps(pupil):
    """A tap answers once and leaves the answer unhovered, as on a tablet."""
    pupil.browser.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    pupil.tap("Commencer")
    total = pupil.question_total()
    wrong = str(total + 1 if total < 12 else total - 1)
    pupil.tap(wrong)
    check(pupil.announcement().startswith("Erreur"), "by touch: a wrong answer is said so")
    tapped = pupil.screenshot(wrong)
    pupil.browser.send("Input.dispatchMouseEvent", type="mouseMoved", x=1, y=1)
    pupil.settle()
    check(pupil.screenshot(wrong) == tapped, "by touch: the tapped answer is not left hovered")
    pupil.tap(str(total))
    check(pupil.exists("Bravo ! Suite"), "by touch: the right answer brings \"Bravo ! Suite\"")
    score = final_score(pupil)
    check(score == "1 sur 2", f"by touch: each tap answered once ({score})")
    pupil.browser.send("Emulation.setTouchEmulationEnabled", enabled=False)


def quitting(pupil):
    """"Quitter" closes the window; the page says so and offers it again."""
    pupil.click("Menu")
    pupil.key("ArrowUp", "ArrowUp", 38)
    pupil.key("Enter", "Enter", 13, "\r")
    pupil.browser.wait_for("!document.getElementById('fermee').hidden", 30)
    check(pupil.browser.evaluate("document.getElementById('fenetre').hidden"),
          "\"Quitter\" closes the window and the page says it is closed")
    pupil.browser.evaluate("document.getElementById('rouvrir').click()")
    pupil.browser.wait_for(f"{FIND}('Commencer') !== null", 120)
    check(True, "the page opens it again, fresh")


def page_at_200(pupil, server):
    """The page at 200 %: a 1024 x 768 screen zoomed twice, as crisp."""
    browser = pupil.browser
    browser.send("Emulation.setDeviceMetricsOverride", width=512, height=384,
                 deviceScaleFactor=2, mobile=False)
    browser.send("Page.reload")
    browser.wait_for(f"{FIND}('Commencer') !== null", 120)
    ratio = browser.evaluate("""(() => {
        const shadow = document.querySelector('#qt-shadow-container').shadowRoot;
        const canvas = [...shadow.querySelectorAll('canvas')]
            .sort((a, b) => b.getBoundingClientRect().width - a.getBoundingClientRect().width)[0];
        return canvas.width / canvas.getBoundingClientRect().width;
    })()""")
    check(abs(ratio - 2) < 0.01, f"at 200 % the window is drawn at twice its pixels ({ratio})")
    pupil.click("Commencer")
    pupil.question_total()
    check(True, "at 200 % the window plays")
    browser.send("Emulation.clearDeviceMetricsOverride")


def qt_waits_for_screen_readers(pupil, server):
    """On plain Qt, the floor page (one button): Qt offers a window's
    controls to screen readers only once its hidden button "Enable Screen
    Reader" is pressed, which page.js presses. This fails when a newer Qt
    offers them from the start, or offers them some other way: page.js's
    press is then to be changed or dropped."""
    browser = pupil.browser
    browser.send("Page.navigate", url=server.url + "floor.html")
    enable = ("document.querySelector('#qt-shadow-container')?.shadowRoot"
              "?.querySelector('button.hidden-visually-read-by-screen-reader')")
    browser.wait_for(f"{enable} && {enable}.textContent === 'Enable Screen Reader'", 120)
    pupil.settle()
    check(not pupil.exists("Commencer"),
          "plain Qt: the controls are not offered to screen readers before the button")
    browser.evaluate(f"{enable}.click()")
    browser.wait_for(f"{FIND}('Commencer') !== null", 30)
    check(True, "plain Qt: its hidden button offers them")


def fits_the_screen(pupil):
    right, bottom = pupil.browser.evaluate("""(() => {
        let right = 0, bottom = 0;
        for (const e of document.querySelectorAll('#fenetre *')) {
            const r = e.getBoundingClientRect();
            right = Math.max(right, r.right);
            bottom = Math.max(bottom, r.bottom);
        }
        return [right, bottom];
    })()""")
    check(right <= 1024 and bottom <= 768 - 100,
          f"the window fits a 1024 x 768 screen under the browser's bars ({right} x {bottom})")


def nothing_but_the_page(browser, server):
    browser.pump()
    errors = [e for e in browser.events
              if (e["method"] == "Runtime.consoleAPICalled" and e["params"]["type"] == "error")
              or e["method"] == "Runtime.exceptionThrown"
              or (e["method"] == "Log.entryAdded" and e["params"]["entry"]["level"] == "error")]
    check(not errors, f"no error in the console: {errors[:3]}")
    urls = {e["params"]["request"]["url"] for e in browser.events
            if e["method"] == "Network.requestWillBeSent"}
    # Qt's title bar draws its icons from data: addresses, which fetch nothing.
    foreign = sorted(u for u in urls if not u.startswith((server.url, "data:")))
    check(not foreign, f"nothing asked of another site: {foreign}")
    check(set(server.requests) <= PAGE_FILES,
          f"only the page's own files asked for: {sorted(set(server.requests) - PAGE_FILES)}")
    stored = browser.evaluate("""(async () => [document.cookie, localStorage.length,
        sessionStorage.length, (await indexedDB.databases()).length,
        (await caches.keys()).length])()""")
    check(stored == ["", 0, 0, 0, 0], f"nothing stored: cookie, storages, databases {stored}")


def without_webgl(server):
    """Qt draws the window on the canvas's 2D context: a browser whose WebGL
    is off (a school's IT, a remote desktop, an old graphics driver) plays."""
    browser = Browser(extra=("--disable-3d-apis",))
    try:
        check(not browser.evaluate("!!document.createElement('canvas').getContext('webgl')"),
              "without WebGL: the browser has none")
        load(browser, server)
        play_by_pointer(Pupil(browser))
    finally:
        browser.close()


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build-web/page"
    server = PageServer(folder)
    browser = Browser()
    try:
        load(browser, server)
        pupil = Pupil(browser)
        fits_the_screen(pupil)
        quitting(pupil)
        play_by_pointer(pupil)
        play_by_keyboard(pupil)
        touch_taps(pupil)
        the_rate_in_french(pupil, server)
        the_pupils_name(pupil)
        settings_correction(pupil)
        nothing_but_the_page(browser, server)
        page_at_200(pupil, server)
        qt_waits_for_screen_readers(pupil, server)
        without_webgl(server)
    except Failure as failure:
        print(f"not ok - {failure}", flush=True)
        browser.send("Page.captureScreenshot")
        return 1
    finally:
        browser.close()
        server.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
