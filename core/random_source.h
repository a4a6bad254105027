// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>

// Where the question generator gets its random numbers. The program uses
// FastRandom; tests substitute a scripted source.
class RandomSource {
public:
    RandomSource() = default;
    // Used through references: a copy would be cut down to the base.
    RandomSource(const RandomSource &) = delete;
    RandomSource &operator=(const RandomSource &) = delete;
    virtual ~RandomSource() = default;
    virtual void Seed(std::uint64_t seed) = 0;
    // A float uniform in [0, 1).
    virtual double Next() = 0;
    // Fills numbers in order, as many calls of Next would.
    virtual void Fill(std::span<double> numbers)
    {
        for (double &number : numbers)
            number = Next();
    }
};

// xoshiro256+, seeded through splitmix64. A single draw of the hardest
// question (five cells, total 30) takes about 84,000 numbers, so the
// generator has to be cheap; its top 53 bits are of excellent quality.
class FastRandom final : public RandomSource {
public:
    void Seed(std::uint64_t seed) override;
    double Next() override { return nextNumber(); }
    // One call for a whole roll keeps the cost of the seam off each number.
    void Fill(std::span<double> numbers) override
    {
        for (double &number : numbers)
            number = nextNumber();
    }

private:
    double nextNumber()
    {
        const std::uint64_t result = s[0] + s[3];
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = (s[3] << 45) | (s[3] >> 19);
        // The top 53 bits as a fraction: exactly representable, always below 1.
        return static_cast<double>(result >> 11) * 0x1.0p-53;
    }

    std::uint64_t s[4] = { 1, 2, 3, 4 };
};
