/*
 * Runs the decisions a player faces in a match: the card at turn start, monster battles, the
 * dealer, skill level-ups, block choices and the end of the turn. A decision that needs an answer
 * goes through OpenDecision, which may end in surrender, then asks the behaviour object and
 * registers with AwaitChoice for the message of this seat and step. An accepted answer closes the
 * decision before the caller's callback runs. Where there is nothing to choose, the callback gets
 * a fixed result without a message. Time limits started here share one coroutine per player, so a
 * new one replaces the last.
 */
#include <algorithm>

#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/peer/game_message_sender.h"
#include "client/theme/texts.h"
#include "core/enum.h"
#include "match/avatar/behaviour/player_behaviour.h"
#include "match/avatar/game_player.h"
#include "match/avatar/moves/game_prison.h"
#include "match/board/game_block.h"
#include "match/board/map_loader.h"
#include "match/hud/cards/card_event.h"
#include "match/hud/game_player_ui_event.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/game_modes.h"
#include "match/scene/orvane_game.h"
#include "rules/engine/choices.h"

namespace orvane::match {
namespace {

/// A decision that makes itself stays on screen this long.
constexpr float kNoChoiceSeconds = 1;
/// What a peer gets on top of a time limit, for its answer to travel.
constexpr float kPeerGraceSeconds = 1;
// With the grace for peers on top, the opponent has 2 + 1 = 3 seconds to end the turn after the
// local player's own message.
constexpr float kTurnEndSeconds = 2;
constexpr float kPromptDelay = 2;
constexpr float kBattleSurrenderDelay = 1;

// The number of TurnEnd messages that BehaviourTurnEnd waits for: 1 when not playing against a
// person, otherwise the count of those who joined the room, or 2 when there is no relay.
int32_t ClientsInMatch() {
  if (!IsAgainstPerson()) return 1;
  const RelayNetwork* relay = NetworkManager::relayNetworkInstance();
  return relay ? Count(relay->playerJoinRoom) : 2;
}

/// Whether each card bought lies on a slot of the dealer that was for sale, one card to a slot. The rules take any id
/// and hand the card over even when it cannot be paid for, as no screen offers more.
bool IsOnOffer(const std::vector<rules::DealerSellListResponseEvent::DealerOffer>& offers,
               const std::vector<uint32_t>& bought) {
  // Slots are ticked off so that one offer cannot cover two purchases. With card 7 active in slots
  // 0 and 2, buying {7, 7} passes and {7, 7, 7} fails on the third. Buying nothing passes.
  std::vector<bool> isTaken(offers.size());
  return std::ranges::all_of(bought, [&](uint32_t cardID) {
    for (size_t slot = 0; slot < offers.size(); ++slot) {
      if (isTaken[slot] || !offers[slot].isActive || offers[slot].cardID != cardID) continue;
      isTaken[slot] = true;
      return true;
    }
    return false;
  });
}

}  // namespace

/// False when the seat surrenders instead.
bool GamePlayer::OpenDecision(PlayerBehaviourState state, float surrenderDelay) {
  // The state is set before the surrender check, so it names this decision even when false is
  // returned. A caller has to stop on false, before it registers a wait for an answer.
  m_behaviourState = state;
  if (CheckAndRunSurrender(surrenderDelay)) return false;
  if (isLocalPlayer && state != PlayerBehaviourState::WaitTurnEnd) game->gameUi->ViewUi->SetEnableSurrenderButton(true);
  return true;
}

// Also runs for choices that were not opened, such as a turn without a card or a level-up with no
// skill to raise, so it has to work without a running time limit or a shown button.
void GamePlayer::CloseDecision() {
  m_behaviourState = PlayerBehaviourState::Processing;
  m_waitForBehaviourCoroutine.Stop();
  game->StopWaitingGameMessage();
  game->gameUi->ViewUi->SetEnableSurrenderButton(false);
  game->gameUi->CloseGameExitPopup();
}

// An empty isTaken accepts every answer. The handler copies its arguments, since the message may
// come long after this call has returned.
template <class Msg>
void GamePlayer::AwaitChoice(MessageType type, Callback<void(const Msg&)> onChosen,
                             const std::function<bool(const Msg&)>& isTaken) {
  const auto onAnswer = [=, this](const Msg& choice) {
    // Only a forged message gets here, and every client refuses it alike. The seat's next word is awaited under the
    // time limit that runs on, so that the forger, not the other player, bears the cost.
    if (isTaken && !isTaken(choice)) {
      LogWarning("Refused a {} for seat {} at step {} that was not on offer: {}", EnumName(type), PlayerNumber(),
                 game->BehaviourCount, choice.GetDescString());
      return AwaitChoice(type, onChosen, isTaken);
    }
    // Closing comes first because onChosen may open the next decision, whose state, time limit and
    // surrender button would otherwise be wiped at once.
    CloseDecision();
    onChosen(choice);
  };
  game->gameMessageSync->RegisterMessageSync<Msg>(type, PlayerNumber(), game->BehaviourCount, {this, onAnswer});
}

bool GamePlayer::IsPlayableTurnChoice(const SelectCardMsg& choice) const {
  using enum SelectCardState;
  const SelectCardState state = choice.selectCardState;
  // These outcomes pass without a look at the card fields; any other state has to name a card that
  // IsOfferedCard lets through.
  if (state == Cancel || state == TimeOver || state == CannotUseCard || state == EscapePrisonBail) return true;
  return IsOfferedCard(rules::TurnTimingOf(*player), choice.cardID, choice.cardUniqueNumber);
}

bool GamePlayer::IsOfferedCard(rules::CardUsingTiming timing, uint32_t cardID, int32_t uniqueNumber) const {
  const tables::ActionCardData* card = Tables().actionCardDataTable().FindCard(cardID);
  // An id without a row in the card table passes, so the hand is asked only about known cards.
  if (!card) return true;
  // The rules spend whatever card is held and not barred, at any moment: a shield at turn start, a card that cannot
  // fight monsters in a battle, a special card under terror.
  const rules::PlayerActionCardHand& hand = player->cardHand;
  return hand.CanPlayCard(*card, uniqueNumber) && hand.CheckOwnCardUsable(timing, *card);
}

bool GamePlayer::IsOfferedBlock(const BlockChoice& choice, uint32_t blockNumber) const {
  // Block 0 stands for no block, the same value BehaviourSelectBlockForSkill reports when there is
  // nothing to pick.
  if (blockNumber == 0) return true;
  // The computer falls back on its own fort when the board offers nothing for its magic.
  if (choice.offered.empty()) return choice.magic && blockNumber == player->BasecampBlockId;
  // A block may go by several numbers, and a screen answers with its first.
  const rules::MapDataFile& map = game->ruleManagerData->mapData();
  // Numbers are compared by the block they lead to. If 12 and 40 name one block and 40 was
  // offered, 12 is accepted. The null check has to stay, or an unknown number would match an
  // offered number that is unknown as well.
  const rules::BlockInfo* block = map.FindBlock(blockNumber);
  return block &&
         std::ranges::any_of(choice.offered, [&](uint32_t offered) { return map.FindBlock(offered) == block; });
}

// The coroutine is kept by this player, but the callback is bound to the awaited one, who may be
// another seat, and the time-over goes to that seat. To cancel the limit, stop it on the player
// that started it.
void GamePlayer::WaitForPlayerBehaviour(float waitingSeconds, GamePlayer* awaited) {
  m_waitForBehaviourCoroutine.Stop();
  m_waitForBehaviourCoroutine =
      CallAfter(waitingSeconds + kPeerGraceSeconds, {awaited, [awaited] { awaited->game->TimeOverDecision(awaited); }});
}

void GamePlayer::ShowPrompt(const std::string& text) const { game->gameUi->ShowGameMessage(text, true, kPromptDelay); }

void GamePlayer::StopTurnTimer() const { PlayerInfo2D->timeSlider->Stay(true); }

void GamePlayer::BehaviourTurn(bool canSelectCard, const std::vector<int>& prisonExitNumbers,
                               rules::BailState bailState, OnSelectTurnCard onSelectCard) {
  // Both flags outlive this call: PromptTurn reads them next, and TurnEndUIProcess uses
  // canSelectCardThisTurn when the turn ends.
  IsInPrisonOnTurnStart = player->IsInPrison();
  canSelectCardThisTurn = canSelectCard;
  PromptTurn();
  // The turn stops here without a call to onSelectCard; both callbacks of the dialog leave the
  // game.
  if (CannotJoinRoom()) {
    game->gameUi->cardHub()->DisablePlayerCardSelection();
    const Action leave = {game, &OrvaneGame::ExitGame};
    MessageDialog::DoModal(NetworkManager::relayNetworkInstance()->cannotJoinRoomErrorString(), "", BtnType::Ok, leave,
                           leave);
    return;
  }

  uiEvent->UIEventTurn();
  PlayerInfo3D->ShowPlayerSelecting(SelectType::Card);
  const Callback<void(const SelectCardMsg&)> onChosen = {this, [=, this](const SelectCardMsg& choice) {
                                                           EndTurnPrompt();
                                                           onSelectCard(choice.cardID, choice.cardUniqueNumber,
                                                                        choice.selectCardState);
                                                         }};
  // No decision is opened, so no surrender is checked and no message awaited. After one second the
  // caller gets card 0 with CannotUseCard.
  if (!canSelectCard) {
    game->gameUi->cardHub()->DisablePlayerCardSelection();
    CallAfter(kNoChoiceSeconds, {this, [=, this] {
                                   CloseDecision();
                                   EndTurnPrompt();
                                   onSelectCard(0, 0, SelectCardState::CannotUseCard);
                                 }});
    return;
  }

  if (!OpenDecision(PlayerBehaviourState::SelectCardTurnStart)) return;
  game->AddTrackerElementProcessing(ProcessType::TurnStartSelecting, this);
  m_playerBehaviour->Turn(prisonExitNumbers, bailState);
  AwaitChoice<SelectCardMsg>(MessageType::SelectCard, onChosen,
                             [this](const SelectCardMsg& choice) { return IsPlayableTurnChoice(choice); });
}

void GamePlayer::PromptTurn() {
  // A prisoner who cannot play a card gets no prompt, and the exit info is hidden instead. The
  // turn effect and the look ahead follow in either case.
  if (IsInPrisonOnTurnStart && !canSelectCardThisTurn) {
    game->gameUi->HidePrisonExitInfo();
  } else if (isLocalPlayer) {
    ShowPrompt(Etc(IsInPrisonOnTurnStart ? "InfoDicePrison" : "InfoDiceMove"));
  }
  ShowTurnEffect(true);
  LookAtNextBlock();
}

void GamePlayer::EndTurnPrompt() {
  game->gameUi->HideBailButton();
  game->gameUi->cardHub()->HandOf(this).DisablePlayerCardsTurnEffectAll();
  PlayerInfo3D->HidePlayerSelecting();
}

void GamePlayer::BehaviourAttackToMonster(uint32_t monsterId, bool isForceMoved, OnSelectBattleCard onSelectCard) {
  const tables::CharacterInfo* monster = game->FindMonsterInfo(monsterId);
  // True means that onSelectCard has already run or is scheduled, so waiting for a message as well
  // would answer the battle twice.
  if (FightWithoutChoice(monster, isForceMoved, onSelectCard)) return;

  // The time limit of this choice is given to the HUD as a callback rather than started with
  // WaitForPlayerBehaviour. The event goes out before OpenDecision, so the battle is announced
  // even if the seat then surrenders.
  uiEvent->UIEventReadyAttackToMonster(monster, true, {this, [this] { game->TimeOverMonsterBattle(this); }});
  if (!OpenDecision(PlayerBehaviourState::SelectCardMonster, kBattleSurrenderDelay)) return;
  m_playerBehaviour->AttackToMonster();
  AwaitChoice<SelectCardMonsterMsg>(
      MessageType::SelectCardMonster,
      {this,
       [=](const SelectCardMonsterMsg& choice) {
         // The status is UseCard even when the id names no card, which IsOfferedCard lets through.
         onSelectCard(rules::MonsterBattleStatus::UseCard, choice.cardID, choice.cardUniqueNumber);
       }},
      [this](const SelectCardMonsterMsg& choice) {
        return IsOfferedCard(rules::CardUsingTiming::MonsterAttack, choice.cardID, choice.cardUniqueNumber);
      });
}

bool GamePlayer::FightWithoutChoice(const tables::CharacterInfo* monster, bool isForceMoved,
                                    const OnSelectBattleCard& onSelectCard) {
  // Dice that are sure to win outrank a forced move and an empty hand. They answer at once, inside
  // this call, while the other cases below answer after a second.
  if (attackDiceNumbers && attackDiceNumbers->IsMonsterBattleAlwaysWin()) {
    game->gameUi->HideGameMessage();
    onSelectCard(attackDiceNumbers->monsterBattleStatus, 0, 0);
    return true;
  }

  // A loss outranks the hunter card: a player who was force-moved loses even while holding one.
  // False is returned only if some card is usable and no hunter card would play itself.
  const bool isLost = isForceMoved || !player->cardHand.CheckOwnCardsUsable(rules::CardUsingTiming::MonsterAttack);
  const rules::PlayerCardDataPtr hunter = rules::FindAutomaticHunterCard(*player);
  if (!isLost && !hunter) return false;

  if (!isForceMoved) uiEvent->UIEventReadyAttackToMonster(monster, false, nullptr);
  CallAfter(kNoChoiceSeconds, {this, [=, this] {
                                 game->gameUi->HideGameMessage();
                                 if (isLost) return onSelectCard(rules::MonsterBattleStatus::AlwaysLose, 0, 0);
                                 // The hunter is set here, because a battle that is neither lost
                                 // nor has a hunter has returned false above.
                                 onSelectCard(rules::MonsterBattleStatus::UseCard, hunter->id(), hunter->uniqueNumber);
                               }});
  return true;
}

void GamePlayer::BehaviourBuyDealerItem(int32_t numActivateCards, int32_t discountPercent,
                                        rules::DealCardSourceType dealCardSrcType, uint32_t baseSkillLevel,
                                        OnSelectItem onSelectItem) {
  // The visit starts once the offers arrive; they travel in the DealerVisit, against which the
  // purchase is checked later.
  game->RequestDealerSellItemList(numActivateCards, discountPercent, dealCardSrcType,
                                  {this, [=, this](const DealerOffers& offers, rules::DealCardState state) {
                                     VisitDealer({offers, state, dealCardSrcType, discountPercent, baseSkillLevel},
                                                 onSelectItem);
                                   }});
}

void GamePlayer::VisitDealer(const DealerVisit& visit, OnSelectItem onSelectItem) {
  // Both ways out of the visit end here. An empty message means nothing bought or sold; otherwise
  // the sold ids are turned into the player's own cards first.
  const auto leave = [=, this](const BuyDealerItemMsg& deal) {
    PlayerInfo3D->HideItemSelecting();
    onSelectItem(deal.buyItemIDs, player->cardHand.FindOwnPlayerCardsWithTuples(deal.sellItemIDs));
  };
  // When no deal is possible, no decision is opened and no message awaited, so the callback given
  // to BuyDealerItem is what ends the visit.
  if (visit.canDeal() && !OpenDecision(PlayerBehaviourState::BuyDealerItem)) return;

  PlayerInfo3D->ShowItemSelecting();
  m_playerBehaviour->BuyDealerItem(visit, {this, [=, this] {
                                             CloseDecision();
                                             leave({});
                                           }});
  if (!visit.canDeal()) return;
  WaitForPlayerBehaviour(game->GetTimingData(IngameTime::INGAME_DEALER_BUY_ITEM_TIME), this);
  // The offers are copied into the check, as the visit is a reference that may be gone when the
  // answer arrives.
  AwaitChoice<BuyDealerItemMsg>(
      MessageType::BuyDealerItem, {this, leave},
      [offers = visit.offers](const BuyDealerItemMsg& deal) { return IsOnOffer(offers, deal.buyItemIDs); });
}

void GamePlayer::BehaviourPlayerSkillUp(Callback<void(uint32_t)> onSelectSkillSlot) {
  const auto raise = [=, this](uint32_t slot) {
    PlayerInfo3D->HidePlayerSelecting();
    game->RequestLevelupEnhance(this, slot, onSelectSkillSlot);
  };
  // With no skill to raise, slot 0 still goes through RequestLevelupEnhance, so the caller's
  // callback is served by the same route as a real choice.
  if (!player->HasSkillToLevelup()) {
    CloseDecision();
    return raise(0);
  }

  if (!OpenDecision(PlayerBehaviourState::SkillLevelUp)) return;
  WaitForPlayerBehaviour(game->GetTimingData(IngameTime::INGAME_SKILL_LEVELUP_TIME), this);
  m_playerBehaviour->PlayerSkillUp();
  // The rules would add the skill of a slot that the hero has not opened yet.
  AwaitChoice<SkillUpMsg>(MessageType::SkillUp,
                          {this, [=](const SkillUpMsg& choice) { raise(choice.skillSlotNumber); }},
                          [slots = player->playerSkill.GetSkillSlotNumbersToLevelup()](const SkillUpMsg& choice) {
                            // The slots were read when the wait was registered, so the answer is
                            // held to what could be raised at that moment.
                            return Contains(slots, choice.skillSlotNumber);
                          });
}

void GamePlayer::BehaviourSelectBlockForUseCard(GamePlayer* targetPlayer, const tables::ActionCardData* actionCardData,
                                                OnSelectTargetBlock onSelectTargetBlock) {
  // Without card data the offer stays empty and has no magic, so IsOfferedBlock takes block 0
  // alone.
  BlockChoice choice{MessageType::SelectBlockForUseCard};
  if (actionCardData)
    choice.offered = rules::BlockChoicesForCard(*actionCardData, targetPlayer ? *targetPlayer->player : *player);
  ChooseBlock(PlayerBehaviourState::SelectBlockForUseCard, choice, std::move(onSelectTargetBlock));
}

void GamePlayer::BehaviourSelectBlockForMagic(const tables::MagicData* magicData, GamePlayer* targetPlayer,
                                              OnSelectTargetBlock onSelectTargetBlock) {
  // Both the magic and the target are dereferenced, so neither may be null. The magic stays in the
  // choice because IsOfferedBlock needs it to allow the player's own fort when nothing is offered.
  const BlockChoice choice{MessageType::SelectBlockForMagic,
                           rules::BlockChoicesForMagic(*magicData, *player, *targetPlayer->player), magicData};
  ChooseBlock(PlayerBehaviourState::SelectBlockForMagic, choice, std::move(onSelectTargetBlock));
}

void GamePlayer::BehaviourSelectBlockForSkill(const std::vector<uint32_t>& availableBlocks,
                                              OnSelectTargetBlock onSelectTargetBlock) {
  // Answers within this call; no decision is opened, so there is no surrender check and no time
  // limit.
  if (availableBlocks.empty()) return onSelectTargetBlock(0);
  ChooseBlock(PlayerBehaviourState::SelectBlockForSkill, {MessageType::SelectBlockForSkill, availableBlocks},
              std::move(onSelectTargetBlock));
}

void GamePlayer::ChooseBlock(PlayerBehaviourState state, const BlockChoice& choice,
                             OnSelectTargetBlock onSelectTargetBlock) {
  if (!OpenDecision(state)) return;
  WaitForPlayerBehaviour(game->GetTimingData(IngameTime::INGAME_SELECT_BLOCK_TIME), this);
  m_playerBehaviour->SelectBlock(choice);
  // The rules move a player to any block named.
  AwaitChoice<SelectBlockMsg>(
      choice.messageType, {this, [=](const SelectBlockMsg& answer) { onSelectTargetBlock(answer.targetBlock); }},
      [this, choice](const SelectBlockMsg& answer) { return IsOfferedBlock(choice, answer.targetBlock); });
}

void GamePlayer::BehaviourTurnEnd(Action onSyncEnd, bool isTurnSkipMax) {
  if (!OpenDecision(PlayerBehaviourState::WaitTurnEnd)) return;
  // A living player who has skipped too many turns is made to surrender. This path returns without
  // sending or awaiting a turn end, and onSyncEnd is not called from here.
  if (isTurnSkipMax && player->IsAlive()) {
    ForceOnSurrender();
    return TellOfTimeOverDefeat();
  }

  // Sent before the wait is registered, whose completion may already begin the next step. A spectator only hears the
  // players' ends.
  if (!IsSpectator()) {
    GameMessageSender::TurnEnd(PlayerNumber(), game->BehaviourCount, game->GetLocalPlayer()->PlayerSlot,
                               game->GetCurrentRandomCount());
  }
  const int32_t expected = ClientsInMatch();
  const auto onMessage = [=, this](const TurnEndMsg& message, int32_t count) {
    // With two clients the first message gives 1 == 1 and 2 > 1, so it may start the opponent's
    // limit. With one client 1 > 1 is false, as there is nobody left to wait for.
    OnTurnEndMessage(message, count == 1 && expected > 1);
  };
  const auto onAllThere = [=, this](const TurnEndMsg&) {
    m_behaviourState = PlayerBehaviourState::Processing;
    // Every seat's limit is stopped, not just this one's, so that none runs out in the next step.
    // The random state is checked before onSyncEnd, which may move it on.
    for (const Ref<GamePlayer>& seat : game->gamePlayers) seat->m_waitForBehaviourCoroutine.Stop();
    game->StopWaitingGameMessage();
    game->CheckRandomSeedAndCount();
    onSyncEnd();
  };
  game->gameMessageSync->RegisterMessageSync<TurnEndMsg>(MessageType::TurnEnd, PlayerNumber(), game->BehaviourCount,
                                                         {this, onAllThere}, {this, onMessage}, expected);
}

void GamePlayer::OnTurnEndMessage(const TurnEndMsg& message, bool isFirstOfSeveral) {
  GamePlayer* sender = game->FindGamePlayerWithPlayerSlot(message.playerSlot);
  if (!sender) return;
  // Only the local player's message, arriving first, starts the clock. If the opponent's came
  // first, that side is already done.
  if (sender->isLocalPlayer && isFirstOfSeveral) WaitForPlayerBehaviour(kTurnEndSeconds, sender->GetEnemyPlayer());
  sender->ReportRandomCount(message.curRandomCount);
}

void GamePlayer::ReportRandomCount(uint32_t count) {
  lastRandomCount = count;
  GamePlayer* enemy = GetEnemyPlayer();
  // When not playing against a person no second client reports a count, so the enemy seat takes
  // over this one and the two agree.
  if (enemy && !IsAgainstPerson()) enemy->lastRandomCount = count;
}

void GamePlayer::CancelTurn() {
  ShowTurnEffect(false);
  uiEvent->UIEventTurnCanceled();
}

void GamePlayer::TurnExitPrison(const std::vector<int>& prisonExitNumbers, bool isEnableBail, bool isEnableLuck) {
  uiEvent->UIEventTurnExitPrison(prisonExitNumbers, isEnableBail, isEnableLuck);
}

void GamePlayer::CheckPrison() {
  // Still being in prison is what counts as a failed escape; a player who is out gets neither
  // speech nor cage effect.
  if (!player->IsInPrison()) return;
  ShowSpeechBallonUi(Speech::FailToExitPrison);
  if (m_playerCage) m_playerCage->ExitFail();
}

void GamePlayer::LookAtNextBlock() { LookAt(game->mapLoader->GetNextBlock(player->BlockNumber)); }

void GamePlayer::TurnEndUIProcess() {
  uiEvent->UIEventTurnEnd();
  if (isLocalPlayer) AttackCountInPerTurn = 0;
  // Broader than PromptTurn, which hides the exit info just for prisoners: here any turn without a
  // card choice hides it.
  if (!canSelectCardThisTurn) game->gameUi->HidePrisonExitInfo();
  game->gameUi->HideGameMessage();
  PlayerInfo3D->HidePlayerSelecting();
}

}  // namespace orvane::match
