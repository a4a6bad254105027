// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NumberCase {
    double value;
    char separator;
    std::string expected;
};

} // namespace

// Whole numbers have no decimal part; others use the locale's separator.
TEST(NumberText, WritesNumbersWithTheGivenSeparator)
{
    const NumberCase cases[] = {
        { 0, ',', "0" },
        { -0.0, ',', "0" },
        { 12, ',', "12" },
        { 36, '.', "36" },
        { -3, ',', "-3" },
        { 4.4, ',', "4,4" },
        { 4.4, '.', "4.4" },
        { 11.5, ',', "11,5" },
        { 0.1, ',', "0,1" },
        { 1.0 / 3, '.', "0.333333333333333" },
        { 123456789012.5, ',', "123456789012,5" },
        { 999999, '.', "999999" },
    };
    for (const auto &[value, separator, expected] : cases) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(NumberText(value, separator), expected);
    }
}

// Zero and positive numbers get a leading blank, negative ones a minus sign,
// and the decimal point is always ".".
TEST(SignedNumberText, LeadsWithABlankOrAMinus)
{
    const std::pair<double, std::string> cases[] = {
        { 0, " 0" },  { 3, " 3" },       { 100, " 100" },
        { -2, "-2" }, { 75.5, " 75.5" }, { -0.25, "-0.25" },
    };
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(SignedNumberText(value), expected);
}
