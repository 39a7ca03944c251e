#include "engine/render/material.h"

#include <algorithm>
#include <array>

namespace orvane::inline engine {

void Properties::Set(std::string_view name, Vec4 value) { m_values[std::string(name)] = value; }

void Properties::Remove(std::string_view name) { m_values.erase(std::string(name)); }

Vec4 Properties::GetVector(std::string_view name, Vec4 fallback) const {
  const auto found = m_values.find(name);
  return found == m_values.end() ? fallback : found->second;
}

Color Properties::GetColor(std::string_view name, Color fallback) const {
  const Vec4 value = GetVector(name, {fallback.r, fallback.g, fallback.b, fallback.a});
  return {value.x, value.y, value.z, value.w};
}

MaterialPtr Material::Lit(Color color) {
  MaterialPtr material = Unlit(color);
  material->lit = true;
  return material;
}

MaterialPtr Material::Unlit(Color color, Sprite texture) {
  auto material = std::make_shared<Material>();
  material->Set(property::kColor, color);
  material->texture = std::move(texture);
  return material;
}

MaterialPtr Material::Additive(Color color, Sprite texture) {
  MaterialPtr material = Unlit(color, std::move(texture));
  material->additive = true;
  return material;
}

// Every mesh and picture reads its surface in every frame, and most set one or two properties: each holder's values
// are walked once, the overrides last so that theirs win, rather than each name looked up in both.
Surface Surface::Of(const Material* material, const Properties& overrides) {
  enum Read : uint8_t {
    kColor,
    kGhostColor,
    kGhostOpacity,
    kGlow,
    kRim,
    kRimStrength,
    kFlash,
    kTopCut,
    kOffset,
    kDissolve,
    kGrey,
    kReadCount
  };
  static constexpr std::array<std::string_view, kReadCount> kNames{
      property::kColor,         property::kGhostColor,  property::kGhostOpacity, property::kGlowColor,
      property::kRimColor,      property::kRimStrength, property::kHitFlash,     property::kTopCut,
      property::kTextureOffset, property::kDissolve,    property::kGrey};
  std::array<Vec4, kReadCount> read{};
  read[kColor] = read[kGhostColor] = Vec4(1);
  read[kGhostOpacity] = read[kRimStrength] = Vec4(1);
  const auto take = [&](const Properties& holder) {
    for (const auto& [name, value] : holder.values()) {
      const auto* known = std::ranges::find(kNames, std::string_view(name));
      if (known != kNames.end()) read[static_cast<size_t>(known - kNames.begin())] = value;
    }
  };
  if (material) take(*material);
  take(overrides);
  const auto color = [&](Read what) { return Color{read[what].x, read[what].y, read[what].z, read[what].w}; };

  Surface surface{.color = color(kColor) * color(kGhostColor),
                  .glow = color(kGlow),
                  .rim = color(kRim),
                  .flash = Clamp01(read[kFlash].x),
                  .dissolve = Clamp01(read[kDissolve].x),
                  .grey = Clamp01(read[kGrey].x),
                  .topCut = read[kTopCut].x != 0,
                  .textureOffset = read[kOffset]};
  surface.color.a *= read[kGhostOpacity].x;
  surface.rim.a *= read[kRimStrength].x;
  if (!material) return surface;
  surface.lit = material->lit;
  surface.additive = material->additive;
  surface.texture = material->texture;
  return surface;
}

}  // namespace orvane::inline engine
