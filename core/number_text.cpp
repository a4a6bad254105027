// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_text.h"

#include <charconv>
#include <cmath>

std::string NumberText(double value, char decimalSeparator)
{
    if (value == 0)
        return "0"; // also for -0
    char buffer[32];
    // to_chars ignores the C locale, which Qt sets from the user's settings.
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    for (char &c : text) {
        if (c == '.')
            c = decimalSeparator;
    }
    return text;
}

std::string SignedNumberText(double value)
{
    const bool negative = value < 0;
    std::string text(1, negative ? '-' : ' ');
    text += NumberText(negative ? -value : value, '.');
    return text;
}
