/*
 * Turns the rules' answer to one played card into what the players see. The constructor binds the
 * game, the card's table record, the user and the target once, and the presentations share them
 * together with the answer. ShowSuccess awaits the presentation that PresentationOfCard picks by
 * the card's action, while ShowFailedProbability covers a card whose chance did not come up; both
 * end in Finish. The helpers at the end wrap effects, camera moves and coins for those
 * presentations. RunProcessStatusEffect stands apart and plays a status effect result for one
 * player.
 */
#include "match/flow/cards/card_presentation.h"

#include "match/hud/panels/game_player_info_2d.h"
#include "rules/events/card_use_data.h"
#include "rules/events/status_effect_result.h"

namespace orvane::match {
namespace {

/// The camera's shot for a card that is about to work on someone.
constexpr int kCardShot = 1;

// A number that names no player falls back to the user, which lets m_target be a reference that is
// bound for every card. Presentations may therefore get the same player as user and target.
GamePlayer& TargetOrUser(GamePlayer& user, uint32_t targetNumber) {
  GamePlayer* target = user.game->FindGamePlayer(targetNumber);
  return target ? *target : user;
}

}  // namespace

// The result is taken by value, so the coroutine holds its own pointer across the awaits, whereas
// the player is only borrowed and must outlive the routine. A null result ends it before anything
// is touched.
Routine RunProcessStatusEffect(GamePlayer& player, rules::StatusEffectResultPtr seResult) {
  if (!seResult) co_return;
  // Iterates over a copy of the list that lives as long as the loop, so the iterators stay valid
  // even if the result's own list changes while a step is awaited.
  for (const rules::ProcessStatusEffectPtr& change :
       rules::ProcessStatusEffectList(seResult->processStatusEffectList)) {
    // A change on someone else is shown where it happens, by whoever presents that.
    if (change->ownerNumber != player.PlayerNumber()) continue;
    co_await Completion([&](Action done) { player.ModifyStatusEffectFX(change, done); });
  }
  // Runs once after the loop with the whole result, even when none of the changes belonged to this
  // player.
  player.ModifyStatusEffectUI(seResult);
}

// Members are initialised in the order the class declares them, and m_response must stay ahead of
// m_card and m_target: both read it, because the parameter has been moved from by then. The
// response, its cardUseData and the table record are dereferenced here and must not be null.
CardPresentation::CardPresentation(GamePlayer& user, std::shared_ptr<const rules::UsePlayerCardResponseEvent> response)
    : m_game(*user.game),
      m_response(std::move(response)),
      m_card(*m_response->cardUseData->tableData()),
      m_user(user),
      m_target(TargetOrUser(user, m_response->targetPlayerNumber)) {}

// Finish waits until the presentation has ended, so the panels are refreshed and the card input is
// disabled only after the last step has been shown.
Routine CardPresentation::ShowSuccess() {
  co_await PresentationOfCard();
  Finish();
}

// Only an EgoSword_Failed record has something to show: cards that go to the target, by the same
// path as a given card. For another record, or none, the cast yields null and only Finish runs.
Routine CardPresentation::ShowFailedProbability() {
  if (const auto* sword = Outcome<rules::PlayerActionCardSpecialArg_EgoSword_Failed>()) {
    co_await ShowGift(sword->numCardsBeforeProcess, sword->enemyAddCards);
  }
  Finish();
}

// Not a coroutine itself: it hands back the routine of the chosen method. WithOutcome deduces the
// record type from that method's parameter, so a case must name a method whose record matches what
// the rules send for the action; with a different record the cast gives null and nothing is shown.
// An action without a case also shows nothing.
Routine CardPresentation::PresentationOfCard() {
  using enum tables::CardAction;
  using Show = CardPresentation;
  // clang-format off
  switch (m_card.action) {
    case NormalAttack: case MultipleAttack: case IceBlade: case EgoSword: case DestroyedDagger: case InvSword:
    case WeaponBreak:           return WithOutcome(&Show::ShowDirectAttack);
    case BurnBlade:             return WithOutcome(&Show::ShowBurnBlade);
    case GoldenSword:           return WithOutcome(&Show::ShowGoldenSword);
    // These two carry no record of their own; the damage comes from the general behaviourResult,
    // and the death type keeps its default, EnemyAttack.
    case SpecialAttack:
    case TurnCountAttack:       return ShowStrike(m_response->behaviourResult);
    case SelfDamage:            return ShowSelfDamage();
    case Bloodsucker:           return ShowBloodsucker();
    case Berserk:               return ShowBerserk();
    case SpentAllGoldAndAttack: return ShowSpentAllGold();
    case Gangsta:               return ShowGangsta();
    case ThunderStorm:
    case HalfLife:              return ShowThunderStorm();
    case CardCountAttack:       return ShowCardCountAttack();
    case Robbery:               return WithOutcome(&Show::ShowRobbery);
    case Shuriken:              return ShowShuriken();
    case IceMageStorm:          return WithOutcome(&Show::ShowIceMageStorm);
    case NinjaAssassin:         return WithOutcome(&Show::ShowNinjaAssassin);
    case ArcherRage:            return WithOutcome(&Show::ShowArcherRage);

    case AddHp: case AddAp: case DownAp:
    case Coins:                 return ShowGain();
    case AddAPWithCoins:        return ShowAddAPWithCoins();
    case GambleCoin:            return ShowGambleCoin();
    case GambleAP:              return WithOutcome(&Show::ShowGambleAP);
    // WhileUserStands checks the user here, when the routine is picked, and not again while it
    // plays.
    case APChange:              return WhileUserStands(&Show::ShowAPChange);
    case HPChange:              return WhileUserStands(&Show::ShowHPChange);
    case ChangeCoins:           return WithOutcome(&Show::ShowChangeCoins);
    case ChangeHands:           return WithOutcome(&Show::ShowChangeHands);
    case EgoMirror:             return WhileUserStands(&Show::ShowEgoMirror);

    // Both read the same seResult; giving puts it on the target with the card's first effect,
    // taking puts it on the user with no effect named.
    case GiveStatusEffect:      return ShowStatusOn(m_target, m_response->seResult, firstEffect());
    case TakeStatusEffect:      return ShowStatusOn(m_user, m_response->seResult);
    case FrostBite:             return WithOutcome(&Show::ShowFrostBite);
    case RemoveMyStatusEffectsAllPill:
    case RemoveMyStatusEffectsAll: return WithOutcome(&Show::ShowCleansing);
    case DebuffOff:             return WithOutcome(&Show::ShowDebuffOff);
    case RandomDebuff:          return WhileUserStands(&Show::ShowRandomDebuff);
    case PaladinShield:         return WithOutcome(&Show::ShowPaladinShield);
    case LevelDownSkills:       return WithOutcome(&Show::ShowLevelDownSkills);
    case SkillUp:               return ShowSkillUp();
    case SwordmanLevelup:       return ShowSwordmanLevelup();
    case LevelUp:               return ShowLevelUp();
    case RandomMagic:
    case RandomMagicWithLevel:  return WithOutcome(&Show::ShowRandomMagic);
    case Nothing:               return ShowNothing();

    case DropCards: case GenDice: case GenDiceReverse: case ChangeOneCardToSpecialCard:
    case GenDiceSpecified:      return ShowNewCards();
    case Burn:                  return ShowBurn(m_response->removeCards);
    case SpecialSteal:
    case CardSteal:             return ShowSteal();
    // The rows come from the target's hand as it stands now, unlike ShowSuddenCheck, which peeks
    // at a list recorded in the answer.
    case LookCards:             return ShowPeek(m_target.player->cardHand.GenerateCardTableDataListAll());
    case GiveCards:
    case GiveCardFull:          return WithOutcome(&Show::ShowGiveCards);
    case MakePill:              return WithOutcome(&Show::ShowMakePill);
    case ChangeDiceCardsToRandom: case ChangeSpecialCardsToRandom:
    case ChangeAllCardsToRandom: return ShowChaos();
    case CopyEnemyOneCard:      return ShowCopyCard();
    case SuddenCheck:           return WithOutcome(&Show::ShowSuddenCheck);
    case IncompleteMove:        return WithOutcome(&Show::ShowIncompleteMove);
    case EgoRunaway:            return WithOutcome(&Show::ShowEgoRunaway);
    case ChangeInvDice:         return WithOutcome(&Show::ShowChangeInvDice);
    case RussianRoulette:       return WithOutcome(&Show::ShowRussianRoulette);
    case EgoDuel:               return WithOutcome(&Show::ShowEgoDuel);
    case Shop:
    case HighShop:              return ShowShop();

    case LevelUpBlocks: case LevelDownBlocks: case LevelUpAllBlocks: case ChangeBlockPropsAll:
    case ChangeBlockPropsInMyLine: case ChangeBlockPropsInEnemyLine: case SummonMonsters: case SummonFoods:
    case SummonMagics:          return ShowChangedBlocks();
    case ResetAllBlocks:
    case DeathBlocks:           return ShowWholeBoard();
    case DamageTrap: case FoxTrap: case FirewallTrap:
    case SkullTrap:             return ShowTraps();
    case Reconstruction:        return ShowReconstruction();
    case CaptureFlag:           return WithOutcome(&Show::ShowCaptureFlag);
    case MonsterTame: case Demolition:
    case MonsterGrowth:         return WithOutcome(&Show::ShowBlocksForGain);
    case BlockBase:             return WithOutcome(&Show::ShowBlockBase);
    case BlackOut:              return WhileUserStands(&Show::ShowBlackOut);

    case Return: case MiniPortal: case MovePortal: case ShadowMove: case BrokenPortal:
    case MoveOut:               return WhileUserStands(&Show::ShowOwnMove);
    case SelfJail: case ChaseHunt:
    case ChaseAttack:           return ShowChase();
    case Jail:
    case MovedBlock:            return WithOutcome(&Show::ShowTargetMove);
    case Swap:                  return WithOutcome(&Show::ShowSwap);
    case TimeControl:           return WithOutcome(&Show::ShowTimeControl);
    case ChainSickle:           return WithOutcome(&Show::ShowChainSickle);
    case BrokenJail:            return WhileUserStands(&Show::ShowBrokenJail);
    case CharityTrip:           return WithOutcome(&Show::ShowCharityTrip);
    // The reply member is passed along so that HasMovedToChosenBlock can read it later. Until
    // something answers it, isDone() is false and the caller is told that no block was reached.
    case ElfinStorm:            return MoveToChosenBlock(m_user, m_target, m_card, false, {}, m_hasMovedToChosenBlock);
    case EnergyPortal:          return MoveToChosenBlock(m_user, m_user, m_card, true, {}, m_hasMovedToChosenBlock);
    case WindShoesActive: case PrisonTraining:
    case MagicMove:             return TravelToChosenBlock();

    // A roll is shown by the next state, and a passive card where it fires.
    default:                    return {};
  }
  // clang-format on
}

// When the card is aimed at nobody else, both refreshes reach the same panel.
void CardPresentation::Finish() const {
  m_target.PlayerInfo2D->RefreshInfo();
  m_user.PlayerInfo2D->RefreshInfo();
  m_game.gameUi->ViewUi->DisableCardUseInput(&m_user);
}

// The target's effect is started and not waited for; if it runs longer than the user's, the next
// step begins while it still plays.
Wait CardPresentation::EffectOnBoth(std::string_view onUser, std::string_view onTarget) const {
  m_target.characterEffectInfo.PlayOnce(onTarget);
  return show::Effect(m_user, onUser);
}

// Like ZoomOn, this gives back nothing to await, so the steps after it do not wait for the camera.
void CardPresentation::CameraOn(GamePlayer& player) const {
  m_game.gameCamera->AnimCameraEvent(&player, kCardShot, GameType::Play);
}

void CardPresentation::ZoomOn(GamePlayer& player) const {
  m_game.gameCamera->CameraEvent(&player, CameraActionType::NormalTargetZoomIn, GameType::Play, {});
}

// The lambda borrows the parameters by reference, so Completion has to call it before this method
// returns. The same holds for SlowCoins.
Wait CardPresentation::BoardEffect(GamePlayer& player, std::string_view path) const {
  return Completion([&](Action done) { player.characterEffectInfo.PlayOnceWithEventTime(path, true, done, {}); });
}

Wait CardPresentation::SlowCoins(GamePlayer& player, int amount) {
  return Completion([&](Action done) { player.AddCoin(amount, true, kExchangeSeconds, done); });
}

bool CardPresentation::UserStands() const { return m_user.player->IsAlive(); }

}  // namespace orvane::match
