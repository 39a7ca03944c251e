#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace orvane::server {

/// A fort or a piece of equipment. Grade 0 is not yet unlocked.
struct Unit {
  uint8_t grade = 0;
  int32_t pieces = 0;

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

  int32_t score = 0;
  int32_t straightWins = 0;
  uint8_t victoryKeys = 0;
  OpenMatch openMatch;
  Settlement lastSettlement;
  EventMatch openEvent;
  EventPayment lastEventPayment;

  bool operator==(const Account&) const = default;
};

}  // namespace orvane::server
