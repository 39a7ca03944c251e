/*
 * Turns the state of a finished match into the records the game server receives, one kind for
 * arena matches and one for Wanted matches, and enters the arena answer in the account. The
 * builders read the local player, the room and the statistics held by ClientData, and return the
 * filled record without sending it. Building the arena report also changes state, since it counts
 * hero missions on a win and clears the quest counters, so it belongs once at the end of a match.
 * The Wanted report first gathers live data and then decides from plain values.
 */
#include "match/flow/match_reports.h"

#include <numeric>

#include "client/account/client_data.h"
#include "client/account/ranking/wanted_rank_data_manager.h"
#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/net/game/socket_network_requester.h"
#include "client/net/network_manager.h"
#include "match/avatar/game_player.h"
#include "match/scene/hero_missions.h"
#include "match/scene/orvane_game.h"
#include "tables/events/event_mode_table.h"

namespace orvane::match {

namespace {

// Null when no seat but the local one is in the room, so callers test the result before reading
// it.
PlayerInfoPtr OpponentSeat(const RoomInfo& room) {
  return FirstOrDefault(room.Players, [](const PlayerInfoPtr& seat) { return !seat->isLocalPlayer; });
}

void CountVictoryOver(const GamePlayer& opponent, const GamePlayer& local) {
  using tables::QuestInfoTable;
  CountHeroMission(Tables().questinfoTable().CheckHeroQuest(
      {local.characterID(), QuestInfoTable::HeroCheckCode::Job, opponent.isLocalPlayer,
       QuestInfoTable::HeroCheckTiming::OnGameWin, opponent.characterID()}));
}

// Fills the record first and clears the counters last; a second call for the same match would find
// them already cleared.
protocol::INGAME_QUEST_INFO TakeQuestInfo(const GamePlayer& local) {
  ClientData& client = ClientData::Instance();
  protocol::INGAME_QUEST_INFO info;
  info.deathLog = client.deathLog;
  info.specialState = client.specialState;
  // The reference is bound to the copy inside info, so the overwrites below leave the client's own
  // endState as it was.
  protocol::PLAY_ENDSTATE& end = info.endState = client.endState;
  end.turn = static_cast<uint8_t>(local.game->TurnCount());
  end.maxLevel = static_cast<uint8_t>(local.PlayerLevel());
  end.goldCount = static_cast<int16_t>(local.player->Coin);
  end.curHP = static_cast<int16_t>(local.player->HP.Value());
  end.curAP = static_cast<int16_t>(local.player->AP.Value());
  // Damage goes out without its sign: a stored -30 and a stored 30 are both reported as 30.
  end.defenceDamageCount = static_cast<int16_t>(std::abs(end.defenceDamageCount));
  end.attackDamageCount = static_cast<int16_t>(std::abs(end.attackDamageCount));
  end.AccrueAttackDamage = static_cast<int16_t>(ToInt(client.matchMaxDmg));
  // Needs the record filled above, and must come before the clearing on the next line.
  client.ingameQuestListData.ApplyQuestInfo(info);
  client.ClearAllInGameQuest();
  return info;
}

WantedBattleInfo DescribeWantedBattle(const GamePlayer& local) {
  const RoomInfo& room = MainController::Instance().roomInfo;
  const rules::Player& opponent = *local.GetEnemyPlayer()->player;
  // Fields not set below, huntedMobCount among them, keep the values they have in ClientData.
  WantedBattleInfo battle = WantedBattleInfo::Copy(ClientData::Instance().resultBattleInfo);
  battle.mapId = room.MapId;
  battle.skinId = local.player->skinData->skinid;
  battle.rankId = local.RankData ? local.RankData->rankId : 0;
  battle.aiSkinId = opponent.skinData->skinid;
  for (const uint32_t cardID : opponent.accountOwnData.deckCardDataCustom)
    battle.aiCardInfos.push_back({.itemId = cardID, .grade = 1});
  // Without a local seat these fields keep their copied values, and the same goes for the
  // opponent's fields below.
  if (const PlayerInfoPtr seat = room.FindLocalPlayer()) {
    battle.baseId = seat->baseId;
    battle.cardInfos = seat->deckData;
  }
  if (const PlayerInfoPtr seat = OpponentSeat(room)) {
    battle.aiBaseId = seat->baseId;
    battle.aiHeroLevel = static_cast<int32_t>(seat->playerLevel);
    battle.aiName = seat->playerName;
  }
  return battle;
}

}  // namespace

protocol::CS_ARENA_MATCH_RESULT MakeArenaMatchResultProtocol(const GamePlayer& local, bool hasWon) {
  const RoomInfo& room = MainController::Instance().roomInfo;
  if (hasWon) CountVictoryOver(*local.GetEnemyPlayer(), local);

  protocol::CS_ARENA_MATCH_RESULT report;
  report.playGuid = GameServer().networkRequester().RelayGuid;
  report.playSeason = room.PlaySeason;
  report.result = hasWon ? protocol::MatchResult::Win : protocol::MatchResult::Lose;
  report.elapsedTime = ToInt(ClientData::Instance().stopWatch.elapsed().TotalSeconds());
  // The reward is capped by the coins in hand: with a reward of 200, a player holding 120 gets 120
  // and one holding 500 gets 200. Without rank data addCoin keeps its default.
  if (const tables::Rank* rank = local.RankData)
    report.addCoin =
        static_cast<int16_t>(std::min(local.player->Coin, hasWon ? rank->matchRewardWin : rank->matchRewardLose));
  report.ingameQuest = TakeQuestInfo(local);
  if (const PlayerInfoPtr opponent = OpponentSeat(room)) {
    report.vsScore = opponent->score;
    report.vsWinStreak = static_cast<uint8_t>(opponent->StraightWinCount);
  }
  report.jsonBattleInfo = ClientData::Instance().resultBattleInfo.ToJson();
  return report;
}

void ApplyArenaResult(const protocol::SC_ARENA_MATCH_RESULT& reply) {
  UserData().ApplyProtocol(reply);
  UserData().characterData.changeWinSteak = reply.winStreak;
  // The request has no owner and its callback captures nothing, so it does not depend on the match
  // still existing. A failed answer is dropped and the account keeps the rivals it had.
  GameServer().RequestRivalRankingList({kNoOwner, [](const Response<protocol::SC_RIVAL_RANKING_LIST>& rivals) {
                                          if (rivals.ok()) UserData().ApplyProtocol(rivals.reply);
                                        }});
}

protocol::CS_MODE_WANTED_FINISH MakeWantedResultProtocol(const WantedOutcome& outcome, const WantedBattleInfo& battle) {
  protocol::CS_MODE_WANTED_FINISH report;
  report.win = outcome.hasWon;
  // Stage 12 with a last stage of 10 is reported as 10.
  report.stage = static_cast<uint8_t>(std::min(outcome.stage, outcome.lastStage));
  report.score = outcome.isHunting ? 0 : 1;
  report.questData.resize(battle.huntedMobCount.size());
  // A lost battle leaves here with zeroed hunt counts and no battleInfo, even in hunting mode.
  if (!outcome.hasWon) return report;

  // Reaching the ranking score exactly is enough. With a last stage of 10, stage 10 passes when
  // scoreToRank is 10 or unset, but not when it is 12.
  bool mayRank = outcome.stage >= outcome.lastStage && outcome.stage >= outcome.scoreToRank.value_or(0);
  if (outcome.isHunting) {
    std::ranges::transform(battle.huntedMobCount, report.questData.begin(),
                           [](int32_t count) { return static_cast<uint8_t>(count); });
    // Hunt counts of 3, 0 and 2 give a score of 5. In this mode a single hunted monster replaces
    // the stage test above.
    const int hunted = std::accumulate(report.questData.begin(), report.questData.end(), 0);
    report.score = static_cast<uint8_t>(hunted);
    mayRank = hunted > 0;
  }
  if (mayRank) report.battleInfo = battle.ToJson();
  return report;
}

protocol::CS_MODE_WANTED_FINISH MakeWantedResultProtocol(const GamePlayer& local, bool hasWon) {
  const UserEvent& event = UserData().userEvent;
  // The last stage starts out equal to the current one, so without a config the stage is neither
  // capped nor held back from the ranking.
  WantedOutcome outcome{.hasWon = hasWon, .stage = event.WantedStage(), .lastStage = event.WantedStage()};
  if (const tables::Config* config = event.GetConfig(protocol::GameMode::WANTED)) {
    outcome.lastStage = config->WantedMaxLV;
    outcome.isHunting = config->wantedHuntingMode > 0;
  }
  // Index RANKING_MAX - 1 is the final place; when nobody holds it, scoreToRank stays unset and
  // sets no bar.
  if (const auto last = WantedRankDataManager::Instance().GetWantedRankData(WantedConsts::RANKING_MAX - 1))
    outcome.scoreToRank = last->ClearScore;
  return MakeWantedResultProtocol(outcome, DescribeWantedBattle(local));
}

}  // namespace orvane::match
