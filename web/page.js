// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program in the page, at the scale that fits the view, or says
// in French what could not be downloaded: the page is never left blank.
'use strict';

(function () {
    const screen = document.getElementById('fenetre');
    const status = document.getElementById('statut');
    const closed = document.getElementById('fermee');

    function say(text) {
        status.textContent = text;
        status.hidden = false;
        status.classList.add('alerte');
    }

    // Qt offers screen readers the window's controls only once a hidden
    // button of its own, labelled in English, is pressed. The page presses
    // it as soon as the window is drawn, so that the controls carry their
    // French names from the start; not before, as what Qt builds for screen
    // readers would delay the first drawing by a sixth.
    function enableScreenReaders() {
        const shadow = screen.querySelector('#qt-shadow-container')?.shadowRoot;
        const button = shadow?.querySelector('button.hidden-visually-read-by-screen-reader');
        if (button)
            button.click();
        return !!button;
    }

    // check.js has told a browser without WebAssembly why it cannot play.
    if (window.breluneCannotRun)
        return;
    window.breluneStarted = true;
    if (typeof window.qtLoad !== 'function' || typeof window.brelune_entry !== 'function') {
        say('Brelune CP n\'a pas pu être téléchargé entièrement. Vérifiez la connexion, puis '
            + 'rechargez la page.');
        return;
    }

    document.getElementById('rouvrir').addEventListener('click', () => location.reload());

    // The window at the largest scale at which all of it, title bar included,
    // fits its box, which is as large as the view, and crisp at any scale.
    // Qt scales its windows by the screen's dots per inch over 96, but never
    // below 1: with Qt's own scale factor at a half, set at start, the
    // dots per inch give any scale from a half up, so that the window also
    // shrinks to fit a small view (a page zoomed on a small screen). The
    // title bar is the browser's, at its own size.
    const baseScale = 0.5;
    let scale = 1;
    let size = null;
    function fitToView(instance) {
        const frame = screen.querySelector('#qt-shadow-container')?.shadowRoot
            .querySelector('.qt-window');
        const client = frame?.querySelector('canvas');
        if (!client)
            return;
        const box = screen.getBoundingClientRect();
        const outer = frame.getBoundingClientRect();
        const inner = client.getBoundingClientRect();
        // The window's own size, read at its first scale; it never changes.
        if (!size)
            size = { width: inner.width / scale, height: inner.height / scale };
        const fits = Math.min((box.width - (outer.width - inner.width)) / size.width,
            (box.height - (outer.height - inner.height)) / size.height);
        // Rounded down, so that the window's pixels, rounded, still fit.
        const next = Math.max(baseScale, Math.floor(fits * 100) / 100);
        if (next === scale)
            return;
        scale = next;
        instance.qtFontDpi = 96 * scale / baseScale;
        instance.qtUpdateDpi();
    }

    window.qtLoad({
        qt: {
            containerElements: [screen],
            entryFunction: window.brelune_entry,
            environment: { QT_SCALE_FACTOR: String(baseScale) },
            fontDpi: 96 * scale / baseScale,
            onLoaded: () => {
                status.hidden = true;
            },
            onExit: (exit) => {
                if (exit.crashed) {
                    say('Brelune CP s\'est arrêté sur une erreur. Rechargez la page pour '
                        + 'recommencer.');
                    return;
                }
                screen.hidden = true;
                closed.hidden = false;
            },
        },
    }).then((instance) => new Promise((drawn) => {
        // Qt draws at the next animation frame; the one after follows it.
        requestAnimationFrame(() => requestAnimationFrame(() => drawn(instance)));
    })).then((instance) => {
        // The box follows the view: a resize, a tablet turned, the page
        // zoomed.
        fitToView(instance);
        new ResizeObserver(() => fitToView(instance)).observe(screen);
        screen.classList.add('ajustee');
        if (!enableScreenReaders())
            console.warn('Brelune CP: no screen reader button found in the window');
        // "Quitter" closes the window, and the program ends with it, as on
        // the desktop; a page cannot close its tab, so it says the program
        // is closed and offers to open it again.
        const shadow = screen.querySelector('#qt-shadow-container').shadowRoot;
        new MutationObserver((changes, observer) => {
            if (shadow.querySelector('.qt-window'))
                return;
            observer.disconnect();
            screen.hidden = true;
            closed.hidden = false;
        }).observe(shadow, { childList: true, subtree: true });
    }).catch((error) => {
        console.error('Brelune CP:', error);
        say('Brelune CP n\'a pas pu être téléchargé entièrement. Vérifiez la connexion, puis '
            + 'rechargez la page.');
    });
})();
