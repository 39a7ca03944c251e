#pragma once

#include "client/widgets/pointer_event_listener.h"
#include "match/hud/cards/action_card_ui.h"

namespace orvane::match {

class GamePlayerInfoActionCardUi;

/// One card of a hand in a board match. It passes the pointer on to that hand.
class PlayerActionCardUi final : public ActionCardUI, public IPointerEventListener {
 public:
  /// These open and close the long description, for a card that has one.
  Signal<const tables::ActionCardData*> onPress;
  Signal<const tables::ActionCardData*> onRelease;

  const rules::PlayerCardDataPtr& playerCardData() const { return m_data; }
  void SetCardData(rules::PlayerCardDataPtr cardData);
  /// It counts as the new card at once, and looks like it at `onEnd`.
  void ChangeInto(rules::PlayerCardDataPtr cardData, Action onEnd);
  bool Shows(const rules::PlayerCardDataPtr& card) const { return m_data && card && m_data->IsSameCard(*card); }
  void OnRelease() { Describe(onRelease); }

  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerDrag() override;

 private:
  GamePlayerInfoActionCardUi& hand() const;
  void Describe(const Signal<const tables::ActionCardData*>& signal) const;

  rules::PlayerCardDataPtr m_data;
};

/// Lies above the cards of a hand. Where they overlap, a press goes to the one whose middle is nearest.
class CardPointerEventListener final : public PointerEventListener {
 public:
  void OnPointerDown(const ui::PointerEvent& event) override;
};

}  // namespace orvane::match
