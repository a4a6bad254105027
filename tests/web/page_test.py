#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays the web page in three browser engines, Chromium, Firefox and
WebKitGTK, in French, as a pupil and a teacher would, with one test written
once (the engines' drivers are in browsers.py): one exercise by pointer and
one by keyboard, reading each question from what the page gives screen
readers, touch taps, the rate as read and as copied, "Quitter" and the
page's offer to reopen, the window in the views of a tablet (turned too), a
classroom board and a page at 200 %, a press on a scrolled page, the name
dialog, a correction of the settings, a browser without WebGL; and checks
that no console error was printed, nothing was stored and nothing but the
page's own files was asked for. Chromium also checks plain Qt's floor page.
What an engine has no means for is printed as a skip, with why.

    tests/web/page_test.py [--engine chromium,firefox,webkit] build-web/page

WebKitGTK needs an X server: scripts/with-xvfb -- tests/web/page_test.py ...
"""

import argparse
import os
import re
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browsers  # noqa: E402
from devtools import PageServer  # noqa: E402

ENGINES = {"chromium": browsers.Chromium, "firefox": browsers.Firefox, "webkit": browsers.WebKit}

# How long the page may take to show what a press brings (a question, a
# dialog, an announcement), and to load: compiling the program is the
# longest, on a loaded machine.
PROMPTLY = 10
LOADING = 120

# The page's own files: what the page may ask its server for.
PAGE_FILES = {"/", "/index.html", "/check.js", "/page.js", "/page.css", "/icon.svg",
              "/qtloader.js", "/brelune.js", "/brelune.wasm"}

# The views that the window is to fill, in device pixels: the page is loaded
# in the first, and follows the others as they come, without a reload, as a
# tablet turned or a window resized. Whether the window is to fill most of
# its width or height there: a turned tablet leaves it the width only.
VIEWS = (
    ("a tablet or a Chromebook", 1024, 768, 1, True),
    ("the same tablet turned", 768, 1024, 1, False),
    ("a classroom board", 1920, 1080, 1, True),
)
# The first view at 200 %, the page loaded anew at that zoom.
ZOOMED = ("a tablet at 200 %", 1024, 768, 2, False)

# The window's controls, as the page gives them to screen readers: elements
# that Qt keeps over the window, named as the program names its controls;
# text boxes by their label, others by their text. Of one kind of element
# when a selector is given ('input': the text boxes). The last one so named:
# Qt leaves a closed dialog's elements in the page, before a new dialog's.
FIND = """((name, selector = '*') => {
    const shadow = document.querySelector('#qt-shadow-container')?.shadowRoot;
    let found = null;
    for (const element of shadow?.querySelectorAll(`.qt-window-a11y-container ${selector}`) ?? []) {
        const label = element.getAttribute('aria-label') ?? element.textContent;
        if (label === name && element.ariaHidden !== 'true' && element.ariaHidden !== true)
            found = element;
    }
    return found;
})"""

# The centre of an element on the page.
CENTRE = """(element => {
    const r = element.getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
})"""

# Once the window has followed the view: its rectangle, title bar included,
# and the view's, when they have stood still for two animation frames; null
# when they still move after 10 s. With them, how its largest canvas is drawn:
# its pixels per CSS pixel.
WINDOW_SETTLED = """(async () => {
    const measure = () => {
        const shadow = document.querySelector('#qt-shadow-container')?.shadowRoot;
        const frame = shadow?.querySelector('.qt-window');
        if (!frame)
            return null;
        const r = frame.getBoundingClientRect();
        const canvas = [...frame.querySelectorAll('canvas')].sort((a, b) =>
            b.getBoundingClientRect().width - a.getBoundingClientRect().width)[0];
        return {left: r.left, top: r.top, right: r.right, bottom: r.bottom,
                width: r.width, height: r.height,
                viewWidth: innerWidth, viewHeight: innerHeight, ratio: devicePixelRatio,
                canvasPixels: canvas ? canvas.width / canvas.getBoundingClientRect().width : null};
    };
    const deadline = performance.now() + 10000;
    let last = JSON.stringify(measure()), still = 0;
    while (still < 2) {
        if (performance.now() > deadline)
            return null;
        await new Promise(done => requestAnimationFrame(done));
        const now = JSON.stringify(measure());
        still = now === last && now !== 'null' ? still + 1 : 0;
        last = now;
    }
    return JSON.parse(last);
})()"""


class Run:
    """The lines printed, counted, for the engine being played; a screenshot
    of the page at each failure, in the folder given."""

    def __init__(self, shots):
        self.shots = shots
        self.name = ""
        self.engine = None
        self.passed = self.failed = self.skipped = 0

    def ok(self, what):
        self.passed += 1
        print(f"ok - {self.name}: {what}", flush=True)

    def not_ok(self, what):
        self.failed += 1
        where = os.path.join(self.shots, f"page-test-{self.name}-{self.failed}.png")
        try:
            with open(where, "wb") as shot:
                shot.write(self.engine.screenshot())
            where = f"screenshot: {where}"
        except Exception as error:  # the browser may be what failed
            where = f"no screenshot: {error!r}"
        print(f"not ok - {self.name}: {what} ({where})", flush=True)

    def skip(self, what, why):
        self.skipped += 1
        print(f"skip - {self.name}: {what}: {why}", flush=True)

    def note(self, what):
        print(f"# {self.name}: {what}", flush=True)


run = None


class Failure(AssertionError):
    pass


def within(engine, expression, seconds):
    """Whether a JavaScript expression becomes true in the page in time."""
    try:
        return engine.wait_for(expression, seconds)
    except AssertionError:
        return False


def check(condition, what):
    """A check that what follows needs: its failure ends the engine's run."""
    if not condition:
        raise Failure(what)
    run.ok(what)


def expect(condition, what):
    """A check that nothing after it needs: the run goes on after it fails."""
    if condition:
        run.ok(what)
    else:
        run.not_ok(what)
    return condition


def lacking(means, what):
    """Whether the engine lacks a means, the check that needs it skipped."""
    why = run.engine.lacks(means)
    if why:
        run.skip(what, why)
    return bool(why)


class Pupil:
    """Plays the page through the browser's own input: pointer, keys, touch."""

    def __init__(self, engine):
        self.engine = engine

    def exists(self, name):
        return self.engine.evaluate(f"{FIND}({name!r}) !== null")

    def centre(self, name, selector="*"):
        """Where the control is, once it is there."""
        return self.engine.wait_for(f"(e => e && {CENTRE}(e))({FIND}({name!r}, {selector!r}))",
                                    PROMPTLY, f"a control named \"{name}\" for screen readers")

    def click(self, name, selector="*"):
        x, y = self.centre(name, selector)
        width, height = self.engine.evaluate("[innerWidth, innerHeight]")
        if not (0 <= x < width and 0 <= y < height):
            raise Failure(f"\"{name}\" lies outside the view, where screen readers place it"
                          f" ({x:.0f}, {y:.0f})")
        self.engine.click_at(x, y)
        self.engine.settle()

    def tap(self, name):
        self.engine.tap_at(*self.centre(name))
        self.engine.settle()

    def key(self, key, modifiers=()):
        self.engine.key(key, modifiers)
        self.engine.settle()

    def type(self, text):
        """typed on a keyboard"""
        self.engine.type(text)
        self.engine.settle()

    def insert_text(self, text):
        """typed on an on-screen keyboard"""
        self.engine.insert_text(text)
        self.engine.settle()

    def announcement(self):
        return self.engine.evaluate("document.getElementById('annonces').textContent")

    def question_total(self):
        """The total of the question asked, from the cells' names that the
        page gives screen readers: the shown cells, "6 points", "1 point";
        once the answers are offered, which they are during a question only
        (the cells show between exercises too)."""
        return self.engine.wait_for(f"""(() => {{
            const shadow = document.querySelector('#qt-shadow-container').shadowRoot;
            const total = [...shadow.querySelectorAll('.qt-window-a11y-container *')]
                .filter(e => e.ariaHidden !== 'true' && /^\\d+ points?$/.test(e.textContent))
                .reduce((sum, e) => sum + parseInt(e.textContent), 0);
            return {FIND}(String(total)) !== null && {{total}};
        }})()""", PROMPTLY, "a question with its answers")["total"]

    def value(self, name):
        """What a result box or text box holds, as screen readers read it."""
        return self.engine.evaluate(f"{FIND}({name!r}, 'input').value")

    def screenshot(self, name):
        x, y = self.centre(name)
        return self.engine.clip(x - 8, y - 8, 16, 16)


def load(pupil, url):
    pupil.engine.navigate(url)
    pupil.engine.wait_for(f"{FIND}('Commencer') !== null", LOADING, "the window's controls")


def final_score(pupil):
    """Stops the exercise; the score as the page says it to screen readers."""
    pupil.click("Finir l'exercice")
    said = pupil.engine.wait_for(
        "(t => t.startsWith('Fin de l') && t)(document.getElementById('annonces').textContent)",
        PROMPTLY, "the end of the exercise said")
    score = re.search(r"score (\d+ sur \d+)", said)
    return score.group(1) if score else said


def play_by_pointer(pupil, how="by pointer"):
    pupil.click("Commencer")
    total = pupil.question_total()
    if how == "by pointer":
        width, height = pupil.engine.evaluate(
            f"(r => [r.width, r.height])({FIND}('5').getBoundingClientRect())")
        run.note(f"at 1024 x 768 the answer buttons are {width:.0f} x {height:.0f} CSS px")
    pupil.click(str(total + 1 if total < 12 else total - 1))
    check(pupil.announcement().startswith("Erreur"), f"{how}: a wrong answer is said so")
    pupil.click(str(total))
    check(pupil.exists("Bravo ! Suite"), f"{how}: the right answer brings \"Bravo ! Suite\"")
    pupil.click("Bravo ! Suite")
    pupil.click(str(pupil.question_total()))
    score = final_score(pupil)
    check(score == "2 sur 3", f"{how}: two right answers of three tries ({score})")


def play_by_keyboard(pupil):
    """Space on "Commencer", where the stop button left the focus, then the
    arrows and Enter alone."""
    pupil.key(" ")
    for question in range(2):
        total = pupil.question_total()
        # The focus is on the lowest answer, 0 at start-up, in rows of ten.
        for _ in range(total % 10):
            pupil.key("ArrowRight")
        for _ in range(total // 10):
            pupil.key("ArrowDown")
        pupil.key("Enter")
        check(pupil.exists("Bravo ! Suite"),
              f"by keyboard: answer {question + 1} ({total}) is right")
        if question == 0:
            pupil.key("Enter")
    score = final_score(pupil)
    check(score == "2 sur 2", f"by keyboard: two right answers of two tries ({score})")


def settings_correction(pupil):
    """"Changer le maximum" opens its dialog, in French; cancelled, it
    gives an empty entry, which the program corrects with its "Attention !"
    message, as on the desktop. In the first view, the page at its top."""
    settle_view(pupil.engine, *VIEWS[0][1:4])
    pupil.engine.scroll_to(0)
    pupil.click("Régler")
    pupil.click("Changer le maximum")
    for name in ("Nombre maximum", "OK", "Annuler"):
        pupil.engine.wait_for(f"{FIND}({name!r}) !== null", PROMPTLY, f"the dialog's \"{name}\"")
    run.ok("\"Changer le maximum\" opens its dialog, with French buttons")
    pupil.click("Annuler")
    message = pupil.engine.wait_for(
        "(() => { const shadow = document.querySelector('#qt-shadow-container').shadowRoot;"
        " for (const e of shadow.querySelectorAll('.qt-window-a11y-container *'))"
        " if (/^Nombre trop petit/.test(e.textContent) && e.ariaHidden !== 'true')"
        " return e.textContent; return ''; })()", PROMPTLY, "the \"Attention !\" message")
    check(message.startswith("Nombre trop petit, changez d'abord le nombre minimum"),
          f"the empty entry brings its \"Attention !\" correction: {message!r}")
    # Closed by its default button, Enter: once the window is scaled, Qt
    # places a message box's elements for screen readers above the view,
    # so its "OK" cannot be found where it shows (docs/web.md).
    pupil.key("Enter")
    check(within(pupil.engine, """![...document.querySelector('#qt-shadow-container').shadowRoot
        .querySelectorAll('.qt-window')].some(w => w.textContent.includes('Attention !'))""",
                 PROMPTLY),
          "Enter, its \"OK\", closes the \"Attention !\" message")


def the_pupils_name(pupil):
    """Menu › "Inscrire son nom": a name typed on the keyboard, then one
    from a tablet's on-screen keyboard, which sends text rather than keys;
    each becomes the name that the window shows and says. Typed as the
    dialog opens, with nothing clicked first. After a press on a scrolled
    page, the pupil scrolls back up to the menu."""
    pupil.engine.scroll_to(0)
    for name, typing, means in (("Zoé", pupil.type, None),
                                ("Léo", pupil.insert_text, "insert_text")):
        if means and lacking(means, f"the name dialog takes \"{name}\", {typing.__doc__}"):
            continue
        pupil.click("Menu")
        pupil.key("ArrowDown")
        pupil.key("Enter")
        pupil.engine.wait_for(f"{FIND}('Tapez votre nom') !== null", PROMPTLY, "the name dialog")
        typing(name)
        check(pupil.value("Tapez votre nom") == name,
              f"screen readers read \"{name}\" in the name box")
        pupil.click("OK")
        pupil.engine.wait_for(f"{FIND}({name!r}) !== null", PROMPTLY,
                              f"\"{name}\" in the window, for screen readers")
        run.ok(f"the name dialog takes \"{name}\", {typing.__doc__}")


def the_rate_in_french(pupil, server):
    """The rate of right answers a minute, with the French browser's decimal
    separator, as screen readers read it in words ("7 virgule 5"), and as
    the box shows it ("7,5") and a teacher gets it who copies the box."""
    engine = pupil.engine
    pupil.click("Commencer")
    pupil.click(str(pupil.question_total()))
    # The clock stands still until the next question is asked; then, after
    # one right answer, the rate is 60 over the seconds gone, a whole number
    # up to 6 s, with tenths from 7 s: 8,5 then 7,5, 6,6 and so on.
    pupil.click("Bravo ! Suite")
    spoken = engine.wait_for(f"(v => /virgule/.test(v) && v)({FIND}('Rendement', 'input')?.value)",
                             30)
    check(re.fullmatch(r"\d+ virgule \d", spoken), f"screen readers read the rate: {spoken!r}")
    if not lacking("clipboard", "the rate is copied with a comma, as in French"):
        engine.allow_clipboard(server.url.rstrip("/"))
        copied = ""
        deadline = time.monotonic() + 30
        while not re.fullmatch(r"\d+\D\d", copied) and time.monotonic() < deadline:
            pupil.click("Rendement", "input")
            pupil.key("a", ("Control",))
            pupil.key("c", ("Control",))
            copied = engine.evaluate("navigator.clipboard.readText()")
        check(re.fullmatch(r"\d+,\d", copied),
              f"the rate is copied with a comma, as in French ({copied!r})")
    final_score(pupil)


def touch_taps(pupil):
    """A tap answers once and leaves the answer unhovered, as on a tablet."""
    if lacking("touch", "touch taps"):
        return
    pupil.tap("Commencer")
    total = pupil.question_total()
    wrong = str(total + 1 if total < 12 else total - 1)
    pupil.tap(wrong)
    check(pupil.announcement().startswith("Erreur"), "by touch: a wrong answer is said so")
    tapped = pupil.screenshot(wrong)
    pupil.engine.move_to(1, 1)
    pupil.engine.settle()
    check(pupil.screenshot(wrong) == tapped, "by touch: the tapped answer is not left hovered")
    pupil.tap(str(total))
    check(pupil.exists("Bravo ! Suite"), "by touch: the right answer brings \"Bravo ! Suite\"")
    score = final_score(pupil)
    check(score == "1 sur 2", f"by touch: each tap answered once ({score})")


def quitting(pupil):
    """"Quitter" closes the window; the page says so and offers it again."""
    engine = pupil.engine
    pupil.click("Menu")
    pupil.key("ArrowUp")
    pupil.key("Enter")
    engine.wait_for("!document.getElementById('fermee').hidden", PROMPTLY, "the closed page's line")
    check(engine.evaluate("document.getElementById('fenetre').hidden"),
          "\"Quitter\" closes the window and the page says it is closed")
    engine.click_at(*engine.evaluate(f"{CENTRE}(document.getElementById('rouvrir'))"))
    # The page reloads: its "closed" line is gone once the new one runs.
    engine.wait_for(f"document.getElementById('fermee')?.hidden && {FIND}('Commencer') !== null",
                    LOADING, "the window opened again")
    run.ok("the page opens it again, fresh")


def settle_view(engine, width, height, zoom=1):
    """Changes the view; the window once it has followed."""
    engine.set_view(width, height, zoom)
    window = engine.evaluate(WINDOW_SETTLED)
    if window is None:
        raise Failure(f"at {width} x {height} the window still moves after 10 s")
    return window


def in_view(pupil, what, width, height, zoom, fills):
    """The window, title bar included, lies wholly in the view with the page
    at its top, fills most of it where it is to, and is drawn crisp."""
    engine = pupil.engine
    engine.set_view(width, height, zoom)
    engine.scroll_to(0)
    window = engine.evaluate(WINDOW_SETTLED)
    view = f"{what} ({width} x {height}{f' at {zoom * 100:.0f} %' if zoom != 1 else ''})"
    if not expect(window is not None, f"{view}: the window settles in the view"):
        return
    asked = [round(width / zoom), round(height / zoom), zoom]
    got = [window["viewWidth"], window["viewHeight"], window["ratio"]]
    if not expect(got == asked, f"{view}: the view is {got[0]} x {got[1]} CSS px"
                                f" at a pixel ratio of {got[2]}"):
        return
    w = window
    expect(w["left"] >= -1 and w["top"] >= -1 and w["right"] <= w["viewWidth"] + 1
           and w["bottom"] <= w["viewHeight"] + 1,
           f"{view}: the window, title bar included, lies in the view"
           f" ({w['left']:.0f}, {w['top']:.0f}) - ({w['right']:.0f}, {w['bottom']:.0f})")
    if fills:
        expect(w["width"] >= 0.85 * w["viewWidth"] or w["height"] >= 0.85 * w["viewHeight"],
               f"{view}: the window fills 85 % of the view's width or height"
               f" ({w['width'] / w['viewWidth']:.0%} x {w['height'] / w['viewHeight']:.0%})")
    expect(w["canvasPixels"] is not None and abs(w["canvasPixels"] - w["ratio"]) <= 0.01,
           f"{view}: the window is drawn crisp, {w['canvasPixels'] or 0:.3f} canvas pixels"
           f" to the CSS pixel")


def view_sizes(pupil):
    """The views, one after the other, in the same page; then, in the last,
    a question answered by pointer where the window now shows."""
    pupil.engine.evaluate("window.viewsInThisLoad = true")
    for view in VIEWS:
        in_view(pupil, *view)
    check(pupil.engine.evaluate("window.viewsInThisLoad === true"),
          "the page followed the views without a reload")
    pupil.click("Commencer")
    pupil.click(str(pupil.question_total()))
    score = final_score(pupil)
    check(score == "1 sur 1", f"in the last view, the pointer plays where the window shows"
                              f" ({score})")


def at_200(pupil, page):
    """The page loaded at 200 %, a 1024 x 768 screen zoomed twice: in the
    view, crisp, and playing."""
    what, width, height, zoom, fills = ZOOMED
    pupil.engine.set_view(width, height, zoom)
    load(pupil, page)
    in_view(pupil, *ZOOMED)
    pupil.click("Commencer")
    pupil.question_total()
    run.ok("at 200 % the window plays")


def press_after_scrolling(pupil):
    """On a view shorter than the page, scrolled down: a press on "Régler"
    with the pointer, where it shows (the window fills the view, so its top
    is scrolled out), opens the settings and leaves the page where it was."""
    engine = pupil.engine
    settle_view(engine, 1024, 560)
    engine.evaluate("window.scrollTo(0, 120)")
    engine.settle()
    check(engine.evaluate("window.scrollY") == 120,
          "at 1024 x 560 the page scrolls down 120 px (the texts below the window)")
    x, y = pupil.centre("Régler")
    check(0 <= y <= 560, f"scrolled, \"Régler\" shows in the view (at {y:.0f} px)")
    engine.click_at(x, y)
    engine.settle()
    expect(engine.evaluate("window.scrollY") == 120,
           f"a press on \"Régler\" leaves the page scrolled where it was"
           f" ({engine.evaluate('window.scrollY')} px)")
    pupil.centre("Changer le minimum")
    run.ok("scrolled, the press opened the settings")
    engine.scroll_to(0)
    pupil.click("Commencer")
    pupil.click(str(pupil.question_total()))
    final_score(pupil)


def nothing_but_the_page(pupil, server):
    engine = pupil.engine
    errors = engine.console_errors()
    expect(not errors, f"no error in the console: {errors[:3]}")
    if not lacking("network_log", "nothing asked of another site"):
        # Qt's title bar draws its icons from data: addresses, which fetch
        # nothing.
        foreign = sorted(u for u in engine.requested_urls()
                         if not u.startswith((server.url, "data:")))
        expect(not foreign, f"nothing asked of another site: {foreign}")
    expect(set(server.requests) <= PAGE_FILES,
           f"only the page's own files asked for: {sorted(set(server.requests) - PAGE_FILES)}")
    expect(not server.failed, f"each was there to serve: {server.failed}")
    stored = engine.evaluate("""(async () => [document.cookie, localStorage.length,
        sessionStorage.length, (await indexedDB.databases()).length,
        (await caches.keys()).length])()""")
    expect(stored == ["", 0, 0, 0, 0], f"nothing stored: cookie, storages, databases {stored}")


def qt_waits_for_screen_readers(pupil, server):
    """On plain Qt, the floor page (one button): Qt offers a window's
    controls to screen readers only once its hidden button "Enable Screen
    Reader" is pressed, which page.js presses. This fails when a newer Qt
    offers them from the start, or offers them some other way: page.js's
    press is then to be changed or dropped."""
    if lacking("floor", "plain Qt's floor page"):
        return
    floor = os.path.join(server.folder, "floor.html")
    check(os.path.exists(floor), f"{floor} is there (built with -DBRELUNE_BENCHMARKS=ON)")
    engine = pupil.engine
    engine.navigate(server.url + "floor.html")
    enable = ("document.querySelector('#qt-shadow-container')?.shadowRoot"
              "?.querySelector('button.hidden-visually-read-by-screen-reader')")
    engine.wait_for(f"{enable} && {enable}.textContent === 'Enable Screen Reader'", LOADING,
                    "plain Qt's \"Enable Screen Reader\" button")
    engine.settle()
    check(not pupil.exists("Commencer"),
          "plain Qt: the controls are not offered to screen readers before the button")
    engine.evaluate(f"{enable}.click()")
    engine.wait_for(f"{FIND}('Commencer') !== null", PROMPTLY,
                    "the floor's controls for screen readers")
    run.ok("plain Qt: its hidden button offers them")


def qt_keeps_its_scale(pupil, server):
    """On plain Qt, the floor page, scaled as page.js scales the program
    through the screen's dots per inch. Qt scales by no less than 1 that
    way, which is why page.js sets Qt's scale factor to a half; and once
    scaled, Qt keeps the window, and the screen readers' element of its
    button, at their size in the browser's pixels, which is why the program
    places its window and shows its controls to screen readers again
    (window/page_view.cpp). These fail when Qt does either itself."""
    if lacking("floor", "plain Qt's floor page, scaled"):
        return
    engine = pupil.engine
    sizes = """(() => {
        const shadow = document.querySelector('#qt-shadow-container').shadowRoot;
        const canvas = shadow.querySelector('.qt-window canvas').getBoundingClientRect();
        const button = %s('Commencer').getBoundingClientRect();
        return [Math.round(canvas.width), Math.round(button.width)];
    })()""" % FIND
    scale = ("window.floorInstance.then(qt => { qt.qtFontDpi = %s; qt.qtUpdateDpi(); })"
             ".then(() => new Promise(done => requestAnimationFrame("
             "() => requestAnimationFrame(done))))")
    before = engine.evaluate(sizes)
    engine.evaluate(scale % 48)
    check(engine.evaluate(sizes) == before,
          f"plain Qt: half the dots per inch leaves the window as it was {before}")
    engine.evaluate(scale % 192)
    after = engine.evaluate(sizes)
    check(after == before, f"plain Qt: twice the dots per inch leaves the window and its"
                           f" button's element at their size in the browser's pixels {after}")


def old_browsers(page):
    """A browser without WebAssembly (Chromium without its compilers), and
    one that cannot run the page's scripts (here, a page.js it cannot
    parse, as Safari up to iPadOS 13.3 cannot parse "?."): each reads why
    in French, in the view, where the window would be."""
    if lacking("old_browsers", "old browsers read why"):
        return
    for what, extra, says in (
            ("without WebAssembly", ("--js-flags=--jitless",), "ne sait pas exécuter WebAssembly"),
            ("too old for page.js", (), "sans doute trop ancien")):
        engine = browsers.Chromium(extra=extra)
        main = run.engine
        run.engine = engine
        try:
            engine.set_view(1024, 668)
            if extra:
                engine.navigate(page)
            else:
                engine.block_script("page.js")
                engine.navigate(page)
            said = engine.wait_for(
                "(s => !s.hidden && s.textContent.includes(%r) && (r => [s.textContent, r.top,"
                " r.bottom])(s.getBoundingClientRect()))(document.getElementById('statut'))"
                % says, PROMPTLY, f"the page's sentence, {what}")
            check(0 <= said[1] and said[2] <= 668,
                  f"{what}: the page says why, in view ({said[1]:.0f} - {said[2]:.0f} px):"
                  f" {said[0]!r}")
        finally:
            run.engine = main
            engine.close()


def without_webgl(engine_class, page):
    """Qt draws the window on the canvas's 2D context: a browser whose WebGL
    is off (a school's IT, a remote desktop, an old graphics driver) plays."""
    if lacking("without_webgl", "a browser without WebGL plays"):
        return
    engine = engine_class(webgl=False)
    main = run.engine
    run.engine = engine
    try:
        check(not engine.evaluate("!!document.createElement('canvas').getContext('webgl')"),
              "without WebGL: the browser has none")
        pupil = Pupil(engine)
        engine.set_view(*VIEWS[0][1:4])
        load(pupil, page)
        play_by_pointer(pupil, "without WebGL, by pointer")
    finally:
        run.engine = main
        engine.close()


def play(engine_class, folder):
    """The whole test in one engine: the scenarios one after the other in
    the same page; after one fails, the next starts on the page loaded
    anew, so that a failure tells of itself alone."""
    server = PageServer(folder)
    page = server.url + "index.html"
    started = time.monotonic()
    run.name = engine_class.name
    run.engine = None
    scenarios = (
        quitting,
        play_by_pointer,
        play_by_keyboard,
        touch_taps,
        lambda pupil: the_rate_in_french(pupil, server),
        view_sizes,
        press_after_scrolling,
        the_pupils_name,
        settings_correction,
        lambda pupil: nothing_but_the_page(pupil, server),
        lambda pupil: at_200(pupil, page),
        lambda pupil: qt_waits_for_screen_readers(pupil, server),
        lambda pupil: qt_keeps_its_scale(pupil, server),
        lambda pupil: old_browsers(page),
        lambda pupil: without_webgl(engine_class, page),
    )
    try:
        run.engine = engine = engine_class()
        pupil = Pupil(engine)
        fresh = True
        for scenario in scenarios:
            if fresh:
                engine.set_view(*VIEWS[0][1:4])
                load(pupil, page)
                if scenario is scenarios[0]:
                    run.ok("the page shows the window, its controls named for screen readers")
                    check(engine.evaluate("document.getElementById('statut').hidden"),
                          "the loading message is gone")
            try:
                scenario(pupil)
                fresh = False
            except Exception as failure:
                failed(failure)
                fresh = True
    except Exception as failure:
        failed(failure)
    finally:
        try:
            if run.engine:
                run.engine.close()
        finally:
            server.close()
    run.note(f"played in {time.monotonic() - started:.0f} s")


def failed(failure):
    """A failed check, a wait that ran out, a script's or a driver's error."""
    if not isinstance(failure, AssertionError):
        traceback.print_exc()
    run.not_ok(f"{type(failure).__name__}: {failure}")


def main():
    global run
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--engine", default="chromium,firefox,webkit",
                        help="the engines to play the page in, among " + ", ".join(ENGINES))
    parser.add_argument("folder", nargs="?", default="build-web/page")
    arguments = parser.parse_args()
    engines = arguments.engine.split(",")
    unknown = [e for e in engines if e not in ENGINES]
    if unknown:
        parser.error(f"no such engine: {', '.join(unknown)}")
    run = Run(os.path.dirname(os.path.abspath(arguments.folder)))
    for name in engines:
        play(ENGINES[name], arguments.folder)
    print(f"page_test: {run.passed} passed, {run.failed} failed, {run.skipped} skipped")
    return 1 if run.failed or not run.passed else 0


if __name__ == "__main__":
    sys.exit(main())
