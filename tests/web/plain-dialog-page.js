// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the plain Qt program and offers its controls to screen readers,
// through which the test finds them, as page.js does for the program.
'use strict';

window.qtLoad({
    qt: {
        containerElements: [document.getElementById('fenetre')],
        entryFunction: window.plain_dialog_entry,
    },
}).then(() => {
    const shadow = document.querySelector('#qt-shadow-container').shadowRoot;
    shadow.querySelector('button.hidden-visually-read-by-screen-reader')?.click();
});
