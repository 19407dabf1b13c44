// One function per family of the pack; each writes its files through the Pack.
#pragma once

#include <string>
#include <vector>

#include "pack.h"

namespace assetgen {

void DrawScenes(Pack& pack);          // the four spots, eight water frames each
void DrawCloseUp(Pack& pack);         // underwater inset, float close-up, glow stick
void DrawBankAndLoading(Pack& pack);  // spare rod on the bank, loading screen
void DrawAngler(Pack& pack);          // the 31 angler sprites on one canvas

std::vector<Strip> DrawFishStrips();  // nine 8-bit strips, five sizes each
void DrawSpeciesLabels(Pack& pack);
Strip DrawDigitStrip();
Strip DrawClockStrip();
void DrawGaugeAndTab(Pack& pack);

void DrawInGameMenu(Pack& pack);  // panel, its lit items, bait and float panels
void DrawBaitAndFloatIcons(Pack& pack);
void DrawKeepNetAndResults(Pack& pack);

void DrawTitleAndMainMenu(Pack& pack);
void DrawOptions(Pack& pack);
void DrawMap(Pack& pack);
void DrawCredits(Pack& pack);
void DrawHelp(Pack& pack);

void SynthesiseSounds(Pack& pack);

// Not part of the pack: the program's icon, PNGs and an SVG, into their own directory.
void DrawIcons(const std::string& directory);

}  // namespace assetgen
