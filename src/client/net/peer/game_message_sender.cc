/*
 * Turns the moves and signals of a match into typed messages and passes them to GameNetwork::Send.
 * Most functions start from Compose, which fills in the player number and the behaviour count,
 * then set their own fields and send. Where a message has one telling value, such as a card, a
 * block or a random count, that value also goes along as the reserve data; the others leave it at
 * 0. A message must be complete before Send, which may serialize it at once or keep the pointer
 * for delivery in a later call.
 */
#include "client/net/peer/game_message_sender.h"

#include "client/net/peer/game_network.h"
#include "client/net/peer/messages.h"

namespace orvane::inline client::GameMessageSender {
namespace {

// `Message` fixes the type number that the receiver uses to choose a class, so it has to be named
// at each call.
template <class Message>
std::shared_ptr<Message> Compose(uint32_t playerNumber, int32_t behaviourCount) {
  auto message = std::make_shared<Message>();
  message->playerNumber = playerNumber;
  message->behaviourCount = behaviourCount;
  return message;
}

// The block messages have the same payload and differ in their type alone: 2110 for a card, 2112
// for magic, 2113 for a chain hunt and 2114 for a skill.
template <class Message>
void SendBlock(uint32_t playerNumber, int32_t behaviourCount, uint32_t targetBlockNumber) {
  const auto message = Compose<Message>(playerNumber, behaviourCount);
  message->targetBlock = targetBlockNumber;
  GameNetwork::Instance().Send(message, targetBlockNumber);
}

}  // namespace

void ReadyGame(uint32_t playerSlot, uint32_t mapID, int32_t randomSeed, uint32_t curRandomCount) {
  // Made without Compose, so the player number and the behaviour count stay 0. Both are still
  // written to the body; the sender is told by `playerSlot`.
  const auto message = std::make_shared<ReadyGameMsg>();
  message->playerSlot = playerSlot;
  message->mapID = mapID;
  message->randomSeed = randomSeed;
  message->curRandomCount = curRandomCount;
  GameNetwork::Instance().Send(message, curRandomCount);
}

// A choice that was cancelled or ran out of time travels this way too, told apart by
// `selectCardState`.
void SelectCard(uint32_t playerNumber, int32_t behaviourCount, uint32_t cardId, int32_t cardUniqueNumber,
                SelectCardState selectCardState) {
  const auto message = Compose<SelectCardMsg>(playerNumber, behaviourCount);
  message->cardID = cardId;
  message->cardUniqueNumber = cardUniqueNumber;
  message->selectCardState = selectCardState;
  GameNetwork::Instance().Send(message, cardId);
}

// Has its own type, 2111, and carries no state, unlike SelectCard.
void SelectCardBattle(uint32_t playerNumber, int32_t behaviourCount, uint32_t cardId, int32_t cardUniqueNumber) {
  const auto message = Compose<SelectCardMonsterMsg>(playerNumber, behaviourCount);
  message->cardID = cardId;
  message->cardUniqueNumber = cardUniqueNumber;
  GameNetwork::Instance().Send(message, cardId);
}

void BuyDealerItem(uint32_t playerNumber, int32_t behaviourCount, std::vector<uint32_t> buyItemIDs,
                   std::vector<SoldCard> sellItemIDs) {
  const auto message = Compose<BuyDealerItemMsg>(playerNumber, behaviourCount);
  // The lists were taken by value, so moving them avoids a second copy. An empty list adds nothing
  // to the body and arrives as an empty list.
  message->buyItemIDs = std::move(buyItemIDs);
  message->sellItemIDs = std::move(sellItemIDs);
  GameNetwork::Instance().Send(message);
}

void SkillUp(uint32_t playerNumber, int32_t behaviourCount, uint32_t skillSlotNumber) {
  const auto message = Compose<SkillUpMsg>(playerNumber, behaviourCount);
  message->skillSlotNumber = skillSlotNumber;
  GameNetwork::Instance().Send(message, skillSlotNumber);
}

void SelectBlockForCard(uint32_t playerNumber, int32_t behaviourCount, uint32_t targetBlockNumber) {
  SendBlock<CardSelectBlockMsg>(playerNumber, behaviourCount, targetBlockNumber);
}

// The player number is that of the magic user, and in a duel the receiver checks the sender
// against that player's seat.
void MagicSelectBlock(uint32_t magicUserPlayerNumber, int32_t behaviourCount, uint32_t targetBlockNumber) {
  SendBlock<MagicSelectBlockMsg>(magicUserPlayerNumber, behaviourCount, targetBlockNumber);
}

void SelectBlockForChainHunt(uint32_t playerNumber, int32_t behaviourCount, uint32_t targetBlockNumber) {
  SendBlock<SelectBlockForChainHuntMsg>(playerNumber, behaviourCount, targetBlockNumber);
}

void SelectBlockForSkill(uint32_t playerNumber, int32_t behaviourCount, uint32_t targetBlockNumber) {
  SendBlock<SelectBlockForSkillMsg>(playerNumber, behaviourCount, targetBlockNumber);
}

// The random count goes both in the body and as the reserve data. In a duel this message is not
// subject to the seat check that card and block choices undergo.
void TurnEnd(uint32_t playerNumber, int32_t behaviourCount, uint32_t playerSlot, uint32_t curRandomCount) {
  const auto message = Compose<TurnEndMsg>(playerNumber, behaviourCount);
  message->playerSlot = playerSlot;
  message->curRandomCount = curRandomCount;
  GameNetwork::Instance().Send(message, curRandomCount);
}

void ShowEmotion(uint32_t playerNumber, int32_t behaviourCount, uint32_t teamAndPlayerNum, uint32_t emotionID) {
  const auto message = Compose<EmotionMsg>(playerNumber, behaviourCount);
  // The caller has already combined team and player: team 2 with player 1 is 201.
  message->teamAndPlayerNumber = teamAndPlayerNum;
  message->emotionID = emotionID;
  GameNetwork::Instance().Send(message);
}

void SendChattingMessage(uint32_t playerNumber, int32_t behaviourCount, uint32_t teamAndPlayerNum, std::string msg) {
  const auto message = Compose<ChattingMsg>(playerNumber, behaviourCount);
  message->teamAndPlayerNumber = teamAndPlayerNum;
  message->chatMsg = std::move(msg);
  GameNetwork::Instance().Send(message);
}

// The 0 never reaches the wire, since SurrenderMsg leaves the behaviour count out of its field
// list. Its target player number also stays 0.
void Surrender(uint32_t playerNumber) { GameNetwork::Instance().Send(Compose<SurrenderMsg>(playerNumber, 0)); }

}  // namespace orvane::inline client::GameMessageSender
