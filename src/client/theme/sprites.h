#pragma once

#include <optional>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/color.h"
#include "tables/color_table.h"

namespace orvane::inline client {

/// A sprite of the picture table. One that is missing is logged and empty; so is, silently, one without a name.
Sprite SpriteOf(std::string_view atlas, std::string_view name);
/// The same without the log, to ask whether there is one.
Sprite FindSprite(std::string_view atlas, std::string_view name);
/// By resource path: "Images/" + atlas + "/" + name.
Sprite SpriteAt(std::string_view path);

/// Reads "#rrggbb".
std::optional<Color> ParseTint(std::string_view text);
inline Color ToColor(const tables::Rgba& color) { return {color.r, color.g, color.b, color.a}; }
/// A colour of the colour table.
Color ColorOf(tables::ColorEnum name);

}  // namespace orvane::inline client
