#pragma once

#include "client/theme/kit.h"
#include "match/fwd.h"
#include "match/hud/head/game_player_state_ui.h"
#include "match/hud/head/head_marks.h"
#include "tables/match/character_message_table.h"

namespace orvane::inline engine {
class Camera;
}
namespace orvane::inline client {
struct PlayerInfo;
}

namespace orvane::match {

class FollowTransform2D;
class InnerRectCamera;
class InGameEmoticonBallonUi;

/// The panel that floats over a hero: name, popups, speech and marks.
class GamePlayerInfo3D final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Ingame/PlayerInfo3D";
  enum class SelectType { Skill, Shop, Card };

  Ref<GamePlayerStateUi> PlayerStateUi;
  Ref<GamePlayerEffectUi> PlayerEffectUi;
  Ref<GamePlayerHeadEffectUI> PlayerHeadEffectUi;
  Ref<InGameDiceInfoUi> diceInfoUi;
  Ref<InGameDebufCountUi> debufCountUi;
  Ref<GamePlayer> gamePlayer;

  void Init(GamePlayer* player);
  /// For a seat outside a board match.
  void Initialize(const PlayerInfo& playerInfo, bool isEnemyTeamColor);
  void SetFollwerObject(Node* headTm, Node* effectTm);
  void SetFollowerWorldCamera(Camera* cam);
  /// The panel goes round `other`, such as a player panel in a corner of the screen, rather than over it.
  void KeepClearOf(Node* other);
  /// What follows the hero's head, and what another hero's panel goes round.
  Node* followingPart() const;

  void ShowPlayerSelecting(SelectType type);
  void HidePlayerSelecting() { PlayerStateUi->HideSelecting(StateType::PlayerSelect); }
  void ShowItemSelecting() { PlayerEffectUi->Show(GamePlayerEffectUi::ShowType::Shopping); }
  void HideItemSelecting() { PlayerEffectUi->Hide(GamePlayerEffectUi::ShowType::Shopping); }
  /// An emoticon that is showing comes first.
  void ShowSpeechBallonUi(tables::CharacterMessageTable::MessageType messageType, Action onEnd = nullptr);
  void HideSpeechBallonUi() { PlayerEffectUi->Hide(GamePlayerEffectUi::ShowType::SpeechBalloon); }
  void ShowHeadEffectUi(HeadEffectUIType type) { PlayerHeadEffectUi->ShowEffectUI(type); }
  void HideHeadEffectUi(HeadEffectUIType type) { PlayerHeadEffectUi->HideEffectUI(type); }
  void HideAllHeadEffectUI() { PlayerHeadEffectUi->HideAllEffectUI(); }
  void HideAllEffectUI() { PlayerEffectUi->HideAll(); }
  void HideAllStateUI() { PlayerStateUi->HideAll(); }
  void ShowEmoticon(uint32_t emotionID);
  void HideEmotionForce();
  void OnAnyPlayerDie();
  void OnAnyPlayerRevival() { m_namePlate->SetActive(true); }
  /// The name and the title.
  Node* namePlate() const { return m_namePlate.Get(); }
  /// The lettering of the name, which a fallen hero of an event mode greys.
  Color NameColor() const { return nameUi->color(); }
  void SetNameColor(Color color) { nameUi->SetColor(color); }
  Tween TweenFadeAlpha(float alpha, float time) { return m_canvasGroup->FadeTo(alpha, time); }

  // Popups. Each waits for those before it.
  void ShowAddAP(int addAp, float showTime, Action onEnd = {}) { Pop(StateType::Attack, addAp, showTime, onEnd); }
  void ShowSetAP(int resultAP, float showTime, Action onEnd = {});
  void ShowAddHP(int addHp, float showTime, Action onEnd = {}) { Pop(StateType::Health, addHp, showTime, onEnd); }
  void ShowDamage(int damage, float showTime, Action onEnd = {}) { Pop(StateType::Damage, damage, showTime, onEnd); }
  void ShowAddCoin(int gold, float showTime, Action onEnd = {}) { Pop(StateType::Coin, gold, showTime, onEnd); }
  void ShowAddMp(int addMp, float showTime, Action onEnd = {}) { Pop(StateType::Mp, addMp, showTime, onEnd); }
  void ShowAddCard(float showTime, Action onEnd = {}) { Pop(StateType::CardGet, 1, showTime, onEnd); }
  void ShowAddCards(float showTime, int numAddCards, Action onEnd = {}) {
    Pop(StateType::CardGet, numAddCards, showTime, onEnd);
  }
  void ShowBurnCard(float showTime, Action onEnd = {}) { Pop(StateType::CardBurn, 1, showTime, onEnd); }
  void ShowFreezeCard(int numFreezeCard, float showTime, Action onEnd = {}) {
    Pop(StateType::CardFreeze, numFreezeCard, showTime, onEnd);
  }
  void ShowStealCard(float showTime, Action onEnd = {}) { Pop(StateType::CardSteal, 1, showTime, onEnd); }
  void ShowCopyCard(float showTime, Action onEnd = {}) { Pop(StateType::CardCopy, 1, showTime, onEnd); }

  void Build(theme::Kit& ui);

 private:
  void BuildHead(theme::Kit& ui);
  void SetIdentity(std::string_view name, uint32_t heroId, bool isLocal, Color color);
  void Pop(StateType type, int value, float showTime, const Action& onEnd);

  Ref<Node> m_namePlate;
  Ref<ui::Label> nameUi;
  Ref<ui::Label> titleUi;
  Ref<InGameEmoticonBallonUi> emoticonBallonUi;
  Ref<FollowTransform2D> headFollowTransform2D;
  Ref<FollowTransform2D> effectFollowTransform2D;
  Ref<InnerRectCamera> m_keepInside;
  Ref<ui::Group> m_canvasGroup;
  uint32_t m_charId = 0;
};
using SelectType = GamePlayerInfo3D::SelectType;

/// Writes a player's title into a label, which is hidden for none.
void ShowPlayerTitle(ui::Label& label, uint32_t titleId);
/// One of the hero's lines for the occasion, and how long it stays up.
tables::CharacterMessageText HeroLine(uint32_t heroId, tables::CharacterMessageTable::MessageType occasion);

}  // namespace orvane::match
