#pragma once

namespace orvane::inline engine {

/// Tells the C library's allocator how to serve the large blocks of a program that draws. It holds for the whole
/// process, so a program calls it once, first thing in `main`, and a library never does.
void SetUpHeapForDrawing();

}  // namespace orvane::inline engine
