#include "families.h"
namespace assetgen {
void DrawMap(Pack&) {}
void DrawCredits(Pack&) {}
void DrawHelp(Pack&) {}
void SynthesiseSounds(Pack&) {}
}
