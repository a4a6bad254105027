// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "random_source.h"

#include <deque>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <vector>

// A random source that gives the numbers a test scripted, in order, and
// throws when asked for one more than the script holds.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> numbers) : script(numbers) { }

    void Add(std::initializer_list<double> numbers) { script.insert(script.end(), numbers); }
    // How many numbers were drawn so far.
    int Used() const { return used; }
    std::size_t Left() const { return script.size(); }
    const std::vector<std::uint64_t> &Seeds() const { return seeds; }
    // Runs whenever a number is drawn: a test can let time pass while a
    // question is drawn.
    void OnEachNumber(std::function<void()> hook) { onEachNumber = std::move(hook); }

    void Seed(std::uint64_t seed) override { seeds.push_back(seed); }
    double Next() override
    {
        if (script.empty())
            throw std::logic_error("the scripted random numbers ran out");
        const double number = script.front();
        script.pop_front();
        ++used;
        if (onEachNumber)
            onEachNumber();
        return number;
    }

private:
    std::deque<double> script;
    std::vector<std::uint64_t> seeds;
    int used = 0;
    std::function<void()> onEachNumber;
};
