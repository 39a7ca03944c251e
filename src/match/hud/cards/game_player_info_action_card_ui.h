#pragma once

#include <vector>

#include "core/lists.h"
#include "match/fwd.h"
#include "match/hud/cards/player_action_card_ui.h"

namespace orvane::match {

class SelectedPlayerCardUi;

/// One player's hand. A first tap raises a card and a second one plays it, as does dragging it out of the hand.
/// An opponent's hand is only a row of backs, except to a spectator.
class GamePlayerInfoActionCardUi final : public Component {
 public:
  enum class State { TurnStart, AfterUseCard, OneMoreTurn, TurnEnd };
  using Cards = rules::PlayerCardDataList;

  /// All the views that it will ever show.
  std::vector<Ref<PlayerActionCardUi>> CardUis;
  /// Holds the cards. The HUD shrinks it between turns.
  Ref<Node> CardListTrasform;
  /// Answers whether the choice was taken; if not, the card goes back.
  Callback<bool(const rules::PlayerCardDataPtr&)> onSelectCard;
  Callback<void(bool enter, PlayerActionCardUi* card)> onShowBlockGuide;
  bool enableUseInput = false;

  void Init(GamePlayer* player);

  // What it shows, from left to right; nothing for a row of backs.
  const std::vector<Ref<PlayerActionCardUi>>& playerHands() const { return m_hand; }
  int GetCardListCount() const { return Count(m_hand); }
  /// The backs that a hand of hidden faces shows.
  int GetShownBackCount() const;
  /// Every back of the row, shown or not.
  const std::vector<Ref<Node>>& backs() const { return m_backs; }
  /// A card stands out of the row to be read or played.
  bool hasRaisedCard() const { return static_cast<bool>(m_currentSelectedCard); }
  /// A finger rests on one of its cards, usable or not, without carrying it off: the player is reading it.
  bool isCardHeld() const;
  std::vector<uint32_t> GetCardIDList() const;
  /// Whether it shows these cards, in any order.
  bool CheckCards(const std::vector<uint32_t>& ruleCardIDs) const;
  std::string GetCardLog() const;
  State currentState() const { return m_state; }

  // The turn.
  void Turn();
  void TurnEscapePrison() { Turn(); }
  void ReadyToAttackMonster() { Turn(); }
  void WaitToAttackMonster() { DisableCardUseInput(); }
  void DisableCardUseInput() { enableUseInput = false; }
  void TurnEnd();
  void TimeOverCardSelect() { DisablePlayerCardsForceAll(); }
  /// Puts every card down, with none marked as playable.
  void DisablePlayerCardsForceAll() { EnableCardsToControl(false); }
  void DisablePlayerCardsTurnEffectAll();
  /// False when the choice was not taken.
  bool UseCard(PlayerActionCardUi& card);
  bool UseLastUsableCard();
  void BlindPlayerCard(bool blind);

  // The pointer.
  void OnPointerDown(PlayerActionCardUi& card);
  void OnPointerDrag();
  void OnPointerUp();

  // Changes. Each switches the input off while it is shown, and calls its completion once.
  void SetStartCards(const Cards& cards);
  /// The input stays off.
  void PlayerCardsUsed(const UseCardInfo& info, SelectedPlayerCardUi* display);
  void PlayerCardsAdded(Cards cards, bool isAbleToUseCardAfterAdded, CardAddStatus style, Action onEnd);
  void PlayerCardsRemoved(const Cards& cards, RemoveCardReason reason, Action onEnd);
  void PlayerAllCardsRemoved(Action onEnd);
  /// Each target turns into the new card at its place in the other list.
  void PlayerCardChanged(const Cards& targetCards, const Cards& newCards, Action onEnd);
  void PlayerAllCardsChanged(const Cards& newCards, Action onEnd);
  void PlayerCardsStatusChanged(const Cards& cards, CardStatus status, Action onEnd);
  void PlayerCardsStatusReseted(Action onEnd);
  void PlayerCardExplodeFreezedCard(const rules::PlayerCardDataPtr& card, Action onEnd);

  void Build(theme::Kit& ui, bool localPlayer);

 private:
  /// A card under the finger.
  struct Grip {
    Ref<PlayerActionCardUi> card;
    float pressTime = 0;
    Vec2 pressPosition{0};
    /// It was raised before this press, so that a tap plays it.
    bool wasRaised = false;
    bool isDragged = false;
    bool isInside = true;
  };

  void BuildCards(theme::Kit& ui);
  void BuildBacks(theme::Kit& ui);

  // The row.
  Vec3 GetCardPos(int place, int count) const;
  bool IsInSelectableArea(Vec2 position) const;
  /// `moving` gets its place without going there; the place of `excluded` closes.
  void ArrangeHands(const PlayerActionCardUi* moving, const PlayerActionCardUi* excluded);
  void ArrangeAllHands() { ArrangeHands(nullptr, nullptr); }
  /// Gives the way the row moved along to keep within its room, which the raised card goes with.
  float MoveOtherCardsOutward(const PlayerActionCardUi& selected);
  void RefreshPlayerHandCounter();
  void ShowBacks(int count);
  void RefreshTutorialArrow();

  // Choosing.
  bool IsUsable(const PlayerActionCardUi& card) const;
  bool TakesInput() const;
  void EnableCardsToControl(bool enable);
  /// Lets go of whatever is raised or held, and lays the row out afresh.
  void PutDown();
  void RefreshLooks();
  void SelectCard(PlayerActionCardUi& card);
  void OnCardCrossedEdge();
  void CantUseCard();

  // Changing.
  PlayerActionCardUi* FindCard(const rules::PlayerCardDataPtr& card) const;
  PlayerActionCardUi* AddCardToHand(const rules::PlayerCardDataPtr& card);
  void RemoveCardFromHand(PlayerActionCardUi& card);
  void Recycle(PlayerActionCardUi& card, RemoveCardReason reason, Action onHidden = {});
  void SortCards();
  /// Gives the action that ends the change.
  Action BeginChange(Action onEnd);
  void DrawCard(PlayerActionCardUi& card, bool isQuick, Action onEnd);
  void AddSeparately(const Cards& cards, CardAddStatus style, Action onEnd);
  void AddWhenDrawn(const Cards& cards, bool isAbleToUseCardAfterAdded, CardAddStatus style, Action onEnd);
  void AddSameTime(const Cards& cards, Action onEnd);

  Ref<GamePlayer> m_player;
  bool m_isOwnSide = false;
  /// The local player's hand, or any hand to a spectator.
  bool m_showsFaces = false;
  bool m_isMyTurn = false;
  bool m_marksPlayable = false;
  bool m_isDrawing = false;
  State m_state = State::TurnEnd;
  std::vector<Ref<PlayerActionCardUi>> m_hand;
  std::vector<Ref<PlayerActionCardUi>> m_preCreatedCardPool;
  Ref<PlayerActionCardUi> m_currentSelectedCard;
  Grip m_grip;
  Signal<> m_onDrawEnd;

  std::vector<Ref<Node>> m_backs;
  Ref<Node> tutorialArrow;
  Ref<ui::Group> cardDisable;
  Tween m_noticeFade;
};

}  // namespace orvane::match
