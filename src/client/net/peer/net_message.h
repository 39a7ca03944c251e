#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/enum.h"

namespace orvane::inline client {

ORVANE_ENUM(MessageType, int32_t, SyncPlayerInfo = 1000, ReadyRoom = 1001, StartRoom = 1002, ReadyGame = 2000,
            StartGame = 2001, SelectCard = 2100, BuyDealerItem = 2101, SkillUp = 2102, TurnEnd = 2103,
            SelectBlockForUseCard = 2110, SelectCardMonster = 2111, SelectBlockForMagic = 2112,
            SelectBlockForChainHunt = 2113, SelectBlockForSkill = 2114, Emotion = 2201, Surrender = 2202, Chat = 2303,
            GameOver = 2901, ConsoleCommand = 3001, None = 65535);

/// How the choice of a card came out.
ORVANE_ENUM(SelectCardState, int32_t, Normal = 0, Cancel = 1, TimeOver = 2, CannotUseCard = 3, EscapePrisonBail = 4,
            Attack = 5);

/// A card's id and its unique number.
using SoldCard = std::pair<uint32_t, int32_t>;

/// The body of a peer message is not what its type says.
class MessageDecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What the clients of a match tell one another. On the wire it is a protocol buffer, save for three oddities that
/// every peer relies on; messages.h points them out.
class NetMessage {
 public:
  virtual ~NetMessage() = default;

  /// Null for a type that has no message. Throws `MessageDecodeError`.
  static std::shared_ptr<NetMessage> Deserialize(MessageType type, std::span<const uint8_t> body);
  std::vector<uint8_t> SerializeMsg() const;

  virtual MessageType messageType() const = 0;
  /// The payload in a few letters, for the log of a match.
  virtual std::string GetDescString() const { return {}; }

  /// This message as one of class `T`, or null when it is of another.
  template <class T>
  const T* As() const {
    return dynamic_cast<const T*>(this);
  }

  /// The player for whom it speaks.
  uint32_t playerNumber = 0;
  /// The step of the match to which it belongs.
  int32_t behaviourCount = 0;

 protected:
  /// A member with the byte that comes before it on the wire.
  struct Field {
    uint8_t key;
    std::variant<uint32_t*, int32_t*, SelectCardState*, std::string*, std::vector<uint32_t>*, std::vector<SoldCard>*>
        member;
  };
  using FieldList = std::vector<Field>;

  /// The player number and the behaviour count, followed by `own`.
  FieldList CommonFieldsAnd(const FieldList& own);

 private:
  /// In the order in which they are written.
  virtual FieldList Fields() { return CommonFieldsAnd({}); }
};

using NetMessagePtr = std::shared_ptr<const NetMessage>;

/// The base of the message of one type.
template <MessageType Type, class Base = NetMessage>
struct MessageOf : Base {
  static constexpr MessageType kType = Type;

  MessageType messageType() const final { return Type; }
};

}  // namespace orvane::inline client
