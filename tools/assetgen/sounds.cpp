// Every sound of the pack. Lengths respect the moments that cut them off: the
// splash within 150 ms, reel ticks within 50 or 100 ms, the snap within 1 s,
// tap clicks within 100 ms; the outing's ambience runs 5 s; the credits tune
// loops without a seam.
#include <cmath>
#include <string>

#include "draw.h"
#include "families.h"
#include "synth.h"

namespace assetgen {

namespace {
double Note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Loudness of each family in dB RMS: effects and music alike, the ambience
// further back, so that no sound jumps out of its neighbours.
constexpr double kEffect = -18, kAmbience = -22;
constexpr double kTap = -17.5, kTapOnNothing = -19.5;  // a tap on nothing stays below a real one

void Write(Pack& pack, const std::string& name, const Track& track, double rmsDb = kEffect) {
  pack.Sound(name + ".shw", track.ToPcm(rmsDb));
}

void CastingSounds(Pack& pack) {
  Track put(0.36);  // the rod whips and the line runs out
  put.Add(Noise{0, 0.36, 0.7, 0.12, 7, 0.9, 0.4, 0, 11});
  put.Add(Tone{0.02, 0.3, 900, 300, 0.05, 0.05, 6});
  Write(pack, "put", put);

  Track pong(0.14);  // the float plops in
  pong.Add(Tone{0, 0.12, 700, 180, 0.7, 0.002, 28});
  pong.Add(Noise{0.005, 0.12, 0.35, 0.002, 30, 0.3, -1, 0, 12});
  Write(pack, "pong", pong);

  Track lower(0.3), raise(0.3);  // the rod going down, and up to strike
  lower.Add(Noise{0, 0.3, 0.45, 0.04, 6, 0.7, 0.95, 0, 13});
  lower.Add(Tone{0.02, 0.25, 320, 200, 0.08, 0.02, 8, Wave::kSaw});
  raise.Add(Noise{0, 0.3, 0.5, 0.03, 5, 0.95, 0.6, 0, 14});
  raise.Add(Tone{0.03, 0.25, 200, 380, 0.07, 0.02, 8, Wave::kSaw});
  Write(pack, "getrod", lower);
  Write(pack, "getrod2", raise);

  Track nibble(0.22);  // a twitch of the float
  nibble.Add(Tone{0, 0.07, 900, 1300, 0.35, 0.003, 30});
  nibble.Add(Tone{0.09, 0.1, 1000, 1500, 0.3, 0.003, 25});
  Write(pack, "eh", nibble);
}

void ReelSounds(Pack& pack) {
  // Six ratchet clicks rising in pitch and hardness with the tension.
  const double pitch[6] = {700, 900, 1150, 1450, 1800, 2300};
  for (int i = 0; i < 6; ++i) {
    const double length = i < 2 ? 0.09 : 0.045;
    Track click(length);
    click.Add(Noise{0, 0.012, 0.3 + 0.08 * i, 0.0005, 250, 0.2 - 0.03 * i, -1, 0, 20 + i});
    click.Add(Tone{0, length, pitch[i], pitch[i] * 0.93, 0.18 + 0.06 * i, 0.001, 90.0 - 6 * i,
                   i < 4 ? Wave::kTriangle : Wave::kSaw});
    if (i == 5) click.Add(Tone{0, length, 2900, 3100, 0.25, 0.002, 0, Wave::kSquare, 60, 0.03});  // the strain
    Write(pack, "t0" + std::to_string(i + 1), click, -19.5 + 0.6 * i);  // one even step louder per notch
  }
  Track snap(0.9);  // the line parts and twangs loose, dying away to nothing
  snap.Add(Noise{0, 0.05, 0.9, 0.0005, 60, 0.05, -1, 0, 30});
  snap.Add(Tone{0.005, 0.89, 330, 150, 0.45, 0.002, 6, Wave::kSaw, 7, 0.02});
  snap.FadeOut(0.4);
  Write(pack, "brk", snap);
}

void Jingles(Pack& pack) {
  Track lost(1.5);  // a downcast fall
  const int fall[] = {-2, -5, -9, -14};
  for (int i = 0; i < 4; ++i)
    lost.Add(Tone{i * 0.22, i == 3 ? 0.8 : 0.3, Note(fall[i]), Note(fall[i]) * (i == 3 ? 0.97 : 1.0), 0.4, 0.01,
                  i == 3 ? 3.0 : 5.0, Wave::kTriangle});
  lost.FadeOut(0.4);
  Write(pack, "fail", lost);

  Track caught(1.9);  // a bright little fanfare
  const int rise[] = {3, 7, 10, 15};
  for (int i = 0; i < 4; ++i) caught.Bell(i * 0.12, Note(rise[i]), 0.32, 4);
  for (int voice : {3, 7, 10, 15}) caught.Add(Tone{0.5, 1.35, Note(voice), Note(voice), 0.12, 0.02, 2.2, Wave::kTriangle});
  Write(pack, "success", caught);
}

void Chirp(Track& track, double start, double from, double to, double level) {
  track.Add(Tone{start, 0.09, from, to, level, 0.005, 12, Wave::kSine, 30, 0.02});
}

// Water lapping at the bank: slow swells of soft noise with small slaps.
void Lapping(Track& track, double seconds, double level, int seed) {
  track.Add(Noise{0, seconds, level, 0.6, 0, 0.9, -1, 0.45, seed});
  for (int i = 0; i < static_cast<int>(seconds * 1.6); ++i) {
    const double at = i / 1.6 + 0.3 * Hash01(i, 0, seed);
    track.Add(Noise{at, 0.18, level * 0.7, 0.03, 14, 0.55, 0.85, 0, seed + 1 + i});
  }
}

// A distant call: a two-note cuckoo-like hoot, soft and a little hollow.
void DistantCall(Track& track, double start, double level) {
  for (int i = 0; i < 2; ++i)
    track.Add(Tone{start + i * 0.42, 0.34, i == 0 ? 660.0 : 540.0, i == 0 ? 650.0 : 530.0, level, 0.04, 3, Wave::kSine, 5, 0.006});
}

// The outing's ambient one-shots, long enough that with the game's pauses of
// 1 to 25 s between them an outing is rarely quiet for long; each carries
// the place and eases in and out.
void Ambience(Pack& pack) {
  constexpr double kLength = 5.0;
  Track lakeside(kLength);  // lapping water and a bird on the far bank
  Lapping(lakeside, kLength, 0.5, 60);
  for (int i = 0; i < 4; ++i) Chirp(lakeside, 1.6 + i * 0.13, 2600.0 + 150 * i, 3600, 0.22);
  Chirp(lakeside, 2.3, 3400, 2500, 0.18);
  lakeside.FadeOut(0.8);
  Write(pack, "e1", lakeside, kAmbience);

  Track reeds(kLength);  // wind through the reeds and a frog among them
  reeds.Add(Noise{0, kLength, 0.7, 0.8, 0, 0.97, 0.93, 0.3, 61});
  reeds.Add(Noise{0.4, kLength - 0.4, 0.25, 0.5, 0, 0.7, -1, 1.3, 62});  // the rustle of the stems
  for (double at : {1.9, 2.2, 2.55}) {
    reeds.Add(Tone{at, 0.16, 150, 120, 0.35, 0.01, 6, Wave::kSquare, 35, 0.25});
    reeds.Add(Noise{at, 0.16, 0.1, 0.01, 10, 0.8, -1, 35, 63});
  }
  reeds.FadeOut(0.8);
  Write(pack, "e2", reeds, kAmbience);

  Track jump(kLength);  // a fish jumps, falls back, and the rings lap at the bank
  jump.Add(Noise{0.3, 0.25, 0.5, 0.005, 10, 0.4, 0.8, 0, 41});
  jump.Add(Tone{0.32, 0.15, 500, 160, 0.3, 0.003, 18});
  for (int i = 0; i < 5; ++i) jump.Add(Tone{0.55 + i * 0.11, 0.06, 1400.0 + 300 * (i % 3), 900, 0.12, 0.002, 40});
  Lapping(jump, kLength, 0.3, 64);
  jump.FadeOut(0.8);
  Write(pack, "e3", jump, kAmbience);

  Track evening(kLength);  // crickets, the water, and a call from across the lake
  evening.Add(Noise{0, kLength, 0.25, 0.6, 0, 0.92, -1, 0.7, 42});
  evening.Add(Tone{0.3, kLength - 0.5, 4400, 4400, 0.05, 0.4, 0, Wave::kSine, 28, 0.01});
  Lapping(evening, kLength, 0.3, 65);
  DistantCall(evening, 1.4, 0.2);
  DistantCall(evening, 3.0, 0.16);
  evening.FadeOut(0.8);
  Write(pack, "e4", evening, kAmbience);

  Track birds(3.6), water(4.0), wind(4.0);
  for (int i = 0; i < 9; ++i) Chirp(birds, 0.2 + i * 0.37 + 0.1 * (i % 2), 2300.0 + 180 * (i % 4), 3300.0 - 100 * (i % 3), 0.28);
  water.Add(Noise{0, 4.0, 0.55, 0.3, 0.2, 0.93, -1, 0.9, 43});
  water.Add(Noise{0, 4.0, 0.2, 0.3, 0.2, 0.6, -1, 1.8, 44});
  wind.Add(Noise{0, 4.0, 0.7, 1.2, 0.25, 0.97, 0.9, 0.3, 45});
  Write(pack, "sbk1", birds, kAmbience);
  Write(pack, "sbk2", water, kAmbience);
  Write(pack, "sbk3", wind, kAmbience);
}

void Interface(Pack& pack) {
  Track tap(0.05);
  tap.Add(Tone{0, 0.05, 1500, 1100, 0.35, 0.001, 70, Wave::kTriangle});
  Write(pack, "mncgen", tap, kTap);

  Track chime(0.5);
  chime.Bell(0, Note(7), 0.35, 6);
  chime.Bell(0.1, Note(14), 0.3, 6);
  Write(pack, "mncmap", chime);

  Track dull(0.1);
  dull.Add(Tone{0, 0.1, 200, 150, 0.5, 0.002, 35, Wave::kTriangle});
  Write(pack, "mncgenb", dull, kTapOnNothing);

  Track whoosh(0.8);
  whoosh.Add(Noise{0, 0.8, 0.7, 0.3, 2, 0.95, 0.5, 0, 50});
  whoosh.Add(Tone{0, 0.8, 200, 800, 0.06, 0.3, 2, Wave::kSine});
  Write(pack, "scmain", whoosh);

  Track warn(0.36);
  warn.Add(Tone{0, 0.14, 150, 140, 0.45, 0.003, 4, Wave::kSquare});
  warn.Add(Tone{0.18, 0.16, 120, 110, 0.45, 0.003, 4, Wave::kSquare});
  Write(pack, "warn", warn);

  Track open(0.4);
  open.Bell(0, Note(10), 0.3, 9);
  open.Bell(0.08, Note(17), 0.3, 9);
  Write(pack, "mncopt", open);

  Track tick(0.05);
  tick.Add(Tone{0, 0.05, 2200, 1800, 0.35, 0.001, 90, Wave::kTriangle});
  Write(pack, "occhk", tick);

  Track blip(0.07);
  blip.Add(Tone{0, 0.07, 1000, 1000, 0.45, 0.003, 30});
  Write(pack, "ocsld", blip);

  Track ok(0.22);
  ok.Add(Tone{0, 0.08, 900, 900, 0.35, 0.002, 25, Wave::kTriangle});
  ok.Add(Tone{0.08, 0.13, 1350, 1350, 0.35, 0.002, 20, Wave::kTriangle});
  Write(pack, "ocok", ok);

  Track clock(0.28);
  clock.Bell(0, 1760, 0.3, 14);
  Write(pack, "sts", clock);

  Track choose(0.26);
  choose.Add(Tone{0, 0.14, 800, 320, 0.45, 0.002, 16});
  choose.Add(Noise{0.01, 0.12, 0.2, 0.002, 22, 0.3, -1, 0, 51});
  Write(pack, "ssel", choose);
}

void Music(Pack& pack) {
  Track title(3.1);  // the title jingle
  const int tune[] = {-9, -5, -2, 3, 0, 3, 7};
  for (int i = 0; i < 7; ++i) title.Bell(i * 0.28, Note(tune[i]), 0.3, 3.5);
  for (int voice : {-9, -2, 3}) title.Add(Tone{1.9, 1.15, Note(voice), Note(voice), 0.08, 0.2, 1.8, Wave::kTriangle});
  Write(pack, "itrbk", title);

  // Credits: eight bars of two seconds over C, A minor, F and G: a plucked
  // melody you can hum, bright enough to reach 4-6 kHz, over the soft pad,
  // a quiet arpeggio and a light tick on the off-beats. Notes that ring past
  // the end wrap to the start.
  Track credits(16.0, true);
  const int chords[4][3] = {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}};
  const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
  for (int bar = 0; bar < 8; ++bar) {
    const int* chord = chords[bar % 4];
    const double start = bar * 2.0;
    for (int voice = 0; voice < 3; ++voice)
      credits.Add(Tone{start, 2.1, Note(chord[voice] - 12), Note(chord[voice] - 12), 0.045, 0.4, 0.4, Wave::kTriangle});
    for (int step = 0; step < 8; ++step)
      credits.Bell(start + step * 0.25, Note(chord[pattern[step]] + (step == 4 ? 12 : 0)), 0.08, 3.0);
    for (int beat = 0; beat < 4; ++beat)
      credits.Add(Noise{start + beat * 0.5 + 0.25, 0.06, 0.05, 0.001, 70, 0.02, -1, 0, 70 + beat});
  }
  // The tune in semitones from A4 with its length in beats (half a second).
  const double melody[][2] = {{7, 1},   {10, 0.5}, {7, 0.5}, {3, 1},  {5, 1},   {7, 1.5}, {3, 0.5}, {0, 2},
                              {0, 1},   {3, 1},    {8, 1},   {7, 0.5}, {5, 0.5}, {5, 2},  {2, 1},   {-2, 1},
                              {7, 1},   {10, 0.5}, {12, 0.5}, {10, 1}, {7, 1},   {12, 1.5}, {10, 0.5}, {7, 2},
                              {8, 1},   {7, 0.5},  {5, 0.5}, {3, 1},  {0, 1},   {2, 1},  {5, 1},   {3, 2}};
  double at = 0;
  for (const auto& [note, beats] : melody) {
    const double hz = Note(static_cast<int>(note)), length = beats * 0.5;
    credits.Add(Tone{at, length + 0.08, hz, hz, 0.15, 0.012, 1.6, Wave::kSaw, 5, 0.004});
    credits.Add(Tone{at, length + 0.08, hz * 2, hz * 2, 0.05, 0.008, 3, Wave::kSine});
    at += length;
  }
  Write(pack, "cred", credits);
}
}  // namespace

void SynthesiseSounds(Pack& pack) {
  CastingSounds(pack);
  ReelSounds(pack);
  Jingles(pack);
  Ambience(pack);
  Interface(pack);
  Music(pack);
}

}  // namespace assetgen
