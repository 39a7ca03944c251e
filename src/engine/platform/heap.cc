#include "engine/platform/heap.h"

#include <malloc.h>

namespace orvane::inline engine {
namespace {

// A software renderer keeps the pixels of each texture in the heap. The pages of sprites and glyphs come and go one
// at a time while a game runs; a block of their size left free in the heap would be cut up by smaller things, and the
// next page would grow the heap again. Mapped on their own, they go back to the system when they are freed, and so do
// the pictures of the whole screen. The threshold lies above the blocks that a frame makes and frees again.
constexpr int kLargeBlockBytes = 3 << 20;

}  // namespace

void SetUpHeapForDrawing() { mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes); }

}  // namespace orvane::inline engine
