// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// A number as the window shows it: no leading blank, whole numbers without a
// decimal part, others with at most 15 significant digits and the given
// decimal separator (the user's locale one).
std::string NumberText(double value, char decimalSeparator);

// A number with a leading blank when it is zero or positive and a minus sign
// when it is negative, with "." as the decimal point; used by the score and
// success boxes.
std::string SignedNumberText(double value);
