// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// The number with which a text begins: an optional sign, digits with "." as
// the decimal point and an optional exponent, or a hexadecimal (&H) or octal
// (&O) number. Blanks, tabs and line feeds are skipped wherever they stand, so
// "1 2" reads 12. Reading stops at the first character that cannot continue
// the number; a text that does not begin with a number reads 0. Too large a
// value reads as plus or minus infinity.
double LeadingNumber(std::string_view text);
