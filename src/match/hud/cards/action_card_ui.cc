/*
 * Gives a hand card its looks and its movements, as tweens on nested nodes. Moves within the hand
 * act on the root, shakes and departures on m_body, flips and greying on m_paper, so that they can
 * overlap. The resting place set by SetInitPos is what Raise, MoveOutward and SlideHome work from,
 * so it must be set before them. Hide plays a departure and ends in FinishHiding, which restores
 * the look for the next use and then calls back.
 */
#include "match/hud/cards/action_card_ui.h"

#include "client/assets/sound_manager.h"
#include "match/hud/cards/card_flourishes.h"

namespace orvane::match {
namespace {

constexpr const char* MOVE_SFX_KEY = "CardSlide";
constexpr const char* AUTO_MOVE_SFX_KEY = "Whoosh";
constexpr Vec3 overStateAddPos{0, 58, 0};
/// Leaves a little air between neighbours.
constexpr float kFaceWidth = ActionCardUI::kWidth - 8;
// The radius follows the face: 240 - 8 = 232 wide, which gives about 21.
constexpr float kFaceRadius = kFaceWidth / 11;
constexpr Color kDimmedPaper = Color::Hex(0xa4a9bd);
constexpr Color kFrostColor = Color::Hex(0x9fe3ff);

constexpr float kPreviewSeconds = 0.25f;
constexpr float kPreviewHoldSeconds = 0.1f;
constexpr float kAppearSeconds = 1;
// The match times other things by these, whatever is left to see of the card.
constexpr float kSlowRemovalSeconds = 3;
constexpr float kQuickRemovalSeconds = 1;

Color GlowColor(ActionCardUI::Glow glow) {
  switch (glow) {
    case ActionCardUI::Glow::kNone: return kClear;
    case ActionCardUI::Glow::kPlayable: return theme::kTextColor;
    case ActionCardUI::Glow::kSelected: return theme::kActionColor;
    case ActionCardUI::Glow::kReadyToUse: return theme::kHealthColor;
  }
  // Reached only by a value outside the enum, since each named glow returns above.
  return kClear;
}

}  // namespace

// Drops the blind flag without a flip, so a later TurnOver(true) does turn the card.
void ActionCardUI::SetCardInfo(const tables::ActionCardData* card) {
  m_isBlind = false;
  m_face->SetCardData(card);
}

void ActionCardUI::SetGlow(Glow glow) {
  m_glow->SetColor(GlowColor(glow));
  // The wide blur also falls to kNone, where it cannot be seen because the colour is clear.
  m_glow->panel->glow.blur = glow == Glow::kPlayable ? 10 : 26;
}

void ActionCardUI::EnableUsableAnim(bool isUsable) {
  m_paper->SetGrey(isUsable ? 0 : 0.55f);
  m_paper->SetColor(isUsable ? kWhite : kDimmedPaper);
}

void ActionCardUI::TurnOver(bool blind) {
  // The exchange stores the new side and compares the old one, so asking for the side already
  // shown starts no flip.
  if (std::exchange(m_isBlind, blind) == blind) return;
  // The callback reads m_isBlind when it runs, not the argument, so after two quick turns the face
  // shows the latest side.
  FlipCard(m_paper, {this, [this] { m_face->ShowBack(m_isBlind); }});
}

bool ActionCardUI::HasStatus(CardStatus status) const { return (m_cardStatus & ToUnderlying(status)) != 0; }

void ActionCardUI::ChangeStatus(CardStatus status) {
  // Marks add up: a card that is Instable and becomes Freezed bears both.
  SetStatusBits(status == CardStatus::None ? 0 : m_cardStatus | ToUnderlying(status));
}

void ActionCardUI::ExplodeFreezedCard() {
  // Takes off this one bit, so an Instable mark stays where it is.
  SetStatusBits(m_cardStatus & ~ToUnderlying(CardStatus::Freezed));
  FlashPicture(m_burst, Sprite::Emoji("❄️"), 0.7f);
  PlaySFX("Ice");
  ShakeCard();
}

// Each change of m_cardStatus goes through here, which keeps the two marks in step with the bits.
void ActionCardUI::SetStatusBits(int bits) {
  m_cardStatus = bits;
  m_frost->SetActive(HasStatus(CardStatus::Freezed));
  m_unstable->SetActive(HasStatus(CardStatus::Instable));
}

void ActionCardUI::Glide(Vec3 position, float scale) {
  MoveLocalTo(this, position, cardAnimTime);
  ScaleTo(this, scale, cardAnimTime);
}

void ActionCardUI::SetInitPos(Vec3 position, float scale) {
  m_initPos = position;
  m_initScale = scale;
}

void ActionCardUI::MovetoInitPos() { Glide(m_initPos, m_initScale); }

void ActionCardUI::Raise(float deltaXPos) {
  // From a rest at x 100, a shift of 20 raises the card to x 120 and 58 higher, at full scale.
  Glide(m_initPos + overStateAddPos + kRight * deltaXPos, 1);
  MoveOnTop();
}

// A tween, so that it takes over from one that is still raising the card.
void ActionCardUI::Carry(Vec3 position) {
  MoveLocalTo(this, position, 0);
  MoveOnTop();
}

void ActionCardUI::MoveOutward(float deltaXPos) { Glide(m_initPos + kRight * deltaXPos, m_initScale); }

void ActionCardUI::ShakeCard() { ShakePosition(m_body, 0.3f, {.strength = {16, 0, 0}, .vibrato = 24}); }

void ActionCardUI::Draw(bool isQuick, Vec3 from, Vec3 previewPos, Action onPreviewEnd, Action onEnd) {
  node()->SetLocalPosition(from);
  node()->SetLocalScale(m_initScale);
  SetActive(true);
  MoveOnTop();
  // The quick way calls onPreviewEnd before Draw returns, so the caller must be ready for it by
  // then.
  if (isQuick) {
    onPreviewEnd();
    return SlideHome(std::move(onEnd));
  }
  // onPreviewEnd comes after 0.25 s, the way home begins at 0.35 s, and onEnd follows at about
  // 0.55 s.
  Sequence(this)
      .Append(MoveLocalTo(this, previewPos, kPreviewSeconds).SetEase(Ease::kOutCubic))
      .Join(ScaleTo(this, 1.2f, kPreviewSeconds))
      .AppendCall(std::move(onPreviewEnd))
      .AppendWait(kPreviewHoldSeconds)
      .AppendCall({this, [=, this] { SlideHome(onEnd); }});
}

void ActionCardUI::SlideHome(Action onEnd) {
  PlaySFX(MOVE_SFX_KEY);
  MoveLocalTo(this, m_initPos, cardAnimTime * 0.75f).SetEase(Ease::kOutCubic);
  // The move takes 0.15 s and the scaling 0.2 s, so onEnd hangs on the longer of the two.
  ScaleTo(this, m_initScale, cardAnimTime).OnComplete(std::move(onEnd));
}

void ActionCardUI::AddCardImmediately(Action onEnd) {
  constexpr float kPopSeconds = 0.35f;
  node()->SetLocalPosition(m_initPos);
  node()->SetLocalScale(m_initScale);
  SetActive(true);
  PlaySFX(MOVE_SFX_KEY);
  m_body->FadeTo(1, kPopSeconds).From(0.0f);
  ScaleTo(m_body, 1, kPopSeconds).From(1.5f).SetEase(Ease::kOutBack);
  FlashPicture(m_burst, Sprite::Emoji("✨"), 0.7f);
  // The pop is over after 0.35 s, but onEnd waits the full second.
  TweenCallAfter(this, kAppearSeconds, std::move(onEnd));
}

void ActionCardUI::MoveWithRotation(NodeArg target, float time, Action onEnd) {
  const tables::ActionCardData* card = actionCardData();
  PlaySFX(card && card->isPassiveCard() ? AUTO_MOVE_SFX_KEY : MOVE_SFX_KEY);
  MoveOnTop();
  // ScaleTo works in the parent's space, so the world scale is divided out: a target at 0.5 under
  // a parent at 2 gives 0.25.
  const float scale = target->worldScale().x / node()->parent()->worldScale().x;
  RotateLocalTo(this, {0, 0, -360}, time, Turning::kAsWritten).SetEase(Ease::kOutCubic);
  ScaleTo(this, scale, time).SetEase(Ease::kOutCubic);
  MoveTo(this, target->position(), time).SetEase(Ease::kOutCubic).OnComplete(std::move(onEnd));
}

void ActionCardUI::PlayChangeAnimation(const tables::ActionCardData* newCard, Action onEnd) {
  ChangeStatus(CardStatus::None);
  effectCardUi->SetCardData(newCard);
  effectCardUi->SetActive(true);
  PlaySFX("Magic");
  // The new card lies beneath while the old face burns. The face must take over the new card and
  // lose its dissolve before the lower one is hidden, or there would be a gap.
  const auto swap = [=, this] {
    SetCardInfo(newCard);
    m_face->SetDissolve(0);
    effectCardUi->SetActive(false);
  };
  // Two seconds of burning and one of flash put the swap at 3 s, which is kSlowRemovalSeconds.
  Sequence(this)
      .Append(m_face->Dissolve(kSlowRemovalSeconds - 1))
      .Append(FlashPicture(m_burst, Sprite::Emoji("✨"), 1))
      .AppendCall({this, swap})
      .AppendCall(std::move(onEnd));
}

void ActionCardUI::Hide(RemoveCardReason reason, Action onFinish) {
  ChangeStatus(CardStatus::None);
  SetGlow(Glow::kNone);
  // Without a reason the callback runs before Hide returns, and m_hiding and m_onHidden are not
  // touched.
  if (reason == RemoveCardReason::None) {
    ResetLook();
    return onFinish();
  }
  const bool isSlow = reason == RemoveCardReason::ByCreamtionMagic || reason == RemoveCardReason::BySteal;
  m_onHidden = std::move(onFinish);
  // The end is set by the clock, not by the last tween: a steal moves for 0.8 + 1 = 1.8 s but
  // finishes at 3 s.
  m_hiding = Leave(reason).InsertCall(isSlow ? kSlowRemovalSeconds : kQuickRemovalSeconds,
                                      {this, &ActionCardUI::FinishHiding});
}

// Builds the departure without its end, which Hide inserts. The changes to m_body and the face
// stay until ResetLook undoes them.
Sequence ActionCardUI::Leave(RemoveCardReason reason) {
  const Sequence leaving(this);
  const auto flash = [this](std::string_view emoji) { return FlashPicture(m_burst, Sprite::Emoji(emoji), 0.8f); };
  const auto vanish = [&](std::string_view emoji, float scale, std::string_view sound) {
    PlaySFX(sound);
    return leaving.Append(flash(emoji)).Join(ScaleTo(m_body, scale, 0.5f)).Join(m_body->FadeTo(0, 0.5f));
  };
  switch (reason) {
    case RemoveCardReason::ByCreamtionMagic:
      PlaySFX("Fire");
      return leaving.Append(m_face->Dissolve(2.3f)).Join(FlashPicture(m_burst, Sprite::Emoji("🔥"), 2.3f));
    case RemoveCardReason::BySteal:
      PlaySFX("Whoosh");
      return leaving.Append(flash("🫳"))
          .Join(MoveLocalTo(m_body, {0, 160, 0}, 0.8f))
          .Append(MoveLocalTo(m_body, {900, 1200, 0}, 1).SetEase(Ease::kInBack))
          .Join(m_body->FadeTo(0, 1).SetEase(Ease::kInCubic));
    case RemoveCardReason::ByExplode: return vanish("💊", 1.4f, "Explosion");
    case RemoveCardReason::ByBombExplode: return vanish("💥", 1.4f, "Explosion");
    default: return vanish("✨", 0.2f, "Pop");
  }
}

// Runs from the timer or from a caller that cuts the departure short. The look is reset before the
// callback, so that the callback can put the card to use again.
void ActionCardUI::FinishHiding() {
  std::exchange(m_hiding, {}).Kill();
  ResetLook();
  m_onHidden.Take()();
}

// The root's position and scale are left alone; Draw and AddCardImmediately set both when the card
// next appears.
void ActionCardUI::ResetLook() {
  SetActive(false);
  node()->SetLocalEuler(kZero3);
  m_body->node()->ResetPlacement();
  m_body->SetAlpha(1);
  m_burst->SetAlpha(0);
  m_face->SetDissolve(0);
  EnableUsableAnim(true);
}

void ActionCardUI::Build(theme::Kit& ui) {
  ui.Root().Size(kWidth, kHeight).At(0, 0).Scale(m_initScale).Hidden();
  // Later children lie on top: glow, paper, marks. Within the paper the face covers effectCardUi.
  m_body = ui.Stack().At(0, 0).With<ui::Group>().Holds([&] {
    m_glow =
        ui.Panel(theme::Glowing(theme::Solid(kWhite, kFaceRadius + 4), kWhite)).Fill(-4).PassThrough().Tint(kClear);
    m_paper = ui.Stack().With<ui::Group>().Holds([&] {
      effectCardUi = ui.Embed<PlayerActionCardUiMinor>(kFaceWidth).Hidden();
      m_face = ui.Embed<PlayerActionCardUiMinor>(kFaceWidth);
    });
    BuildMarks(ui);
  });
  // The burst stands outside m_body, so it stays visible while the body fades out.
  m_burst = FlashPlace(ui, kWidth);
}

// The marks belong to m_body and not to m_paper, so they do not take part in a flip.
void ActionCardUI::BuildMarks(theme::Kit& ui) {
  constexpr float kMarkSize = 72;
  constexpr BoxStyle kIce = theme::Edged(theme::Solid(kFrostColor.WithAlpha(0.4f), kFaceRadius), kFrostColor, 7);
  m_frost = ui.Panel(kIce).Fill().PassThrough().Hidden().Holds(
      [&] { ui.Emoji("❄️", kMarkSize).Anchor(ui::kTopLeft, 4, -50); });
  m_unstable = ui.Emoji("⚠️", kMarkSize).Anchor(ui::kTopRight, -4, -50).Hidden().With<theme::Pulse>();
}

}  // namespace orvane::match
