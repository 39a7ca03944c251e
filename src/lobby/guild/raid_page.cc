/*
 * Runs the guild's boss raid page, from showing the boss or the wait for the next one to starting
 * a battle. OnShow brings up the stage and the rankings, then a routine waits for the boss data
 * and switches the page to a live boss, a countdown or a fresh request. Replies are first written
 * to the shared raid and user data, and the widgets are then refilled from there, so applying must
 * come before showing. The battle button leads through the heroes' time limits to the hero dialog,
 * whose start action sends the chosen heroes and, on success, changes the scene. Requests that
 * raise the loading screen hide it first thing in their reply.
 */
#include "lobby/guild/raid_page.h"

#include "client/account/server_clock.h"
#include "client/account/social/guild_boss_raid_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/app/loading.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/event_mode_errors.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "client/toolbox/timed_calls.h"
#include "client/widgets/ui_timer.h"
#include "core/event_aggregator.h"
#include "core/lists.h"
#include "engine/ui/slider.h"
#include "lobby/guild/raid_boss_stage.h"
#include "lobby/guild/raid_hero_dialog.h"
#include "lobby/guild/raid_rank_dialogs.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_ui.h"
#include "modes/jack/vadoruv_define.h"
#include "tables/guild/guild_boss_raid_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::lobby {
namespace {

// Passed to CallFuncAfterTime while the loading screen is up. The battle button goes through it
// twice when the hero limits are cached, 0.1 before the data check and 0.1 before the dialog, so
// 0.2 in all.
constexpr float kRaidButtonDelay = 0.1f;
// Read only by Build. The methods that fill the rows go by the size of topThreeMemberItems, so a
// change here carries over to them.
constexpr int32_t kTopRaiders = 3;

GuildBossRaidDataManager& RaidData() { return GuildBossRaidDataManager::Instance(); }

// A boss is there to fight only with a row of the tables and health left.
bool IsRaidBossActive() {
  const GuildBossRaidDataManager& raid = RaidData();
  return raid.BossId != 0 && raid.BossLastHp > 0 && raid.BossInfo() != nullptr;
}

// Says what went wrong and answers whether the reply can be used.
template <class Reply>
bool IsRaidReplyGood(const Response<Reply>& response) {
  // A canceled request fails without a message. Callers that raised the loading screen must hide
  // it before they ask here, since they return at once on false.
  if (response.result == SocketResultType::Canceled) return false;
  if (!response.ok()) {
    MessageDialog::DoModal(GenericErrorText(EnumName(response.result)), "", MessageDialog::BtnType::Ok);
    return false;
  }
  // The request itself went through, so the reply's own code can now be read. It has its own
  // handler, apart from the generic text used for transport errors above.
  if (response.reply.errorCode != protocol::BossRaidErrorCode::Success) {
    EventModeErrorHandler::HandleGuildBossRaidError(response.reply.errorCode);
    return false;
  }
  return true;
}

std::string MyRaidRecordText(std::string_view rank) { return Format("{0}: {1}", Etc("GuildBossRaidUiMyRecord"), rank); }

}  // namespace

// Must run before OnShow, which uses the stage template, the image and the ranking rows set here.
void GuildBossRaid::Build(theme::Kit& ui) {
  bossBundlePrefab = FindTemplate(RaidBossStage::kPath);
  ui.Root().Name("GuildBossRaid").Fill();
  ui.Row().Fill().Gap(theme::kGap).AlignItems(ui::Align::Stretch).Holds([&] {
    ui.Panel([&] {
        ui.Stack().Grow().AlignSelf(ui::Align::Stretch).Holds([&] {
          // The boss's stage, drawn by its own camera; the figures of the page stand over it.
          stageImage = ui.Image().Fill().Name("BossStage");
          stageImage->SetKeepAspect(false);
          // This column and bossOff both start hidden. Until the boss data arrives only the stage
          // picture shows, and then SetOnOffBossInfo turns on exactly one of the two.
          bossOn = ui.Column()
                       .Fill()
                       .Gap(6)
                       .Padding(18)
                       .AlignItems(ui::Align::Center)
                       .Holds([&] {
                         bossNameText = ui.Label(theme::kTitle).Name("BossName").OneLine();
                         ui.Spacer();
                         ui.Row().Gap(6).Centered().Holds([&] {
                           bossHpText = ui.Label(theme::kHeading).Name("BossHp").OneLine();
                           bossHpMaxText = ui.Label(theme::Colored(theme::kHeading, theme::kMutedColor)).OneLine();
                         });
                         bossHpSlider = ui.ProgressBar(theme::kOtherColor, 30).Width(560);
                       })
                       .Hidden()
                       .node();
          bossOff = ui.Column()
                        .Fill()
                        .Gap(12)
                        .Padding(18)
                        .AlignItems(ui::Align::Center)
                        .Holds([&] {
                          ui.Localized(theme::kHeading, "GuildBossRaidClosedTitle");
                          ui.Spacer();
                          // Has a switch of its own inside bossOff, so the closed title can stand
                          // without a countdown when no next boss is due.
                          remainBossTimeGO =
                              ui.Row()
                                  .Gap(10)
                                  .Centered()
                                  .Holds([&] {
                                    ui.Localized(theme::kStrong, "GuildBossRaidUiNextBoss");
                                    bossRegenTimer =
                                        ui.Label(theme::kStrong).Name("NextBossTimer").OneLine().With<UITimer>();
                                  })
                                  .Hidden()
                                  .node();
                        })
                        .Hidden()
                        .node();
        });
      }).Grow();
    ui.Column().Width(560).Gap(8).Holds([&] {
      ui.Row().AlignSelf(ui::Align::Stretch).AlignItems(ui::Align::Center).Holds([&] {
        ui.Localized(theme::Left(theme::kHeading), "GuildBossRaidUiTopRaiders").Grow();
        ui.SmallButton("🏆").Name("RankDetail").OnClick(this, &GuildBossRaid::OnPressedRankDetailButton);
      });
      // The rows are kept in order of place: row 0 later takes the first entry of the guild
      // ranking list.
      for (int32_t place = 0; place < kTopRaiders; ++place) {
        topThreeMemberItems.emplace_back(ui.Embed<GuildBossRaidMemberItem>());
      }
      ui.Well([&] {
        myRankText = ui.Label(theme::Left(theme::kStrong)).Name("MyRank").Grow().OneLine();
        myRankingScore = ui.Label(theme::kStrong).Name("MyScore").OneLine();
      });
      ui.Row().Gap(12).Holds([&] {
        ui.Button(Etc("GuildBossRaidUiWorldRankTab"), theme::kQuiet).Name("WorldRanking").OnClick(this, [this] {
          OnPressedInfoButton(GuildBossRaidInfoDialog::kWorldTab);
        });
        ui.Button(Etc("GuildBossRaidUiRewardTab"), theme::kQuiet).Name("Rewards").OnClick(this, [this] {
          OnPressedInfoButton(GuildBossRaidInfoDialog::kRewardTab);
        });
      });
      ui.Spacer();
      ui.Stack().Holds([&] {
        battleStartButton = ui.BigButton("⚔️ " + Etc("GuildBossRaidUiBattle"))
                                .Name("RaidBattle")
                                .OnClick(this, &GuildBossRaid::OnPressedBattleButton);
        // Lies over the button as a dark cover. SetOnOffBossInfo switches it together with the
        // button's interactable state, so the two must stay opposite.
        battleStartButtonDimd = ui.Stack().Fill().Background(theme::kScrim).Hidden().node();
        battleReadyBadge = ui.Badge().Hidden().node();
      });
    });
  });
}

// Works in the background: no loading screen is raised and a failed reply is dropped without a
// message. The boss request has no direct link to the page's widgets; CorInitBossData notices the
// result through IsAppliedBossData.
void GuildBossRaid::RequestRaidDataOnOpen() {
  if (!RaidData().IsAppliedBossData) {
    GameServer().RequestBossInfo({this, [](const Response<protocol::SC_BOSSRAID_BOSSINFO>& response) {
                                    if (response.ok() &&
                                        response.reply.errorCode == protocol::BossRaidErrorCode::Success)
                                      RaidData().ApplyBossData(response.reply);
                                  }});
  }
  // With the limits fetched early, ShowGBRHeroDialog can open the dialog without a request of its
  // own.
  if (!UserData().GuildBossRaidUserData.IsCachedHeroLimitData()) {
    GameServer().RequestHeroTimeLimit(
        {this, [](const Response<protocol::SC_BOSSRAID_HEROTIMELIMIT>& response) {
           if (!response.ok() || response.reply.errorCode != protocol::BossRaidErrorCode::Success) return;
           GuildBossRaidUserData& heroes = UserData().GuildBossRaidUserData;
           heroes.ApplyHeroTimeLimit(response.reply);
           // Published after the limits are applied, because the badge's state is asked of that
           // same data.
           EventAggregator::Publish(client::events::GuildBossRaidBadge{heroes.IsNoticeGuildBossRaid()});
         }});
  }
}

void GuildBossRaid::OnShow() {
  // The reply fills the rows later through OnRequestGuildMemberRankingList. Until then
  // ShowForwardMemberRankingList below puts dashes and empty rows in place.
  if (!RaidData().IsAppliedGuildMemberRankInfo() && NetworkManager::socketNetworkInstance()) {
    GameServer().RequestGuildMemberRankingList({this, &GuildBossRaid::OnRequestGuildMemberRankingList});
  }
  // The stage is made once, on the first show, and after that only switched on and off, so a boss
  // figure already standing on it can be kept.
  if (!bossBundle) {
    bossBundle = Instantiate<RaidBossStage>(bossBundlePrefab);
  } else {
    bossBundle->node()->SetActive(true);
  }
  if (bossBundle) stageImage->SetSprite(bossBundle->picture());
  // Ends a routine left from an earlier show, or two of them could wait for the same flag and both
  // fill the page.
  initCoroutine.Stop();
  initCoroutine = StartRoutine(CorInitBossData(), "InitBossData");
  ShowForwardMemberRankingList();
}

void GuildBossRaid::OnHide() {
  // Without this the routine could still wake on a hidden page and put a boss on the stage or send
  // a request.
  initCoroutine.Stop();
  if (bossBundle) bossBundle->node()->SetActive(false);
}

// The stage lies outside the page, at the scene's root, and goes with it.
void GuildBossRaid::OnDestroyed() {
  if (bossBundle) bossBundle->node()->Destroy();
}

Routine GuildBossRaid::CorInitBossData() {
  // Has no time limit. It ends when some reply marks the boss data as applied, or when OnHide
  // stops the routine.
  co_await Until([] { return RaidData().IsAppliedBossData; });
  const bool active = IsRaidBossActive();
  SetOnOffBossInfo(active);
  co_await NextFrame();
  // Without a live boss there are three cases. A time of 0 means none is due and goes to
  // ShowNoBoss; a time still ahead goes there too and gets the countdown; a time already past asks
  // the server for the new boss. If there is no socket, the last case also falls to ShowNoBoss,
  // which then hides the countdown.
  const int64_t regenTime = RaidData().BossRegenTime;
  if (active) {
    ShowActivateBoss();
  } else if (regenTime >= 1 && GetRemainCoolTicks(regenTime) <= 0 && NetworkManager::socketNetworkInstance()) {
    // The next boss came while the page was away.
    remainBossTimeGO->SetActive(false);
    OnBossRegenTimeOver();
  } else {
    ShowNoBoss();
  }
}

// Turns the countdown row on whenever there is no boss, without looking at the regeneration time.
// ShowNoBoss or RemoveBoss must therefore run after it, or a row with nothing to count would stay
// visible.
void GuildBossRaid::SetOnOffBossInfo(bool on) {
  bossOn->SetActive(on);
  bossOff->SetActive(!on);
  remainBossTimeGO->SetActive(!on);
  battleStartButtonDimd->SetActive(!on);
  battleStartButton->SetInteractable(on);
}

void GuildBossRaid::ShowActivateBoss() {
  const GuildBossRaidDataManager& raid = RaidData();
  const tables::BossInfo* boss = raid.BossInfo();
  // Needed although callers test for an active boss first: CorInitBossData makes that test a frame
  // earlier, and the table row is used below without further checks.
  if (!boss) return ShowNoBoss();
  if (bossBundle) bossBundle->ShowRandomModel(false, randomModelScale, randomModelHeight);
  bossNameText->SetText(HeroText(raid.BossNameAlias));
  bossHpText->SetText(std::to_string(raid.BossLastHp));
  bossHpMaxText->SetText(Format("/{0}", boss->hp));
  // The casts come before the division, so 750 of 1000 gives 0.75 and not a whole-number 0. A row
  // with no health gives an empty bar and avoids dividing by zero.
  bossHpSlider->SetValue(boss->hp > 0 ? static_cast<float>(raid.BossLastHp) / static_cast<float>(boss->hp) : 0,
                         ui::Notify::No);
  // A boss that came while the page was away takes the place of the one that fell.
  if (!bossBundle || (bossBundle->bossMonster && bossModelId == raid.BossId)) return;
  // Reached when the stage has no figure or holds another boss's. With bossModelId 7 and BossId 9
  // the figure is rebuilt, while 7 and 7 returned above, so reopening the page doesn't create the
  // same boss again.
  bossBundle->RemoveBoss();
  bossModelId = raid.BossId;
  bossBundle->CreateBoss(raid.BossPrefabPath, *boss);
}

void GuildBossRaid::ShowNoBoss() {
  RemoveBossModel();
  const int64_t regenTime = RaidData().BossRegenTime;
  // Both tests are needed: a time below 1 counts as no time set, and one already past leaves
  // nothing to count down.
  const bool isComing = regenTime >= 1 && GetRemainCoolTicks(regenTime) > 0;
  remainBossTimeGO->SetActive(isComing);
  if (!isComing) return;
  // The lobby's own interface gets the same end time, so its timer and the page's run towards the
  // same moment. There may be no current lobby, hence the test.
  if (Lobby* lobby = Lobby::Current()) lobby->lobbyUi().StartBossRegenTimer(regenTime);
  // Closes the circle: the timer is handed OnBossRegenTimeOver, which asks for the boss, and the
  // reply leads to ShowActivateBoss or back to this method.
  bossRegenTimer->InitData(regenTime, {this, &GuildBossRaid::OnBossRegenTimeOver});
}

// Unlike ShowNoBoss, starts no timer and always leaves the countdown hidden. Used when the start
// of a raid finds the boss already beaten.
void GuildBossRaid::RemoveBoss() {
  RemoveBossModel();
  remainBossTimeGO->SetActive(false);
}

void GuildBossRaid::RemoveBossModel() {
  if (!bossBundle) return;
  bossBundle->RemoveBoss();
  // An active boss never has id 0, so the comparison in ShowActivateBoss fails next time and a
  // figure is built even if the same boss returns.
  bossModelId = 0;
  bossBundle->ShowRandomModel(true, randomModelScale, randomModelHeight);
}

// Reached from the countdown's end and from CorInitBossData when that end has already passed. The
// loading screen raised here is hidden in OnRequestBossInfo.
void GuildBossRaid::OnBossRegenTimeOver() {
  Loading::Instance().Show(Loading::LoadingType::Data);
  GameServer().RequestBossInfo({this, &GuildBossRaid::OnRequestBossInfo});
}

void GuildBossRaid::OnRequestBossInfo(const Response<protocol::SC_BOSSRAID_BOSSINFO>& response) {
  // Comes before the early return, as a failed or canceled reply would otherwise leave the loading
  // screen up. The page may also have been destroyed while the request was under way, so that is
  // tested before any widget is touched.
  Loading::Instance().Hide();
  if (node()->destroyed() || !IsRaidReplyGood(response)) return;
  // Has to precede IsRaidBossActive, which reads the stored data and not the reply.
  RaidData().ApplyBossData(response.reply);
  const bool active = IsRaidBossActive();
  SetOnOffBossInfo(active);
  if (active) {
    ShowActivateBoss();
  } else {
    ShowNoBoss();
  }
}

void GuildBossRaid::ShowForwardMemberRankingList() {
  if (RaidData().IsAppliedGuildMemberRankInfo()) return SetForwardMemberRankingList();
  for (const Ref<GuildBossRaidMemberItem>& item : topThreeMemberItems) item->SetItemEmpty();
  myRankText->SetText(MyRaidRecordText("-"));
  myRankingScore->SetText("-");
}

// Members without points never take one of the three places.
void GuildBossRaid::SetForwardMemberRankingList() {
  const GuildBossRaidDataManager& raid = RaidData();
  for (size_t place = 0; place < topThreeMemberItems.size(); ++place) {
    GuildBossRaidMemberItem& item = *topThreeMemberItems[place];
    // A short list and a member without points are treated alike. With two members at 500 and 0
    // points, row 0 shows the first, and rows 1 and 2 are emptied.
    if (place < raid.GuildMemberRankingInfoList.size() && raid.GuildMemberRankingInfoList[place].rankPoint > 0) {
      item.SetMember(raid.GuildMemberRankingInfoList[place]);
      // Both guild rank marks are put out after SetMember, so the rows here show neither, whatever
      // the member's standing.
      item.SetActiveGuildMaster(false);
      item.SetActiveGuildSubMaster(false);
    } else {
      item.SetItemEmpty();
    }
  }
  const GuildMemberRaidRankingInfo& mine = raid.MyBossRaidRankingInfo;
  myRankingScore->SetText(std::to_string(mine.rankPoint));
  // A rank below 1 means the player has no place: 0 gives a dash and 12 gives "12". The score
  // above is shown in either case.
  myRankText->SetText(MyRaidRecordText(mine.rankNumber < 1 ? "-" : std::to_string(mine.rankNumber)));
}

void GuildBossRaid::OnRequestGuildMemberRankingList(
    const Response<protocol::SC_BOSSRAID_GUILDMEMBER_RANKINGLIST>& response) {
  // No loading screen is hidden here, since OnShow raises none for this request.
  if (node()->destroyed() || !IsRaidReplyGood(response)) return;
  RaidData().ApplyGuildMemberRanking(response.reply);
  UpdateGuildMemberRankingInfo();
}

void GuildBossRaid::UpdateGuildMemberRankingInfo() {
  SetForwardMemberRankingList();
  // The reference can outlast the time the dialog is on screen, so it is refreshed only while
  // active.
  if (guildBossRaidMemberDialog && guildBossRaidMemberDialog->active()) guildBossRaidMemberDialog->ShowMemberInfos();
}

// The index picks the tab the dialog opens on. The world ranking isn't requested here; the dialog
// receives RequestWorldRanking as an action to run when it needs the list.
void GuildBossRaid::OnPressedInfoButton(int32_t index) {
  Loading::Instance().Show(Loading::LoadingType::Data);
  CallFuncAfterTime(this, kRaidButtonDelay, {this, [this, index] {
                                               Loading::Instance().Hide();
                                               guildBossRaidInfoDialog = GuildBossRaidInfoDialog::DoModal(
                                                   index, {this, [this] { RequestWorldRanking(); }});
                                             }});
}

void GuildBossRaid::RequestWorldRanking() {
  // Once a ranking has been applied, further calls from the dialog cost no request and raise no
  // loading screen.
  if (RaidData().IsAppliedGuildWorldRankInfo()) return;
  Loading::Instance().Show(Loading::LoadingType::Data);
  GameServer().RequestBossRaidGlobalRankingList({this, &GuildBossRaid::OnRequestBossRaidGlobalRankingList});
}

void GuildBossRaid::OnRequestBossRaidGlobalRankingList(
    const Response<protocol::SC_BOSSRAID_GLOBAL_RANKINGLIST>& response) {
  Loading::Instance().Hide();
  if (node()->destroyed() || !IsRaidReplyGood(response)) return;
  RaidData().ApplyWorldRanking(response.reply);
  // The dialog is told only to update and is passed no data, so the ranking must already be
  // stored.
  if (guildBossRaidInfoDialog) guildBossRaidInfoDialog->UpdateWorldRankData();
}

void GuildBossRaid::OnPressedRankDetailButton() {
  Loading::Instance().Show(Loading::LoadingType::Data);
  CallFuncAfterTime(this, kRaidButtonDelay, {this, [this] {
                                               Loading::Instance().Hide();
                                               guildBossRaidMemberDialog = GuildBossRaidMemberDialog::DoModal();
                                             }});
}

void GuildBossRaid::OnPressedBattleButton() {
  Loading::Instance().Show(Loading::LoadingType::Data);
  CallFuncAfterTime(this, kRaidButtonDelay, {this, [this] {
                                               Loading::Instance().Hide();
                                               // Checked after the delay, so a reply that arrives
                                               // during it still counts. Build doesn't disable the
                                               // button, so a press can come before the boss data
                                               // does.
                                               if (!RaidData().IsAppliedBossData) {
                                                 MessageDialog::DoModal(Etc("GuildBossRaidUISettingErrorPopup"), "");
                                                 return;
                                               }
                                               ShowGBRHeroDialog();
                                             }});
}

void GuildBossRaid::ShowGBRHeroDialog() {
  Loading::Instance().Show(Loading::LoadingType::Data);
  // Both ways end in OpenHeroDialog with the loading screen hidden: cached limits after the short
  // delay, missing ones when OnRequestHeroTimeLimit has applied the reply.
  if (UserData().GuildBossRaidUserData.IsCachedHeroLimitData()) {
    CallFuncAfterTime(this, kRaidButtonDelay, {this, [this] {
                                                 Loading::Instance().Hide();
                                                 OpenHeroDialog();
                                               }});
    return;
  }
  GameServer().RequestHeroTimeLimit({this, &GuildBossRaid::OnRequestHeroTimeLimit});
}

void GuildBossRaid::OnRequestHeroTimeLimit(const Response<protocol::SC_BOSSRAID_HEROTIMELIMIT>& response) {
  Loading::Instance().Hide();
  if (node()->destroyed() || !IsRaidReplyGood(response)) return;
  GuildBossRaidUserData& heroes = UserData().GuildBossRaidUserData;
  heroes.ApplyHeroTimeLimit(response.reply);
  EventAggregator::Publish(client::events::GuildBossRaidBadge{heroes.IsNoticeGuildBossRaid()});
  OpenHeroDialog();
}

void GuildBossRaid::OpenHeroDialog() {
  selectGBRHeroDialog = SelectGBRHeroDialog::DoModal({this, &GuildBossRaid::StartRaid});
}

void GuildBossRaid::StartRaid() {
  protocol::CS_BOSSRAID_START request;
  // The choice comes from the user data and not from the dialog, so the dialog must have stored it
  // there before it runs this action. The list is sent as it stands, with no count made here.
  for (const HeroCollectionDataPtr& hero : UserData().GuildBossRaidUserData.SelectedHeroDatas) {
    request.heroIDs.push_back(static_cast<int32_t>(hero->charId));
  }
  Loading::Instance().Show(Loading::LoadingType::Data);
  GameServer().RequestBossRaidStart(request, {this, &GuildBossRaid::OnRequestBossRaidStart});
}

// The start reports the boss's health at this moment, which the battle begins from.
void GuildBossRaid::OnRequestBossRaidStart(const Response<protocol::SC_BOSSRAID_START>& response) {
  Loading::Instance().Hide();
  if (node()->destroyed() || !IsRaidReplyGood(response)) return;
  // A successful reply can still report a fallen boss, as its health may have changed since the
  // page was filled. A value of 0 ends here and 1 goes on to battle. The hero dialog stays open
  // until the message is answered.
  if (response.reply.bossHP < 1) {
    MessageDialog::DoModal("", Etc("GuildBossRaidUiNoBossPopupDesc"), MessageDialog::BtnType::Ok,
                           {this, [this] {
                              RaidData().SetNoBossInfo();
                              if (selectGBRHeroDialog) selectGBRHeroDialog->Close();
                              // Turns the countdown row on, and RemoveBoss on the next line hides
                              // it again and clears the stage. Swapped, the two would leave the
                              // row showing.
                              SetOnOffBossInfo(false);
                              RemoveBoss();
                            }});
    return;
  }
  RaidData().ApplyBossData(response.reply);
  if (selectGBRHeroDialog) selectGBRHeroDialog->Close();
  // The guild window is closed by an event, so the page needs no reference to the window that
  // holds it.
  EventAggregator::Publish(client::events::GuildMainDialogClose{});
  UserData().GuildBossRaidUserData.SetRandomSkin();
  // Comes last: the boss data, the closed dialogs and the random skin are all settled before the
  // lobby gives way to the battle scene.
  OrvaneSceneManager::Instance().ChangeScene(SceneType::GuildBossRaid);
}

}  // namespace orvane::lobby
