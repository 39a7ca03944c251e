#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/theme/kit.h"
#include "modes/jack/jack_views.h"

namespace orvane::ui {
class Group;
}

namespace orvane::modes {

class JackActionCardUI;

/// The local player's hand in both Jack modes, and the presenter of the card that every seat plays. It lays its cards
/// out in a row, raises them in the player's turn and lowers them otherwise, turns a second tap or a drag out of the
/// hand into a card's use, and shows cards that are drawn, added, destroyed or replaced. The manager keeps the real
/// hand and says what to show; the hand only knows which card a touch means.
class DidezovUrazCardUI final : public Component, public JackHandView {
 public:
  /// How `ArrangeHands` treats the card it names; bit flags, of which `None` is 1.
  enum ArrangeOption : int32_t { None = 1, ExcludeTargetCard = 2, ThisCardIsMovingNow = 4, DontUseAnimation = 8 };

  /// More than any hand holds, so that a great chaos can fill every one.
  static constexpr int32_t kCardWidgetCount = 8;
  static constexpr Vec3 overStateAddPos{0, 58, 0};
  static constexpr float overStateScale = 1;
  static constexpr float cardAnimTime = 0.2f;
  /// Neighbours overlap by a tenth of a card.
  static constexpr float cardShowRate = 0.9f;
  /// The hand area while lowered.
  static constexpr float cardScale = 0.9f;
  static constexpr float cardMoveTime = 0.25f;
  static constexpr float cardMoveY = -80;
  static constexpr const char* kPath = "UI/Mobjack/DidezovUrazCardUI";

  void Build(theme::Kit& ui);

  // JackHandView.

  void Initialize(JackHandCallbacks callbacks, int32_t maxPlayerCount) override;
  void SetSelectedPlayerCardUI(int32_t seatIdx, match::SelectedPlayerCardUi* display) override;
  void Release() override;
  void Release(int32_t seatIdx) override;
  bool HasSelectedPlayerCardUI(int32_t seatIdx) const override;

  bool IsTimeOver() const override { return m_isTimeOver; }
  void SetTimeOver(bool isTimeOver) override { m_isTimeOver = isTimeOver; }
  bool IsDrawingCards() const override { return isDrawingCards; }
  void SetDrawingCards(bool drawing) override { isDrawingCards = drawing; }
  bool EnableUseInput() const override;
  void SetEnableUseInput(bool enable) override;

  void UpCards() override;
  void DownCards() override;
  void OneMoreTurn() override;
  void EnableCardsToControl(bool isEnable) override;
  void ArrangeAllHands() override { ArrangeAllHands(nullptr); }
  void ShowCardText(std::string_view textKey, float seconds) override;
  void HandleCanNotSelectCard(std::string_view textKey) override;

  JackCardView* FindCard(const CardTest& test) override;
  using JackHandView::FindCard;
  int32_t GetHandCardNum() const override;

  void InitializeDrawFirst(const std::vector<uint32_t>& cardIds) override;
  void AddPlayerCards(const std::vector<const tables::ActionCardData*>& cards,
                      const std::vector<int32_t>& uniqueNumbers, bool isAbleToUseCardAfterAdded,
                      CardAddStatus cardAddStatus, Action onEnd) override;
  void RemoveCardFromHand(int32_t cardIdx, Action onFinish) override;
  void RemoveCardAll() override;
  void DestroyHandCardOne(JackCardView& view, Action onEnd) override;
  void GiveChaosHandCards(const tables::ActionCardData& randomCard, float showCardTime, Action onEnd) override;
  void GreatChaos(float showCardTime, const tables::ActionCardData& defaultCard, Action onEnd) override;

  void UseActionCardLocal(int32_t seatIdx, JackCardView& view, int32_t diceNum) override;
  void UseAttackDiceLocal(int32_t seatIdx, JackCardView& view, int32_t diceNum) override;
  void UseFailedShieldCardLocal(int32_t seatIdx, JackCardView& view) override;
  void ExecuteDiceCardEvent(const tables::ActionCardData& card, int32_t seatIdx, int32_t diceNum) override;
  void ExecuteOnlyDiceAttackDiceEvent(const tables::ActionCardData& card, int32_t seatIdx, int32_t diceNum) override;
  void ExecuteCardEvent(const tables::ActionCardData& card, int32_t seatIdx) override;
  void ExecuteCardFailedEvent(const tables::ActionCardData& card, int32_t seatIdx) override;
  void ExecuteImmediatelyDiceCardEvent(const tables::ActionCardData& card, int32_t seatIdx) override;
  void ExecuteImmediatelyAttackDiceEvent(int32_t seatIdx, int32_t diceNum) override;

  void FadeOut() override;
  void HideDiceForCards() override;
  void HideDiceForCard(int32_t seatIdx) override;

  // Called by its cards.

  void OnSelectCard(int32_t cardIdx);
  void OnDragCard(JackActionCardUI& card);
  void OnPointerUp(JackActionCardUI& card);
  void OnPressCard(const tables::ActionCardData& card);
  void OnReleaseCard(const tables::ActionCardData& card);
  /// Refused while the time-over plays a card.
  void UseCard(JackActionCardUI& card);
  /// The card has been played: the manager hears of it.
  void OnUseActionCard(JackActionCardUI& card);
  /// Puts every card down and closes the catcher around them.
  void DeselectCardAll();

  // The row.

  Vec3 GetCardPos(int32_t index, int32_t handCount) const;
  bool IsInSelectableArea(Vec2 localPos) const;
  void ArrangeAllHands(JackActionCardUI* deselectCard);
  void ArrangeHands(int32_t cardIdx, int32_t options);
  void MoveOtherCardsOutward(JackActionCardUI& selectedCard);
  void ShakeAllCards();

  /// The widgets, in their fixed order; those that hold a card are active.
  const std::vector<Ref<JackActionCardUI>>& actionCardUIs() const { return m_actionCardUIs; }
  /// The active ones, from left to right.
  std::vector<JackActionCardUI*> CardsInRow() const;
  JackActionCardUI* CardAt(int32_t cardIdx) const;
  bool isUpCard() const { return m_isUpCard; }
  /// Moves the hand's notice to that point of the screen, so far inside it, for a mode whose heroes stand over the
  /// hand; a longer notice wraps at `maxWidth`.
  void PlaceCardText(Vec2 point, Vec2 offset, float maxWidth);
  bool isCardTextShown() const;
  const std::string& cardTextShown() const;

 private:
  using Cards = std::vector<const tables::ActionCardData*>;

  /// Where a new card goes in the row; null when every widget is taken.
  JackActionCardUI* SortAfterAddNewcard(const tables::ActionCardData& card);
  Routine CorDrawFirst(int32_t count);
  Routine CorAddCards(Cards cards, std::vector<int32_t> uniqueNumbers, bool isAbleToUseCardAfterAdded,
                      CardAddStatus status, Action onEnd);
  Routine CorShowCardText(std::string text, float seconds);
  Routine CorChaos(const tables::ActionCardData* card, float showCardTime, bool isGreat, Action onEnd);
  /// The first steps of the three local forms of a card's use: the card flies to the seat's display.
  void FlyToDisplay(int32_t seatIdx, JackActionCardUI& card, Action onArrived);
  void OnEndSelectCardAnim(int32_t seatIdx, const tables::ActionCardData& card);
  void OnEndSelectAttackDiceAnim(int32_t seatIdx, int32_t diceNum);
  match::SelectedPlayerCardUi* Display(int32_t seatIdx) const;
  void ShowCloseTab(bool shown);
  void EndDrawing(bool isAbleToUseCardAfterAdded, const Action& onEnd);

  JackHandCallbacks m_callbacks;
  std::vector<Ref<JackActionCardUI>> m_actionCardUIs;
  std::vector<Ref<match::SelectedPlayerCardUi>> selectedPlayerCardUIs;
  Ref<ui::Group> canvasGroup;
  Ref<Node> cardSlotRectTm;
  Ref<Node> closeTab;
  Ref<Node> m_cardTextPill;
  Ref<ui::Label> cardText;
  float realWidthOfCard = 0;
  Vec2 cardSelectableArea{0};
  Vec3 initAnchoredPosition = kZero3;
  Vec3 targetAnchoredPosition = kZero3;
  float deltaScale = 0;
  int32_t uniqueCardNum = 0;
  bool m_isTimeOver = false;
  bool isDrawingCards = false;
  bool m_isUpCard = false;
  bool isDragDone = false;
  bool isPressed = false;
  bool currentIsInSelectableArea = true;
  float pressedTime = 0;
  Vec2 pressMousePos{0};
  std::vector<uint32_t> m_firstDrawCardIds;
};

}  // namespace orvane::modes
