#include "families.h"
namespace assetgen {
void DrawInGameMenu(Pack&) {}
void DrawBaitAndFloatIcons(Pack&) {}
void DrawKeepNetAndResults(Pack&) {}
void DrawTitleAndMainMenu(Pack&) {}
void DrawOptions(Pack&) {}
void DrawMap(Pack&) {}
void DrawCredits(Pack&) {}
void DrawHelp(Pack&) {}
void SynthesiseSounds(Pack&) {}
}
