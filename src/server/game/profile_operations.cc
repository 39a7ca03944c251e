/*
 * Answers requests about a player's profile, match history, heroes, league record, title, nickname
 * and platform links. The lookups turn a player code into a Viewed account, then take a resident's
 * figures from the population and a player's from the matches kept in its profile.
 * RecordPlayedMatch fills that history and trims it, and the tallies, hero lists and best punch
 * are counted from it on each request. Platform links are held twice, in the store by platform
 * user and in the profile by platform, so linking and releasing must change both. AddProfile binds
 * the handlers to their operations.
 */
#include "server/game/profile_operations.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/lists.h"
#include "core/text.h"
#include "protocol/nickname_texts.h"
#include "server/accounts/ladder.h"
#include "server/game/guild_rules.h"
#include "server/population/population.h"
#include "server/rooms/rooms.h"
#include "tables/const_data_table.h"
#include "tables/lobby/player_info_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::server {

using namespace protocol;

namespace {

constexpr size_t kShortestNickname = 2;
constexpr size_t kLongestNickname = 12;
constexpr size_t kNicknameBytes = 50;

bool IsNickname(std::string_view text) {
  // Invalid bytes come back as U+FFFD, which is refused.
  const std::u32string characters = ToUtf32(text);
  // Length is counted in UTF-16 units, so a character beyond U+FFFF uses two of the twelve. The
  // byte limit applies to the text as it was sent.
  const size_t units = Utf16Length(text);
  return units >= kShortestNickname && units <= kLongestNickname && text.size() <= kNicknameBytes &&
         std::ranges::all_of(characters, protocol::IsNicknameCharacter);
}

/// The player asked about: the caller, a resident of the server, or anyone the store keeps.
struct Viewed {
  // A copy, so changing it changes neither the caller nor the store. For a resident only the
  // fields that ViewedOf fills in are set.
  Account account;
  uint8_t level = 0;
  /// Set for a resident, which keeps no matches: what it has played comes from the population instead.
  const Resident* resident = nullptr;
};

// Tries the caller, then the residents, then the store, and refuses a code that none of them
// knows. The caller is answered from the account that the call holds, without a read of the store.
Viewed ViewedOf(Call& call, uint64_t code) {
  if (code == call.account.code) return {call.account, LevelOf(call.tables, call.account.exp)};
  if (const Resident* resident = call.world.population.Find(code)) {
    // The resident is dressed as an account so that the handlers can read both kinds alike. Fields
    // not named here keep their defaults, the match history among them.
    Account account{.code = resident->code,
                    .nickname = resident->nickname,
                    .country = resident->country,
                    .titleIcon = resident->titleIcon,
                    .heroId = resident->heroId,
                    .score = call.world.population.ScoreIn(*resident, SeasonAt(call.now).number, call.now)};
    // ResidentHeroes reads the grade with at(), so every hero of the resident needs an entry here.
    for (const uint32_t hero : resident->heroes) account.heroes[hero].grade = 1;
    return {account, resident->level, resident};
  }
  std::optional<Account> other = call.world.store.Find(code);
  Require(other.has_value(), "There is no such player.");
  // The level is worked out before the account is moved into the result.
  const uint8_t level = LevelOf(call.tables, other->exp);
  return {std::move(*other), level};
}

// The end of the match decides, so one begun before the season but finished in it counts. The
// range is half open: a match that ends exactly at season.end is not of this season.
bool InSeason(const PlayedMatch& match, const Season& season) {
  return match.endTime >= season.start.ticks && match.endTime < season.end.ticks;
}

// A resident's heroes as it has played them this season, the most played first; those it has not played yet are left
// out, as they are for a player.
std::vector<HERO_RECORD> ResidentHeroes(const Call& call, const Viewed& viewed) {
  const Population& population = call.world.population;
  const int32_t season = SeasonAt(call.now).number;
  std::vector<HERO_RECORD> heroes;
  for (const uint32_t hero : viewed.resident->heroes) {
    const auto wins = static_cast<uint32_t>(population.HeroWinsIn(*viewed.resident, hero, season));
    const auto losses = static_cast<uint32_t>(population.HeroLossesIn(*viewed.resident, hero, season));
    if (wins + losses == 0) continue;
    heroes.push_back({.chrId = hero,
                      .playCnt = wins + losses,
                      .winCnt = wins,
                      .loseCnt = losses,
                      .grade = viewed.account.heroes.at(hero).grade});
  }
  // The count is made signed before it is negated, so that the larger count gives the smaller key:
  // 3, 7 and 5 become -3, -7 and -5 and come out as 7, 5, 3. Heroes with equal counts keep the
  // resident's own order.
  StableSortBy(heroes, [](const HERO_RECORD& hero) { return -static_cast<int64_t>(hero.playCnt); });
  return heroes;
}

/// What the viewed player has played in the running season.
struct SeasonTally {
  uint32_t wins = 0;
  uint32_t losses = 0;
  // For a player this counts each match of the season whatever its result, so it need not equal
  // wins plus losses.
  uint32_t played = 0;
};

// A resident's tally is the sum over its heroes. A player's is counted from the kept history,
// which RecordPlayedMatch trims to the latest kKeptMatches.
SeasonTally SeasonTallyOf(const Call& call, const Viewed& viewed) {
  SeasonTally tally;
  if (viewed.resident) {
    for (const HERO_RECORD& hero : ResidentHeroes(call, viewed)) {
      tally.wins += hero.winCnt;
      tally.losses += hero.loseCnt;
      tally.played += hero.playCnt;
    }
    return tally;
  }
  const Season season = SeasonAt(call.now);
  for (const PlayedMatch& match : viewed.account.profile.matches) {
    if (!InSeason(match, season)) continue;
    ++tally.played;
    if (match.result == ToUnderlying(MatchResult::Win)) ++tally.wins;
    if (match.result == ToUnderlying(MatchResult::Lose)) ++tally.losses;
  }
  return tally;
}

// Gives the highest LocalMaxDamage among the player's kept matches of the season, or 0 if none of
// them has a whole number there.
int16_t BestPunch(const Call& call, const Viewed& viewed) {
  const Season season = SeasonAt(call.now);
  int32_t best = 0;
  if (viewed.resident) {
    // A resident keeps no matches: its best hit is drawn from the heroes it has played this season and how often.
    const std::vector<HERO_RECORD> heroes = ResidentHeroes(call, viewed);
    int32_t played = 0;
    // The highest attack power among the heroes played. A hero without a table row adds to the
    // matches played but not to this.
    int32_t plainHit = 0;
    for (const HERO_RECORD& hero : heroes) {
      played += static_cast<int32_t>(hero.playCnt);
      if (const auto* info = call.tables.characterInfoTable().FindPlayerCharacterInfo(hero.chrId)) {
        plainHit = std::max(plainHit, static_cast<int32_t>(info->ap));
      }
    }
    best = call.world.population.BestHitIn(*viewed.resident, season.number, played, plainHit);
  }
  // This adds nothing for a resident, whose account from ViewedOf has no matches.
  for (const PlayedMatch& match : viewed.account.profile.matches) {
    if (!InSeason(match, season) || match.battleInfo.empty()) continue;
    // With exceptions turned off, unreadable text gives a discarded value instead of a throw, and
    // find on anything but an object returns end(), so such a match is passed over.
    const auto json = nlohmann::json::parse(match.battleInfo, nullptr, false);
    const auto punch = json.find("LocalMaxDamage");
    if (punch != json.end() && punch->is_number_integer()) best = std::max(best, punch->get<int32_t>());
  }
  // The profile carries the figure in 16 bits. A hit of 40000 is sent as 32767; a bare cast would
  // make it -25536.
  return static_cast<int16_t>(std::min<int32_t>(best, std::numeric_limits<int16_t>::max()));
}

// An applicant, or one whose guild is over, shows none.
void AddGuildOfProfile(Call& call, SC_PLAYER_PROFILE& profile) {
  const std::optional<Guild> guild = GuildOfMember(call.world.store, profile.targetCode);
  if (!guild) return;
  // The iterator is used below unconditionally, so GuildOfMember must only return a guild whose
  // members include this player.
  const auto member = std::ranges::find(guild->members, profile.targetCode, &GuildMember::playerCode);
  profile.guildCode = guild->code;
  profile.guildName = guild->name;
  profile.guildEmblem = guild->emblem;
  profile.memberGrade = static_cast<GuildGrade>(member->grade);
}

// The season's figures come from the tally, while score, experience and the winning streak are the
// account's current ones. The one streak fills both winRow and seasonRow.
SC_PLAYER_PROFILE PlayerProfile(Call& call, const CS_PLAYER_CODE& request) {
  const Viewed viewed = ViewedOf(call, request.playerCode);
  const Account& account = viewed.account;
  const SeasonTally tally = SeasonTallyOf(call, viewed);
  SC_PLAYER_PROFILE profile{.targetCode = account.code,
                            .nickname = account.nickname,
                            .country = account.country,
                            .heroId = account.heroId,
                            .titleId = account.profile.titleId,
                            .titleIcon = account.titleIcon,
                            .level = viewed.level,
                            .exp = account.exp,
                            .arenaScore = static_cast<float>(account.score),
                            .playCnt = tally.played,
                            .winCnt = tally.wins,
                            .winRow = static_cast<uint32_t>(account.straightWins),
                            .seasonRow = static_cast<uint32_t>(account.straightWins),
                            .seasonBestPunch = BestPunch(call, viewed)};
  // The guild is looked up by profile.targetCode, so this must follow the filling in of the
  // profile.
  AddGuildOfProfile(call, profile);
  return profile;
}

// The player's nickname and country are read from the account as it is now, so a new nickname
// shows on old matches too. Level, league and everything about the opponent stay as they were
// stored with the match.
BATTLE_RECORD RecordOf(const PlayedMatch& match, const Account& account) {
  // The history keeps card ids only, so each goes out with a fixed 1 beside it.
  const auto deck = [](const std::vector<uint32_t>& cards) {
    std::vector<CARD_INFO> list;
    for (const uint32_t card : cards) list.push_back({card, 1});
    return list;
  };
  return {.matchResult = static_cast<MatchResult>(match.result),
          .addScore = static_cast<float>(match.addScore),
          .mapId = match.mapId,
          .jsonBattleInfo = match.battleInfo,
          .startTime = match.startTime,
          .endTime = match.endTime,
          .nickname = account.nickname,
          .country = account.country,
          .level = match.level,
          .league = match.league,
          .chrId = match.heroId,
          .skinID = match.skinId,
          .baseId = match.fortId,
          .cardList = deck(match.cards),
          .vsPlayerCode = match.vsCode,
          .vsNickname = match.vsNickname,
          .vsGuildName = match.vsGuildName,
          .vsCountry = match.vsCountry,
          .vsLevel = match.vsLevel,
          .vsLeague = match.vsLeague,
          .vsChrId = match.vsHeroId,
          .vsSkinID = match.vsSkinId,
          .vsBaseId = match.vsFortId,
          .vsCardList = deck(match.vsCards)};
}

// The latest first.
SC_PLAYER_RECORD Records(Call& call, const CS_PLAYER_CODE& request) {
  // A resident passes through here as well and gets an empty list, since its account has no
  // matches.
  const Account account = ViewedOf(call, request.playerCode).account;
  SC_PLAYER_RECORD reply{.targetCode = account.code, .serverTime = call.now.ticks};
  // New matches are appended at the back, so walking backwards gives the latest first without a
  // sort.
  for (auto match = account.profile.matches.rbegin(); match != account.profile.matches.rend(); ++match) {
    reply.battleRecord.push_back(RecordOf(*match, account));
  }
  // The count travels in one byte, which the limit of kKeptMatches on the history keeps well
  // within range.
  reply.recordCount = static_cast<uint8_t>(reply.battleRecord.size());
  return reply;
}

// The heroes that have played, the most played first.
SC_PLAYER_HERO Heroes(Call& call, const CS_PLAYER_CODE& request) {
  const Viewed viewed = ViewedOf(call, request.playerCode);
  const Account& account = viewed.account;
  if (viewed.resident) {
    std::vector<HERO_RECORD> heroes = ResidentHeroes(call, viewed);
    // A braced list is evaluated from left to right, so the size is read before the vector is
    // moved away.
    return {account.code, static_cast<uint8_t>(heroes.size()), std::move(heroes)};
  }
  std::vector<HERO_RECORD> heroes;
  // No season filter applies here, unlike in SeasonTallyOf: all kept matches count. Matches with
  // heroes 5, 7 and 5 give two records, hero 5 with playCnt 2 and hero 7 with 1.
  for (const PlayedMatch& match : account.profile.matches) {
    auto hero = std::ranges::find(heroes, match.heroId, &HERO_RECORD::chrId);
    if (hero == heroes.end()) {
      const auto owned = account.heroes.find(match.heroId);
      // A hero that was played but is not in the account is still listed, with grade 0.
      const uint8_t grade = owned != account.heroes.end() ? owned->second.grade : 0;
      heroes.push_back({.chrId = match.heroId, .grade = grade});
      // The push may move the vector's storage, so the iterator is taken anew before the counts
      // below use it.
      hero = heroes.end() - 1;
    }
    ++hero->playCnt;
    if (match.result == ToUnderlying(MatchResult::Win)) ++hero->winCnt;
    if (match.result == ToUnderlying(MatchResult::Lose)) ++hero->loseCnt;
  }
  StableSortBy(heroes, [](const HERO_RECORD& hero) { return -static_cast<int64_t>(hero.playCnt); });
  return {account.code, static_cast<uint8_t>(heroes.size()), heroes};
}

// Past seasons are not kept, so the record is that of the running one.
SC_PLAYER_LEAGUE Leagues(Call& call, const CS_PLAYER_CODE& request) {
  const Viewed viewed = ViewedOf(call, request.playerCode);
  const Account& account = viewed.account;
  const SeasonTally tally = SeasonTallyOf(call, viewed);
  // The league is worked out from the current score on each request rather than read from the
  // account.
  const LEAGUE_RECORD record{.season = SeasonAt(call.now).number,
                             .score = static_cast<float>(account.score),
                             .winCnt = tally.wins,
                             .loseCnt = tally.losses,
                             .league = RankOf(call.tables, account.score).rankId};
  return {account.code, 1, {record}};
}

// An id without a table row is no icon, so SelectTitle then handles it as a title.
bool IsIcon(const Call& call, uint32_t id) {
  const tables::PlayerTitle* title = call.tables.playerInfoTable().FindTitleCode(id);
  return title && title->type == 1;
}

// One request puts on a picture or a title, by the kind of the id; 0 takes the title off.
SC_PLAYER_TITLESELECT SelectTitle(Call& call, const CS_PLAYER_TITLESELECT& request) {
  if (request.titleId == 0) {
    call.account.profile.titleId = 0;
    return {0};
  }
  // Zero has been dealt with above, as taking the title off needs no ownership.
  Require(Contains(OwnedTitles(call.account), request.titleId), "The player does not own that.");
  if (IsIcon(call, request.titleId)) {
    // The picture that is put away stays owned.
    std::vector<uint32_t>& kept = call.account.journal.titles;
    // OwnedTitles sees the worn picture only through titleIcon, so the old id must reach the
    // journal before it is overwritten. The test keeps switching to and fro from adding
    // duplicates.
    if (!Contains(kept, call.account.titleIcon)) kept.push_back(call.account.titleIcon);
    call.account.titleIcon = request.titleId;
  } else {
    call.account.profile.titleId = request.titleId;
  }
  return {request.titleId};
}

// The first change of the nickname is free, the others cost gems.
SC_REGISTER_NICK ChangeNickname(Call& call, const CS_REGISTER_NICK& request) {
  // The name is checked before any gems are taken, so a refused one costs nothing.
  Require(IsNickname(request.nickname), ErrorCode::REGISTER_NICK_INVALID_NAME);
  Account& account = call.account;
  // The flag is set at the end of each change, so only an account that has never come through here
  // skips the price. With a cost of 50 and 80 gems, a later change leaves 30; with 40 gems it is
  // refused and nothing changes.
  if (account.profile.nameFlag == Profile::kPaidNameChange) {
    const int64_t cost = IntOf(call.tables, Constant::NICKNAME_CHANGE_COST);
    Require(account.gems >= cost, ErrorCode::REGISTER_NICK_SHORT_GOODS);
    account.gems -= cost;
  }
  account.nickname = request.nickname;
  account.profile.nameFlag = Profile::kPaidNameChange;
  return {account.nickname, account.profile.nameFlag, account.gems};
}

// Broken text and JSON that is not an object, such as a list, both become an empty string, which
// BestPunch skips. An object is written out afresh from its parsed form, so spacing may differ
// from what was sent.
std::string CheckedBattleInfo(const std::string& text) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  return json.is_object() ? json.dump() : std::string();
}

// Only the ids go into the history; RecordOf builds card entries from them again.
std::vector<uint32_t> CardsOf(const std::vector<CARD_INFO>& cards) {
  std::vector<uint32_t> ids;
  for (const CARD_INFO& card : cards) ids.push_back(card.itemId);
  return ids;
}

}  // namespace

// The worn picture comes first, then the journal's titles, each id once: picture 7 with a journal
// of 3, 7 and 3 gives 7, 3.
std::vector<uint32_t> OwnedTitles(const Account& account) {
  std::vector<uint32_t> titles{account.titleIcon};
  for (const uint32_t title : account.journal.titles) {
    if (!Contains(titles, title)) titles.push_back(title);
  }
  return titles;
}

// Must run after the match has changed account.score, because the gain is the current score less
// scoreBefore: 1015 after 1000 is stored as 15, and a loss as a negative number. Both players'
// details come from the room's seats, not from the report.
void RecordPlayedMatch(Call& call, const Place& place, const CS_ARENA_MATCH_RESULT& report, bool won,
                       int32_t scoreBefore) {
  // Without a seat in a room there is no opponent or map to record, so nothing is stored.
  if (!place) return;
  const MATCH_MEMBER& mine = place.seat->member;
  const MATCH_MEMBER& theirs = place.room->OpponentOf(*place.seat).member;
  // The start is counted back from now by the reported seconds. A negative time counts as 0, and
  // widening to 64 bits comes before the multiplication so that the ticks do not overflow.
  const int64_t elapsed = static_cast<int64_t>(std::max(report.elapsedTime, 0)) * kTicksPerSecond;
  Account& account = call.account;
  std::vector<PlayedMatch>& matches = account.profile.matches;
  matches.push_back({.result = ToUnderlying(won ? MatchResult::Win : MatchResult::Lose),
                     .addScore = account.score - scoreBefore,
                     .mapId = place.room->mapId,
                     .battleInfo = CheckedBattleInfo(report.jsonBattleInfo),
                     .startTime = call.now.ticks - elapsed,
                     .endTime = call.now.ticks,
                     .level = mine.level,
                     .league = mine.league,
                     .heroId = mine.chrInfo.itemId,
                     .skinId = mine.chrInfo.skinId,
                     .fortId = mine.fortInfo.itemId,
                     .cards = CardsOf(mine.cardList),
                     .vsCode = theirs.playerCode,
                     .vsNickname = theirs.nickname,
                     .vsGuildName = theirs.guildName,
                     .vsCountry = theirs.country,
                     .vsLevel = theirs.level,
                     .vsLeague = theirs.league,
                     .vsHeroId = theirs.chrInfo.itemId,
                     .vsSkinId = theirs.chrInfo.skinId,
                     .vsFortId = theirs.fortInfo.itemId,
                     .vsCards = CardsOf(theirs.cardList)});
  // Each call adds one match, so removing one from the front, the oldest, is enough to hold the
  // limit: the 21st pushes out the first.
  if (matches.size() > kKeptMatches) matches.erase(matches.begin());
}

namespace {

// Platform links. The platform's sign-in is taken at its word: the request names the platform's user id, and nothing
// here can ask the platform whether the player is that user.

bool IsLinkablePlatform(Platform platform) {
  return platform == Platform::GooglePlay || platform == Platform::GameCenter;
}

ACCOUNT_INFO LinkedAccountInfo(const Account& account, const tables::DataTable& tables) {
  return {
      .nickname = account.nickname, .cash = account.gems, .coin = account.gold, .level = LevelOf(tables, account.exp)};
}

// Moves the platform account to the caller, whoever had it. The link is changed in the store and
// in the profiles of both accounts, so that ReleasePlatform, which goes by the profile, agrees
// with PlatformOwner.
void TakePlatformLink(Call& call, uint8_t platform, const std::string& userId) {
  Store& store = call.world.store;
  const std::optional<uint64_t> owner = store.PlatformOwner(platform, userId);
  if (owner && *owner != call.account.code) {
    // The account found is only handed to call.Other, and the entry is erased on what that
    // returns. If the former owner is no longer in the store, the link moves all the same.
    if (const std::optional<Account> other = store.Find(*owner)) call.Other(*other).profile.links.erase(platform);
  }
  // This clears the caller's earlier link on the platform by account code, so it must come before
  // the new link, which it would otherwise remove.
  store.UnlinkPlatform(platform, call.account.code);
  store.LinkPlatform(platform, userId, call.account.code);
  call.account.profile.links[platform] = call.now.ticks;
}

// A platform account that already belongs to another game account is answered with that account and a log-in id for
// it, so that the player may choose between the two; otherwise it is linked to this one.
SC_JOIN_PLATFORM JoinPlatform(Call& call, const CS_JOIN_PLATFORM& request) {
  Require(IsLinkablePlatform(request.platform) && !request.userId.empty(), "A platform account is linked by its id.");
  const auto platform = static_cast<uint8_t>(request.platform);
  Store& store = call.world.store;
  const std::optional<uint64_t> owner = store.PlatformOwner(platform, request.userId);
  // Empty in three cases: nobody has the platform account, the caller has it already, or its owner
  // is not in the store. Each of them ends in a link to the caller.
  const std::optional<Account> other = owner && *owner != call.account.code ? store.Find(*owner) : std::nullopt;
  if (!other) {
    TakePlatformLink(call, platform, request.userId);
    return {.loginGuid = call.loginId,
            .userName = call.account.nickname,
            .platform = request.platform,
            .accountInfo = LinkedAccountInfo(call.account, call.tables)};
  }
  std::string loginId = call.world.identifiers.NewLoginId();
  // The new id must be stored with the other account, since UpdatePlatform finds that account by
  // it. No link changes until the player has chosen.
  store.AddLoginId(other->code, loginId);
  return {.loginGuid = std::move(loginId),
          .userName = other->nickname,
          .platform = request.platform,
          .accountInfo = LinkedAccountInfo(*other, call.tables)};
}

// The choice between the two: this account takes the platform account over, or the device moves to the one that has
// it, by the log-in id that the link's answer gave.
SC_UPDATE_PLATFORM UpdatePlatform(Call& call, const CS_UPDATE_PLATFORM& request) {
  Require(IsLinkablePlatform(request.platform) && !request.userId.empty(), "A platform account is linked by its id.");
  // Two empty ids would compare equal below and pass for a choice of the caller's own account.
  Require(!call.loginId.empty() && !request.updateGuid.empty(), "An account is chosen by its log-in id.");
  const auto platform = static_cast<uint8_t>(request.platform);
  // The caller's own log-in id means that this account is kept and takes the platform account
  // over.
  if (request.updateGuid == call.loginId) {
    TakePlatformLink(call, platform, request.userId);
    return {.loginGuid = call.loginId, .userName = call.account.nickname, .platform = request.platform};
  }
  const std::optional<Account> chosen = call.world.store.FindByLogin(request.updateGuid);
  // The chosen account must hold the platform account at this moment. If nobody holds it, the
  // empty owner equals no code and the choice is refused.
  Require(chosen && call.world.store.PlatformOwner(platform, request.userId) == chosen->code,
          "The platform account is not that account's.");
  // Choosing the other account changes nothing here; the answer only names the log-in id to go on
  // with.
  return {.loginGuid = request.updateGuid, .userName = chosen->nickname, .platform = request.platform};
}

SC_RELEASE_PLATFORM ReleasePlatform(Call& call, const CS_RELEASE_PLATFORM& request) {
  const auto platform = static_cast<uint8_t>(request.platform);
  // The erase is also the test: it returns 1 only if the profile had the link, so a platform that
  // was never linked is refused before the store is touched.
  Require(call.account.profile.links.erase(platform) == 1, "That platform is not linked.");
  call.world.store.UnlinkPlatform(platform, call.account.code);
  return {request.platform};
}

}  // namespace

// Changing a nickname and releasing a platform are bound with OnceOn because a second run would
// differ from the first: it would take gems for the name, or find the link already gone.
void Operations::AddProfile() {
  On(op::GetPlayerProfile, PlayerProfile);
  On(op::GetPlayerRecord, Records);
  On(op::GetPlayerHero, Heroes);
  On(op::GetPlayerLeague, Leagues);
  On(op::UpdatePlayerTitle, SelectTitle);
  OnceOn(op::RegisterNickname, ChangeNickname);
  On(op::JoinPlatform, JoinPlatform);
  OnceOn(op::UpdatePlatform, UpdatePlatform);
  OnceOn(op::ReleasePlatform, ReleasePlatform);
}

}  // namespace orvane::server
