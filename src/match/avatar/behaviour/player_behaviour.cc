/*
 * Turns the choices of a seat into peer messages. Each send stamps its message with the seat's
 * number and the BehaviourCount read at that moment, so a choice has to be sent while its step is
 * still current. A seat played elsewhere sends nothing from here; it only ends a visit to a dealer
 * who cannot deal.
 */
#include "match/avatar/behaviour/player_behaviour.h"

#include "client/net/peer/game_message_sender.h"
#include "match/avatar/game_player.h"
#include "match/scene/orvane_game.h"

namespace orvane::match {
namespace {

constexpr float kClosedShopSeconds = 3;

}  // namespace

OrvaneGame& IGamePlayerBehaviour::game() const { return *m_seat.game; }

void IGamePlayerBehaviour::SendCard(const rules::PlayerCardDataPtr& card, SelectCardState state) const {
  GameMessageSender::SelectCard(m_seat.PlayerNumber(), game().BehaviourCount, card ? card->id() : 0,
                                card ? card->uniqueNumber : 0, state);
}

void IGamePlayerBehaviour::SendBattleCard(const rules::PlayerCardDataPtr& card) const {
  GameMessageSender::SelectCardBattle(m_seat.PlayerNumber(), game().BehaviourCount, card ? card->id() : 0,
                                      card ? card->uniqueNumber : 0);
}

void IGamePlayerBehaviour::SendDeal(const std::vector<uint32_t>& buyItemIDs,
                                    const std::vector<SoldCard>& sellItemIDs) const {
  GameMessageSender::BuyDealerItem(m_seat.PlayerNumber(), game().BehaviourCount, buyItemIDs, sellItemIDs);
}

void IGamePlayerBehaviour::SendSkillSlot(uint32_t slot) const {
  GameMessageSender::SkillUp(m_seat.PlayerNumber(), game().BehaviourCount, slot);
}

void IGamePlayerBehaviour::SendBlock(MessageType messageType, uint32_t blockNumber) const {
  // A type other than the magic and skill ones falls through to the card message,
  // MessageType::None included.
  const auto send = messageType == MessageType::SelectBlockForMagic   ? GameMessageSender::MagicSelectBlock
                    : messageType == MessageType::SelectBlockForSkill ? GameMessageSender::SelectBlockForSkill
                                                                      : GameMessageSender::SelectBlockForCard;
  send(m_seat.PlayerNumber(), game().BehaviourCount, blockNumber);
}

void IGamePlayerBehaviour::LeaveClosedShop(Action cannotDealPostAction) const {
  m_seat.CallAfter(kClosedShopSeconds, std::move(cannotDealPostAction));
}

// The local seat sends no message when no deal is possible, so this device has to end the visit by
// itself after kClosedShopSeconds. When a deal is possible, nothing is done here and the choice
// comes from the other device.
void GamePlayerRemote::BuyDealerItem(const DealerVisit& visit, Action cannotDealPostAction) {
  if (!visit.canDeal()) LeaveClosedShop(std::move(cannotDealPostAction));
}

}  // namespace orvane::match
