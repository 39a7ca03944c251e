#pragma once

#include <numbers>

#include "client/theme/sprites.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"
#include "tables/art_table.h"

namespace orvane::match {

class MapLoader;

// The board is a ring of 24 blocks round the origin, whose tops are at height 0.
inline constexpr int kBlocksPerSide = 6;
inline constexpr float kBlockPitch = 2;
inline constexpr float kSlabHeight = 0.4f;
/// The camera looks down the diagonal, from the corner of the local player's fort.
inline constexpr Vec3 kViewAngles{32, 225, 0};

/// A place on the ground as the camera sees it: so far to the right, and so far back.
constexpr Vec3 SeenAt(float right, float back) {
  constexpr float kDiagonal = std::numbers::sqrt2_v<float> / 2;
  return {-(right + back) * kDiagonal, 0, (right - back) * kDiagonal};
}

inline Color ColorOfArt(std::string_view text) { return ParseTint(text).value_or(kWhite); }

inline Node* AddNodeAt(Node& parent, std::string name, Vec3 position) {
  Node* child = parent.AddChild(std::move(name));
  child->SetLocalPosition(position);
  return child;
}

/// Makes a picture dim with the lights, as in a cut-in.
inline Picture* Lit(Picture* picture) {
  picture->materials = {Material::Lit()};
  return picture;
}

void BuildMap(Node& root, const tables::MapArt& art);
/// Gives a map the templates of its blocks.
void AddBlockTemplates(MapLoader& map, const tables::MapArt& art);
void BuildPiece(Node& root, const tables::BoardArt& art);
void BuildCage(Node& root);
void BuildCameraRig(Node& root);

}  // namespace orvane::match
