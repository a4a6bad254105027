// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "random_source.h"

// The program's own generator with a seed the test chooses: the seed that
// start-up gives it from the clock is ignored, so a run is repeatable.
class FixedSeedRandom final : public RandomSource {
public:
    explicit FixedSeedRandom(std::uint64_t seed) { generator.Seed(seed); }

    void Seed(std::uint64_t) override { }
    double Next() override { return generator.Next(); }
    void Fill(std::span<double> numbers) override { generator.Fill(numbers); }

private:
    FastRandom generator;
};
