#pragma once

#include "client/account/collection/collection_records.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "engine/ui/recycling_list.h"
#include "lobby/collection/fort_popup.h"

namespace orvane::protocol {
struct SC_BASE_CRAFT_END;
}

namespace orvane::lobby {

class GradeTag;

/// A fort in the collection's list: its picture, grade and pieces with a hint when it can be raised, and from its
/// workshop's grade on the crafting progress with a badge that collects, or the market's countdown. A tap opens it.
class CollectionBaseItem final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "prefabs/UI/Lobby/CollectionBaseItem";
  /// How long the overlay stays up after a tap, before the popup opens.
  static constexpr float kOpenDelay = 0.1f;

  void Build(theme::Kit& ui);
  /// Fort `index` of the account's list in its chosen order; the empty cell past its end.
  void SetItem(int index) override;
  void OnClick();
  void OnClickCraft();
  void OnClickShop();

  uint32_t fortId() const { return _userBaseItem ? _userBaseItem->id : 0; }

 private:
  void OnDisabled() override { StopRoutines(); }
  void UpgradePossible(int32_t level, bool upgrade, bool equipUpgrade);
  bool CraftUpgradePossible() const;
  void BaseCraftInit();
  void BaseShopInit();
  void UpdateSaleEvent();
  void UpdateBoost();
  Routine BoostTime(int64_t endTime);
  void OpenPopup();
  Routine CraftTimeLoop();
  Routine BaseShopRefreshRemainTime();
  void OnCollect(const Response<protocol::SC_BASE_CRAFT_END>& response);

  UserBaseItemPtr _userBaseItem;
  UserCraftDataPtr _userCraftData;
  int32_t m_craftMaxStack = 0;
  CraftState m_craftState = CraftState::Stop;
  CraftRewardState m_craftRewardType = CraftRewardState::None;

  Ref<Node> BaseActive;
  Ref<Node> NullActive;
  Ref<ui::Image> MainImage;
  Ref<GradeTag> LevelImage;
  Ref<ui::Label> NameText;
  Ref<ui::Label> PieceCountText;
  Ref<ui::Slider> PieceSlider;
  Ref<Node> UpgradeButtonActive;
  Ref<ui::Label> UpgradeButtonText;
  Ref<Node> UnlockActive;
  Ref<Node> CraftIconActive;
  Ref<ui::Button> CraftActive;
  Ref<ui::Label> CraftCount;
  Ref<Node> TimeActive;
  Ref<ui::Label> TimeRemain;
  Ref<Node> _event;
  Ref<Node> _boostRoot;
  Ref<Node> _boostOff;
  Ref<Node> _boostOn;
};

}  // namespace orvane::lobby
