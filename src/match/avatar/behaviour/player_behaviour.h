#pragma once

#include <vector>

#include "client/net/peer/net_message.h"
#include "core/callback.h"
#include "match/fwd.h"
#include "rules/events/responses.h"

namespace orvane::match {

/// What a dealer offers, and on which terms.
struct DealerVisit {
  bool canDeal() const { return dealCardState == rules::DealCardState::CanDealCard; }

  std::vector<rules::DealerSellListResponseEvent::DealerOffer> offers;
  rules::DealCardState dealCardState{};
  rules::DealCardSourceType dealCardSrcType{};
  int32_t discountPercent = 0;
  uint32_t baseSkillLevel = 0;
};

/// A block to be picked.
struct BlockChoice {
  /// The type of the message that carries the answer.
  MessageType messageType = MessageType::None;
  std::vector<uint32_t> offered = {};
  /// Set when the block is for a magic.
  const tables::MagicData* magic = nullptr;
};

/// Makes the choices of one seat. Its only duty is to get each one sent as a peer message.
class IGamePlayerBehaviour : public Tracked {
 public:
  explicit IGamePlayerBehaviour(GamePlayer& seat) : m_seat(seat) {}

  virtual void Turn(const std::vector<int>& exitPrisonNumbers, rules::BailState bailState) = 0;
  virtual void AttackToMonster() = 0;
  /// When no deal is possible nothing is sent, and `cannotDealPostAction` ends the visit.
  virtual void BuyDealerItem(const DealerVisit& visit, Action cannotDealPostAction) = 0;
  virtual void PlayerSkillUp() = 0;
  virtual void SelectBlock(const BlockChoice& choice) = 0;

  // The messages, in the name of this seat and for the present step. No card and no block are sent as 0.
  void SendCard(const rules::PlayerCardDataPtr& card, SelectCardState state) const;
  void SendBattleCard(const rules::PlayerCardDataPtr& card) const;
  void SendDeal(const std::vector<uint32_t>& buyItemIDs, const std::vector<SoldCard>& sellItemIDs) const;
  void SendSkillSlot(uint32_t slot) const;
  void SendBlock(MessageType messageType, uint32_t blockNumber) const;

 protected:
  /// Gives the player at the other device the time to read that no deal is possible.
  void LeaveClosedShop(Action cannotDealPostAction) const;
  OrvaneGame& game() const;

  GamePlayer& m_seat;
};

/// A seat that is played on another device, which sends its choices itself.
class GamePlayerRemote final : public IGamePlayerBehaviour {
 public:
  using IGamePlayerBehaviour::IGamePlayerBehaviour;

  void Turn(const std::vector<int>&, rules::BailState) override {}
  void AttackToMonster() override {}
  void BuyDealerItem(const DealerVisit& visit, Action cannotDealPostAction) override;
  void PlayerSkillUp() override {}
  void SelectBlock(const BlockChoice&) override {}
};

}  // namespace orvane::match
