// The two help pages, presented straight to the screen as JPEG pictures.
#include <string>
#include <vector>

#include "draw.h"
#include "families.h"
#include "ui_parts.h"

namespace assetgen {

namespace {
// Only pointers are kept, not the text, so each string must outlive the Page call, as the literals
// passed by DrawHelp do. An entry with just a heading and lines leaves table false.
struct Paragraph {
  const char* heading;
  std::vector<const char*> lines;
  bool table = false;  // columns must line up
};

// Works down the page by advancing the baseline y. It neither breaks long lines nor checks the
// room left, so the caller must count: a paragraph takes 14 + 13 per line + 6, and the footer
// band, painted last, begins at 300. The first help page has 5 paragraphs with 11 lines, so y ends
// at 48 + 5 * 20 + 11 * 13 = 291 and the last baseline is 272.
void Page(Pack& pack, const std::string& file, const char* title, const std::vector<Paragraph>& paragraphs,
          const char* footer) {
  Canvas canvas(240, 320);
  cairo_t* cr = canvas.cr();
  VerticalGradient(cr, 0, 0, 240, 320, Rgb8(236, 228, 204), Rgb8(222, 212, 184));
  FillRect(cr, 0, 0, 240, 30, ink::kPanel);
  FillRect(cr, 0, 30, 240, 2, ink::kPanelDark);
  Text(cr, title, 120, 21, {14, true}, ink::kCream, Align::kCentre);
  double y = 48;
  for (const Paragraph& paragraph : paragraphs) {
    Text(cr, paragraph.heading, 10, y, {10, true}, Rgb8(30, 92, 112));
    y += 14;
    for (const char* line : paragraph.lines) {
      // Table columns are spaced with blanks inside the strings, so they depend on a font whose
      // characters are equally wide.
      Text(cr, line, 14, y, paragraph.table ? Font{9, false, false, true} : Font{10.5, false, true}, ink::kInk);
      y += 13;
    }
    y += 6;
  }
  FillRect(cr, 0, 300, 240, 20, Rgb8(210, 198, 166));
  Text(cr, footer, 120, 314, {9, true, true}, ink::kPanelDark, Align::kCentre);
  pack.Picture(file, canvas);
}
}  // namespace

void DrawHelp(Pack& pack) {
  Page(pack, "mnhp.shj", "How to play",
       {{"Cast", {"Touch and hold to charge the cast,", "then lift the pen. Where you touch", "sideways aims it."}},
        {"Strike", {"Watch the float in the close-up.", "When it dips, drag to raise the rod."}},
        {"Play the fish", {"Drag down to reel in, sideways to", "steer it. Bring it to your feet."}},
        {"Tension", {"Keep an eye on the gauge: above 100", "it blinks, above 130 the line breaks."}},
        {"Menu", {"The Menu tab: baits, floats, the", "keep net, options, saving, quitting."}}},
       "Tap for the next page");
  // Four paragraphs with 12 lines bring y to 48 + 80 + 156 = 284, with the last baseline at 265.
  Page(pack, "subhelp.shj", "Points and times",
       {{"Points per fish (by length)",
         {"cm     ≤15 ≤25 ≤30 ≤38 ≤50 ≤80  81+", "Cornet    1   2   4   4   5   7  15",
          "Crucian   3   4   6   7  10  15  30", "Carp      2   3   4   5   7  10  20"},
         true},
        {"Bait", {"Dough is free; worm 4, corn 5 and", "spinner 7 points a cast. Dearer", "bait draws bigger fish."}},
        {"Time of day", {"Morning, noon, evening or midnight.", "With time-of-day shading on (Options)", "nights grow dark: take the glowing float."}},
        {"Options", {"Brightness, volume, clock speed", "and time-of-day shading."}}},
       "Tap to return to the menu");
}

}  // namespace assetgen
