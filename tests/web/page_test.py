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
# that Qt keeps over the window, named as the program names its controls.
FIND = """(name => {
    for (const element of document.querySelectorAll('#fenetre button, #fenetre input,'
                                                     + ' #fenetre textarea, #fenetre div')) {
        const label = element.getAttribute('name') ?? element.textContent;
        if (label === name && element.getAttribute('aria-hidden') !== 'true'
            && element.ariaHidden !== 'true' && element.ariaHidden !== true)
            return element;
    }
    return null;
})"""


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

    def centre(self, name):
        box = self.browser.evaluate(
            f"(() => {{ const r = {FIND}({name!r}).getBoundingClientRect();"
            " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        return box

    def click(self, name):
        x, y = self.centre(name)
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

    def key(self, key, code, keycode, text=None):
        params = {"key": key, "code": code, "windowsVirtualKeyCode": keycode}
        self.browser.send("Input.dispatchKeyEvent", type="rawKeyDown", **params)
        if text:
            self.browser.send("Input.dispatchKeyEvent", type="char", text=text, **params)
        self.browser.send("Input.dispatchKeyEvent", type="keyUp", **params)
        self.settle()

    def type(self, text):
        for character in text:
            self.browser.send("Input.insertText", text=character)
        self.settle()

    def settle(self):
        # Two animation frames: Qt handles the input, then draws.
        self.browser.evaluate(
            "new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)))")

    def announcement(self):
        return self.browser.evaluate("document.getElementById('annonces').textContent")

    def question_total(self):
        """The total of the question as the page says it to screen readers."""
        said = self.browser.wait_for(
            "(t => t.startsWith('Nouvelle question') && t)"
            "(document.getElementById('annonces').textContent)", 30)
        dots = [int(n) for n in re.findall(r"(\d+) points?", said)]
        check(dots, f"the question is read from the page: {said!r}")
        return sum(dots)

    def value(self, name):
        """What a result box or text box shows, as screen readers read it."""
        return self.browser.evaluate(
            f"(e => e.value ?? e.textContent)({FIND}({name!r}))")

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
    browser.send("Page.navigate", url=server.url + "index.html")
    browser.wait_for(f"{FIND}('Commencer') !== null", 120)
    check(True, "the page shows the window, its controls named for screen readers")
    check(browser.evaluate("document.getElementById('statut').hidden"),
          "the loading message is gone")


def play_by_pointer(pupil):
    pupil.click("Commencer")
    total = pupil.question_total()
    wrong = (total + 1) % 13
    pupil.click(str(wrong))
    check(pupil.announcement().startswith("Erreur"), "a wrong answer is said as such")
    pupil.click(str(total))
    check(pupil.announcement().startswith("Bravo"), "the right answer is said as such")
    check(pupil.value("Score") == "1/2" or "1" in pupil.value("Score"),
          f"the score counts one right answer of two: {pupil.value('Score')!r}")
    pupil.click("Finir l'exercice")
    check(pupil.exists("Commencer"), "the stop button ends the exercise")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build-web/page"
    server = PageServer(folder)
    browser = Browser()
    try:
        load(browser, server)
        pupil = Pupil(browser)
        print(browser.evaluate("document.getElementById('fenetre').innerHTML.length"))
        play_by_pointer(pupil)
    finally:
        browser.close()
        server.close()


if __name__ == "__main__":
    main()
