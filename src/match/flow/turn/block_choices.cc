/*
 * Turns a player's arrival on a block into a request to the rules. ChooseAndRequestBlockEffect
 * counts the arrival, fills the request with what is known and branches by the kind of block.
 * Where a choice is needed, the request is carried by value through callbacks that add their own
 * fields; other kinds send it as it stands. Nothing here is a coroutine, so a function may return
 * long before its request goes out.
 */
#include "match/flow/turn/block_choices.h"

#include "client/account/client_data.h"
#include "client/assets/client_tables.h"
#include "match/avatar/game_player.h"
#include "match/board/game_block.h"
#include "match/flow/orvane_game_logic.h"
#include "match/flow/shared_steps.h"
#include "match/hud/cards/card_event.h"
#include "match/hud/in_game_ui.h"
#include "match/scene/orvane_game.h"

namespace orvane::match {

namespace {

using rules::BlockEffectRequestEvent;

void CountForQuests(const GamePlayer& mover, InGameQuestListData::QuestType type, uint32_t id) {
  if (mover.isLocalPlayer) ClientData::Instance().ingameQuestListData.AddQuestItemCount(type, id, 1);
}

// There is nothing to choose here: the target is the mover's enemy, and the request leaves at
// once.
void AimAtEnemy(GamePlayer* mover, BlockEffectRequestEvent request) {
  GamePlayer* enemy = mover->GetEnemyPlayer();
  mover->LookAtEachOther(enemy);
  request.targetPlayerNumber = enemy->PlayerNumber();
  mover->game->gameLogic->RequestBlockEffect(std::move(request));
}

void AimMagic(GamePlayer* mover, const tables::MagicData* magic, BlockEffectRequestEvent request) {
  // The callback outlives this call, so it captures copies. It is mutable because it writes the
  // choice into its own copy of the request.
  const auto onAimed = [=](uint32_t magicID, uint32_t targetPlayerNumber, uint32_t targetBlockNumber) mutable {
    request.magicID = magicID;
    request.targetPlayerNumber = targetPlayerNumber;
    request.targetBlockNumber = targetBlockNumber;
    mover->game->gameLogic->RequestBlockEffect(request);
  };
  mover->game->ProcessMagicWithData(mover, magic, {mover, onAimed});
}

void DrawMagic(GamePlayer* mover, const BlockEffectRequestEvent& request) {
  const auto onDrawn = [=](uint32_t magicID) {
    const tables::MagicData* magic = Tables().magicDataTable().FindMagic(magicID);
    // An id without a table row still leads to a request, with no magic filled in, because the
    // turn goes on only with the rules' answer.
    if (!magic) return mover->game->gameLogic->RequestBlockEffect(request);
    CountForQuests(*mover, InGameQuestListData::QuestType::QUEST_MAGIC_BLOCK, magicID);
    // The aiming starts from the callback of the info effect, so the drawn magic is presented
    // before a target is asked for.
    mover->game->ShowSelectedMagicInfoEffect(mover, magicID, {mover, [=] { AimMagic(mover, magic, request); }});
  };
  mover->game->RequestSelectMagicID({mover, onDrawn});
}

void TradeWithDealer(GamePlayer* mover, BlockEffectRequestEvent request) {
  const auto onDeal = [=](const std::vector<uint32_t>& bought, const rules::PlayerCardDataList& sold) mutable {
    request.dealerBuyCardIDs = bought;
    request.dealerSellCardDatas = sold;
    mover->game->gameLogic->RequestBlockEffect(request);
  };
  mover->BehaviourBuyDealerItem(rules::kDealerSlotCount, 0, rules::DealCardSourceType::BlockEffect, 0, {mover, onDeal});
}

// The default also serves Trap and ItemBox, which have no choice to make and come here without the
// arrival being shown first.
void ChooseForBlock(GamePlayer* mover, tables::BlockType kind, const BlockEffectRequestEvent& request) {
  switch (kind) {
    case tables::BlockType::Attack: return AimAtEnemy(mover, request);
    case tables::BlockType::MagicCircle: return DrawMagic(mover, request);
    case tables::BlockType::Dealer: return TradeWithDealer(mover, request);
    default: return mover->game->gameLogic->RequestBlockEffect(request);
  }
}

}  // namespace

void ChooseAndRequestBlockEffect(GamePlayer* mover, const rules::BlockInfo& block,
                                 const GameStateParamObject_BlockEffect& arrival) {
  // The two counters use different keys: the quest goes by the block's own id, the hero's deed by
  // its category.
  CountForQuests(*mover, InGameQuestListData::QuestType::QUEST_BLOCK, block.blockProp->id);
  CountDeed(mover, HeroCheckCode::Block, HeroCheckTiming::OnArrive, block.blockProp->categoryId);

  BlockEffectRequestEvent request;
  request.playerNumber = arrival.targetPlayerNumber;
  request.forceMoveType = arrival.forceMoveType;
  request.prevStateOption = arrival.prevStateOption;

  // A monster has shown itself already, and a trap or a box does so with the answer.
  const tables::BlockType kind = block.blockProp->block;
  if (kind == tables::BlockType::MonsterNest) return BehaviourAttackToMonster(mover, block.blockMonsterId, request);
  if (kind == tables::BlockType::Trap || kind == tables::BlockType::ItemBox)
    return ChooseForBlock(mover, kind, request);
  // The callback captures kind and request by value and leaves out block and arrival, which are
  // references and may be gone when it runs.
  BlockUnder(mover)->PlayerArrived(mover, nullptr, {mover, [=] { ChooseForBlock(mover, kind, request); }});
}

void BehaviourAttackToMonster(GamePlayer* mover, uint32_t monsterId, BlockEffectRequestEvent request) {
  const auto onChosen = [=](rules::MonsterBattleStatus status, uint32_t cardID, int32_t cardUniqueNumber) mutable {
    OrvaneGame& game = *mover->game;
    // The waiting message and the card selection are shut down before the request is sent, so the
    // seat cannot pick another card while the answer is pending.
    game.StopWaitingGameMessage();
    game.gameUi->EventUi->InfoUi->MonsterStatusPause();
    game.gameUi->cardHub()->DisablePlayerCardSelection();
    // The fight has no opposing player, so the mover is entered as its own target.
    request.targetPlayerNumber = mover->PlayerNumber();
    request.monsterBattleStatus = status;
    request.playerCardID = cardID;
    request.playerCardUniqueNumber = cardUniqueNumber;
    game.gameLogic->RequestBlockEffect(request);
  };
  // The second argument is true when a forced move of whatever type brought the mover here.
  mover->BehaviourAttackToMonster(monsterId, request.forceMoveType != rules::ForceMoveType::NoForceMove,
                                  {mover, onChosen});
}

}  // namespace orvane::match
