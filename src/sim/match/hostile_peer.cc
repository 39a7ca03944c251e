/*
 * Sends forged and malformed game messages from one client of a running match. At each step Act
 * may send a false answer to a decision that has just come up, and apart from that, now and then,
 * a stray message. Forge fills a known message type with made-up values, while SendGarbage puts
 * random bytes under a type; both draw on AnyNumber, and Forge also on AnyCard. They count on Act
 * having found a game and entered the client first.
 */
#include "sim/match/hostile_peer.h"

#include <map>
#include <string>

#include "client/assets/client_tables.h"
#include "client/net/peer/game_message_sender.h"
#include "client/net/peer/game_network.h"

namespace orvane::sim {
namespace {

using Decision = match::PlayerBehaviourState;

constexpr int kStepsPerStrayMessage = 60;
constexpr int kGarbagePercent = 30;
constexpr int kCheatingPercent = 60;
/// Seldom, so that most of its turns are played as a player would, and reach the decisions that follow.
constexpr int kCardCheatingPercent = 10;
constexpr int kHugeNumberPercent = 15;
// Also the divisor that keeps a forged shopping list to 0 to 25 entries.
constexpr int kHighestSmallNumber = 26;
constexpr int kHeldCardPercent = 60;
constexpr int kLongestGarbage = 40;

const std::map<Decision, MessageType> kAnswerTypes = {
    {Decision::SelectCardTurnStart, MessageType::SelectCard},
    {Decision::SelectCardMonster, MessageType::SelectCardMonster},
    {Decision::BuyDealerItem, MessageType::BuyDealerItem},
    {Decision::SkillLevelUp, MessageType::SkillUp},
    {Decision::SelectBlockForUseCard, MessageType::SelectBlockForUseCard},
    {Decision::SelectBlockForMagic, MessageType::SelectBlockForMagic},
    {Decision::SelectBlockForSkill, MessageType::SelectBlockForSkill},
};

// Each type here but Chat needs its own case in Forge, since whatever has none goes out as a chat
// message.
const std::vector<MessageType> kStrayTypes = {MessageType::ReadyGame,
                                              MessageType::SelectCard,
                                              MessageType::SelectCardMonster,
                                              MessageType::BuyDealerItem,
                                              MessageType::SkillUp,
                                              MessageType::SelectBlockForUseCard,
                                              MessageType::SelectBlockForMagic,
                                              MessageType::SelectBlockForSkill,
                                              MessageType::Emotion,
                                              MessageType::Chat};

/// Any bytes under any type.
struct GarbageMsg final : NetMessage {
  MessageType messageType() const override { return type; }
  // The field points into the message itself, so the bytes must live as long as the message does.
  FieldList Fields() override { return {{key, &bytes}}; }

  MessageType type = MessageType::None;
  uint8_t key = 0;
  std::string bytes;
};

}  // namespace

void HostilePeer::Act() {
  const match::OrvaneGame* game = m_side.game();
  if (!game || !game->CurrentTurnPlayer) return;
  const auto in = m_side.client().Enter();
  const uint32_t ownNumber = game->GetLocalPlayer()->PlayerNumber();

  const Decision decision = m_side.decision();
  // The exchange stands first so that the decision is stored whatever follows; a decision that
  // lasts many steps gets one draw, not one a step.
  if (std::exchange(m_lastDecision, decision) != decision && kAnswerTypes.contains(decision)) {
    const int percent = decision == Decision::SelectCardTurnStart ? kCardCheatingPercent : kCheatingPercent;
    if (m_random.Chance(percent)) Forge(kAnswerTypes.at(decision), ownNumber, game->BehaviourCount);
  }

  if (m_random.Between(1, kStepsPerStrayMessage) > 1) return;
  if (m_random.Chance(kGarbagePercent)) return SendGarbage();
  const MessageType type = m_random.OneOf(kStrayTypes);
  const auto playerNumber = static_cast<uint32_t>(m_random.Between(0, 3));
  // Its own cards it forges at its turn starts.
  const bool isOwnCard = type == MessageType::SelectCard && playerNumber == ownNumber;
  // At a count of 12 the message claims 11, 12 or 13: a step late, on time or early.
  if (!isOwnCard) Forge(type, playerNumber, game->BehaviourCount + m_random.Between(-1, 1));
}

void HostilePeer::Forge(MessageType type, uint32_t playerNumber, int32_t behaviourCount) {
  namespace send = GameMessageSender;
  const uint32_t number = AnyNumber();
  const SoldCard card = AnyCard();
  const SoldCard other = AnyCard();
  const uint32_t speaker = match::GameMessageSync::GetUniqueId(playerNumber, playerNumber);
  switch (type) {
    using enum MessageType;
    case ReadyGame: return send::ReadyGame(playerNumber, number, 0, number);
    case SelectCard:
      return send::SelectCard(playerNumber, behaviourCount, card.first, card.second,
                              static_cast<SelectCardState>(number));
    case SelectCardMonster: return send::SelectCardBattle(playerNumber, behaviourCount, card.first, card.second);
    case BuyDealerItem:
      // The remainder bounds the list even for a huge number: 4294967290 gives 16 copies of one
      // id, and 26 gives an empty list.
      return send::BuyDealerItem(playerNumber, behaviourCount, std::vector(number % kHighestSmallNumber, card.first),
                                 {other, other, card});
    case SkillUp: return send::SkillUp(playerNumber, behaviourCount, number);
    case SelectBlockForUseCard: return send::SelectBlockForCard(playerNumber, behaviourCount, number);
    case SelectBlockForMagic: return send::MagicSelectBlock(playerNumber, behaviourCount, number);
    case SelectBlockForSkill: return send::SelectBlockForSkill(playerNumber, behaviourCount, number);
    case Emotion: return send::ShowEmotion(playerNumber, behaviourCount, speaker, number);
    // The text mixes a placeholder, two bytes that are never valid in UTF-8 and a tag left open.
    default: return send::SendChattingMessage(playerNumber, behaviourCount, speaker, "<b>{0}\xff\xfe<color=");
  }
}

void HostilePeer::SendGarbage() {
  const auto garbage = std::make_shared<GarbageMsg>();
  garbage->type =
      m_random.Chance(kGarbagePercent) ? static_cast<MessageType>(AnyNumber()) : m_random.OneOf(kStrayTypes);
  // Only the low eight bits are kept, so small numbers stay as they are and huge ones wrap into 0
  // to 255.
  garbage->key = static_cast<uint8_t>(AnyNumber());
  garbage->bytes.resize(static_cast<size_t>(m_random.Between(0, kLongestGarbage)));
  for (char& byte : garbage->bytes) byte = static_cast<char>(m_random.AnySeed());
  GameNetwork::Instance().Send(garbage);
}

uint32_t HostilePeer::AnyNumber() {
  // The complement turns a small seed into a number near the top of the range: 5 becomes
  // 4294967290.
  if (m_random.Chance(kHugeNumberPercent)) return ~static_cast<uint32_t>(m_random.AnySeed());
  return static_cast<uint32_t>(m_random.Between(0, kHighestSmallNumber));
}

// Picks a card from the hand of any player, its own included, and mostly returns it with its true
// unique number. Otherwise the id comes from a random deck or from AnyNumber, and the unique
// number is made up; it can be negative, as 4294967290 turns into -6.
SoldCard HostilePeer::AnyCard() {
  const rules::Player& holder = *m_random.OneOf(m_side.game()->gamePlayers)->player;
  const rules::PlayerCardDataPtr held = m_random.OneOf(holder.cardHand.GenerateAllCardsList());
  if (held && m_random.Chance(kHeldCardPercent)) return {held->id(), held->uniqueNumber};
  const uint32_t id =
      m_random.Chance(kHugeNumberPercent) ? AnyNumber() : m_random.OneOf(m_random.Loadout(Tables()).deck);
  return {id, static_cast<int32_t>(AnyNumber())};
}

}  // namespace orvane::sim
