#include <algorithm>
#include <limits>

#include "core/lists.h"
#include "core/numbers.h"
#include "server/accounts/ladder.h"
#include "server/game/guild_rules.h"
#include "server/game/operations.h"
#include "tables/events/event_mode_table.h"
#include "tables/guild/guild_boss_raid_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"
#include "tables/match/equipment_table.h"

// The guild boss raid. The battle runs on the player's own client, so the server keeps what must not depend on it: the
// boss's health, the rankings, when each hero may fight again and what a raid pays. A finish is taken only for a start
// that this server gave, once, and only with damage that the heroes sent could have dealt in the time they had.

namespace orvane::server {

using namespace protocol;

namespace {

// A hero's attack motion may strike more than once.
constexpr int64_t kMostHitsPerAttack = 3;
// The shortest pause between two attacks that the check allows, in hundredths of a second.
constexpr int32_t kShortestAttackDelay = 10;
constexpr int32_t kMostWorldRankers = 50;

const tables::GuildBossRaidTable& RaidTable(const Call& call) { return call.tables.guildBossRaidTable(); }

// Brings the next boss once the wait after the last has run out. Bosses come in the order of their rows.
void BringBossUpToDate(const Call& call, GuildRaidBoss& boss) {
  const auto& bosses = RaidTable(call).records_BossInfo;
  if (bosses.empty() || boss.bossId != 0 || boss.regenAt > call.now.ticks) return;
  const tables::BossInfo& next = bosses[static_cast<size_t>(boss.fallen) % bosses.size()];
  boss = {.bossId = next.bossId, .hp = next.hp, .regenAt = 0, .fallen = boss.fallen};
}

// The caller's guild with its boss up to date, or none for one who is not a member.
std::optional<GuildCall> RaidGuildOf(Call& call) {
  std::optional<GuildCall> guild = LoadGuildOf(call);
  if (!guild || guild->guild.isClosed) return std::nullopt;
  const GuildMember* me = guild->Find(call.account.code);
  if (!me || !IsMember(*me)) return std::nullopt;
  BringBossUpToDate(call, guild->guild.raidBoss);
  return guild;
}

int32_t OwnedSkinCount(const Call& call, uint32_t heroId) {
  const tables::CharacterSkinTable& skins = call.tables.characterSkinTable();
  return static_cast<int32_t>(std::ranges::count_if(call.account.skins, [&](uint32_t skinId) {
    const tables::CharacterSkin* skin = skins.FindCharacterSkin(skinId);
    return skin && skin->characterid == heroId;
  }));
}

// The attack power that the raid's hero selection shows: level, equipment and every owned skin.
int32_t RaidAttackPowerOf(const Call& call, uint32_t heroId, const Hero& hero) {
  const tables::CharacterInfo* row = call.tables.characterInfoTable().FindPlayerCharacterInfo(heroId);
  if (!row) return 0;
  const tables::CharacterUpgrade* level = call.tables.characterInfoTable().FindUpgradeCost(heroId, hero.grade);
  int32_t percent = 0;
  int32_t flat = 0;
  const tables::EquipmentTable& equipment = call.tables.equipmentTable();
  for (uint32_t slot = 1; slot <= 3; ++slot) {
    const tables::EquipmentInfo* piece = equipment.FindEquipInfo(heroId, slot);
    const auto owned = piece ? call.account.equipment.find(piece->id) : call.account.equipment.end();
    if (owned == call.account.equipment.end() || owned->second.grade == 0) continue;
    if (const auto status = equipment.CalculateEquipStatusData(piece->id, owned->second.grade)) {
      percent += status->APPercent;
      flat += status->APInteger;
    }
  }
  const float factor = static_cast<float>(percent) / 100 + 1;
  int32_t ap = CeilToInt(factor * static_cast<float>(static_cast<int32_t>(row->ap) + (level ? level->addAp : 0)) +
                         static_cast<float>(flat));
  const tables::EventModeTable* modes = call.tables.eventModeTable();
  for (const uint32_t skinId : call.account.skins) {
    const tables::CharacterSkin* skin = call.tables.characterSkinTable().FindCharacterSkin(skinId);
    if (!skin || skin->characterid != heroId || !modes) continue;
    if (const tables::SkinGradeStat* stat = modes->records_SkinGradeStat.Find(skin->grade)) ap += stat->increaseAP;
  }
  return ap;
}

// The most damage that the heroes could have dealt in so many ticks: each strikes at once, and then after every
// pause, with its strongest hit every time.
int64_t MostDamageOf(const Call& call, const std::vector<uint32_t>& heroes, int64_t ticks) {
  int64_t most = 0;
  for (const uint32_t heroId : heroes) {
    const tables::HeroInfo* info = RaidTable(call).GetHeroInfo(heroId);
    const auto hero = call.account.heroes.find(heroId);
    if (!info || hero == call.account.heroes.end()) continue;
    const int32_t ap = RaidAttackPowerOf(call, heroId, hero->second);
    const int64_t hit = std::max(ap, tables::GuildBossRaidTable::CriticalStrikeDamage(ap, info->criDmgUp));
    const int64_t pause = std::max(info->atkDelay, kShortestAttackDelay) * (kTicksPerSecond / 100);
    most += (ticks / pause + 1) * kMostHitsPerAttack * std::max<int64_t>(hit, 0);
  }
  return most;
}

int64_t RestTicksOf(const Call& call, uint32_t heroId) {
  const tables::BossRaidConfig& config = RaidTable(call).records_BossRaidConfig.at(0);
  const int64_t seconds =
      config.heroResTime - static_cast<int64_t>(config.decResTimePerSkin) * OwnedSkinCount(call, heroId);
  return std::max<int64_t>(seconds, 0) * kTicksPerSecond;
}

bool IsResting(const Call& call, uint32_t heroId) {
  const auto time = call.account.raid.reviveTimes.find(heroId);
  return time != call.account.raid.reviveTimes.end() && time->second > call.now.ticks;
}

SC_BOSSRAID_BOSSINFO BossInfoOf(Call& call) {
  std::optional<GuildCall> guild = RaidGuildOf(call);
  if (!guild) return {BossRaidErrorCode::NoGuildMember};
  Commit(call, *guild);
  const GuildRaidBoss& boss = guild->guild.raidBoss;
  return {BossRaidErrorCode::Success, static_cast<int32_t>(boss.bossId), boss.hp, boss.bossId == 0 ? boss.regenAt : 0};
}

// Every owned hero is named, 0 for one that may fight, so that the client can tell the answer from none.
SC_BOSSRAID_HEROTIMELIMIT HeroTimeLimits(Call& call) {
  if (!RaidGuildOf(call)) return {BossRaidErrorCode::NoGuildMember};
  SC_BOSSRAID_HEROTIMELIMIT reply{BossRaidErrorCode::Success};
  for (const auto& [heroId, hero] : call.account.heroes) {
    if (hero.grade == 0) continue;
    const int64_t time = IsResting(call, heroId) ? call.account.raid.reviveTimes.at(heroId) : 0;
    reply.herosTimeInfos[static_cast<int32_t>(heroId)] = time;
  }
  return reply;
}

BossRaidErrorCode JudgeSelection(const Call& call, const std::vector<int32_t>& heroIds) {
  const auto count = static_cast<int32_t>(heroIds.size());
  if (count < 4 || count > 8) return BossRaidErrorCode::InvalidHeroSelection;
  for (size_t index = 0; index < heroIds.size(); ++index) {
    const int32_t heroId = heroIds[index];
    if (std::find(heroIds.begin(), heroIds.begin() + static_cast<ptrdiff_t>(index), heroId) !=
        heroIds.begin() + static_cast<ptrdiff_t>(index)) {
      return BossRaidErrorCode::InvalidHeroSelection;
    }
    const auto hero = heroId > 0 ? call.account.heroes.find(static_cast<uint32_t>(heroId)) : call.account.heroes.end();
    if (hero == call.account.heroes.end() || hero->second.grade == 0) return BossRaidErrorCode::DoNotHaveHero;
    const tables::CharacterInfo* row = call.tables.characterInfoTable().FindPlayerCharacterInfo(hero->first);
    if (!row || !row->isEnable || !RaidTable(call).GetHeroInfo(hero->first)) return BossRaidErrorCode::InvalidHeroID;
    if (IsResting(call, hero->first)) return BossRaidErrorCode::InvalidHeroSelection;
  }
  return BossRaidErrorCode::Success;
}

// The heroes sent rest from the start, so that a raid left unfinished costs them as one lost does. A start without a
// boss is answered with no boss, which the client shows as such, and opens nothing.
SC_BOSSRAID_START StartRaid(Call& call, const CS_BOSSRAID_START& request) {
  std::optional<GuildCall> guild = RaidGuildOf(call);
  if (!guild) return {BossRaidErrorCode::NoGuildMember};
  const GuildRaidBoss& boss = guild->guild.raidBoss;
  if (boss.bossId == 0 || boss.hp < 1) {
    Commit(call, *guild);
    return {BossRaidErrorCode::Success, 0, 0};
  }
  if (const BossRaidErrorCode judged = JudgeSelection(call, request.heroIDs); judged != BossRaidErrorCode::Success) {
    return {judged};
  }
  RaidRecord& raid = call.account.raid;
  raid.openBossId = boss.bossId;
  raid.openBossHp = boss.hp;
  raid.openedAt = call.now.ticks;
  raid.openHeroes.clear();
  for (const int32_t heroId : request.heroIDs) {
    raid.openHeroes.push_back(static_cast<uint32_t>(heroId));
    raid.reviveTimes[static_cast<uint32_t>(heroId)] = call.now.ticks + RestTicksOf(call, static_cast<uint32_t>(heroId));
  }
  Commit(call, *guild);
  return {BossRaidErrorCode::Success, static_cast<int32_t>(boss.bossId), boss.hp};
}

int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

// A finish agrees with its battle: the boss falls exactly when the damage reaches the health it started with.
bool IsCredible(const Call& call, const CS_BOSSRAID_FINISH& request) {
  const RaidRecord& raid = call.account.raid;
  if (request.damage < 0 || request.kill != (request.damage >= raid.openBossHp)) return false;
  return request.damage <= MostDamageOf(call, raid.openHeroes, call.now.ticks - raid.openedAt);
}

SC_BOSSRAID_FINISH LastFinishOf(const RaidRecord& raid) {
  return {BossRaidErrorCode::Success, raid.paidBattlePoint, raid.paidGuildPoint, raid.paidGuildCoin,
          raid.paidBonusGuildPoint};
}

SC_BOSSRAID_FINISH FinishRaid(Call& call, const CS_BOSSRAID_FINISH& request) {
  RaidRecord& raid = call.account.raid;
  if (raid.openBossId == 0) {
    const bool isRepeat = raid.lastDamage == request.damage && raid.lastKill == request.kill;
    return isRepeat ? LastFinishOf(raid) : SC_BOSSRAID_FINISH{BossRaidErrorCode::InvalidCalledFinish};
  }
  std::optional<GuildCall> guild = RaidGuildOf(call);
  if (!guild) return {BossRaidErrorCode::NoGuildMember};
  if (!IsCredible(call, request)) return {BossRaidErrorCode::InvalidCalledFinish};

  const tables::BattleReward& reward = RaidTable(call).records_BattleReward.at(0);
  const int64_t units = DivideOrZero<int64_t>(request.damage, reward.standardDmg);
  const int64_t coinUnits = DivideOrZero<int64_t>(request.damage, reward.standardDmgGc);
  GuildRaidBoss& boss = guild->guild.raidBoss;
  // Only the raid whose damage brings the boss down earns the kill; another may have finished it meanwhile.
  const bool isKill = boss.bossId == raid.openBossId && boss.hp > 0 && request.damage >= boss.hp;
  if (boss.bossId == raid.openBossId) boss.hp = std::max(0, boss.hp - request.damage);
  if (isKill) {
    boss = {.bossId = 0,
            .hp = 0,
            .regenAt =
                call.now.ticks + int64_t{RaidTable(call).records_BossRaidConfig.at(0).bossRegenTime} * kTicksPerSecond,
            .fallen = boss.fallen + 1};
  }

  const int32_t battlePoint = ClampToInt32(reward.defaultRp + units * reward.rpPerDmg);
  const int32_t guildCoin = ClampToInt32(reward.defaultGc + coinUnits * reward.gcPerDmg);
  const int32_t bonusGuildPoint = 0;
  const int32_t guildPoint =
      ClampToInt32(reward.defaultGp + units * reward.gpPerDmg + bonusGuildPoint + (isKill ? reward.killGp : 0));
  guild->Me().raidPoints = ClampToInt32(int64_t{guild->Me().raidPoints} + battlePoint);
  guild->guild.raidSeason = SeasonAt(call.now).number;
  guild->guild.missionScore += guildPoint;
  guild->guild.coin += guildCoin;

  // Heroes that won may fight again at once.
  if (request.kill) {
    for (const uint32_t heroId : raid.openHeroes) raid.reviveTimes[heroId] = 0;
  }
  raid = {.reviveTimes = std::move(raid.reviveTimes),
          .lastDamage = request.damage,
          .lastKill = request.kill,
          .paidBattlePoint = battlePoint,
          .paidGuildPoint = guildPoint,
          .paidGuildCoin = guildCoin,
          .paidBonusGuildPoint = bonusGuildPoint,
          .seasons = std::move(raid.seasons)};
  Commit(call, *guild);
  return LastFinishOf(raid);
}

SC_BOSSRAID_GUILDMEMBER_RANKINGLIST MemberRanking(Call& call) {
  std::optional<GuildCall> guild = RaidGuildOf(call);
  if (!guild) return {BossRaidErrorCode::NoGuildMember};
  SC_BOSSRAID_GUILDMEMBER_RANKINGLIST reply{BossRaidErrorCode::Success};
  for (const GuildMember& member : guild->guild.members) {
    if (!IsMember(member)) continue;
    reply.guildMembers.push_back(
        {member.playerCode, member.country, member.nickname, member.raidPoints, member.leaderId});
  }
  return reply;
}

// Raiders of every guild, best first; the caller's rank counts every raider above it.
SC_BOSSRAID_GLOBAL_RANKINGLIST WorldRanking(Call& call) {
  std::optional<GuildCall> own = RaidGuildOf(call);
  if (!own) return {BossRaidErrorCode::NoGuildMember};
  std::vector<BOSSRAID_GLOBAL_RANKER_INFO> raiders;
  for (const Guild& guild : call.world.store.Guilds()) {
    const Guild& current = guild.code == own->guild.code ? own->guild : guild;
    for (const GuildMember& member : current.members) {
      if (!IsMember(member) || member.raidPoints < 1) continue;
      raiders.push_back(
          {member.playerCode, member.country, member.nickname, current.name, member.raidPoints, member.leaderId});
    }
  }
  StableSortBy(raiders, [](const BOSSRAID_GLOBAL_RANKER_INFO& raider) { return -int64_t{raider.rankPoint}; });
  SC_BOSSRAID_GLOBAL_RANKINGLIST reply{BossRaidErrorCode::Success};
  const int32_t myPoints = own->Me().raidPoints;
  if (myPoints > 0) {
    reply.globalRank = 1 + static_cast<int32_t>(std::ranges::count_if(
                               raiders, [&](const auto& raider) { return raider.rankPoint > myPoints; }));
  }
  reply.rankPoint = static_cast<float>(myPoints);
  if (Count(raiders) > kMostWorldRankers) raiders.resize(kMostWorldRankers);
  reply.rankers = std::move(raiders);
  return reply;
}

// An early revival is paid in the currency that the settings name; the new balance is pushed before the answer.
SC_BOSSRAID_INIT_HEROTIMELIMIT ReviveHero(Call& call, const CS_BOSSRAID_INIT_HEROTIMELIMIT& request) {
  if (!RaidGuildOf(call)) return {BossRaidErrorCode::NoGuildMember};
  const auto hero =
      request.heroID > 0 ? call.account.heroes.find(static_cast<uint32_t>(request.heroID)) : call.account.heroes.end();
  if (hero == call.account.heroes.end() || hero->second.grade == 0) return {BossRaidErrorCode::DoNotHaveHero};
  if (!IsResting(call, hero->first)) return {BossRaidErrorCode::InvalidHeroSelectionForInitial};

  const tables::BossRaidConfig& config = RaidTable(call).records_BossRaidConfig.at(0);
  const int64_t price =
      RaidTable(call).GetHeroReviveGem(call.account.raid.reviveTimes.at(hero->first) - call.now.ticks);
  const auto itemId = static_cast<uint32_t>(config.heroResItemId);
  const tables::ItemList* item = call.tables.iteminfoTable().FindItem(itemId);
  int64_t* balance = nullptr;
  if (item && item->type == tables::ItemType::Cash) balance = &call.account.gems;
  if (item && item->type == tables::ItemType::Gold) balance = &call.account.gold;
  if (!balance) return {BossRaidErrorCode::FailedConsumeWealth};
  if (*balance < price) return {BossRaidErrorCode::InsufficientHeroTimeLimitCost};

  *balance -= price;
  call.account.raid.reviveTimes[hero->first] = 0;
  call.Send(op::ResourceInfo.Encode({{itemId, *balance}}));
  return {BossRaidErrorCode::Success};
}

}  // namespace

// Commands of a family carry no number by which a resent one is known; the first after an attach is answered again,
// and a finish that repeats the last one paid is answered as it was.
void Operations::AddRaid() {
  On(op::RequestBossInfo, BossInfoOf);
  On(op::RequestHeroTimeLimit, HeroTimeLimits);
  OnceOn(op::RequestBossRaidStart, StartRaid);
  OnceOn(op::RequestBossRaidFinish, FinishRaid);
  On(op::RequestGuildMemberRankingList, MemberRanking);
  On(op::RequestBossRaidGlobalRankingList, WorldRanking);
  OnceOn(op::RequestInitHeroTimeLimit, ReviveHero);
}

}  // namespace orvane::server
