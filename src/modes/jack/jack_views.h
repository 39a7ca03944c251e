#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/callback.h"
#include "core/enum.h"
#include "core/ref.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

// What the Jack engine asks of the widgets that show a match. The widgets of `modes/jack/ui` implement these; the
// engine holds them by `ViewRef`, and runs without them where a step has nothing to show.

namespace orvane::tables {
struct ActionCardData;
struct BuffIconData;
}  // namespace orvane::tables
namespace orvane::match {
class SelectedPlayerCardUi;
}

namespace orvane::modes {

/// A weak reference to a component through one of its interfaces: empty once the component is destroyed.
template <class View>
class ViewRef {
 public:
  ViewRef() = default;
  ViewRef(std::nullptr_t) {}
  template <class C>
    requires std::derived_from<C, Component> && std::derived_from<C, View>
  ViewRef(C* component) : m_component(component), m_view(component) {}

  View* Get() const { return m_component ? m_view : nullptr; }
  explicit operator bool() const { return static_cast<bool>(m_component); }
  /// Throws `DeadReference` when the component has gone.
  View* operator->() const {
    m_component.operator->();
    return m_view;
  }
  /// The component itself, for its node.
  Component* component() const { return m_component.Get(); }

  /// The first component of `node` that has this view; empty when none has, or there is no node.
  static ViewRef On(const Node* node) {
    if (!node) return {};
    for (Component* component : node->components()) {
      if (auto* view = dynamic_cast<View*>(component)) return ViewRef(component, view);
    }
    return {};
  }

 private:
  ViewRef(Component* component, View* view) : m_component(component), m_view(view) {}

  Ref<Component> m_component;
  View* m_view = nullptr;
};

/// The short pop-ups above a seat.
ORVANE_ENUM(VadoruvStateType, int32_t, Attack = 0, Health = 1, Damage = 2, CardSelect = 3, CardGet = 4, Wifi = 5,
            None = 6);

/// How new cards come into the hand.
ORVANE_ENUM(CardAddStatus, int32_t, NormalDraw = 0, QuickDraw = 1, NormalAdd = 2);

/// One card of the local hand, as the engine sees it.
class JackCardView {
 public:
  virtual const tables::ActionCardData* cardData() const = 0;
  virtual int32_t UniqueNumber() const = 0;
  /// Its place in the row.
  virtual int32_t CardIndex() const = 0;
  /// The card is played by the rules rather than by the player, as a doll that fires.
  virtual void MarkDisabledUse() = 0;
  /// The monster's frost holds the card until it is played.
  virtual bool IsFreeze() const = 0;
  virtual void SetFreeze(bool isFreeze) = 0;
  /// The frost bursts as the frozen card is played.
  virtual void ExplodeFreezedCard() = 0;

 protected:
  ~JackCardView() = default;
};

/// What the hand reports to the engine.
struct JackHandCallbacks {
  /// The local player has played this card.
  Callback<void(JackCardView& card)> onUseActionCard;
  /// A played card's presentation has ended for the seat.
  Callback<void(const tables::ActionCardData& card, int32_t seatIdx)> onEndCardAction;
  /// An attack die's presentation has ended for the seat.
  Callback<void(int32_t seatIdx, int32_t diceNumber)> onEndAttackDiceAction;
  /// A card is held down, with its description; and let go.
  Callback<void(const tables::ActionCardData& card, const std::string& text)> onPressCard;
  Callback<void(const tables::ActionCardData& card)> onReleaseCard;
  /// A card has been picked up.
  Callback<void(const tables::ActionCardData& card)> onSelectCardAction;
};

/// The local player's hand, which also shows the card that each seat plays.
class JackHandView {
 public:
  using CardTest = std::function<bool(const JackCardView&)>;

  virtual void Initialize(JackHandCallbacks callbacks, int32_t maxPlayerCount) = 0;
  /// The display of the cards that a seat plays.
  virtual void SetSelectedPlayerCardUI(int32_t seatIdx, match::SelectedPlayerCardUi* display) = 0;
  virtual void Release() = 0;
  /// Forgets the display of a seat that has left.
  virtual void Release(int32_t seatIdx) = 0;
  /// Whether a seat has a display to show its cards in; without one, nothing that it plays is shown.
  virtual bool HasSelectedPlayerCardUI(int32_t seatIdx) const = 0;

  /// Card use is refused while the time-over plays a card.
  virtual bool IsTimeOver() const = 0;
  virtual void SetTimeOver(bool isTimeOver) = 0;
  /// Set before a draw or add sequence, and cleared by the hand at its end.
  virtual bool IsDrawingCards() const = 0;
  virtual void SetDrawingCards(bool isDrawingCards) = 0;
  virtual bool EnableUseInput() const = 0;
  virtual void SetEnableUseInput(bool enable) = 0;

  virtual void UpCards() = 0;
  virtual void DownCards() = 0;
  virtual void OneMoreTurn() = 0;
  virtual void EnableCardsToControl(bool isEnable) = 0;
  virtual void ArrangeAllHands() = 0;
  /// A line of the Etc texts above the hand for a while.
  virtual void ShowCardText(std::string_view textKey, float seconds) = 0;
  virtual void HandleCanNotSelectCard(std::string_view textKey) = 0;

  /// The first active card that passes; null when none does.
  virtual JackCardView* FindCard(const CardTest& test) = 0;
  JackCardView* FindCard(uint32_t cardId, int32_t uniqueNumber);
  virtual int32_t GetHandCardNum() const = 0;

  /// The opening hand, or a hand laid out anew.
  virtual void InitializeDrawFirst(const std::vector<uint32_t>& cardIds) = 0;
  /// `uniqueNumbers` pairs with `cards` by position.
  virtual void AddPlayerCards(const std::vector<const tables::ActionCardData*>& cards,
                              const std::vector<int32_t>& uniqueNumbers, bool isAbleToUseCardAfterAdded,
                              CardAddStatus cardAddStatus, Action onEnd) = 0;
  virtual void RemoveCardFromHand(int32_t cardIdx, Action onFinish) = 0;
  /// Takes out a card that leaves without flying to its seat, as one that the timer or a catch-up plays, and closes
  /// the row behind it.
  void TakeOutOfRow(JackCardView& card);
  virtual void RemoveCardAll() = 0;
  virtual void DestroyHandCardOne(JackCardView& card, Action onEnd) = 0;
  /// The monster's dice chaos: every die of the hand becomes `randomCard`; `onEnd` once the hand shows it.
  virtual void GiveChaosHandCards(const tables::ActionCardData& randomCard, float showCardTime, Action onEnd) = 0;
  /// The monster's great chaos: a full hand of `defaultCard`; `onEnd` once the hand shows it.
  virtual void GreatChaos(float showCardTime, const tables::ActionCardData& defaultCard, Action onEnd) = 0;

  // Each of these ends with `onEndCardAction` for the seat, or `onEndAttackDiceAction`.

  /// A card of the local hand goes to the seat's display.
  virtual void UseActionCardLocal(int32_t seatIdx, JackCardView& card, int32_t diceNum) = 0;
  virtual void UseAttackDiceLocal(int32_t seatIdx, JackCardView& card, int32_t diceNum) = 0;
  virtual void UseFailedShieldCardLocal(int32_t seatIdx, JackCardView& card) = 0;
  /// Another seat's card, or one that no widget of the hand shows.
  virtual void ExecuteDiceCardEvent(const tables::ActionCardData& card, int32_t seatIdx, int32_t diceNum) = 0;
  virtual void ExecuteOnlyDiceAttackDiceEvent(const tables::ActionCardData& card, int32_t seatIdx, int32_t diceNum) = 0;
  virtual void ExecuteCardEvent(const tables::ActionCardData& card, int32_t seatIdx) = 0;
  virtual void ExecuteCardFailedEvent(const tables::ActionCardData& card, int32_t seatIdx) = 0;
  /// Without presentation: the end callback comes at once.
  virtual void ExecuteImmediatelyDiceCardEvent(const tables::ActionCardData& card, int32_t seatIdx) = 0;
  virtual void ExecuteImmediatelyAttackDiceEvent(int32_t seatIdx, int32_t diceNum) = 0;

  virtual void FadeOut() = 0;
  virtual void HideDiceForCards() = 0;
  virtual void HideDiceForCard(int32_t seatIdx) = 0;

 protected:
  ~JackHandView() = default;
};

/// The look of a jack-hit reward card.
struct JackRewardCard {
  std::string caption;
  const tables::ActionCardData* card = nullptr;
  /// The back to show in place of the card's own; empty for its own.
  std::string backSprite;
};

/// The frame of a Jack mode's HUD, as the engine uses it.
class JackHudView {
 public:
  virtual void AddJackHitReward(int32_t index, const JackRewardCard& reward) = 0;
  virtual void HideJackHitRewards() = 0;
  /// Fades the reward cards in, holds them for the duration and fades them out; it ends when the hold does.
  virtual Routine CorShowJackHitReward(float duration) = 0;
  virtual void ShowMessage(const std::string& message, float firstHideTime) = 0;
  virtual void ShowMessageByKey(std::string_view textKey, float firstHideTime, bool isAnim) = 0;
  virtual void HideMessage() = 0;
  virtual void SetActiveDisconnectImage(bool setActive) = 0;
  /// The result panel, with the end animation.
  virtual void EndGame(bool isWinLose) = 0;

 protected:
  ~JackHudView() = default;
};

/// The widgets of one seat: its name and emoticons, its stats, its state pop-ups and its buff icons.
class JackSeatView {
 public:
  virtual void Initialize() = 0;
  /// The widget follows `target` on screen; the head group follows `headTarget` once the seat has started.
  virtual void SetFollowTarget(Node* target) = 0;
  virtual void StartFixUIs(Node* headTarget) = 0;
  /// How high the head group stands on the screen, leaving out its offset.
  virtual float HeadHeight() const = 0;
  /// Raises the head group by `up` from where it would stand, so that a row of seats can be put level.
  virtual void SetHeadOffset(float up) = 0;
  virtual void SetActivePlayerInfoUI(bool setActive) = 0;
  virtual void SetActiveApHp(bool setActive) = 0;
  /// Where the cards that the seat plays are shown, with its dice.
  virtual match::SelectedPlayerCardUi* SelectedPlayerCardUI() = 0;

  virtual void SetHpText(int32_t hp) = 0;
  virtual void SetApText(int32_t ap) = 0;
  virtual void SetColorHpApGray(bool isGray) = 0;
  virtual Color NameColor() const = 0;
  virtual void SetNameColor(Color color) = 0;

  virtual void ShowCriticalBuff(int32_t criDmgMultiplier) = 0;
  virtual void HideCriticalBuff() = 0;
  virtual void SetActiveBuffUI(bool isActive) = 0;
  virtual void SetDebuffIconData(const tables::BuffIconData* buffIconData, int32_t turnCount,
                                 const std::string& desc) = 0;
  virtual void UpdateDebuffText(const std::string& turnText, const std::string& desc) = 0;
  virtual void DisableDebuffIcon() = 0;
  /// The debuff icon flashes as its status acts.
  virtual void PlayDebuffFX() = 0;

  /// `onShowMvp` comes only for the MVP, once its mark shows.
  virtual void ShowMVP(int32_t damage, bool isMvp, Action onShowMvp) = 0;

  /// A pop-up with a value, for a while; `onEnd` when it hides.
  virtual void ShowState_Duration(VadoruvStateType stateType, float displayDuration, const std::string& itemValue,
                                  Action onEnd) = 0;
  /// The state that comes back after every timed pop-up.
  virtual void ShowState_Continuous(VadoruvStateType stateType) = 0;
  /// Shown until hidden, without becoming the continuous state.
  virtual void ShowState_Ignore(VadoruvStateType stateType) = 0;
  /// `None` ends the continuous state.
  virtual void HideState(VadoruvStateType stateType) = 0;
  virtual void ClearState() = 0;

 protected:
  ~JackSeatView() = default;
};

}  // namespace orvane::modes
