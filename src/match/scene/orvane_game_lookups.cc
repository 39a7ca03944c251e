/*
 * Finds avatars, blocks and table rows for the rest of the match. Look-ups of a seat share one
 * helper that scans the seats in order, while blocks, random numbers and the random count come
 * from the rules data, which therefore has to be in place before they are asked for. Nothing is
 * cached, so each answer reflects the seats and rules at the moment of the call.
 */
#include <algorithm>

#include "client/assets/client_tables.h"
#include "client/toolbox/random_picks.h"
#include "match/avatar/game_player.h"
#include "match/scene/orvane_game.h"
#include "rules/engine/game_data.h"

namespace orvane::match {
namespace {

// Skips empty seats before calling `matches`, so the predicates may use the avatar without a
// check. The first match in seat order wins.
GamePlayer* FindAvatar(const std::vector<Ref<GamePlayer>>& avatars, auto matches) {
  return FirstOrDefault(avatars, [&](const Ref<GamePlayer>& avatar) { return avatar && matches(*avatar); }).Get();
}

}  // namespace

uint32_t OrvaneGame::mapID() const { return trackingManager->mine.mapID; }

GamePlayer* OrvaneGame::GetLocalPlayer() const {
  return FindAvatar(gamePlayers, [](const GamePlayer& each) { return each.isLocalPlayer; });
}

GamePlayer* OrvaneGame::FindGamePlayer(uint32_t playerNumber) const {
  return FindAvatar(gamePlayers, [&](const GamePlayer& each) { return each.PlayerNumber() == playerNumber; });
}

GamePlayer* OrvaneGame::FindGamePlayer(const rules::Player* player) const {
  return player ? FindGamePlayer(player->PlayerNumber) : nullptr;
}

// Takes the first seat whose number differs: with seats 1 and 2, asking for 2 gives 1. A number
// that no seat has gives the first seat, not null.
GamePlayer* OrvaneGame::FindEnemyPlayer(uint32_t myPlayerNumber) const {
  return FindAvatar(gamePlayers, [&](const GamePlayer& each) { return each.PlayerNumber() != myPlayerNumber; });
}

GamePlayer* OrvaneGame::FindEnemyPlayer(const rules::Player* player) const {
  return player ? FindEnemyPlayer(player->PlayerNumber) : nullptr;
}

GamePlayer* OrvaneGame::FindGamePlayerWithGUID(std::string_view playGUID) const {
  // Without this, an empty id would match a seat whose own id is still empty.
  if (playGUID.empty()) return nullptr;
  return FindAvatar(gamePlayers, [&](const GamePlayer& each) { return each.PlayGUID == playGUID; });
}

GamePlayer* OrvaneGame::FindGamePlayerWithPlayerSlot(int64_t slot) const {
  return FindAvatar(gamePlayers, [&](const GamePlayer& each) { return each.PlayerSlot == slot; });
}

const tables::CharacterInfo* OrvaneGame::FindMonsterInfo(uint32_t monsterId) const {
  return Tables().characterInfoTable().FindMonsterInfo(monsterId);
}

// Needs a non-null avatar with its rules player attached, as neither is checked here.
rules::BlockInfo* OrvaneGame::GetCurrentBlockOfPlayer(const GamePlayer* gamePlayer) const {
  return ruleManagerData->FindBlock(gamePlayer->player->BlockNumber);
}

GamePlayer* OrvaneGame::GetAnyPlayer(const std::vector<GamePlayer*>& exceptPlayers) const {
  const auto isCandidate = [&](const Ref<GamePlayer>& each) {
    return each->player->IsAlive() && !Contains(exceptPlayers, each.Get());
  };
  // Picks outside the rules data, so a draw made for show leaves the match's random sequence
  // alone.
  return RandomPick(Filter(gamePlayers, isCandidate)).Get();
}

// Asks the rules, which may already know of a death that the avatars have not shown. With no seats
// at all it answers false.
bool OrvaneGame::DidAnyOfThePlayersDie() const {
  return FindAvatar(gamePlayers, [](const GamePlayer& each) { return !each.player->IsAlive(); }) != nullptr;
}

bool OrvaneGame::IsAllPlayerAlive() const {
  return FindAvatar(gamePlayers, [](const GamePlayer& each) { return !each.isAliveInGame; }) == nullptr;
}

uint32_t OrvaneGame::GetCurrentRandomCount() const { return ruleManagerData->GetRandomCount(); }

int32_t OrvaneGame::GetRandomNumber(int32_t min, int32_t maxOnExclude) {
  return ruleManagerData->GetRandomNumber(min, maxOnExclude);
}

float OrvaneGame::GetTimingData(IngameTime timeEnumType) const {
  return Tables().rankModeTable().FindInGameTimeValue(m_ingameTimingGroupID, timeEnumType);
}

}  // namespace orvane::match
