// The indexed, doubly linked list of bitmap records with its cursor.
#include <cstdlib>
#include <cstring>

#include "kqlib.h"

namespace {

// Keeps bitmap records in a doubly linked list addressed by position, 0 being the head and -1 the
// tail. Both AddImage overloads build a node first and hand it to Link, which chains and counts
// it, or refuses it and leaves it to the caller to delete. GetAt remembers the interior node it
// reached in m_pCur and its index in m_nCurPos and walks on from there next time, so Link and
// RemoveImage must move that index when nodes come or go before it. The limit of 255 is the
// largest count GetImageCount can return in a uint8_t.
constexpr int kMostImages = 255;

// Gives nullptr when the chain ends before position, which Link and RemoveImage turn into
// KQERR_LIST.
KQImageNode* NodeAt(KQImageNode* head, int position) {
  KQImageNode* node = head;
  for (int i = 0; i < position && node != nullptr; ++i) node = node->pNext;
  return node;
}

// Makes a deep copy. The old to->pBits is overwritten, not freed, so the target must not own
// pixels yet.
void CopyRecord(const _KQBMP& from, _KQBMP* to) {
  to->dwSize = from.dwSize;
  to->wBitCount = from.wBitCount;
  to->dwWidth = from.dwWidth;
  to->dwHeight = from.dwHeight;
  to->bValid = from.bValid;
  to->bColorKey = from.bColorKey;
  to->wColorKey = from.wColorKey;
  to->pBits = nullptr;
  if (from.pBits == nullptr) return;
  // malloc(0) may return nullptr, which would look like a failed allocation below, so an empty
  // record asks for one byte.
  to->pBits = static_cast<uint8_t*>(std::malloc(from.dwSize == 0 ? 1 : from.dwSize));
  if (to->pBits == nullptr) {
    to->bValid = 0;
    return;
  }
  std::memcpy(to->pBits, from.pBits, from.dwSize);
}

}  // namespace

CKQImageList::CKQImageList() : m_nCurPos(-1), m_nCount(0), m_pHead(nullptr), m_pCur(nullptr), m_pTail(nullptr) {}

CKQImageList::CKQImageList(const CKQImageList& other) : CKQImageList() { CopyFrom(other); }

CKQImageList& CKQImageList::operator=(const CKQImageList& other) {
  // Without this test, self-assignment would empty the source before it is copied.
  if (this != &other) {
    RemoveAll();
    CopyFrom(other);
  }
  return *this;
}

CKQImageList::~CKQImageList() { RemoveAll(); }

void CKQImageList::RemoveAll() {
  // Removing the head needs no walk, and stopping at the first failure keeps a damaged chain from
  // looping forever.
  while (m_nCount != 0 && RemoveImage(0) == KQ_OK) {
  }
}

// Duplicates every node of `other` into this empty list, keeping count and cursor.
void CKQImageList::CopyFrom(const CKQImageList& other) {
  int position = 0;
  for (const KQImageNode* from = other.m_pHead; from != nullptr; from = from->pNext, ++position) {
    auto* node = new KQImageNode;
    CopyRecord(from->bmp, &node->bmp);
    node->pPrev = m_pTail;
    if (m_pTail != nullptr) {
      m_pTail->pNext = node;
    } else {
      m_pHead = node;
    }
    m_pTail = node;
    // The cursor must point at the copy's own node, not into the other list.
    if (from == other.m_pCur) m_pCur = node;
  }
  m_nCount = other.m_nCount;
  m_nCurPos = other.m_nCurPos;
}

// Inserts before position, or appends for -1 and for the count. Only links that gain a neighbour
// are written, so node must arrive with pPrev and pNext null.
uint32_t CKQImageList::Link(int16_t position, KQImageNode* node) {
  const bool empty = m_nCount == 0 && m_pHead == nullptr && m_pTail == nullptr;
  if (position == 0) {
    if (empty || m_pHead == nullptr) {
      if (!empty) return KQERR_LIST;
      m_pHead = m_pTail = node;
    } else {
      node->pNext = m_pHead;
      m_pHead->pPrev = node;
      m_pHead = node;
      if (m_nCurPos != -1) ++m_nCurPos;
    }
  } else if (position == -1 || position == m_nCount) {
    if (empty) {
      m_pHead = m_pTail = node;
      m_nCurPos = -1;
    } else if (m_pHead == nullptr || m_pTail == nullptr || m_nCount == 0) {
      return KQERR_LIST;
    } else {
      node->pPrev = m_pTail;
      m_pTail->pNext = node;
      m_pTail = node;
    }
  } else if (position >= 1 && position <= m_nCount - 1) {
    KQImageNode* at = NodeAt(m_pHead, position);
    if (at == nullptr || at->pPrev == nullptr) return KQERR_LIST;
    node->pPrev = at->pPrev;
    node->pNext = at;
    at->pPrev->pNext = node;
    at->pPrev = node;
    // Inserting at 2 pushes old node 2 to index 3, so a cursor at 2 becomes 3 and still names the
    // same node.
    if (m_nCurPos >= position) ++m_nCurPos;
  } else {
    return KQERR_LIST;
  }
  ++m_nCount;
  return KQ_OK;
}

uint32_t CKQImageList::AddImage(int16_t position, const wchar_t* path, int colorKeyFlag, uint16_t colorKey) {
  if (m_nCount >= kMostImages) return KQERR_LIST;
  auto* node = new KQImageNode;
  CKQBitmapProc::LoadBitmapW(path, &node->bmp, colorKeyFlag, colorKey);
  const uint32_t result = Link(position, node);
  if (result != KQ_OK) delete node;
  return result;
}

uint32_t CKQImageList::AddImage(int16_t position, _KQBMP* source) {
  if (source == nullptr) return KQERR_FORMAT;
  const uint16_t bits = source->wBitCount;
  if (bits != 2 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return KQERR_FORMAT;
  if (m_nCount >= kMostImages) return KQERR_LIST;
  auto* node = new KQImageNode;
  CKQBitmapProc::CreateBlankBitmap(&node->bmp, source->dwWidth, source->dwHeight, bits, 6);
  // Any pixel the Blit does not write then reads as 0.
  if (node->bmp.pBits != nullptr) std::memset(node->bmp.pBits, 0, node->bmp.dwSize);
  CKQBitmapProc::Blit(&node->bmp, 0, 0, source, 0, 0, static_cast<int>(source->dwWidth),
                      static_cast<int>(source->dwHeight), source->bColorKey, source->wColorKey);
  const uint32_t result = Link(position, node);
  if (result != KQ_OK) delete node;
  return result;
}

uint32_t CKQImageList::RemoveImage(int16_t position) {
  const bool noLinks = m_pHead == nullptr && m_pTail == nullptr;
  if (m_nCount == 0 && noLinks) return KQ_INFO_LIST_EMPTY;
  // Count and end pointers disagree here, which is an error, unlike the plain empty list above.
  if (m_nCount == 0 || m_pHead == nullptr || m_pTail == nullptr) return KQERR_LIST;

  int index;
  if (position == 0) {
    index = 0;
  } else if (position == -1 || position == m_nCount || position == m_nCount - 1) {
    // In a list of one node this is 0, so -1 removes the head.
    index = m_nCount - 1;
  } else if (position >= 1 && position < m_nCount - 1) {
    index = position;
  } else {
    return KQERR_LIST;
  }
  KQImageNode* node = index == 0 ? m_pHead : (index == m_nCount - 1 ? m_pTail : NodeAt(m_pHead, index));
  if (node == nullptr) return KQERR_LIST;

  const bool wasCurrent = node == m_pCur;
  if (node->pPrev != nullptr) {
    node->pPrev->pNext = node->pNext;
  } else {
    m_pHead = node->pNext;
  }
  if (node->pNext != nullptr) {
    node->pNext->pPrev = node->pPrev;
  } else {
    m_pTail = node->pPrev;
  }
  if (wasCurrent) {
    if (node->pNext == nullptr) {
      // The last node: its predecessor becomes current.
      m_pCur = node->pPrev;
      m_nCurPos = m_pCur != nullptr ? static_cast<int16_t>(m_nCurPos - 1) : -1;
    } else {
      // The successor slides into the freed index, so the number stays: with the cursor at 2,
      // removing 2 brings old node 3 to index 2.
      m_pCur = node->pNext;
      if (index == 0) m_nCurPos = 0;
    }
  } else if (m_pCur != nullptr && index < m_nCurPos) {
    --m_nCurPos;
  }
  delete node;
  --m_nCount;
  return KQ_OK;
}

// The two ends are answered without moving the cursor; interior positions move it, so going from 5
// to 7 takes two steps. The returned record lives inside the node and is gone once that node is
// removed.
_KQBMP* CKQImageList::GetAt(int16_t position) {
  if (position == -1) return m_pTail != nullptr ? &m_pTail->bmp : nullptr;
  if (position == 0) return m_pHead != nullptr ? &m_pHead->bmp : nullptr;
  if (position < 1 || position > m_nCount - 1) return nullptr;
  // An unusable cursor restarts at the head, which gives both loops below a matching node and
  // index.
  if (m_nCurPos < 0 || m_nCurPos >= m_nCount || m_pCur == nullptr) {
    m_pCur = m_pHead;
    m_nCurPos = 0;
  }
  while (m_pCur != nullptr && m_nCurPos < position) {
    m_pCur = m_pCur->pNext;
    ++m_nCurPos;
  }
  while (m_pCur != nullptr && m_nCurPos > position) {
    m_pCur = m_pCur->pPrev;
    --m_nCurPos;
  }
  if (m_pCur == nullptr) {
    m_nCurPos = -1;
    return nullptr;
  }
  return &m_pCur->bmp;
}

uint8_t CKQImageList::GetImageCount() { return m_nCount; }

int16_t CKQImageList::GetCurPos() {
  if (m_nCurPos == -1) return -1;
  if (m_nCurPos == -2 || m_nCurPos > m_nCount) return -2;
  return m_nCurPos;
}

void CKQImageList::SetCurPos(int16_t position) { m_nCurPos = position; }
