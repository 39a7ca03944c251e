/*
 * Stores named values under a stamp and boils a material and a renderer's overrides down to one
 * `Surface`. Each real change of the values takes a fresh stamp from a process-wide counter, while
 * an empty holder goes back to 0, so equal stamps mean equal values. `Surface::Of` lets
 * `OfProperties` merge the values, then adds what only a material has.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <utility>

namespace orvane::inline engine {

namespace {

// Shared by every holder, so that no two sets of values have one stamp, whichever thread changes them.
uint64_t NewStamp() {
  static std::atomic<uint64_t> last{0};
  // `fetch_add` returns the old count, so the first stamp is 1 and 0 stays free for empty holders.
  // Relaxed order is enough, since only uniqueness matters.
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

Properties::Properties(Properties&& other) noexcept
    : m_values(std::move(other.m_values)), m_stamp(std::exchange(other.m_stamp, 0)) {
  // A moved-from map is valid but need not be empty, and stamp 0 promises that it is.
  other.m_values.clear();
}

Properties& Properties::operator=(Properties&& other) noexcept {
  // Without this, moving a holder onto itself would end by clearing its own values.
  if (this == &other) return *this;
  m_values = std::move(other.m_values);
  m_stamp = std::exchange(other.m_stamp, 0);
  other.m_values.clear();
  return *this;
}

void Properties::Set(std::string_view name, Vec4 value) {
  const auto [at, isNew] = m_values.try_emplace(std::string(name), value);
  // Setting 0.5 over 0.5 keeps the stamp, so what was read under it still holds.
  if (!isNew && at->second == value) return;
  at->second = value;
  m_stamp = NewStamp();
}

void Properties::Remove(std::string_view name) {
  const auto found = m_values.find(name);
  if (found == m_values.end()) return;
  m_values.erase(found);
  // Taking out the last value must leave the same stamp as `Clear`, as both leave nothing set.
  m_stamp = m_values.empty() ? 0 : NewStamp();
}

void Properties::Clear() {
  m_values.clear();
  m_stamp = 0;
}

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
Surface Surface::OfProperties(const Properties* material, const Properties& overrides) {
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
  // In the order of `Read`: a name's index here is where its value goes in `read`.
  static constexpr std::array<std::string_view, kReadCount> kNames{
      property::kColor,         property::kGhostColor,  property::kGhostOpacity, property::kGlowColor,
      property::kRimColor,      property::kRimStrength, property::kHitFlash,     property::kTopCut,
      property::kTextureOffset, property::kDissolve,    property::kGrey};
  std::array<Vec4, kReadCount> read{};
  // Factors start at 1, so that an unset one changes nothing; the rest start at 0, which shows no
  // effect.
  read[kColor] = read[kGhostColor] = Vec4(1);
  read[kGhostOpacity] = read[kRimStrength] = Vec4(1);
  const auto take = [&](const Properties& holder) {
    for (const auto& [name, value] : holder.values()) {
      const auto* known = std::ranges::find(kNames, std::string_view(name));
      // A name that drawing does not know finds the end of the list and is passed over.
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
  // The opacity is a product of three: a colour alpha of 0.8, a ghost colour alpha of 0.5 and a
  // ghost opacity of 0.5 give 0.2.
  surface.color.a *= read[kGhostOpacity].x;
  surface.rim.a *= read[kRimStrength].x;
  return surface;
}

Surface Surface::Of(const Material* material, const Properties& overrides) {
  Surface surface = OfProperties(material, overrides);
  // Without a material the surface stays unlit, not additive and untextured, but the overrides
  // still count.
  if (!material) return surface;
  surface.lit = material->lit;
  surface.additive = material->additive;
  surface.texture = material->texture;
  return surface;
}

}  // namespace orvane::inline engine
