// Every rule of a fish in one place: what each species is worth, how it is
// labelled and drawn, and what its length makes of it (strength, size class,
// how long its line may hang slack).
#pragma once

#include <cstdint>

constexpr int32_t kSpeciesCount = 3;
constexpr int32_t kSizeClassCount = 5;
constexpr int32_t kSwimFrames = 3;
// Length bands of the points table, upper bounds inclusive; longer fish fall in the last.
constexpr int32_t kPointsBands = 7;
constexpr int32_t kPointsBandMax[kPointsBands - 1] = {15, 25, 30, 38, 50, 80};

struct SpeciesRules {
  const wchar_t* label;                     // picture of its name
  const wchar_t* swimStrips[kSwimFrames];   // one strip of size classes per swimming frame
  int32_t resultLabelX;                     // the label's column on the result screens
  int32_t keepNetLabelX;                    // ... and in a keep-net cell
  uint32_t points[kPointsBands];            // by length band
};

constexpr SpeciesRules kSpecies[kSpeciesCount] = {
    {.label = L"cornet.shk",
     .swimStrips = {L"pirami01.shk", L"pirami02.shk", L"pirami03.shk"},
     .resultLabelX = 85,
     .keepNetLabelX = 15,
     .points = {1, 2, 4, 4, 5, 7, 15}},
    {.label = L"crucian.shk",
     .swimStrips = {L"bunga01.shk", L"bunga02.shk", L"bunga03.shk"},
     .resultLabelX = 81,
     .keepNetLabelX = 11,
     .points = {3, 4, 6, 7, 10, 15, 30}},
    {.label = L"carp.shk",
     .swimStrips = {L"inga01.shk", L"inga02.shk", L"inga03.shk"},
     .resultLabelX = 93,
     .keepNetLabelX = 23,
     .points = {2, 3, 4, 5, 7, 10, 20}},
};

// Any other species number has no picture, label or points.
constexpr bool IsKnownSpecies(int32_t species) { return species >= 0 && species < kSpeciesCount; }
// The lengths a stored catch may have; any other comes from a damaged file.
constexpr bool IsPossibleLength(int32_t length) { return length >= 1 && length <= 999; }

// What a catch earns; nothing for an unknown species.
uint32_t CatchPoints(int species, int length);
// Which of the size-class pictures shows a fish of this length.
int SizeClass(int length);
// How hard a fish of this length pulls.
int PowerOf(int length);
// Ticks without reeling after which the line of a hooked fish of this length breaks, before the
// allowance of twice its length is taken off.
int SlackLimit(int length);
