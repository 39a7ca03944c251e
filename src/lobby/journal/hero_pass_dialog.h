#pragma once

#include <vector>

#include "client/account/collection/collection_records.h"
#include "client/account/events/quests.h"
#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "tables/format/rows.h"

namespace orvane::protocol {
struct SC_QUEST_CLEAR;
struct SC_QUEST_COMPLETE;
struct SC_SHOP_BUY_ITEM;
}  // namespace orvane::protocol
namespace orvane::tables {
struct CharacterInfo;
struct PremiumPassList;
struct ShopList;
}  // namespace orvane::tables
namespace orvane::match {
class PlayerActionCardUiMinor;
}

namespace orvane::lobby {

class HeroPassDialog;

/// The pictures of a reward: a plain image, an icon in its frame, or a collection picture in its frame, chosen by the
/// kind of the item.
struct HeroPassRewardLook {
  Ref<Node> alpha;
  Ref<ui::Image> defaultImage;
  Ref<Node> iconFrame;
  Ref<ui::Image> iconImage;
  Ref<Node> collectionFrame;
  Ref<ui::Image> collectionImage;
  Ref<ui::Label> name;
  Ref<Node> complete;
  Ref<Node> completeFx;

  void Draw(uint32_t itemId, int32_t count, Sprite sprite);
  /// Dims what was taken.
  void SetAlpha(float opacity);
};

/// One hero of the list of passes: its portrait, how far its pass has come, and a lock for a hero that has none or
/// has yet to be unlocked.
class HeroPassSelectItem final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/HeroPass/HeroPassSelectItem";

  void Build(theme::Kit& ui);
  void SetItem(int index) override;
  bool isLock() const { return _isLock; }
  bool isComplete() const { return _isComplete; }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void UpdateLock();
  void UpdateProgress();
  void OnClick();

  UserCharacterItemPtr _userCharacterItem;
  const tables::CharacterInfo* _characterInfo = nullptr;
  tables::Rows<tables::PremiumPassList> _premiumPassLists;
  bool _isLock = true;
  bool _isComplete = false;

  Ref<theme::Portrait> _portrait;
  Ref<ui::Label> _name;
  Ref<Node> _progressRoot;
  Ref<ui::Label> _progressText;
  Ref<ui::Slider> _progressSlider;
  Ref<Node> _notice;
  Ref<Node> _complete;
  Ref<Node> _lock;
  Ref<Node> _heroPassPaticleActive;
};

/// Every hero of the account with the progress of its pass.
class HeroPassSelectDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/HeroPass/HeroPassSelectDialog";

  static HeroPassSelectDialog* DoModal();
  void Build(theme::Kit& ui);
  bool BackKeyAction() override;

 private:
  void OnShow() override;
  void OnHide() override;

  Ref<ui::RecyclingList> m_list;
};

/// One step of a hero's pass: its common and premium rewards, the button that takes them, and the gauge to the next.
class HeroPassDialogItem final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/HeroPass/HeroPassDialogItem";

  void Build(theme::Kit& ui);
  void SetItem(int index) override;
  int itemIndex() const { return _itemIndex; }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void UpdateSelected();
  void UpdateRewardState();
  void UpdateNextGauge();
  void OnClick();
  void OnClickReward();
  void OnReceiveHeroPassReward(const Response<protocol::SC_QUEST_CLEAR>& response);
  void RequestClear(bool isBonus);

  Ref<HeroPassDialog> _heroPassDialog;
  const tables::PremiumPassList* _premiumPassList = nullptr;
  const tables::QuestList* _questList = nullptr;
  UserHeroPassQuestPtr _userHeroPassQuest;
  int _itemIndex = -1;
  bool _isLast = false;
  bool _isAfterStep = false;

  HeroPassRewardLook _reward;
  HeroPassRewardLook _rewardMore;
  std::vector<Ref<Node>> _moreRewardFxs;
  std::vector<Ref<Node>> _shines;
  Ref<Node> _topGaugeRoot;
  Ref<Node> _nextGaugeRoot;
  Ref<Node> _nextGauge;
  Ref<Node> _selected;
  Ref<ui::Label> _step;
  Ref<ui::Button> _rewardBtnRoot;
  Ref<ui::Label> _rewardBtnText;
  Ref<Node> _rewardEnableFx;
  Ref<Node> _rewardFx;
};

/// One hero's pass: the card of the whole pass, the ladder of steps, the quest of the chosen step with its skip, and
/// the premium pass.
class HeroPassDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/HeroPass/HeroPassDialog";

  static HeroPassDialog* DoModal(const UserCharacterItemPtr& userCharacterItem);
  void Build(theme::Kit& ui);
  bool BackKeyAction() override;

  /// For the steps.
  const std::vector<const tables::PremiumPassList*>& passLists() const { return PremiumPassLists; }
  /// The step in progress: how many are finished.
  int32_t CurrentStep() const;
  bool PremiumOwned() const;
  int selectIndex() const { return SelectIndex; }
  void OnClickedItem(int index);
  void OnClickPremiun();
  /// After a step's claim.
  void OnStepRewarded(int index, bool bonusTaken);
  void UpdateMoney();

 private:
  void OnEnabled() override;
  void OnShow() override;
  void OnHide() override;
  void SetData(const UserCharacterItemPtr& userCharacterItem);
  void UpdatePremium(bool isBuy);
  void UpdateAllClearReward();
  void UpdateQuestItems();
  void UpdateQuestDetail();
  void OnClickCard();
  void OnClickCardReward();
  void OnClickQuestSkip();
  void OnReceiveHeroPassRewardCard(const Response<protocol::SC_QUEST_CLEAR>& response);
  void OnReceiveQuestSkip(const Response<protocol::SC_QUEST_COMPLETE>& response);
  void OnItemBuy(const Response<protocol::SC_SHOP_BUY_ITEM>& response);

  UserCharacterItemPtr _userCharacterItem;
  const tables::CharacterInfo* _characterInfo = nullptr;
  std::vector<const tables::PremiumPassList*> PremiumPassLists;
  UserHeroPassQuestPtr UserAllClearQuest;
  const tables::QuestList* _allClearQuest = nullptr;
  int SelectIndex = -1;
  const tables::QuestList* _selectQuestList = nullptr;
  UserHeroPassQuestPtr _selectUserHeroPassQuest;
  bool m_setUp = false;

  Ref<ui::Image> _splash;
  Ref<ui::Image> _splashSmall;
  Ref<ui::Label> _name;
  Ref<theme::Amount> _gold;
  Ref<theme::Amount> _gems;
  Ref<ui::Button> _premiumButton;
  Ref<Node> _premiumOwnedText;
  Ref<Node> _premiumBuyText;
  Ref<Node> _premiumIdleFx;
  Ref<Node> _premiumActiveFx;
  Ref<match::PlayerActionCardUiMinor> _cardImage;
  Ref<ui::Image> _cardCostImage;
  Ref<ui::Label> _cardCost;
  Ref<ui::Label> _cardName;
  Ref<Node> _cardReceive;
  Ref<Node> _totalProgressRoot;
  Ref<ui::Slider> _totalProgress;
  Ref<Node> _totalProgressFx;
  Ref<ui::Label> _totalProgressText;
  Ref<Node> _totalRewardRoot;
  Ref<Node> _rewardEnable;
  Ref<Node> _rewardDisable;
  Ref<ui::RecyclingList> m_list;
  Ref<Node> _questRoot;
  Ref<Node> _questDetailRoot;
  Ref<ui::Label> _questTitle;
  Ref<ui::Label> _questDescription;
  Ref<ui::Slider> _questProgress;
  Ref<Node> _questProgressFx;
  Ref<ui::Label> _questProgressText;
  Ref<Node> _questSkipRoot;
  Ref<ui::Label> _questSkipPrice;
};

/// The offer of a hero's premium pass, with its price.
class HeroPassPurchaseDetailDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/HeroPass/HeroPassPurchaseDetailDialog";

  static HeroPassPurchaseDetailDialog* DoModal(const tables::ShopList& shopList, Action buyCallback);
  void Build(theme::Kit& ui);
  bool BackKeyAction() override;

 private:
  void OnClickBuy();

  Action m_buyCallback;
  Ref<ui::Label> _title;
  Ref<ui::Label> _price;
};

/// The action card that a whole pass, or a season, has won. It goes by itself after a while.
class HeroPassRewardDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/HeroPass/HeroPassRewardDialog";
  static constexpr float kPlayTime = 3;

  static HeroPassRewardDialog* DoModal(uint32_t cardId);
  void Build(theme::Kit& ui);
  bool BackKeyAction() override;

 private:
  void SetData(uint32_t cardId);
  void OnShow() override;
  Routine CorClose();

  Ref<match::PlayerActionCardUiMinor> _card;
  Ref<ui::Label> _cardName;
  Ref<ui::Label> _text;
};

/// Opens a hero's pass from the list of heroes, as a return to the lobby asks: the list, then the pass of the hero of
/// the skin last picked.
void OpenHeroPassOfSavedSkin();

}  // namespace orvane::lobby
