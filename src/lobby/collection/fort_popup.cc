/*
 * Builds the fort popup and keeps its header in step with the player's data. DoModal creates the
 * dialog; SetData looks up the fort's table rows, draws the header through BaseInit and opens a
 * tab with OnClickTab. The tabs read the grade, rows and colours that BaseInit leaves in the
 * popup's public fields, so after an upgrade BaseInit has to run before a tab redraws. m_tabIdx
 * holds the open tab, with -1 for none. When the popup is disabled it publishes a collection
 * refresh event for forts.
 */
#include "lobby/collection/fort_popup.h"

#include <algorithm>

#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "lobby/collection/collection_events.h"
#include "lobby/collection/collection_looks.h"
#include "lobby/collection/fort_craft.h"
#include "lobby/collection/fort_market.h"
#include "lobby/selection/picker_parts.h"
#include "lobby/shell/lobby.h"
#include "tables/color_table.h"
#include "tables/lobby/base_craft_table.h"
#include "tables/match/base_info_table.h"

namespace orvane::lobby {
namespace {

constexpr int32_t kSkillTab = 0, kOptionTab = 1, kCraftTab = 2, kMarketPage = 3;
constexpr int32_t kMarketIconNumber = 5;
// Matches the three image slots of BaseCraftRewardItemList; a number beyond them would have no
// image to go to.
constexpr size_t kHeaderIcons = 3;
constexpr float kLockedFortAlpha = 0.7f;
constexpr float kUnlockSeconds = 2.5f;
// Played after a grade-up, each a moment after the effect starts.
constexpr const char* kFortSounds[] = {"LevelUp", "reward_take_exp"};

/// The four craft colours of a fort: its reward cards, their sparkle, the workshop's effect and the glow behind it.
struct CraftColors {
  tables::ColorEnum card, cardParticle, particle, glow;
};
using enum tables::ColorEnum;
// Indexed by the fort's colorType, so the order of the rows must follow that type's values, and
// the fallback must stay last because RewardItemColorSet finds it by the array's size.
constexpr CraftColors kCraftColors[] = {
    {BASE_CRAFT_COLOR_CARD_RED, BASE_CRAFT_COLOR_CARD_PARTICLE_RED, BASE_CRAFT_COLOR_PARTICLE_RED,
     BASE_CRAFT_COLOR_GLOW_RED},
    {BASE_CRAFT_COLOR_CARD_BLUE, BASE_CRAFT_COLOR_CARD_PARTICLE_BLUE, BASE_CRAFT_COLOR_PARTICLE_BLUE,
     BASE_CRAFT_COLOR_GLOW_BLUE},
    {BASE_CARFT_COLOR_CARD_GREEN, BASE_CRAFT_COLOR_CARD_PARTICLE_GREEN, BASE_CRAFT_COLOR_PARTICLE_GREEN,
     BASE_CRAFT_COLOR_GLOW_GREEN},
    {BASE_CRAFT_COLOR_CARD_ORANGE, BASE_CRAFT_COLOR_CARD_PARTICLE_ORANGE, BASE_CRAFT_COLOR_PARTICLE_ORANGE,
     BASE_CRAFT_COLOR_GLOW_ORANGE},
    {BASE_CRAFT_COLOR_CARD_PURPLE, BASE_CRAFT_COLOR_CARD_PARTICLE_PURPLE, BASE_CRAFT_COLOR_PARTICLE_PURPLE,
     BASE_CRAFT_COLOR_GLOW_PURPLE},
    // A locked fort, or a colour type the table does not know.
    {BASE_CRAFT_COLOR_CARD_UNLOCK, BASE_CRAFT_COLOR_CARD_PARTICLE_UNLOCK, BASE_CRAFT_COLOR_PARTICLE_UNLOCK,
     BASE_CRAFT_COLOR_GLOW_UNLOCK},
};
constexpr const char* kFortTabKeys[] = {"CollectionBaseTabSkill", "CollectionBaseTabOption", "CollectionBaseTabCraft",
                                        "CollectionBaseTabMarket"};

bool IsMarket(const tables::BaseCraft* craft) { return craft && craft->type == tables::BaseCraftTable::Type::Market; }

}  // namespace

// The group is added on first use and stays on the node, so a later call with white takes the tint
// off again.
void TintControl(const Component& control, Color color) { control.node()->GetOrAdd<ui::Group>()->SetColor(color); }

CollectionBasePopup* CollectionBasePopup::DoModal(uint32_t baseId, CraftState craftState, int32_t tabIndex) {
  auto& popup = Create<CollectionBasePopup>();
  popup.SetData(baseId, craftState, tabIndex);
  popup.Show();
  return &popup;
}

void CollectionBasePopup::Build(theme::Kit& ui) {
  ui.Dialog("", {this, &CollectionBasePopup::Close}, [&] {
      ui.Row().Gap(theme::kGap).Holds([&] {
        ui.Stack().Size(180, 180).Holds([&] {
          BaseImage = ui.Image().Size(170);
          BaseLevelImage = ui.Embed<GradeTag>(24.0f).Anchor(ui::kTopLeft, 4, 4);
        });
        ui.Column().Gap(10).Grow().Holds([&] {
          BaseNameText = ui.Label(theme::Left(theme::kHeading)).Name("FortName");
          ui.Row().Gap(10).Holds([&] {
            BasePieceSlider = ui.ProgressBar(theme::kActionColor).Width(320);
            BasePieceCountText = ui.Label(theme::kStrong).Name("FortPieces").OneLine();
          });
          BaseCraftUnlockTextActive = ui.Label(theme::kSmall).Hidden();
          ui.Row().Gap(8).OnClick(this, &CollectionBasePopup::OnClickCraftRewardIcon).Name("FortRewards").Holds([&] {
            for (size_t i = 0; i < BaseCraftRewardItemList.size(); ++i)
              BaseCraftRewardItemList[i] = ui.Icon(56).Name("FortReward" + std::to_string(i));
            CraftAnimPlayActive = ui.Emoji("⚙️", 40).Hidden();
            CraftAnimStopActive = ui.Emoji("💤", 40);
          });
        });
        ui.Column().Gap(10).Holds([&] {
          GoldText = ui.CurrencyPill(SpriteOf("Reward", "icon_gold"));
          GemText = ui.CurrencyPill(SpriteOf("Reward", "icon_gem"));
        });
      });
      ui.TabBar([&] {
        for (int32_t idx = 0; idx < kTabCount; ++idx) {
          // Tab and badge share one stack, so UpdateTabButton can hide both at once by switching
          // off the tab's parent.
          ui.Stack().Holds([&] {
            // idx is captured by value, because the loop variable is gone by the time the tab is
            // tapped.
            BaseTabUIList[idx] = ui.Tab(Etc(kFortTabKeys[idx]))
                                     .Name(std::string("FortTab") + std::to_string(idx))
                                     .OnClick(this, [this, idx] { OnClickTab(idx); });
            m_notices[idx] = ui.Badge().Anchor(ui::kTopRight);
          });
        }
      });
      ui.Stack().Height(560).Holds([&] {
        BaseUIList[kSkillTab] =
            ui.Stack().Fill().Hidden().Holds([&] { BaseSkill = ui.Embed<CollectionBasePopupSkill>(); });
        BaseUIList[kOptionTab] =
            ui.Stack().Fill().Hidden().Holds([&] { BaseCraftUpgrade = ui.Embed<CollectionBasePopupCraftUpgrade>(); });
        BaseUIList[kCraftTab] =
            ui.Stack().Fill().Hidden().Holds([&] { BaseCraft = ui.Embed<CollectionBasePopupCraft>(); });
        BaseUIList[kMarketPage] =
            ui.Stack().Fill().Hidden().Holds([&] { BaseShop = ui.Embed<CollectionBasePopupShop>(); });
      });
    }).Width(1500);
}

// The order matters: the lookups need BaseId, BaseInit draws the header from the rows and the
// reward list, and the tab opened last reads the grade that BaseInit has set.
void CollectionBasePopup::SetData(uint32_t baseId, CraftState state, int32_t tabIndex) {
  BaseId = baseId;
  craftState = state;
  BaseInfoTable = Tables().baseInfoTable().FindBaseInfo(BaseId);
  BaseCraftTable = Tables().baseCraftTable().FindBaseCraft(BaseId);
  BaseCraftRewardIdxList = RewardItemIdxList();
  BaseInit();
  UpdateTabButton();
  OnClickTab(tabIndex);
}

// Collects up to three different icon numbers in table order. Rewards with the icons 2, 2, 4, 1, 3
// give 2, 4, 1: the repeated 2 is skipped and the loop stops before the last row. A market gives
// its one fixed number, and a fort without a craft row gives an empty list.
std::vector<int32_t> CollectionBasePopup::RewardItemIdxList() const {
  if (IsMarket(BaseCraftTable)) return {kMarketIconNumber};
  std::vector<int32_t> numbers;
  if (!BaseCraftTable) return numbers;
  for (const tables::BaseCraftGachaTable* row :
       Tables().baseCraftTable().FindRewardItemList(BaseCraftTable->rewardBox3)) {
    if (numbers.size() == kHeaderIcons) break;
    if (std::ranges::find(numbers, row->rewardIconNumber) == numbers.end()) numbers.push_back(row->rewardIconNumber);
  }
  return numbers;
}

// Reads the fort's record afresh and redraws the header; the skill tab calls it after an upgrade
// or a boost purchase. Without an info row it leaves everything as it was.
void CollectionBasePopup::BaseInit() {
  if (!BaseInfoTable) return;
  UserBaseItem = MyCollection().FindBaseItemWithID(BaseId);
  BaseLevel = UserBaseItem ? UserBaseItem->grade : 0;
  const bool locked = BaseLevel < 1;
  BaseLevelImage->Show(locked ? 0 : BaseLevel);
  // The alpha goes on the stack around the picture, so it fades the grade tag along with it.
  BaseImage->node()->parent()->GetOrAdd<ui::Group>()->SetAlpha(locked ? kLockedFortAlpha : 1);
  // A null row means that there is no higher grade to buy, which fills the bar here and makes the
  // skill tab offer the boost instead of the upgrade.
  NextBaseUpgradeTable = Tables().baseInfoTable().FindUpgradeCost(BaseId, BaseLevel + 1);
  BaseNameText->SetText(BaseText(BaseInfoTable->nameAlias));
  BaseImage->SetSprite(SpriteOf(BaseInfoTable->collectionAtlasName, BaseInfoTable->collectionImageNameInAtlas));
  BaseImage->SetGrey(locked ? 1 : 0);
  const int32_t pieces = UserBaseItem ? UserBaseItem->numPiece : 0;
  // Both counts are cast so that the division keeps its fraction: 30 pieces of 40 give 0.75. The
  // test for a price above zero keeps the divisor from being zero.
  BasePieceSlider->SetValue(NextBaseUpgradeTable && NextBaseUpgradeTable->usePiece > 0
                                ? static_cast<float>(pieces) / static_cast<float>(NextBaseUpgradeTable->usePiece)
                                : 1);
  const std::string limit = NextBaseUpgradeTable && std::cmp_less(BaseLevel, BaseInfoTable->maxLevel)
                                ? std::to_string(NextBaseUpgradeTable->usePiece)
                                : Etc("CollectionLabelTextMax");
  BasePieceCountText->SetText(Format("<color={0}>{1}</color>/{2}", locked ? "#4b8d72" : "#fbf295", pieces, limit));
  BaseCraftUnlockTextActive->SetActive(BaseLevel < BaseInfoTable->baseCraftStartLevel);
  BaseCraftUnlockTextActive->SetText(Etc("CollectionLabelTextCraftOpen", BaseInfoTable->baseCraftStartLevel));
  UpdateUserMoney();
  BaseNoticeDefine();
  // Colours first, because RewardItemDataInit tints the reward icons with them.
  RewardItemColorSet();
  RewardItemDataInit();
}

void CollectionBasePopup::RewardItemColorSet() {
  const auto type = static_cast<size_t>(BaseInfoTable->colorType);
  // With six rows the last index is 5. Type 2 gives the green row, while type 5 or more, or a
  // grade below 1, gives the last row. A negative type turns into a huge size_t and lands there
  // too.
  const CraftColors& colors =
      kCraftColors[BaseLevel < 1 || type >= std::size(kCraftColors) - 1 ? std::size(kCraftColors) - 1 : type];
  CraftRewardColor = ColorOf(colors.card);
  CraftRewardEffectColor = ColorOf(colors.cardParticle);
  CraftRewardAnimEffectColor = ColorOf(colors.particle);
  CraftRewardGlowColor = ColorOf(colors.glow);
  BaseCraft->BaseCraftRewardCardListDataSet();
}

void CollectionBasePopup::UpdateUserMoney() {
  GoldText->Set(UserData().moneyData.gold);
  GemText->Set(UserData().moneyData.gems);
}

void CollectionBasePopup::RewardItemDataInit() {
  for (size_t i = 0; i < BaseCraftRewardItemList.size(); ++i) {
    const bool shown = i < BaseCraftRewardIdxList.size();
    // Image slots beyond the list are switched off: a market with its single icon leaves two of
    // the three hidden.
    BaseCraftRewardItemList[i]->SetActive(shown);
    if (!shown) continue;
    BaseCraftRewardItemList[i]->SetSprite(SpriteOf("UI", Format("icon_reward{0}", BaseCraftRewardIdxList[i])));
    BaseCraftRewardItemList[i]->SetColor(CraftRewardColor);
  }
  CraftAnimPlayActive->SetColor(CraftRewardAnimEffectColor);
  // A market counts as running while its next deal lies ahead; a workshop counts as running while
  // something is equipped in it.
  bool isActive = false;
  if (IsMarket(BaseCraftTable)) {
    const UserBaseShopDataPtr market = MyCollection().GetUserBaseShopData(BaseId);
    isActive = market && !IsTimeCoolEnded(market->RefreshTime);
  } else {
    const UserCraftDataPtr craft = MyCollection().FindCraftItemWithType(BaseId);
    isActive = craft && craft->equipId != 0;
  }
  CraftAnimPlayActive->SetActive(isActive);
  CraftAnimStopActive->SetActive(!isActive);
}

// A fort has the crafting tab or the market tab, and neither when it has no craft row.
void CollectionBasePopup::UpdateTabButton() {
  BaseTabUIList[kCraftTab]->node()->parent()->SetActive(BaseCraftTable && !IsMarket(BaseCraftTable));
  BaseTabUIList[kMarketPage]->node()->parent()->SetActive(IsMarket(BaseCraftTable));
}

void CollectionBasePopup::OnClickTab(int32_t idx) {
  // A tap on the open tab does nothing, so redrawing it this way needs m_tabIdx set back to -1
  // first.
  if (idx == m_tabIdx || idx < 0 || idx >= kTabCount) return;
  m_tabIdx = idx;
  for (int32_t tab = 0; tab < kTabCount; ++tab) {
    BaseUIList[tab]->SetActive(tab == idx);
    BaseTabUIList[tab]->SetOn(tab == idx, ui::Notify::No);
  }
  switch (idx) {
    case kSkillTab: BaseSkill->BaseSkillInit(false); break;
    case kOptionTab: BaseCraftUpgrade->BaseCraftUpgradeInit(); break;
    case kCraftTab: BaseCraft->BaseCraftInit(); break;
    default: BaseShop->UpdateData(); break;
  }
}

void CollectionBasePopup::BaseNoticeDefine() {
  const UserCollection& collection = MyCollection();
  if (!Lobby::Current()) return;
  m_notices[kSkillTab]->SetActive(collection.CheckBaseUpgrade(BaseId));
  m_notices[kOptionTab]->SetActive(collection.CheckBaseCraftUpgrade(BaseId));
  m_notices[kCraftTab]->SetActive(collection.CheckBaseCraftComplete(BaseId));
  m_notices[kMarketPage]->SetActive(collection.CheckBaseShopRefresh(BaseId));
}

void CollectionBasePopup::BasePieceRedefine() {
  const int32_t pieces = UserBaseItem ? UserBaseItem->numPiece : 0;
  BasePieceCountText->SetText(Format("<color=#fbf295>{0}</color>/{1}", pieces, Etc("CollectionLabelTextMax")));
}

void CollectionBasePopup::OnClickCraftRewardIcon() { OnClickTab(IsMarket(BaseCraftTable) ? kMarketPage : kCraftTab); }

void CollectionBasePopup::BaseCraftUnlockEffect(Ref<Node> upgradeEffect, Ref<Node> unlockEffect) {
  StartRoutine(CorUnlockEffect(std::move(upgradeEffect), std::move(unlockEffect)));
}

// The nodes are taken by value, so the routine's frame holds its own references while it sleeps
// past the end of the call that started it. Either may be null.
Routine CollectionBasePopup::CorUnlockEffect(Ref<Node> upgradeEffect, Ref<Node> unlockEffect) {
  if (upgradeEffect) upgradeEffect->SetActive(false);
  for (const Ref<Node>& content : BaseUIList) content->SetActive(false);
  if (unlockEffect) unlockEffect->SetActive(true);
  co_await Seconds(kUnlockSeconds);
  if (unlockEffect) unlockEffect->SetActive(false);
  // Cleared so that OnClickTab accepts the target even if it was the open tab; otherwise the
  // bodies switched off above would stay hidden.
  m_tabIdx = -1;
  OnClickCraftRewardIcon();
}

void CollectionBasePopup::OnSoundPlay(float waitTime, int32_t idx) {
  if (idx < 0 || std::cmp_greater_equal(idx, std::size(kFortSounds))) return;
  // The wait and the key are parameters and not captures: a coroutine copies its parameters into
  // its frame, while captures would vanish with the temporary lambda at the end of this statement.
  StartRoutine([](float wait, std::string key) -> Routine {
    co_await Seconds(wait);
    SoundManager::Instance().PlaySFX(key);
  }(waitTime, kFortSounds[idx]));
}

void CollectionBasePopup::OnDisabled() {
  EventAggregator::Publish(events::CollectionrRefresh{events::CollectionrRefresh::Type::Base});
}

}  // namespace orvane::lobby
