#pragma once

#include "match/hud/cards/hand_changes.h"
#include "match/hud/cards/player_action_card_ui_minor.h"

namespace orvane::match {

/// The looks and the movements of a card that is held in a hand. They are all tweens, which go on while the hand is
/// hidden, so whoever waits for one is always answered.
class ActionCardUI : public Component {
 public:
  /// Its width when raised; at rest it has at most `kRestingScale` of that.
  static constexpr float kWidth = 240;
  static constexpr float kHeight = 326;
  static constexpr float kRestingScale = 0.7f;
  /// Of every move within the hand.
  static constexpr float cardAnimTime = 0.2f;

  enum class Glow { kNone, kPlayable, kSelected, kReadyToUse };

  const tables::ActionCardData* actionCardData() const { return m_face->actionCardData(); }
  void SetCardInfo(const tables::ActionCardData* card);
  /// The name and the text that the card bears, in place of its own.
  void SetFaceTexts(std::string_view name, std::string_view text) { m_face->SetTexts(name, text); }
  void SetGlow(Glow glow);
  /// Dims a card that cannot be used.
  void EnableUsableAnim(bool isUsable);
  bool isBlind() const { return m_isBlind; }
  void TurnOver(bool blind);

  bool HasStatus(CardStatus status) const;
  /// Adds a mark; `None` takes them all off.
  void ChangeStatus(CardStatus status);
  void ExplodeFreezedCard();

  /// Gives it another place to rest, without moving it.
  void SetInitPos(Vec3 position, float scale);
  void MovetoInitPos();
  /// Stands it out of the row, which may have moved along by `deltaXPos` to keep within its room.
  void Raise(float deltaXPos = 0);
  /// Keeps it under the finger.
  void Carry(Vec3 position);
  /// Makes room for a neighbour that is raised.
  void MoveOutward(float deltaXPos);
  void MoveOnTop() { node()->MakeLastSibling(); }
  void ShakeCard();

  /// Slides in from `from`, by way of a preview unless it is quick. `onPreviewEnd` comes before it heads home.
  void Draw(bool isQuick, Vec3 from, Vec3 previewPos, Action onPreviewEnd, Action onEnd);
  /// Appears where it rests.
  void AddCardImmediately(Action onEnd);
  /// Flies onto the target with one full spin.
  void MoveWithRotation(NodeArg target, float time, Action onEnd);
  /// Burns away, and leaves the other card in its place.
  void PlayChangeAnimation(const tables::ActionCardData* newCard, Action onEnd);
  /// Leaves in the manner of the reason; at once for none.
  void Hide(RemoveCardReason reason, Action onFinish = {});
  /// Cuts a `Hide` short, with its callback.
  void FinishHiding();

  void Build(theme::Kit& ui);

 private:
  void BuildMarks(theme::Kit& ui);
  void SetStatusBits(int bits);
  void Glide(Vec3 position, float scale);
  void SlideHome(Action onEnd);
  Sequence Leave(RemoveCardReason reason);
  void ResetLook();

  Vec3 m_initPos = kZero3;
  float m_initScale = kRestingScale;
  int m_cardStatus = 0;
  bool m_isBlind = false;
  Tween m_hiding;
  Action m_onHidden;

  Ref<ui::Group> m_body;
  Ref<ui::Group> m_paper;
  Ref<PlayerActionCardUiMinor> m_face;
  /// Lies under the face during a change.
  Ref<PlayerActionCardUiMinor> effectCardUi;
  Ref<ui::Image> m_glow;
  Ref<Node> m_frost;
  Ref<Node> m_unstable;
  Ref<ui::Image> m_burst;
};

}  // namespace orvane::match
