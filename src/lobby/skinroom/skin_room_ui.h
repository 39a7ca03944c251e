#pragma once

#include <cstdint>
#include <vector>

#include "client/net/response.h"
#include "client/theme/kit.h"
#include "client/widgets/scroll_ui_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/routine.h"
#include "protocol/records/shop.h"

namespace orvane::match {
class SkinAbilityUI;
}
namespace orvane::tables {
struct CharacterSkin;
struct ShopList;
}  // namespace orvane::tables

namespace orvane::lobby {

class SkinRoomScene;
class SkinRoomUi;

/// A hero of the skin room's list and its place in it.
struct CharacterListData {
  uint32_t charId = 0;
  int32_t count = 0;

  void ApplyData(uint32_t heroId, int32_t position) {
    charId = heroId;
    count = position;
  }
};

/// One skin of the carousel: owned, to be bought, or out of reach while its hero is locked.
class SkinRoomSkinUi final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/SkinRoomSkinUi";
  static constexpr float kWidth = 220;

  void Build(theme::Kit& ui);
  void InitData(SkinRoomUi& skinRoom, const tables::CharacterSkin& skin);
  void SetSelected(bool selected);
  /// What an item looks like whose skin is not owned: with the lock, and grey while its hero is locked too.
  void UnlockItem();
  void UnlockEffect();

  uint32_t m_skinID = 0;
  const tables::CharacterSkin* characterSkin = nullptr;

 private:
  void GreyOut(bool isGrey);

  bool m_charActive = false;
  Ref<SkinRoomUi> m_skinRoomUI;
  Ref<ui::Image> m_frame;
  Ref<ui::Image> SkinImage;
  Ref<ui::Label> SkinName;
  Ref<ui::Label> BuyCompleteText;
  Ref<Node> EventTitleActive;
  Ref<Node> UnlockActive;
  Ref<Node> BlackImageActive;
  Ref<Node> UnlockEffectActive;
  RoutineHandle m_unlockEffectEnd;
};

/// The carousel of one hero's skins, which tells the skin room of the one it comes to rest on.
class SkinRoomSkinScroll final : public ScrollUIManager {
 public:
  void Build(theme::Kit& ui);
  /// Lists the skins and starts on the one of `defaultSkinId`, or on the first.
  void SetData(uint32_t defaultSkinId, SkinRoomUi& skinRoom, const std::vector<const tables::CharacterSkin*>& skins);
  /// Null for a skin that is not listed.
  SkinRoomSkinUi* FindItem(uint32_t skinId) const;

  float spacing = 36;
  std::vector<Ref<SkinRoomSkinUi>> skinUIButton;

 private:
  void SendMessageFromButton(int buttonIndex) override;

  Ref<SkinRoomUi> m_skinRoomUI;
};

/// The screen of the skin room: the hero's name and skin bonus, the carousel, the arrows to other heroes, the price
/// with its buy button, the countdown of an event sale, and the way back.
class SkinRoomUi final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/SkinRoomUi";

  using SpawnCallback = Callback<void(const tables::CharacterSkin* skin, bool isFirst)>;

  void Build(theme::Kit& ui);
  /// `buttonPos` is where the hero stands in the world, seen by `worldCamera`.
  void Init(uint32_t skinId, const Camera& worldCamera, Vec3 buttonPos, SpawnCallback charSpawn,
            SkinRoomScene* skinRoomScene);

  void CharacterChange(bool rightClick);
  void BackButton();
  /// The buy button.
  void OnClick();
  /// The carousel has come to rest on this item.
  void OnSkinItemSelected(SkinRoomSkinUi& item);
  void SkinTextChange(const tables::CharacterSkin& skin, SkinRoomSkinUi* item);

  const tables::CharacterSkin* shownSkin() const { return m_charSkin; }
  uint32_t shownHeroId() const { return m_defaultCharId; }
  /// The area in which touches act on the hero; the scene hides it once it has taken its bounds.
  Ref<ui::Box> touchTransform;

 private:
  void OnDisabled() override { m_eventTimer.Stop(); }
  void RefreshResources();
  void FillSkins(uint32_t heroId, uint32_t selectedSkinId);
  void StopEventSale();
  bool SkinPriceCheck() const;
  void Buy();
  void OnSkinBuy(uint32_t skinId, const Response<protocol::SC_SHOP_BUY_ITEM>& response);
  void LeaveForShop();
  Routine CorEventSale(int64_t endTime);

  bool firstCharSpawn = false;
  /// The hero of the shown skin is unlocked.
  bool m_skinBuyButton = true;
  const tables::CharacterSkin* m_charSkin = nullptr;
  const tables::ShopList* m_shopRow = nullptr;
  uint32_t m_defaultCharId = 0;
  Ref<SkinRoomScene> m_skinRoomScene;
  std::vector<CharacterListData> m_charListData;
  int32_t m_charCount = 0;
  SpawnCallback m_charSpawn;
  RoutineHandle m_eventTimer;

  Ref<SkinRoomSkinScroll> scrollUIManager;
  Ref<ui::Box> buttonTransform;
  Ref<theme::Amount> goldText;
  Ref<theme::Amount> gemText;
  Ref<ui::Button> ButtonActive;
  Ref<theme::Amount> skinPriceText;
  Ref<ui::Label> HeroNameText;
  Ref<Node> EventActive;
  Ref<ui::Label> EventTimeText;
  Ref<ui::Image> TimeLabelImage;
  Ref<Node> TimeIdleEffect;
  Ref<Node> TimeLimitEffect;
  Ref<match::SkinAbilityUI> skinAbilityUI;
  Ref<Node> bottomCondition;
  Ref<ui::Label> bottomConditionText;
};

}  // namespace orvane::lobby
