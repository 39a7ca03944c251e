#include "server/game/room_operations.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "core/lists.h"
#include "server/accounts/catalog.h"
#include "server/accounts/ladder.h"
#include "server/game/event_mode_operations.h"
#include "server/game/inventory.h"
#include "server/game/server_texts.h"
#include "server/population/population.h"
#include "tables/events/event_mode_table.h"
#include "tables/events/wanted_event_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/rulebook_table.h"
#include "tables/text_table.h"

// The lobby's other rooms: the rule book, whose every chapter pays its reward once, and the Wanted mode, whose stages
// are played one after the other against scripted opponents. The clients compute the matches, so a stage is held only
// against what the player reports; the battle record that a best player's report carries is kept only if it is a JSON
// object, since other players' clients read it. The residents of the server play the Wanted stages too, and stand among
// the best players with records of their own.

namespace orvane::server {

using namespace protocol;

namespace {

constexpr uint32_t kFlagBits = 32;
constexpr size_t kBestPlayers = 10;
// What a resident's battle record shows: its hero grows a level a stage, and a fight takes a dozen turns or more.
constexpr int32_t kResidentTopHeroLevel = 10;
constexpr int32_t kResidentTurns = 12;
// It beat the opponent down, with some blows to spare, and took a share of its attacks on the way.
constexpr int32_t kResidentOverkill = 20;
constexpr int32_t kResidentTurnsPerHitTaken = 3;
constexpr int32_t kResidentGoldPerTurn = 4;

// Rule book

int32_t BitOf(const tables::RulebookFlow& chapter) {
  return static_cast<int32_t>(1u << (static_cast<uint32_t>(chapter.rewardBit) % kFlagBits));
}

bool HasReward(const tables::DataTable& tables, const tables::RulebookFlow& chapter) {
  const tables::ItemList* reward = tables.iteminfoTable().FindItem(chapter.rewardItem);
  const bool isMoney = reward && (reward->type == tables::ItemType::Gold || reward->type == tables::ItemType::Cash);
  return isMoney && chapter.rewardAmount > 0;
}

SC_READ_RULEBOOK ReadRulebook(Call& call, const CS_READ_RULEBOOK& request) {
  const tables::RulebookTable* book = call.tables.ruleBookTable();
  const tables::RulebookFlow* chapter =
      book ? FindIf(book->records_RulebookFlow, [&](const auto& row) { return row.id == request.rulebookId; })
           : nullptr;
  Require(chapter != nullptr, "There is no such chapter.");
  Require(HasReward(call.tables, *chapter), "That chapter has no reward.");
  Require((call.account.rulebookFlag & BitOf(*chapter)) == 0, ErrorCode::COMMON_REWARD_ALREADY_GIVEN);

  call.account.rulebookFlag |= BitOf(*chapter);
  Grant(call, {chapter->rewardItem, chapter->rewardAmount, chapter->rewardAmount});
  const bool isGold = call.tables.iteminfoTable().FindItem(chapter->rewardItem)->type == tables::ItemType::Gold;
  const int64_t total = isGold ? call.account.gold : call.account.gems;
  return {call.account.rulebookFlag, chapter->id, chapter->rewardItem, chapter->rewardAmount, total};
}

// Wanted

struct WantedEvent {
  const tables::Config* config = nullptr;

  explicit operator bool() const { return config != nullptr; }
  uint32_t id() const { return config->tableId; }
  int32_t lastStage() const { return config->WantedMaxLV; }
  bool isHunting() const { return config->wantedHuntingMode >= 1; }
};

/// The Wanted event, while it runs.
WantedEvent RunningWanted(const Call& call) {
  const EventWindow window = EventWindowOf(call);
  const tables::EventModeTable* table = call.tables.eventModeTable();
  if (window.mode != GameMode::WANTED || !window.IsOpen(call.now) || !table) return {};
  // The first Wanted event of the table is the one that runs.
  return {
      FindIf(table->records_Config, [](const tables::Config& row) { return row.title == EnumName(GameMode::WANTED); })};
}

/// The player's record of this event, begun anew when another event has started.
WantedRecord& RecordOf(Call& call, const WantedEvent& event) {
  WantedRecord& record = call.account.wanted;
  if (record.eventId != event.id()) record = {.eventId = event.id()};
  return record;
}

/// The text again when it holds a JSON object; else nothing.
std::string ValidBattle(const std::string& text) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  return json.is_object() ? json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) : std::string();
}

SC_MODE_WANTED_START StartStage(Call& call, const CS_MODE_WANTED_START& request) {
  const WantedEvent event = RunningWanted(call);
  if (!event) return {ModeErrorCode::NoSeason};
  if (request.mode != GameMode::WANTED) return {ModeErrorCode::InvalidModeType};
  WantedRecord& record = RecordOf(call, event);
  // Once every stage is cleared the last is played again, for the score.
  const int32_t playable = std::min(record.stage, event.lastStage());
  if (std::max<int32_t>(request.stage, 1) > playable) return {ModeErrorCode::NoPermission};
  int32_t& tickets = TicketStack(call);
  if (tickets < event.config->ticketCostCount) return {ModeErrorCode::NoTicket};

  tickets -= event.config->ticketCostCount;
  record.openStage = static_cast<uint8_t>(std::max<int32_t>(request.stage, 1));
  return {ModeErrorCode::Success};
}

// A stage cleared for the first time brings the mode's rewards, which is how the client knows that it moves on.
SC_MODE_WANTED_FINISH FinishStage(Call& call, const CS_MODE_WANTED_FINISH& request) {
  const WantedEvent event = RunningWanted(call);
  if (!event) return {ModeErrorCode::NoSeason};
  WantedRecord& record = RecordOf(call, event);
  const int32_t stage = std::max<int32_t>(request.stage, 1);
  if (record.openStage == 0 || record.openStage != stage) return {ModeErrorCode::NoGameRoomInfo};
  record.openStage = 0;
  if (!request.win) return {ModeErrorCode::Success};

  const int32_t before = record.score;
  record.score = event.isHunting() ? std::max<int32_t>(record.score, request.score) : record.score + 1;
  if (record.score > before) {
    const std::string battle = ValidBattle(request.battleInfo);
    if (!battle.empty()) record.battle = battle;
  }
  if (stage != record.stage || record.stage > event.lastStage()) return {ModeErrorCode::Success};

  ++record.stage;
  const std::vector<EventReward> rewards = DrawEventRewards(call, *event.config, 0);
  for (const EventReward& reward : rewards) Grant(call, RewardItemOf(reward));
  return {ModeErrorCode::Success, static_cast<uint8_t>(rewards.size()), RewardItemsOf(rewards)};
}

// One line of the best players, of a real account or a resident.
struct WantedEntry {
  MODE_WANTED_BESTPLAYERINFO info;
  int32_t stage = 0;  ///< The stage reached, as far as the event goes.
  std::string battle;
};

// A resident's record of the last stage it won, written as a client writes one, so that its detail shows the fight.
std::string ResidentBattle(const Call& call, const WantedEvent& event, const Resident& resident, int32_t stage) {
  nlohmann::json battle{
      {"DataVersion", 1},
      {"skinId", resident.skinId},
      // Residents keep the fort that every player starts with.
      {"baseId", IdOf(call.tables, Constant::DEFAULT_BASE_ID)},
      {"rankId",
       RankOf(call.tables, call.world.population.ScoreIn(resident, SeasonAt(call.now).number, call.now)).rankId},
      {"LocalHeroLevel", std::min(stage + 1, kResidentTopHeroLevel)},
      {"MatchTotalTurn", kResidentTurns + static_cast<int32_t>(resident.code % kResidentTurns)}};
  const tables::WantedEventTable* table = call.tables.wantedEventTable();
  const tables::EventInfo* level =
      table ? FindIf(table->records_EventInfo,
                     [&](const auto& row) { return row.eventId == event.id() && std::cmp_equal(row.level, stage); })
            : nullptr;
  const tables::AIInfo* opponent =
      level ? FindIf(table->records_AIInfo, [&](const auto& row) { return row.groupId == level->groupId; }) : nullptr;
  if (opponent) {
    battle["aiSkinId"] = opponent->HeroSkinID;
    battle["aiBaseId"] = opponent->BaseID;
    battle["aiHeroLevel"] = opponent->HeroGrade;
    battle["aiName"] = call.tables.textTable().GetTextString(tables::TextDataType::Etc, opponent->NameTextId,
                                                             TextLanguageOf(call.account.language));
    battle["mapId"] = opponent->MapID;

    const int32_t turns = battle["MatchTotalTurn"];
    const int32_t dealt = opponent->HeroHP + static_cast<int32_t>(resident.code % kResidentOverkill);
    const int32_t taken = opponent->HeroAP * (turns / kResidentTurnsPerHitTaken);
    battle["LocalAttackDamage"] = battle["OtherHitDamage"] = dealt;
    battle["LocalMaxDamage"] = dealt / kResidentTurnsPerHitTaken;
    battle["OtherAttackDamage"] = battle["LocalHitDamage"] = taken;
    battle["OtherMaxDamage"] = opponent->HeroAP;
    battle["OtherHeroLevel"] = opponent->HeroGrade;
    battle["LocalGetGold"] = turns * kResidentGoldPerTurn;
  }
  return battle.dump();
}

std::vector<WantedEntry> WantedEntries(Call& call, const WantedEvent& event) {
  std::vector<WantedEntry> entries;
  for (const Account& best : call.world.store.WantedBest(event.id(), static_cast<int32_t>(kBestPlayers))) {
    // The caller's own record is the copy in hand, which this call may have changed.
    const Account& player = best.code == call.account.code ? call.account : best;
    entries.push_back({.info = {.playerCode = player.code,
                                .country = player.country,
                                .userName = player.nickname,
                                .titleIcon = player.titleIcon,
                                .score = static_cast<float>(player.wanted.score)},
                       .stage = std::min(player.wanted.stage, event.lastStage()),
                       .battle = ValidBattle(player.wanted.battle)});
  }
  const TimeSpan open{call.now.ticks - EventWindowOf(call).start};
  for (const Resident& resident : call.world.population.residents()) {
    const int32_t wins = call.world.population.WantedWinsIn(resident, event.id(), open);
    if (wins <= 0) continue;
    const int32_t stage = std::min(wins + 1, event.lastStage());
    entries.push_back({.info = {.playerCode = resident.code,
                                .country = resident.country,
                                .userName = resident.nickname,
                                .titleIcon = resident.titleIcon,
                                .score = static_cast<float>(wins)},
                       .stage = stage,
                       .battle = ResidentBattle(call, event, resident, std::min(wins, event.lastStage()))});
  }
  // Ties go to the earlier account, and residents' codes come after every account's.
  StableSort(entries, [](const WantedEntry& a, const WantedEntry& b) { return a.info.score > b.info.score; });
  if (entries.size() > kBestPlayers) entries.resize(kBestPlayers);
  return entries;
}

SC_MODE_WANTED_BESTPLAYERS BestPlayers(Call& call) {
  const WantedEvent event = RunningWanted(call);
  if (!event) return {ModeErrorCode::NoSeason};
  SC_MODE_WANTED_BESTPLAYERS reply{.modeErrorCode = ModeErrorCode::Success};
  reply.score = static_cast<float>(RecordOf(call, event).score);
  int32_t highest = 0;
  for (WantedEntry& entry : WantedEntries(call, event)) {
    highest = std::max(highest, entry.stage);
    if (!entry.battle.empty()) reply.battleInfos[std::to_string(entry.info.playerCode)] = std::move(entry.battle);
    reply.playerInfos.push_back(std::move(entry.info));
  }
  reply.highestStage = static_cast<uint8_t>(highest);
  return reply;
}

}  // namespace

int32_t RulebookRewardBits(const tables::DataTable& tables) {
  const tables::RulebookTable* book = tables.ruleBookTable();
  int32_t bits = 0;
  if (!book) return bits;
  for (const tables::RulebookFlow& chapter : book->records_RulebookFlow) {
    if (HasReward(tables, chapter)) bits |= BitOf(chapter);
  }
  return bits;
}

void DescribeWanted(Call& call, SC_EVENTMODE_INFO& info) {
  const WantedEvent event = RunningWanted(call);
  if (!event) return;
  info.tableID = event.id();
  info.stage = static_cast<uint8_t>(std::clamp(RecordOf(call, event).stage, 0, 255));
}

void Operations::AddRooms() {
  OnceOn(op::ReadRulebook, ReadRulebook);
  On(op::RequestWantedStart, StartStage);
  On(op::RequestWantedFinish, FinishStage);
  On(op::RequestWantedBestPlayers, BestPlayers);
}

}  // namespace orvane::server
