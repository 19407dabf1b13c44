// The bytes of "savedata.dat": the points, then (length, species) of every
// catch oldest first, all 32-bit little-endian, with no header or count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "play/outing.h"

// Two million catches, a year of play without a pause: a save is read whole,
// and a larger one is refused rather than cut, so nothing in it is lost.
constexpr size_t kMaxSaveBytes = 16u << 20;

// Why a save cannot be resumed: no file to read, or one that does not load.
enum class SaveProblem { kNone, kMissing, kDamaged };

// "savedata.dat" as read for a resume.
struct SavedOuting {
  SaveProblem problem = SaveProblem::kMissing;
  uint32_t points = 0;
  std::vector<Catch> catches;
};

// The points and the catches of a save's bytes, in file order; false for
// bytes too short to hold the points or longer than kMaxSaveBytes. A catch of
// a species the game does not know is left out, a trailing part record ignored.
bool ReadSaveData(const uint8_t* bytes, size_t size, uint32_t* points, std::vector<Catch>* catches);

// The bytes of these points and catches, in the form ReadSaveData reads.
std::vector<uint8_t> SaveDataBytes(uint32_t points, const std::vector<Catch>& keepNet);
