#pragma once

#include "client/theme/kit.h"
#include "engine/scene/routine.h"

namespace orvane::tables {
struct CharacterSkin;
struct ShopList;
struct ShopSkinBannerList;
}  // namespace orvane::tables

namespace orvane::lobby {

/// The banner of a hero skin on sale, with a countdown while it is an event skin on a time-limited offer.
class ShopSkinBannerData final : public Component {
 public:
  static constexpr const char* kPath = "prefabs/UI/Lobby/SkinBannerItem";
  /// Three side by side fill the shop's width.
  static constexpr float kWidth = 590;

  void Build(theme::Kit& ui);
  void SetData(uint32_t skinID);

 private:
  void OnDisabled() override { StopRoutines(); }
  Routine BannerCountdown(int64_t endTime);

  uint32_t SkinID = 0;
  const tables::ShopSkinBannerList* _shopSkinBannerList = nullptr;
  const tables::CharacterSkin* _characterSkin = nullptr;

  Ref<ui::Label> bannerText;
  Ref<ui::Image> bannerImage;
  Ref<Node> TimeActive;
  Ref<Node> TimeIconActive;
  Ref<ui::Label> TimeText;
  Ref<ui::Image> TimeLabelImage;
  Ref<Node> TimeIdleEffect;
  Ref<Node> TimeLimitEffect;
};

/// A skin of the skin shop: whether the player lacks the hero, owns the skin, can buy it or cannot.
class ShopSkinData final : public Component {
 public:
  static constexpr const char* kPath = "prefabs/UI/Lobby/SkinCharacterItem";

  void Build(theme::Kit& ui);
  void SetItem(const tables::CharacterSkin* skin);
  /// Opens the skin room on the skin, from the entry or its price.
  void OnClick();

 private:
  void ShowStatus(const char* key);

  const tables::CharacterSkin* CharacterSkin = nullptr;
  const tables::ShopList* _shopList = nullptr;

  Ref<ui::Label> contentText;
  Ref<ui::Label> titleText;
  Ref<ui::Label> priceText;
  Ref<ui::Image> priceIcon;
  Ref<ui::Image> mainImage;
  Ref<Node> priceActive;
  Ref<Node> EventTitleActive;
};

}  // namespace orvane::lobby
