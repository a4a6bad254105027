// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What screen readers are told of the texts the result boxes show: the
// figures in words where a French voice would read the symbols between them
// ("00 deux points 01", "1 barre oblique 2") or split a decimal number.
// Texts of another form are told as they are.
//
// SpokenText does the same for any caption, tooltip or dialog text: what
// screen readers are told carries no symbol that a French voice reads out
// as a word.

// "00:01:03" → "1 minute 3 secondes", whatever the one character between
// the figures; the time of day, shown before the first exercise, the same.
QString SpokenClock(const QString &text);

// " 1/ 2" → "1 sur 2".
QString SpokenScore(const QString &text);

// " 66%" → "66 pour cent".
QString SpokenSuccess(const QString &text);

// "1,4" or "1.4" → "1 virgule 4": speech-dispatcher's French rules put a
// blank before the comma of "1,4", and the voice then says "un, quatre".
QString SpokenRate(const QString &text);

// "Nombre de cases:" → "Nombre de cases", "Brelune CP: saisie" → "Brelune CP,
// saisie", "recompte..." → "recompte", "justes/Nombre" → "justes sur Nombre",
// "contact@brelune.example.org" → "contact arobase brelune point example
// point org", "https://brelune.example.org/" → "brelune point example point
// org"; tabs and runs of blanks become one blank. Line feeds stay.
QString SpokenText(const QString &text);
