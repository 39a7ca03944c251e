/*
 * Draws the dungeon pass from the account's DungeonPassInfo and the pass table, and sends claims,
 * level unlocks and premium purchases to the server. DungeonPassDialog::SetData works out the
 * state of each level and hands it to a DungeonPassItem; the cells call back into the dialog,
 * which sends the requests. A successful reply is first applied to the account and then drawn from
 * it, so that order must be kept. A claim redraws one cell, while an unlock or a purchase rebuilds
 * the whole list. MainMenuDungeonPass reads the same account data for the button on the battle
 * page.
 */
#include "lobby/journal/dungeon_pass_dialog.h"

#include <algorithm>

#include "client/account/client_data.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/dialogs/dialog_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "lobby/rewards/flourishes.h"
#include "lobby/shell/lobby.h"
#include "lobby/shop/purchase_detail_dialog.h"
#include "lobby/shop/shop_common.h"
#include "tables/const_data_table.h"
#include "tables/data_table.h"
#include "tables/lobby/dungeon_pass_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/shop_item_table.h"

namespace orvane::lobby {
namespace {

using Progress = DungeonPassItem::DungeonPassProgress;
using Kind = DungeonPassItem::Kind;
using ItemType = tables::ItemInfoTable::ItemType;
using Constant = tables::ConstEnumType;

constexpr float kLevelWidth = 1180;
constexpr float kRewardWidth = 270;
constexpr float kButtonWidth = 210;
constexpr Color kTakenColor = Color::Hex(0x7a7f93);

// Gives the live account record and not a copy, so BuyEffect can clear a flag through it and a
// later call sees what a reply has changed.
DungeonPassInfo& Pass() { return UserData().userEvent.dungeonPassInfo; }

int32_t ConstantOf(Constant constant) { return Tables().constDataTable().FindConstValueToInt(constant); }

// Callers take these rows by position from 0, while row.level is the number that is shown and sent
// to the server. The two must not be mixed up.
tables::Rows<tables::DungeonReward> Levels() {
  return Tables().dungeonPassTable().FindDungeonPassRewardList(Pass().tableId);
}

// rewardGet is true while the reward is still to be taken, so both flags have to be set. An index
// past the end of the list counts as nothing to claim.
bool IsClaimable(const std::vector<DungeonPassRewardGetCheck>& list, size_t index) {
  return index < list.size() && list[index].rewardArrival && list[index].rewardGet;
}

// A count of 3 adds " x3" to the name; a count of 1 or less shows the bare name.
std::string RewardName(const std::string& key, int32_t count) {
  return count > 1 ? Etc(key) + " x" + std::to_string(count) : Etc(key);
}

// The index of the first claimable level, counting premium rewards only with the premium pass; none when there is none.
std::optional<size_t> FirstClaimable() {
  const DungeonPassInfo& pass = Pass();
  // The table sets the bound, and IsClaimable copes with reward lists that are shorter than it.
  const size_t count = Levels().size();
  for (size_t i = 0; i < count; ++i) {
    if (IsClaimable(pass.dungeonPassRewardList, i)) return i;
    if (pass.dungeonPassPremium && IsClaimable(pass.dungeonPassRewardPremiumList, i)) return i;
  }
  return std::nullopt;
}

}  // namespace

// Has to run before anything is redrawn, because the cells and the dialog read the account and not
// the reply.
void ApplyPassPurchase(const protocol::SC_SHOP_BUY_ITEM& reply) {
  UserData().moneyData.ApplyData(reply.coin, reply.cash);
  UserEvent& events = UserData().userEvent;
  events.ApplyProtocol(reply.buyInfo);
  events.ApplyProtocol(reply.buyBuffList);
}

// With 130 points, a previous threshold of 100 and a step of 50 this gives 30 / 50 = 0.6. The
// clamp holds points below the previous threshold at 0 and points past the level's own at 1; the
// early return also avoids a division by zero.
float DungeonPassFill(int32_t shownPoints, int32_t previousPoint, int32_t step) {
  if (step <= 0) return 0;
  return std::clamp(static_cast<float>(shownPoints - previousPoint) / static_cast<float>(step), 0.0f, 1.0f);
}

// Creates the parts for every state and leaves those that depend on the state hidden; SetItem and
// DungeonPassItemRewardCheck switch them on. Both write to these parts without a null check, so
// the build has to come first.
void DungeonPassItem::Build(theme::Kit& ui) {
  ui.Root().Name("DungeonPassItem").Width(kLevelWidth);
  ui.Panel().Width(kLevelWidth).Padding(18, 14).Holds([&] {
    ui.Row().Gap(theme::kGap).Holds([&] {
      ui.Column().Width(110).AlignItems(ui::Align::Center).Gap(6).Holds([&] {
        ui.Localized(theme::kSmall, "UiDungeonpassLevel");
        DungeonPassDayText = ui.Label(theme::Colored(theme::kTitle, theme::kActionColor)).Name("Level").OneLine();
      });
      ui.Column().Width(210).Gap(8).Holds([&] {
        DungeonPassProgressSlider = ui.ProgressBar(theme::kAmberColor).Name("Gauge");
        DungeonPassProgressText = ui.Label(theme::Left(theme::kStrong)).Name("Points").OneLine();
        DungeonPassStorageSlider = ui.ProgressBar(theme::kHealthColor, 18).Hidden();
        DungeonPassBattlePointObj = ui.Label(theme::Left(theme::kSmall), "⚔️").Hidden();
        DungeonPassLeftTimeObj = ui.Row().Gap(6).Hidden().Holds([&] {
          ui.Emoji("⏳", 26);
          DungeonPassLeftTimeText = ui.Label(theme::Left(theme::Colored(theme::kSmall, theme::kActionColor))).OneLine();
        });
        DungeonPassCloseObj = ui.Label(theme::Left(theme::kSmall), "🔒").Hidden();
      });
      // Slot 0 is the common side and slot 1 the premium side; DungeonPassItemRewardCheck fills
      // them by the same indexes.
      for (size_t i = 0; i < 2; ++i) {
        RewardSlot& slot = m_slots[i];
        ui.Well([&] {
            ui.Stack().Size(80).Holds([&] {
              slot.effect = AddHalo(ui, 110).Hidden();
              slot.picture = ui.Icon(72);
              slot.unknown = ui.Label(theme::Colored(theme::kTitle, theme::kMutedColor), "?").Hidden();
              slot.check = ui.Label(theme::Colored(theme::kHeading, theme::kHealthColor), "✔").Hidden();
            });
            ui.Column().Gap(2).Holds([&] {
              ui.Localized(theme::Left(theme::kSmall), i == 0 ? "UiDungeonpassCommon" : "UiDungeonpassPremium");
              slot.name = ui.Label(theme::Left(theme::kStrong)).OneLine().MaxWidth(kRewardWidth - 130);
            });
          }).Width(kRewardWidth);
      }
      ui.Spacer();
      DungeonPassButton =
          ui.Button("", theme::kGain).Name("Claim").Width(kButtonWidth).LabelInto(DungeonPassButtonText).Hidden();
      DungeonPassButton->onClick.Add(this, [this] { OnClickReward(); });
      DungeonPassSkipButton =
          ui.Button("", theme::kInfo).Name("Unlock").Width(kButtonWidth).LabelInto(DungeonPassSkipButtonText).Hidden();
      DungeonPassSkipButton->onClick.Add(this, [this] { OnClickSkip(); });
    });
  });
}

// itemNumber is the zero-based position in the account's reward lists, and step is the distance
// from the previous level's threshold to this one's. The row is kept by address, so it must
// outlive the cell.
void DungeonPassItem::SetItem(DungeonPassDialog& dialog, int itemNumber, int32_t step, Kind kind, Progress type,
                              const tables::DungeonReward& row, bool skip) {
  // A countdown started by an earlier call would otherwise go on writing into the time label.
  StopRoutines();
  m_dialog = &dialog;
  m_itemNumber = itemNumber;
  m_dungeonReward = &row;
  // Must be stored before DungeonPassItemRewardCheck runs below, which reads it to decide on the
  // sound.
  m_dungeonPassProgressType = type;
  const DungeonPassInfo& pass = Pass();
  // Capped at the level's own threshold: with 130 points, a level that needs 100 reads "100/100"
  // and one that needs 150 reads "130/150".
  const int32_t shown = std::min(pass.point, row.point);
  DungeonPassDayText->SetText(std::to_string(row.level));
  const std::string points = std::to_string(shown) + "/" + std::to_string(row.point);
  DungeonPassProgressText->SetText(points);
  DungeonPassSkipButtonText->SetText(points);
  DungeonPassItemRewardCheck();

  DungeonPassLeftTimeObj->SetActive(false);
  DungeonPassBattlePointObj->SetActive(false);
  DungeonPassCloseObj->SetActive(false);
  DungeonPassSkipButton->SetActive(skip);
  // Only Before and Now raise the gauge; in the other states it stays empty.
  m_fill = 0;
  switch (type) {
    case Progress::Before:
      DungeonPassBattlePointObj->SetActive(true);
      m_fill = 1;
      break;
    case Progress::Now:
      // row.point - step gives back the previous threshold: 150 - 50 = 100, so 130 points fill 0.6
      // of the gauge. The points icon gives way to the unlock button when the level can be bought.
      m_fill = DungeonPassFill(shown, row.point - step, step);
      DungeonPassBattlePointObj->SetActive(!skip);
      break;
    case Progress::After: DungeonPassBattlePointObj->SetActive(!skip); break;
    case Progress::Next:
      DungeonPassLeftTimeObj->SetActive(true);
      StartRoutine(CorLeftTime(pass.updateTime));
      break;
    case Progress::Close: DungeonPassCloseObj->SetActive(true); break;
  }
  DungeonPassProgressSlider->SetValue(m_fill);
  // The last level shows the bonus store once its own gauge is full.
  const bool showsStorage = kind == Kind::Last && m_fill >= 1;
  DungeonPassStorageSlider->SetActive(showsStorage);
  if (showsStorage) {
    // At least 1, so that a constant of 0 can't cause a division by zero.
    const int32_t capacity = std::max(1, ConstantOf(Constant::DUNGEONPASS_STORAGE_SIZE));
    DungeonPassStorageSlider->SetValue(static_cast<float>(pass.storage) / static_cast<float>(capacity));
  }
}

// Rewrites the time left once a second until the text comes back empty. The text is set before
// that test, so the label ends up blank; the cell's state itself changes only with the next
// SetItem.
Routine DungeonPassItem::CorLeftTime(int64_t opensAt) {
  while (true) {
    const std::string left = GetRemainTimeText(opensAt, 1);
    DungeonPassLeftTimeText->SetText(left);
    if (left.empty()) co_return;
    co_await Seconds(1);
  }
}

// Works from the stored row and the account alone, so the dialog can call it again after a claim
// without a new SetItem. Before the first SetItem there is no row and nothing is drawn.
void DungeonPassItem::DungeonPassItemRewardCheck() {
  if (!m_dungeonReward) return;
  const DungeonPassInfo& pass = Pass();
  const auto index = static_cast<size_t>(m_itemNumber);
  const bool common = IsClaimable(pass.dungeonPassRewardList, index);
  const bool premium = IsClaimable(pass.dungeonPassRewardPremiumList, index);
  // Bit 1 is the common reward and bit 2 the premium one, so 3 means both. The premium bit is set
  // even without the premium pass, unlike in FirstClaimable: the button then stays visible and a
  // tap leads to the purchase.
  m_buyReward = (common ? 1 : 0) + (premium ? 2 : 0);
  DungeonPassButton->SetActive(m_buyReward > 0);
  // The second text appears only when the premium reward is all that is left. With 3 the button
  // still speaks for the common reward, which is claimed first.
  DungeonPassButtonText->SetText(Etc(m_buyReward == 2 ? "UiDungeonpassButton2" : "UiDungeonpassButton1"));
  if (m_buyReward > 0 && m_dungeonPassProgressType == Progress::Now) PlaySFX("lobby_jurnal_clear");

  const tables::DungeonReward& row = *m_dungeonReward;
  // An index beyond the list counts as untaken, so the picture keeps its full colour, although
  // IsClaimable offers no claim for it.
  const auto untaken = [&](const std::vector<DungeonPassRewardGetCheck>& list) {
    return index >= list.size() || list[index].rewardGet;
  };
  DrawSlot(m_slots[0],
           {row.rewardItemId, row.rewardItemCount, row.rewardName, row.rewardAtlasName, row.rewardImageNameInAtlas,
            row.rewardfxType, row.unknownIcon},
           untaken(pass.dungeonPassRewardList));
  DrawSlot(m_slots[1],
           {row.premiumRewardItemId, row.premiumRewardItemCount, row.premiumrewardName, row.premiumrewardAtlasName,
            row.premiumrewardImageNameInAtlas, row.premiumrewardfxType, row.premiumUnknownIcon},
           untaken(pass.dungeonPassRewardPremiumList));
}

// The reward's strings are held by reference and belong to the table row, so SlotReward serves for
// this call only and must not be stored.
void DungeonPassItem::DrawSlot(RewardSlot& slot, const SlotReward& reward, bool untaken) {
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(reward.itemId);
  // A title or an icon may be kept a surprise until it is taken.
  const bool isBadge = item && (item->type == ItemType::Title || item->type == ItemType::Icon);
  const bool hidden = isBadge && reward.unknownIcon;
  slot.picture->SetActive(!hidden);
  slot.unknown->SetActive(hidden);
  slot.picture->SetSprite(SpriteOf(reward.atlas, reward.sprite));
  slot.picture->SetColor(untaken ? kWhite : kTakenColor);
  slot.name->SetText(RewardName(reward.nameKey, reward.count));
  slot.check->SetActive(!untaken);
  // The halo needs both a reward that is still to be taken and an effect type above 0 in the row.
  slot.effect->SetActive(untaken && reward.fxType > 0);
}

void DungeonPassItem::OnClickReward() {
  if (!m_dialog || !m_dungeonReward || m_buyReward == 0) return;
  // Premium is all that is left here and the pass isn't owned, so the tap offers the purchase
  // instead of sending a claim.
  if (m_buyReward == 2 && !Pass().dungeonPassPremium) return m_dialog->DungeonPassBuy();
  // One tap claims one side, the common one first: 1 and 3 send premium as false, 2 sends it as
  // true. After a claim from 3, the redraw leaves 2, and the next tap goes for the premium reward.
  m_dialog->OnReward(m_itemNumber, m_dungeonReward->level, (m_buyReward & 1) == 0);
}

void DungeonPassItem::OnClickSkip() {
  if (m_dialog) m_dialog->OnUnlock();
}

void DungeonPassGoldItem::Build(theme::Kit& ui) {
  ui.Root().Name("DungeonPassGoldItem").Width(kLevelWidth);
  ui.Panel().Width(kLevelWidth).Padding(18, 14).Holds([&] {
    ui.Row().Gap(theme::kGap).Holds([&] {
      ui.Emoji("⛏️", 96);
      ui.Column().Gap(4).Grow().Holds([&] {
        ui.Localized(theme::Left(theme::kHeading), "UiDungeonpassTitleBonusGoldmine");
        ui.Localized(theme::Left(theme::Colored(theme::kBody, theme::kMutedColor)), "UiDungeonpassDescBonusGoldmine");
      });
      ui.Row().Gap(8).Holds([&] {
        ui.Icon(56, SpriteOf("Reward", "icon_gold"));
        GoldData = ui.Label(theme::kHeading).Name("GoldMine").OneLine();
      });
      DungeonPassPremiumEffectActive = AddHalo(ui, 120).Hidden();
      ui::Item premium = ui.Button(Etc("UiDungeonpassBuyPremium")).Name("BuyPremium");
      DungeonPassPremiumButtonActive = premium;
      // The pass is checked again at the tap, as the account may have changed since the button was
      // drawn.
      premium.OnClick(this, [this] {
        if (m_dialog && !Pass().dungeonPassPremium) m_dialog->DungeonPassBuy();
      });
    });
  });
}

// The store is kept in points and shown in gold: with 30 points stored, a capacity of 100 and a
// rate of 5, the label reads "150 / 500". The buy button and the halo exclude each other, both
// following the premium flag.
void DungeonPassGoldItem::SetItem(DungeonPassDialog& dialog) {
  m_dialog = &dialog;
  const int32_t rate = ConstantOf(Constant::DUNGEONPASS_PAYBACK_RATE);
  const int32_t capacity = ConstantOf(Constant::DUNGEONPASS_STORAGE_SIZE);
  GoldData->SetText(std::to_string(Pass().storage * rate) + " / " + std::to_string(capacity * rate));
  DungeonPassPremiumButtonActive->SetActive(!Pass().dungeonPassPremium);
  DungeonPassPremiumEffectActive->SetActive(Pass().dungeonPassPremium);
}

// SetData comes before BuyEffect on purpose. If a purchase is waiting to be celebrated, BuyEffect
// sets m_buyScrollEffect, and SetData would then skip the opening scroll to the current level.
DungeonPassDialog* DungeonPassDialog::DoModal() {
  auto& dialog = Create<DungeonPassDialog>();
  dialog.SetData(false);
  dialog.BuyEffect();
  dialog.Show();
  return &dialog;
}

// Lays out the fixed frame only. The column inside the scroller stays empty until SetData fills it
// with cells, and the price of one point is read here once for the dialog's lifetime.
void DungeonPassDialog::Build(theme::Kit& ui) {
  m_skipDungeonPassChangeGem = ConstantOf(Constant::DUNGEONPASS_COST_PER_POINT);
  ui.Dialog(Etc("UiDungeonpassTitle"), {this, [this] { Close(); }}, [&] {
      ui.Row().Gap(theme::kGap).Width(kLevelWidth).Holds([&] {
        DungeonText = ui.Label(theme::Left(theme::kStrong)).Name("Progress").OneLine();
        ui.Spacer();
        ui.Emoji("⏱️", 30);
        EventTime = ui.Label(theme::Left(theme::Colored(theme::kStrong, theme::kActionColor))).Name("SeasonTime");
        DungeonPassBuyButtonTextActive = ui.Tag(Etc("UiDungeonpassPremiumNotOwned"), theme::kOtherColor);
        dungeonPassIdleEffect = ui.Tag(Etc("UiDungeonpassPremiumOwned"), theme::kMagicColor).Hidden();
        dungeonPassRewardButton = ui.SmallButton(Etc("UiDungeonpassGoToReward")).Name("GoToReward").Hidden();
        dungeonPassRewardButton->onClick.Add(this, [this] { OnClickMoveScrollNowDungeonPass(); });
        ui.SmallButton("?").Name("PassInfo").OnClick(this, [this] {
          DungeonPassInfoPanel->SetActive(!DungeonPassInfoPanel->activeSelf());
        });
      });
      DungeonPassInfoPanel =
          ui.Well([&] {
              ui.Localized(theme::Left(theme::kBody), "UiDungeonpassInfo").MaxWidth(kLevelWidth - 40);
            }).Hidden();
      scroll = ui.Scroller([&] { dungeonPassParent = ui.Column().Gap(10); })
                   .Name("DungeonPassLevels")
                   .Size(kLevelWidth + 30, 560);
    }).Width(kLevelWidth + 2 * theme::kMargin + 30);
}

// Starts the pass music, which OnDisabled replaces with the lobby's.
void DungeonPassDialog::OnEnabled() {
  SoundManager::Instance().PlayManualBGM("bgm_dungeonpass");
  dungeonPassIdleEffect->SetActive(Pass().dungeonPassPremium);
}

void DungeonPassDialog::OnDisabled() { SoundManager::Instance().PlayBGM(SceneType::Lobby, 0, true); }

// Builds the list of cells from the account. On the first opening there are no cells to remove;
// after an unlock or a purchase the old ones go first. CalcNowReward and the scroll come last
// because they need the complete list and the m_nowLevel found in the loop.
void DungeonPassDialog::SetData(bool reset) {
  const DungeonPassInfo& pass = Pass();
  const auto levels = Levels();
  const tables::DungeonPassTable& table = Tables().dungeonPassTable();
  const tables::DungeonReward* pointRow = table.FindDungeonPassRewardPoint(pass.tableId, pass.point);
  DungeonText->SetText(Etc("UiDungeonpassDescProgress", static_cast<int32_t>(pass.openLevel), levels.size()));
  DungeonPassBuyButtonTextActive->SetActive(!pass.dungeonPassPremium);
  // Otherwise each rebuild would leave one more season countdown running beside the new one.
  StopRoutines();
  StartRoutine(CorSeasonTime(pass.resetTime));

  if (reset || !m_items.empty()) {
    // Out of the layout at once, so that the scroll to the current level counts only the new cells.
    for (Node* child : dungeonPassParent->node()->children()) {
      child->SetActive(false);
      child->Destroy();
    }
    m_items.clear();
  }
  // Without a row for the points this is 0, so no level numbered from 1 is Before or Now, and none
  // is offered for unlocking.
  const int32_t pointLevel = pointRow ? pointRow->level : 0;
  // When the points sit exactly on the found row's threshold, that level is complete and the next
  // one is for sale. With thresholds 100 and 150, 100 points that resolve to level 1 make level 2
  // the one to buy, for 150 - 100 = 50 points.
  const int32_t skipLevel = pointLevel + (pointRow && pass.point == pointRow->point ? 1 : 0);
  // Stays 0 when no level can be bought, for example when the next one isn't open yet.
  m_skipDungeonPassChangePoint = 0;
  for (size_t k = 0; k < levels.size(); ++k) {
    const tables::DungeonReward& row = *levels[k];
    // The first level is measured from 0: thresholds of 100 and 150 give steps of 100 and 50.
    const int32_t step = k == 0 ? row.point : row.point - levels[k - 1]->point;
    const bool skip = row.level == skipLevel && row.level <= pass.openLevel;
    if (skip) m_skipDungeonPassChangePoint = row.point - pass.point;
    // The order of the tests matters. Progress by points is settled first; of the levels beyond
    // it, those up to openLevel stay After, the one right behind openLevel waits as Next, and the
    // rest are Close.
    Progress type = Progress::After;
    if (row.level < pointLevel) {
      type = Progress::Before;
    } else if (row.level == pointLevel) {
      type = Progress::Now;
      m_nowLevel = static_cast<int>(k);
    } else if (row.level == pass.openLevel + 1) {
      type = Progress::Next;
    } else if (row.level > pass.openLevel) {
      type = Progress::Close;
    }
    // Last is tested before First, so a pass with a single level still gets the bonus store gauge.
    const Kind kind = k + 1 == levels.size() ? Kind::Last : k == 0 ? Kind::First : Kind::Middle;
    auto* item = Instantiate<DungeonPassItem>(DungeonPassItem::kPath, dungeonPassParent->node());
    item->SetItem(*this, static_cast<int>(k), step, kind, type, row, skip);
    m_items.emplace_back(item);
  }
  Instantiate<DungeonPassGoldItem>(DungeonPassGoldItem::kPath, dungeonPassParent->node())->SetItem(*this);
  CalcNowReward();
  // Once BuyEffect has set the flag, a rebuild leaves the scroll position alone.
  if (!m_buyScrollEffect) OnClickMoveScrollNowDungeonPass();
}

// Tests for the empty text before writing, so the last time shown stays on the label when the
// season ends.
Routine DungeonPassDialog::CorSeasonTime(int64_t endsAt) {
  while (true) {
    const std::string left = GetRemainTimeText(endsAt, 1);
    if (left.empty()) co_return;
    EventTime->SetText(left);
    co_await Seconds(1);
  }
}

// Points m_nowLevel at the first claimable level, ahead of the level in progress that SetData
// chose. With nothing to claim, m_nowLevel is left as it was and the shortcut button is hidden.
void DungeonPassDialog::CalcNowReward() {
  const std::optional<size_t> claimable = FirstClaimable();
  dungeonPassRewardButton->SetActive(claimable.has_value());
  if (claimable) m_nowLevel = static_cast<int>(*claimable);
}

void DungeonPassDialog::OnClickMoveScrollNowDungeonPass() {
  // Also covers an empty list, where no index is valid.
  if (m_nowLevel < 0 || static_cast<size_t>(m_nowLevel) >= m_items.size()) return;
  const DungeonPassInfo& pass = Pass();
  const auto levels = Levels();
  const tables::DungeonReward* open = Tables().dungeonPassTable().FindDungeonPassReward(pass.tableId, pass.openLevel);
  // Done means that the last level is open and its threshold has been reached. With no reward left
  // either, the view goes to the end, where the gold mine is; otherwise it centres on m_nowLevel.
  const bool allDone = pass.openLevel >= levels.size() && open && pass.point >= open->point;
  if (!FirstClaimable() && allDone) return scroll->ScrollToEnd();
  scroll->CenterOn(*m_items[static_cast<size_t>(m_nowLevel)]->node()->Get<ui::Box>());
}

// dungeonPassBuy works once: it is cleared as it is read, so the effect is replayed a single time
// per purchase. Otherwise the owned tag simply follows the premium flag.
void DungeonPassDialog::BuyEffect() {
  DungeonPassInfo& pass = Pass();
  if (pass.dungeonPassBuy) {
    pass.dungeonPassBuy = false;
    m_buyScrollEffect = true;
    return Replay(dungeonPassIdleEffect);
  }
  dungeonPassIdleEffect->SetActive(pass.dungeonPassPremium);
}

// The request carries the level and the side but not the cell, so the cell's index is kept for the
// reply. The level travels as one byte and must not exceed 255.
void DungeonPassDialog::OnReward(int itemNumber, int32_t level, bool premium) {
  m_refreshNumber = itemNumber;
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestDungeonReward({.level = static_cast<uint8_t>(level), .premium = premium},
                                    {this, &DungeonPassDialog::OnOpenDungeonPassReward});
}

void DungeonPassDialog::OnOpenDungeonPassReward(const Response<protocol::SC_DUNGEON_REWARD>& response) {
  // Hidden before the result is looked at, so that a failed request doesn't leave the loading
  // display up.
  Loading::Instance().Hide();
  if (!response.ok()) return;
  const protocol::SC_DUNGEON_REWARD& reply = response.reply;
  DungeonPassInfo& pass = Pass();
  // Both reward lists have to be updated before the cell is redrawn and CalcNowReward searches
  // them.
  pass.DungeonPassRewardCheck(reply.rewardLevel);
  pass.DungeonPassRewardPremiumCheck(reply.rewardPremium);
  // A negative index turns into a huge one in the cast and fails this test as well.
  if (static_cast<size_t>(m_refreshNumber) < m_items.size()) {
    m_items[static_cast<size_t>(m_refreshNumber)]->DungeonPassItemRewardCheck();
  }
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(reply.rewardItem.itemId);
  using Category = tables::ItemInfoTable::ItemCategory;
  if (item && item->category == Category::Account) UserData().questListData.ApplyTitleData(item->id);
  CalcNowReward();
  if (Lobby* lobby = Lobby::Current()) {
    lobby->NoticeUIInit();
    lobby->RefreshViewModel();
  }
  // Other rewards end here. A box goes on to its opening scene: the reply is stored for it first,
  // then this dialog is hidden and named as the one to return to.
  if (!item || item->category != Category::Box) return;
  ClientData::Instance().DungeonPassBoxDataSet(reply);
  auto opening = std::make_shared<OrvaneBoxOpenSceneData>(item->id, 1, LobbySceneOpenType::ReturnScene);
  opening->ReturnActiveDialog = this;
  DialogManager::Instance().DialogHide(this);
  MainController::Instance().OnSceneChangeUIData(SceneType::BoxOpen, opening, OpenSceneType::DungeonPass);
}

void DungeonPassDialog::OnUnlock() {
  // The points are widened to 64 bits before the multiplication, so the product can't overflow 32
  // bits. 50 missing points at 2 gems each cost 100.
  const int64_t cost = int64_t{m_skipDungeonPassChangePoint} * m_skipDungeonPassChangeGem;
  MessageDialog::DoModal(Etc("DungeonPassCompletePopupText", cost), "", MessageDialog::BtnType::OkCancel,
                         {this, [this, cost] {
                            // The gems are compared when the player confirms, not when the
                            // question opens, and against the same cost that the question showed.
                            if (UserData().moneyData.gems < cost) {
                              MessageDialog::DoModal(Etc("popupBoxBuySkin"), "", MessageDialog::BtnType::OkCancel,
                                                     {this, [this] {
                                                        // Checked before closing, so without a lobby the
                                                        // dialog stays open instead of closing with no shop
                                                        // to go to.
                                                        if (!Lobby::Current()) return;
                                                        Close();
                                                        OpenShopResources();
                                                      }});
                              return;
                            }
                            Loading::Instance().Show(LoadingType::Data);
                            // The request names neither a level nor a price; the answer is applied
                            // to the account in OnDungeonPassUnlock.
                            GameServer().RequestDungeonPassUnlock({this, &DungeonPassDialog::OnDungeonPassUnlock});
                          }});
}

void DungeonPassDialog::OnDungeonPassUnlock(const Response<protocol::SC_DUNGEON_UNLOCK>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  Pass().ApplyDungeonPassUnlock(response.reply);
  if (Lobby* lobby = Lobby::Current()) {
    lobby->NoticeUIInit();
    lobby->RefreshViewModel();
  }
  // New points can move several levels to another state and shift the level for sale, so one cell
  // isn't enough here.
  SetData(true);
}

// Reached from a level's claim button and from the gold mine cell. It does nothing once the
// premium pass is owned.
void DungeonPassDialog::DungeonPassBuy() {
  if (Pass().dungeonPassPremium) return;
  const uint32_t shopId = Pass().dungeonPassShopID;
  PurchaseDetailDialog::DoModal(shopId,
                                {this,
                                 [this, shopId] {
                                   const tables::ShopList* row = Tables().shopItemTable().FindItem(shopId);
                                   if (!row || row->payType != tables::ShopItemTable::PayType::Item) return;
                                   Loading::Instance().Show(LoadingType::Data);
                                   GameServer().RequestItemBuy(
                                       {.shopId = shopId, .applySale = UserData().userEvent.SaleItemCheck(shopId)},
                                       {this, &DungeonPassDialog::OnItemBuy});
                                 }},
                                false);
}

void DungeonPassDialog::OnItemBuy(const Response<protocol::SC_SHOP_BUY_ITEM>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  ApplyPassPurchase(response.reply);
  // Comes before SetData here, the reverse of DoModal: if the purchase has set dungeonPassBuy, the
  // rebuild then leaves the list where the player was.
  BuyEffect();
  SetData(true);
  if (Lobby* lobby = Lobby::Current()) lobby->RefreshViewModel();
}

// The gauge column and the waiting row share one place; RefreshData shows one of them at a time,
// and CorTime hides both when its time runs out.
void MainMenuDungeonPass::Build(theme::Kit& ui) {
  ui.Root().Name("MainMenuDungeonPass");
  ui::Item button = ui.Button(theme::kPanel).Name("DungeonPass").Vertical().Width(360).Padding(16, 12).Gap(6);
  button.OnClick(this, &MainMenuDungeonPass::OnClickDungeonPass).Holds([&] {
    ui.Row().Gap(8).Holds([&] {
      ui.Emoji("🗝️", 36);
      Title = ui.Label(theme::Left(theme::kStrong)).OneLine();
    });
    DungeonPassOnEffectActive = ui.Badge().Hidden();
    DungeonPassOnActive = ui.Column().Gap(4).Holds([&] {
      DungeonPassSlider = ui.ProgressBar(theme::kAmberColor, 20);
      DungeonPassNowCount = ui.Label(theme::kSmall).OneLine();
    });
    DungeonPassOffActive = ui.Row().Gap(6).Hidden().Holds([&] {
      ui.Emoji("⏳", 24);
      Time = ui.Label(theme::Left(theme::kSmall)).OneLine();
    });
  });
}

// Picks the first state that fits: pre-season, everything done, a level in progress, or the wait
// for the next level. Two of them start a countdown, so the old one is stopped first.
void MainMenuDungeonPass::RefreshData() {
  StopRoutines();
  const DungeonPassInfo& pass = Pass();
  Title->SetText(Etc("UiDungeonpassTitle"));
  if (pass.dungeonPassPreseason) {
    DungeonPassSlider->SetValue(0);
    DungeonPassOnActive->SetActive(false);
    DungeonPassOffActive->SetActive(true);
    Title->SetColor(theme::kMutedColor);
    StartRoutine(CorTime(pass.resetTime));
    return;
  }
  Title->SetColor(theme::kTextColor);
  DungeonPassOnEffectActive->SetActive(FirstClaimable().has_value());
  const tables::DungeonPassTable& table = Tables().dungeonPassTable();
  const auto levels = Levels();
  const tables::DungeonReward* open = table.FindDungeonPassReward(pass.tableId, pass.openLevel);
  const tables::DungeonReward* pointRow = table.FindDungeonPassRewardPoint(pass.tableId, pass.point);
  const int32_t rate = ConstantOf(Constant::DUNGEONPASS_PAYBACK_RATE);
  const int32_t capacity = std::max(1, ConstantOf(Constant::DUNGEONPASS_STORAGE_SIZE));
  DungeonPassOnActive->SetActive(true);
  DungeonPassOffActive->SetActive(false);
  // The same test for a finished pass as in the dialog's scroll; from here on the button shows the
  // store instead of a level.
  if (pass.openLevel >= levels.size() && open && pass.point >= open->point) {
    DungeonPassNowCount->SetText(std::to_string(pass.storage * rate) + " / " + std::to_string(capacity * rate));
    DungeonPassSlider->SetValue(static_cast<float>(pass.storage) / static_cast<float>(capacity));
    return;
  }
  if (open && pointRow && pass.point < open->point) {
    const tables::DungeonReward* previous =
        pointRow->level > 1 ? table.FindDungeonPassReward(pass.tableId, pointRow->level - 1) : nullptr;
    // Level 1 has no predecessor and counts from 0. With thresholds of 100 and 150, 130 points
    // read "130/150" and fill (130 - 100) / 50 = 0.6.
    const int32_t base = previous ? previous->point : 0;
    DungeonPassNowCount->SetText(std::to_string(pass.point) + "/" + std::to_string(pointRow->point));
    DungeonPassSlider->SetValue(DungeonPassFill(pass.point, base, pointRow->point - base));
    return;
  }
  // Also reached when the table has no row for the open level or for the points.
  DungeonPassOnActive->SetActive(false);
  DungeonPassOffActive->SetActive(true);
  StartRoutine(CorTime(pass.updateTime));
}

// When the time is up both parts are hidden, and they stay so until the next RefreshData.
Routine MainMenuDungeonPass::CorTime(int64_t time) {
  while (true) {
    const std::string left = GetRemainTimeText(time, 0);
    if (left.empty()) {
      DungeonPassOnActive->SetActive(false);
      DungeonPassOffActive->SetActive(false);
      co_return;
    }
    Time->SetText(left);
    co_await Seconds(1);
  }
}

void MainMenuDungeonPass::OnClickDungeonPass() {
  AfterTap(*this, {this, [] {
                     // The pre-season is checked when the callback runs, so the account's state at
                     // that moment decides.
                     if (!Pass().dungeonPassPreseason) DungeonPassDialog::DoModal();
                   }});
}

}  // namespace orvane::lobby
