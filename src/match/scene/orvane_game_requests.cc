/*
 * Passes questions for the rules on to gameLogic and unwraps the answers for the caller. Most
 * methods give two callbacks: one hands over the useful part of the answer, and the other turns an
 * InvalidRuleEvent into an empty, zero or null value for the same onResponse, so the caller has a
 * single path to continue on. RequestLevelupEnhance is the exception, with an answer callback
 * only.
 */
#include "match/avatar/game_player.h"
#include "match/flow/event_processor_util.h"
#include "match/flow/orvane_game_logic.h"
#include "match/hud/in_game_ui.h"
#include "match/scene/orvane_game.h"

namespace orvane::match {

using rules::InvalidRuleEventPtr;

// An invalid event arrives as no offers together with CanDealCard, so that state alone does not
// prove that the request succeeded.
void OrvaneGame::RequestDealerSellItemList(int32_t numActivateCards, int32_t discountPercent,
                                           rules::DealCardSourceType dealCardSrcType,
                                           Callback<void(const DealerOffers&, rules::DealCardState)> onResponse) {
  gameLogic->RequestDealerSellItemList(
      numActivateCards, discountPercent, dealCardSrcType,
      {this, [=](const auto& answer) { onResponse(answer->sellItemIDs, answer->dealCardState); }},
      {this, [=](const InvalidRuleEventPtr&) { onResponse({}, rules::DealCardState::CanDealCard); }});
}

// The response is passed by reference, and after an invalid event it is a default-made temporary,
// so onResponse must copy whatever it needs later.
void OrvaneGame::RequestBuyCardFromShopCard(std::vector<uint32_t> buyCardIDs, rules::PlayerCardDataList sellCardDatas,
                                            Callback<void(const rules::BuyCardFromShopCardResponseEvent&)> onResponse) {
  gameLogic->RequestBuyCardFromShopCard(std::move(buyCardIDs), std::move(sellCardDatas),
                                        {this, [=](const auto& answer) { onResponse(*answer); }},
                                        {this, [=](const InvalidRuleEventPtr&) { onResponse({}); }});
}

void OrvaneGame::RequestPrizeReward(GamePlayer* player, uint32_t rewardID, uint32_t useCardID,
                                    rules::RewardSituation rewardSituation,
                                    Callback<void(rules::PrizeRewardElementPtr)> onResponse) {
  gameLogic->RequestPrizeReward(player->PlayerNumber(), rewardID, useCardID, rewardSituation,
                                {this, [=](const auto& answer) { onResponse(answer->prizeRewardElement); }},
                                {this, [=](const InvalidRuleEventPtr&) { onResponse(nullptr); }});
}

void OrvaneGame::RequestSelectMagicID(Callback<void(uint32_t)> onResponse) {
  // Zero is what the caller receives when the rules report an invalid event.
  gameLogic->RequestSelectMagicID({this, [=](const auto& answer) { onResponse(answer->magicID); }},
                                  {this, [=](const InvalidRuleEventPtr&) { onResponse(0); }});
}

void OrvaneGame::RequestLevelupEnhance(GamePlayer* player, uint32_t skillSlotNumber,
                                       Callback<void(uint32_t)> onSelectSkillSlot) {
  // The caller is told last, after the HUD, the level change and the recorded skill levels have
  // been dealt with. It gets back the slot it asked for, not one read from the answer.
  const auto onAnswer = [=, this](const auto& answer) {
    gameUi->LevelUp(player, skillSlotNumber);
    ShowLevelChange(answer->levelUpModifyResult, this);
    ProcessQuestForModifySkillLevel(player);
    onSelectSkillSlot(skillSlotNumber);
  };
  gameLogic->RequestLevelupEnhance(player->PlayerNumber(), skillSlotNumber, {player, onAnswer});
}

void OrvaneGame::RequestBasicSkillApply(tables::FortCondition applyConditionType, rules::BaseSkillApplyArgPtr applyArg,
                                        Callback<void(rules::BaseSkillApplyResponseEventPtr)> onResponse) {
  // The whole answer event is handed on here, and a null pointer marks the invalid case.
  gameLogic->RequestBaseSkillApply(applyConditionType, std::move(applyArg),
                                   {this, [=](const auto& answer) { onResponse(answer); }},
                                   {this, [=](const InvalidRuleEventPtr&) { onResponse(nullptr); }});
}

}  // namespace orvane::match
