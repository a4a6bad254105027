// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random_source.h"

void FastRandom::Seed(std::uint64_t seed)
{
    // splitmix64 spreads any seed, even 0, over the whole state.
    for (auto &word : s) {
        std::uint64_t z = (seed += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        word = z ^ (z >> 31);
    }
}
