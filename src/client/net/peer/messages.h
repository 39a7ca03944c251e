#pragma once

#include "client/net/peer/net_message.h"

namespace orvane::inline client {

using ReadyRoomMsg = MessageOf<MessageType::ReadyRoom>;
using StartGameMsg = MessageOf<MessageType::StartGame>;
using GameOverMsg = MessageOf<MessageType::GameOver>;

/// Introduces a player. Its first two fields are the other way round.
struct SyncPlayerInfoMsg final : MessageOf<MessageType::SyncPlayerInfo> {
  std::string playerName;
  uint32_t characterID = 0;
  uint32_t baseID = 0;

  FieldList Fields() override {
    return {{0x08, &behaviourCount}, {0x10, &playerNumber}, {0x1A, &playerName}, {0x20, &characterID}, {0x28, &baseID}};
  }
};

/// Opens a room; it names no player.
struct StartRoomMsg final : MessageOf<MessageType::StartRoom> {
  FieldList Fields() override { return {{0x08, &behaviourCount}}; }
};

/// The state from which a client starts, for the others to compare with theirs.
struct ReadyGameMsg final : MessageOf<MessageType::ReadyGame> {
  uint32_t playerSlot = 0;
  uint32_t mapID = 0;
  int32_t randomSeed = 0;
  uint32_t curRandomCount = 0;

  std::string GetDescString() const override;
  FieldList Fields() override {
    return CommonFieldsAnd({{0x18, &playerSlot}, {0x20, &mapID}, {0x28, &randomSeed}, {0x30, &curRandomCount}});
  }
};

/// The card that a player plays in a turn.
struct SelectCardMsg final : MessageOf<MessageType::SelectCard> {
  uint32_t cardID = 0;
  int32_t cardUniqueNumber = 0;
  SelectCardState selectCardState = SelectCardState::Normal;

  std::string GetDescString() const override;
  FieldList Fields() override {
    return CommonFieldsAnd({{0x18, &cardID}, {0x20, &cardUniqueNumber}, {0x28, &selectCardState}});
  }
};

/// The card that a player plays against a monster.
struct SelectCardMonsterMsg final : MessageOf<MessageType::SelectCardMonster> {
  uint32_t cardID = 0;
  int32_t cardUniqueNumber = 0;

  std::string GetDescString() const override;
  FieldList Fields() override { return CommonFieldsAnd({{0x18, &cardID}, {0x20, &cardUniqueNumber}}); }
};

/// A deal in the shop. Each sold card is two varints behind one key.
struct BuyDealerItemMsg final : MessageOf<MessageType::BuyDealerItem> {
  std::vector<uint32_t> buyItemIDs;
  std::vector<SoldCard> sellItemIDs;

  std::string GetDescString() const override;
  FieldList Fields() override { return CommonFieldsAnd({{0x18, &buyItemIDs}, {0x20, &sellItemIDs}}); }
};

/// The skill that a player raises.
struct SkillUpMsg final : MessageOf<MessageType::SkillUp> {
  uint32_t skillSlotNumber = 0;

  std::string GetDescString() const override;
  FieldList Fields() override { return CommonFieldsAnd({{0x18, &skillSlotNumber}}); }
};

/// The block that a player has picked, for one of four purposes.
struct SelectBlockMsg : NetMessage {
  uint32_t targetBlock = 0;

  std::string GetDescString() const override;
  FieldList Fields() override { return CommonFieldsAnd({{0x18, &targetBlock}}); }
};

using CardSelectBlockMsg = MessageOf<MessageType::SelectBlockForUseCard, SelectBlockMsg>;
using MagicSelectBlockMsg = MessageOf<MessageType::SelectBlockForMagic, SelectBlockMsg>;
using SelectBlockForChainHuntMsg = MessageOf<MessageType::SelectBlockForChainHunt, SelectBlockMsg>;
using SelectBlockForSkillMsg = MessageOf<MessageType::SelectBlockForSkill, SelectBlockMsg>;

/// A client has reached the end of a turn, after so many random draws.
struct TurnEndMsg final : MessageOf<MessageType::TurnEnd> {
  uint32_t playerSlot = 0;
  uint32_t curRandomCount = 0;

  std::string GetDescString() const override;
  FieldList Fields() override { return CommonFieldsAnd({{0x18, &playerSlot}, {0x20, &curRandomCount}}); }
};

/// An emoticon. The speaker is the team number times 100 plus the player number.
struct EmotionMsg final : MessageOf<MessageType::Emotion> {
  uint32_t teamAndPlayerNumber = 0;
  uint32_t emotionID = 0;

  FieldList Fields() override { return CommonFieldsAnd({{0x18, &teamAndPlayerNumber}, {0x20, &emotionID}}); }
};

/// A line of chat. The key of its text claims a varint, but a length and bytes follow.
struct ChattingMsg final : MessageOf<MessageType::Chat> {
  uint32_t teamAndPlayerNumber = 0;
  std::string chatMsg;

  FieldList Fields() override { return CommonFieldsAnd({{0x18, &teamAndPlayerNumber}, {0x20, &chatMsg}}); }
};

/// A player gives up; it has no behaviour count.
struct SurrenderMsg final : MessageOf<MessageType::Surrender> {
  uint32_t targetPlayerNumber = 0;

  FieldList Fields() override { return {{0x08, &playerNumber}, {0x10, &targetPlayerNumber}}; }
};

}  // namespace orvane::inline client
