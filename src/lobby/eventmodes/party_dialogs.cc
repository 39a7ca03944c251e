/*
 * Builds the two dialogs with which a player prepares for an event mode: a hero list and the
 * waiting room of a party. The hero list turns the owned skins into sorted entries with one item
 * each, and the two vectors share their indexes, so tabs hide items and never reorder them. A pick
 * is saved in the collection, handed to the caller's action, and closes the list after a short
 * wait. The waiting room is created hidden and then set up by its caller, through `InitHost` for a
 * host and `InitTimer` for the countdown. From then on `UpdatePlayers` fills the places from the
 * member list. A portrait in the waiting room opens the hero list, which is closed again when the
 * room hides.
 */
#include "lobby/eventmodes/party_dialogs.h"

#include <algorithm>
#include <array>

#include "client/account/account_sprites.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "core/lists.h"
#include "engine/ui/widget.h"
#include "lobby/eventmodes/event_mode_period.h"
#include "lobby/guild/guild_chat_dialog.h"
#include "lobby/shell/lobby.h"
#include "rules/player/char_value.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"
#include "tables/match/equipment_table.h"

namespace orvane::lobby {
namespace {

using SkillType = tables::EventModeTable::SkillType;

// The hero list derives its layout from this side length. An entry is 180 wide and 180 + 70 = 250
// high, and the grid cells in `PartyChangeHeroDialog::Build` are 200 by 270, which leaves 20
// between entries both ways.
constexpr float kItemSize = 180;
constexpr Color kGrayed{0.5f, 0.5f, 0.5f, 1};
constexpr float kDisabledAlpha = 0.4f;
// Seconds between two updates of the countdown text, so it trails the clock by about a fifth of a
// second at most.
constexpr float kCountdownStep = 0.2f;

// `title` and `description` are text keys, resolved with `Etc` when they are shown. The emoji goes
// in front of the title on the tab.
struct SkillTab {
  const char* emoji;
  const char* title;
  const char* description;
};

// Tab 0 shows every hero; the others one kind of skill each, in the order of `SkillType`.
constexpr std::array<SkillTab, PartyChangeHeroDialog::kTabCount> kTabs{{
    {"🦸", "JackHitHeroSkillTooltipAll", ""},
    {"⚔️", "JackHitHeroSkillTooltipCritical", "JackHitHeroSkillTooltipCriticalDescM"},
    {"💚", "JackHitHeroSkillTooltipHeal", "JackHitHeroSkillTooltipHealDesc"},
    {"🛡️", "JackHitHeroSkillTooltipSupport", "JackHitHeroSkillTooltipSupportDesc"},
    {"🔮", "JackHitHeroSkillTooltipUtil", "JackHitHeroSkillTooltipUtilDesc"},
}};

// Tab 0 has no description key of its own, so it returns before the table is read. The other tabs
// give "title : description", and tab 1 swaps in another description key while the mode is
// HERO_JACK.
std::string TabDescription(int32_t index) {
  if (index == 0) return Etc("InfoSelectHero");
  const bool isHeroJack = UserData().userEvent.EventGameMode == protocol::GameMode::HERO_JACK;
  const std::string description = index == 1 && isHeroJack ? "JackHitHeroSkillTooltipCriticalDesc"
                                                           : kTabs.at(static_cast<size_t>(index)).description;
  return Etc(kTabs.at(static_cast<size_t>(index)).title) + " : " + Etc(description);
}

// A skin without a row in the table counts as grade 0, so it can still be listed and sorted.
int32_t SkinGradeOf(uint32_t skinId) {
  const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(skinId);
  return skin ? skin->grade : 0;
}

/// Every owned skin of every owned hero that may play, with its attack and health in the event modes.
std::vector<PartyChangeHeroDialog::HeroCollectionData> OwnedSkins() {
  // The event mode table may be absent. The heroes are then still listed, but without a skin bonus
  // and all with the skill type `Attack`.
  const tables::EventModeTable* modes = Tables().eventModeTable();
  std::vector<PartyChangeHeroDialog::HeroCollectionData> entries;
  for (const tables::CharacterInfo* hero : Tables().characterInfoTable().characterInfoView) {
    const UserCharacterItemPtr owned = MyCollection().FindCharacterItemWithID(hero->id);
    if (!hero->isEnable || !owned || owned->grade < 1) continue;
    // As the match will count them: the hero's grade and the equipment that the player owns.
    const tables::CharacterUpgrade* upgrade = Tables().characterInfoTable().FindUpgradeCost(hero->id, owned->grade);
    const tables::EquipStatusData worn =
        MyCollection().CalculateEquipStatusData(hero->id).value_or(tables::EquipStatusData{});
    // Attack and health are worked out once per hero, since the grade and the equipment are the
    // same for all of its skins. A missing upgrade row adds 0.
    const int32_t ap = rules::CalcCharacterAPHP(static_cast<int32_t>(hero->ap), upgrade ? upgrade->addAp : 0,
                                                worn.APPercent, worn.APInteger);
    const int32_t hp = rules::CalcCharacterAPHP(static_cast<int32_t>(hero->hp), upgrade ? upgrade->addHp : 0,
                                                worn.HPPercent, worn.HPInteger);
    const SkillType skillType = modes ? modes->GetHeroSkillType(hero->id) : SkillType::Attack;
    for (const uint32_t skinId : owned->skinID) {
      const int32_t skinGrade = SkinGradeOf(skinId);
      const tables::SkinGradeStat* bonus = modes ? modes->records_SkinGradeStat.Find(skinGrade) : nullptr;
      // The skin's bonus is added after the hero's calculation, so neither grade nor equipment
      // scales it. With an attack of 500 and a bonus of 20 this skin shows 520, while a skin whose
      // grade has no bonus row stays at 500.
      const int32_t skinAp = ap + (bonus ? bonus->increaseAP : 0);
      const int32_t skinHp = hp + (bonus ? bonus->increaseHP : 0);
      // The values are matched to the fields of `HeroCollectionData` by position. Many of them are
      // plain integers, so a swapped pair would still compile; keep both orders the same.
      entries.push_back({hero->id, skinId, skillType, skinGrade, owned->grade, skinAp, skinHp, skinAp + skinHp});
    }
  }
  // Strongest first, then the higher skin grade, then the lower hero id. Two skins of one hero
  // with equal total and grade compare as equal, and the stable sort keeps them in the order in
  // which the player's item lists them.
  StableSort(entries, [](const auto& a, const auto& b) {
    if (a.totalStatPoint != b.totalStatPoint) return a.totalStatPoint > b.totalStatPoint;
    if (a.skinGrade != b.skinGrade) return a.skinGrade > b.skinGrade;
    return a.charId < b.charId;
  });
  return entries;
}

}  // namespace

// The hero list

void PartyChangeHeroDialogItem::Build(theme::Kit& ui) {
  // The lambda reads `onClick` at the moment of the click, so the dialog can assign it after the
  // item has been built.
  ui.Root().Size(kItemSize, kItemSize + 70).OnClick(this, [this] { onClick(*this); });
  ui.Column().Fill().Gap(4).Centered().Holds([&] {
    ui.Stack().Size(kItemSize).Holds([&] {
      // The picture is 24 smaller than its square, so the glow shows around it as a frame once the
      // item is selected.
      selectGlow = ui.Panel(theme::Glowing(theme::kPanel)).Hidden();
      heroImage = ui.Image().Size(kItemSize - 24);
    });
    // A picture alone does not tell two skins of one hero apart, nor a hero to one who has not met it.
    nameText = ui.Label(theme::kStrong).Name("HeroName").Width(kItemSize).OneLine();
    ui.Row().Gap(12).Centered().Holds([&] {
      apText = ui.Label(theme::kSmall).OneLine();
      hpText = ui.Label(theme::Colored(theme::kSmall, theme::kHealthColor)).OneLine();
    });
  });
}

// Graying works one way: with `isGray` false the image keeps the colour that it has.
void PartyChangeHeroDialogItem::SetHeroImage(Sprite sprite, bool isGray) {
  heroImage->SetSprite(std::move(sprite));
  if (isGray) heroImage->SetColor(kGrayed);
}

void PartyChangeHeroDialogItem::SetName(const std::string& name) { nameText->SetText(name); }

void PartyChangeHeroDialogItem::SetAP(int32_t ap) { apText->SetText(Etc("StatAp", ap)); }

void PartyChangeHeroDialogItem::SetHP(int32_t hp) { hpText->SetText(Etc("StatHp", hp)); }

// The glow and the flag change together, so `IsSelected` matches what is seen. The item knows
// nothing of its neighbours; `OnClickHeroItem` takes the mark off the earlier choice.
void PartyChangeHeroDialogItem::SelectHero(bool isSelect) {
  selectGlow->SetActive(isSelect);
  m_isSelected = isSelect;
}

// Both actions are stored and the list is filled before the dialog is shown, so no click can come
// before its handler is in place.
PartyChangeHeroDialog* PartyChangeHeroDialog::DoModal(Action onClickHero, Action onCancel) {
  auto& dialog = Create<PartyChangeHeroDialog>();
  dialog.onClickHeroItem = std::move(onClickHero);
  dialog.onClickBackground = std::move(onCancel);
  dialog.Initialize();
  dialog.Show(Blur::No);
  return &dialog;
}

void PartyChangeHeroDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("EventModeHeroListTitle"), {this, &PartyChangeHeroDialog::OnClickBackground}, [&] {
      ui.TabBar([&] {
        // The buttons enter `tabButtons` in index order, and `OnClickSkillTab` relies on that to
        // switch on the right one.
        for (int32_t index = 0; index < kTabCount; ++index) {
          const SkillTab& tab = kTabs.at(static_cast<size_t>(index));
          ui.Tab(std::string(tab.emoji) + " " + Etc(tab.title))
              .Name("SkillTab" + std::to_string(index))
              .Into(tabButtons)
              .OnClick(this, [this, index] { OnClickSkillTab(index); });
        }
      });
      tabSkillDescText = ui.Label(theme::kSmall).Height(80);
      // Six columns of 200 take 1200 of the dialog's width of 1400.
      scrollRect = ui.Scroll([&] { contentTm = ui.Grid({kItemSize + 20, kItemSize + 90}).Columns(6); }).Grow();
    }).Size(1400, 900);
}

// Creates one item per entry, in the sorted order. `OnClickSkillTab`, `OnClickHeroItem` and the
// search for the saved skin all use an item's index to find its entry, so nothing may be added to
// or removed from one vector alone.
void PartyChangeHeroDialog::Initialize() {
  scrollRect->SetEnabled(false);
  heroCollectionDataList = OwnedSkins();
  for (const HeroCollectionData& entry : heroCollectionDataList) {
    auto* item = AssetManager::CreateObject<PartyChangeHeroDialogItem>(PartyChangeHeroDialogItem::kPath, contentTm);
    item->node()->name = "Hero" + std::to_string(entry.skinId);
    item->SetHeroImage(GetHeroSkinSprite(entry.charId, entry.skinId), false);
    const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(entry.skinId);
    item->SetName(skin ? HeroText(skin->nameAlias) : std::string{});
    item->SetAP(entry.apSum);
    item->SetHP(entry.hpSum);
    item->onClick = {this, &PartyChangeHeroDialog::OnClickHeroItem};
    item->SelectHero(false);
    // Items start hidden; the call for tab 0 after the loop shows them all. That call has to
    // follow the loop, because it walks the finished items.
    item->SetActive(false);
    partyChangeHeroItems.emplace_back(item);
  }
  OnClickSkillTab(0);
  // The kit's dialogs open without a tween, so the list can scroll at once.
  OnShowTweenEnd();

  // Marks the skin chosen earlier. If it is not among the entries, for instance because its hero
  // is not enabled, the list opens with nothing selected.
  const uint32_t saved = MyCollection().SavedMobjackSkinId();
  const auto found = std::ranges::find(heroCollectionDataList, saved, &HeroCollectionData::skinId);
  if (found == heroCollectionDataList.end()) return;
  selectedItem = partyChangeHeroItems.at(static_cast<size_t>(found - heroCollectionDataList.begin()));
  selectedItem->SelectHero(true);
}

void PartyChangeHeroDialog::OnShowTweenEnd() { scrollRect->SetEnabled(true); }

void PartyChangeHeroDialog::OnClickSkillTab(int32_t index) {
  for (int32_t tab = 0; tab < kTabCount; ++tab) tabButtons.at(static_cast<size_t>(tab))->SetOn(tab == index);
  for (size_t item = 0; item < partyChangeHeroItems.size(); ++item) {
    // Tab 0 lets everything through, and each other tab stands for the skill type one below its
    // index: tab 3 shows the entries whose type has the value 2. Items are only hidden, so the
    // selection survives a change of tab.
    const bool shown = index == 0 || ToUnderlying(heroCollectionDataList.at(item).skillType) == index - 1;
    partyChangeHeroItems.at(item)->SetActive(shown);
  }
  tabSkillDescText->SetText(TabDescription(index));
}

void PartyChangeHeroDialog::OnClickHeroItem(PartyChangeHeroDialogItem& clickedItem) {
  const auto found = std::ranges::find_if(partyChangeHeroItems, [&](const auto& item) { return item == &clickedItem; });
  if (found == partyChangeHeroItems.end()) return;
  const HeroCollectionData& entry =
      heroCollectionDataList.at(static_cast<size_t>(found - partyChangeHeroItems.begin()));

  // The old mark goes before the new one is set. A click on the item that is already selected
  // therefore leaves it selected.
  if (selectedItem) selectedItem->SelectHero(false);
  clickedItem.SelectHero(true);
  selectedItem = &clickedItem;
  // Saved before the action runs, so the action already finds the new skin in the collection.
  MyCollection().SetSavedMobjackSkinId(entry.skinId);
  if (Lobby::Current()) onClickHeroItem();

  // A second pick during the wait replaces the running routine, and the delay counts again from
  // the latest pick. `OnHide` stops the same routine, so it does not go on once the dialog is
  // hidden.
  selectHeroCloseTimer.Stop();
  selectHeroCloseTimer = StartRoutine(CorCloseAfterPick());
}

// Waits for the party to have taken the change, if a lobby sent one.
Routine PartyChangeHeroDialog::CorCloseAfterPick() {
  co_await Seconds(selectHeroCloseTime);
  // The lobby is looked up afresh at each check because it can go away during the wait. Without
  // one there is nothing to wait for, and the dialog closes.
  co_await Until([] {
    const Lobby* lobby = Lobby::Current();
    return !lobby || lobby->IsChangeHeroSkinInParty;
  });
  Close();
}

void PartyChangeHeroDialog::OnClickBackground() {
  onClickBackground.Take()();
  Close();
}

// The waiting room

void PartyStandbyDialogItem::Build(theme::Kit& ui) {
  ui.Root().Size(kSize, kSize + 60).Background(theme::kPanel);
  // The empty and the filled look share the same place. The filled one starts hidden, which agrees
  // with `m_isFilled` being false at first.
  emptySlotBundle = ui.Column().Fill(theme::kGap).Centered().Holds([&] {
    ui.Emoji("⏳", 72);
    ui.Label(theme::kSmall, Etc("EventModePartyEmptySlot")).OneLine();
  });
  filledSlotBundle = ui.Column().Fill(theme::kGap).Centered().Gap(6).Hidden().Holds([&] {
    heroPortraitButton =
        ui.Stack().Size(kSize - 60).Name("ChangeHero").OnClick(this, [this] { onClickHeroPortrait(); }).Holds([&] {
          heroImage = ui.Image();
          changeHeroIcon = ui.Emoji("🔄", 44).Anchor(ui::kBottomRight, -4, 4).Hidden();
        });
    playerNickText = ui.Label(theme::kStrong).OneLine().Width(kSize - 20);
  });
}

// Called for each placed member at each update, so the flash is kept for a place that was empty. A
// filled place only gets its new picture and name.
void PartyStandbyDialogItem::SetItem(uint32_t skinId, const std::string& nickName) {
  SetHeroImage(skinId);
  playerNickText->SetText(nickName);
  if (m_isFilled) return;
  FillSlot(true);
  theme::Flash(node(), 1.1f);
}

// An unknown skin clears the picture, so the portrait of an earlier hero does not stay behind.
void PartyStandbyDialogItem::SetHeroImage(uint32_t skinId) {
  const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(skinId);
  heroImage->SetSprite(skin ? SpriteOf(skin->collectionAtlasName, skin->collectionImageNameInAtlas) : Sprite{});
}

// `nickname` reads the label's text, so the name has to be cleared here and not merely hidden. The
// picture may stay, as it is hidden with its bundle and set again by the next `SetItem`.
void PartyStandbyDialogItem::SetEmpty() {
  playerNickText->SetText("");
  FillSlot(false);
}

void PartyStandbyDialogItem::FillSlot(bool isFill) {
  m_isFilled = isFill;
  emptySlotBundle->SetActive(!isFill);
  filledSlotBundle->SetActive(isFill);
}

void PartyStandbyDialogItem::SetNameColor(Color color) { playerNickText->SetColor(color); }

// Only the player's own portrait opens the hero list.
void PartyStandbyDialogItem::SetActiveChangeHero(bool setActive) {
  changeHeroIcon->SetActive(setActive);
  heroPortraitButton->SetEnabled(setActive);
}

const std::string& PartyStandbyDialogItem::nickname() const { return playerNickText->text(); }

PartyStandbyDialog* PartyStandbyDialog::DoModal(Action onCancel) {
  auto& dialog = Create<PartyStandbyDialog>();
  const UserEvent& event = UserData().userEvent;
  EventModePeriodUICtrl::InitEventModePeriodUI(&dialog, event.EventGameMode, event.IsBossJackPlay);
  // `Initialize` hides the start button and the timer, so `InitHost` and `InitTimer` have to come
  // after it, on the dialog returned here.
  dialog.Initialize(std::move(onCancel));
  return &dialog;
}

void PartyStandbyDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("EventModePartyTitle"), [&] {
      ui.Row().Gap(theme::kMargin).Centered().Holds([&] {
        ui.Embed<EventModePeriodUICtrl>(160);
        timerBundle = ui.Row().Gap(8).Hidden().Holds([&] {
          ui.Emoji("⏱️", 40);
          timeText = ui.Label(theme::Colored(theme::kStrong, theme::kActionColor)).Name("PartyTime").OneLine();
        });
      });
      ui.Row().Gap(theme::kGap).Centered().Holds([&] {
        for (int32_t slot = 0; slot < kSlotCount; ++slot) {
          ui.Embed<PartyStandbyDialogItem>().Name("PartySlot" + std::to_string(slot)).Into(partyStandbyPlayerUIItems);
        }
      });
      ui.Buttons([&] {
        ui.Stack().Holds([&] {
          ui.Button(Etc("ButtonGuildChat"), theme::kQuiet)
              .Name("PartyGuildChat")
              .OnClick(this, &PartyStandbyDialog::OnClickGuildChatDialog);
          ChatBadgeActive = ui.Badge().Name("PartyChatBadge").Hidden();
        });
        ui.Button(Etc("EventModePartyLeave"), theme::kDanger)
            .Name("LeaveParty")
            .OnClick(this, &PartyStandbyDialog::OnPressedCancelButton);
        startButtonCG = ui.Button(Etc("EventModeGuildPartyStartButton"))
                            .Name("StartParty")
                            .OnClick(this, &PartyStandbyDialog::OnPressedStartMatchButton);
      });
    }).Width(1200);
}

void PartyStandbyDialog::Initialize(Action cancel) {
  onCancel = std::move(cancel);
  startButtonCG->SetActive(false);
  timerBundle->SetActive(false);
  EventAggregator::Publish(events::GuildEventEnter{});
  for (const Ref<PartyStandbyDialogItem>& slot : partyStandbyPlayerUIItems) {
    // All places get the same handler. `SetActiveChangeHero` decides which portrait can be
    // pressed.
    slot->onClickHeroPortrait = {this, &PartyStandbyDialog::PopupChangeHeroDialog};
  }
}

// The host takes place 0, the same place that `UpdatePlayers` gives to the party's master, so the
// host does not move when the first member list arrives.
void PartyStandbyDialog::InitHost(Action start, uint32_t skinId, const std::string& nickName) {
  onStart = std::move(start);
  isHost = true;
  startButtonCG->SetActive(true);
  // Has to follow `isHost = true`, because `SetCanStart` ignores anyone who is not the host and
  // the button would not be dimmed.
  SetCanStart(false);
  PartyStandbyDialogItem& own = *partyStandbyPlayerUIItems.front();
  own.SetItem(skinId, nickName);
  own.SetNameColor(theme::kActionColor);
  for (const Ref<PartyStandbyDialogItem>& slot : partyStandbyPlayerUIItems) slot->SetActiveChangeHero(slot == &own);
}

// The button is only dimmed, not disabled; `OnPressedStartMatchButton` checks `m_canStart` at the
// press. For a guest the flag stays false.
void PartyStandbyDialog::SetCanStart(bool canStart) {
  if (!isHost) return;
  m_canStart = canStart;
  startButtonCG->GetOrAdd<ui::Group>()->SetAlpha(canStart ? 1 : kDisabledAlpha);
}

void PartyStandbyDialog::InitTimer(int64_t partyOpenTime) {
  timerBundle->SetActive(true);
  // A later call replaces the running countdown, so two of them do not write the text or give up
  // the party twice.
  timerCoroutine.Stop();
  timerCoroutine = StartRoutine(CorCountdown(partyOpenTime));
}

// Once the time has passed the party is given up.
Routine PartyStandbyDialog::CorCountdown(int64_t partyOpenTime) {
  while (true) {
    // An empty text marks the end of the time. If the time has already passed, the first check
    // leaves the loop and no text is written.
    const std::string left = GetRemainTimeText(partyOpenTime, 1);
    if (left.empty()) break;
    timeText->SetText(left);
    co_await Seconds(kCountdownStep);
  }
  onCancel.Take()();
  Close();
}

// The master goes to place 0 and the others to places 1, 2 and 3 in list order. For the list A, M,
// B with M as master, A gets place 1, M place 0 and B place 2, and place 3 is emptied.
void PartyStandbyDialog::UpdatePlayers(uint64_t masterId, uint64_t myPlayerCode, const std::vector<Member>& members) {
  size_t others = 0;
  for (const Member& member : members) {
    const size_t index = member.playerCode == masterId ? 0 : ++others;
    // Members beyond the last place are skipped and not shown, though they still count towards the
    // size that allows a start.
    if (index >= partyStandbyPlayerUIItems.size()) continue;
    PartyStandbyDialogItem& slot = *partyStandbyPlayerUIItems.at(index);
    slot.SetItem(member.heroId, member.nickname);
    const bool isMine = member.playerCode == myPlayerCode;
    // Colour and button are set for every member shown, not just for the player, because a place
    // can pass from one member to another between two updates.
    slot.SetNameColor(isMine ? theme::kActionColor : theme::kTextColor);
    slot.SetActiveChangeHero(isMine);
  }
  // `others + 1` is the first place after the last member. Place 0 is kept for the master and is
  // not emptied here.
  for (size_t index = others + 1; index < partyStandbyPlayerUIItems.size(); ++index) {
    partyStandbyPlayerUIItems.at(index)->SetEmpty();
  }
  // Two members are enough: a host alone gives 1 > 1, false, and a second member gives 2 > 1,
  // true.
  SetCanStart(members.size() > 1);
}

void PartyStandbyDialog::UpdateSkins(const std::vector<Member>& members) {
  for (size_t index = 0; index < members.size() && index < partyStandbyPlayerUIItems.size(); ++index) {
    partyStandbyPlayerUIItems.at(index)->SetHeroImage(members.at(index).heroId);
  }
}

void PartyStandbyDialog::OnPressedStartMatchButton() {
  if (m_canStart) onStart();
}

void PartyStandbyDialog::OnPressedCancelButton() {
  onCancel.Take()();
  Close();
}

void PartyStandbyDialog::OnClickGuildChatDialog() { GuildChatDialog::DoModal(); }

void PartyStandbyDialog::GuildChatBadgeActive(const events::GuildChatBadge& event) {
  ChatBadgeActive->SetActive(event.Active);
}

// The badge is followed only while the dialog is enabled; `OnDisabled` ends the subscription, and
// the two have to stay a pair.
void PartyStandbyDialog::OnEnabled() {
  EventAggregator::Subscribe<events::GuildChatBadge>(this, &PartyStandbyDialog::GuildChatBadgeActive);
}

// An open guild chat makes way for the party each time the waiting room opens or goes.
void PartyStandbyDialog::OnDisabled() {
  EventAggregator::Publish(events::GuildEventEnter{});
  EventAggregator::Unsubscribe<events::GuildChatBadge>(this);
}

void PartyStandbyDialog::PopupChangeHeroDialog() {
  Lobby* lobby = Lobby::Current();
  // The dialog is kept so that `OnHide` can close it. Without a lobby the list gets an empty
  // action, and a pick is then only saved.
  partyChangeHeroDialog =
      PartyChangeHeroDialog::DoModal(lobby ? Action{lobby, &Lobby::ChangeHeroSkinInParty} : Action{}, nullptr);
}

void PartyStandbyDialog::OnHide() {
  // The hero list is a dialog of its own, so it has to be closed here or it could outlast the
  // waiting room that opened it.
  if (partyChangeHeroDialog) partyChangeHeroDialog->Close();
  partyChangeHeroDialog = nullptr;
}

}  // namespace orvane::lobby
