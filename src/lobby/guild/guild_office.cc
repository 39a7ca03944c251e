/*
 * Draws the guild's mission board and keeps it up to date. GuildOffcieInit is the full redraw: it
 * reads the guild's data, rebuilds a row for each mission shown, and derives the progress bar, the
 * renewal button and the buff panel from the same data. Rows and buff lines then run their own
 * one-second countdowns. Changes arrive as events while the board is enabled, and a renewal takes
 * the same way: the reply is applied to the user data first, then an event makes the board redraw
 * from it.
 */
#include "lobby/guild/guild_office.h"

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/app/loading.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "engine/ui/scroll_view.h"
#include "lobby/guild/guild_main_dialog.h"
#include "lobby/guild/guild_office_dialog.h"
#include "lobby/shop/shop_common.h"
#include "match/view/idle_motions.h"
#include "tables/data_table.h"
#include "tables/guild/guild_info_table.h"
#include "tables/guild/guild_mission_table.h"

namespace orvane::lobby {

namespace {

using Status = protocol::GuildMissionStatus;
using Function = tables::ItemInfoTable::FunctionType;

// The width of a mission card; the title label takes 30 less, so it is 270 wide.
constexpr float kMissionWidth = 300;
// Grades above this one shine: with 2 here, grade 3 gets the effect and grade 2 does not.
constexpr int32_t kShiningGrade = 2;
constexpr int32_t kHighestGrade = 4;
constexpr float kFinishedMissionAlpha = 0.5f;
constexpr Color kMySlotColor = Color::Hex(0x2fff81);
constexpr Color kTimeIconColor = theme::kMutedColor;
constexpr Color kCompleteTint = Color::Hex(0x6b7290);
constexpr float kEffectSpinDegrees = 90;
constexpr float kBuffSpinDegrees = 120;
constexpr float kTimeIconSize = 40;

// Turns its node about the axis that faces the player.
match::ArtRotator& Spin(Node& node, float degreesPerSecond) {
  // The rotator is returned so that a caller can keep it and switch the turning on and off, as
  // GuildOffice does with its buff wheel.
  auto& rotator = *node.Add<match::ArtRotator>();
  rotator.z = true;
  rotator.rotateSpeed = degreesPerSecond;
  return rotator;
}

// Goes by the stored status, not by the clock. A mission whose time has run out but whose reward
// is not collected is still unfinished here, while a given-up one counts as finished.
bool IsFinished(const GuildMissionData& mission) {
  return mission.Status == Status::Clear || mission.Status == Status::Giveup;
}

}  // namespace

// The status Complete covers two views: with at least 1 left until EndTick the mission is still
// running, and after that it is done. The answer thus depends on the moment of the call, and a
// view that stays open has to move on by itself, which the countdowns do.
OfficeStateType OfficeStateOf(const GuildMissionData& mission) {
  switch (mission.Status) {
    case Status::Recruit: return OfficeStateType::Wait;
    case Status::Complete:
      return GetRemainCoolTicks(mission.EndTick) >= 1 ? OfficeStateType::Start : OfficeStateType::Complete;
    case Status::Clear: return OfficeStateType::Clear;
    case Status::Giveup: return OfficeStateType::GiveUp;
  }
  // Reached only by a status value outside the four above, which is then shown as recruiting.
  return OfficeStateType::Wait;
}

// Slots count up to the first zero in the list: {11, 12, 0, 0} gives 2, and {11, 0, 13} gives 1.
// Without a zero the whole length counts. The dialog stops at the same point when it creates the
// slot cards, so the number and the cards agree.
int32_t SlotCountOf(uint32_t missionId) {
  const std::vector<int32_t> slots = Tables().guildMissionTable().FindGuildMissionSlotList(missionId);
  const auto end = std::ranges::find(slots, 0);
  return static_cast<int32_t>(end - slots.begin());
}

void GuildOfficeItem::Build(theme::Kit& ui) {
  ui.Root().Name("GuildOfficeItem").Size(kMissionWidth, 460);
  // The whole card is the button. Most of its decorations start hidden, and InitData and
  // OfficeStateTypeActive decide which of them appear.
  ui.Panel()
      .Fill()
      .Gap(10)
      .AlignItems(ui::Align::Center)
      .OnClick(this, &GuildOfficeItem::OnClickGuildMission)
      .Holds([&] {
        ui.Stack().Size(180).Holds([&] {
          OfficeImage = ui.Icon(170);
          ProgressEffectActive = ui.Emoji("💫", 48).Name("Running").Anchor(ui::kTopLeft, 24, -24).Hidden();
          Spin(*ProgressEffectActive, kEffectSpinDegrees);
          CompleteMoveEffectActive =
              ui.Emoji("🎁", 56).Name("RewardWaits").Anchor(ui::kTop).With<theme::Pulse>().Hidden();
          ClearEffectActive = ui.Emoji("🎉", 60).Anchor(ui::kTopLeft).Hidden();
          ClearCheckActive = ui.Emoji("✅", 70).Anchor(ui::kBottomRight).Hidden();
          _timeBuff = ui.Emoji("⏱️", 44).Anchor(ui::kTopRight).Hidden();
          _specialRewardFx = ui.Emoji("🌟", 44).Anchor(ui::kBottomLeft).Hidden();
        });
        ui.Stack().Size(44).Holds([&] {
          MissionGradeImage = ui.Icon(40).Name("MissionGrade");
          CardGradeShineEffect =
              ui.Emoji("✨", 26).Name("GradeShine").Anchor(ui::kTopRight).With<theme::Pulse>().Hidden();
        });
        RecruitingText = ui.Label(theme::kStrong).OneLine().Width(kMissionWidth - 30);
        GroupMemberCount = ui.Label(theme::kBody).Name("SlotsTaken");
        RecruitingActive = ui.Localized(theme::kSmall, "MsgGuildMissionRecruit");
        ProgressActive = ui.Row().Gap(8).Holds([&] {
          ui.Stack().Size(kTimeIconSize).Holds([&] {
            // Into also puts the ring in OfficeTimeIconImageList, the list that
            // OfficeStateTypeActive colours when the mission runs.
            ui::Item ring = ui.Icon(kTimeIconSize).Name("TimeIcon").Into(OfficeTimeIconImageList);
            ring->panel = theme::Solid(kWhite, kTimeIconSize / 2);
            ui.Emoji("⏳", 26);
          });
          ProgressTimeText = ui.Label(theme::kStrong).Name("TimeLeft");
        });
        CompleteActive = ui.Row().Gap(8).Holds([&] {
          CompleteEffectActive = ui.Emoji("✨", 28);
          CompleteText = ui.Label(theme::kStrong).Name("MissionState");
        });
      });
}

// Fills the card from a mission, which must not be null, as it is dereferenced at once. The
// isClear flag marks the mission whose reward was just collected and only switches on the
// celebration.
void GuildOfficeItem::InitData(GuildMissionDataPtr mission, bool isClear) {
  m_guildMissionData = std::move(mission);
  const GuildMissionData& data = *m_guildMissionData;
  node()->name = "Mission" + std::to_string(data.MissionId);
  // Must be known before OfficeStateTypeActive runs, which picks the colour, the text and the gift
  // by it.
  m_inMySlot = std::ranges::any_of(data.Members, &GuildMissionMemberData::InMyData);
  const tables::GuildMissionGroup* row = Tables().guildMissionTable().FindGuildMission(data.MissionId);
  // A mission without a table row has no picture or title to show, so its card is hidden instead.
  if (!row) return SetActive(false);
  OfficeImage->SetSprite(SpriteOf(row->atlasName, row->atlasImageName));
  GroupMemberCount->SetText(std::to_string(data.MemberCount) + " / " + std::to_string(SlotCountOf(data.MissionId)));
  const Color textColor = m_inMySlot ? kMySlotColor : theme::kTextColor;
  for (const Ref<ui::Label>& label : {GroupMemberCount, ProgressTimeText, CompleteText})
    SetTextColor(*label, textColor);
  RecruitingText->SetText(Shortened(Etc(row->titleTextId), kTitleLength));
  ClearEffectActive->SetActive(isClear);
  const int32_t grade = row->guildMissionGrade;
  MissionGradeImage->SetSprite(SpriteOf("UI", GradeIconName(grade, kHighestGrade)));
  CardGradeShineEffect->SetActive(grade > kShiningGrade);
  // Set before the lines below, which read the field, and before OfficeStateTypeActive, which
  // switches on it.
  m_officeStateType = OfficeStateOf(data);
  const bool isFinished = m_officeStateType == OfficeStateType::Clear || m_officeStateType == OfficeStateType::GiveUp;
  OfficeImage->SetColor(isFinished ? kCompleteTint : kWhite);
  // GetOrAdd reuses the group if the card is filled again, and setting 1 explicitly undoes an
  // earlier fade.
  node()->GetOrAdd<ui::Group>()->SetAlpha(isFinished ? kFinishedMissionAlpha : 1);
  ClearCheckActive->SetActive(m_officeStateType == OfficeStateType::Clear);
  // The buff is looked up by the mission's group, and a finished mission shows no mark, since its
  // time no longer matters.
  _timeBuff->SetActive(!isFinished && MyGuild().GetMissionTimeBuff(static_cast<uint32_t>(row->groupId)).has_value());
  _specialRewardFx->SetActive(row->specialRewardId > 0);
  OfficeStateTypeActive(data.EndTick);
}

// Switches every state-dependent part off and then on again for the current state. This lets
// Countdown call it a second time without leaving parts of the running view behind.
void GuildOfficeItem::OfficeStateTypeActive(int64_t endTick) {
  for (const Ref<Node>& part : {RecruitingActive, ProgressActive, ProgressEffectActive, CompleteActive,
                                CompleteEffectActive, CompleteMoveEffectActive}) {
    part->SetActive(false);
  }
  std::string key = m_inMySlot ? "MsgGuildMissionProgress2" : "MsgGuildMissionProgress";
  switch (m_officeStateType) {
    case OfficeStateType::Wait: RecruitingActive->SetActive(true); break;
    case OfficeStateType::Start:
      for (const Ref<ui::Image>& icon : OfficeTimeIconImageList)
        icon->SetColor(m_inMySlot ? kMySlotColor : kTimeIconColor);
      ProgressActive->SetActive(true);
      ProgressEffectActive->SetActive(true);
      // The old countdown is stopped first, or two of them would write to the same label.
      m_timeCoroutine.Stop();
      m_timeCoroutine = StartRoutine(Countdown(endTick));
      break;
    case OfficeStateType::Complete:
    case OfficeStateType::Clear:
      CompleteActive->SetActive(true);
      CompleteEffectActive->SetActive(m_officeStateType == OfficeStateType::Complete);
      // The gift marks a reward that waits for this player: the mission is done, not yet
      // collected, and the player holds one of its slots.
      CompleteMoveEffectActive->SetActive(m_officeStateType == OfficeStateType::Complete && m_inMySlot);
      key = "MsgGuildMissionComplete";
      break;
    case OfficeStateType::GiveUp:
      CompleteActive->SetActive(true);
      key = "ButtonNameGiveup";
      break;
  }
  CompleteText->SetText(Etc(key));
}

// Rewrites the time left once a second. The loop uses the same limit of 1 as OfficeStateOf, so
// both agree on when a mission stops running.
Routine GuildOfficeItem::Countdown(int64_t endTick) {
  while (GetRemainCoolTicks(endTick) >= 1) {
    ProgressTimeText->SetText(GetRemainTimeText(endTick, 1));
    co_await Seconds(1);
  }
  // The state is set by hand, as the mission's own status does not change when the time runs out.
  // With Complete set, the next call takes a branch that neither starts a new countdown nor stops
  // this one.
  m_officeStateType = OfficeStateType::Complete;
  OfficeStateTypeActive(endTick);
}

void GuildOfficeItem::OnClickGuildMission() {
  // A card that was never filled and a given-up mission ignore the tap.
  if (!m_guildMissionData || m_officeStateType == OfficeStateType::GiveUp) return;
  if (m_guildMissionData->Status == Status::Clear) {
    MessageDialog::DoModal(Etc("PopupGuildMissionEndDesc"), "");
    // The event makes the office rebuild its rows, this one included, so nothing may follow that
    // uses the card. The 0 stands for no collected mission, so no card celebrates.
    return EventAggregator::Publish(events::GuildOfficeSync{0});
  }
  // The callback holds its own copy of the pointer and opens this mission even if the card is
  // given another one in the meantime.
  const GuildMissionDataPtr mission = m_guildMissionData;
  AfterTap(*this, {this, [mission] { GuildOfficeDialog::DoModal(mission); }});
}

void GuildOfficeBuffItem::Build(theme::Kit& ui) {
  ui.Root().Name("GuildOfficeBuffItem");
  ui.Well().Gap(12).Holds([&] {
    _none = ui.Label(theme::Left(theme::kSmall));
    _title = ui.Label(theme::Left(theme::kStrong)).Grow();
    _timeRoot = ui.Row().Gap(6).Holds([&] {
      ui.Emoji("⏳", 26);
      _time = ui.Label(theme::kStrong);
    });
  });
}

// Shows a buff with its time left, or with null the line that says there is none. The row is
// switched on first because an expired countdown or UpdateGuildBuffList may have hidden it.
void GuildOfficeBuffItem::SetData(const GuildBuffItem* buff) {
  SetActive(true);
  // Must come before the next line: the running countdown reads _guildBuffItem on each pass, and a
  // null buff empties it.
  m_countdown.Stop();
  // Keeps a copy, because the caller's pointer leads into a local vector that is gone once
  // UpdateGuildBuffList returns.
  _guildBuffItem = buff ? std::optional(*buff) : std::nullopt;
  _none->SetActive(!buff);
  _title->SetActive(buff != nullptr);
  _timeRoot->SetActive(buff != nullptr);
  if (!buff) return _none->SetText(Etc("UiGuildMissionBuffNoneDesc"));
  const tables::GuildShop* shop = Tables().guildInfoTable().FindGuildBuffShop(buff->BuffID);
  // Without a shop entry there is no name to show, so the row is hidden and no countdown starts.
  if (!shop) return SetActive(false);
  _title->SetText(Etc(shop->nameAlias));
  m_countdown = StartRoutine(Countdown());
}

Routine GuildOfficeBuffItem::Countdown() {
  while (true) {
    const std::string left = GetRemainTimeText(_guildBuffItem->EndTime, 1);
    // An empty text means that the time is up. The row then hides itself without waiting for the
    // panel to be redrawn.
    if (left.empty()) co_return SetActive(false);
    _time->SetText(left);
    co_await Seconds(1);
  }
}

void GuildOffice::Build(theme::Kit& ui, GuildMainDialog* dialog) {
  m_guildMainDialog = dialog;
  ui.Root().Name("GuildOffice").Fill();
  ui.Column().Fill().Gap(theme::kGap).Holds([&] {
    ui.Row().Gap(theme::kGap).AlignItems(ui::Align::Center).Holds([&] {
      ui.Column().Grow().Holds([&] {
        GuildOffcieTitleText = ui.Label(theme::Left(theme::kHeading));
        GuildPointText = ui.Label(theme::Left(theme::kStrong));
      });
      ui.Column().Width(420).Gap(6).Holds([&] {
        ui.Localized(theme::kSmall, "UiGuildMissionCleared");
        OffcieClearSlider = ui.ProgressBar(theme::kHealthColor);
      });
      ui.Button(theme::kQuiet.box,
                [&] {
                  ui::Item wheel = ui.Emoji("🌀", 30).Name("BuffProgress");
                  // Kept so that GuildOffcieInit can turn the wheel on and off with the buffs.
                  _buffProgress = &Spin(*wheel.node(), kBuffSpinDegrees);
                  ui.Label(theme::Sized(theme::kQuiet.text, 24), Etc("ButtonGuildMissionBuffs"));
                })
          .Height(54)
          .Padding(theme::kGap, 0)
          .Gap(8)
          .Name("OfficeBuffs")
          .OnClick(this, &GuildOffice::OnClickGuildBuffList);
      // The button and the automatic renewal tag share one parent, so a single switch hides both
      // from those who are not leaders.
      RefreshActive = ui.Stack().Holds([&] {
        RefreshButton = ui.Button(Etc("ButtonGuildMissionRenew"), theme::kGain)
                            .Name("RenewMissions")
                            .OnClick(this, &GuildOffice::OnClickGuildMissionRefresh);
        AutoRefreshEffectButton = ui.Tag(Etc("UiGuildMissionAutoRenew"), theme::kActionColor).Hidden();
      });
    });
    OfficeDescInfoTextActive = ui.Localized(theme::kSmall, "UiGuildMissionDesc");
    OfficeClearTextActive = ui.Localized(theme::kBody, "UiGuildMissionAllClear").Hidden();
    ui.Stack().Grow().Holds([&] {
      OfficeItemScroll =
          ui.Scroll([&] { OfficeItemParent = ui.Row().Gap(theme::kGap); }, ui::kHorizontal).Name("Missions").Fill();
      _buffListRoot = ui.Panel().Anchor(ui::kTopRight).Width(620).Gap(10).With<theme::PopIn>().Hidden().Holds([&] {
        ui.Row().Holds([&] {
          ui.Localized(theme::Left(theme::kHeading), "UiGuildMissionBuffTitle").Grow();
          ui.CloseButton().Name("CloseOfficeBuffs").OnClick(this, &GuildOffice::OnClickGuildBuffListClose);
        });
        // One row is built with the panel, so UpdateGuildBuffList can rely on front() even before
        // it has created others.
        _buffRows = ui.Column().Gap(8).Holds([&] { _guildOfficeBuffItems.push_back(ui.Embed<GuildOfficeBuffItem>()); });
      });
    });
  });
}

// Redraws the whole board from the user data. Callers must apply new data before they get here,
// since nothing is fetched.
void GuildOffice::GuildOffcieInit(GuildMemberType memberType) {
  m_memberType = memberType;
  RefreshActive->SetActive(IsLeader(memberType));
  const UserGuildInfoAll& guild = MyGuild();
  // Kept with the level for OnClickGuildMissionRefresh, which works out the price from them.
  m_missionRefreshCount = guild.MissionResetCount;
  m_missionLevel = guild.MissionLevel;
  GuildOffcieTitleText->SetText(Etc("UiGuildMissionMainTitle", m_missionLevel));
  GuildPointText->SetText(Etc("UiGuildPointName") + " " + std::to_string(guild.MissionScore));
  // The old cards go first, or each redraw would add a second set behind them.
  AssetManager::DestroyAllChildObjects(OfficeItemParent->node());
  OfficeDescInfoTextActive->SetActive(guild.MissionCount > 0);
  OfficeClearTextActive->SetActive(guild.MissionCount == 0);
  // The smaller number wins: a count of 3 with 5 loaded missions shows 3, and a count of 8 with 5
  // loaded shows 5 instead of running past the end.
  const std::vector<GuildMissionDataPtr> shown(
      guild.GuildMission.begin(),
      guild.GuildMission.begin() + std::min<size_t>(guild.MissionCount, guild.GuildMission.size()));
  for (const GuildMissionDataPtr& mission : shown) {
    auto* row = AssetManager::CreateObject<GuildOfficeItem>(GuildOfficeItem::kPath, OfficeItemParent->node());
    if (row) row->InitData(mission, mission->MissionId == _completeMissionId);
  }
  // Scrolls back to the start only when the first mission has changed, as after a renewal;
  // otherwise the player keeps their place. The comparison has to come before _firstMissionId is
  // updated below.
  if (!shown.empty() && shown.front()->MissionId != _firstMissionId) OfficeItemScroll->SetNormalizedPosition(0);
  const auto finished =
      std::ranges::count_if(shown, [](const GuildMissionDataPtr& mission) { return IsFinished(*mission); });
  // With 2 of 5 missions finished the bar stands at 0.4. An empty list fills it and avoids
  // dividing by zero.
  OffcieClearSlider->SetValue(shown.empty() ? 1.0f : static_cast<float>(finished) / static_cast<float>(shown.size()));
  // Compares a signed count with an unsigned size without conversion trouble. An empty list counts
  // as all clear, which allows a renewal.
  m_guildMissionAllClear = std::cmp_equal(finished, shown.size());
  if (m_guildMainDialog) m_guildMainDialog->MissionWaitCount(UserData().userGuild.GuildMissionWaitCount());
  _firstMissionId = shown.empty() ? 0 : shown.front()->MissionId;
  m_guildMissionRefreshAuto = MyGuild().FindGuildBuffByFunction(Function::GuildMissionAutoRefresh).has_value();
  AutoRefreshEffectButton->SetActive(m_guildMissionRefreshAuto);
  ShowReady(*RefreshButton, m_guildMissionAllClear || m_guildMissionRefreshAuto);
  _buffProgress->SetEnabled(m_guildMissionRefreshAuto || MyGuild().HasGuildBuff());
  UpdateGuildBuffList();
}

// The redraw for news about the missions themselves, with the window's animation on top. The node
// check covers a call that comes when the component has no node.
void GuildOffice::GuildOfficeRefresh() {
  if (!node()) return;
  GuildOffcieInit(MyMemberType());
  if (m_guildMainDialog) m_guildMainDialog->PlayAnimation("Office");
  // Cleared only after the redraw has used it, so the celebration does not come back with the next
  // one.
  _completeMissionId = 0;
}

// Matches the rows to the buffs that still run. A closed panel is left alone, because opening it
// calls this again.
void GuildOffice::UpdateGuildBuffList() {
  if (!_buffListRoot->activeSelf()) return;
  // Rows are reused and never removed, so those beyond the present number of buffs must be hidden.
  for (const Ref<GuildOfficeBuffItem>& row : _guildOfficeBuffItems) row->SetActive(false);
  const auto& buffs = MyGuild().GuildBuffList;
  // Also true for an empty list, which leads to the same line about no buffs.
  if (std::ranges::all_of(buffs, [](const GuildBuffItem& buff) { return IsTimeCoolEnded(buff.EndTime); })) {
    return _guildOfficeBuffItems.front()->SetData(nullptr);
  }
  std::vector<GuildBuffItem> single;
  for (const GuildBuffItem& buff : buffs) {
    // Left out are packs, entries without a table row and those that have run out.
    if (buff.BuffList && !buff.BuffList->isBuffPack && !IsTimeCoolEnded(buff.EndTime)) single.push_back(buff);
  }
  StableSortBy(single, &GuildBuffItem::BuffID);
  for (size_t index = 0; index < single.size(); ++index) {
    // The rows grow on demand: three buffs with one row at hand create two more, which later
    // updates reuse.
    if (index >= _guildOfficeBuffItems.size()) {
      _guildOfficeBuffItems.emplace_back(
          AssetManager::CreateObject<GuildOfficeBuffItem>(GuildOfficeBuffItem::kPath, _buffRows->node()));
    }
    _guildOfficeBuffItems[index]->SetData(&single[index]);
  }
}

void GuildOffice::OnClickGuildBuffList() {
  // The panel must be active before the update, which returns at once when it is not.
  _buffListRoot->SetActive(true);
  UpdateGuildBuffList();
}

void GuildOffice::OnClickGuildBuffListClose() { _buffListRoot->SetActive(false); }

void GuildOffice::OnClickGuildMissionRefresh() {
  // Nothing to buy while the automatic renewal runs or a mission is still open.
  if (m_guildMissionRefreshAuto || !m_guildMissionAllClear) return;
  const std::vector<int32_t> prices = Tables().guildMissionTable().FindGuildMissionRenewal(m_missionLevel);
  // Also guards the index below, where size() - 1 would wrap around for an empty list.
  if (prices.empty()) return;
  // The price rises with the renewals already made and stays at the last entry. With prices {100,
  // 200, 300}, a count of 1 costs 200 and a count of 7 costs 300; a negative count is taken as 0.
  const int32_t cost =
      prices.at(std::min<size_t>(static_cast<size_t>(std::max(m_missionRefreshCount, 0)), prices.size() - 1));
  MessageDialog::DoModal(Etc("PopupGuildMissionRenewalDesc", cost), "", BtnType::OkCancel,
                         {this, [this] {
                            Loading::Instance().Show(Loading::LoadingType::Data);
                            GameServer().RequestGuildMissionReset({this, &GuildOffice::OnRenewed});
                          }});
}

void GuildOffice::OnRenewed(const Response<protocol::SC_GUILD_RESET_MISSION>& response) {
  // Hidden before the result is checked, so that a failed request does not leave the loading
  // screen up.
  Loading::Instance().Hide();
  if (!response.ok()) return;
  UserData().userGuild.ApplyProtocol(response.reply);
  // The office redraws on the news of a renewal, its own as another leader's.
  EventAggregator::Publish(
      client::events::GuildMissionCallback{client::events::GuildMissionCallback::CallbackType::Reset});
}

// A general data update redraws the board quietly, while mission news goes through
// GuildOfficeRefresh and its animation. Callbacks of other types than Reset are ignored here.
void GuildOffice::OnEnabled() {
  EventAggregator::Subscribe<events::GuildDataUpdate>(this, [this](const auto&) { GuildOffcieInit(MyMemberType()); });
  EventAggregator::Subscribe<events::GuildOfficeSync>(this, [this](const events::GuildOfficeSync& sync) {
    // Stored before the refresh, which hands it on to the matching card.
    _completeMissionId = sync.CompleteMissionId;
    GuildOfficeRefresh();
  });
  EventAggregator::Subscribe<client::events::GuildMissionCallback>(this, [this](const auto& news) {
    if (news.Type == client::events::GuildMissionCallback::CallbackType::Reset) GuildOfficeRefresh();
  });
}

void GuildOffice::OnDisabled() {
  // The list of types has to match the subscriptions in OnEnabled, or a handler would stay
  // registered on a disabled board.
  UnsubscribeAll<events::GuildDataUpdate, events::GuildOfficeSync, client::events::GuildMissionCallback>(this);
  _completeMissionId = 0;
}

}  // namespace orvane::lobby
