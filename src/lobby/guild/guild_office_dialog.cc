/*
 * Shows one guild mission with its slots, rewards and time, and lets the player join, collect or
 * give up. ConditionOf turns a slot's table row into a requirement with text, picture and a
 * verdict on what the player owns, and each slot card draws that and chooses between a free and a
 * paid join. Requests follow one pattern: show the loading screen, send, hide it, apply the reply,
 * refresh the lobby. A join then rebuilds the slots through an event, while collecting and giving
 * up close the dialog, which tells the office to redraw.
 */
#include "lobby/guild/guild_office_dialog.h"

#include "client/account/account_sprites.h"
#include "client/account/account_texts.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/dialogs/small_dialogs.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "lobby/guild/guild_chat_dialog.h"
#include "lobby/shell/lobby.h"
#include "tables/const_data_table.h"
#include "tables/data_table.h"
#include "tables/guild/guild_mission_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/shop_item_table.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::lobby {

namespace {

using Status = protocol::GuildMissionStatus;
constexpr int32_t kMinutesPerHour = 60;
constexpr float kFreeSlotAlpha = 0.4f;

// Call this after the reply has been applied, so that the lobby refreshes from the new data. There
// may be no current lobby, and then there is nothing to refresh.
void AfterMissionChange() {
  if (Lobby* lobby = Lobby::Current()) {
    lobby->RefreshViewModel();
    lobby->NoticeUIInit();
  }
}

// An unknown hero gives an empty name, so the texts built from it still work.
std::string HeroName(uint32_t heroId) {
  const tables::CharacterInfo* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(heroId);
  return hero ? HeroText(hero->nameAlias) : std::string();
}

// A hero of a grade, perhaps in a skin and with pieces of equipment of some levels: met only when all of it is.
SlotCondition HeroConditionOf(const tables::GuildMissionSlot& slot, uint32_t heroId) {
  const UserCollection& collection = MyCollection();
  const UserCharacterItemPtr hero = collection.FindCharacterItemWithID(heroId);
  // The base requirement is an unlocked hero of at least the asked grade; a hero missing from the
  // collection fails it. The later blocks can only tighten isMet, never restore it.
  SlotCondition condition{
      .isMet = hero && hero->get && hero->grade >= slot.conditionGrade,
      .text = Format("{0} {1}{2}\n", HeroName(heroId), slot.conditionGrade, Etc("PopupGuildMissionConditionNameGrade")),
      .freeName = HeroName(heroId),
      .picture = GetHeroCollectionSkinSprite(heroId, 0)};
  const std::pair<int32_t, int32_t> gear[] = {{slot.conditionEquip1Id, slot.conditionEquip1Lv},
                                              {slot.conditionEquip2Id, slot.conditionEquip2Lv},
                                              {slot.conditionEquip3Id, slot.conditionEquip3Lv}};
  for (size_t index = 0; index < std::size(gear); ++index) {
    const auto [equipId, level] = gear[index];
    // An id below 1 asks for nothing. The index still advances, so a slot that sets only the
    // second piece uses the text with number 2.
    if (equipId < 1) continue;
    const UserEquipPtr owned = collection.FindEquipItemWithType(static_cast<uint32_t>(equipId));
    // The piece must be owned and have reached the level: a piece of grade 5 meets level 5, one of
    // grade 4 does not.
    condition.isMet = condition.isMet && owned && owned->grade >= level;
    condition.text += Etc("PopupGuildMissionSlotConditionDesc" + std::to_string(index + 1), level) + "\n";
  }
  // Without a skin the hero's own name and default picture set above stay in place.
  if (slot.conditionSkin < 1) return condition;
  const auto skinId = static_cast<uint32_t>(slot.conditionSkin);
  condition.isMet = condition.isMet && collection.FindCharacterSkinCheck(heroId, skinId);
  const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(skinId);
  const std::string skinName = skin ? HeroText(skin->nameAlias) : std::string();
  condition.text += skinName + " " + Etc("PopupGuildMissionConditionNameSkin") + "\n";
  // When a skin is asked for, its name and picture replace the hero's, so the free slot shows what
  // is really wanted.
  condition.freeName = skinName;
  condition.picture = GetHeroSkinSprite(heroId, skinId);
  return condition;
}

}  // namespace

// The type of the item behind conditionId decides what is checked. An unknown item or a type
// without a case gives a default SlotCondition. Only forts and heroes fill freeName, the name that
// a free slot shows.
SlotCondition ConditionOf(const tables::GuildMissionSlot& slot) {
  const auto id = static_cast<uint32_t>(slot.conditionId);
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(id);
  if (!item) return {};
  const UserCollection& collection = MyCollection();
  switch (item->type) {
    // A fort needs both to be unlocked and to have the grade. If its table row is missing, the
    // name and picture stay empty but the check still runs.
    case tables::ItemType::Base: {
      const tables::BaseInfo* fort = Tables().baseInfoTable().FindBaseInfo(id);
      const UserBaseItemPtr owned = collection.FindBaseItemWithID(id);
      const std::string name = fort ? BaseText(fort->nameAlias) : std::string();
      return {.isMet = owned && owned->get && owned->grade >= slot.conditionGrade,
              .text = Format("{0} {1}{2}", name, slot.conditionGrade, Etc("PopupGuildMissionConditionNameGrade")),
              .freeName = name,
              .picture = fort ? SpriteOf(fort->collectionAtlasName, fort->collectionImageNameInAtlas) : Sprite()};
    }
    case tables::ItemType::Gold:
      // Having exactly the asked amount is enough. This only compares the balance and takes
      // nothing from it.
      return {.isMet = UserData().moneyData.gold >= slot.conditionCount,
              .text = Format("{0} {1}", slot.conditionCount, Etc("PopupGuildMissionConditionNameGold")),
              .picture = SpriteOf("Shop", "shop_gold3")};
    case tables::ItemType::Cash:
      return {.isMet = UserData().moneyData.gems >= slot.conditionCount,
              .text = Format("{0} {1}", slot.conditionCount, Etc("PopupGuildMissionConditionNameGem")),
              .picture = SpriteOf("Shop", "shop_gem3")};
    case tables::ItemType::ActionCard:
    // Both kinds of card share one check: owning the card is enough, and its grade plays no part.
    case tables::ItemType::DiceCard: {
      const tables::ActionCardData* card = Tables().actionCardDataTable().FindUICard(id);
      const UserCardItemPtr owned = collection.FindCardItem(id);
      return {.isMet = owned && owned->get,
              .text = (card ? Etc(card->nameAlias) : std::string()) + " " + Etc("PopupGuildMissionConditionNameCard"),
              .picture = card ? SpriteOf(card->atlasName(), card->imageNameInAtlas) : Sprite()};
    }
    case tables::ItemType::Character: return HeroConditionOf(slot, id);
    default: return {};
  }
}

// Writes minutes as hours and minutes and leaves out an empty part: 45 gives minutes only, 120
// gives two hours, and 135 gives two hours and 15 minutes. Anything below 1 gets a text of its
// own.
std::string MissionTimeText(int32_t minuteTime) {
  if (minuteTime < 1) return Etc("UiGuildMissionTimerZeroUnder");
  if (minuteTime < kMinutesPerHour) return Etc("MainMenuSlotOpenNeedCostMinTimeText", minuteTime);
  std::string text = Etc("MainMenuSlotOpenNeedCostTimeText", minuteTime / kMinutesPerHour);
  if (minuteTime % kMinutesPerHour != 0) {
    text += " " + Etc("MainMenuSlotOpenNeedCostMinTimeText", minuteTime % kMinutesPerHour);
  }
  return text;
}

void GuildOfficeMemberItem::Build(theme::Kit& ui) {
  ui.Root().Name("GuildOfficeMemberItem").Size(240, 300);
  // The whole card takes the tap, also when the slot is taken; OnClickSlotIn sorts out whether it
  // means anything.
  ui.Well()
      .Fill()
      .Vertical()
      .Gap(8)
      .AlignItems(ui::Align::Center)
      .OnClick(this, &GuildOfficeMemberItem::OnClickSlotIn)
      .Holds([&] {
        ui.Stack().Size(120).Holds([&] {
          SelectEffectActive = ui.Stack().Fill().Background(theme::Glowing(theme::kRaised)).Hidden();
          CharImage = ui.Icon(110);
          SlotInEffectActive = ui.Emoji("✨", 40).Anchor(ui::kTopRight).Hidden();
          TakenActive = ui.Emoji("✅", 44).Anchor(ui::kBottomRight).Hidden();
        });
        PieceCount = ui.Label(theme::kSmall);
        MemberNameText = ui.Label(theme::kStrong).OneLine().Width(220);
        ConditionText = ui.Label(theme::kSmall).Width(220);
        CostText = ui.Label(theme::kSmall);
      });
  // The label also shows the names of players, which are not texts of the game, so its content is
  // taken literally.
  MemberNameText->SetLiteral(true);
}

// Fills the card for one slot of the mission, which must not be null. The slotIn flag marks the
// slot that was just joined and only adds the sparkle. The tests made here are stored, and
// OnClickSlotIn later decides by them without looking again.
void GuildOfficeMemberItem::SetItem(uint8_t slotIdx, int32_t slotId, bool missionIn, GuildMissionDataPtr mission,
                                    bool slotIn) {
  m_slotIdx = slotIdx;
  m_missionIn = missionIn;
  _guildMissionData = std::move(mission);
  node()->name = "Slot" + std::to_string(slotIdx);
  SlotInEffectActive->SetActive(slotIn);
  // Members are matched by their slot number, not by their place in the list. The result is null
  // when no entry has this slot.
  const GuildMissionMemberData* holder =
      FindIf(_guildMissionData->Members, [&](const GuildMissionMemberData& member) { return member.Slot == slotIdx; });
  // An entry with player code 0 counts as a free slot too.
  m_inSlot = holder && holder->PlayerCode != 0;
  m_guildMissionSlot = Tables().guildMissionTable().FindGuildMissionSlot(slotId);
  // A slot without a table row is hidden, and the null pointer also makes OnClickSlotIn ignore it.
  if (!m_guildMissionSlot) return SetActive(false);
  const UserGuild& guild = UserData().userGuild;
  m_useData = guild.FindMissionSlotInItem(static_cast<uint32_t>(m_guildMissionSlot->conditionId));
  // Reaching the limit is already full: with a limit of 3, a player in 3 slots cannot take
  // another.
  m_inMyMissionInMax = guild.FindMissionSlotInCount() >=
                       Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::GUILD_MISSION_JOIN_COUNT);
  m_condition = ConditionOf(*m_guildMissionSlot);
  ConditionText->SetText(m_condition.text);
  CharImage->SetSprite(m_condition.picture);
  // A count of 1 goes without saying, so the number appears from 2 upwards.
  PieceCount->SetActive(m_guildMissionSlot->conditionCount > 1);
  PieceCount->SetText("x" + std::to_string(m_guildMissionSlot->conditionCount));
  node()->GetOrAdd<ui::Group>()->SetAlpha(m_inSlot ? 1 : kFreeSlotAlpha);
  TakenActive->SetActive(m_inSlot);
  // The price matters only for a free slot whose condition the player does not meet, which is the
  // case where OnClickSlotIn offers to pay.
  CostText->SetActive(!m_inSlot && !m_condition.isMet);
  const tables::ItemList* payItem = Tables().iteminfoTable().FindItem(m_guildMissionSlot->slotCostType);
  CostText->SetText(
      Format("{0} {1}", m_guildMissionSlot->slotCost, payItem ? Etc(payItem->titleTextId) : std::string()));
  // A taken slot shows its holder, and the glow marks the player's own. The holder pointer cannot
  // be null here, because m_inSlot requires it.
  if (m_inSlot) {
    MemberNameText->SetText(guild.FindMemberName(holder->PlayerCode));
    SelectEffectActive->SetActive(holder->InMyData);
    return;
  }
  // On a free slot the glow means something else: the player meets the condition, is not yet in
  // this mission and does not have the item in use.
  SelectEffectActive->SetActive(!missionIn && m_condition.isMet && !m_useData);
  MemberNameText->SetText(m_condition.freeName);
}

void GuildOfficeMemberItem::OnClickSlotIn() {
  // These cases are dropped without a message: an unfilled card, a mission that no longer
  // recruits, a taken slot or one without a table row.
  if (!_guildMissionData || _guildMissionData->Status != Status::Recruit || m_inSlot || !m_guildMissionSlot) return;
  // The refusals come before any offer, so the player is not asked to confirm or pay for a join
  // that is ruled out. The cast to void discards the dialog that DoModal returns.
  if (m_missionIn) return void(MessageDialog::DoModal(Etc("GuildMissionEquipFailDesc1"), ""));
  if (m_useData) return void(MessageDialog::DoModal(Etc("GuildMissionEquipFailDesc2"), ""));
  if (m_inMyMissionInMax) return void(MessageDialog::DoModal(Etc("PopupGuildMissionMaxJoinDesc"), ""));
  // Meeting the condition makes the join free after a plain confirmation; otherwise the price
  // dialog below offers the same slot for its cost.
  if (m_condition.isMet) {
    return void(MessageDialog::DoModal(Etc("PopupGuildMissionSlotOnDesc"), "", BtnType::OkCancel,
                                       {this, [this] { Join(false); }}));
  }
  MessageDialogPrice::DoModal(m_condition.text, Etc("PopupGuildMissionEmployDesc"), m_guildMissionSlot->slotCostType,
                              m_guildMissionSlot->slotCost, MessageDialogPrice::BtnType::OkCancel,
                              {this, [this] { Join(true); }});
}

// Sends the join for this slot; paidJoin tells the server which of the two offers the player
// accepted.
void GuildOfficeMemberItem::Join(bool paidJoin) {
  Loading::Instance().Show(Loading::LoadingType::Data);
  GameServer().RequestGuildMissionJoin({_guildMissionData->MissionId, m_slotIdx, paidJoin},
                                       {this, &GuildOfficeMemberItem::OnJoined});
}

void GuildOfficeMemberItem::OnJoined(const Response<protocol::SC_GUILD_JOIN_MISSION>& response) {
  // Comes before the check of the result, so that a failure also takes the loading screen away.
  Loading::Instance().Hide();
  if (!response.ok()) return;
  MyGuild().ApplyProtocol(response.reply);
  AfterMissionChange();
  // Published last, since the dialog answers by destroying and rebuilding its slot cards, this one
  // among them. It must also follow ApplyProtocol, because the new cards read the updated data.
  EventAggregator::Publish(events::GuildMissionDialogRefresh{false, m_slotIdx});
}

// The content is filled in before the dialog is shown, so it never appears with empty texts.
GuildOfficeDialog* GuildOfficeDialog::DoModal(GuildMissionDataPtr mission) {
  auto& dialog = Create<GuildOfficeDialog>();
  dialog.InitData(std::move(mission));
  dialog.Show();
  return &dialog;
}

void GuildOfficeDialog::Build(theme::Kit& ui) {
  ui::Item frame = ui.Dialog({}, {this, &DialogBase::Close}, [&] {
                       GuildOfficeDesc = ui.Label(theme::kBody).Width(1300);
                       ui.Row().Gap(theme::kGap).AlignItems(ui::Align::Center).Holds([&] {
                         ui.Column().Grow().Gap(8).Holds([&] {
                           GuildOfficeExplain = ui.Label(theme::Left(theme::kStrong));
                           ui.Row().Gap(12).Holds([&] {
                             MemberCountText = ui.Label(theme::Left(theme::kBody)).Name("MissionSlots");
                             MemberFullActive = ui.Localized(theme::kStrong, "UiGuildMissionFull");
                             TimeIconActive = ui.Emoji("⏳", 32);
                             TimeText = ui.Label(theme::Left(theme::kStrong)).Name("MissionTime");
                           });
                         });
                         ui.Column().Gap(8).Holds([&] {
                           ui.Row().Gap(8).Holds([&] {
                             ui.Emoji("🚩", 32);
                             GuildMissionPoint = ui.Label(theme::kStrong);
                           });
                           // Left empty here, as the rewards depend on the mission; InitData fills
                           // this row and the special one through UpdateReward.
                           RewardListParent = ui.Row().Gap(10);
                           _specialRewardRoot = ui.Row().Gap(10).Holds([&] {
                             ui.Emoji("🌟", 32);
                             _specialRewardParent = ui.Row().Gap(10);
                           });
                         });
                       });
                       SlotParent = ui.Row().Gap(14).Name("MissionSlotList");
                       ui.Buttons([&] {
                         ui.Stack().Holds([&] {
                           ui.Button(Etc("ButtonGuildChat"), theme::kQuiet)
                               .Name("MissionChat")
                               .OnClick(this, &GuildOfficeDialog::OnClickGuildChatDialog);
                           GuildCahtBadgeActive = ui.Badge().Hidden();
                         });
                         _giveUp = ui.Button(Etc("ButtonNameGiveup"), theme::kDanger)
                                       .Name("GiveUp")
                                       .OnClick(this, &GuildOfficeDialog::OnClickGiveUp);
                         RewardGetButtonActive = ui.Button(Etc("ButtonGuildMissionReward"))
                                                     .Name("CollectReward")
                                                     .OnClick(this, &GuildOfficeDialog::OnClickMissionReward);
                       });
                     }).Width(1500);
  // The mission's name, known once the dialog opens, goes in the title band.
  GuildOfficeTitle = frame.node()->FindBelow<ui::Label>(Search::kAll);
}

// Prepares a newly created dialog for a mission, which must not be null. It is meant to run once
// for each dialog, because UpdateReward adds to the reward rows without clearing them.
void GuildOfficeDialog::InitData(GuildMissionDataPtr mission) {
  m_guildMissionData = std::move(mission);
  m_missionId = m_guildMissionData->MissionId;
  m_guildMissionTable = Tables().guildMissionTable().FindGuildMission(m_missionId);
  // Without a table row the texts stay unset; SetData and OnClickGiveUp test the same pointer
  // before they use it.
  if (!m_guildMissionTable) return;
  GuildMissionPoint->SetText(m_guildMissionTable->pointCount);
  GuildOfficeTitle->SetText(Etc(m_guildMissionTable->titleTextId));
  GuildOfficeDesc->SetText(Etc(m_guildMissionTable->descTextId));
  // Both roles must be known before SetData, which decides by them who sees the reward and give-up
  // buttons.
  m_master = UserGuildInfoAll::PlayerCodeCheck(MyGuild().masterCode);
  m_submaster = MyGuild().GuildSubMasterFind(MyAccount().playerCode);
  GuildCahtBadgeActive->SetActive(UserData().userGuild.EventModeOpenCheck);
  // Runs before SetData because it sets m_missionIn, which the reward button depends on. No slot
  // was just joined, so the flag is false and the index 0 has no effect.
  OfficeDataSet(false, 0);
  SetData();
  UpdateReward(static_cast<uint32_t>(m_guildMissionTable->rewardId), RewardListParent, false);
  _specialRewardRoot->SetActive(m_guildMissionTable->specialRewardId > 0);
  if (m_guildMissionTable->specialRewardId > 0) {
    UpdateReward(static_cast<uint32_t>(m_guildMissionTable->specialRewardId), _specialRewardParent, true);
  }
}

// A reward is a gacha list: every item that its rounds can give, with the least that it gives.
void GuildOfficeDialog::UpdateReward(uint32_t rewardId, Ref<ui::Layout> parent, bool isSpecial) {
  const tables::ShopItemTable& shop = Tables().shopItemTable();
  for (const std::string& code : shop.FindShopGachaListTableRoundList(rewardId)) {
    // A round without a code has no list to look up.
    if (code.empty()) continue;
    // Rows are not merged, so an item that occurs in two rounds is listed twice.
    for (const tables::ShopGachaTable* row : shop.FindShopGachaTable(code)) AddRewardItem(*row, parent, isSpecial);
  }
}

void GuildOfficeDialog::AddRewardItem(const tables::ShopGachaTable& row, Ref<ui::Layout> parent, bool isSpecial) {
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(row.itemId);
  if (!item) return;
  // A kit placed on the parent's node adds the new widgets under that row, although Build finished
  // long ago.
  theme::Kit ui(*parent->node());
  ui.Row().Gap(6).Holds([&] {
    ui.Icon(48, SpriteOf(item->atlasName, item->atlasImageName));
    ui.Label(theme::Colored(theme::kStrong, isSpecial ? theme::kActionColor : theme::kTextColor),
             Format("x{0}", row.min));
  });
}

// Derives the buttons, the time line and the explanation from the mission's status and the clock.
// It can be called again at any time and starts from hidden parts each time.
void GuildOfficeDialog::SetData() {
  if (!m_guildMissionTable) return;
  const GuildMissionData& mission = *m_guildMissionData;
  if (mission.Status != Status::Giveup) m_officeStateType = OfficeStateOf(mission);
  if (mission.Status == Status::Giveup) m_officeStateType = OfficeStateType::GiveUp;
  // Once the mission is done, the reward can be collected by a player who took part or by the
  // master. A sub-master who did not take part does not get the button.
  RewardGetButtonActive->SetActive(m_officeStateType == OfficeStateType::Complete && (m_missionIn || m_master));
  // Giving up is open to the master and sub-masters, and only while the mission still recruits;
  // once it runs, the button is gone.
  _giveUp->SetActive((m_master || m_submaster) && m_officeStateType == OfficeStateType::Wait);
  for (const Ref<Node>& part :
       {Ref<Node>(MemberCountText->node()), MemberFullActive, Ref<Node>(TimeText->node()), TimeIconActive}) {
    part->SetActive(false);
  }
  std::string key = "PopupGuildMissionDesc";
  switch (m_officeStateType) {
    case OfficeStateType::Complete:
    // A collected mission reads the same as one that is done; only the reward button tells them
    // apart.
    case OfficeStateType::Clear:
      MemberFullActive->SetActive(true);
      key = "PopupGuildMissionDescComplete";
      break;
    case OfficeStateType::Start:
      TimeIconActive->SetActive(true);
      TimeText->SetActive(true);
      // Stopped first, as a refresh may arrive while the mission runs and a second countdown would
      // write to the same label.
      m_timeCoroutine.Stop();
      m_timeCoroutine = StartRoutine(Countdown());
      break;
    case OfficeStateType::GiveUp: break;
    case OfficeStateType::Wait:
      MemberCountText->SetActive(true);
      MemberCountText->SetText(Etc("MsgGuildMissionProgress") + ": " + std::to_string(mission.MemberCount) + "/" +
                               std::to_string(SlotCountOf(m_missionId)));
      TimeIconActive->SetActive(true);
      TimeText->SetActive(true);
      // Nothing counts down while members are still missing, so this is the planned duration in
      // minutes with the guild's buffs applied.
      TimeText->SetText(MissionTimeText(MyGuild().GetBuffApplyMissionTime(*m_guildMissionTable)));
      key = "PopupGuildMissionDescReady";
      break;
  }
  GuildOfficeExplain->SetText(Etc(key));
}

// Updates the time once a second and reads EndTick afresh on each pass, so a changed end in the
// same data is followed.
Routine GuildOfficeDialog::Countdown() {
  while (GetRemainCoolTicks(m_guildMissionData->EndTick) >= 1) {
    TimeText->SetText(GetRemainTimeText(m_guildMissionData->EndTick, 1));
    co_await Seconds(1);
  }
  // By now OfficeStateOf reports the mission as done, so this call brings up the reward button
  // while the dialog stays open. It does not reach the branch that would stop this very routine.
  SetData();
}

// Rebuilds the slot cards. The slotIdx matters only with slotIn set, and then the card with that
// index gets the sparkle of a fresh join.
void GuildOfficeDialog::OfficeDataSet(bool slotIn, int32_t slotIdx) {
  const std::vector<int32_t> slots = Tables().guildMissionTable().FindGuildMissionSlotList(m_missionId);
  // Read once before the loop, so that each card gets the same answer to whether the player is
  // already in this mission.
  m_missionIn = UserData().userGuild.FindMissionIn(m_missionId);
  AssetManager::DestroyAllChildObjects(SlotParent->node());
  // The first zero ends the list, as in SlotCountOf: {11, 12, 0, 0} gives two cards with the
  // indexes 0 and 1.
  for (size_t index = 0; index < slots.size() && slots[index] != 0; ++index) {
    auto* slot = AssetManager::CreateObject<GuildOfficeMemberItem>(GuildOfficeMemberItem::kPath, SlotParent->node());
    if (slot) {
      slot->SetItem(static_cast<uint8_t>(index), slots[index], m_missionIn, m_guildMissionData,
                    slotIn && std::cmp_equal(index, slotIdx));
    }
  }
}

void GuildOfficeDialog::OnClickMissionReward() {
  Loading::Instance().Show(Loading::LoadingType::Data);
  GameServer().RequestGuildMissionClear({m_missionId}, {this, &GuildOfficeDialog::OnCleared});
}

void GuildOfficeDialog::OnCleared(const Response<protocol::SC_GUILD_CLEAR_MISSION>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  MyGuild().ApplyProtocol(response.reply);
  AfterMissionChange();
  // Must be set before Close, because OnDisabled passes it to the office, which celebrates the
  // card with this id.
  m_clearMissionId = response.reply.updatedMission.missionId;
  Close();
}

void GuildOfficeDialog::OnClickGiveUp() {
  if (!m_guildMissionTable) return;
  // Copied into the callback, so the amount that is checked on confirmation is the one that the
  // player was shown.
  const int32_t cost = m_guildMissionTable->giveupCost;
  MessageDialog::DoModal(Etc("PopupGuildMissionGiveupDesc", cost, m_guildMissionTable->giveupDecreaseGP), "",
                         BtnType::OkCancel,
                         {this, [this, cost] {
                            // Checked when the player confirms, not when the question opens, as
                            // the guild's points may change in between. Having exactly the cost is
                            // enough.
                            if (MyGuild().point < cost)
                              return void(MessageDialog::DoModal(Etc("PopupUpgradePiece"), ""));
                            Loading::Instance().Show(Loading::LoadingType::Data);
                            GameServer().RequestGuildMissionGiveUp({m_missionId}, {this, &GuildOfficeDialog::OnGaveUp});
                          }});
}

void GuildOfficeDialog::OnGaveUp(const Response<protocol::SC_GUILD_GIVEUP_MISSION>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  MyGuild().ApplyProtocol(response.reply);
  AfterMissionChange();
  // Unlike OnCleared, this leaves m_clearMissionId alone, since no reward was collected.
  Close();
}

void GuildOfficeDialog::OnClickGuildChatDialog() { GuildChatDialog::DoModal(); }

void GuildOfficeDialog::OnEnabled() {
  EventAggregator::Subscribe<events::GuildMissionDialogRefresh>(this,
                                                                [this](const events::GuildMissionDialogRefresh& event) {
                                                                  SetData();
                                                                  // Rebuilds the cards from the updated members and
                                                                  // marks the slot named in the event.
                                                                  OfficeDataSet(true, event.SlotIdx);
                                                                });
  EventAggregator::Subscribe<events::GuildChatBadge>(
      this, [this](const events::GuildChatBadge& badge) { GuildCahtBadgeActive->SetActive(badge.Active); });
}

void GuildOfficeDialog::OnDisabled() {
  UnsubscribeAll<events::GuildMissionDialogRefresh, events::GuildChatBadge>(this);
  // Sent however the dialog closes, also when nothing was changed, so the office redraws after
  // each visit.
  EventAggregator::Publish(events::GuildOfficeSync{m_clearMissionId});
}

}  // namespace orvane::lobby
