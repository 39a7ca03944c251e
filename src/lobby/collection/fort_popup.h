#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "client/account/collection/collection_records.h"
#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"

namespace orvane::protocol {
struct SC_SHOP_BUY_ITEM;
struct SC_UPGRADE_UNIT;
struct SC_UPGRADE_UNIT_OPTION;
}  // namespace orvane::protocol
namespace orvane::tables {
struct BaseCraft;
struct BaseCraftOption;
struct BaseInfo;
struct BaseUpgrade;
}  // namespace orvane::tables

namespace orvane::lobby {

class GradeTag;

class CollectionBasePopup;
class CollectionBasePopupCraft;
class CollectionBasePopupShop;

/// Tints a control and all it holds, as a sign of whether it can be afforded or used.
void TintControl(const Component& control, Color color);

/// Whether a fort's workshop runs and whether its rewards are ready. Shared by the crafting tab and the fort cell.
enum class CraftState { Stop, Play };
enum class CraftRewardState { None, Wait, Reward };

/// Tab 0 of the fort popup: the three skills at the current grade, what the next grade brings and its price, and at the
/// last grade the boost of the first skill, paid in the fort's pieces.
class CollectionBasePopupSkill final : public Component {
 public:
  void Build(theme::Kit& ui);
  void BaseSkillInit(bool levelUp);

 private:
  struct BaseSkill {
    Ref<ui::Image> IconImage;
    Ref<ui::Label> SkillName;
    Ref<ui::Label> SkillDesc;
    Ref<Node> LockActive;
    Ref<Node> EffectFlashActive;
  };
  struct BaseUpgradeAbility {
    Ref<Node> root;
    Ref<ui::Image> IconImage;
    Ref<ui::Label> AbilityText;
  };

  void OnDisabled() override;
  void BaseSkillIcon(int32_t baseLevel, bool levelUp);
  void UpdateUpgrade();
  void BaseAbilityIcon(int32_t baseLevel);
  void UpdateBoost();
  Routine BoostTime(int64_t endTime);
  Routine ScrollSkillsToTop();
  void OnClickLevelUpgrade();
  void OnBaseUpgrade(const Response<protocol::SC_UPGRADE_UNIT>& response);
  void BaseUpgradeEffect(int32_t level);
  void OnClickBaseBoost();
  void OnReceiveBuy(const Response<protocol::SC_SHOP_BUY_ITEM>& response);
  CollectionBasePopup& BasePopup() const;

  int32_t m_levelUpSkillSlot = 0;
  bool _isDiscount = false;
  int32_t _discountPrice = 0;

  std::array<BaseSkill, 3> BaseSkillList;
  std::vector<BaseUpgradeAbility> BaseUpgradeAbilityList;
  Ref<Node> BaseUpgradeEffectActive;
  Ref<Node> BaseCraftUnlockEffectActive;
  Ref<ui::Label> BaseCraftUnlockEffectText;
  Ref<ui::Image> BaseCraftUnlockEffectIcon;
  Ref<ui::ScrollView> SkillScrollView;
  Ref<ui::Layout> BaseAbilityGroup;
  Ref<Node> _upgradeRoot;
  Ref<ui::Button> BaseUpgradeButton;
  Ref<ui::Label> ButtonText;
  Ref<ui::Label> ButtonCostText;
  Ref<ui::Label> Sale;
  Ref<Node> _boostRoot;
  Ref<ui::Image> _boostSkillIcon;
  Ref<ui::Label> _boostSkillName;
  Ref<Node> _boostOn;
  Ref<Node> _boostBuyEffect;
  Ref<ui::Label> _boostSkillDesc;
  Ref<Node> _boostButtonRoot;
  Ref<ui::Button> _boostButton;
  Ref<ui::Label> _boostPrice;
  Ref<Node> _boostTimeRoot;
  Ref<ui::Label> _boostTime;
};

/// Tab 1 of the fort popup: the workshop's three options, each raised a level at a time for the fort's pieces.
class CollectionBasePopupCraftUpgrade final : public Component {
 public:
  void Build(theme::Kit& ui);
  void BaseCraftUpgradeInit();
  void OnClickCraftUpgrade(int32_t idx);

  /// The option's text with its values in colour; without a row it stays as it is.
  static std::string TextKey(std::string_view key, const tables::BaseCraftOption* row);

 private:
  struct BaseCraftUpgradeButton {
    Ref<ui::Image> CraftIconImage;
    Ref<ui::Label> CraftNameText;
    Ref<ui::Label> CraftDescText;
    Ref<ui::Label> CraftCostText;
    Ref<ui::Button> UpgradeButton;
    Ref<ui::Label> UpgradeButtonText;
    Ref<Node> MaxLevelTextActive;
    Ref<Node> LevelUpEffectActive;
    Ref<Node> CostActive;
    bool isAffordable = false;
  };

  void BaseCraftUpgradeDataInit(bool levelUp);
  std::string UpgradeTableText(const tables::BaseCraftOption* now, const tables::BaseCraftOption* next,
                               int32_t slot) const;
  void OnBaseUpgrade(const Response<protocol::SC_UPGRADE_UNIT_OPTION>& response);
  CollectionBasePopup& BasePopup() const;

  uint32_t m_baseId = 0;
  const tables::BaseCraft* m_baseCraftTable = nullptr;
  bool m_lockActive = false;
  int32_t m_upgradeSlot = 0;
  std::array<BaseCraftUpgradeButton, 3> m_buttons;
};

/// The dialog in which the player manages one fort: a header with its picture, grade, pieces and money, and four tabs
/// for its skills, its workshop's options, its crafting (crafting forts) and its market (market forts).
class CollectionBasePopup final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/CollectionBasePopup";
  static constexpr int32_t kTabCount = 4;

  static CollectionBasePopup* DoModal(uint32_t baseId, CraftState craftState, int32_t tabIndex);
  void Build(theme::Kit& ui);
  void SetData(uint32_t baseId, CraftState craftState, int32_t tabIndex);

  void OnClickTab(int32_t idx);
  void BaseInit();
  void UpdateUserMoney();
  void BaseNoticeDefine();
  void BasePieceRedefine();
  void OnClickCraftRewardIcon();
  void BaseCraftUnlockEffect(Ref<Node> upgradeEffect, Ref<Node> unlockEffect);
  /// Plays the popup's sound `idx` after `waitTime` seconds: `kGradeUpFanfare` or `kGradeUpChime`.
  void OnSoundPlay(float waitTime, int32_t idx);
  static constexpr int32_t kGradeUpFanfare = 0, kGradeUpChime = 1;

  uint32_t BaseId = 0;
  int32_t BaseLevel = 0;
  CraftState craftState = CraftState::Stop;
  UserBaseItemPtr UserBaseItem;
  const tables::BaseInfo* BaseInfoTable = nullptr;
  const tables::BaseCraft* BaseCraftTable = nullptr;
  const tables::BaseUpgrade* NextBaseUpgradeTable = nullptr;
  std::vector<int32_t> BaseCraftRewardIdxList;
  Color CraftRewardColor;
  Color CraftRewardEffectColor;
  Color CraftRewardAnimEffectColor;
  Color CraftRewardGlowColor;
  int32_t tabIndex() const { return m_tabIdx; }

 private:
  void OnEnabled() override { m_tabIdx = -1; }
  void OnDisabled() override;
  std::vector<int32_t> RewardItemIdxList() const;
  void RewardItemColorSet();
  void RewardItemDataInit();
  void UpdateTabButton();
  Routine CorUnlockEffect(Ref<Node> upgradeEffect, Ref<Node> unlockEffect);

  int32_t m_tabIdx = -1;
  Ref<ui::Image> BaseImage;
  Ref<GradeTag> BaseLevelImage;
  Ref<ui::Label> BaseNameText;
  Ref<ui::Label> BasePieceCountText;
  Ref<ui::Slider> BasePieceSlider;
  Ref<ui::Label> BaseCraftUnlockTextActive;
  Ref<theme::Amount> GoldText;
  Ref<theme::Amount> GemText;
  std::array<Ref<theme::Badge>, kTabCount> m_notices;
  std::array<Ref<ui::Image>, 3> BaseCraftRewardItemList;
  Ref<ui::Image> CraftAnimPlayActive;
  Ref<Node> CraftAnimStopActive;
  std::array<Ref<ui::Toggle>, kTabCount> BaseTabUIList;
  std::array<Ref<Node>, kTabCount> BaseUIList;
  Ref<CollectionBasePopupSkill> BaseSkill;
  Ref<CollectionBasePopupCraftUpgrade> BaseCraftUpgrade;
  Ref<CollectionBasePopupCraft> BaseCraft;
  Ref<CollectionBasePopupShop> BaseShop;
};

}  // namespace orvane::lobby
