/*
 * Keeps the state of the guild's boss raid from server replies and derives the badge and the
 * ranking rows from it. The badge needs both halves of that state: the heroes' revive times in the
 * user data and the boss in the manager. Rankings are rebuilt from each reply, and an empty
 * ranking list counts as not fetched.
 */
#include "client/account/social/guild_boss_raid_data.h"

#include "client/account/reply_lists.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/assets/client_tables.h"
#include "client/toolbox/random_picks.h"
#include "core/event_aggregator.h"
#include "tables/guild/guild_boss_raid_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::inline client {

const GuildBossRaidSetting* GuildBossRaidSetting::Options() {
  static const GuildBossRaidSetting setting;
  return &setting;
}

int64_t GuildBossRaidUserData::GetHeroReviveTime(uint32_t charId) const {
  return ValueOr(m_heroReviveTimesDict, charId);
}

void GuildBossRaidUserData::ApplyHeroTimeLimit(const protocol::SC_BOSSRAID_HEROTIMELIMIT& reply) {
  // Merges into the known times; heroes that the reply does not name keep theirs.
  for (const auto& [heroId, reviveTime] : reply.herosTimeInfos) m_heroReviveTimesDict[heroId] = reviveTime;
}

void GuildBossRaidUserData::SetRandomSkin() {
  for (const HeroCollectionDataPtr& selected : SelectedHeroDatas) {
    const UserCharacterItemPtr hero = MyCollection().FindCharacterItemWithID(selected->charId);
    // The records are shared with the list given to `SetSelectedHeroDatas`, so its holder sees the
    // new skin too. A hero with no listed skins wears the equipped one.
    if (hero) selected->skinId = hero->skinID.empty() ? hero->equipSkinID : RandomPick(hero->skinID);
  }
}

bool GuildBossRaidUserData::IsNoticeGuildBossRaid() const {
  const GuildBossRaidDataManager& raid = GuildBossRaidDataManager::Instance();
  // Without revive times every hero would look rested, so an empty table gives no notice.
  if (!IsCachedHeroLimitData() || !raid.IsAppliedBossData || raid.BossLastHp <= 0 || !raid.BossInfo()) return false;
  const auto ready = std::ranges::count_if(MyCollection().charCollection, [&](const UserCharacterItemPtr& hero) {
    // A hero counts when enabled, above grade 0 and rested; a revive time of 0 has always passed.
    // Three such heroes are too few, four suffice.
    return hero->CharacterInfo->isEnable && hero->grade > 0 && IsTimeCoolEnded(GetHeroReviveTime(hero->id));
  });
  return ready >= GuildBossRaidConsts::PLAYERCOUNT_MIN;
}

const tables::BossInfo* GuildBossRaidDataManager::BossInfo() const {
  return Tables().guildBossRaidTable().GetBossInfo(BossId);
}

void GuildBossRaidDataManager::ApplyBossData(const protocol::SC_BOSSRAID_BOSSINFO& reply) {
  BossId = reply.id;
  BossLastHp = reply.hp;
  BossRegenTime = reply.regenTime;
  IsAppliedBossData = true;
  if (const auto* monster = BossInfo() ? Tables().characterInfoTable().FindMonsterInfo(BossInfo()->mobId) : nullptr) {
    BossNameAlias = monster->nameAlias;
    BossPrefabPath = monster->prefabFile;
  }
  // Comes last because the check reads the boss fields and the flag set above.
  EventAggregator::Publish(events::GuildBossRaidBadge{UserData().GuildBossRaidUserData.IsNoticeGuildBossRaid()});
}

// Updates just the boss and its health; the regeneration time and the flag stay, and no badge is
// published.
void GuildBossRaidDataManager::ApplyBossData(const protocol::SC_BOSSRAID_START& reply) {
  BossId = reply.bossID;
  BossLastHp = reply.bossHP;
}

void GuildBossRaidDataManager::SetNoBossInfo() {
  IsAppliedBossData = false;
  BossId = 0;
  BossLastHp = 0;
  BossRegenTime = 0;
}

void GuildBossRaidDataManager::ApplyGuildMemberRanking(const protocol::SC_BOSSRAID_GUILDMEMBER_RANKINGLIST& reply) {
  using Row = GuildMemberRaidRankingInfo;
  std::vector<Row> rows;
  rows.reserve(reply.guildMembers.size());
  for (const auto& raider : reply.guildMembers) {
    rows.push_back({0, raider.playerCode, raider.country, raider.userName, raider.rankPoint, raider.titleIcon});
  }
  SortHighestFirst(rows, &Row::rankPoint);
  NumberPlaces(rows, &Row::rankPoint, &Row::rankNumber);
  for (const GuildMemberDataPtr& member : UserData().userGuild.myGuildInfoAll.GuildMembers) {
    // Members already in the reply are skipped. The others are appended after the numbering, so
    // they stay behind the raiders with 0 points and place 0.
    if (std::ranges::count(rows, member->PlayerCode, &Row::playerCode) > 0) continue;
    rows.push_back({0, member->PlayerCode, member->Country, member->Nickname, 0, member->LeaderId});
  }
  for (Row& row : rows) {
    // Takes back the place that `NumberPlaces` gave to a raider without points. It must precede
    // the copy of the player's own row below.
    if (row.rankPoint < 1) row.rankNumber = 0;
    if (row.playerCode == MyAccount().playerCode) MyBossRaidRankingInfo = row;
  }
  GuildMemberRankingInfoList = std::move(rows);
}

void GuildBossRaidDataManager::ApplyWorldRanking(const protocol::SC_BOSSRAID_GLOBAL_RANKINGLIST& reply) {
  using Row = GuildRaidWorldRankingInfo;
  MyBossRaidWorldRank = reply.globalRank;
  GuildRaidWorldRankingInfoList.clear();
  for (const auto& raider : reply.rankers) {
    // The inner braces fill the base row, and the guild's name follows. The reply's order is kept,
    // with places numbered afterwards.
    GuildRaidWorldRankingInfoList.push_back(
        {{0, raider.playerCode, raider.country, raider.userName, raider.rankPoint, raider.titleIcon},
         raider.guildName});
  }
  NumberPlaces(GuildRaidWorldRankingInfoList, &Row::rankPoint, &Row::rankNumber);
}

void GuildBossRaidDataManager::ResetData() {
  // Unlike `SetNoBossInfo`, this leaves the boss's id, health and time in place and only marks
  // them as not applied.
  IsAppliedBossData = false;
  GuildMemberRankingInfoList.clear();
  GuildRaidWorldRankingInfoList.clear();
}

}  // namespace orvane::inline client
