/*
 * Runs the crafting of a fort, from the hero slots in its popup to the dialog that shows what was
 * collected. BaseCraftInit loads the tab from the popup and the account; after that, slot taps and
 * server replies change the slots and craft state, and CraftTimeLoop turns the passing time into
 * the stack, the countdown and the button's meaning. A hero picked in the list travels by events:
 * from the list item to its dialog, and from there to the tab. Replies are applied to the account
 * before the tab is redrawn, and the tab is touched only while it is active. The free functions at
 * the top hold the time and stack rules that the fort cell uses as well.
 */
#include "lobby/collection/fort_craft.h"

#include <algorithm>

#include "client/account/reply_lists.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/templates.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "core/lists.h"
#include "core/text.h"
#include "lobby/collection/collection_events.h"
#include "lobby/rewards/item_looks.h"
#include "lobby/shell/lobby.h"
#include "protocol/records/collection.h"
#include "tables/const_data_table.h"
#include "tables/lobby/base_craft_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::lobby {
namespace {

// Hero lists here are kept at this length, with 0 for an empty slot.
constexpr size_t kSlots = 3;
// How long the glow shows on a picked hero before the choice is published.
constexpr float kPickSeconds = 0.4f;
constexpr float kCountUpSeconds = 0.5f;
// Ten steps over half a second make one step every 0.05 seconds.
constexpr int32_t kCountUpSteps = 10;

// An unknown hero gives an empty sprite instead of a failure.
Sprite HeroPicture(uint32_t heroId) {
  const tables::CharacterInfo* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(heroId);
  return hero ? SpriteOf(hero->collectionAtlasName, hero->collectionImageNameInAtlas) : Sprite{};
}

// A hero missing from the collection counts as grade 0, so the caller needs no null check.
int32_t HeroGrade(uint32_t heroId) {
  const UserCharacterItemPtr hero = MyCollection().FindCharacterItemWithID(heroId);
  return hero ? hero->grade : 0;
}

}  // namespace

// The time between two rewards, in seconds: callers multiply it by kTicksPerSecond before
// comparing it with server times.
int32_t CraftRewardTick() {
  return Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::BASECRAFT_REWARD_TICK);
}

// The table's constant plus the bonus of the Extend option at the level held in the first entry of
// upgradeLevelList. A constant of 10 and a bonus of 2 give 12. Without a craft record the level
// counts as 0, and without an option row the bonus is 0.
int32_t CraftMaxStack(uint32_t baseId) {
  const UserCraftDataPtr craft = MyCollection().FindCraftItemWithType(baseId);
  const tables::BaseCraftOption* extend = Tables().baseCraftTable().FindCraftOption(
      tables::BaseCraftTable::CraftOption::Extend, craft ? ValueAt(craft->upgradeLevelList, 0) : 0);
  return Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::BASECRAFT_REWARD_MAXSTACK) +
         (extend ? extend->min : 0);
}

// Counts whole ticks since updateTime, up to the limit. With a tick of 600 seconds, 1500 seconds
// give 2 rewards and 599 give none. The tick is raised to at least 1 so that the division cannot
// be by zero, and the limit is applied in 64 bits before the result is narrowed.
int32_t StackedRewards(const UserCraftData& craft, int32_t maxStack) {
  const int64_t span = int64_t{std::max(CraftRewardTick(), 1)} * kTicksPerSecond;
  return static_cast<int32_t>(std::min<int64_t>((ServerNow() - craft.updateTime) / span, maxStack));
}

// The notice is timed for the moment the stack is full: with a tick of 600 seconds and a limit of
// 12, that is 7200 seconds after updateTime. The fort's id serves as the notification's id, so
// cancelling first leaves one notice per fort.
void ScheduleCraftNotice(uint32_t baseId, int64_t updateTime) {
  const MainController& controller = MainController::Instance();
  const auto id = static_cast<int32_t>(baseId);
  controller.CancelLocalNotification(id);
  controller.SetLocalNotification(id, Etc("MsgPushBaseCraftCompleateTitle"), Etc("MsgPushBaseCraftCompleateDesc"),
                                  updateTime + int64_t{CraftRewardTick()} * CraftMaxStack(baseId) * kTicksPerSecond);
}

void CollectionBasePopupCraft::Build(theme::Kit& ui) {
  ui.Root().Name("CollectionBasePopupCraft").Fill();
  ui.Column().Fill().Gap(14).AlignItems(ui::Align::Center).Holds([&] {
    ui.Row().Gap(theme::kGap).Holds([&] {
      CraftNameText = ui.Label(theme::kHeading);
      CraftRankText = ui.Label(theme::Colored(theme::kHeading, theme::kActionColor)).Name("CraftRank");
      for (CraftRewardCardUI& card : BaseCraftRewardCardList) {
        card.CraftRewardItemActive = ui.Well().Gap(8).Holds([&] {
          card.CraftRewardImage = ui.Icon(40);
          card.CraftRewardName = ui.Label(theme::kSmall);
        });
      }
    });
    BaseCraftToolTipText = ui.Label(theme::kSmall);
    LockActive = ui.Label(theme::kBody).Hidden();
    BaseCraftHeroActive = ui.Row().Gap(40).Holds([&] {
      for (size_t slot = 0; slot < kSlots; ++slot) {
        BaseCraftHeroSlot& view = BaseCraftHeroSlots.at(slot);
        // The handler runs long after this loop has ended, so it captures the slot number by
        // value.
        ui.Stack()
            .Size(200, 220)
            .Name("CraftSlot" + std::to_string(slot))
            .OnClick(this, [this, slot] { OnClickHeroSlotButton(static_cast<int32_t>(slot)); })
            .Holds([&] {
              ui.Well().Fill();
              view.HeroAddButtonActive = ui.Emoji("➕", 80);
              view.HeroImage = ui.Image().Size(170).Hidden();
              view.HeroLevelText = ui.Label(theme::kOutlined).Anchor(ui::kTopLeft).Hidden();
              view.CancelButtonActive = ui.Emoji("✖️", 40).Anchor(ui::kTopRight).Hidden();
            });
      }
    });
    BaseCraftTimeActive = ui.Row().Gap(12).Hidden().Holds([&] {
      BaseCraftStackText = ui.Label(theme::kStrong).Name("CraftStack");
      BaseCraftTimeText = ui.Label(theme::kStrong).Name("CraftTime");
    });
    ui.Row().Gap(theme::kGap).Holds([&] {
      BaseCraftAutoSelectButton =
          ui.Button(Etc("CraftButtonNameAuto"), theme::kQuiet).Name("CraftAuto").OnClick(this, [this] {
            OnClickAutoSelect();
          });
      // The label starts empty because its text depends on the craft state: BaseCraftButtonInit
      // writes the start text, and CraftTimeLoop the progress and reward texts.
      BaseCraftButton = ui.Button("", theme::kAction)
                            .Name("CraftButton")
                            .LabelInto(BaseCraftButtonText)
                            .OnClick(this, &CollectionBasePopupCraft::OnClickReward);
    });
  });
}

// The result of the search is dereferenced unchecked, so the tab must sit somewhere below a
// CollectionBasePopup.
CollectionBasePopup& CollectionBasePopupCraft::BasePopup() const { return *node()->FindAbove<CollectionBasePopup>(); }

void CollectionBasePopupCraft::OnEnabled() {
  // Published when the hero list closes without a choice; the remembered slot then goes back to
  // the first.
  EventAggregator::Subscribe<events::BaseCraftSlotCancel>(this, [this](const auto&) { m_clickSlotIndex = 0; });
  EventAggregator::Subscribe<events::BaseCraftCharItemInDialog>(
      this, [this](const events::BaseCraftCharItemInDialog& chosen) { OnHeroSlotDataIn(chosen.charID); });
}

// Heroes chosen but never set to work are let go.
void CollectionBasePopupCraft::OnDisabled() {
  StopRoutines();
  // Heroes at work keep their slots when the tab closes. The others are released one by one before
  // the list is cleared, as their ids are still needed for that.
  if (m_craftState != CraftState::Play && m_baseCraftEquipCharList) {
    for (const uint32_t hero : m_baseCraftEquipCharList->CharIDList) MyCollection().CraftCharcterOutCharacter(hero);
    m_baseCraftEquipCharList->CharIDList = std::vector<uint32_t>(kSlots);
    // The tab's own copy is cleared along with the shared list, so that the two agree.
    m_heroSlotId = m_baseCraftEquipCharList->CharIDList;
  }
  EventAggregator::Unsubscribe<events::BaseCraftSlotCancel>(this);
  EventAggregator::Unsubscribe<events::BaseCraftCharItemInDialog>(this);
}

namespace {

// The text key that names what a reward icon stands for.
std::string_view CraftItemNameText(int32_t number) {
  // 5 and any other number not listed here take the default text.
  switch (number) {
    case 1: return "UiCraftRewardIconWeapon";
    case 2: return "UiCraftRewardIconArmor";
    case 3: return "UiCraftRewardIconAccessory";
    case 4: return "UiCraftRewardIconMoney";
    case 6: return "InfoHero";
    default: return "InfoBase";
  }
}

}  // namespace

// There is a fixed set of cards: those beyond the fort's reward numbers are hidden, and numbers
// beyond the last card are not shown. The number picks both the icon and the name, so 4 gives
// icon_reward4 and the money text.
void CollectionBasePopupCraft::BaseCraftRewardCardListDataSet() {
  const CollectionBasePopup& popup = BasePopup();
  const std::vector<int32_t>& numbers = popup.BaseCraftRewardIdxList;
  for (size_t i = 0; i < BaseCraftRewardCardList.size(); ++i) {
    const CraftRewardCardUI& card = BaseCraftRewardCardList[i];
    card.CraftRewardItemActive->SetActive(i < numbers.size());
    if (i >= numbers.size()) continue;
    card.CraftRewardImage->SetSprite(SpriteOf("UI", Format("icon_reward{0}", numbers[i])));
    card.CraftRewardImage->SetColor(popup.CraftRewardColor);
    card.CraftRewardName->SetText(Etc(CraftItemNameText(numbers[i])));
  }
}

// Reads the popup's fort id, level and table row, so the popup must have set them before this
// call. The lock and the slots are settled before BaseCraftSetData, because the button's
// visibility and colour are worked out from them.
void CollectionBasePopupCraft::BaseCraftInit() {
  const CollectionBasePopup& popup = BasePopup();
  m_baseId = popup.BaseId;
  m_userCraftItem = MyCollection().FindCraftItemWithType(m_baseId);
  m_craftMaxStack = CraftMaxStack(m_baseId);
  // A fort without a table row counts as locked. With a start level of 3, level 2 is locked and
  // level 3 is open.
  m_lockActive = !popup.BaseInfoTable || popup.BaseLevel < popup.BaseInfoTable->baseCraftStartLevel;
  const std::string name = popup.BaseInfoTable ? BaseText(popup.BaseInfoTable->nameAlias) : "";
  CraftNameText->SetText(name);
  LockActive->SetActive(m_lockActive);
  if (popup.BaseInfoTable)
    LockActive->SetText(Etc("CollectionLabelTextCraftOpen", popup.BaseInfoTable->baseCraftStartLevel));
  BaseCraftHeroActive->SetActive(!m_lockActive);
  m_baseCraftEquipCharList = MyCollection().FindCraftClientEquipData(m_baseId);
  if (m_baseCraftEquipCharList) {
    // A short list is filled up with empty slots and a longer one cut, as the code below expects
    // three entries.
    m_baseCraftEquipCharList->CharIDList.resize(kSlots);
    m_heroSlotId = m_baseCraftEquipCharList->CharIDList;
  }
  BaseCraftSetData(false);
  HeroSlotInitData();
  // On opening, the rank comes from the flag stored in the craft record instead of from the heroes
  // in the slots.
  HeroSlotListGradeSum(m_userCraftItem ? m_userCraftItem->flag : 0);
}

// Derives the craft state from the record: no record or an equipId of 0 means stopped. It ends in
// BaseCraftButtonInit, which starts or stops the time loop to match.
void CollectionBasePopupCraft::BaseCraftSetData(bool /*start*/) {
  if (!m_userCraftItem) {
    m_craftState = CraftState::Stop;
    BaseCraftTimeActive->SetActive(false);
    BaseCraftButtonInit();
    return;
  }
  m_craftState = m_userCraftItem->equipId != 0 ? CraftState::Play : CraftState::Stop;
  const bool crafting = m_craftState == CraftState::Play;
  BaseCraftToolTipText->SetText(Etc(crafting ? "UiCraftDesc2" : "CollectionLabelTextCraftTip1"));
  BaseCraftTimeActive->SetActive(crafting);
  // CraftTimeLoop repaints the button only when the reward state changes, so going back to None
  // makes its next pass paint it afresh.
  m_craftRewardState = CraftRewardState::None;
  HeroSlotColor();
  BaseCraftButtonInit();
}

void CollectionBasePopupCraft::BaseCraftButtonInit() {
  const bool crafting = m_craftState == CraftState::Play;
  // During crafting the text is left blank for CraftTimeLoop to fill in.
  BaseCraftButtonText->SetText(crafting ? "" : Etc("CraftButtonNameStart"));
  BaseCraftAutoSelectButton->SetActive(!crafting && !m_lockActive);
  BaseCraftButton->SetActive(!m_lockActive);
  // Stopping the loop first makes this method fit to call again and again without a second loop
  // running beside the first.
  StopRoutines("CraftTimeLoop");
  if (crafting) StartRoutine(CraftTimeLoop(), "CraftTimeLoop");
}

// The button looks ready only with three heroes chosen and no crafting under way; one empty slot
// is enough to mute it.
void CollectionBasePopupCraft::HeroSlotColor() {
  const bool ready = !Contains(m_heroSlotId, 0u) && m_craftState != CraftState::Play;
  TintControl(*BaseCraftButton, ready ? kWhite : theme::kMutedColor);
}

void CollectionBasePopupCraft::HeroSlotInitData() {
  for (size_t slot = 0; slot < kSlots; ++slot) {
    const uint32_t hero = ValueAt(m_heroSlotId, slot);
    BaseCraftHeroSlot& view = BaseCraftHeroSlots.at(slot);
    view.HeroAddButtonActive->SetActive(hero == 0);
    view.HeroImage->SetActive(hero != 0);
    view.HeroLevelText->SetActive(hero != 0);
    // The cancel mark goes away while a reward waits, in step with OnClickHeroSlotButton, which
    // refuses taps then.
    view.CancelButtonActive->SetActive(hero != 0 && m_craftRewardState != CraftRewardState::Reward);
    if (hero == 0) continue;
    view.HeroImage->SetSprite(HeroPicture(hero));
    view.HeroLevelText->SetText(Etc("CollectionLabelGrade", HeroGrade(hero)));
  }
}

// Called once the slots have changed: it redraws them, passes the new set on to the account's
// collection, and works out the button colour and rank again.
void CollectionBasePopupCraft::BaseCraftHeroSlotIn() {
  HeroSlotInitData();
  MyCollection().BaseCraftFindEquipID(m_baseId, m_heroSlotId);
  uint8_t gradeSum = 0;
  // Empty slots add nothing, so grades 5 and 7 beside an empty slot make 12.
  for (const uint32_t hero : m_heroSlotId) gradeSum = static_cast<uint8_t>(gradeSum + (hero ? HeroGrade(hero) : 0));
  HeroSlotColor();
  HeroSlotListGradeSum(gradeSum);
}

// When no table row fits the sum, the rank is hidden so that an earlier one does not stay on show.
void CollectionBasePopupCraft::HeroSlotListGradeSum(int32_t gradeSum) {
  const tables::BaseCraftGrade* row = Tables().baseCraftTable().FindCraftGradeData(gradeSum);
  CraftRankText->SetActive(row != nullptr);
  if (row) CraftRankText->SetText(row->rewardGrade);
}

// An empty slot opens the hero list and a filled one gives its hero back. Nothing happens while a
// reward waits to be collected or the workshop is locked.
void CollectionBasePopupCraft::OnClickHeroSlotButton(int32_t idx) {
  if (m_craftRewardState == CraftRewardState::Reward || m_lockActive) return;
  // Kept for OnHeroSlotDataIn, since the event that brings the chosen hero does not say which slot
  // it is for.
  m_clickSlotIndex = idx;
  // A reference, so that setting it to 0 below empties the slot itself.
  uint32_t& hero = m_heroSlotId.at(static_cast<size_t>(idx));
  if (hero == 0) {
    BaseCraftHeroListDialog::DoModal(m_heroSlotId);
    return;
  }
  MyCollection().CraftCharcterOutCharacter(hero);
  hero = 0;
  // Taking one hero out of running work stops it altogether: a start request with three empty
  // slots is sent, and OnBaseCraftStart redraws the tab when the reply comes.
  if (m_craftState == CraftState::Play) return SendStart(std::vector<uint32_t>(kSlots));
  BaseCraftHeroSlotIn();
}

void CollectionBasePopupCraft::OnHeroSlotDataIn(uint32_t charID) {
  m_heroSlotId.at(static_cast<size_t>(m_clickSlotIndex)) = charID;
  BaseCraftHeroSlotIn();
}

// Fills the empty slots from left to right in the order of the sorted hero list. With 7 in the
// first slot and a list of 7, 4 and 9, all free to work, the slots become 7, 4 and 9. Slots
// already filled are left alone.
void CollectionBasePopupCraft::OnClickAutoSelect() {
  if (!Contains(m_heroSlotId, 0u)) return;
  bool filled = false;
  for (size_t slot = 0; slot < kSlots; ++slot) {
    if (m_heroSlotId[slot] != 0) continue;
    for (const uint32_t id : MyCollection().CharGradeIDSortList()) {
      const UserCharacterItemPtr hero = MyCollection().FindCharacterItemWithID(id);
      // Passes over heroes that are missing, not yet owned or at work. The last test looks at the
      // slots as they stand now, so a hero placed a moment ago is not taken twice.
      if (!hero || hero->grade == 0 || hero->craftEquip || Contains(m_heroSlotId, id)) continue;
      m_heroSlotId[slot] = id;
      m_clickSlotIndex = static_cast<int32_t>(slot);
      filled = true;
      break;
    }
  }
  // The redraw waits until the slots are done, and is left out when no hero fitted.
  if (filled) BaseCraftHeroSlotIn();
}

// One button serves two purposes: it collects when a reward is ready and otherwise starts the
// work. Before the first reward, or with a slot empty, it does nothing.
void CollectionBasePopupCraft::OnClickReward() {
  if (m_craftRewardState == CraftRewardState::Wait || Contains(m_heroSlotId, 0u)) return;
  if (m_craftRewardState == CraftRewardState::Reward) {
    Loading::Instance().Show(LoadingType::Data);
    GameServer().RequestSupplyEnd({m_baseId}, {this, &CollectionBasePopupCraft::OnBaseCraftEnd});
    return;
  }
  SendStart(m_heroSlotId);
}

// Both starts and stops the work, depending on whether the list holds heroes or zeros. The
// callback keeps its own copy of the list, so the reply is applied with the heroes that were sent,
// even if the slots have changed since.
void CollectionBasePopupCraft::SendStart(std::vector<uint32_t> heroes) {
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestSupplyStart({m_baseId, {heroes.begin(), heroes.end()}},
                                  {this, [this, heroes](const Response<protocol::SC_BASE_CRAFT_START>& response) {
                                     OnBaseCraftStart(response, heroes);
                                   }});
}

// Answers a start as well as a stop; the reply's equipId tells them apart, and 0 means that no
// work is running.
void CollectionBasePopupCraft::OnBaseCraftStart(const Response<protocol::SC_BASE_CRAFT_START>& response,
                                                std::vector<uint32_t> heroes) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  const protocol::SC_BASE_CRAFT_START& reply = response.reply;
  ServerTimeRefresh(reply.serverTime);
  const bool started = reply.equipId != 0;
  if (!started) heroes = std::vector<uint32_t>(kSlots);
  MyCollection().ApplyProtocol(reply, heroes);
  // A stop needs this cancel, because ScheduleCraftNotice, which cancels as well, runs only after
  // a start.
  MainController::Instance().CancelLocalNotification(static_cast<int32_t>(reply.baseId));
  if (started) ScheduleCraftNotice(reply.baseId, reply.updateTime);
  if (!active()) return;
  // Looked up again because the record held here may be null or date from before the reply.
  m_userCraftItem = MyCollection().FindCraftItemWithType(m_baseId);
  m_heroSlotId = heroes;
  BaseCraftSetData(true);
  BaseCraftHeroSlotIn();
}

// Collecting does not end the work. The notice is set anew from the reply's updateTime, and
// BaseCraftSetData restarts the loop for the next rewards.
void CollectionBasePopupCraft::OnBaseCraftEnd(const Response<protocol::SC_BASE_CRAFT_END>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  const protocol::SC_BASE_CRAFT_END& reply = response.reply;
  MyCollection().ApplyProtocol(reply);
  CollectionBaseCraftRewardDialog::DoModal(reply);
  ScheduleCraftNotice(reply.baseId, reply.updateTime);
  if (Lobby* lobby = Lobby::Current()) lobby->NoticeUIInit();
  // The account, the reward dialog and the notice are dealt with whether or not the tab is still
  // open; the rest redraws the tab.
  if (!active()) return;
  BaseCraftSetData(false);
  HeroSlotListGradeSum(reply.craftFlag);
  BasePopup().BaseNoticeDefine();
}

// Runs while the work goes on. Texts are written on every pass, but the button and the cancel
// marks only when the reward state changes.
Routine CollectionBasePopupCraft::CraftTimeLoop() {
  const int64_t tick = int64_t{std::max(CraftRewardTick(), 1)} * kTicksPerSecond;
  while (m_craftState == CraftState::Play && m_userCraftItem) {
    const int64_t start = m_userCraftItem->updateTime;
    const int32_t elapsed = StackedRewards(*m_userCraftItem, m_craftMaxStack);
    const bool full = elapsed >= m_craftMaxStack;
    BaseCraftStackText->SetText(Format("{0} / {1}", elapsed, m_craftMaxStack));
    // Counts down to the next whole tick. With a tick of 600 seconds and 1500 gone, 2 rewards are
    // stacked, the next falls at 1800, and 300 seconds are left. With a full stack a fixed text
    // takes the countdown's place.
    const int64_t next = start + tick * (full ? m_craftMaxStack : elapsed + 1);
    const std::string left = full ? Etc("UiCraftDescRewardFull") : TimePlus(next - ServerNow());
    BaseCraftTimeText->SetText("(" + std::string(Trim(left)) + ")");
    // Waiting lasts only until the first tick is complete; from then on there is something to
    // collect, even while the stack still grows.
    const bool waiting = ServerNow() < start + tick;
    if (waiting && m_craftRewardState != CraftRewardState::Wait) {
      m_craftRewardState = CraftRewardState::Wait;
      BaseCraftButtonText->SetText(Etc("CraftButtonNameProgress"));
      TintControl(*BaseCraftButton, theme::kMutedColor);
      for (BaseCraftHeroSlot& view : BaseCraftHeroSlots) view.CancelButtonActive->SetActive(true);
    } else if (!waiting && m_craftRewardState != CraftRewardState::Reward) {
      m_craftRewardState = CraftRewardState::Reward;
      BaseCraftButtonText->SetText(Etc("CraftButtonNameRewardOn"));
      TintControl(*BaseCraftButton, theme::kHealthColor);
      // With a reward ready the heroes cannot be taken out, so their cancel marks go.
      for (BaseCraftHeroSlot& view : BaseCraftHeroSlots) view.CancelButtonActive->SetActive(false);
    }
    co_await Seconds(1);
  }
}

// The rewards are filled in before the dialog is shown.
CollectionBaseCraftRewardDialog* CollectionBaseCraftRewardDialog::DoModal(const protocol::SC_BASE_CRAFT_END& reply) {
  auto& dialog = Create<CollectionBaseCraftRewardDialog>();
  dialog.SetData(reply);
  dialog.Show();
  return &dialog;
}

void CollectionBaseCraftRewardDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("UiCraftRewardTitle"), {this, &CollectionBaseCraftRewardDialog::Close}, [&] {
      listParent = ui.Row().Gap(theme::kGap).Justify(ui::Align::Center).Name("CraftRewards");
      ui.Buttons([&] {
        ui.Button(Etc("ButtonInfoConfirm")).Name("Confirm").OnClick(this, &CollectionBaseCraftRewardDialog::Close);
      });
    }).Width(1100);
}

void CollectionBaseCraftRewardDialog::SetData(const protocol::SC_BASE_CRAFT_END& reply) {
  // The reply states separately how many rewards it carries, so the list is read together with
  // that count.
  for (const protocol::REWARD_ITEM& item : Counted(reply.rewardItem, reply.rewardCnt)) {
    auto* reward =
        AssetManager::CreateObject<CollectionBaseCraftRewardItem>(CollectionBaseCraftRewardItem::kPath, listParent);
    if (reward) reward->SetData(item);
  }
}

void CollectionBaseCraftRewardItem::Build(theme::Kit& ui) {
  ui.Root().Name("CollectionBaseCraftRewardItem");
  ui.Column().Gap(8).AlignItems(ui::Align::Center).Holds([&] {
    ui.Stack().Holds([&] {
      glow = ui.Emoji("✨", 150).Hidden();
      cell = ui.RewardCell(132);
    });
    rewardCount = ui.Label(theme::kStrong).Name("RewardCount");
    EventModeRewardText = ui.Label(theme::Colored(theme::kSmall, theme::kActionColor)).Hidden();
  });
}

// An item without a table row gets an empty picture but still shows its count. The count is kept
// because CountUp adds to it.
void CollectionBaseCraftRewardItem::SetData(const protocol::REWARD_ITEM& item) {
  EventModeRewardText->SetActive(false);
  const tables::ItemList* row = Tables().iteminfoTable().FindItem(item.itemId);
  cell->Set(row ? ItemPicture(*row) : Sprite{}, 0);
  m_stackCount = item.stack;
  rewardCount->SetText(std::to_string(m_stackCount));
}

// SetData has to come first, since the bonus is counted up from the number it stored.
void CollectionBaseCraftRewardItem::SetAddData(const protocol::REWARD_ITEM& item) { StartRoutine(CountUp(item.stack)); }

// With 10 in stock and 5 added, step 3 shows 11 and step 9 shows 14, as fractions are cut off. The
// loop stops at nine tenths, so the line after it writes the exact total of 15.
Routine CollectionBaseCraftRewardItem::CountUp(int32_t added) {
  EventModeRewardText->SetText(Etc("EventModeBonusRewardText") + " x2");
  EventModeRewardText->SetActive(true);
  rewardCount->SetColor(theme::kActionColor);
  for (int32_t step = 0; step < kCountUpSteps; ++step) {
    const float share = static_cast<float>(step) / static_cast<float>(kCountUpSteps);
    rewardCount->SetText(std::to_string(m_stackCount + static_cast<int32_t>(static_cast<float>(added) * share)));
    co_await Seconds(kCountUpSeconds / static_cast<float>(kCountUpSteps));
  }
  rewardCount->SetText(std::to_string(m_stackCount + added));
}

BaseCraftHeroListDialog* BaseCraftHeroListDialog::DoModal(const std::vector<uint32_t>& slots) {
  auto& dialog = Create<BaseCraftHeroListDialog>();
  dialog.SetData(slots);
  dialog.Show();
  return &dialog;
}

void BaseCraftHeroListDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("UiCraftHeroListTitle"), {this, &BaseCraftHeroListDialog::Close}, [&] {
      ui.Scroll([&] { CharListParent = ui.Grid({200, 240}).Columns(6).Name("CraftHeroList"); }).Height(720);
    }).Width(1400);
}

// Passes an item's choice on to the tab under a second event and closes the dialog. The flag is
// set before Close, so that OnDisabled does not take the closing for a cancel.
void BaseCraftHeroListDialog::OnEnabled() {
  m_clickHero = false;
  EventAggregator::Subscribe<events::BaseCraftCharItemListItem>(
      this, [this](const events::BaseCraftCharItemListItem& chosen) {
        m_clickHero = true;
        EventAggregator::Publish(events::BaseCraftCharItemInDialog{chosen.charID});
        Close();
      });
}

void BaseCraftHeroListDialog::OnDisabled() {
  // Closed without a choice, the dialog tells the tab to forget the slot it had remembered.
  if (!m_clickHero) EventAggregator::Publish(events::BaseCraftSlotCancel{});
  m_clickHero = true;
  EventAggregator::Unsubscribe<events::BaseCraftCharItemListItem>(this);
}

// The slots are handed to each item, so that heroes already chosen but not yet at work show as
// taken.
void BaseCraftHeroListDialog::SetData(const std::vector<uint32_t>& slots) {
  for (const uint32_t id : MyCollection().CharGradeIDSortList()) {
    auto* hero = AssetManager::CreateObject<BaseCraftHeroListItem>(BaseCraftHeroListItem::kPath, CharListParent);
    if (hero) hero->InitData(id, slots);
  }
}

void BaseCraftHeroListItem::Build(theme::Kit& ui) {
  ui.Root().Name("BaseCraftHeroListItem").Size(190, 230);
  ui.Stack().Fill().OnClick(this, &BaseCraftHeroListItem::OnClick).Holds([&] {
    selectGlow = ui.Emoji("✨", 200).Hidden();
    heroImage = ui.Portrait(170);
    levelText = ui.Label(theme::kOutlined).Anchor(ui::kTopLeft);
    blackImg = ui.Tag(Etc("UiCraftHeroAtWork"), theme::kOtherShadeColor).Anchor(ui::kBottom).Hidden();
  });
}

// Sorts the hero into one of three states: not owned, free, or taken. The widgets are reset first,
// and the glow stays off until a click.
void BaseCraftHeroListItem::InitData(uint32_t id, const std::vector<uint32_t>& slots) {
  charID = id;
  node()->name = "CraftHero" + std::to_string(id);
  selectGlow->SetActive(false);
  blackImg->SetActive(false);
  heroImage->Set(HeroPicture(id));
  heroImage->picture->SetGrey(0);
  const UserCharacterItemPtr hero = MyCollection().FindCharacterItemWithID(id);
  const int32_t grade = hero ? hero->grade : 0;
  levelText->SetText(Etc("CollectionLabelGrade", grade));
  levelText->SetActive(grade >= 1);
  // This test comes first because a missing hero has grade 0 here, so the next branch can read the
  // hero without a null check.
  if (grade < 1) {
    m_type = stateType::NoneChar;
    heroImage->picture->SetGrey(1);
  } else if (!hero->craftEquip && !Contains(slots, id)) {
    m_type = stateType::OutChar;
  } else {
    m_type = stateType::InChar;
    blackImg->SetActive(true);
  }
}

void BaseCraftHeroListItem::OnClick() {
  if (m_type != stateType::OutChar) return;
  selectGlow->SetActive(true);
  StartRoutine([id = charID]() -> Routine {
    co_await Seconds(kPickSeconds);
    EventAggregator::Publish(events::BaseCraftCharItemListItem{id});
  });
}

}  // namespace orvane::lobby
