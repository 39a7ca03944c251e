/*
 * Lets the player pick a raid team from the owned heroes, revive fallen ones for gems, and start
 * the battle. InitHeroItems fills two lists in the same order, records and their grid items, so
 * that one index serves for both in choosing, dropping, reviving and the timer. SelectHero and
 * UnSelectHero keep the team, its totals, the start button and the dimming in step, so the team
 * should change only through them. A revival comes either from a paid server request or from the
 * timer, and both end in ReviveHero. The start stores the team in the shared raid data before it
 * calls the caller's action.
 */
#include "lobby/guild/raid_hero_dialog.h"

#include <algorithm>

#include "client/account/account_sprites.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/app/loading.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/event_mode_errors.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "client/toolbox/timed_calls.h"
#include "core/event_aggregator.h"
#include "core/lists.h"
#include "engine/animation/tween_player.h"
#include "engine/ui/scroll_view.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_ui.h"
#include "lobby/shell/status_bar_tab_ui.h"
#include "tables/events/event_mode_table.h"
#include "tables/guild/guild_boss_raid_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::lobby {
namespace {

constexpr float kRaidHeroStartDelay = 0.1f;
constexpr float kReviveTimerStep = 1;
constexpr int32_t kShopGemTab = 2;
/// Where the skin count stands from the picture's corner.
constexpr float kBadgeInset = 0;

// An unknown skin counts as grade 0, which is then looked up like any other grade.
int32_t SkinGradeOfRaidSkin(uint32_t skinId) {
  const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(skinId);
  return skin ? skin->grade : 0;
}

// The price depends on the time still left, so it is asked for again at each display and each tap
// instead of being kept.
int32_t RevivePriceOf(int64_t reviveTime) {
  return Tables().guildBossRaidTable().GetHeroReviveGem(GetRemainCoolTicks(reviveTime));
}

// A time below 1 means that the hero has not fallen, and a time already past counts as alive even
// if nobody has cleared it.
bool IsRaidHeroDead(int64_t reviveTime) { return reviveTime >= 1 && GetRemainCoolTicks(reviveTime) > 0; }

// The raid's attack power and health of an owned hero: its level and equipment, and every skin of it that is owned.
HeroCollectionDataPtr RaidRecordOf(const tables::CharacterInfo& hero, const UserCharacterItem& owned) {
  const UserCharacterAbilityPtr ability = MyCollection().FindCharacterAbility(hero.id);
  int32_t ap = ability ? ability->totalAtk() : 0;
  int32_t hp = ability ? ability->totalHp() : 0;
  const tables::EventModeTable* modes = Tables().eventModeTable();
  // Each owned skin adds its bonus, not just the one worn: a hero with 100 attack and two skins
  // worth 10 and 5 counts as 115. Skins whose grade has no bonus row add nothing.
  for (const uint32_t skinId : owned.skinID) {
    const tables::SkinGradeStat* bonus =
        modes ? modes->records_SkinGradeStat.Find(SkinGradeOfRaidSkin(skinId)) : nullptr;
    if (!bonus) continue;
    ap += bonus->increaseAP;
    hp += bonus->increaseHP;
  }
  return std::make_shared<HeroCollectionData>(HeroCollectionData{
      .charId = hero.id,
      .skinId = owned.equipSkinID,
      .apSum = ap,
      .hpSum = hp,
      .reviveTime = UserData().GuildBossRaidUserData.GetHeroReviveTime(hero.id),
  });
}

}  // namespace

void SelectGBRHeroItem::Build(theme::Kit& ui) {
  // The base has to build first, because the skin count below is placed inside the portrait that
  // it makes.
  PartyChangeHeroDialogItem::Build(ui);
  ui.Root().Name("SelectGBRHeroItem");
  deadGlow = ui.Column()
                 .Fill()
                 .Anchor(ui::kCenter)
                 .Background(theme::kScrim)
                 .Centered()
                 .Gap(4)
                 .Holds([&] {
                   ui.Emoji("💀", 56);
                   remainActiveTimeText = ui.Label(theme::kStrong).OneLine();
                   ui.Row().Gap(6).Centered().Holds([&] {
                     ui.Icon(30, SpriteOf("Reward", "icon_gem"));
                     reviveGemText = ui.Label(theme::kStrong).OneLine();
                   });
                 })
                 .Hidden()
                 .node();
  dimd = ui.Stack().Fill().Background(theme::kScrim).Hidden().node();
  // In the picture's corner, inside the frame, and over the picture.
  theme::Kit inPortrait(*portrait());
  skinCountText = inPortrait.Label(theme::kSmall).OneLine().Anchor(ui::kTopLeft, kBadgeInset, -kBadgeInset);
}

// Keeps flag and overlay together; the dialog goes by the flag to decide whether a tap selects or
// revives, and whether the timer still counts.
void SelectGBRHeroItem::SetDeadOrAlive(bool setDead) {
  IsDead = setDead;
  deadGlow->SetActive(setDead);
}

void SelectGBRHeroItem::ShowReviveInfo(std::string_view remainTime, int32_t reviveGem) {
  remainActiveTimeText->SetText(std::string(remainTime));
  reviveGemText->SetText(std::to_string(reviveGem));
}

void SelectGBRHeroItem::SetSkinCountText(int32_t setCountText) {
  skinCountText->SetText("👗 " + std::to_string(setCountText));
}

// Separate from the overlay of the fallen: this one marks living heroes who cannot join because
// the team is full.
void SelectGBRHeroItem::SetActiveDimd(bool setActive) { dimd->SetActive(setActive); }

SelectGBRHeroDialog* SelectGBRHeroDialog::DoModal(Action onStart) {
  auto& dialog = Create<SelectGBRHeroDialog>();
  // Fills the dialog before it is shown. Initialize turns scrolling off, and the call to
  // OnShowTweenEnd after Show turns it on again.
  dialog.Initialize();
  dialog.onGameStart = std::move(onStart);
  dialog.Show();
  dialog.OnShowTweenEnd();
  return &dialog;
}

void SelectGBRHeroDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("GuildBossRaidUiSelectHeroTitle"), {this, &DialogBase::Close}, [&] {
      ui.Row().AlignSelf(ui::Align::Stretch).Gap(theme::kGap).AlignItems(ui::Align::Center).Holds([&] {
        selectedHeroCountText = ui.Label(theme::kHeading).Name("SelectedCount").OneLine();
        // Does not play by itself; SelectHero restarts it, so that the count shrinks from 1.3 to
        // its normal size with each hero added.
        selectedHeroCountTween = selectedHeroCountText->node()->Add<TweenPlayer>(
            ScaleTo(selectedHeroCountText.Get(), 1, 0.25f).From(1.3f).SetEase(Ease::kOutBack), AutoPlay::kNever);
        ui.Label(theme::kStrong, Etc("CollectionLabelTextAp")).OneLine();
        teamApText = ui.Label(theme::kStrong).Name("TeamAp").OneLine();
        ui.Label(theme::Colored(theme::kStrong, theme::kHealthColor), Etc("CollectionLabelTextHp")).OneLine();
        teamHpText = ui.Label(theme::Colored(theme::kStrong, theme::kHealthColor)).Name("TeamHp").OneLine();
        ui.Spacer();
        goldText = ui.CurrencyPill(SpriteOf("Reward", "icon_gold"));
        gemText = ui.CurrencyPill(SpriteOf("Reward", "icon_gem"));
      });
      rankScrollRect = ui.Scroller([&] {
                           heroGrid = ui.Grid({190, 260}).AlignSelf(ui::Align::Stretch).Gap(12);
                           heroGrid->node()->name = "Heroes";
                         })
                           .Height(540)
                           .AlignSelf(ui::Align::Stretch);
      ui.Buttons([&] {
        ui.Stack().Holds([&] {
          battleButton = ui.BigButton(Etc("GuildBossRaidUiBattleStart"))
                             .Name("RaidStart")
                             .OnClick(this, &SelectGBRHeroDialog::OnClickGameStart);
          battleButtonDimd = ui.Stack().Fill().Background(theme::kScrim).Hidden().node();
          battleButtonFX = ui.Emoji("✨", 56).Anchor(ui::kTopRight, 16, 16).Hidden().node();
        });
      });
    }).Width(1160);
}

// The order matters. Totals are zeroed and the start button is locked before InitHeroItems, which
// may already choose a team and unlock the button. The timer starts afterwards because it walks
// the lists that InitHeroItems fills.
void SelectGBRHeroDialog::Initialize() {
  selectedHeroCountText->SetText(Format("{0}/8", 0));
  teamAp = teamHp = 0;
  RefreshTeamTexts();
  rankScrollRect->SetEnabled(false);
  SetPasibleStartBattle(false);
  InitHeroItems();
  m_reviveTimer = StartRoutine(CorReviveTimer(), "ReviveTimer");
  RefreshMoney();
}

void SelectGBRHeroDialog::InitHeroItems() {
  heroCollectionDataList.clear();
  for (const tables::CharacterInfo* hero : Tables().characterInfoTable().characterInfoView) {
    const UserCharacterItemPtr owned = MyCollection().FindCharacterItemWithID(hero->id);
    if (!hero->isEnable || !owned || owned->grade < 1) continue;
    heroCollectionDataList.push_back(RaidRecordOf(*hero, *owned));
  }
  // Strongest first, with the lower id first among equals, so the order is the same at each
  // opening. Heroes 7 and 3 with 900 points and hero 9 with 1200 come out as 9, 3, 7.
  StableSort(heroCollectionDataList, [](const HeroCollectionDataPtr& a, const HeroCollectionDataPtr& b) {
    if (a->totalStatPoint() != b->totalStatPoint()) return a->totalStatPoint() > b->totalStatPoint();
    return a->charId < b->charId;
  });

  int32_t living = 0;
  for (size_t row = 0; row < heroCollectionDataList.size(); ++row) {
    const HeroCollectionData& record = *heroCollectionDataList[row];
    auto* item = AssetManager::CreateObject<SelectGBRHeroItem>(SelectGBRHeroItem::kPath, heroGrid->node());
    item->node()->name = "Hero" + std::to_string(record.charId);
    item->SetHeroImage(GetHeroCollectionSkinSprite(record.charId, record.skinId), false);
    const tables::CharacterInfo* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(record.charId);
    item->SetName(hero ? HeroText(hero->nameAlias) : std::string{});
    item->SetAP(record.apSum);
    item->SetHP(record.hpSum);
    item->onClick = {this, &SelectGBRHeroDialog::OnClickHeroItem};
    item->SelectHero(false);
    // The item's place in both lists, which the click handlers pass on; sorting or removing from
    // one list alone would make it point to the wrong hero.
    item->Index = static_cast<int32_t>(row);
    const bool dead = IsRaidHeroDead(record.reviveTime);
    item->SetDeadOrAlive(dead);
    if (dead) item->ShowReviveInfo(GetRemainTimeText(record.reviveTime, 1), RevivePriceOf(record.reviveTime));
    const UserCharacterItemPtr owned = MyCollection().FindCharacterItemWithID(record.charId);
    item->SetSkinCountText(owned ? Count(owned->skinID) : 0);
    selectGBRHeroItems.emplace_back(item);
    if (!dead) ++living;
  }
  // With too few living heroes for a raid, none is chosen and the start button stays locked.
  // Otherwise the team is filled from the top of the sorted list, so it gets the strongest living
  // heroes up to the maximum.
  if (living < GuildBossRaidConsts::PLAYERCOUNT_MIN) return;
  for (const Ref<SelectGBRHeroItem>& item : selectGBRHeroItems) {
    if (selectedHeroCount() >= GuildBossRaidConsts::PLAYERCOUNT_MAX) break;
    if (!item->IsDead) SelectHero(item->Index);
  }
}

// Does nothing when the team is full, but does not check whether the hero is already in it or has
// fallen; callers must do so, or the hero would be counted twice.
void SelectGBRHeroDialog::SelectHero(int32_t index) {
  if (selectedHeroCount() >= GuildBossRaidConsts::PLAYERCOUNT_MAX) return;
  const int32_t before = selectedHeroCount();
  const HeroCollectionDataPtr& record = heroCollectionDataList.at(static_cast<size_t>(index));
  selectGBRHeroItems.at(static_cast<size_t>(index))->SelectHero(true);
  selectedHeroCountTween->Restart();
  selectedItemDatas.push_back(record);
  selectedHeroCountText->SetText(Format("{0}/8", selectedHeroCount()));
  teamAp += record->apSum;
  teamHp += record->hpSum;
  RefreshTeamTexts();
  // Only the step that reaches the minimum unlocks the button: if the minimum were 3, going from 2
  // to 3 would do it, and going from 3 to 4 would not.
  if (before < GuildBossRaidConsts::PLAYERCOUNT_MIN && selectedHeroCount() == GuildBossRaidConsts::PLAYERCOUNT_MIN) {
    SetPasibleStartBattle(true);
  }
  if (selectedHeroCount() == GuildBossRaidConsts::PLAYERCOUNT_MAX) OnSelectedMaxHero(true);
}

void SelectGBRHeroDialog::UnSelectHero(int32_t index) {
  const HeroCollectionDataPtr& record = heroCollectionDataList.at(static_cast<size_t>(index));
  selectGBRHeroItems.at(static_cast<size_t>(index))->SelectHero(false);
  const int32_t before = selectedHeroCount();
  // Compares pointers, which works because SelectHero stored the very record held in
  // heroCollectionDataList.
  std::erase(selectedItemDatas, record);
  selectedHeroCountText->SetText(Format("{0}/8", selectedHeroCount()));
  // Takes off exactly what SelectHero added, which holds only as long as a record's sums stay
  // unchanged while its hero is in the team.
  teamAp -= record->apSum;
  teamHp -= record->hpSum;
  RefreshTeamTexts();
  if (before >= GuildBossRaidConsts::PLAYERCOUNT_MIN && selectedHeroCount() < GuildBossRaidConsts::PLAYERCOUNT_MIN) {
    SetPasibleStartBattle(false);
  }
  // Leaving a full team lifts the dimming from the living heroes who were left out, so that they
  // can be picked again.
  if (before == GuildBossRaidConsts::PLAYERCOUNT_MAX && selectedHeroCount() < GuildBossRaidConsts::PLAYERCOUNT_MAX) {
    OnSelectedMaxHero(false);
  }
}

// Shared by the paid revival, which passes true to put the hero in the team, and the timer, which
// passes false. It clears the death in the account data but leaves reviveTime in the record as it
// was.
void SelectGBRHeroDialog::ReviveHero(int32_t index, bool isAddTeam) {
  SelectGBRHeroItem& item = *selectGBRHeroItems.at(static_cast<size_t>(index));
  const HeroCollectionData& record = *heroCollectionDataList.at(static_cast<size_t>(index));
  item.SetDeadOrAlive(false);
  UserData().GuildBossRaidUserData.InitHeroDeadTime(record.charId);
  item.SetHP(record.hpSum);
  // A hero revived while eight are chosen stays out, dimmed like the other living ones left out.
  if (selectedHeroCount() >= GuildBossRaidConsts::PLAYERCOUNT_MAX) item.SetActiveDimd(true);
  // Needs no check of its own for a full team, since SelectHero then returns without adding the
  // hero.
  if (isAddTeam) SelectHero(index);
}

void SelectGBRHeroDialog::SetPasibleStartBattle(bool setPasible) {
  battleButtonDimd->SetActive(!setPasible);
  battleButton->SetInteractable(setPasible);
}

void SelectGBRHeroDialog::OnSelectedMaxHero(bool isMax) {
  battleButtonFX->SetActive(isMax);
  for (const Ref<SelectGBRHeroItem>& item : selectGBRHeroItems) {
    // The fallen are skipped because they have an overlay of their own, which is why ReviveHero
    // has to dim a hero who comes back to a full team.
    if (!item->IsDead) item->SetActiveDimd(isMax && !item->IsSelected());
  }
}

void SelectGBRHeroDialog::OnClickHeroItem(PartyChangeHeroDialogItem& clickedItem) {
  auto* item = dynamic_cast<SelectGBRHeroItem*>(&clickedItem);
  if (!item) return;
  // Has to come first, so that a tap on a fallen hero leads to the revival and never to the team.
  if (item->IsDead) return OnClickDeadHero(*item);
  if (item->IsSelected()) return UnSelectHero(item->Index);
  SelectHero(item->Index);
}

void SelectGBRHeroDialog::OnClickDeadHero(SelectGBRHeroItem& deadHeroItem) {
  // Remembered for OnInitialHeroTimeLimit, which takes the hero to revive from here and not from
  // the reply.
  reviveHeroIndex = deadHeroItem.Index;
  const HeroCollectionData& record = *heroCollectionDataList.at(static_cast<size_t>(reviveHeroIndex));
  if (UserData().moneyData.gems < RevivePriceOf(record.reviveTime)) {
    MessageDialog::DoModal(Etc("GuildBossRaidUiHeroResBuyGemPopup"), "", MessageDialog::BtnType::OkCancel,
                           {this, [this] {
                              Lobby* lobby = Lobby::Current();
                              if (!lobby) return;
                              // After closing, only the local lobby pointer is used and no member
                              // of the dialog, so the remaining steps do not depend on the dialog
                              // still being there.
                              Close();
                              // The shop lies under the guild window, which would hide it.
                              EventAggregator::Publish(client::events::GuildMainDialogClose{});
                              lobby->lobbyUi().ChangePage(LobbyTapMenu::Shop);
                              lobby->lobbyUi().StatusBarTabs->OnSelectTab(kShopGemTab);
                            }});
    return;
  }
  Loading::Instance().Show(Loading::LoadingType::Data);
  GameServer().RequestInitHeroTimeLimit({.heroID = static_cast<int32_t>(record.charId)},
                                        {this, &SelectGBRHeroDialog::OnInitialHeroTimeLimit});
}

void SelectGBRHeroDialog::OnInitialHeroTimeLimit(const Response<protocol::SC_BOSSRAID_INIT_HEROTIMELIMIT>& response) {
  // Runs even if the dialog has been destroyed in the meantime, or the loading screen would stay
  // up with nobody left to hide it.
  Loading::Instance().Hide();
  if (node()->destroyed()) return;
  RefreshMoney();
  if (!response.ok()) return;
  // A request that went through can still be refused by the raid's own rules, so both results are
  // checked before the hero is revived.
  if (response.reply.errorCode != protocol::BossRaidErrorCode::Success) {
    return EventModeErrorHandler::HandleGuildBossRaidError(response.reply.errorCode);
  }
  ReviveHero(reviveHeroIndex, true);
}

void SelectGBRHeroDialog::OnClickGameStart() {
  CallFuncAfterTime(this, kRaidHeroStartDelay,
                    {this, [this] {
                       // The team is read when the delay is over, so a change made during it still
                       // counts. It is stored before onGameStart, so that the action can find it
                       // in the raid data.
                       UserData().GuildBossRaidUserData.SetSelectedHeroDatas(selectedItemDatas);
                       if (onGameStart) onGameStart();
                     }});
}

void SelectGBRHeroDialog::OnShowTweenEnd() { rankScrollRect->SetEnabled(true); }

void SelectGBRHeroDialog::RefreshMoney() {
  goldText->Set(UserData().moneyData.gold);
  gemText->Set(UserData().moneyData.gems);
}

void SelectGBRHeroDialog::RefreshTeamTexts() {
  teamApText->SetText(std::to_string(teamAp));
  teamHpText->SetText(std::to_string(teamHp));
}

// Once at once and then every second, until no fallen hero is left to wait for; a hero whose time is up comes back
// alive but unchosen.
Routine SelectGBRHeroDialog::CorReviveTimer() {
  // Each pass begins by assuming that nobody is left to wait for, and a hero still fallen sets the
  // flag again. The routine can end for good because this dialog marks heroes as fallen only while
  // it fills the grid.
  for (bool waiting = true; waiting;) {
    waiting = false;
    for (size_t row = 0; row < heroCollectionDataList.size(); ++row) {
      const HeroCollectionData& record = *heroCollectionDataList[row];
      SelectGBRHeroItem& item = *selectGBRHeroItems[row];
      // IsDead is needed beside the time: after a paid revival the record still holds a time in
      // the future, and without the flag the countdown would go on for a living hero.
      if (record.reviveTime <= 0 || !item.IsDead) continue;
      const std::string remain = GetRemainTimeText(record.reviveTime, 1);
      // An empty text is the sign that the time is up. Such a hero does not set the waiting flag,
      // so after the last one the loop ends without another pause.
      if (remain.empty()) {
        ReviveHero(static_cast<int32_t>(row), false);
        continue;
      }
      item.ShowReviveInfo(remain, RevivePriceOf(record.reviveTime));
      waiting = true;
    }
    if (waiting) co_await Seconds(kReviveTimerStep);
  }
}

}  // namespace orvane::lobby
