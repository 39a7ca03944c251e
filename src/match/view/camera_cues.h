#pragma once

// What a clip can ask of the board camera.

namespace orvane::match {

enum class CutInType { Play, Stop, PlayBlurLess };
enum class ShakeType { Small, Big };

}  // namespace orvane::match
