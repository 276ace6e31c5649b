#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace engine {

// A uniform random source on [0, 1), injectable for tests and the runner's seed.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// A seeded generator (the default, seeded from the device at start-up).
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : gen_(seed) {}
    double next() override;

private:
    std::mt19937_64 gen_;
};

// Answers the given values in turn, then repeats the last one (0 when empty).
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
    double next() override;

private:
    std::vector<double> values_;
    std::size_t at_ = 0;
};

}  // namespace engine
