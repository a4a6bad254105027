// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs first, and in the JavaScript that every browser reads (ES5): a
// browser without WebAssembly, or too old to run the page's other scripts,
// is told why in French, where the window would be, rather than left on
// "Chargement…".
(function () {
    'use strict';

    function say(text) {
        var status = document.getElementById('statut');
        document.getElementById('fenetre').style.display = 'none';
        status.textContent = text;
        status.className = 'alerte';
    }

    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
        window.breluneCannotRun = true;
        say('Ce navigateur ne sait pas exécuter WebAssembly, dont Brelune CP a besoin : '
            + 'ouvrez cette page dans un navigateur récent (Firefox, Chrome, Edge ou Safari).');
        return;
    }
    // The page's scripts run before this event; page.js says it started.
    document.addEventListener('DOMContentLoaded', function () {
        if (!window.breluneStarted)
            say('Brelune CP n\'a pas pu démarrer : ce navigateur est sans doute trop ancien. '
                + 'Ouvrez cette page dans un navigateur récent (Firefox, Chrome, Edge ou '
                + 'Safari), ou rechargez-la.');
    });
})();
