/*
 * Declares the front through which card changes of one seat reach the HUD. Each event method takes
 * a change and a completion, either bare or inside an info struct, and hud() finds the receiver.
 * The info types are only declared here, so code that fills one needs its full definition.
 */
#pragma once

#include "core/callback.h"
#include "core/ref.h"
#include "match/fwd.h"
#include "rules/fwd.h"

namespace orvane::match {

class InGameUi;
// With no base stated, a scoped enum rests on int, and its definition must agree with that.
enum class CardAddStatus;
struct ChangeCardInfo;
struct ChangeStatusCardInfo;
struct RemovedCardInfo;
struct UseCardInfo;

/// Shows the changes of one seat's hand. Without a HUD, or with nothing to show, a completion runs at once.
class GamePlayerUICardEvent {
 public:
  GamePlayerUICardEvent(OrvaneGame* game, GamePlayer* player);

  void UICardEventAddPlayerCards(const rules::PlayerCardDataList& cards, Action onEnd, bool isAbleToUseCardAfterAdded,
                                 CardAddStatus cardAddStatus);
  void UICardEventUsePlayerCard(const UseCardInfo& info);
  void UICardEventRemovePlayerCards(const RemovedCardInfo& info);
  void UICardEventRemovePlayerAllCards(Action onEnd);
  void UICardEventChangePlayerCard(const ChangeCardInfo& info);
  void UICardEventChangePlayerAllCards(const rules::PlayerCardDataList& cards, Action onEnd);
  void UICardEventChangeStatusPlayerCard(const ChangeStatusCardInfo& info);
  void UICardEventResetPlayerCardsStatus(Action onEnd);
  void UICardEventExplodeFreezedCard(const rules::PlayerCardDataPtr& card, Action onEnd);

 private:
  InGameUi* hud() const;

  // May be null, which hud() treats as having no HUD.
  Ref<OrvaneGame> m_game;
  Ref<GamePlayer> m_player;
};

}  // namespace orvane::match
