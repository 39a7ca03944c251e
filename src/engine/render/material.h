#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace orvane::inline engine {

/// The properties that drawing reads. Others may be stored, and show nothing.
namespace property {
/// Colour and opacity.
inline constexpr std::string_view kColor = "_Color";
/// For after-images: they multiply the colour and the opacity.
inline constexpr std::string_view kGhostColor = "_GhostEdgeGlowColor";
inline constexpr std::string_view kGhostOpacity = "_GhostEdgeOpacity";
/// Light that is added everywhere.
inline constexpr std::string_view kGlowColor = "_GlowColor";
/// Light on the rim of a mesh, or an outline around a picture: the colour times the strength (1 unless set).
inline constexpr std::string_view kRimColor = "_InnerGlowColor";
inline constexpr std::string_view kRimStrength = "_InnerGlowStrength";
/// 1 turns it white.
inline constexpr std::string_view kHitFlash = "_HITFLASH";
/// 1 leaves out the faces of a mesh that look straight up.
inline constexpr std::string_view kTopCut = "_TopCut";
/// x and y shift the texture of a mesh, which repeats.
inline constexpr std::string_view kTextureOffset = "_TextureOffset";
/// 0 is whole and 1 has burnt away.
inline constexpr std::string_view kDissolve = "_dissolveAmount";
/// 1 takes the colour out of the texture or the picture.
inline constexpr std::string_view kGrey = "_Grey";
}  // namespace property

/// Named numbers, colours and vectors. One that was never set reads as the fallback.
class Properties {
 public:
  Properties() = default;
  Properties(const Properties&) = default;
  Properties& operator=(const Properties&) = default;
  /// What is moved from is left without values.
  Properties(Properties&& other) noexcept;
  Properties& operator=(Properties&& other) noexcept;
  ~Properties() = default;

  void Set(std::string_view name, Vec4 value);
  void Set(std::string_view name, float value) { Set(name, Vec4(value, 0, 0, 0)); }
  void Set(std::string_view name, Color value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
  void Remove(std::string_view name);
  void Clear();

  bool Has(std::string_view name) const { return m_values.contains(name); }
  Vec4 GetVector(std::string_view name, Vec4 fallback = Vec4(0)) const;
  float GetFloat(std::string_view name, float fallback = 0) const { return GetVector(name, Vec4(fallback)).x; }
  Color GetColor(std::string_view name, Color fallback = kClear) const;
  /// Every value that is set, by name.
  const std::map<std::string, Vec4, std::less<>>& values() const { return m_values; }
  /// Changes with every change of the values, and is never the same for two different sets of them, so that what was
  /// read from a holder holds while its stamp does. A copy holds the same values and so keeps the stamp; none set is 0.
  uint64_t stamp() const { return m_stamp; }

 private:
  std::map<std::string, Vec4, std::less<>> m_values;
  uint64_t m_stamp = 0;
};

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How a surface looks. Renderers share one by pointer, so a change shows on all of them.
class Material : public Properties {
 public:
  /// Shaded by the lights.
  static MaterialPtr Lit(Color color = kWhite);
  static MaterialPtr Unlit(Color color = kWhite, Sprite texture = {});
  /// Adds its light to what is behind it.
  static MaterialPtr Additive(Color color = kWhite, Sprite texture = {});

  MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

  std::string name;
  /// For meshes. Pictures and particles bring their own.
  Sprite texture;
  bool lit = false;
  bool additive = false;
};

/// What a material and the overrides of a renderer come to.
struct Surface {
  static Surface Of(const Material* material, const Properties& overrides);
  /// What the properties alone come to: without the material's texture, light or blending, which `Of` adds.
  static Surface OfProperties(const Properties* material, const Properties& overrides);

  bool operator==(const Surface&) const = default;

  Color color = kWhite;
  Color glow = kClear;
  /// Its alpha is its strength.
  Color rim = kClear;
  float flash = 0;
  float dissolve = 0;
  float grey = 0;
  bool topCut = false;
  bool lit = false;
  bool additive = false;
  Sprite texture;
  Vec2 textureOffset{0};
  /// The layer of the node, which decides the lights that reach it.
  int layer = 0;
};

}  // namespace orvane::inline engine
