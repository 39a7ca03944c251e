/*
 * Decides whether a card may be played, and answers with a reason when it may not. IsAbleToUse
 * first applies the limits of the match to the card's table data: tutorial, prison, monster fight
 * and blocked special cards. What passes goes by its action to ByAction, which settles the cards
 * tied to prison or to a moment. The remainder falls through to ForTheSituation, which looks at
 * blocks, coins, HP and hand. The first refusal ends the check.
 */
#include "match/hud/cards/card_usability.h"

#include "match/avatar/game_player.h"
#include "match/board/map_loader.h"
#include "match/scene/orvane_game.h"
#include "rules/board/map_data_file.h"
#include "rules/player/player.h"

namespace orvane::match {
namespace {

using enum DisableUseCardReason;
using tables::CardAction;
using Situation = AutoUseCardSituation;

/// How far ahead of the assassin the victim may stand.
constexpr int kAssassinReach = 3;

// Without a tutorial, or with no current step, any card passes. Otherwise only the one ID that the
// step names does, and a monster fight has an ID of its own.
bool FollowsTutorial(const GamePlayer& player, uint32_t cardID) {
  const tables::TutorialFlow* flow = player.game->isTutorialGame() ? player.game->curTutorialFlow : nullptr;
  return !flow || cardID == (player.IsBattleWithMonster ? flow->monsterUseCardID : flow->turnUseCardID);
}

// A null player gives null, so the result of GetEnemyPlayer can be passed on unchecked. Callers
// must check the block before they read it.
const rules::BlockInfo* BlockInfoUnder(const GamePlayer* player) {
  return player ? player->game->mapLoader->mapData()->FindBlock(player->currentBlockNum) : nullptr;
}

bool IsOnBaseCamp(const GamePlayer* player) {
  const rules::BlockInfo* block = BlockInfoUnder(player);
  return block && block->blockType == tables::BlockType::BaseCamp;
}

/// A card that fires by itself is allowed only at its own moment, and otherwise answers with the reason, if it has one.
DisableUseCardReason AtItsMoment(Situation situation, Situation moment, DisableUseCardReason otherwise = Failed) {
  // For example, a shield card picked from the hand comes with None, which is not Shield, so the
  // answer is InfoUseShieldCard.
  return situation == moment ? Success : otherwise;
}

/// The cards that are worth playing, and so allowed, only where the players stand or as things are.
DisableUseCardReason ForTheSituation(const GamePlayer& player, CardAction action) {
  // The rule player is read without a null check. ByAction comes here only when isGame() holds,
  // and a new caller must keep to that.
  const rules::Player& rulePlayer = *player.player;
  const GamePlayer* enemy = player.GetEnemyPlayer();
  const auto refusedIf = [](bool refused) { return refused ? Failed : Success; };
  switch (action) {
    case CardAction::Return: {
      const rules::BlockInfo* block = BlockInfoUnder(&player);
      // IsOnBaseCamp looks up the same block and is false for null, so it must stay on the left to
      // guard the read of block. Another base camp than the player's own does not refuse the card.
      return refusedIf(IsOnBaseCamp(&player) && block->firstBlockNum() == rulePlayer.BasecampBlockId);
    }
    case CardAction::DamageTrap:
    // Refused only while both stand on base camps. A missing enemy counts as not standing on one,
    // so the trap stays allowed.
    case CardAction::FoxTrap: return refusedIf(IsOnBaseCamp(&player) && IsOnBaseCamp(enemy));
    // A hand of one is refused, and a hand of two is enough.
    case CardAction::ChangeOneCardToSpecialCard: return refusedIf(rulePlayer.cardHand.totalOwnCardCount() < 2);
    case CardAction::RemoveMyStatusEffectsAll:
    case CardAction::DebuffOff:
      return refusedIf(rulePlayer.prisonStatusType() == rules::PrisonStatusType::InPrisonEnemyBase);
    case CardAction::MovePortal: {
      const rules::BlockInfo* block = BlockInfoUnder(&player);
      // An unknown block does not refuse the card; only a known portal does.
      return refusedIf(block && block->blockType == tables::BlockType::Portal);
    }
    // Equal HP refuses too: 5 against 5 fails, while 4 against 5 passes.
    case CardAction::APChange: return refusedIf(!enemy || rulePlayer.HP.Value() >= enemy->player->HP.Value());
    case CardAction::NinjaAssassin: {
      if (!enemy) return Failed;
      const int distance =
          player.game->mapLoader->mapData()->GetShortBlockDistance(enemy->currentBlockNum, player.currentBlockNum);
      // Only distances from -1 to -3 pass. 0 and positive values are refused by the first test, -4
      // by the second.
      return refusedIf(distance > -1 || distance < -kAssassinReach);
    }
    case CardAction::CharityTrip: return refusedIf(rulePlayer.Coin < 1);
    default: return Success;
  }
}

DisableUseCardReason ByAction(const GamePlayer& player, CardAction action, Situation situation) {
  switch (action) {
    case CardAction::ExitPrison:
    // The situation plays no part for these: being in prison is the whole condition.
    case CardAction::PrisonerDestroy: return player.IsInPrison() ? Success : InfoUseKeyCard;
    case CardAction::Shield:
    case CardAction::GoldShield: return AtItsMoment(situation, Situation::Shield, InfoUseShieldCard);
    case CardAction::Hunter: return AtItsMoment(situation, Situation::Hunter, InfoUseHunterCard);
    case CardAction::HunterBlood: return AtItsMoment(situation, Situation::HunterBlood, InfoUseHunterCard);
    case CardAction::AvoidPrison: return AtItsMoment(situation, Situation::AvoidPrison, InfoUseAvoidPrison);
    case CardAction::LuckyCard: return AtItsMoment(situation, Situation::LuckyCard, InfoUseLuckyCard);
    case CardAction::Revival: return AtItsMoment(situation, Situation::Revival, InfoUseRevival);
    // From here on the cards have no reason of their own, so a wrong moment gives plain Failed.
    case CardAction::CounterJail: return AtItsMoment(situation, Situation::CounterJail);
    case CardAction::ReflectDamage:
    case CardAction::DwarfGun:
    case CardAction::NurseKit: return AtItsMoment(situation, Situation::AfterAttack);
    case CardAction::HunterChainHunt: return AtItsMoment(situation, Situation::AfterMonsterAttack);
    case CardAction::BlockUseCard:
    case CardAction::CardMagicianTrick: return AtItsMoment(situation, Situation::BlockUseCard);
    case CardAction::ReturnDamage: return AtItsMoment(situation, Situation::VoodooDoll);
    case CardAction::Risk:
    case CardAction::RiskWitch: return AtItsMoment(situation, Situation::Risk);
    case CardAction::RiskNeck: return AtItsMoment(situation, Situation::RiskBlockUseCard);
    case CardAction::PirateToll: return AtItsMoment(situation, Situation::PirateToll);
    case CardAction::CounterBeforeAttack:
    case CardAction::HeroSuit: return AtItsMoment(situation, Situation::BeforeAttack);
    case CardAction::WindShoes: return AtItsMoment(situation, Situation::WindShoes);
    case CardAction::FoxBomb: return AtItsMoment(situation, Situation::FoxBomb);
    case CardAction::InvSword: return AtItsMoment(situation, Situation::InvSword);
    case CardAction::PrisonTraining: return AtItsMoment(situation, Situation::PrisonTraining);
    case CardAction::ContinuousAttack: return AtItsMoment(situation, Situation::CountinuousAttack);
    case CardAction::GreatLuck:
    // Refused in every situation, even when the game itself asks.
    case CardAction::Envy: return Failed;
    // A figure outside a match, such as one on show, stands nowhere in particular.
    default: return player.isGame() ? ForTheSituation(player, action) : Success;
  }
}

}  // namespace

// The general checks come before ByAction and answer only Failed. So a shield card that the
// tutorial does not name gives Failed, not InfoUseShieldCard.
DisableUseCardReason IsAbleToUse(const GamePlayer& player, const tables::ActionCardData* card,
                                 AutoUseCardSituation situation) {
  if (!card) return Failed;
  // Outside a match the card's action alone decides, and the checks below, which read the state of
  // the match, are skipped.
  if (!player.isGame()) return ByAction(player, card->action, situation);
  if (!FollowsTutorial(player, card->id)) return Failed;
  if (player.IsInPrison() && !card->canUseInPrison) return Failed;
  const GamePlayer* enemy = player.GetEnemyPlayer();
  // Only InPrisonByBase counts here; any other status of the enemy, or no enemy at all, lets the
  // card through.
  if (enemy && enemy->prisonStatus == GamePlayer::PrisonStatusType::InPrisonByBase && !card->canUseEnemyInPrison)
    return Failed;
  if (player.IsBattleWithMonster && !card->canUseOnMonster) return Failed;
  const rules::Player& rulePlayer = *player.player;
  // Dice cards pass by both blocks below, so a player under either can still roll.
  if (!card->isDiceCard()) {
    if (rulePlayer.cardHand.cardHandStatus == rules::CardHandStatus::BlockSpecialCard) return Failed;
    if (rulePlayer.playerStatusEffectController.FindStatusEffectElemWithJob(tables::StatusJob::ExtremeTerror))
      return Failed;
  }
  return ByAction(player, card->action, situation);
}

}  // namespace orvane::match
