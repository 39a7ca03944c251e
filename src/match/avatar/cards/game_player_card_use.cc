/*
 * Shows a card being played, from the hand to its outcome. UsePlayerCard tracks and counts the
 * card, then ProcessUsePlayerCard runs the card event of the HUD, finds the display that holds the
 * card and lets CardOutcome act on the use status. A card that is stopped by another card plays
 * that one through UsePlayerCard too, so the whole course can run nested inside itself. The last
 * methods cover a bonus card and a teleport by card.
 */
#include "client/toolbox/timed_calls.h"
#include "match/avatar/cards/card_steps.h"
#include "match/avatar/combat/game_player_motion_helper.h"
#include "match/avatar/game_player.h"
#include "match/hud/cards/card_event.h"
#include "match/hud/cards/selected_player_card_ui.h"
#include "match/hud/game_player_ui_card_event.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/in_game_ui.h"
#include "match/scene/orvane_game.h"
#include "rules/effects/status/status_effect_element.h"
#include "rules/events/card_use_data.h"
#include "rules/events/skill_result.h"

namespace orvane::match {
namespace {

using rules::As;
using rules::CardUseStatus;

constexpr float kGiveWayDelay = 0.2f;
constexpr float kGiveWaySeconds = 0.3f;
constexpr float kComeBackSeconds = 0.2f;

// Starts a whole use of its own and ends when that is over, which is how one card can be shown in
// the middle of another.
Wait PlayByItself(GamePlayer& owner, const rules::CardUseDataPtr& use, AutoUseCardSituation situation) {
  return Completion([&](Action done) { owner.UsePlayerCard(use, situation, done); });
}

/// How a card that lies on a display turns out: it works, it fails, or something steps in and stops it.
class CardOutcome {
 public:
  /// Without a display the card's fate is not shown, but what follows from it is.
  CardOutcome(GamePlayer& user, SelectedPlayerCardUi* display, rules::CardUseDataPtr use)
      : m_user(user), m_game(*user.game), m_display(display), m_use(std::move(use)) {}

  /// The status decides what is shown; an interference without its details shows nothing.
  Routine Show() const {
    // The casts below give null when the details are of another kind than the status says. The
    // cast pointer stays in scope during the wait, so the reference handed to StoppedBy remains
    // valid.
    const rules::CardUseInterferencePtr& cause = m_use->cardUseInterfereceData;
    switch (m_use->cardUseStatus) {
      case CardUseStatus::Success:
      case CardUseStatus::FailWithCardProbability:
      case CardUseStatus::FailWithDead: co_await Verdict(); break;
      case CardUseStatus::FailWithStatusEffect:
        if (const auto status = As<rules::CardUseInterference_StatusEffect>(cause)) co_await StoppedBy(*status);
        break;
      case CardUseStatus::InterfereWithSkill:
        if (const auto skill = As<rules::CardUseInterference_EnemySkill>(cause)) co_await StoppedBy(*skill);
        break;
      case CardUseStatus::InterfereWithIllusionCard:
        if (const auto illusion = As<rules::CardUseInterference_Card_Illusion>(cause))
          co_await StoppedByCard(illusion->cardUseData, AutoUseCardSituation::BlockUseCard);
        break;
      case CardUseStatus::InterfereWithTrickCard:
        if (const auto trick = As<rules::CardUseInterference_Card_Trick>(cause)) co_await StoppedBy(*trick);
        break;
      case CardUseStatus::InterfereWithRiskCard:
        if (const auto risk = As<rules::CardUseInterference_Card_Risk>(cause))
          co_await StoppedByCard(risk->cardUseData, AutoUseCardSituation::RiskBlockUseCard);
        break;
    }
  }

 private:
  // Plays the card's fate on the display. Without one it calls `done` at once, or the routines
  // waiting here would never go on.
  Wait Verdict() const {
    return Completion([&](Action done) {
      if (!m_display) return done();
      m_display->PostAnimSelectedCard(m_use->cardUseStatus, done);
    });
  }

  void LoadFailEffect(std::string_view path) const {
    if (m_display) m_display->LoadCardFailSkillEffect(path);
  }

  // Reads the interference without a check, so call it only from a handler that Show has picked by
  // a cast of those details.
  GamePlayer* Interferer() const { return m_game.FindGamePlayer(m_use->cardUseInterfereceData->interferePN); }

  Routine StoppedBy(const rules::CardUseInterference_StatusEffect& cause) const {
    if (!cause.seElem) co_return;
    // Loaded ahead of the verdict, so that the effect is in place when the card's animation
    // starts.
    if (const auto* preset = cause.seElem->presetData) LoadFailEffect(preset->applyPrefabName);
    co_await Verdict();
  }

  // Of the applied skills only the first counts: it names the caster and the effect, which is
  // looked up for the skin that the caster wears. If there is no skill or no such player, the card
  // gets no verdict here.
  Routine StoppedBy(const rules::CardUseInterference_EnemySkill& cause) const {
    if (!cause.skillResult || cause.skillResult->appliedSkillInfoList.empty()) co_return;
    const rules::AppliedSkill& skill = *cause.skillResult->appliedSkillInfoList.front();
    GamePlayer* caster = m_game.FindGamePlayer(skill.casterPlayerNumber);
    if (!caster) co_return;
    if (skill.skillProp && m_display)
      m_display->LoadCardFailSkillEffect(skill.skillProp->FindPresetDataWithSkinID(caster->player->skinData->skinid));

    const Ref<SelectedPlayerCardUi> display = m_display;
    // The card breaks at the moment when the caster's motion raises OnUseSkill, not after the
    // motion. So Verdict is not used here, and the animation gets an empty callback: the routine
    // waits for the motion alone.
    const auto breakCard = [display](CharacterAnimEvent::EffectType type, auto&&...) {
      if (display && type == CharacterAnimEvent::EffectType::OnUseSkill)
        display->PostAnimSelectedCard(CardUseStatus::InterfereWithSkill, {});
    };
    co_await Completion([&](Action done) {
      caster->playerMotionHelper->PlayMotion(MotionType::Attack, cause.skillResult, {caster, breakCard}, done);
    });
    // A skill paid for with a card spends it after the motion has ended.
    if (cause.spentCardData) co_await ConsumeCard(*caster, cause.spentCardData);
  }

  // The stopped card fades away, the blocker is played in full, and then the stopped card comes
  // back to receive its verdict. A blocker that itself failed changes nothing on the display.
  Routine StoppedByCard(rules::CardUseDataPtr blocker, AutoUseCardSituation situation) const {
    GamePlayer* owner = Interferer();
    if (!owner || !blocker || !blocker->isUseSuccess()) co_return;
    // Not awaited: the blocker starts while this card is still fading, which is done 0.5 s from
    // now.
    if (m_display) m_display->AnimFadeOutCanvasGroup(kGiveWayDelay, 0, kGiveWaySeconds, {});
    co_await PlayByItself(*owner, blocker, situation);
    co_await Completion([&](Action done) {
      if (!m_display) return done();
      m_display->AnimFadeInCanvasGroup(1, kComeBackSeconds, done);
    });
    // Only a card played as BlockUseCard leaves its first effect on the stopped card; a risk card
    // does not.
    if (situation == AutoUseCardSituation::BlockUseCard && blocker->tableData())
      LoadFailEffect(blocker->tableData()->firstEffectPrefab);
    co_await Verdict();
  }

  // Runs in a fixed order: the verdict, the cards that either side gains, then the card that the
  // trickster plays in return. Each part is optional, and without a returned card the routine ends
  // after the gains.
  Routine StoppedBy(const rules::CardUseInterference_Card_Trick& trick) const {
    GamePlayer* trickster = Interferer();
    if (!trickster) co_return;
    if (trick.trickCardTableData) LoadFailEffect(trick.trickCardTableData->firstEffectPrefab);
    co_await Verdict();
    if (trick.ownerAddedCard) co_await HandOpenly(m_user, trick.ownerAddedCard);
    if (trick.enemyAddedCard) co_await HandOpenly(*trickster, trick.enemyAddedCard);
    if (!trick.enemyUseCardData) co_return;

    co_await PlayByItself(*trickster, trick.enemyUseCardData, AutoUseCardSituation::BlockUseCard);
    // No damage result means that the returned card hit nothing, so a message takes the place of
    // the effect and the hit.
    if (!trick.cardUserDamageBR) {
      co_await show::Message(m_game, "InfoEnemyHasNoCards");
      co_return;
    }
    if (trick.trickCardTableData) co_await show::Effect(m_user, trick.trickCardTableData->secondEffectPrefab);
    co_await Hurt(m_user, trick.cardUserDamageBR);
  }

  // The card arrives not yet usable. If the receiver is not the local player it is also revealed,
  // since that hand shows only backs.
  static Routine HandOpenly(GamePlayer& receiver, rules::PlayerCardDataPtr card) {
    co_await GainCards(receiver, {card}, CardAddStatus::NormalAdd, false);
    if (!receiver.isLocalPlayer && card->tableData) co_await show::RevealAdded(*receiver.game, 0, {card});
  }

  GamePlayer& m_user;
  OrvaneGame& m_game;
  Ref<SelectedPlayerCardUi> m_display;
  rules::CardUseDataPtr m_use;
};

// `info` is the routine's own copy, so its end callback can be replaced below to wait for the card
// event, without touching what the caller passed.
Routine ProcessUsePlayerCard(GamePlayer& user, UseCardInfo info) {
  InGameUi& hud = *user.game->gameUi;
  user.PlayerInfo3D->HidePlayerSelecting();
  hud.HideGameMessage();
  // The toll is collected again and again by a card that stays in the hand.
  if (info.autoUseCardSituation != AutoUseCardSituation::PirateToll)
    user.RemoveCardBuffIconsAndEffects({info.playerCardData()});
  co_await Completion([&](Action done) {
    info.onEnd = done;
    user.uiCardEvent->UICardEventUsePlayerCard(info);
  });

  // The user's own display holds the card that the risk card is stopping.
  const bool isBesideOwnCard = info.autoUseCardSituation == AutoUseCardSituation::RiskBlockUseCard;
  const Ref<SelectedPlayerCardUi> display =
      hud.cardHub()->FindSelectedPlayerCardUI(isBesideOwnCard ? user.GetEnemyPlayer() : &user);
  // This display belongs to the other player, who may have no card on it, so it is switched on
  // first. It is put away at the end like the user's own.
  if (display && isBesideOwnCard) display->SetActive(true);
  const CardOutcome outcome(user, display.Get(), info.cardUseData);
  co_await outcome.Show();
  // Status changes follow the outcome, so that icons and effects do not give the result away
  // early.
  user.game->ModifyStatusEffectFXAndUI(info.cardUseData->afterUseCardSuccessSEResult);
  if (display) display->DeactivateObject();
}

// The bonus card is handed over only if the lucky card worked. Card input is disabled after the
// new card has arrived.
Routine ShowBonusCard(GamePlayer& owner, rules::CardUseDataWithBonusPtr bonus) {
  co_await PlayByItself(owner, bonus, AutoUseCardSituation::LuckyCard);
  if (!bonus->isUseSuccess()) co_return;
  co_await Completion([&](Action done) { owner.AddPlayerCard(bonus->addBonusCard, CardAddStatus::NormalAdd, done); });
  owner.game->gameUi->ViewUi->DisableCardUseInput(&owner);
}

// The player is both the one who chooses and the one who moves. Nothing runs in place of the move
// if no block is picked.
Routine TeleportByCard(GamePlayer& player, const tables::ActionCardData& card, bool isTeleportPlayer,
                       Reply<bool> hasMoved) {
  co_await show::Shot(player, CameraActionType::RevertFast);
  co_await MoveToChosenBlock(player, player, card, isTeleportPlayer, {}, std::move(hasMoved));
}

}  // namespace

// Only a missing card ends the call early, by calling `onEnd` at once. The card of a player who is
// no longer alive is tracked as "EmptyOrUnknown", yet it is still counted and shown.
void GamePlayer::UsePlayerCard(rules::CardUseDataPtr cardUseData, int diceNumber, UseCardSituation useCardSituation,
                               AutoUseCardSituation autoUseCardSituation, Action onEnd) {
  const tables::ActionCardData* card = cardUseData ? cardUseData->tableData() : nullptr;
  if (!isAliveInGame || !card) {
    game->AddTrackerElementProcessing(ProcessType::UsePlayerCard, this, "EmptyOrUnknown");
    if (!card) return onEnd();
  } else {
    // A roll is appended to the card's description, ":4" for a 4; 0 means that no die was rolled
    // and adds nothing.
    const std::string roll = diceNumber != 0 ? ":" + std::to_string(diceNumber) : "";
    game->AddTrackerElementProcessing(ProcessType::UsePlayerCard, this, cardUseData->cardData->ToDescString() + roll);
  }
  CountSpentCard(*card);
  CallFuncAfter(
      game, ProcessUsePlayerCard(*this, {std::move(cardUseData), diceNumber, useCardSituation, autoUseCardSituation}),
      std::move(onEnd));
}

void GamePlayer::UsePlayerCard(rules::CardUseDataPtr cardUseData, AutoUseCardSituation situation, Action onEnd) {
  UsePlayerCard(std::move(cardUseData), 0, UseCardSituation::AutoUse, situation, std::move(onEnd));
}

// Any other card than a LuckyCard, or none at all, goes straight to `onEnd`.
void GamePlayer::CheckAndProcessBonusCard(rules::CardUseDataWithBonusPtr bonusCardData, Action onEnd) {
  const tables::ActionCardData* card = bonusCardData ? bonusCardData->tableData() : nullptr;
  if (!card || card->action != tables::CardAction::LuckyCard) return onEnd();
  CallFuncAfter(game, ShowBonusCard(*this, std::move(bonusCardData)), std::move(onEnd));
}

void GamePlayer::ProcessTeleportFromCard(const tables::ActionCardData* cardTableData, bool isTeleportPlayer,
                                         Reply<bool> hasMoved) {
  if (!cardTableData) return hasMoved.Receiver()(false);
  // A reply of its own, because MoveToChosenBlock answers before the hero travels. The result is
  // passed on to `hasMoved` when the whole routine is over, so its receiver may count on the hero
  // having arrived. If no answer was given, it is passed on as false.
  const Reply<bool> arrival;
  CallFuncAfter(game, TeleportByCard(*this, *cardTableData, isTeleportPlayer, arrival),
                {game, [arrival, hasMoved] { hasMoved.Receiver()(arrival.isDone() && *arrival); }});
}

}  // namespace orvane::match
