/*
 * Fetches rankings from the server, turns each reply into sorted and numbered rows, and caches
 * them by main category, kind of tab and hero. A tab's index leads through `GetSubCategory` to a
 * kind, which picks the request; the type of the reply then picks the `ApplyProtocol` overload
 * that stores it. Besides its rows, a ranking holds the player's or guild's own row, which may be
 * one of the listed objects. Profile and guild events refresh that row but leave points and places
 * alone.
 */
#include "client/account/ranking/rank_data_manager.h"

#include <tuple>

#include "client/account/reply_lists.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/net/network_manager.h"
#include "core/event_aggregator.h"
#include "tables/match/character_info_table.h"

namespace orvane::inline client {

namespace {

using RankKind = SubCategory::Kind;

constexpr SubCategory kPlayersTab{RankKind::RankCategory, "MainMenuRankRankCategory"};
constexpr SubCategory kHeroesTab{RankKind::HeroCategory, "InfoHero"};
// Callers name a tab by its position here, so the order matters: index 2 is the national tab under
// Global and no tab under Local.
constexpr SubCategory kGlobalTabs[] = {kPlayersTab, kHeroesTab, {RankKind::NationalCategory, "ButtonNameRankNational"}};
constexpr SubCategory kLocalTabs[] = {kPlayersTab, kHeroesTab};
constexpr SubCategory kGuildTabs[] = {{RankKind::GuildTotalSubCategory, "UiRankSubTabRank"}};

std::span<const SubCategory> TabsOf(MainCategoryType main) {
  switch (main) {
    case MainCategoryType::Global: return kGlobalTabs;
    case MainCategoryType::Local: return kLocalTabs;
    case MainCategoryType::Guild: return kGuildTabs;
    default: return {};
  }
}

std::shared_ptr<RankData> MakeRankRow(const protocol::RANKER_INFO& ranker) {
  auto row = std::make_shared<RankData>();
  row->PlayerCode = ranker.playerCode;
  row->ProfileIcon = ranker.titleIcon;
  row->Country = ranker.country;
  row->UserName = ranker.userName;
  row->GuildName = ranker.guildName;
  row->RankPoint = ranker.rankPoint;
  row->TitleID = ranker.titleID;
  row->HeroID = ranker.heroID;
  row->SkinID = ranker.skinID;
  return row;
}

std::shared_ptr<GuildData> MakeRankRow(const protocol::GUILDRANKER_INFO& ranker) {
  auto row = std::make_shared<GuildData>();
  row->GuildCode = ranker.guildCode;
  row->GuildEmblem = ranker.emblem;
  row->GuildName = ranker.guildName;
  row->MissionPoint = ranker.rankPoint;
  row->CurrentMember = ranker.memberCount;
  row->MaxMember = ranker.maxMemeberCount;
  return row;
}

/// The rows of a reply, best first and numbered.
std::vector<RankDataPtr> MakeRankRows(const auto& rankers, auto points) {
  // The rows keep their concrete type until they are sorted and numbered, because `points` is a
  // member of that type. `front()` only names the type and is never evaluated, so an empty list is
  // fine.
  std::vector<decltype(MakeRankRow(rankers.front()))> rows;
  for (const auto& ranker : rankers) rows.push_back(MakeRankRow(ranker));
  SortHighestFirst(rows, points);
  NumberPlaces(rows, points, &RankDataBase::RankNumber);
  return {rows.begin(), rows.end()};
}

// The cast holds only for guild rows, so never pass a row of a players' ranking.
bool IsMyGuildRow(const RankDataPtr& row) {
  const UserGuild& guild = UserData().userGuild;
  return row && guild.HasGuild() && static_cast<const GuildData&>(*row).GuildCode == guild.HasGuildCode();
}

}  // namespace

void RankData::UpdateMyData() {
  const UserAccountData& me = MyAccount();
  UserName = me.nickName;
  ProfileIcon = me.titleIcon;
  Country = me.playerCountry;
  GuildName = UserData().userGuild.HasGuildName();
  TitleID = me.titleId;
  HeroID = me.characterID;
  SkinID = me.skinId;
}

// Overwrites the row without looking at `GuildCode`, so the caller must know that it belongs to
// the player's guild; `UpdateMyGuild` checks that first.
void GuildData::UpdateMyData() {
  const UserGuildInfoAll& guild = UserData().userGuild.myGuildInfoAll;
  GuildEmblem = guild.emblem;
  GuildName = guild.guildName;
  CurrentMember = guild.memberCount;
  MaxMember = guild.maxMemberCount;
}

RankDataManager::RankDataManager() {
  // A guild change matters to the players' rankings too, since their rows show the guild's name.
  const auto refresh = [this](const auto&) { UpdateMyData(); };
  EventAggregator::Subscribe<events::UpdateProfile>(this, refresh);
  EventAggregator::Subscribe<events::GuildSync>(this, refresh);
}

const SubCategory* RankDataManager::GetSubCategory(MainCategoryType main, int32_t sub) {
  return HasIndex(TabsOf(main), sub) ? &TabsOf(main)[sub] : nullptr;
}

int32_t RankDataManager::GetSubCategoryCount(MainCategoryType main) { return Count(TabsOf(main)); }

// Filled from the character table on the first call and then reused, in the order that
// `SortHeroCategory` last gave it.
const std::vector<uint32_t>& RankDataManager::GetHeroCategories() {
  if (m_heroCategories.empty()) {
    for (const tables::CharacterInfo* hero : Tables().characterInfoTable().characterInfoView)
      m_heroCategories.push_back(hero->id);
  }
  return m_heroCategories;
}

void RankDataManager::SortHeroCategory() {
  std::vector<uint32_t> heroIds = GetHeroCategories();
  // Compares grade, then total equipment grade, then the table's `Sort`, negated so that the lower
  // one wins: with equal grades, `Sort` 2 gives -2 and comes before `Sort` 5 with -5. A hero that
  // the player lacks gets grade -1 and so falls behind those of grade 0 and up. Both returns must
  // have the same tuple type, hence the `int32_t`.
  SortHighestFirst(heroIds, [](uint32_t heroId) {
    const UserCharacterItemPtr hero = MyCollection().FindCharacterItemWithID(heroId);
    if (!hero) return std::tuple(-1, 0, 0);
    return std::tuple(int32_t{hero->grade}, MyCollection().GetTotalEquipGrade(heroId), -hero->CharacterInfo->Sort);
  });
  m_heroCategories = std::move(heroIds);
}

void RankDataManager::RankDataReq(MainCategoryType main, int32_t sub, uint32_t heroID) {
  const SubCategory* tab = GetSubCategory(main, sub);
  // An unknown tab shows no overlay and sends nothing, and `receiveAction` does not follow.
  if (!tab) return;
  const auto category =
      main == MainCategoryType::Local ? protocol::RankingCategory::Local : protocol::RankingCategory::Global;
  // A restart drops this cache at once, so the reply must not count on it.
  const auto onResult = [self = Ref(this), main](const auto& response) {
    // Comes before the check of `self`, so that the overlay goes away even if this cache is gone.
    Loading::Instance().Hide();
    if (!self) return;
    if (response.ok()) self->ApplyProtocol(main, response.reply);
    // Fires after the reply is stored, so listeners can read the new rows. After a failure they
    // find what was cached before, if anything.
    self->receiveAction();
  };

  Loading::Instance().Show(LoadingType::Data);
  switch (tab->kind) {
    case RankKind::RankCategory: return GameServer().RequestRankList({category}, {kNoOwner, onResult});
    case RankKind::HeroCategory: return GameServer().RequestHeroRankList({category, heroID}, {kNoOwner, onResult});
    case RankKind::NationalCategory: return GameServer().RequestNationalRankList({kNoOwner, onResult});
    case RankKind::GuildTotalSubCategory:
      return GameServer().RequestGuildRankList({protocol::GuildRankingType::Mission}, {kNoOwner, onResult});
  }
}

const RankDataManager::Ranking* RankDataManager::Find(MainCategoryType main, int32_t sub, uint32_t heroID) const {
  const SubCategory* tab = GetSubCategory(main, sub);
  // Other tabs are stored under hero 0, so the caller's hero id is dropped for them: Global, tab 0
  // and hero 7 look up the same ranking as hero 0.
  return tab ? FindValue(m_rankings, Key{main, tab->kind, tab->kind == RankKind::HeroCategory ? heroID : 0}) : nullptr;
}

// Also true for a ranking that arrived without rows, where `GetDataCount` gives 0 just as it does
// before the fetch.
bool RankDataManager::IsPreparedData(MainCategoryType main, int32_t sub, uint32_t heroID) const {
  return Find(main, sub, heroID) != nullptr;
}

int32_t RankDataManager::GetDataCount(MainCategoryType main, int32_t sub, uint32_t heroID) const {
  const Ranking* ranking = Find(main, sub, heroID);
  return ranking ? Count(ranking->rows) : 0;
}

RankDataPtr RankDataManager::GetData(MainCategoryType main, int32_t sub, uint32_t heroID, int32_t index) const {
  const Ranking* ranking = Find(main, sub, heroID);
  return ranking ? ValueAt(ranking->rows, index) : nullptr;
}

RankDataPtr RankDataManager::GetMyData(MainCategoryType main, int32_t sub, uint32_t heroID) const {
  const Ranking* ranking = Find(main, sub, heroID);
  return ranking ? ranking->mine : nullptr;
}

RankDataManager::Ranking RankDataManager::RankPlayers(std::span<const protocol::RANKER_INFO> rankers, int32_t myRank,
                                                      int32_t myScore) {
  const uint64_t myCode = MyAccount().playerCode;
  Ranking ranking;
  ranking.rows = MakeRankRows(rankers, &RankData::RankPoint);
  ranking.mine = FirstOrDefault(
      ranking.rows, [&](const auto& row) { return static_cast<const RankData&>(*row).PlayerCode == myCode; });
  // A player outside the list gets a row of their own that is not added to `rows`: rank 250 in a
  // list of 100 gives a `mine` numbered 250. A rank below 1 means unranked, and an empty list
  // gives no own row either.
  if (!ranking.mine && !rankers.empty() && myRank >= 1) {
    const auto unlisted = std::make_shared<RankData>();
    unlisted->PlayerCode = myCode;
    unlisted->RankNumber = myRank;
    unlisted->RankPoint = myScore;
    ranking.mine = unlisted;
  }
  // A listed `mine` is the same object as in `rows`, so this refreshes the visible list as well.
  if (ranking.mine) ranking.mine->UpdateMyData();
  return ranking;
}

void RankDataManager::ApplyProtocol(MainCategoryType main, const protocol::SC_PLAYER_RANKING_LIST& reply) {
  const Ranking& ranking = m_rankings[{main, RankKind::RankCategory}] =
      RankPlayers(reply.rankerList, reply.rank, reply.score);
  if (!ranking.mine) return;
  // For a listed player this is the place that `NumberPlaces` computed, not `reply.rank`: the
  // third row of 100, 90, 90 stores 2.
  if (reply.category == protocol::RankingCategory::Global) UserData().UserRank.GlobalRank = ranking.mine->RankNumber;
  if (reply.category == protocol::RankingCategory::Local) UserData().UserRank.LocalRank = ranking.mine->RankNumber;
}

void RankDataManager::ApplyProtocol(MainCategoryType main, const protocol::SC_HERO_RANKING_LIST& reply) {
  m_rankings[{main, RankKind::HeroCategory, reply.heroID}] = RankPlayers(reply.rankerList, reply.rank, reply.score);
}

void RankDataManager::ApplyProtocol(MainCategoryType main, const protocol::SC_CHAMPION_RANKING_LIST& reply) {
  // Rank 0 keeps `RankPlayers` from making an extra row, so the player has an own row here only
  // when listed.
  m_rankings[{main, RankKind::NationalCategory}] = RankPlayers(reply.rankerList, 0, 0);
}

void RankDataManager::ApplyProtocol(MainCategoryType main, const protocol::SC_GUILD_RANKING_LIST& reply) {
  Ranking& ranking = m_rankings[{main, RankKind::GuildTotalSubCategory}];
  ranking.rows = MakeRankRows(reply.rankerList, &GuildData::MissionPoint);
  if (!ranking.rows.empty() && reply.rank >= 1) {
    // Made before it is known whether the guild is listed; `UpdateMyGuild` then prefers a listed
    // row, and drops this one if the player has no guild.
    const auto unlisted = std::make_shared<GuildData>();
    unlisted->GuildCode = UserData().userGuild.HasGuildCode();
    unlisted->RankNumber = reply.rank;
    unlisted->MissionPoint = reply.score;
    ranking.mine = unlisted;
  }
  UpdateMyGuild(ranking);
}

// A listed row counts for more than one that was made from the guild's rank and score.
void RankDataManager::UpdateMyGuild(Ranking& ranking) {
  if (RankDataPtr listed = FirstOrDefault(ranking.rows, IsMyGuildRow)) ranking.mine = std::move(listed);
  // After the player has left or changed guild, `mine` may still be the old guild's row. It must
  // go before the refresh below, which would otherwise write the new guild's name and members into
  // it.
  if (!IsMyGuildRow(ranking.mine)) ranking.mine = nullptr;
  if (ranking.mine) ranking.mine->UpdateMyData();
}

void RankDataManager::UpdateMyData() {
  for (auto& [key, ranking] : m_rankings) {
    // The guild's row must be looked up anew because the player's guild can change, while a
    // player's row keeps its owner and only needs its fields refreshed.
    if (key == kGuildKey) {
      UpdateMyGuild(ranking);
    } else if (ranking.mine) {
      ranking.mine->UpdateMyData();
    }
  }
}

void RankDataManager::CheckGuildCachedData(int64_t guildMissionPoint) {
  const Ranking* ranking = FindValue(m_rankings, kGuildKey);
  if (!ranking || !ranking->mine) return;
  // Erasing the whole ranking makes `IsPreparedData` false, so the next screen can tell that it
  // has to fetch again.
  if (static_cast<const GuildData&>(*ranking->mine).MissionPoint != guildMissionPoint) m_rankings.erase(kGuildKey);
}

}  // namespace orvane::inline client
