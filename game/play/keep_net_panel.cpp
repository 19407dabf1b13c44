// The keep-net panel: one cell per catch in a strip, seen two cells at a time
// through the window of the keep-net screen and scrolled a cell per tap.
//
// The keep net has no size limit but a bitmap has, so the strip holds at most
// kStripMaxWidth pixels of cells. A longer keep net is seen through the same
// strip rebuilt around the page before a scroll needs a cell it lacks; a keep
// net that fits is built whole once, as it always was.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "menu_layout.h"
#include "play/game_wnd.h"
#include "play/in_game_menu_layout.h"
#include "shell/sprite_drawing.h"

namespace {

using namespace menu_layout;
using in_game_menu_layout::kKeepNetClose;
using in_game_menu_layout::kKeepNetNext;
using in_game_menu_layout::kKeepNetPrevious;

constexpr int kStripHeight = 200;
constexpr int kWindowWidth = 200;
constexpr int64_t kStripMaxWidth = 8192;
constexpr int kScrollFrames = 10;
constexpr int kScrollStep = 10;
constexpr int kCloseFadeFrames = 5;

int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Cells the strip can take for a cell width; every cell when the cells have no width.
int64_t StripCapacity(int64_t cellWidth, int64_t count) {
  return cellWidth == 0 ? count : std::max<int64_t>(1, kStripMaxWidth / cellWidth);
}

}  // namespace

void CGameWnd::BuildNetStrip(int first) {
  const int64_t w = m_fishPic[0][0][0].dwWidth;
  const int64_t cells = std::min<int64_t>(m_netCount - first, StripCapacity(w, m_netCount));
  CKQBitmapProc::CreateBlankBitmap(&m_netStrip, static_cast<uint32_t>(w * cells), kStripHeight, 16, 6);
  CKQBitmapProc::FillBitmap(&m_netStrip, 0, 0, m_netStrip.dwWidth, m_netStrip.dwHeight, kKeyBlue);
  m_netStripFirst = first;

  const std::vector<Catch>& keepNet = m_outing.State().m_keepNet;
  for (int64_t i = 0; i < cells && first + i < static_cast<int64_t>(keepNet.size()); ++i) {
    const Catch& node = keepNet[static_cast<size_t>(first + i)];
    const int x = static_cast<int>(w * i);
    const int species = node.species;
    // A catch added with a species the game does not know keeps its cell, with its length only.
    if (IsKnownSpecies(species)) {
      DrawKeyedAt(&m_netStrip, x, 0, &m_fishPic[species][1][SizeClass(node.length)], kKeyBlue);
    }
    DrawNumber(static_cast<uint32_t>(node.length), m_netStrip, x + 60, 198, 1);
    if (IsKnownSpecies(species)) {
      DrawKeyedAt(&m_netStrip, x + kSpecies[species].keepNetLabelX, 165, &m_labelSpecies[species], kKeyBlue);
    }
  }
}

void CGameWnd::DrawKeepNetWindow(int sourceX) {
  DrawAt(&m_saved, 0, 0, &m_titleNet);
  DrawNumber(m_outing.State().m_points, m_saved, 62, 46, 0);
  DrawNumber(static_cast<uint32_t>(m_netCount), m_saved, 170, 46, 0);
  if (m_netStrip.dwWidth <= static_cast<uint32_t>(kWindowWidth)) {
    DrawKeyedAt(&m_saved, 20, 68, &m_netStrip, kKeyBlue);
  } else {
    CKQBitmapProc::Blit(&m_saved, 20, 68, &m_netStrip, sourceX, 0, kWindowWidth, kStripHeight, 1, kKeyBlue);
  }
  Present(m_saved);
}

void CGameWnd::ShowKeepNet() {
  m_netCount = static_cast<int32_t>(m_outing.State().m_keepNet.size());
  BuildNetStrip(0);
  m_netPage = 0;
  DrawKeepNetWindow(0);
}

bool CGameWnd::OnKeepNetTap(int x, int y) {
  if (kKeepNetClose.Contains(x, y)) {
    for (int i = 0; i < kCloseFadeFrames; ++i) {
      m_bmpProc.FadeImage(&m_saved, static_cast<int16_t>(kFadeStep * i), 0, 0);
      Present(m_saved);
    }
    DrawAt(&m_saved, 0, 0, &m_back);
    return true;
  }

  const bool previous = kKeepNetPrevious.Contains(x, y);
  const bool next = kKeepNetNext.Contains(x, y);
  if (!previous && !next) return false;
  const int64_t w = m_fishPic[0][0][0].dwWidth;
  const int64_t page = m_netPage;
  if (w == 0) return false;  // cells without width have nothing to scroll
  if (previous && page == 0) return false;
  if (next && (m_netCount - page) * w <= kWindowWidth) return false;

  // The pixels of the whole keep net this scroll shows, and the cells they lie in.
  const int64_t travel = (kScrollFrames - 1) * kScrollStep;
  const int64_t low = previous ? std::min((page - 1) * w, page * w - travel) : page * w;
  const int64_t high = (previous ? page * w : std::max(page * w + travel, (page + 1) * w)) + kWindowWidth;
  const int64_t firstCell = std::max<int64_t>(0, FloorDiv(low, w));
  const int64_t lastCell = std::min<int64_t>(m_netCount - 1, (high - 1) / w);
  const int64_t stripCells = static_cast<int64_t>(m_netStrip.dwWidth) / w;
  if (firstCell < m_netStripFirst || lastCell >= m_netStripFirst + stripCells) {
    const int64_t capacity = StripCapacity(w, m_netCount);
    const int64_t centred = firstCell - (capacity - (lastCell - firstCell + 1)) / 2;
    BuildNetStrip(static_cast<int>(std::clamp<int64_t>(centred, 0, std::max<int64_t>(0, m_netCount - capacity))));
  }

  const int64_t origin = page * w - static_cast<int64_t>(m_netStripFirst) * w;
  const int64_t direction = previous ? -1 : 1;
  for (int64_t off = 0; off <= travel; off += kScrollStep) DrawKeepNetWindow(static_cast<int>(origin + direction * off));
  DrawKeepNetWindow(static_cast<int>(origin + direction * w));
  m_netPage = static_cast<int32_t>(page + direction);
  return false;
}
