/*
 * Exercises the image list CKQImageList and the still-image object CKQOBJStill. ImageOfWidth
 * writes a picture whose width is its identity, AddImage loads it, and WidthAt reads the width
 * back at a position. Reading through GetAt can move the list's cursor, and inserts and removals
 * shift it, so the statements in a cursor test depend on their order. Other tests cover failed
 * loads, the limit of 255 images, and copies that must not share nodes or pixels.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fixtures.h"
#include "kqlib.h"
#include "tw_image.h"

namespace {

// Images told apart by their width.
std::wstring ImageOfWidth(uint32_t width) {
  // The width is part of the name, so asking for the same width again rewrites the same file.
  return kqtest::Write("w" + std::to_string(width) + ".shk",
                       assetio::EncodeTwImage({width, 1, 16, std::vector<uint16_t>(width, 1)}));
}

// The using-declaration makes SetCurPos callable from a test and changes no behaviour.
class ListWithCursor : public CKQImageList {
 public:
  using CKQImageList::SetCurPos;
};

// Gives 0 when there is no image at the position. It goes through GetAt, so it can move the cursor
// as well.
uint32_t WidthAt(CKQImageList& list, int16_t position) {
  _KQBMP* bmp = list.GetAt(position);
  return bmp == nullptr ? 0 : bmp->dwWidth;
}

TEST(ImageList, EmptyList) {
  CKQImageList list;
  EXPECT_EQ(list.GetImageCount(), 0);
  EXPECT_EQ(list.GetCurPos(), -1);
  EXPECT_EQ(list.RemoveImage(0), KQ_INFO_LIST_EMPTY);
  EXPECT_EQ(list.GetAt(0), nullptr);
  EXPECT_EQ(list.GetAt(-1), nullptr);
}

TEST(ImageList, CursorRules) {
  CKQImageList list;
  // Position -1 appends. Adding does not select an image, so the cursor is still -1 after three
  // calls.
  for (uint32_t w : {1u, 2u, 3u}) ASSERT_EQ(list.AddImage(-1, ImageOfWidth(w).c_str(), 0, 0), KQ_OK);
  EXPECT_EQ(list.GetImageCount(), 3);
  EXPECT_EQ(list.GetCurPos(), -1);
  EXPECT_EQ(WidthAt(list, 2), 3u);
  EXPECT_EQ(list.GetCurPos(), 2);
  EXPECT_EQ(WidthAt(list, 1), 2u);  // walks back one node
  EXPECT_EQ(list.GetCurPos(), 1);
  EXPECT_EQ(WidthAt(list, 0), 1u);  // head, without moving the cursor
  // Reading the tail through -1 leaves the cursor where it was, as reading the head does.
  EXPECT_EQ(WidthAt(list, -1), 3u);
  EXPECT_EQ(list.GetCurPos(), 1);

  // Inserting ahead of the cursor raises its position from 1 to 2 while it stays on the image of
  // width 2.
  ASSERT_EQ(list.AddImage(0, ImageOfWidth(4).c_str(), 0, 0), KQ_OK);  // 4 1 2 3
  EXPECT_EQ(list.GetCurPos(), 2);
  EXPECT_EQ(WidthAt(list, 2), 2u);  // the same image, no walk

  // With four images, 5 lies past the count and -2 is no valid position; both are refused and the
  // count stays 4.
  EXPECT_EQ(list.AddImage(5, ImageOfWidth(5).c_str(), 0, 0), KQERR_LIST);
  EXPECT_EQ(list.AddImage(-2, ImageOfWidth(5).c_str(), 0, 0), KQERR_LIST);
  EXPECT_EQ(list.GetImageCount(), 4);

  ASSERT_EQ(list.AddImage(2, ImageOfWidth(6).c_str(), 0, 0), KQ_OK);  // 4 1 6 2 3: inserted at the cursor
  EXPECT_EQ(list.GetCurPos(), 3);
  EXPECT_EQ(WidthAt(list, 3), 2u);

  ASSERT_EQ(list.RemoveImage(0), KQ_OK);  // 1 6 2 3: the same node stays current
  EXPECT_EQ(list.GetCurPos(), 2);
  EXPECT_EQ(WidthAt(list, 2), 2u);
  ASSERT_EQ(list.RemoveImage(2), KQ_OK);  // removing the current one: its successor, same place
  EXPECT_EQ(list.GetCurPos(), 2);
  EXPECT_EQ(WidthAt(list, 2), 3u);
  ASSERT_EQ(list.RemoveImage(-1), KQ_OK);  // the current tail: its predecessor
  EXPECT_EQ(list.GetCurPos(), 1);
  EXPECT_EQ(WidthAt(list, 1), 6u);
  EXPECT_EQ(list.RemoveImage(7), KQERR_LIST);
  ASSERT_EQ(list.RemoveImage(2), KQ_OK);  // the count itself means the last node
  EXPECT_EQ(list.GetCurPos(), 0);
  ASSERT_EQ(list.RemoveImage(0), KQ_OK);
  // Removing the last node puts the cursor back to -1, as in a new list.
  EXPECT_EQ(list.GetCurPos(), -1);
  EXPECT_EQ(list.RemoveImage(0), KQ_INFO_LIST_EMPTY);
}

TEST(ImageList, ReportedPositions) {
  ListWithCursor list;
  list.AddImage(-1, ImageOfWidth(1).c_str(), 0, 0);
  // With one image, -2 is stored and reported as given, whereas 9 is ignored and the cursor keeps
  // its old value.
  list.SetCurPos(-2);
  EXPECT_EQ(list.GetCurPos(), -2);
  list.SetCurPos(9);
  EXPECT_EQ(list.GetCurPos(), -2);
  list.SetCurPos(-1);
  EXPECT_EQ(list.GetCurPos(), -1);
}

TEST(ImageList, FailedLoadsAreStillLinked) {
  CKQImageList list;
  // The return code is KQ_OK even though the file is missing. The node holds a record with null
  // pBits, so a caller has to look there to notice the failure.
  EXPECT_EQ(list.AddImage(-1, (kqtest::Dir() + L"absent.shk").c_str(), 0, 0), KQ_OK);
  EXPECT_EQ(list.GetImageCount(), 1);
  ASSERT_NE(list.GetAt(0), nullptr);
  EXPECT_EQ(list.GetAt(0)->pBits, nullptr);
}

TEST(ImageList, RefusesThe256thImage) {
  CKQImageList list;
  const std::wstring path = ImageOfWidth(1);
  for (int i = 0; i < 255; ++i) ASSERT_EQ(list.AddImage(-1, path.c_str(), 0, 0), KQ_OK);
  // The limit holds for appending and for inserting at the head alike, and a refused call leaves
  // the count at 255.
  EXPECT_EQ(list.AddImage(-1, path.c_str(), 0, 0), KQERR_LIST);
  EXPECT_EQ(list.AddImage(0, path.c_str(), 0, 0), KQERR_LIST);
  EXPECT_EQ(list.GetImageCount(), 255);
}

TEST(ImageList, CopiesOwnTheirNodes) {
  auto original = std::make_unique<CKQImageList>();
  for (uint32_t w : {1u, 2u, 3u}) original->AddImage(-1, ImageOfWidth(w).c_str(), 0, 0);
  // Puts the cursor on 1, so the copies can be checked for taking it over.
  original->GetAt(1);
  CKQImageList copy(*original);
  CKQImageList assigned;
  // The target already owns an image, so a count of 3 afterwards shows that assignment replaces
  // the contents and does not append.
  assigned.AddImage(-1, ImageOfWidth(9).c_str(), 0, 0);
  assigned = *original;
  CKQImageList& same = assigned;
  assigned = same;  // assigning a list to itself keeps it
  EXPECT_NE(copy.GetAt(0), original->GetAt(0));
  // Done before the checks below, so a node or pixel buffer shared with the original would be read
  // after its release.
  original.reset();  // releases only its own nodes
  for (CKQImageList* list : {&copy, &assigned}) {
    EXPECT_EQ(list->GetImageCount(), 3);
    EXPECT_EQ(list->GetCurPos(), 1);
    // From cursor 1 this steps forward to 2 and then back to 1, using the copied links in both
    // directions.
    EXPECT_EQ(WidthAt(*list, 2), 3u);
    EXPECT_EQ(WidthAt(*list, 1), 2u);
    ASSERT_NE(list->GetAt(0)->pBits, nullptr);
    EXPECT_EQ(reinterpret_cast<uint16_t*>(list->GetAt(0)->pBits)[0], 1);
  }
}

TEST(ImageList, AddsCopiesOfBitmaps) {
  CKQImageList list;
  _KQBMP sprite;
  CKQBitmapProc::CreateBlankBitmap(&sprite, 3, 1, 16, 6);
  auto* p = reinterpret_cast<uint16_t*>(sprite.pBits);
  p[0] = 0x1111;
  p[1] = 0x001F;
  p[2] = 0x2222;
  sprite.bColorKey = 1;
  sprite.wColorKey = 0x001F;
  ASSERT_EQ(list.AddImage(-1, &sprite), KQ_OK);
  _KQBMP* copy = list.GetAt(0);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->pBits, sprite.pBits);
  const auto* q = reinterpret_cast<uint16_t*>(copy->pBits);
  EXPECT_EQ(q[0], 0x1111);
  EXPECT_EQ(q[1], 0);  // under the source's key the copy is 0
  EXPECT_EQ(q[2], 0x2222);

  _KQBMP odd;
  // The depth decides: 3 is refused, while 24 gets a node without pixels and KQ_OK.
  odd.wBitCount = 3;
  EXPECT_EQ(list.AddImage(-1, &odd), KQERR_FORMAT);
  odd.wBitCount = 24;
  EXPECT_EQ(list.AddImage(-1, &odd), KQ_OK);  // linked, without pixels
  EXPECT_EQ(list.GetAt(-1)->pBits, nullptr);
  // The cast selects the bitmap overload, since AddImage also takes a file name.
  EXPECT_EQ(list.AddImage(-1, static_cast<_KQBMP*>(nullptr)), KQERR_FORMAT);
}

// Exposes the object's inherited fields for reading, so the test can check what Create, Enable and
// LoadImageW store.
class StillProbe : public CKQOBJStill {
 public:
  uint32_t Value() const { return m_dwValue; }
  uint16_t Type() const { return m_wType; }
  int32_t Enabled() const { return m_bEnabled; }
  uint16_t Small() const { return m_wValue; }
};

TEST(DisplayObject, StillImage) {
  StillProbe still;
  EXPECT_STREQ(still.GetRuntimeClassName(), "CKQObject");
  // A null path and a missing file have different codes: KQERR_NO_TARGET and KQERR_OPEN_FILE.
  EXPECT_EQ(still.Create(1, 2, nullptr, 1, 0, 0), KQERR_NO_TARGET);
  EXPECT_EQ(still.Create(0x12345, 77, (kqtest::Dir() + L"none.shk").c_str(), 1, 0, 0), KQERR_OPEN_FILE);
  EXPECT_EQ(still.GetImage(), nullptr);
  ASSERT_EQ(still.Create(0x12345, 77, ImageOfWidth(2).c_str(), 1, 1, 31), KQ_OK);
  EXPECT_EQ(still.Value(), 77u);
  EXPECT_EQ(still.Type(), 1);
  // Keeps the low 16 bits of the first argument: 0x12345 becomes 0x2345.
  EXPECT_EQ(still.Small(), 0x2345);
  EXPECT_EQ(still.Enabled(), 1);
  ASSERT_NE(still.GetImage(), nullptr);
  EXPECT_EQ(still.GetImage()->wColorKey, 31);
  EXPECT_EQ(still.Enable(0), 0u);
  EXPECT_EQ(still.Enabled(), 0);
  EXPECT_EQ(still.LoadImageW(ImageOfWidth(3).c_str(), 1, 0, 0), KQ_OK);
  EXPECT_EQ(still.GetImage()->dwWidth, 3u);
  EXPECT_EQ(still.Enabled(), 1);
  // A failed load drops the previous image, yet the object stays enabled although 0 is passed.
  EXPECT_EQ(still.LoadImageW((kqtest::Dir() + L"none.shk").c_str(), 0, 0, 0), KQERR_OPEN_FILE);
  EXPECT_EQ(still.GetImage(), nullptr);
  EXPECT_EQ(still.Enabled(), 1);
}

}  // namespace
