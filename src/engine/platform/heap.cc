#include "engine/platform/heap.h"

#include <atomic>

namespace orvane::inline engine {
namespace {

// The allocator is one for the whole process, whichever App asks.
std::atomic<GiveBackFreedMemory::Switch> s_switch = nullptr;
std::atomic<int> s_scopes = 0;

void TellTheAllocator(bool atOnce) {
  if (const GiveBackFreedMemory::Switch change = s_switch.load()) change(atOnce);
}

}  // namespace

void GiveBackFreedMemory::SetSwitch(Switch change) { s_switch = change; }

GiveBackFreedMemory::GiveBackFreedMemory() {
  if (s_scopes++ == 0) TellTheAllocator(true);
}

GiveBackFreedMemory::~GiveBackFreedMemory() {
  if (--s_scopes == 0) TellTheAllocator(false);
}

}  // namespace orvane::inline engine
