#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
# SPDX-License-Identifier: GPL-3.0-or-later

"""The web page's figures beside the floor page (the smallest Qt widget
program, built with the same Qt for the web), each measured in turn in the
same run of headless Chromium, so that the machine's load weighs on both:

- bytes over the wire: the files each page asks for, as their Brotli and
  gzip copies that a compressing server sends;
- time to the first frame: from the start of navigation to Qt's first
  drawing into the window's canvas (the median of ROUNDS loads);
- memory: the WebAssembly memory and the JavaScript heap once drawn;
- the renderer's CPU over SECONDS of a running exercise, beside the floor's
  running clock, and the timers that woke it.

    bench/web/figures.py build-web-bench/page [ROUNDS] [SECONDS]
"""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "tests", "web"))
from devtools import Browser, PageServer  # noqa: E402

# Before any script of the page: when Qt first draws, the module's memory,
# and the timers that fire after it has drawn.
PROBE = """
(() => {
    window.__figures = { firstFrame: 0, timers: 0, handOns: 0, memory: null };
    const drawn = () => {
        if (!window.__figures.firstFrame)
            window.__figures.firstFrame = performance.now();
    };
    for (const name of ['putImageData', 'drawImage']) {
        const original = CanvasRenderingContext2D.prototype[name];
        CanvasRenderingContext2D.prototype[name] = function (...args) {
            drawn();
            return original.apply(this, args);
        };
    }
    for (const name of ['texImage2D', 'texSubImage2D', 'drawArrays', 'drawElements']) {
        for (const context of [WebGLRenderingContext, WebGL2RenderingContext]) {
            const original = context.prototype[name];
            context.prototype[name] = function (...args) {
                drawn();
                return original.apply(this, args);
            };
        }
    }
    // The timers that fire: one with a delay woke the page from rest; one
    // without ran next, in the same waking, as Qt's event loop hands on its
    // posted events. Qt sets and clears others as its timers change, which
    // never fire.
    const setTimeoutOriginal = window.setTimeout;
    window.setTimeout = function (callback, delay, ...rest) {
        if (typeof callback !== 'function')
            return setTimeoutOriginal.call(this, callback, delay, ...rest);
        return setTimeoutOriginal.call(this, function (...args) {
            if (window.__figures.firstFrame) {
                if (delay > 0)
                    window.__figures.timers++;
                else
                    window.__figures.handOns++;
            }
            return callback.apply(this, args);
        }, delay, ...rest);
    };
    for (const name of ['instantiate', 'instantiateStreaming']) {
        const original = WebAssembly[name];
        WebAssembly[name] = async function (...args) {
            const result = await original.apply(this, args);
            const instance = result.instance ?? result;
            for (const value of Object.values(instance.exports ?? {}))
                if (value instanceof WebAssembly.Memory)
                    window.__figures.memory = value;
            return result;
        };
    }
})();
"""

PAGES = {"floor": ("floor.html", "floor"), "page": ("index.html", "brelune")}


def load(browser, server, html):
    server.requests.clear()
    browser.send("Page.navigate", url=server.url + html)
    browser.wait_for("window.__figures && window.__figures.firstFrame > 0", 120)
    # The frame after the first drawing is on the screen.
    browser.evaluate("new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)))")
    return browser.evaluate("window.__figures.firstFrame")


def wire_bytes(folder, requests):
    sizes = {"identity": 0, "gzip": 0, "br": 0}
    for path in set(requests):
        name = "index.html" if path == "/" else path.lstrip("/")
        file = os.path.join(folder, name)
        # What the page asked for and the server did not have (the floor's
        # favicon.ico) crossed the wire as a short answer only.
        if not os.path.exists(file):
            continue
        sizes["identity"] += os.path.getsize(file)
        for encoding, suffix in (("gzip", ".gz"), ("br", ".br")):
            compressed = file + suffix
            sizes[encoding] += os.path.getsize(compressed if os.path.exists(compressed) else file)
    return sizes


def cpu_over(browser, seconds):
    """Both pages' "Commencer" starts their clock; the floor's controls are
    offered to screen readers first, as the page offers its own."""
    browser.evaluate("""(() => {
        const shadow = document.querySelector('#qt-shadow-container').shadowRoot;
        shadow.querySelector('button.hidden-visually-read-by-screen-reader')?.click();
    })()""")
    x, y = browser.wait_for("""(() => {
        const shadow = document.querySelector('#qt-shadow-container').shadowRoot;
        for (const b of shadow.querySelectorAll('.qt-window-a11y-container button'))
            if (b.textContent === 'Commencer') {
                const r = b.getBoundingClientRect();
                return [r.left + r.width / 2, r.top + r.height / 2];
            }
        return null;
    })()""", 30)
    for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
        browser.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                     clickCount=1)
    # Away from the window, so that nothing is hovered while it runs.
    browser.send("Input.dispatchMouseEvent", type="mouseMoved", x=1000, y=760)
    browser.evaluate("window.__figures.timers = 0; window.__figures.handOns = 0")
    before = {m["name"]: m["value"] for m in browser.send("Performance.getMetrics")["metrics"]}
    time.sleep(seconds)
    after = {m["name"]: m["value"] for m in browser.send("Performance.getMetrics")["metrics"]}
    timers = browser.evaluate("[window.__figures.timers, window.__figures.handOns]")
    return after["TaskDuration"] - before["TaskDuration"], timers


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build-web-bench/page"
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 60
    server = PageServer(folder)
    browser = Browser()
    try:
        browser.send("Page.enable")
        browser.send("Performance.enable")
        browser.send("Page.addScriptToEvaluateOnNewDocument", source=PROBE)
        frames = {name: [] for name in PAGES}
        sizes, memory = {}, {}
        for _ in range(rounds):
            for name, (html, _) in PAGES.items():
                frames[name].append(load(browser, server, html))
                # The first load asks for every file; later ones hit the
                # browser's cache.
                if name not in sizes:
                    sizes[name] = wire_bytes(folder, server.requests)
                memory[name] = (browser.evaluate("window.__figures.memory.buffer.byteLength"),
                                browser.send("Runtime.getHeapUsage")["usedSize"])
        cpu = {}
        for name, (html, _) in PAGES.items():
            load(browser, server, html)
            cpu[name] = cpu_over(browser, seconds)
    finally:
        browser.close()
        server.close()

    floor, page = "floor", "page"
    print(f"{'':34}{'floor':>12}{'page':>12}{'ratio':>8}")

    def row(label, a, b, unit=""):
        ratio = b / a if a else float("nan")
        print(f"{label:34}{a:>11.1f}{unit}{b:>11.1f}{unit}{ratio:>8.2f}")

    for encoding in ("identity", "gzip", "br"):
        row(f"bytes over the wire, {encoding} (KB)", sizes[floor][encoding] / 1024,
            sizes[page][encoding] / 1024)
    row(f"first frame, median of {rounds} (ms)", statistics.median(frames[floor]),
        statistics.median(frames[page]))
    row("WebAssembly memory (MB)", memory[floor][0] / 2**20, memory[page][0] / 2**20)
    row("JavaScript heap (MB)", memory[floor][1] / 2**20, memory[page][1] / 2**20)
    row(f"renderer CPU over {seconds:.0f} s (ms)", cpu[floor][0] * 1000, cpu[page][0] * 1000)
    row(f"timers that woke it over {seconds:.0f} s", cpu[floor][1][0], cpu[page][1][0])
    row(f"zero-delay hand-ons over {seconds:.0f} s", cpu[floor][1][1], cpu[page][1][1])
    print("first frames (ms): floor " + ", ".join(f"{t:.0f}" for t in frames[floor])
          + "; page " + ", ".join(f"{t:.0f}" for t in frames[page]))


if __name__ == "__main__":
    main()
