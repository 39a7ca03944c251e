/*
 * Answers requests about choices: skill slots, magic, dealer offers, purchases, prizes, fort
 * skills and teleports. The Process overloads do not call one another; they pass the work to the
 * player, a manager or a shared helper and put the outcome into the response. Listing a dealer's
 * offers and buying from them are separate requests, and the purchase relies on the card ids sent
 * with it. Where a lookup or a deal fails, the result is left empty and no error event is raised.
 */
#include <algorithm>

#include "rules/board/map_data_file.h"
#include "rules/effects/shared_rules.h"
#include "rules/engine/processors.h"
#include "rules/player/player.h"
#include "tables/data_table.h"

namespace orvane::rules {
namespace {

// Used for the magic draw when the player's BlockNumber finds no block.
constexpr uint32_t kLevelOffTheBoard = 1;

/// The piles of a dealer's slots follow this one in the enumeration.
tables::UsageType FirstPileOf(DealCardSourceType source) {
  // The caller adds the slot index to this value, so slot 2 of a BaseSkill dealer draws from
  // BaseShopSlot1 + 2. Sources without a case share the ShopSlot piles.
  switch (source) {
    case DealCardSourceType::CardHigh: return tables::UsageType::MasterShopSlot1;
    case DealCardSourceType::BaseSkill: return tables::UsageType::BaseShopSlot1;
    case DealCardSourceType::BaseSkillDiceFactory: return tables::UsageType::DiceFactorySlot1;
    default: return tables::UsageType::ShopSlot1;
  }
}

bool CanDeal(const DealerSellListResponseEvent& list, int discountPercent, const Player& player) {
  // An empty list passes, and so does a player who owns cards, whatever his coins. Otherwise the
  // coins must cover one active offer: with 50 coins, an active card at 60 and an inactive one at
  // 40, the answer is no.
  if (list.sellItemIDs.empty() || player.cardHand.totalOwnCardCount() > 0) return true;
  const tables::ActionCardDataTable& cards = player.gameData().Tables().actionCardDataTable();
  return std::ranges::any_of(list.sellItemIDs, [&](const auto& offer) {
    return offer.isActive && player.Coin >= CalculateDiscountedCardPrice(cards.FindCard(offer.cardID), discountPercent);
  });
}

/// An elfin storm may leave its mark on the player it has carried off.
StatusEffectResultPtr ApplyStormAfterTeleport(uint32_t cardID, Player& carried, RuleManager& game) {
  const tables::ActionCardData* card = game.Tables().actionCardDataTable().FindCard(cardID);
  // The carried player's enemy is taken to be the caster.
  Player* caster = carried.GetEnemyPlayer();
  if (!card || card->action != tables::CardAction::ElfinStorm || !caster) return nullptr;
  // The chance is rolled last, so other cards do not reach it.
  if (!CheckPercentPassed(card->GetMultipleValue2(0), game)) return nullptr;
  return AddCardStatusEffect(*card, *caster, carried, StatusValuesOf(*card));
}

}  // namespace

RuleAnswer Process(const LevelupEnhanceRequestEvent& request, Player& player, RuleManager& /*game*/) {
  auto response = ResponseTo(request);
  response->skillSlotNumber = request.skillSlotNumber;
  response->levelUpModifyResult = player.AddOrLevelUpSkillWithSkillSlotNumber(request.skillSlotNumber);
  return response;
}

RuleAnswer Process(const SelectMagicIDRequestEvent& request, Player& player, RuleManager& game) {
  auto response = ResponseTo(request);
  const tables::TutorialFlow* script = game.curTutorialFlowData();
  const BlockInfo* block = game.FindBlock(player.BlockNumber);
  const uint32_t level = block ? block->blockProp->level : kLevelOffTheBoard;
  // A tutorial script fixes the magic, and the block's level then plays no part.
  response->magicID = script ? script->magicCircleID : game.magicBookStack().SelectRandomMagic(level);
  return response;
}

RuleAnswer Process(const DealerSellListRequestEvent& request, Player& player, RuleManager& game) {
  auto response = ResponseTo(request);
  const int firstPile = ToUnderlying(FirstPileOf(request.dealCardSrcType));
  // A slot whose pile yields 0 is left out, so the list can be shorter than the slot count.
  // Whether an offer is active depends on its slot and not on its place in the list: with
  // numActivateCards 2 and slot 0 empty, only the card of slot 1 is active.
  for (int slot = 0; slot < kDealerSlotCount; ++slot) {
    const uint32_t cardID = game.DequeuePublicCard(static_cast<tables::UsageType>(firstPile + slot));
    if (cardID != 0) response->sellItemIDs.push_back({.cardID = cardID, .isActive = slot < request.numActivateCards});
  }
  if (!CanDeal(*response, request.discountPercent, player)) response->dealCardState = DealCardState::CannotDealCard;
  return response;
}

RuleAnswer Process(const BuyCardFromShopCardRequestEvent& request, Player& player, RuleManager& /*game*/) {
  auto response = ResponseTo(request);
  // If no deal comes about, the card lists and addCoin keep their initial state.
  if (const auto deal =
          BuyCardFromShop(player, request.buyCardIDs, request.sellCardDatas, 0, DealCardSourceType::Card)) {
    response->buyCardDatas = deal->cardsToBuy;
    response->sellCardDatas = deal->cardsToSell;
    response->bonusCardData = deal->bonusCardUseData;
    response->addCoin = deal->addCoin;
  }
  return response;
}

RuleAnswer Process(const PrizeRewardRequestEvent& request, Player& player, RuleManager& /*game*/) {
  auto response = ResponseTo(request);
  const RewardSituation situation = request.rewardSituation;
  // None and numbers outside the enumeration earn no prize, and PrizeRewardSet is not called for
  // them.
  if (situation == RewardSituation::None || !IsEnumMember(situation)) return response;
  // The fort's upgrade counts for prizes won by arriving at or passing the fort; for other
  // situations null is passed.
  const bool isFromFort = situation == RewardSituation::ArriveBasecamp || situation == RewardSituation::PassBasecamp;
  response->prizeRewardElement = player.PrizeRewardSet(request.rewardID, request.RewardData.useCardID, situation,
                                                       isFromFort ? player.baseUpgrade : nullptr);
  return response;
}

RuleAnswer Process(const BaseSkillApplyRequestEvent& request, Player& player, RuleManager& game) {
  return game.baseSkillManager().ApplyBaseSkill(request.conditionType, player, request.applyArg);
}

RuleAnswer Process(const MoveBlockFromCardRequestEvent& request, Player& player, RuleManager& game) {
  auto response = ResponseTo(request);
  response->teleportResult = GenerateTeleportResult(player, request.targetBlockNumber, request.isTeleportPlayer);
  // Here player is the one who was carried off, and the storm is rolled after the move, so its
  // mark is added once he has been teleported.
  response->seResultAfterTeleport = ApplyStormAfterTeleport(request.usedCardID, player, game);
  return response;
}

RuleAnswer Process(const MoveBlockFromSkillRequestEvent& request, Player& player, RuleManager& /*game*/) {
  auto response = ResponseTo(request);
  response->teleportResult = GenerateTeleportResult(player, request.targetBlockNumber, request.isTeleportPlayer);
  return response;
}

RuleAnswer Process(const AdminMoveBlockRequestEvent& request, Player& player, RuleManager& game) {
  auto response = ResponseTo(request);
  response->blockEffectResponse = std::make_shared<BlockEffectResponseEvent>();
  response->blockEffectResponse->playerNumber = player.PlayerNumber;
  // Checked before anything changes, so an unknown target leaves player and board as they were.
  // The response then still holds a block effect with the player's number.
  if (!game.FindBlock(request.targetBlockNumber)) return response;

  // Kept because player.BlockNumber can name another block after the teleport, while the reset and
  // the random change both concern the block he left.
  const uint32_t leftBlock = player.BlockNumber;
  SetToBasicBlock(leftBlock, game);
  response->blockEffectResponse->adminTeleportResult = GenerateTeleportResult(player, request.targetBlockNumber, false);
  response->changedBlockID = game.mapData().ChangeBlockToRandom(leftBlock);
  return response;
}

}  // namespace orvane::rules
