// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the floor program as page.js starts the program, without the
// checks and messages, nor the scale that fits the view. The browser test
// reaches the instance, to scale plain Qt as page.js scales the program.
'use strict';

window.floorInstance = window.qtLoad({
    qt: {
        containerElements: [document.getElementById('fenetre')],
        entryFunction: window.floor_entry,
    },
});
