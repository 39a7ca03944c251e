/*
 * Replays the steps of a skill result on copies of the players' stats, then writes the net change
 * back. The cache must be seeded from the current stats before the steps run, and applied once
 * afterwards, because applying compares the copies with the live values. Skill costs take a
 * separate path straight to the players.
 */
#include "rules/player/delta_stats.h"

#include <algorithm>

#include "core/lists.h"
#include "rules/engine/game_data.h"
#include "rules/events/behaviour_result.h"
#include "rules/player/player.h"

namespace orvane::rules {

RealTimeDeltaStatCache::DeltaStatData::DeltaStatData(Player& player)
    : player(&player), remainHP(player.HP.Value()), remainMP(player.MP.Value()), remainAP(player.AP.Value()) {}

void RealTimeDeltaStatCache::DeltaStatData::ApplyCalcData(const SkillCalcData& calc, AppliedStateType state,
                                                          int stepIndex) {
  const tables::CharacterInfo& hero = *player->characterInfo;
  const int maxHP = static_cast<int>(hero.maxHp);
  int deltaHP = calc.changedHP - calc.totalReturnDamage();
  // The gain is cut to the room left, so the totals below count only what took effect: a heal of
  // 20 at 95 of 100 counts as 5. The sum is widened to keep it from overflowing.
  if (deltaHP > 0 && int64_t{remainHP} + deltaHP > maxHP) deltaHP = maxHP - remainHP;

  // There is no lower bound, so a player at -5 who gains 3 is still down at -2.
  remainHP = std::min(remainHP + deltaHP, maxHP);
  remainMP = std::min(remainMP + calc.changedMP, static_cast<int>(hero.maxMp));
  remainAP = std::min(remainAP + calc.changedAP, static_cast<int>(hero.maxAp));

  if (deltaHP < 0) {
    hpChanges.playerDamageValue -= deltaHP;
  } else if (state == AppliedStateType::Heal) {
    hpChanges.playerHealValue += deltaHP;
  } else {
    hpChanges.playerDefenseValue += deltaHP;
  }

  // The index keeps the step of the first fall while the player stays down: falling at step 2 and
  // being hit at step 3 leaves 2. Rising above 0 clears it, and a later fall sets a new one.
  if (remainHP > 0) {
    deathIndex = -1;
  } else if (deathIndex < 0) {
    deathIndex = stepIndex;
  }
}

void RealTimeDeltaStatCache::ResetData(const IGameData& gameData) {
  m_entries.clear();
  m_entries.reserve(gameData.players().size());
  for (Player* player : gameData.players()) m_entries.emplace_back(*player);
}

// The pointer into the entries is good only until ResetData rebuilds them.
const RealTimeDeltaStatCache::DeltaStatData* RealTimeDeltaStatCache::Find(uint32_t playerNumber) const {
  return FindIf(m_entries, [&](const DeltaStatData& entry) { return entry.player->PlayerNumber == playerNumber; });
}

RealTimeDeltaStatCache::DeltaStatData* RealTimeDeltaStatCache::FindDeltaStatData(uint32_t playerNumber) {
  return const_cast<DeltaStatData*>(Find(playerNumber));
}

int RealTimeDeltaStatCache::GetDeltaHP(uint32_t playerNumber) const {
  const DeltaStatData* entry = Find(playerNumber);
  return entry ? entry->remainHP - entry->player->HP.Value() : 0;
}

bool RealTimeDeltaStatCache::IsPlayerDead(uint32_t playerNumber) const {
  const DeltaStatData* entry = Find(playerNumber);
  return entry && entry->deathIndex >= 0;
}

void RealTimeDeltaStatCache::ApplyEachPlayersStatFromDeltaStat() {
  for (const DeltaStatData& entry : m_entries) {
    Player& player = *entry.player;
    player.deltaStatPlayerHalfTurn += entry.hpChanges;
    player.deltaStatThisSession += entry.hpChanges;

    const int deltaHP = entry.remainHP - player.HP.Value();
    // Only the net loss counts as damage taken: a loss of 20 and a heal of 5 add 15. The
    // behaviour's share is what a hero suit stores.
    if (deltaHP < 0) {
      player.inTurnStatus.damageValue -= deltaHP;
      player.inBehaviourStatus.damageValue -= deltaHP;
    }
    player.AddHp(deltaHP);
    player.AddMp(entry.remainMP - player.MP.Value());
    player.AddAp(entry.remainAP - player.AP.Value());
  }
  SpareLastToFall();
}

void RealTimeDeltaStatCache::SpareLastToFall() {
  // One player still standing is enough for nobody to be spared.
  if (std::ranges::any_of(m_entries, [](const DeltaStatData& entry) { return entry.remainHP > 0; })) return;
  const auto last = std::ranges::max_element(m_entries, {}, &DeltaStatData::deathIndex);
  // An index of -1 means that no step brought anyone down. On a tie, the player earlier in the
  // list is spared.
  if (last == m_entries.end() || last->deathIndex < 0) return;
  if (!last->player->IsAlive()) last->player->AddHp(1);
}

void CalculateEachPlayersDeltaStat(const IGameData& gameData, BehaviourResult& result) {
  // This check has to come first, as the skill result is used below without a null test.
  if (!result.HasAppliedSkills()) return;
  RealTimeDeltaStatCache cache(gameData);
  result.skillResult->CalculateRealTimeDeltaStat(&cache);
  cache.ApplyEachPlayersStatFromDeltaStat();
}

void CalculateEachPlayersUsedRes(const IGameData& gameData, const BehaviourResult& result) {
  if (!result.skillResult) return;
  for (const auto& [playerNumber, used] : result.skillResult->eachPlayersUsedRes) {
    Player* player = gameData.FindPlayer(playerNumber);
    if (!player) continue;
    // Costs do not pass through the cache, so HP paid for a skill is not recorded as damage taken.
    player->AddAp(used.AP);
    player->AddMp(used.MP);
    player->AddHp(used.HP);
  }
}

}  // namespace orvane::rules
