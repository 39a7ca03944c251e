/*
 * Keeps the account's special game mode in step with the server: one reply sets the mode, its
 * period and the Wanted id and stage, and loads the tables that go with them. Ticket prices, the
 * open period and the start check all follow from that state. A change of the Wanted stage goes
 * through OnSetWantedInfo, which picks the level row and its opponents; with several opponents,
 * SetWantedRandomInfo must still draw one. Rows kept for the Wanted mode are copies, while the
 * team battle boss is a pointer into its table.
 */
#include "client/account/events/user_event.h"
#include "client/account/lobby_hooks.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/toolbox/random_picks.h"
#include "core/lists.h"
#include "tables/events/event_mode_table.h"
#include "tables/events/team_battle_event_table.h"
#include "tables/events/wanted_event_table.h"

namespace orvane::inline client {

namespace {

constexpr int64_t kBossJackDuration = 10 * kTicksPerMinute;

const tables::EventInfo* FindWantedLevel(uint32_t wantedId, int32_t level) {
  const tables::WantedEventTable* table = Tables().wantedEventTable();
  if (!table) return nullptr;
  // std::cmp_equal compares by value whatever the signedness, so a negative level cannot match by
  // turning into a large number.
  return FindIf(table->records_EventInfo,
                [&](const auto& row) { return row.eventId == wantedId && std::cmp_equal(row.level, level); });
}

// Needs a level row taken from the loaded Wanted table, as the table is not checked for null
// again. Each match is copied, so the list outlives a later ClearWantedEventTable.
std::vector<std::shared_ptr<const tables::AIInfo>> CopyOpponents(const tables::EventInfo& level) {
  std::vector<std::shared_ptr<const tables::AIInfo>> opponents;
  for (const tables::AIInfo& row : Tables().wantedEventTable()->records_AIInfo) {
    if (row.groupId == level.groupId) opponents.push_back(std::make_shared<tables::AIInfo>(row));
  }
  return opponents;
}

}  // namespace

void UserEvent::ApplyProtocol(const protocol::SC_EVENTMODE_INFO& reply) {
  EventModeFreepassSell = reply.eventModeUnlimitedSell;
  EventGameMode = reply.eventModePeriod;
  EventModeStartTime = reply.eventModeStartTime;
  EventModeEndTime = reply.eventModeEndTime;
  SpecialStartTime = reply.specialStartTime;
  ResetBossjackTime();
  WantedId = reply.tableID;
  m_wantedStage = reply.stage;

  tables::DataTable& data = ClientTables::Instance().data();
  data.LoadEventModeTable();
  if (EventGameMode != protocol::GameMode::WANTED) return data.ClearWantedEventTable();
  data.LoadWantedTable();
  // Called directly, since m_wantedStage already holds the new stage and SetWantedStage would see
  // no change. WantedId and the tables must be in place by now, as the level lookup reads both.
  OnSetWantedInfo(m_wantedStage);
}

const tables::Config* UserEvent::GetConfig(protocol::GameMode mode) const {
  ClientTables::Instance().data().LoadEventModeTable();
  const tables::EventModeTable* table = Tables().eventModeTable();
  return table ? table->GetConfig(EnumName(mode), WantedId) : nullptr;
}

bool UserEvent::HasEventMode() const {
  using enum protocol::GameMode;
  return EventGameMode == MONSTER_JACK || EventGameMode == HERO_JACK || EventGameMode == WANTED;
}

int32_t UserEvent::GetTicketCost(bool isBossjack) const {
  const tables::Config* config = HasEventMode() ? GetConfig(EventGameMode) : nullptr;
  // An active buff makes the play free, as does a mode without a config row.
  if (!config || GetEventModeBuff()) return 0;
  return isBossjack ? config->ticketPlayCostBoss : config->ticketCostCount;
}

bool UserEvent::IsEventModePeriod() const {
  return HasEventMode() && IsTimeCoolEnded(EventModeStartTime) && !IsTimeCoolEnded(EventModeEndTime);
}

int64_t UserEvent::GetEventModeRemainStartTicks() const {
  return HasEventMode() ? GetRemainCoolTicks(EventModeStartTime) : 0;
}

void UserEvent::HandleStartMatchEventMode(const Action& startAction, protocol::GameMode startGameMode,
                                          bool isBossjack) const {
  // NONE stands for whatever mode is running, so it is not taken for another mode.
  const bool isOtherMode = startGameMode != protocol::GameMode::NONE && startGameMode != EventGameMode;
  if (isOtherMode || !IsEventModePeriod()) return LobbyHooks::Instance().OpenComingSoonPopup(startGameMode);
  // The Wanted mode asks for tickets in its own dialog.
  if (startGameMode != protocol::GameMode::WANTED && MyAccount().eventModeTicketCount < GetTicketCost(isBossjack)) {
    return LobbyHooks::Instance().OpenTicketPopup(isBossjack);
  }
  startAction();
}

bool UserEvent::ResetBossjackTime() {
  // The flag is a snapshot that does not turn by itself: with a start at 12:00, a call at 12:05
  // sets it and a call at 12:15 clears it.
  IsBossJackTime = IsTimeCoolEnded(SpecialStartTime) && !IsTimeCoolEnded(SpecialStartTime + kBossJackDuration);
  return IsBossJackTime;
}

void UserEvent::SetTeamBattleData() {
  EventGameMode = protocol::GameMode::NONE;
  ClientTables::Instance().data().LoadTeamBattleTable();
  const tables::TeamBattleEventTable* table = Tables().teamBattleEventTable();
  if (!table || table->records_TeamBossInfo.empty()) return;
  TeamBattleBossInfo = &table->records_TeamBossInfo[RandomInt(0, Count(table->records_TeamBossInfo))];
}

int32_t UserEvent::WantedMaxLV() const {
  const tables::Config* config = GetConfig(protocol::GameMode::WANTED);
  return config ? config->WantedMaxLV : 0;
}

void UserEvent::SetWantedStage(int32_t stage) {
  if (std::exchange(m_wantedStage, stage) != stage) OnSetWantedInfo(stage);
}

void UserEvent::IncreaseWantedStage() {
  // With a top level of 10, stage 10 still rises to 11 and then stays there; OnSetWantedInfo
  // clamps 11 back to the row of level 10.
  if (m_wantedStage <= WantedMaxLV()) SetWantedStage(m_wantedStage + 1);
}

void UserEvent::OnSetWantedInfo(int32_t level) {
  const tables::EventInfo* row = FindWantedLevel(WantedId, std::min(level, WantedMaxLV()));
  WantedEventInfo = row ? std::make_shared<tables::EventInfo>(*row) : nullptr;
  if (!row) return;
  m_aIInfoList = CopyOpponents(*row);
  if (m_aIInfoList.empty()) return;
  IsWantedRandomAI = m_aIInfoList.size() > 1;
  if (!IsWantedRandomAI) WantedAIInfo = m_aIInfoList.front();
}

void UserEvent::SetWantedRandomInfo() {
  if (IsWantedRandomAI && !m_aIInfoList.empty()) WantedAIInfo = RandomPick(m_aIInfoList);
}

std::shared_ptr<const tables::AIInfo> UserEvent::GetLastWantedInfo() const {
  const tables::EventInfo* last = FindWantedLevel(WantedId, WantedMaxLV());
  return last ? ValueAt(CopyOpponents(*last), 0) : nullptr;
}

}  // namespace orvane::inline client
