#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/tracked.h"
#include "engine/scene/routine.h"
#include "match/avatar/cards/card_steps.h"
#include "match/avatar/game_player.h"
#include "match/flow/shared_steps.h"
#include "match/hud/cards/in_game_peek_card_ui.h"
#include "match/hud/in_game_ui.h"
#include "match/scene/orvane_game.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/card_attack_args.h"
#include "rules/events/card_board_args.h"
#include "rules/events/card_hand_args.h"
#include "rules/events/card_stat_args.h"
#include "rules/events/responses.h"

namespace orvane::tables {
struct MagicData;
}  // namespace orvane::tables

namespace orvane::match {

/// The changes that concern the player, one after another on the figure and then on the panel.
Routine RunProcessStatusEffect(GamePlayer& player, rules::StatusEffectResultPtr seResult);

/// The effect on the user of a card that drew that magic: a card that may draw any level lists one for each of the
/// three levels. Empty for a magic of another level, or a list too short.
std::string EffectOfRandomMagic(const tables::ActionCardData& card, const tables::MagicData& magic);

/// Shows what one played card has done. Every number comes from the answer of the rules; a card that needs a further
/// choice asks for it here. Each family of cards has a source file of its own.
class CardPresentation final : public Tracked {
 public:
  CardPresentation(GamePlayer& user, std::shared_ptr<const rules::UsePlayerCardResponseEvent> response);

  Routine ShowSuccess();
  Routine ShowFailedProbability();
  /// Whether the seat that a card of chosen blocks moves has reached one, once `ShowSuccess` has ended.
  bool HasMovedToChosenBlock() const { return m_hasMovedToChosenBlock.isDone() && *m_hasMovedToChosenBlock; }

 private:
  using Cards = rules::PlayerCardDataList;

  /// The card's own record in the answer; null when the card had nothing to work on.
  template <class Record>
  const Record* Outcome() const {
    return dynamic_cast<const Record*>(m_response->specialArg.get());
  }
  Routine PresentationOfCard();
  /// A record of that kind gets its presentation, and none gets nothing.
  template <class Record>
  Routine WithOutcome(Routine (CardPresentation::*show)(const Record&)) {
    const Record* outcome = Outcome<Record>();
    return outcome ? (this->*show)(*outcome) : Routine();
  }
  void Finish() const;

  const std::string& firstEffect() const { return m_card.firstEffectPrefab; }
  const std::string& secondEffect() const { return m_card.secondEffectPrefab; }
  const std::string& EffectBySign(int change) const { return change >= 0 ? firstEffect() : secondEffect(); }
  /// Awaits the one on the user.
  Wait EffectOnBoth(std::string_view onUser, std::string_view onTarget) const;
  /// One that plays over the middle of the board, held by that player.
  Wait BoardEffect(GamePlayer& player, std::string_view path) const;
  /// Coins that stay on show for a while, for an exchange that the eye must follow.
  static Wait SlowCoins(GamePlayer& player, int amount);
  static constexpr float kExchangeSeconds = 1;
  /// Whether the user is still alive in the rules; a fallen user's card has nothing more to show.
  bool UserStands() const;
  /// The same card, or nothing once the user has fallen.
  template <class Record>
  Routine WhileUserStands(Routine (CardPresentation::*show)(const Record&)) {
    return UserStands() ? WithOutcome(show) : Routine();
  }
  void CameraOn(GamePlayer& player) const;
  void ZoomOn(GamePlayer& player) const;
  /// Says why the card has nothing to show.
  Routine Explain(std::string_view textKey) const { return show::Message(m_game, textKey); }

  // Attacks.
  Routine ShowDirectAttack(const rules::PlayerActionCardSpecialArg_DirectAttack& attack);
  Routine ShowBurnBlade(const rules::PlayerActionCardSpecialArg_BurnBlade& attack);
  Routine ShowGoldenSword(const rules::PlayerActionCardSpecialArg_GoldenSword& attack);
  Routine ShowStrike(rules::BehaviourResultPtr damage, protocol::DeadType deadType = protocol::DeadType::EnemyAttack);
  Routine ShowSelfDamage();
  Routine ShowBloodsucker();
  Routine ShowBerserk();
  Routine ShowSpentAllGold();
  Routine ShowGangsta();
  Routine ShowThunderStorm();
  Routine ShowCardCountAttack();
  Routine ShowRobbery(const rules::PlayerActionCardSpecialArg_Robbery& robbery);
  Routine ShowShuriken();
  Routine ShowNinjaShuriken();
  Routine ShowIceMageStorm(const rules::PlayerActionCardSpecialArg_IceMageStorm& storm);
  Routine ShowNinjaAssassin(const rules::PlayerActionCardSpecialArg_NinjaAssassin& strike);
  Routine ShowArcherRage(const rules::PlayerActionCardSpecialArg_ArcherRage& rage);

  // Stats, and their exchanges.
  Routine ShowGain();
  Routine ShowAddAPWithCoins();
  Routine ShowGambleCoin();
  Routine ShowGambleAP(const rules::PlayerActionCardSpecialArg_GambleAP& gamble);
  Routine ShowAPChange(const rules::PlayerActionCardSpecialArg_APChange& change);
  Routine ShowHPChange(const rules::PlayerActionCardSpecialArg_HPChange& change);
  Routine ShowChangeCoins(const rules::PlayerActionCardSpecialArg_ChangeCoins& change);
  Routine ShowChangeHands(const rules::PlayerActionCardSpecialArg_ChangeHands& change);
  Routine ShowEgoMirror(const rules::PlayerActionCardSpecialArg_EgoMirror& mirror);
  Routine ExchangeAp(int userChange, int targetChange);
  Routine ExchangeHp(int userHp, int targetHp);
  Routine ExchangeCoins(int userLoses, int targetLoses, int userGains, int targetGains);
  Routine ExchangeHands(Cards userGains, Cards targetGains);

  // Status effects, levels and magic.
  Routine ShowStatusOn(GamePlayer& player, rules::StatusEffectResultPtr seResult, std::string effect = {});
  Routine ShowFrostBite(const rules::PlayerActionCardSpecialArg_FrostBite& frost);
  Routine ShowCleansing(const rules::PlayerActionCardSpecialArg_RemoveMyStatusEffectsAll& cure);
  Routine ShowDebuffOff(const rules::PlayerActionCardSpecialArg_DebuffOff& cure);
  Routine ShowRandomDebuff(const rules::PlayerActionCardSpecialArg_RandomDebuff& debuff);
  Routine ShowPaladinShield(const rules::PlayerActionCardSpecialArg_PaladinShield& shield);
  Routine ShowLevelDownSkills(const rules::PlayerActionCardSpecialArg_LevelDownSkills& loss);
  Routine ShowSkillUp();
  Routine ShowSwordmanLevelup();
  Routine ShowLevelUp();
  Routine ShowRandomMagic(const rules::PlayerActionCardSpecialArg_RandomMagic& draw);
  Routine ShowNothing();

  // Hands.
  Routine ShowNewCards();
  Routine ShowBurn(Cards burnt);
  Routine ShowSteal();
  Routine ShowPeek(InGamePeekCardUi::CardRows hand);
  Routine ShowGift(int handSizeBefore, Cards given);
  Routine ShowGiveCards(const rules::PlayerActionCardSpecialArg_GiveCards& gift);
  Routine ShowMakePill(const rules::PlayerActionCardSpecialArg_MakePill& pills);
  Routine ShowChaos();
  Routine ShowCopyCard();
  Routine ShowSuddenCheck(const rules::PlayerActionCardSpecialArg_SuddenCheck& search);
  Routine ShowIncompleteMove(const rules::PlayerActionCardSpecialArg_IncompleteMove& move);
  Routine ShowEgoRunaway(const rules::PlayerActionCardSpecialArg_EgoRunaway& runaway);
  Routine ShowChangeInvDice(const rules::PlayerActionCardSpecialArg_ChangeInvDice& change);
  Routine ShowRussianRoulette(const rules::PlayerActionCardSpecialArg_RussianRoulette& roulette);
  Routine ReloadForRoulette(GamePlayer& player, Cards removed, Cards added);
  Routine ShowEgoDuel(const rules::PlayerActionCardSpecialArg_EgoDuel& duel);
  Routine ArmForDuel(GamePlayer& player, Cards removed, Cards changed, Cards added);
  Routine ShowShop();
  /// The card that one of this card's values names.
  const tables::ActionCardData* CardNamedByValue(size_t index) const;

  // The board.
  Routine ShowChangedBlocks();
  Routine ShowWholeBoard();
  Routine ShowTraps();
  Routine ShowReconstruction();
  Routine ShowCaptureFlag(const rules::PlayerActionCardSpecialArg_CaptureFlag& capture);
  Routine ShowBlocksForGain(const rules::PlayerActionCardSpecialArg_ChangeBlocks& change);
  Routine ShowBlockBase(const rules::PlayerActionCardSpecialArg_BlockBase& blockade);
  Routine ShowBlackOut(const rules::PlayerActionCardSpecialArg_BlackOut& blackOut);
  Routine LeaveBlockadedPrison(GamePlayer& player, rules::EscapePrisonDataPtr escape);

  // Moves.
  Routine ShowOwnMove(const rules::PlayerActionCardSpecialArg_Move& move);
  Routine ShowChase();
  Routine ShowTargetMove(const rules::PlayerActionCardSpecialArg_Move& move);
  Routine ShowSwap(const rules::PlayerActionCardSpecialArg_Swap& swap);
  Routine ShowTimeControl(const rules::PlayerActionCardSpecialArg_TimeControl& rewind);
  Routine TeleportBoth(rules::TeleportResultPtr ofUser, rules::TeleportResultPtr ofTarget);
  Routine ShowChainSickle(const rules::PlayerActionCardSpecialArg_ChainSickle& sickle);
  Routine ShowBrokenJail(const rules::PlayerActionCardSpecialArg_BrokenJail& breakOut);
  Routine ShowCharityTrip(const rules::PlayerActionCardSpecialArg_CharityTrip& trip);
  Routine TravelToChosenBlock();

  OrvaneGame& m_game;
  std::shared_ptr<const rules::UsePlayerCardResponseEvent> m_response;
  const tables::ActionCardData& m_card;
  GamePlayer& m_user;
  /// The user, for a card that is aimed at nobody else.
  GamePlayer& m_target;
  Reply<bool> m_hasMovedToChosenBlock;
};

}  // namespace orvane::match
