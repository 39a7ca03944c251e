#pragma once

#include <vector>

#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"

namespace orvane::protocol {
struct SC_DUNGEON_REWARD;
struct SC_DUNGEON_UNLOCK;
struct SC_SHOP_BUY_ITEM;
}  // namespace orvane::protocol
namespace orvane::tables {
struct DungeonReward;
}
namespace orvane::inline client {
struct DungeonPassInfo;
}

namespace orvane::lobby {

class DungeonPassDialog;

/// Takes the purchase of a premium pass into the account: the money, the buy counter and the buffs.
void ApplyPassPurchase(const protocol::SC_SHOP_BUY_ITEM& reply);

/// How full the gauge of the level in progress is: the points past the previous level's threshold over the level's own
/// step. A step of 0 shows an empty gauge.
float DungeonPassFill(int32_t shownPoints, int32_t previousPoint, int32_t step);

/// One level of the dungeon pass: its gauge, its common and premium rewards, and the buttons to claim them or to buy
/// the missing points.
class DungeonPassItem final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/DungeonPassItem";

  enum class DungeonPassProgress { Before = 0, Now = 1, After = 2, Next = 3, Close = 4 };
  /// The first level, the last one, or one between.
  enum class Kind { Middle = 0, First = 1, Last = 2 };

  void Build(theme::Kit& ui);
  void SetItem(DungeonPassDialog& dialog, int itemNumber, int32_t step, Kind kind, DungeonPassProgress type,
               const tables::DungeonReward& row, bool skip);
  /// Draws the rewards and the claim button again from the account.
  void DungeonPassItemRewardCheck();
  /// 1 for a common reward that may be claimed, plus 2 for a premium one.
  int32_t buyReward() const { return m_buyReward; }
  float fill() const { return m_fill; }

 private:
  struct RewardSlot {
    Ref<ui::Image> picture;
    Ref<Node> unknown;
    Ref<ui::Label> name;
    Ref<Node> check;
    Ref<Node> effect;
  };

  void OnDisabled() override { StopRoutines(); }
  void OnClickReward();
  void OnClickSkip();
  /// What one side of a level pays, as its row gives it.
  struct SlotReward {
    uint32_t itemId;
    int32_t count;
    const std::string& nameKey;
    const std::string& atlas;
    const std::string& sprite;
    int32_t fxType;
    bool unknownIcon;
  };
  void DrawSlot(RewardSlot& slot, const SlotReward& reward, bool untaken);
  Routine CorLeftTime(int64_t opensAt);

  Ref<DungeonPassDialog> m_dialog;
  const tables::DungeonReward* m_dungeonReward = nullptr;
  DungeonPassProgress m_dungeonPassProgressType = DungeonPassProgress::Close;
  int m_itemNumber = 0;
  int32_t m_buyReward = 0;
  float m_fill = 0;

  Ref<ui::Label> DungeonPassDayText;
  Ref<ui::Label> DungeonPassProgressText;
  Ref<ui::Slider> DungeonPassProgressSlider;
  Ref<ui::Slider> DungeonPassStorageSlider;
  Ref<Node> DungeonPassLeftTimeObj;
  Ref<ui::Label> DungeonPassLeftTimeText;
  Ref<Node> DungeonPassBattlePointObj;
  Ref<Node> DungeonPassCloseObj;
  Ref<ui::Button> DungeonPassSkipButton;
  Ref<ui::Label> DungeonPassSkipButtonText;
  Ref<ui::Button> DungeonPassButton;
  Ref<ui::Label> DungeonPassButtonText;
  RewardSlot m_slots[2];
};

/// The last cell of the pass: the bonus gold mine, which stores the points earned once every level is done.
class DungeonPassGoldItem final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/DungeonPassGoldItem";

  void Build(theme::Kit& ui);
  void SetItem(DungeonPassDialog& dialog);

 private:
  Ref<DungeonPassDialog> m_dialog;
  Ref<ui::Label> GoldData;
  Ref<Node> DungeonPassPremiumButtonActive;
  Ref<Node> DungeonPassPremiumEffectActive;
};

/// The season's dungeon pass: a row for each level, claims, buying a level's missing points, and the premium pass.
class DungeonPassDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/DungeonPassDialog";

  static DungeonPassDialog* DoModal();
  void Build(theme::Kit& ui);

  /// From the cells.
  void OnReward(int itemNumber, int32_t level, bool premium);
  void OnUnlock();
  void DungeonPassBuy();
  int32_t skipPoints() const { return m_skipDungeonPassChangePoint; }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void SetData(bool reset);
  void CalcNowReward();
  void BuyEffect();
  void OnOpenDungeonPassReward(const Response<protocol::SC_DUNGEON_REWARD>& response);
  void OnDungeonPassUnlock(const Response<protocol::SC_DUNGEON_UNLOCK>& response);
  void OnItemBuy(const Response<protocol::SC_SHOP_BUY_ITEM>& response);
  void OnClickMoveScrollNowDungeonPass();
  Routine CorSeasonTime(int64_t endsAt);

  int m_nowLevel = 0;
  int m_refreshNumber = 0;
  int32_t m_skipDungeonPassChangePoint = 0;
  int32_t m_skipDungeonPassChangeGem = 0;
  bool m_buyScrollEffect = false;
  std::vector<Ref<DungeonPassItem>> m_items;

  Ref<ui::Label> DungeonText;
  Ref<ui::Label> EventTime;
  Ref<Node> DungeonPassBuyButtonTextActive;
  Ref<Node> dungeonPassIdleEffect;
  Ref<ui::Button> dungeonPassRewardButton;
  Ref<ui::ScrollView> scroll;
  Ref<ui::Layout> dungeonPassParent;
  Ref<Node> DungeonPassInfoPanel;
};

/// The dungeon pass on the battle page: its progress, or the store once every level is done, or the wait for the next
/// level; a mark when something may be claimed. Grey in the pre-season, when a tap opens nothing.
class MainMenuDungeonPass final : public Component {
 public:
  void Build(theme::Kit& ui);
  void RefreshData();

 private:
  void OnClickDungeonPass();
  Routine CorTime(int64_t time);

  Ref<ui::Label> Title;
  Ref<ui::Label> Time;
  Ref<ui::Label> DungeonPassNowCount;
  Ref<ui::Slider> DungeonPassSlider;
  Ref<Node> DungeonPassOnEffectActive;
  Ref<Node> DungeonPassOnActive;
  Ref<Node> DungeonPassOffActive;
};

}  // namespace orvane::lobby
