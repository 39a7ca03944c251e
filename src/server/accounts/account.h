#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "protocol/common.h"
#include "server/accounts/journal_state.h"

namespace orvane::server {

/// A fort or a piece of equipment. Grade 0 is not yet unlocked.
struct Unit {
  uint8_t grade = 0;
  int32_t pieces = 0;
  uint8_t maxGrade = 0;  ///< Of equipment, as limit breaks have raised it; 0 is the tables' default.

  bool operator==(const Unit&) const = default;
};

/// A hero with what it takes into a match.
struct Hero : Unit {
  uint32_t skinId = 0;
  uint32_t emoticonId = 0;
  uint32_t diceSkinId = 0;
  std::vector<uint32_t> deck;

  bool operator==(const Hero&) const = default;
};

/// The chests in their slots, which count from 1.
struct Chests {
  std::map<uint8_t, uint32_t> bySlot;
  uint8_t unlockSlot = 0;
  int64_t unlockTime = 0;

  bool operator==(const Chests&) const = default;
};

/// The ranked match that a player has asked for and whose result is still to come.
struct OpenMatch {
  std::string playGuid;  ///< Empty when there is none.
  uint8_t randomHeroes = 0;
  bool isPlayed = false;  ///< From here on, leaving it is a defeat.
  int64_t openedAt = 0;   ///< UTC ticks at the ticket, to tell a match that a restart broke off.

  bool operator==(const OpenMatch&) const = default;
};

/// What a ranked match has brought, kept so that a repeated report is answered alike without being paid again.
struct Settlement {
  std::string playGuid;
  bool won = false;
  int32_t scoreBefore = 0;
  int32_t streakBonus = 0;
  int32_t gold = 0;
  bool keySaverUsed = false;
  uint32_t chestId = 0;
  uint8_t chestSlot = 0;

  bool operator==(const Settlement&) const = default;
};

/// The event-mode match that a player has been cleared for, from the entry until its rewards are paid.
struct EventMatch {
  std::string playGuid;  ///< Empty when there is none.
  std::string gameRoomKey;
  uint8_t mode = 0;
  uint8_t difficulty = 0;
  bool isCharged = false;  ///< The tickets have been taken, once the room was entered.

  bool operator==(const EventMatch&) const = default;
};

/// One reward of an event-mode match.
struct EventReward {
  uint32_t itemId = 0;
  int32_t stack = 0;

  bool operator==(const EventReward&) const = default;
};

/// What the last event-mode match paid, so that neither it nor its advert reward is paid twice.
struct EventPayment {
  std::string gameRoomKey;
  std::vector<EventReward> rewards;
  bool isAdvertPaid = false;

  bool operator==(const EventPayment&) const = default;
};

/// Where a player stands in the Wanted event that runs.
struct WantedRecord {
  uint32_t eventId = 0;   ///< Another event starts the record again.
  int32_t stage = 1;      ///< The stage to play next; one past the last once all are cleared.
  int32_t score = 0;      ///< Wins in the target mode, the best hunt in the hunting mode.
  std::string battle;     ///< The JSON object of the battle that last raised the score, or empty.
  uint8_t openStage = 0;  ///< The stage that has been started and not yet finished; 0 for none.

  bool operator==(const WantedRecord&) const = default;
};

/// How the player finished a season of the ladder or of the guild boss league.
struct SeasonResult {
  int32_t season = 0;
  int32_t rank = 0;
  int32_t score = 0;
  bool isPaid = false;  ///< Its rewards have been mailed and the client told.

  bool operator==(const SeasonResult&) const = default;
};

/// The guild boss raid that a player has been given a start for, and the answer to the last finish, which a finish
/// sent again is given rather than paid again.
struct RaidRecord {
  std::map<uint32_t, int64_t> reviveTimes;  ///< By hero id: UTC ticks when a hero of a raid may fight again.
  uint32_t openBossId = 0;                  ///< 0 while no raid has been started and not finished.
  int32_t openBossHp = 0;                   ///< The boss's health when the raid started.
  int64_t openedAt = 0;                     ///< UTC ticks.
  std::vector<uint32_t> openHeroes;
  int32_t lastDamage = -1;  ///< Of the last finish paid; -1 for none.
  bool lastKill = false;
  int32_t paidBattlePoint = 0;
  int32_t paidGuildPoint = 0;
  int32_t paidGuildCoin = 0;
  int32_t paidBonusGuildPoint = 0;
  /// The guild boss league's seasons that the player finished with points, oldest first, each paid once.
  std::vector<SeasonResult> seasons;

  bool operator==(const RaidRecord&) const = default;
};

/// One slot of the daily shop, which counts from 1.
struct DailyOffer {
  uint8_t slot = 0;
  uint32_t shopId = 0;
  uint32_t itemId = 0;

  bool operator==(const DailyOffer&) const = default;
};

/// A purchase counter of one limit category, which starts again at `resetAt` (UTC ticks; 0 never).
struct BuyCounter {
  uint8_t count = 0;
  int64_t resetAt = 0;

  bool operator==(const BuyCounter&) const = default;
};

/// One good that a dealer puts up, bought once: the gamble shop's, whose slot 0 stands for buying all that is left, and
/// a fort market's, which counts its slots from 1 and marks its best goods as special.
struct ShopGood {
  uint8_t slot = 0;
  uint32_t shopId = 0;
  uint32_t itemId = 0;
  int32_t stack = 0;
  int32_t price = 0;
  bool isSpecial = false;
  bool forSale = true;

  bool operator==(const ShopGood&) const = default;
};

/// The dealer who comes by now and then, with goods of one category.
struct GambleShop {
  bool isOpen = false;
  bool isVisible = false;  ///< The open variant, whose goods lie face up.
  int64_t closesAt = 0;
  int64_t reopensAt = 0;
  uint8_t category = 0;  ///< A `protocol::GambleType`.
  bool freeFirst = false;
  uint8_t refreshes = 0;
  std::vector<ShopGood> goods;

  /// Whether buying this one good costs nothing. The open dealer gives its first good away; the covered one its first
  /// draw, whichever good that is, since a client shuffles the covered goods and offers the one it shows first free.
  bool IsFreeDraw(const ShopGood& good) const {
    return freeFirst && good.slot != 0 && good.forSale && (good.slot == 1 || !isVisible);
  }

  bool operator==(const GambleShop&) const = default;
};

/// What the shops remember of one player. Every time is in UTC ticks.
struct ShopState {
  std::map<std::string, BuyCounter> counters;
  std::map<uint32_t, int64_t> coolTimes;     ///< By shop id: when the entry is free again.
  std::map<uint32_t, int64_t> buffs;         ///< By buff id: when it ends.
  std::map<uint32_t, int32_t> buffDaysPaid;  ///< By buff id: the days of a running buff whose reward has been sent.
  std::map<uint32_t, int64_t> offers;        ///< Time-limited offers by shop id: when each ends. They are given once.
  std::vector<DailyOffer> daily;
  int64_t dailyUntil = 0;  ///< When the daily stock and its refreshes run out.
  uint8_t dailyRefreshes = 0;
  std::map<uint32_t, uint8_t> crafts;  ///< Card crafts made by craft id since `craftsUntil`.
  int64_t craftsUntil = 0;
  GambleShop gamble;

  bool operator==(const ShopState&) const = default;
};

/// The blockchain edition's wallet, as the stand-in for its service keeps it.
/// A badge of the wallet edition, which would mine diamonds in the matches that it is worn in.
struct WalletBadge {
  int32_t tokenId = 0;
  std::string grade;    ///< A `NftGradeType` by name.
  int32_t durable = 0;  ///< The plays left to it.
  int32_t maxDurable = 0;
  int32_t playsToday = 0;  ///< The plays left to it today.
  int32_t packCount = 1;   ///< The badges of the same kind held as one.

  bool operator==(const WalletBadge&) const = default;
};

struct Wallet {
  bool isLinked = false;
  double diamonds = 0;
  int32_t stones = 0;
  std::vector<WalletBadge> badges;
  int32_t wornBadge = 0;  ///< A token id, or 0 for none.

  bool operator==(const Wallet&) const = default;
};

/// The workshop of a fort that crafts: the heroes at work and the levels of its three options.
struct FortCraft {
  std::vector<uint32_t> heroes;  ///< Empty while nothing is crafted.
  int64_t since = 0;             ///< UTC ticks: the start of the period whose rewards are stacking.
  uint8_t gradeSum = 0;          ///< Of the heroes at work, as a byte.
  std::vector<uint8_t> options = std::vector<uint8_t>(3);

  bool operator==(const FortCraft&) const = default;
};

/// The market of a fort that trades instead of crafting.
struct FortMarket {
  int32_t season = 0;     ///< Counts the deals, so that a purchase from an old one is refused.
  int64_t refreshAt = 0;  ///< UTC ticks: when a new deal may be asked for.
  int32_t discount = 0;   ///< Percent off every price.
  std::vector<ShopGood> goods;

  bool operator==(const FortMarket&) const = default;
};

/// How a player stands with another. Between two accounts each keeps its side, and every change writes both.
struct Friendship {
  protocol::FriendRequestType type = protocol::FriendRequestType::InviteSender;
  int64_t since = 0;  ///< UTC ticks of the request, or of the friendship once it was accepted.
  uint32_t wins = 0;  ///< Friendly matches against this friend.
  uint32_t losses = 0;

  bool operator==(const Friendship&) const = default;
};

/// One ranked match of a player's history, from the player's side.
struct PlayedMatch {
  uint8_t result = 0;    ///< A `protocol::MatchResult`.
  int32_t addScore = 0;  ///< The rank points that it moved.
  uint32_t mapId = 0;
  std::string battleInfo;  ///< The match's figures as a JSON object, or empty; checked before it is stored.
  int64_t startTime = 0;   ///< UTC ticks.
  int64_t endTime = 0;
  uint8_t level = 0;
  uint32_t league = 0;
  uint32_t heroId = 0;
  uint32_t skinId = 0;
  uint32_t fortId = 0;
  std::vector<uint32_t> cards;
  uint64_t vsCode = 0;
  std::string vsNickname;
  std::string vsGuildName;
  uint32_t vsCountry = 0;
  uint8_t vsLevel = 0;
  uint32_t vsLeague = 0;
  uint32_t vsHeroId = 0;
  uint32_t vsSkinId = 0;
  uint32_t vsFortId = 0;
  std::vector<uint32_t> vsCards;

  bool operator==(const PlayedMatch&) const = default;
};

/// What a profile shows of a player and lets the player change.
struct Profile {
  static constexpr uint8_t kPaidNameChange = 2;

  uint32_t titleId = 0;
  uint8_t nameFlag = 0;              ///< `kPaidNameChange` once the free change of the nickname has been made.
  std::vector<PlayedMatch> matches;  ///< The oldest first.
  std::map<uint8_t, int64_t> links;  ///< When each `protocol::Platform` was linked; the store knows to whom.

  bool operator==(const Profile&) const = default;
};

/// The account's part in the seasons of the ladder.
struct Ladder {
  /// The season that the score and the wins per hero count for; 0 until the account's first request.
  int32_t season = 0;
  /// The seasons that the player finished, oldest first, each paid once when it was added.
  std::vector<SeasonResult> results;

  bool operator==(const Ladder&) const = default;
};

/// All that is stored about one player.
struct Account {
  static constexpr uint8_t kBeforeTutorial = 1;
  static constexpr uint8_t kAfterTutorial = 2;

  uint64_t code = 0;
  std::string nickname;
  uint32_t country = 0;
  uint32_t titleIcon = 0;
  uint8_t storyLevel = kBeforeTutorial;
  int32_t exp = 0;

  int64_t gold = 0;
  int64_t gems = 0;
  std::map<uint32_t, int32_t> items;
  Chests chests;

  uint32_t heroId = 0;
  uint32_t fortId = 0;
  std::map<uint32_t, Hero> heroes;
  std::map<uint32_t, Unit> forts;
  std::map<uint32_t, Unit> equipment;
  std::vector<uint32_t> cards;
  std::vector<uint32_t> skins;
  std::vector<uint32_t> emoticons;
  std::vector<uint32_t> diceSkins;
  std::map<uint32_t, FortCraft> workshops;  ///< By fort id.
  std::map<uint32_t, FortMarket> markets;   ///< By fort id.

  int32_t score = 0;
  std::map<uint32_t, int32_t> heroWins;  ///< Ranked wins of the season by the hero that won them.
  int32_t straightWins = 0;
  uint8_t victoryKeys = 0;
  OpenMatch openMatch;
  Settlement lastSettlement;
  EventMatch openEvent;
  EventPayment lastEventPayment;

  ShopState shop;
  Wallet wallet;
  Journal journal;
  Profile profile;

  std::map<uint64_t, Friendship> friends;
  /// Those who have ended a relation from their side, until the next friend sync has said so.
  std::vector<uint64_t> friendsGone;
  int64_t residentsCalledOn = 0;  ///< UTC ticks of the day when residents last sent their requests.
  int32_t rulebookFlag = 0;       ///< A bit for each chapter of the rule book whose reward was taken.
  bool isVideoRewardTaken = false;
  WantedRecord wanted;
  RaidRecord raid;
  Ladder ladder;
  /// The language that the client last asked for its texts in, in which mails reach the player.
  protocol::Language language = protocol::Language::textEN;

  bool operator==(const Account&) const = default;
};

}  // namespace orvane::server
