#pragma once

#include <array>

#include "client/theme/kit.h"

namespace orvane::tables {
struct CharacterInfo;
}

namespace orvane::lobby {

class GradeTag;

/// One hero of the collection's hero tab: its picture in the skin it wears, its grade, its pieces against what the next
/// grade needs, and a badge when it can be raised or unlocked. A cell past the last hero shows an empty frame.
class CollectionCharacterItem final : public Component, public ui::ListCell {
 public:
  /// The badge's glow: something to raise, a hero to unlock, nothing to do.
  static constexpr std::array kGlowColor{theme::kActionColor, theme::kHealthColor, theme::kEdgeColor};
  /// The badge's text on each glow, dark on the light yellow and white on the rest.
  static constexpr std::array kGlowInk{theme::kInkColor, kWhite, kWhite};

  void Build(theme::Kit& ui);
  void SetItem(int index) override;
  void OnClick();

 private:
  void OnDisabled() override { GlowEffect->SetActive(false); }
  void UpgradePossible(int32_t grade, bool upgrade, bool equipment);
  void OpenPopup() const;

  const tables::CharacterInfo* m_characterTable = nullptr;
  uint32_t m_charId = 0;

  Ref<Node> CharActive;
  Ref<Node> NullActive;
  Ref<ui::Image> MainImage;
  Ref<ui::Label> NameText;
  Ref<GradeTag> LevelImage;
  Ref<ui::Image> HeroPieceIcon;
  Ref<ui::Slider> PieceSlider;
  Ref<ui::Label> PieceCountText;
  Ref<Node> UpgradeButtonActive;
  Ref<ui::Label> UpgradeButtonText;
  Ref<ui::Image> UpgradeGlow;
  Ref<Node> UnlockActive;
  Ref<Node> _event;
  Ref<Node> GlowEffect;
};

}  // namespace orvane::lobby
