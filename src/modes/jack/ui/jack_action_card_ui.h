#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "client/widgets/pointer_event_listener.h"
#include "match/hud/cards/action_card_ui.h"
#include "modes/jack/jack_views.h"

namespace orvane::modes {

class DidezovUrazCardUI;

/// What a card is called and does in the Jack modes, which is not what it does on the board: a die's own name and
/// info text, another card's event-mode row; none for a card without such a row.
std::optional<std::pair<std::string, std::string>> JackCardTexts(const tables::ActionCardData& card);

/// One card of the Jack hand. It knows which copy of which card it holds and where it rests in the row, passes the
/// pointer on to the hand, and shows whether it is picked up, playable or about to be played. The hand reuses a fixed
/// set of these: one holds a card while it is active, and is hidden otherwise.
class JackActionCardUI final : public match::ActionCardUI, public JackCardView, public IPointerEventListener {
 public:
  /// What a change of state asks of the card's look; bit flags.
  enum CardInputState : int32_t {
    None = 0,
    ActiveEffect = 2,
    DeselectCard = 4,
    DeselectCardWithAni = 8,
    SelectCardWithAni = 16,
    AbleToUseState = 32,
    Dragging = 64,
  };
  /// The sibling index that draws a picked-up card above its neighbours.
  static constexpr int32_t kSelectedSiblingIndex = 10;

  using ActionCardUI::Hide;
  using ActionCardUI::SetInitPos;

  void Initialize(DidezovUrazCardUI& hand);

  // What it holds.

  void SetCardInfoUI(const tables::ActionCardData& data);
  const tables::ActionCardData* cardData() const override { return IsActive ? actionCardData() : nullptr; }
  int32_t UniqueNumber() const override { return m_uniqueNumber; }
  int32_t CardIndex() const override { return m_cardIndex; }
  void MarkDisabledUse() override { isUseDisableCard = true; }
  bool IsFreeze() const override { return HasStatus(match::CardStatus::Freezed); }
  void SetFreeze(bool isFreeze) override;
  void ExplodeFreezedCard() override { ActionCardUI::ExplodeFreezedCard(); }
  void SetCardIndex(int32_t index) { m_cardIndex = index; }
  void SetUniqueNumber(int32_t number) { m_uniqueNumber = number; }
  bool IsSameCard(uint32_t cardId, int32_t uniqueNum) const;
  /// It holds a dice card.
  bool IsBaseCard() const;
  bool IsPassive() const;
  bool IsSelectable() const { return IsActive && enabled() && isMyTurn; }

  // Its looks.

  void SetState(int32_t state);
  void SelectDeSelectCard(bool isSelect);
  void PlaySelectAnimation(bool isSelect);
  void OnStartTurn();
  void OnEndTurn();
  /// Plays it: the hand's owner hears of it.
  void UseCard();
  void OnRelease();

  // Its movements.

  /// Its place in the row, gone to at once or with a tween.
  void SetInitPos(Vec3 pos, bool isPlayAnim, int32_t siblingIndex);
  /// Comes in from just right of the hand, by way of a preview unless it is quick.
  void Draw(bool isQuick, Vec2 selectableArea, Action onPreviewEnd, Action onEnd);
  /// Puts it back among its siblings where the row wants it.
  void ApplySiblingIndex();
  /// Empties it: hidden, and holding nothing.
  void HideCard(bool hideObject, Action onFinish = {});

  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerDrag() override;

  bool IsActive = false;
  /// Tapped once, and waiting for the second tap.
  bool IsSelected = false;
  bool isMyTurn = false;
  /// The next change of state shows a passive card as usable: the rules are about to play it themselves.
  bool isUseDisableCard = false;
  uint32_t CardID = 0;
  Vec3 cardPosition = kZero3;
  int32_t siblingIndex = 0;

  bool isSelectedShown() const { return m_isSelectedShown; }
  bool isTurnEffectShown() const { return m_isTurnEffectShown; }
  bool isUsableLook() const { return m_isUsableLook; }

 private:
  void SetSelectedImage(bool shown);
  void SetSelectEffect(bool isNormalState);
  void SetTurnEffect(bool shown);
  void RefreshGlow();
  void EnableUsable(bool isUsable);

  Ref<DidezovUrazCardUI> mobjackCardUI;
  /// The card whose description a press put up: the release takes it down, even once the card has left the widget.
  const tables::ActionCardData* m_describedCard = nullptr;
  int32_t m_cardIndex = 0;
  int32_t m_uniqueNumber = 0;
  bool m_isSelectedShown = false;
  bool m_isNormalSelectEffect = true;
  bool m_isTurnEffectShown = false;
  bool m_isUsableLook = true;
};

}  // namespace orvane::modes
