// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "leading_number.h"

#include <algorithm>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int digitValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Walks the text one character at a time, passing over the blanks, tabs and
// line feeds wherever they stand. The end of the text reads as a NUL, which
// continues no number.
class Reader {
public:
    explicit Reader(std::string_view text) : text(text) { }

    char peek()
    {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n'))
            ++pos;
        return pos < text.size() ? text[pos] : '\0';
    }
    void advance() { ++pos; }

private:
    std::string_view text;
    std::size_t pos = 0;
};

double radixNumber(Reader &in, int radix)
{
    double value = 0;
    for (int digit = digitValue(in.peek()); digit >= 0 && digit < radix;
         digit = digitValue(in.peek())) {
        value = value * radix + digit;
        in.advance();
    }
    return value;
}

// The decimal exponent of the leading digit of mantissa × 10^exponent: at
// least 0 exactly when the value is 1 or more.
long long leadingExponent(const std::string &mantissa, long long exponent)
{
    const std::size_t point = mantissa.find('.');
    const std::size_t integerDigits = point == std::string::npos ? mantissa.size() : point;
    const std::size_t firstNonZero = mantissa.find_first_not_of("0.");
    if (firstNonZero < integerDigits)
        return static_cast<long long>(integerDigits - firstNonZero) - 1 + exponent;
    return static_cast<long long>(point) - static_cast<long long>(firstNonZero) + exponent;
}

double decimalNumber(Reader &in)
{
    bool negative = false;
    if (in.peek() == '+' || in.peek() == '-') {
        negative = in.peek() == '-';
        in.advance();
    }

    std::string mantissa;
    bool anyDigit = false;
    bool point = false;
    for (char c = in.peek(); isDigit(c) || (c == '.' && !point); c = in.peek()) {
        anyDigit = anyDigit || isDigit(c);
        point = point || c == '.';
        mantissa += c;
        in.advance();
    }
    if (!anyDigit)
        return 0;

    // Large enough to overflow or underflow any mantissa a text can hold,
    // small enough never to overflow itself.
    constexpr long long exponentCap = 1'000'000'000'000;
    long long exponent = 0;
    if (in.peek() == 'e' || in.peek() == 'E') {
        in.advance();
        bool negativeExponent = false;
        if (in.peek() == '+' || in.peek() == '-') {
            negativeExponent = in.peek() == '-';
            in.advance();
        }
        for (char c = in.peek(); isDigit(c); c = in.peek()) {
            exponent = std::min(exponent * 10 + (c - '0'), exponentCap);
            in.advance();
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    // Read in the classic locale, whatever the user's: the point is the
    // decimal separator here. A stream rather than std::from_chars, which not
    // every C++ library has for floating-point numbers (the web build's).
    std::istringstream number(mantissa + "e" + std::to_string(exponent));
    number.imbue(std::locale::classic());
    double value = 0;
    number >> value;
    // The mantissa is all digits and one point, so the read fails only when
    // the number is out of a double's range, one way or the other.
    if (number.fail()) {
        value = leadingExponent(mantissa, exponent) >= 0 ? std::numeric_limits<double>::infinity()
                                                         : 0.0;
    }
    return negative ? -value : value;
}

} // namespace

double LeadingNumber(std::string_view text)
{
    Reader in(text);
    if (in.peek() != '&')
        return decimalNumber(in);
    in.advance();
    switch (in.peek()) {
    case 'H':
    case 'h':
        in.advance();
        return radixNumber(in, 16);
    case 'O':
    case 'o':
        in.advance();
        return radixNumber(in, 8);
    default:
        return 0;
    }
}
