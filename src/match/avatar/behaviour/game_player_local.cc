/*
 * Puts the local seat's choices to the player through the HUD or the board. The methods open a
 * prompt and leave the pick to a callback, which sends it through the base class; closing a shop
 * without a deal runs the caller's action instead. Where there is no skill to raise or no block to
 * pick, 0 is sent straight away, so that the step still gets its answer.
 */
#include "match/avatar/behaviour/game_player_local.h"

#include "client/theme/texts.h"
#include "match/avatar/game_player.h"
#include "match/board/game_block.h"
#include "match/hud/cards/card_event.h"
#include "match/hud/in_game_ui.h"
#include "match/scene/orvane_game.h"

namespace orvane::match {
namespace {

/// What the player is told to pick. Of the magics only those that move a hero explain themselves.
std::string_view PromptFor(const tables::MagicData* magic) {
  using enum tables::MagicDataTable::MagicType;
  // A choice for a card or a skill carries no magic and borrows the teleport text.
  if (!magic) return "MagicTeleportInfo";
  switch (magic->magic) {
    case Teleport:
    case Blink: return "MagicTeleportInfo";
    case Telekinesis: return "MagicTelekinesisInfo";
    // An empty view means no prompt; SelectBlock tests for it before it looks up a text.
    default: return {};
  }
}

}  // namespace

void GamePlayerLocal::Turn(const std::vector<int>& /*exitPrisonNumbers*/, rules::BailState bailState) {
  InGameUi& hud = *game().gameUi;
  hud.ViewUi->SetEnableSurrenderButton(true);
  if (bailState == rules::BailState::BailAvailable) {
    hud.ShowBailButton(&m_seat, bailState, {this, [this] {
                                              // Closes the card pick first, since the bail ends
                                              // the turn and a card chosen after it would send a
                                              // second answer.
                                              game().gameUi->cardHub()->DisablePlayerCardSelection();
                                              EndTurnWith(nullptr, SelectCardState::EscapePrisonBail);
                                            }});
  } else {
    hud.HideBailButton();
  }
  hud.cardHub()->EnablePlayerCardSelection(
      tables::DiceType::Normal,
      {this, [this](const rules::PlayerCardDataPtr& card) { EndTurnWith(card, SelectCardState::Normal); }});
}

// Both ways out of a turn, card and bail, meet here: the bail comes with a null card, and the
// state tells it from a normal pick.
void GamePlayerLocal::EndTurnWith(const rules::PlayerCardDataPtr& card, SelectCardState state) {
  game().gameUi->HideBailButton();
  m_seat.StopTurnTimer();
  SendCard(card, state);
}

void GamePlayerLocal::AttackToMonster() {
  InGameUi& hud = *game().gameUi;
  hud.ViewUi->PlayerReadyToAttackMonster(&m_seat);
  hud.cardHub()->EnablePlayerCardSelection(
      tables::DiceType::MonsterBattle, {this, [this](const rules::PlayerCardDataPtr& card) { SendBattleCard(card); }});
}

void GamePlayerLocal::BuyDealerItem(const DealerVisit& visit, Action cannotDealPostAction) {
  // Copies what it needs, because visit is only a reference and the shop closes later.
  const auto onClosed = [=, this, canDeal = visit.canDeal()](const std::vector<uint32_t>& bought,
                                                             const std::vector<SoldCard>& sold) {
    if (!canDeal) return cannotDealPostAction();
    SendDeal(bought, sold);
  };
  game().gameUi->ShowItemShop(visit.offers, &m_seat, visit.discountPercent, visit.dealCardState, visit.dealCardSrcType,
                              visit.baseSkillLevel, {this, onClosed});
}

void GamePlayerLocal::PlayerSkillUp() {
  if (!m_seat.player->HasSkillToLevelup()) return SendSkillSlot(0);
  m_seat.soundInfo.ShowSkillLevelup();
  game().gameUi->ShowLevelupEnhanceUi(&m_seat, {this, [this](uint32_t slot) { SendSkillSlot(slot); }});
}

void GamePlayerLocal::SelectBlock(const BlockChoice& choice) {
  if (choice.offered.empty()) return SendBlock(choice.messageType, 0);

  // Red marks a magic aimed at an enemy; with no magic the blocks are green.
  const bool movesEnemy = choice.magic && choice.magic->target == tables::MagicDataTable::TargetType::Enemy;
  if (const std::string_view prompt = PromptFor(choice.magic); !prompt.empty()) m_seat.ShowPrompt(Etc(prompt));
  game().SelectBlockWithSpecificBlocks(choice.offered, movesEnemy ? SelectEffectType::Red : SelectEffectType::Green,
                                       {this, [this, type = choice.messageType](GameBlock* block) {
                                          game().gameUi->HideGameMessage();
                                          SendBlock(type, block ? block->number() : 0);
                                        }});
}

}  // namespace orvane::match
