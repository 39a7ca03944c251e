/*
 * Pins down the bytes of the messages that players send each other, and the record of choices made
 * from them. Messages are sent through the real sender and caught on the relay event one frame
 * later, then compared with bytes written out as hex, which are also decoded and encoded again.
 * Other tests decode handwritten bodies directly, among them broken ones. A changed byte here
 * means that peers would no longer understand each other.
 */
#include <gtest/gtest.h>

#include "client/net/peer/game_message_sender.h"
#include "client/net/peer/game_network.h"
#include "client/net/peer/messages.h"
#include "client/net/peer/selection_history.h"
#include "client/support/world_fixture.h"
#include "core/text.h"

namespace orvane {
namespace {

// Empty pieces are dropped, so an empty text gives an empty body.
std::vector<uint8_t> FromHex(std::string_view hex) {
  std::vector<uint8_t> bytes;
  for (const std::string_view pair : Split(hex, " ", EmptyPieces::Drop)) {
    bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(pair), nullptr, 16)));
  }
  return bytes;
}

NetMessagePtr Decoded(MessageType type, std::string_view hex) { return NetMessage::Deserialize(type, FromHex(hex)); }

using PeerMessages = test::WorldTest;

TEST_F(PeerMessages, ComeBackInTheNextFrameAndHaveTheBytesThatPeersExpect) {
  using namespace GameMessageSender;
  using enum MessageType;
  // A key byte holds the field number times 8 plus the wire type, and numbers are varints with the
  // low seven bits first. So 300 is AC 02, or 44 + 2 * 128. A -1 is widened to 64 bits and takes
  // ten bytes. Lists repeat their key for each entry, and a pair follows a single key. The chat
  // text has a key of the number type, 20, although a length and characters follow.
  const struct {
    std::function<void()> send;
    MessageType type;
    const char* hex;
    const char* description;
  } cases[] = {
      {[] { GameMessageSender::TurnEnd(2, 15, 1, 300); }, MessageType::TurnEnd, "08 02 10 0F 18 01 20 AC 02",
       "pS:1 cRC:300"},
      {[] { SendChattingMessage(1, 3, 101, "abc"); }, Chat, "08 01 10 03 18 65 20 03 61 62 63", ""},
      {[] { GameMessageSender::BuyDealerItem(1, 7, {120, 121}, {{300, 5}}); }, MessageType::BuyDealerItem,
       "08 01 10 07 18 78 18 79 20 AC 02 05", "bII:[120,121] sII:[(300, 5)]"},
      {[] { GameMessageSender::ReadyGame(1, 3, -1, 0); }, MessageType::ReadyGame,
       "08 00 10 00 18 01 20 03 28 FF FF FF FF FF FF FF FF FF 01 30 00", "pS:1 mI:3 rS:-1 cRC:0"},
      {[] { GameMessageSender::Surrender(2); }, MessageType::Surrender, "08 02 10 00", ""},
      {[] { GameMessageSender::SelectCard(1, 2, 9, 7, SelectCardState::Attack); }, MessageType::SelectCard,
       "08 01 10 02 18 09 20 07 28 05", "cI:9 cUN:7 sCS:Attack"},
      {[] { SelectCardBattle(1, 2, 9, 7); }, SelectCardMonster, "08 01 10 02 18 09 20 07", "cI:9 cUN:7"},
      {[] { MagicSelectBlock(1, 2, 0xFFFFFFFF); }, SelectBlockForMagic, "08 01 10 02 18 FF FF FF FF 0F",
       "tB:4294967295"},
      {[] { ShowEmotion(1, 2, 101, 4); }, Emotion, "08 01 10 02 18 65 20 04", ""},
  };
  world.LogIn();
  NetMessagePtr heard;
  GameNetwork::Instance().BindRelayMessageEvent(
      nullptr, {kNoOwner, [&](int32_t, const NetMessagePtr& message) { heard = message; }});

  for (const auto& each : cases) {
    SCOPED_TRACE(each.hex);
    heard = nullptr;
    each.send();
    // Sending only queues the message, and the handler must not run inside the call.
    EXPECT_FALSE(heard);
    world.Step();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->messageType(), each.type);
    EXPECT_EQ(heard->SerializeMsg(), FromHex(each.hex));
    EXPECT_EQ(Decoded(each.type, each.hex)->SerializeMsg(), FromHex(each.hex));
    EXPECT_EQ(Decoded(each.type, each.hex)->GetDescString(), each.description);
  }
}

TEST(PeerMessageBodies, APlayersIntroductionHasItsFirstFieldsTheOtherWayRound) {
  // Here field 1 holds the base number 0 and field 2 the player number, while the other messages
  // begin with the player. E9 07 is 105 + 7 * 128 = 1001.
  const NetMessagePtr message = Decoded(MessageType::SyncPlayerInfo, "08 00 10 02 1A 03 61 62 63 20 E9 07 28 05");
  const auto& info = *message->As<SyncPlayerInfoMsg>();
  EXPECT_EQ(std::tie(info.playerNumber, info.playerName, info.characterID, info.baseID),
            std::tuple(2U, "abc", 1001U, 5U));
}

TEST(PeerMessageBodies, UnknownFieldsAreSkippedAndBrokenBodiesRefused) {
  // Fields 15 and 16 are unknown and come in each wire type that can be skipped: varint, eight
  // bytes, length-prefixed and four bytes. The absent field 2 is written back as 0.
  const char* withExtras = "08 01 78 80 01 79 01 02 03 04 05 06 07 08 7A 02 FF FF 7D 01 02 03 04 80 01 00 18 03";
  EXPECT_EQ(Decoded(MessageType::SkillUp, withExtras)->SerializeMsg(), FromHex("08 01 10 00 18 03"));
  // A type that has no message gives null, not an exception.
  EXPECT_FALSE(Decoded(MessageType::ConsoleCommand, "08 01"));

  // In turn: field number 0, a missing value, an unfinished varint, a length past the end, a
  // length of 2^63 - 1 that could overflow a sum, an unknown field that is too short, and a wire
  // type that is not supported.
  for (const char* broken : {"00 01", "08", "08 80", "20 05 61", "20 FF FF FF FF FF FF FF FF 7F", "7A 09 00", "7B"}) {
    EXPECT_THROW(Decoded(MessageType::Chat, broken), MessageDecodeError) << broken;
  }
}

TEST(SelectionHistory, KeepsOnlyChoicesAndSurvivesItsJson) {
  PlayerSelectionHistoryList list;
  list.playerNumber = 2;
  list.deckList = {3, 5};
  for (const MessageType type : EnumValues<MessageType>()) {
    const NetMessagePtr message = Decoded(type, type == MessageType::Chat ? "" : "08 02 10 04 18 09 28 02");
    // Types without a message and messages that are no choice add nothing, which leaves nine
    // entries.
    if (const auto history = message ? GenerateSelectionHistory(*message) : std::nullopt) list.AddHistory(*history);
  }
  ASSERT_EQ(list.historyList.size(), 9);

  const std::string json = list.ExportJsonData();
  EXPECT_NE(json.find(R"({"MessageType":2101,"PlayerNumber":2,"BehaviourCount":4,"BuyItemID":[9]})"), json.npos);
  const auto read = PlayerSelectionHistoryList::MakeDataFromJson(json);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->historyList, list.historyList);
  EXPECT_EQ(read->deckList, list.deckList);
  EXPECT_FALSE(PlayerSelectionHistoryList::MakeDataFromJson("[]"));
}

}  // namespace
}  // namespace orvane
