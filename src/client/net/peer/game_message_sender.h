/*
 * Declares one function for each message that a match sends; a call returns nothing, and its
 * effect comes back through the receive handler bound in GameNetwork.
 */
#pragma once

#include <string>
#include <vector>

#include "client/net/peer/net_message.h"

/// Builds each peer message and gives it to `GameNetwork`.
namespace orvane::inline client::GameMessageSender {

// Takes a seat instead of a player number and behaviour count, as it describes a starting state
// and not a step of the match.
void ReadyGame(uint32_t playerSlot, uint32_t mapID, int32_t randomSeed, uint32_t curRandomCount);
void SelectCard(uint32_t playerNumber, int32_t behaviourCount, uint32_t cardId, int32_t cardUniqueNumber,
                SelectCardState selectCardState);
void SelectCardBattle(uint32_t playerNumber, int32_t behaviourCount, uint32_t cardId, int32_t cardUniqueNumber);
// Both lists are taken by value, so a caller that is done with them can move them in.
void BuyDealerItem(uint32_t playerNumber, int32_t behaviourCount, std::vector<uint32_t> buyItemIDs,
                   std::vector<SoldCard> sellItemIDs);
void SkillUp(uint32_t playerNumber, int32_t behaviourCount, uint32_t skillSlotNumber);
void SelectBlockForCard(uint32_t playerNumber, int32_t behaviourCount, uint32_t targetBlockNumber);
void MagicSelectBlock(uint32_t magicUserPlayerNumber, int32_t behaviourCount, uint32_t targetBlockNumber);
void SelectBlockForChainHunt(uint32_t playerNumber, int32_t behaviourCount, uint32_t targetBlockNumber);
void SelectBlockForSkill(uint32_t playerNumber, int32_t behaviourCount, uint32_t targetBlockNumber);
void TurnEnd(uint32_t playerNumber, int32_t behaviourCount, uint32_t playerSlot, uint32_t curRandomCount);
void ShowEmotion(uint32_t playerNumber, int32_t behaviourCount, uint32_t teamAndPlayerNum, uint32_t emotionID);
void SendChattingMessage(uint32_t playerNumber, int32_t behaviourCount, uint32_t teamAndPlayerNum, std::string msg);
// Needs no behaviour count, because the message doesn't carry one.
void Surrender(uint32_t playerNumber);

}  // namespace orvane::inline client::GameMessageSender
