#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/color.h"
#include "engine/scene/component.h"
#include "match/view/character_effect_info.h"
#include "match/view/character_sound_info.h"
#include "match/view/motion_info.h"
#include "modes/jack/jack_card_control.h"
#include "modes/jack/jack_views.h"
#include "modes/jack/turn_buff_system.h"
#include "modes/jack/vadoruv_ai.h"

namespace orvane::inline engine {
class Animator;
}
namespace orvane::tables {
struct DiceSkinEffect;
struct StatusEffectPresetData;
}  // namespace orvane::tables
namespace orvane::match {
class CharacterAnimEvent;
class GamePlayerInfo3D;
class GamePlayerMotion;
}  // namespace orvane::match

namespace orvane::modes {

/// One seat of a Jack match on its hero's figure: the seat's stats, buffs and cards, its computer player if it has
/// one, the flags of its turn, and how it looks. It decides nothing; the managers compute every value in step on all
/// clients and the seat applies and shows it.
class VadOruvPlayer : public Component {
 public:
  static constexpr std::string_view kBuffFxPath = "Prefabs/Effects/Fx_Buff";
  static constexpr std::string_view kMvpConfettiPath = "Prefabs/Effects/FX_MVPConffeti";
  static constexpr std::string_view kTeleportInPath = "Prefabs/Effects/FX_TeleportIn";
  /// The grey of a dead seat's name.
  static constexpr Color kGrayName = {0.69803923f, 0.69803923f, 0.69803923f, 1};

  VadOruvPlayer();
  ~VadOruvPlayer() override;

  // Set-up, in this order.

  /// 1 marks the local seat, 2 a computer seat and 0 another person's.
  virtual void Initialize(int32_t playerFlag);
  void InitAI();
  void InitCardControl(IRandomNumbers& random, std::vector<uint32_t> shuffledDeck);
  void SetInfoUI(match::GamePlayerInfo3D* info3D, ViewRef<JackSeatView> seatView);
  void SetId(int32_t id, int32_t jackIdx, std::string guid, uint32_t characterId, uint32_t diceSkinID);
  void SetJackHitMotionType(match::MotionType motion) { JackHitMotionType = motion; }
  void SetHP(int32_t hp);
  void SetAP(int32_t ap);
  void CreateBuffFX();
  void CreateBuffSystem() { turnBuffSystem = std::make_unique<TurnBuffSystem>(); }
  /// Moves the seat and its flash under its slot of the arena.
  void InitSlot(Node* parent);

  // Stats.

  /// The attack: `AP` with a pending critical and the buffs' percentage, rounded up.
  int32_t damage() const;
  void AddHP(int32_t addHp, bool noFx);
  void AddAP(int32_t addAp, bool noFx);
  void OnTakeDamage(int32_t damage, int32_t& remainHP, bool isHeadFont);
  void SetCritical(int32_t multiplier);
  void AddBuffDamage(int32_t delta);
  void InitBuffDamage();
  void ShowIncreaseAPBuff(int32_t multiplier);
  void HideCriticalBuff();
  void AddReturnDamage(int32_t damage) { ReturnDamage += damage; }
  void ResetReturnDamage() { ReturnDamage = 0; }
  void AddMvpDamage(int32_t damage) { MvpDamage += damage; }

  // Buffs, of Didezov Uraz only, where every seat has its buff system.

  bool HasBuff(int32_t buffType) const;
  bool CheckConsumeCover(int32_t buffType);
  void AddStatusBuff(int32_t buffType, int32_t duration, const tables::StatusEffectPresetData* preset,
                     int32_t descValue, bool isCoverOnce, Action onEndBuff);
  /// Only for a type that the seat holds.
  void IncreaseBuffTurn(int32_t buffType);
  /// The Etc text of `desc` with its "<turn>" and "<value>" filled in.
  static std::string GetBuffDesc(const std::string& desc, int32_t stackCount, int32_t applyValue);
  void DestroyBuffEffect();
  /// The debuff icon flashes when the monster's status acts on the seat.
  void FlashDebuffIcon() const;
  void SetApplyMonsterSkill() { IsApplyMonsterSkill = true; }
  void OnApplyMonsterSkill() { IsApplyMonsterSkill = false; }
  void SetDiceChaos(bool isDiceChaos) { IsDiceChaos = isDiceChaos; }

  // Shield.

  void SetShieldSuccessOrFail(bool isSuccess) { IsSuccessShield = isSuccess; }
  void ExecuteActionShieldCard(const tables::ActionCardData& shieldCardData);

  // The flags of a turn.

  virtual void OnStartTurn();
  void OnUseCard();
  void OnCompleteJack() { isCompleteCardJack = true; }
  void OnDrawCard() { isDrawCard = false; }
  void OnDrawCardEnd() { isDrawCard = true; }
  void HideStateUI(VadoruvStateType stateType);
  void OnGetHitComboCard();

  // Presentation.

  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  void StartAnimation();
  void SetActivePlayerInfoUI(bool setActive);
  void SetNameColorGray(bool isGray);
  void InitForAttack(Node* target);
  void LookAt(Node* target);
  void LookAt(Vec3 position);
  void Attack(match::AnimEventAction animEventAction, bool isJackHitAttack);
  void OnCompleteAttack();
  void AttackSimul() { OnCompleteAttack(); }
  void Hit(Action onEnd);
  void SetDeath() { isDeath = true; }
  void OnDeath();
  /// The fall as it is seen, once the rules have made the seat dead: nothing that they hold changes with it, so that it
  /// may come at any moment on each client.
  void ShowDeath();
  void PlayEscape();
  /// What `PlayEscape` shows, for a seat that the rules have already brought back: the colours of the living, if it
  /// was dead, and the escape.
  void ShowEscape(bool wasDead);
  void PlayEndAnim(bool isVictoryDefeat);
  void PlayAnimWin();
  void OnShowResult();
  void ShowMVP(bool isVictoryDefeat);
  /// What arrives as the seat's emoticon: also the comings and goings of its application.
  void ShowEmoticon(uint32_t emotionId);

  // Connection.

  void OnDisconnect();
  virtual void OnReconnect();
  virtual void OnExit(int32_t exitTurn);

  // The end.

  void Release();
  /// Takes the seat away during set-up: its player never came to the room.
  void OnAbortGame();

  /// The same state on every client; `OnStateDigest` and the simulation compare it.
  std::string StateDigest() const;

  match::CharacterEffectInfo characterEffectInfo;
  Ref<Animator> characterAnimator;
  match::CharacterSoundInfo soundInfo;
  Ref<Node> headTm;
  int32_t playerId = 0;
  int32_t jackPlayerIdx = 0;
  std::string playGuid;
  uint32_t CharacterId = 0;
  uint32_t DiceSkinID = 0;
  const tables::DiceSkinEffect* DiceSkinEffect = nullptr;
  uint32_t DiceSkinEffectCardId = 0;
  bool isAttackDone = false;
  bool IsBlockEmotion = false;
  match::MotionType JackHitMotionType = match::MotionType::Attack;
  Ref<match::GamePlayerMotion> playerMotion;
  std::unique_ptr<JackCardControl> CardCtrl;
  bool isMine = false;
  bool isAI = false;
  bool isDrawCard = false;
  bool isSendCardJack = false;
  bool isCompleteCardJack = false;
  bool isSendTurnEndMsg = false;
  bool isAppFocusOut = false;
  bool isDisconnected = false;
  bool isExited = false;
  int32_t exitedBehaviourTurn = 0;
  Ref<match::GamePlayerInfo3D> playerInfo3D;
  ViewRef<JackSeatView> vadoruvPlayerInfo3D;
  Ref<Node> buffFX;
  int32_t HP = 0;
  int32_t AP = 0;
  /// Percent; 0 while no critical is pending.
  int32_t criDmgMultiplier = 0;
  /// Percentage points, negative for a debuff.
  int32_t increaseDmgByBuff = 0;
  bool isDeath = false;
  Ref<match::CharacterAnimEvent> characterAnimEvent;
  bool isDoneStartGame = false;
  Color oriNameColor;
  /// Didezov Uraz only.
  std::unique_ptr<TurnBuffSystem> turnBuffSystem;
  Ref<Node> debuffEffect;
  std::string buffDesc;
  int32_t buffDescValue = 0;
  bool IsApplyMonsterSkill = false;
  int32_t ReturnDamage = 0;
  bool IsSuccessShield = false;
  /// Filled by the managers before a shield card is shown, and used once.
  Action failedShieldAction;
  Action extraShieldAction;
  bool IsDiceChaos = false;
  std::unique_ptr<VadoruvAI> VadoruvAI;
  int32_t MvpDamage = 0;
  bool IsMVP = false;
  Ref<Node> mvpFX;

 private:
  void OnStartGame();
  void WriteApText();
  void PlayBuffFx() const;
  void SetAnimatorStun(bool isStun);
};

}  // namespace orvane::modes
