#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/enum.h"
#include "core/per_app.h"
#include "core/signal.h"
#include "protocol/records/ranking.h"

namespace orvane::inline client {

ORVANE_ENUM(MainCategoryType, int32_t, Global, Local, Guild, Max);

/// A row of any ranking; `SubCategory::kind` tells which sort.
struct RankDataBase {
  int32_t RankNumber = 0;

  virtual ~RankDataBase() = default;
  /// Brings the player's own row up to date with the account and the guild.
  virtual void UpdateMyData() = 0;
};
using RankDataPtr = std::shared_ptr<RankDataBase>;

/// A player's row.
struct RankData final : RankDataBase {
  uint64_t PlayerCode = 0;
  uint32_t ProfileIcon = 0;
  uint32_t Country = 0;
  std::string UserName;
  std::string GuildName;
  int32_t RankPoint = 0;  // In a hero's ranking, the wins with that hero.
  uint32_t TitleID = 0;
  uint32_t HeroID = 0;
  uint32_t SkinID = 0;

  void UpdateMyData() override;
};

/// A guild's row.
struct GuildData final : RankDataBase {
  uint64_t GuildCode = 0;
  uint32_t GuildEmblem = 0;
  std::string GuildName;
  int64_t MissionPoint = 0;
  int32_t CurrentMember = 0;
  int32_t MaxMember = 0;

  void UpdateMyData() override;
};

/// One tab below a main category.
struct SubCategory {
  enum class Kind { RankCategory, HeroCategory, NationalCategory, GuildTotalSubCategory };

  Kind kind;
  const char* CategoryNameKey;
};

/// Keeps each ranking from when a screen first asks for it until `Clear`. A ranking is named by its main category, the
/// index of its tab, and a hero id that only the heroes' tab looks at.
class RankDataManager final : public LazySingleton<RankDataManager>, public Tracked {
 public:
  RankDataManager();

  /// Null outside the category.
  static const SubCategory* GetSubCategory(MainCategoryType main, int32_t sub);
  static int32_t GetSubCategoryCount(MainCategoryType main);
  /// The heroes that have a tab.
  const std::vector<uint32_t>& GetHeroCategories();
  /// Puts the player's strongest heroes first.
  void SortHeroCategory();

  /// Fetches a ranking behind the loading overlay; `receiveAction` follows, whether or not it arrived.
  void RankDataReq(MainCategoryType main, int32_t sub, uint32_t heroID);
  Signal<> receiveAction;

  bool IsPreparedData(MainCategoryType main, int32_t sub, uint32_t heroID) const;
  int32_t GetDataCount(MainCategoryType main, int32_t sub, uint32_t heroID) const;
  RankDataPtr GetData(MainCategoryType main, int32_t sub, uint32_t heroID, int32_t index) const;
  /// The row of the player or the player's guild, which need not be among the listed ones; null when unranked.
  RankDataPtr GetMyData(MainCategoryType main, int32_t sub, uint32_t heroID) const;

  // Each keeps a reply under the main category that asked for it.
  void ApplyProtocol(MainCategoryType main, const protocol::SC_PLAYER_RANKING_LIST& reply);
  void ApplyProtocol(MainCategoryType main, const protocol::SC_HERO_RANKING_LIST& reply);
  void ApplyProtocol(MainCategoryType main, const protocol::SC_CHAMPION_RANKING_LIST& reply);
  void ApplyProtocol(MainCategoryType main, const protocol::SC_GUILD_RANKING_LIST& reply);

  void UpdateMyData();
  /// Drops the guild ranking if it shows the player's guild with other points.
  void CheckGuildCachedData(int64_t guildMissionPoint);
  void Clear() { m_rankings.clear(); }

 private:
  struct Key {
    MainCategoryType main;
    SubCategory::Kind kind;
    uint32_t heroID = 0;

    auto operator<=>(const Key&) const = default;
  };
  struct Ranking {
    std::vector<RankDataPtr> rows;
    RankDataPtr mine;
  };

  static constexpr Key kGuildKey{MainCategoryType::Guild, SubCategory::Kind::GuildTotalSubCategory, 0};

  static Ranking RankPlayers(std::span<const protocol::RANKER_INFO> rankers, int32_t myRank, int32_t myScore);
  const Ranking* Find(MainCategoryType main, int32_t sub, uint32_t heroID) const;
  static void UpdateMyGuild(Ranking& ranking);

  std::map<Key, Ranking> m_rankings;
  std::vector<uint32_t> m_heroCategories;
};

}  // namespace orvane::inline client
