/*
 * Declares the rows of the season sheets and the table that owns and searches them. The table
 * holds the rows by value; searches return single row pointers or lists of them, which stay valid
 * only while the record containers are left alone. Awards refer to pictures by iconId, and
 * calendar days and their shop entries share a tableId, so a caller follows these numbers from one
 * finder to the next.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

// The table comes before its rows because ArenaAward uses the enums nested in it. A std::vector
// member may name an incomplete type, but each row type must be complete before the vector's
// members are used.
class RankingModeTable;
struct ArenaAward;
struct DailyShop;
struct DailyStamp;
struct RewardIcon;
struct SeasonInfo;

/// The awards at a season's end and the attendance calendars. The server says which of them apply.
class SeasonEventTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(RankType, int32_t, Absolute, Relative, League);
  ORVANE_NESTED_ENUM(LeagueType, int32_t, League, Arena, Guild, Rival, GuildBoss);
  ORVANE_NESTED_ENUM(UserType, int32_t, User, Guild);

  Rows<DailyStamp> FindDailyStamp(uint32_t tableId) const;
  Rows<DailyShop> FindDailyShop(uint32_t tableId) const;
  // Neither this search nor the one by league alone tests isEnable, so disabled tiers are in their
  // results.
  Rows<ArenaAward> FindArenaAward(RankType rankType) const;
  Rows<ArenaAward> FindArenaAward(LeagueType leagueType) const;
  /// The enabled tiers; those of the leagues come highest first.
  Rows<ArenaAward> FindArenaAward(uint32_t awardId, LeagueType leagueType) const;
  /// The tier of a place in a ranking: the narrowest absolute one that reaches it, else the relative one.
  const ArenaAward* FindMyArenaAward(uint32_t awardId, int32_t rank, LeagueType leagueType = LeagueType::Arena) const;
  // Turns the points into a rank and finds the League row whose rankValue is that rank's id. Null
  // when the points match no rank, when no row fits, or before InitializePost has run.
  const ArenaAward* FindMyLeagueAward(uint32_t awardId, int32_t points) const;
  const RewardIcon* GetRewardIcon(int32_t iconId) const;
  const SeasonInfo* FindSeasonInfo(int32_t season) const;

  std::vector<ArenaAward> records_ArenaAward;
  // Rows with a single key column, iconId here and season below, sit in a map and are found by
  // key. The vectors hold rows whose tableId or awardId can repeat, and those are searched by
  // column.
  RowMap<int32_t, RewardIcon> records_RewardIcon;
  std::vector<DailyStamp> records_DailyStamp;
  std::vector<DailyShop> records_DailyShop;
  RowMap<int32_t, SeasonInfo> records_SeasonInfo;

 private:
  void ListSheets(SheetList& sheets) override;
  void InitializePost(const DataTable& tables) override;

  // Not owned: it points into the DataTable given to InitializePost, which must outlive this
  // table. While it is null, FindMyLeagueAward finds nothing.
  const RankingModeTable* m_ranks = nullptr;
};

/// One tier of a season's awards, with up to five rewards.
struct ArenaAward {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, awardId);
  ORVANE_COLUMN(int32_t, index);
  ORVANE_COLUMN(SeasonEventTable::LeagueType, leagueType);
  // Decides how FindMyArenaAward reads the tier: Absolute rows compete by rankValue, and a
  // Relative row is the fallback whatever its rankValue. FindMyLeagueAward does not look at this
  // column; it goes by leagueType.
  ORVANE_COLUMN(SeasonEventTable::RankType, rankType);
  ORVANE_COLUMN(int32_t, rankValue);  // The last position of the tier; for a league, a rank id.
  ORVANE_COLUMN(bool, isEnable);
  ORVANE_COLUMN(int32_t, rewardItemTotal);
  ORVANE_COLUMN(std::string, titleText, .text = "TextData");
  ORVANE_COLUMN(int32_t, rewardUiOrder);
  ORVANE_COLUMN(SeasonEventTable::UserType, userType);
  // The first of five groups of the same columns; the later ones carry the numbers 2 to 5.
  // GetRewardData passes on the item, count, icon and fx type of a group but not its rewardUiOrder
  // or userType, so code that needs those reads the columns. A sixth group would also need a new
  // case there.
  ORVANE_COLUMN(uint32_t, rewardItemId, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, rewardItemCount);
  ORVANE_COLUMN(int32_t, iconId, .row = "RewardIcon.iconId");
  ORVANE_COLUMN(int32_t, fxType);
  ORVANE_COLUMN(int32_t, rewardUiOrder2);
  ORVANE_COLUMN(SeasonEventTable::UserType, userType2);
  ORVANE_COLUMN(uint32_t, rewardItemId2, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, rewardItemCount2);
  ORVANE_COLUMN(int32_t, iconId2, .row = "RewardIcon.iconId");
  ORVANE_COLUMN(int32_t, fxType2);
  ORVANE_COLUMN(int32_t, rewardUiOrder3);
  ORVANE_COLUMN(SeasonEventTable::UserType, userType3);
  ORVANE_COLUMN(uint32_t, rewardItemId3, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, rewardItemCount3);
  ORVANE_COLUMN(int32_t, iconId3, .row = "RewardIcon.iconId");
  ORVANE_COLUMN(int32_t, fxType3);
  ORVANE_COLUMN(int32_t, rewardUiOrder4);
  ORVANE_COLUMN(SeasonEventTable::UserType, userType4);
  ORVANE_COLUMN(uint32_t, rewardItemId4, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, rewardItemCount4);
  ORVANE_COLUMN(int32_t, iconId4, .row = "RewardIcon.iconId");
  ORVANE_COLUMN(int32_t, fxType4);
  ORVANE_COLUMN(int32_t, rewardUiOrder5);
  ORVANE_COLUMN(SeasonEventTable::UserType, userType5);
  ORVANE_COLUMN(uint32_t, rewardItemId5, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, rewardItemCount5);
  ORVANE_COLUMN(int32_t, iconId5, .row = "RewardIcon.iconId");
  ORVANE_COLUMN(int32_t, fxType5);
  ORVANE_COLUMN(std::string, categoryAtlasName);
  ORVANE_COLUMN(std::string, categoryImageName, .atlas = "categoryAtlasName");
  ORVANE_COLUMN(std::string, categoryColor);
  ORVANE_COLUMN(std::string, rewardTitle, .text = "TextData");
  ORVANE_COLUMN(std::string, mailTitle, .text = "ServerTextData");
  ORVANE_COLUMN(std::string, mailMsg, .text = "ServerTextData");
  ORVANE_COLUMN(uint32_t, iconEffectId);
  ORVANE_COLUMN(std::string, nameEffectColor);

  // One reward without its column number, so that callers can loop over the indexes 0 to 4.
  // GetRewardData fills it by position, so a change in the order of these fields must be made
  // there too.
  struct RewardData {
    uint32_t ItemID = 0;
    int32_t IconID = 0;
    int32_t FxType = 0;
    int32_t ItemCount = 0;
  };

  /// All zero for an index outside 0 to 4.
  RewardData GetRewardData(int32_t rewardIndex) const;
};

/// The picture of an award.
struct RewardIcon {
  ORVANE_RECORD();
  // The key behind GetRewardIcon, and the column that the five icon columns of ArenaAward refer
  // to.
  ORVANE_COLUMN(int32_t, iconId, .key = true);
  ORVANE_COLUMN(std::string, rewardAtlasName);
  // The atlas option repeats the name of the column above as text, so the two must be renamed
  // together.
  ORVANE_COLUMN(std::string, rewardImageName, .atlas = "rewardAtlasName");
};

/// One day of an attendance calendar.
struct DailyStamp {
  ORVANE_RECORD();
  // The key is the pair of tableId and stamp. One calendar therefore has many rows, and
  // FindDailyStamp returns them all.
  ORVANE_COLUMN(uint32_t, tableId, .key = true);
  ORVANE_COLUMN(int32_t, stamp, .key = true);
  ORVANE_COLUMN(uint32_t, rewardItemId, .row = "ItemList.id");
  ORVANE_COLUMN(uint32_t, rewardIconID);
  ORVANE_COLUMN(int32_t, rewardItemCount);
  ORVANE_COLUMN(std::string, mailTitle, .text = "ServerTextData");
  ORVANE_COLUMN(std::string, mailMsg, .text = "ServerTextData");
  ORVANE_COLUMN(bool, rewardTextCheck);
  ORVANE_COLUMN(bool, rewardEffectCheck);
  ORVANE_COLUMN(bool, rewardLastEffectCheck);
  ORVANE_COLUMN(bool, rewardTextViewCheck);
  ORVANE_COLUMN(std::string, atlasName);
  ORVANE_COLUMN(std::string, atlasImageName, .atlas = "atlasName");
};

/// A shop entry that goes with a calendar.
struct DailyShop {
  ORVANE_RECORD();
  // Not a key: several shop entries may share a calendar's number, which is why FindDailyShop
  // returns a list.
  ORVANE_COLUMN(uint32_t, tableId);
  ORVANE_COLUMN(uint32_t, shopId, .row = "ShopList.shopId");
};

/// The templates that present a season.
struct SeasonInfo {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, season, .key = true);
  ORVANE_COLUMN(std::string, prefabPath);
  ORVANE_COLUMN(std::string, titlePrefab);
  ORVANE_COLUMN(std::string, detailPrefab);

  // An empty template name means that the season has no such part, so test this before using
  // titlePrefab. HasDetailData does the same for detailPrefab.
  bool HasTitleData() const { return !titlePrefab.empty(); }
  bool HasDetailData() const { return !detailPrefab.empty(); }
};

}  // namespace orvane::tables
