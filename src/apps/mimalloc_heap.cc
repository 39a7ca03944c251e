// Linked into the programs that run on mimalloc. It holds each span that is freed for its decommit delay before giving
// it back, which spares a frame faulting in again what the last one freed; at 0 for the whole run the resident size is
// steadier but the frames a second fall by about a tenth. So the delay stays, and is 0 only while a change of scene
// frees what no frame takes again.

#include <mimalloc.h>

#include "engine/platform/heap.h"

namespace {

void GiveBackAtOnce(bool atOnce) {
  // As set at the start, also by MIMALLOC_DECOMMIT_DELAY.
  static const long kDelay = mi_option_get(mi_option_decommit_delay);
  mi_option_set(mi_option_decommit_delay, atOnce ? 0 : kDelay);
}

const bool kSwitchSet = (orvane::GiveBackFreedMemory::SetSwitch(&GiveBackAtOnce), true);

}  // namespace
