#include "engine/render/material.h"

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

Surface Surface::Of(const Material* material, const Properties& overrides) {
  const auto holder = [&](std::string_view name) -> const Properties& {
    return !material || overrides.Has(name) ? overrides : *material;
  };
  const auto number = [&](std::string_view name, float fallback) { return holder(name).GetFloat(name, fallback); };
  const auto color = [&](std::string_view name, Color fallback) { return holder(name).GetColor(name, fallback); };

  Surface surface{.color = color(property::kColor, kWhite) * color(property::kGhostColor, kWhite),
                  .glow = color(property::kGlowColor, kClear),
                  .rim = color(property::kRimColor, kClear),
                  .flash = Clamp01(number(property::kHitFlash, 0)),
                  .dissolve = Clamp01(number(property::kDissolve, 0)),
                  .grey = Clamp01(number(property::kGrey, 0)),
                  .topCut = number(property::kTopCut, 0) != 0,
                  .textureOffset = holder(property::kTextureOffset).GetVector(property::kTextureOffset)};
  surface.color.a *= number(property::kGhostOpacity, 1);
  surface.rim.a *= number(property::kRimStrength, 1);
  if (!material) return surface;
  surface.lit = material->lit;
  surface.additive = material->additive;
  surface.texture = material->texture;
  return surface;
}

}  // namespace orvane::inline engine
