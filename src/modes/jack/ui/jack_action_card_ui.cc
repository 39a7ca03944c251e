#include "modes/jack/ui/jack_action_card_ui.h"

#include <utility>

#include "client/assets/client_tables.h"
#include "modes/jack/ui/didezov_uraz_card_ui.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::modes {
namespace {

/// A drawn card starts this far right of the hand area.
constexpr float kDrawStartOffset = 100;
constexpr Vec3 s_previewPos{50, 450, 0};

bool HasFlag(int32_t value, int32_t check) { return (value & check) == check; }

}  // namespace

std::optional<std::pair<std::string, std::string>> JackCardTexts(const tables::ActionCardData& card) {
  // A die moves nobody here: it adds its roll to the side's total, which its faces show.
  if (card.isDiceCard()) return std::pair(Etc(card.nameAlias), Etc(card.cardInfoAlias));
  const tables::EventModeTable* table = Tables().eventModeTable();
  const tables::MobjackActionCard* modeCard = table ? table->GetActionCard(card.id) : nullptr;
  if (!modeCard) return std::nullopt;
  return std::pair(Etc(modeCard->nameAlias), Etc(modeCard->cardInfoAlias, modeCard->actionValues));
}

void JackActionCardUI::Initialize(DidezovUrazCardUI& hand) {
  mobjackCardUI = &hand;
  siblingIndex = node()->siblingIndex();
  SetSelectedImage(false);
  SetTurnEffect(false);
}

void JackActionCardUI::SetCardInfoUI(const tables::ActionCardData& data) {
  SetCardInfo(&data);
  IsActive = true;
  CardID = data.id;
  // The face bears the card's name in this mode over its picture, which for a die is the faces that it can roll; what
  // the card does is said while it is held.
  const auto texts = JackCardTexts(data);
  SetFaceTexts(texts ? texts->first : Etc(data.nameAlias), {});
}

void JackActionCardUI::SetFreeze(bool isFreeze) {
  if (isFreeze == IsFreeze()) return;
  if (isFreeze) return ChangeStatus(match::CardStatus::Freezed);
  ExplodeFreezedCard();
}

bool JackActionCardUI::IsSameCard(uint32_t cardId, int32_t uniqueNum) const {
  return CardID == cardId && m_uniqueNumber == uniqueNum;
}

bool JackActionCardUI::IsBaseCard() const { return IsActive && actionCardData() && actionCardData()->isDiceCard(); }

bool JackActionCardUI::IsPassive() const { return actionCardData() && actionCardData()->isPassiveCard(); }

void JackActionCardUI::SetState(int32_t state) {
  SetTurnEffect(HasFlag(state, ActiveEffect) && mobjackCardUI && mobjackCardUI->EnableUseInput());
  EnableUsable(!IsPassive() || isUseDisableCard);
  isUseDisableCard = false;
  if (HasFlag(state, Dragging)) OnRelease();
  SetSelectEffect(!HasFlag(state, AbleToUseState));
  if (HasFlag(state, SelectCardWithAni)) {
    PlaySelectAnimation(true);
  } else if (HasFlag(state, DeselectCardWithAni)) {
    PlaySelectAnimation(false);
    OnRelease();
  } else if (HasFlag(state, DeselectCard)) {
    SetSelectedImage(false);
    OnRelease();
    IsSelected = false;
  }
}

void JackActionCardUI::SelectDeSelectCard(bool isSelect) {
  SetState(isSelect ? ActiveEffect | SelectCardWithAni : ActiveEffect | DeselectCardWithAni);
  SetSelectedImage(isSelect);
  SetSelectEffect(isSelect);
}

void JackActionCardUI::PlaySelectAnimation(bool isSelect) {
  if (!IsActive || !enabled() || !isMyTurn) return;
  SetSelectedImage(isSelect);
  if (!isSelect) IsSelected = false;
  if (!node()->active()) return;
  if (isSelect) {
    Raise();
    node()->SetSiblingIndex(kSelectedSiblingIndex);
  } else {
    MovetoInitPos();
    node()->SetSiblingIndex(siblingIndex);
  }
}

void JackActionCardUI::OnStartTurn() {
  IsSelected = false;
  isMyTurn = true;
}

void JackActionCardUI::OnEndTurn() {
  isMyTurn = false;
  IsSelected = false;
  OnRelease();
  SetState(DeselectCardWithAni);
  SetTurnEffect(false);
}

void JackActionCardUI::UseCard() {
  SetSelectedImage(false);
  SetSelectEffect(false);
  IsSelected = false;
  if (mobjackCardUI) mobjackCardUI->OnUseActionCard(*this);
  OnRelease();
}

// Every card that a press describes is taken down again, the event mode's cards too, whose words are the mode's own
// rather than the card's, and a card that a second tap has just played away.
void JackActionCardUI::OnRelease() {
  const tables::ActionCardData* described = std::exchange(m_describedCard, nullptr);
  const tables::ActionCardData* card = cardData() ? cardData() : described;
  if (card && mobjackCardUI) mobjackCardUI->OnReleaseCard(*card);
}

void JackActionCardUI::SetInitPos(Vec3 pos, bool isPlayAnim, int32_t index) {
  cardPosition = pos;
  siblingIndex = index;
  SetInitPos(pos, kRestingScale);
  if (isPlayAnim) {
    RotateLocalTo(this, kZero3, cardAnimTime);
    MovetoInitPos();
  } else {
    node()->SetLocalPosition(pos);
    node()->SetLocalEuler(kZero3);
    node()->SetLocalScale(kRestingScale);
  }
  IsSelected = false;
  ApplySiblingIndex();
}

void JackActionCardUI::ApplySiblingIndex() { node()->SetSiblingIndex(siblingIndex); }

void JackActionCardUI::Draw(bool isQuick, Vec2 selectableArea, Action onPreviewEnd, Action onEnd) {
  const Vec3 from{selectableArea.x + cardPosition.x + kDrawStartOffset, cardPosition.y, cardPosition.z};
  ActionCardUI::Draw(isQuick, from, s_previewPos, std::move(onPreviewEnd), std::move(onEnd));
}

void JackActionCardUI::HideCard(bool hideObject, Action onFinish) {
  SetSelectedImage(false);
  SetTurnEffect(false);
  if (hideObject) {
    Hide(match::RemoveCardReason::None);
    IsActive = false;
    m_uniqueNumber = 0;
  }
  EnableUsable(true);
  onFinish();
}

void JackActionCardUI::OnPointerDown() {
  if (!mobjackCardUI) return;
  // The hand may use the card inside the call, so its description is read first.
  const tables::ActionCardData* card = cardData();
  mobjackCardUI->OnSelectCard(m_cardIndex);
  if (!card || cardData() != card) return;
  m_describedCard = card;
  mobjackCardUI->OnPressCard(*card);
}

void JackActionCardUI::OnPointerUp() {
  if (mobjackCardUI) mobjackCardUI->OnPointerUp(*this);
  OnRelease();
}

void JackActionCardUI::OnPointerDrag() {
  if (mobjackCardUI) mobjackCardUI->OnDragCard(*this);
}

void JackActionCardUI::SetSelectedImage(bool shown) {
  m_isSelectedShown = shown;
  RefreshGlow();
}

void JackActionCardUI::SetSelectEffect(bool isNormalState) {
  m_isNormalSelectEffect = isNormalState;
  RefreshGlow();
}

void JackActionCardUI::SetTurnEffect(bool shown) {
  m_isTurnEffectShown = shown;
  RefreshGlow();
}

// One frame of light stands for the selected image and the turn effect: picked up, it says whether a release plays
// the card; at rest, whether the card can be played now.
void JackActionCardUI::RefreshGlow() {
  if (m_isSelectedShown) return SetGlow(m_isNormalSelectEffect ? Glow::kSelected : Glow::kReadyToUse);
  SetGlow(m_isTurnEffectShown ? Glow::kPlayable : Glow::kNone);
}

void JackActionCardUI::EnableUsable(bool isUsable) {
  m_isUsableLook = isUsable;
  EnableUsableAnim(isUsable);
}

}  // namespace orvane::modes
