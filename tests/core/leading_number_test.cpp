// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "leading_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Stands for the reading of values too large for a double, which the out-of-range cases expect in
// place of a finite number.
constexpr double infinity = std::numeric_limits<double>::infinity();

struct Case {
    std::string text;
    double expected;
};

// Checks each case in turn; the trace names the text, so a failing case can be found among the
// rest.
void expectReads(const std::vector<Case> &cases)
{
    for (const auto &[text, expected] : cases) {
        SCOPED_TRACE("text: \"" + text + "\"");
        EXPECT_DOUBLE_EQ(LeadingNumber(text), expected);
    }
}

} // namespace

// A text that does not begin with a number reads 0.
TEST(LeadingNumber, TextWithoutNumberReadsZero)
{
    // The split literal keeps "5" out of the escape, since 5 is a hex digit and "\xa95" would be
    // one escape. The strings built with an explicit length keep their NUL, which a plain literal
    // would end at.
    expectReads({ { "", 0 },
                  { "   ", 0 },
                  { "\t\n", 0 },
                  { "abc", 0 },
                  { "e5", 0 },
                  { ".", 0 },
                  { "-", 0 },
                  { "--3", 0 },
                  { "+-3", 0 },
                  { "\xc3\xa9"
                    "5",
                    0 },
                  { std::string("\0"
                                "5",
                                2),
                    0 } });
}

// Reading stops at the first character that cannot continue the number.
TEST(LeadingNumber, ReadsDecimalNumbersUpToTheFirstStranger)
{
    // A comma is no decimal separator, so "12,7" reads 12. A carriage return ends the number,
    // unlike blanks, tabs and line feeds. "007" reads as decimal 7.
    expectReads({ { "12", 12 },
                  { "12abc", 12 },
                  { "-3", -3 },
                  { "+4", 4 },
                  { "2.5", 2.5 },
                  { ".5", 0.5 },
                  { "-.5", -0.5 },
                  { "5.", 5 },
                  { "1.2.3", 1.2 },
                  { "12,7", 12 },
                  { "1\r2", 1 },
                  { "5\xc3\xa9", 5 },
                  { std::string("1\0"
                                "2",
                                3),
                    1 },
                  { "007", 7 } });
}

// Blanks, tabs and line feeds are passed over wherever they stand.
TEST(LeadingNumber, SkipsBlanksTabsAndLineFeedsEverywhere)
{
    // Skipping holds inside the exponent and the prefix too: "1 e 2" reads 100 and "& H 1 0" reads
    // 16.
    expectReads({ { "1 2", 12 },
                  { "  12  ", 12 },
                  { "\t1\n2", 12 },
                  { "- 3", -3 },
                  { "1 . 5", 1.5 },
                  { "1 e 2", 100 },
                  { "& H 1 0", 16 } });
}

// An exponent marker, signed or not, that has no digit after it is dropped and the mantissa
// stands: "1e+" and "1ex" read 1.
TEST(LeadingNumber, ReadsAnExponentOnlyWithDigits)
{
    expectReads({ { "1e3", 1000 },
                  { "1E3", 1000 },
                  { "2.5e1", 25 },
                  { "1e-2", 0.01 },
                  { "1e+2", 100 },
                  { "1e", 1 },
                  { "1e+", 1 },
                  { "1e-", 1 },
                  { "1ex", 1 } });
}

// A digit that is not valid in the base ends the number, so "&O178" reads octal 17, that is 15. A
// prefix with no valid digit reads 0, as does a minus sign in front of "&".
TEST(LeadingNumber, ReadsHexadecimalAndOctal)
{
    expectReads({ { "&H1F", 31 },
                  { "&h1f", 31 },
                  { "&HFFFF", 65535 },
                  { "&H", 0 },
                  { "&HG", 0 },
                  { "&O17", 15 },
                  { "&o17", 15 },
                  { "&O8", 0 },
                  { "&O178", 15 },
                  { "&18", 0 },
                  { "&", 0 },
                  { "-&H10", 0 } });
}

// Values beyond a double become infinite, which later corrections can still
// clamp; values too small to represent become 0.
TEST(LeadingNumber, OutOfRangeValuesSaturate)
{
    const std::string thousandOnes(1000, '1');
    // The mantissa is 1e-1001, below the smallest double, and its exponent brings it back: the
    // digits and the exponent must be combined before the result underflows, or this reads 0
    // instead of 1.
    const std::string tinyThenBack = "0." + std::string(1000, '0') + "1e1001";
    expectReads({ { "1e999", infinity },
                  { "-1e999", -infinity },
                  { "1e99999999999999999999999999", infinity },
                  { "1e-999", 0 },
                  { "0.0001e-400", 0 },
                  { "0e999999", 0 },
                  { thousandOnes, infinity },
                  { tinyThenBack, 1 },
                  { "&H" + std::string(1000, 'F'), infinity } });
    // Twenty F digits are 2^80 − 1, which needs more bits than a double's 53-bit mantissa holds,
    // so it rounds to exactly 2^80.
    EXPECT_DOUBLE_EQ(LeadingNumber("&HFFFFFFFFFFFFFFFFFFFF"), std::ldexp(1.0, 80));
}
