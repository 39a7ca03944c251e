#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "rules/effects/status/variable_data.h"
#include "rules/events/rule_enums.h"
#include "rules/fwd.h"
#include "tables/match/action_card_data_table.h"

// The rules that requests, cards, magics, forts and objects on blocks have in common.
namespace orvane::rules {

/// Turns a used-up block into the basic block of its level, unless it is one that never changes.
void SetToBasicBlock(uint32_t blockNumber, IGameData& game);

/// Puts the player on the block. `isPlayerTeleport` is for a teleport of the player's own doing.
/// Null, with nobody moved, when the board has no such block.
TeleportResultPtr GenerateTeleportResult(Player& player, uint32_t destBlockNum, bool isPlayerTeleport);
/// Ends the status effects that do not survive a move.
void RemoveStatusEffectToMove(Player& player, StatusEffectResult& result);
StatusEffectResultPtr GenerateRemoveStatusEffectResultToMove(Player& player);
/// Carries out the teleports that the result's skills asked for, and drops those that cannot be made.
void CheckSkillMoveDataList(BehaviourResult& result, IGameData& game);

/// A whole attack, with the counter cards, stealth and fort guards that may stop it. `card` may be null.
DirectAttackResultPtr DirectAttackToPlayer(Player& attacker, Player* defender, const tables::ActionCardData* card,
                                           float attackRate, std::string_view basicAttackEffectPath = {});

/// Lays the status effect that a card names, at the given values. Null when the table lacks it.
StatusEffectResultPtr AddCardStatusEffect(const tables::ActionCardData& card, Player& caster, Player& target,
                                          const VariableData& values);
VariableData StatusValuesOf(const tables::ActionCardData& card);
// These use the row's own values, and also answer null for a target who is missing or jailed in an enemy fort.
StatusEffectResultPtr ActivateStatusEffectFromCard(const tables::ActionCardData& card, Player& user, Player* target);
StatusEffectResultPtr ActivateStatusEffectFromMagic(const tables::MagicData& magic, Player& user, Player* target);

/// The die of a dice card: one draw, or the tutorial's scripted number.
UsePlayerCardDiceResultPtr CreateUsePlayerCardDiceResult(Player& player, const tables::ActionCardData& card);

/// A discounted price is at least 1; 0 without a card.
int CalculateDiscountedCardPrice(const tables::ActionCardData* card, int discountPercent);
/// Sells first, then buys while the hand has room. Null, with nothing changed, when there is nothing to deal or the
/// player cannot pay the difference.
ShopDealItemDataPtr BuyCardFromShop(Player& player, std::span<const uint32_t> buyCardIDs,
                                    const PlayerCardDataList& sellCardDatas, int discountPercent,
                                    DealCardSourceType source);

}  // namespace orvane::rules
