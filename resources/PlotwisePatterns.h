#pragma once
// The hatch patterns a figure can be filled with, by their resource
// number: 8 rows of 8 pixels, bit 7 leftmost, set bits drawn in the fill
// colour.

#include <array>
#include <cstdint>
#include <optional>

/// The first and last pattern numbers the pattern list offers.
constexpr int kFirstFillPattern = 557;
constexpr int kLastFillPattern = 573;

/// The bits of a pattern, or nothing for a number that is no pattern.
std::optional<std::array<std::uint8_t, 8>> GetFillPatternBits(int id);
