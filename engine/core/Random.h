#pragma once

#include <cstdint>
#include <span>
#include <utility>

namespace engine {

/// A small generator (SplitMix64) that gives the same numbers for a seed with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From 0 to `count` - 1.
    int below(int count) { return static_cast<int>(next() % static_cast<std::uint64_t>(count)); }
    double between(double low, double high) { return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53; }

    void shuffle(std::span<int> numbers) {
        for (int i = static_cast<int>(numbers.size()) - 1; i > 0; --i) std::swap(numbers[i], numbers[below(i + 1)]);
    }

private:
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_;
};

}  // namespace engine
