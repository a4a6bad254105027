// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random_source.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

// One output of the reference generator and the number the program draws
// from it: its top 53 bits as a fraction of 2^53.
struct Output {
    std::uint64_t raw;
    double number;
};

constexpr std::size_t outputCount = 6;

struct KnownAnswer {
    std::uint64_t seed;
    std::array<Output, outputCount> outputs;
};

// The first outputs of xoshiro256+ whose state is the first four outputs of
// splitmix64 started at the seed, as the authors' reference code
// (xoshiro256plus.c and splitmix64.c, by David Blackman and Sebastiano Vigna)
// defines both. Computed once, apart from this program, by a transcription of
// that code into Python's integers masked to 64 bits.
// clang-format off
const KnownAnswer knownAnswers[] = {
    { 0, { { { 0xdaac60e1ed6a4f9b, 0x1.b558c1c3dad49p-1 },
             { 0x3156a1da0dc08435, 0x1.8ab50ed06e040p-3 },
             { 0xf9ba3e3285d046ab, 0x1.f3747c650ba08p-1 },
             { 0x4fd194611dba7b01, 0x1.3f46518476e9ep-2 },
             { 0x40b78599c31791bf, 0x1.02de16670c5e4p-2 },
             { 0x03b1dd310503d6f4, 0x1.d8ee988281e80p-7 } } } },
    { 20261212, { { { 0x9308ff2fd12ca1d3, 0x1.2611fe5fa2594p-1 },
                    { 0x4e6bd9e3be56a436, 0x1.39af678ef95a8p-2 },
                    { 0x15134114876c819c, 0x1.5134114876c80p-4 },
                    { 0x7a04f5e1d3d060f8, 0x1.e813d7874f418p-2 },
                    { 0xf46693cd0b405733, 0x1.e8cd279a1680ap-1 },
                    { 0x1e441e94fa56f9be, 0x1.e441e94fa56f8p-4 } } } },
};
// clang-format on

} // namespace

// Seeded, the generator gives the reference algorithm's outputs: a double
// holds the top 53 bits of each, the low 11 bits are dropped.
TEST(FastRandom, GivesTheReferenceOutputsForASeed)
{
    for (const auto &[seed, outputs] : knownAnswers) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        FastRandom random;
        random.Seed(seed);
        for (const auto &[raw, number] : outputs) {
            const double drawn = random.Next();
            EXPECT_EQ(drawn, number);
            EXPECT_EQ(static_cast<std::uint64_t>(drawn * 0x1.0p53), raw >> 11);
        }
    }
}

// A whole roll drawn at once is the same sequence as number after number.
TEST(FastRandom, FillGivesTheReferenceOutputsToo)
{
    for (const auto &[seed, outputs] : knownAnswers) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        FastRandom random;
        random.Seed(seed);
        std::array<double, outputCount> drawn {};
        random.Fill(drawn);
        for (std::size_t i = 0; i < drawn.size(); ++i)
            EXPECT_EQ(drawn[i], outputs[i].number) << "number " << i;
    }
}

// Seeding again starts the sequence afresh.
TEST(FastRandom, SeedingAgainRestartsTheSequence)
{
    FastRandom random;
    random.Seed(20261212);
    random.Next();
    random.Next();
    random.Seed(0);
    EXPECT_EQ(random.Next(), knownAnswers[0].outputs[0].number);
}

// Different seeds give different questions.
TEST(FastRandom, DifferentSeedsGiveDifferentSequences)
{
    FastRandom first;
    FastRandom second;
    first.Seed(1);
    second.Seed(2);
    int same = 0;
    for (int i = 0; i < 100; ++i) {
        const double number = first.Next();
        EXPECT_GE(number, 0.0);
        EXPECT_LT(number, 1.0);
        same += number == second.Next();
    }
    EXPECT_EQ(same, 0);
}
