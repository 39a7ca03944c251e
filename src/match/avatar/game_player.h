#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/account/result_battle_info.h"
#include "client/net/peer/messages.h"
#include "client/net/room_info.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "match/avatar/combat/hit_by_arg.h"
#include "match/avatar/moves/forced_move.h"
#include "match/fwd.h"
#include "match/hud/cards/hand_changes.h"
#include "match/view/anim_events.h"
#include "match/view/character_effect_info.h"
#include "match/view/character_sound_info.h"
#include "match/view/game_player_motion.h"
#include "rules/events/rule_enums.h"
#include "rules/player/player.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_message_table.h"

namespace orvane::tables {
struct ItemData;
struct Rank;
struct SkillPresetData;
}  // namespace orvane::tables
namespace orvane::inline engine {
class Camera;
}
namespace orvane::rules {
struct PlayerBlockEffectSpecialArg_Monster;
}

namespace orvane::match {

class CharacterTurnGlow;
class IGamePlayerBehaviour;
struct BlockChoice;
struct DealerVisit;

/// What a seat is waiting for.
enum class PlayerBehaviourState {
  None,
  Processing,
  SelectCardTurnStart,
  SelectCardMonster,
  BuyDealerItem,
  SkillLevelUp,
  SelectBlockForUseCard,
  SelectBlockForMagic,
  SelectBlockForSkill,
  WaitTurnEnd,
};

/// The hero of one seat on screen: it presents what the rules did to the seat, and takes the seat's decisions.
/// Outside a match it has neither `player` nor `game`, and is only a figure. Each concern has a source file of its own.
class GamePlayer final : public Component {
 public:
  enum class SurrenderState { NotSurrender, SurrenderReserved, ProcessingSurrender };
  enum class PrisonStatusType { None, InPrisonBySkill, InPrisonByBase };
  using CareerDataType = tables::CharacterInfoTable::CareerDataType;
  using Speech = tables::CharacterMessageTable::MessageType;

  static constexpr float MESSAGE_SHOW_TIME = 1;

  GamePlayer();
  ~GamePlayer() override;

  // Set by the template.
  CareerDataType CharacterType{};
  Ref<Node> avatar;
  Ref<Node> headTm;
  Ref<MaterialRenderer> meshRender;
  std::vector<Ref<MaterialRenderer>> outLineMeshRender;
  CharacterEffectInfo characterEffectInfo;
  CharacterSoundInfo soundInfo;
  std::string mpEffectPath;
  float BlockMoveTime = 0.32f;
  float BlockJumpTime = 0.08f;
  float BlockMoveWaitingTime = 0.08f;
  float enemyCatchDelay = 0;

  // The seat.
  rules::Player* player = nullptr;
  Ref<OrvaneGame> game;
  std::string PlayerName;
  std::string PlayGUID;
  uint8_t PlayerSlot = 0;
  uint32_t PlayerDiceId = 0;
  const tables::Rank* RankData = nullptr;
  bool isLocalPlayer = false;
  bool isWantedAI = false;
  bool IsSkillChangeWanted = false;
  /// The number of draws that this seat's client has last reported.
  uint32_t lastRandomCount = 0;

  // The parts of the view.
  Ref<Animator> charAnimator;
  Ref<CharacterAnimEvent> characterAnimEvent;
  Ref<GamePlayerMotion> playerMotion;
  Ref<GamePlayerMotionHelper> playerMotionHelper;
  Ref<GamePlayerInfo2D> PlayerInfo2D;
  Ref<GamePlayerInfo3D> PlayerInfo3D;
  std::unique_ptr<GamePlayerUIEvent> uiEvent;
  std::unique_ptr<GamePlayerUICardEvent> uiCardEvent;
  Ref<GameBaseCamp> gameBaseCamp;

  // What has been shown so far, which lags behind the rules.
  uint32_t currentBlockNum = 0;
  PrisonStatusType prisonStatus = PrisonStatusType::None;
  bool isAliveInGame = true;
  bool IsInPrisonOnTurnStart = false;
  bool canSelectCardThisTurn = false;
  bool IsBattleWithMonster = false;
  uint32_t AttackCountInPerTurn = 0;
  rules::AttackDiceNumberInfoPtr attackDiceNumbers;
  rules::AppliedSkillList appliedSkillListInDead;
  // Changes that are held back until a cut-in has ended.
  int OnCutInEndAddHp = 0;
  int OnCutInEndRemainHp = 0;
  int OnCutInEndAddAp = 0;

  // Set-up and tear-down.
  /// Seats the avatar in a match.
  void Initialize(rules::Player* rulePlayer, const PlayerInfo& seat, OrvaneGame* match);
  /// Makes it a figure outside a match.
  void Initialize(std::string playerName = {});
  void InitializeUIInfo(GamePlayerInfo2D* info2D, GamePlayerInfo3D* info3D);
  void SetPopupUiParent(Node* head, Node* effect);
  /// Shows its panels, when the first turn has been chosen.
  void InitGame();
  void Clear();

  // Queries. The numbers are 0 outside a match.
  bool isGame() const { return static_cast<bool>(game); }
  uint32_t PlayerNumber() const { return player ? player->PlayerNumber : 0; }
  uint32_t TeamNumber() const { return player ? player->TeamNumber : 0; }
  uint32_t PlayerLevel() const { return player ? player->Level : 0; }
  uint32_t characterID() const;
  uint32_t baseID() const;
  bool isMyTurn() const;
  bool IsInPrison() const { return prisonStatus != PrisonStatusType::None; }
  bool BreakMovementLockOnCurrentTurn() const { return IsInPrisonOnTurnStart && !player->IsInPrison(); }
  GamePlayer* GetEnemyPlayer() const;
  /// By a draw that is not the match's; 0 when no skill can rise.
  uint32_t GetRandomSkillSlotNumberToLevelUp() const;
  bool IsArriveBaseCamp() const;
  std::string GetInGameCardLog();
  std::string GetRuleManagerCardLog() const;
  void LocalPlayerReverse() { isLocalPlayer = !isLocalPlayer; }

  // Showing.
  void Show() { SetActive(true); }
  void Hide();
  void ShowCharacter(bool show, bool showPlayerInfo);
  void ShowTurnEffect(bool show);

  // Parameters of the animator.
  void SetAnimTriggerParameter(std::string_view paramName);
  void ResetTriggerIdle();
  /// Counted, so that several effects can hold one parameter on.
  void SetAnimBooleanCondition(const std::string& paramName, bool value);
  void SetAnimIntCondition(std::string_view paramName, int value);
  void SetAnimFloatCondition(std::string_view paramName, float value);

  // Decisions. Every client opens the same one and waits for the message of the client that makes it.
  using OnSelectTurnCard = Callback<void(uint32_t cardID, int32_t cardUniqueNumber, SelectCardState state)>;
  using OnSelectBattleCard = Callback<void(rules::MonsterBattleStatus, uint32_t cardID, int32_t cardUniqueNumber)>;
  using OnSelectItem = Callback<void(const std::vector<uint32_t>& buyCardIDs, const rules::PlayerCardDataList& sold)>;
  /// Gets 0 for no block.
  using OnSelectTargetBlock = Callback<void(uint32_t blockNumber)>;
  void BehaviourTurn(bool canSelectCard, const std::vector<int>& prisonExitNumbers, rules::BailState bailState,
                     OnSelectTurnCard onSelectCard);
  void BehaviourAttackToMonster(uint32_t monsterId, bool isForceMoved, OnSelectBattleCard onSelectCard);
  void BehaviourBuyDealerItem(int32_t numActivateCards, int32_t discountPercent,
                              rules::DealCardSourceType dealCardSrcType, uint32_t baseSkillLevel,
                              OnSelectItem onSelectItem);
  /// Also has the rules raise the chosen skill.
  void BehaviourPlayerSkillUp(Callback<void(uint32_t slot)> onSelectSkillSlot);
  void BehaviourSelectBlockForUseCard(GamePlayer* targetPlayer, const tables::ActionCardData* actionCardData,
                                      OnSelectTargetBlock onSelectTargetBlock);
  void BehaviourSelectBlockForMagic(const tables::MagicData* magicData, GamePlayer* targetPlayer,
                                    OnSelectTargetBlock onSelectTargetBlock);
  void BehaviourSelectBlockForSkill(const std::vector<uint32_t>& availableBlocks,
                                    OnSelectTargetBlock onSelectTargetBlock);
  /// Called on the turn player; it ends when every client has come this far.
  void BehaviourTurnEnd(Action onSyncEnd, bool isTurnSkipMax);
  /// Notes the draw count of this seat's client, which in a match against the computer runs both seats.
  void ReportRandomCount(uint32_t count);
  PlayerBehaviourState behaviourState() const { return m_behaviourState; }
  /// Says what to do, for a player who hesitates.
  void ShowPrompt(const std::string& text) const;
  /// It keeps the time that is left.
  void StopTurnTimer() const;
  void CancelTurn();
  void TurnExitPrison(const std::vector<int>& prisonExitNumbers, bool isEnableBail, bool isEnableLuck);
  /// Shows that an escape has failed, if the player is still in prison.
  void CheckPrison();
  void LookAtNextBlock();
  void TurnEndUIProcess();

  // Surrender, and a peer that is silent or gone.
  /// Only while the seat has a decision open.
  void SendSurrenderMsg() const;
  void ForceOnSurrender();
  /// Tells every player that the seat has let its time run out once too often.
  void TellOfTimeOverDefeat() const;
  /// In place of a turn, for a local player who has let too many pass.
  void GiveUpIdleMatch();
  SurrenderState surrenderState() const { return m_surrenderState; }
  /// Lets the computer play on for a person who has left.
  void ChangePVPPlayTypeToAI();
  void OnRemotePlayerDisconnected(int32_t expireDelay);
  void OnRemotePlayerReconnected() { m_seatExpiry.reset(); }
  Routine ShowWaitingGameMessage();
  /// Reports a match that goes on long after a death.
  void RunPostDeadTimer();
  void ResetPostDeadTimer();
  bool IsRunningPostDeadTimer() const { return m_deadTimerCoroutine.running(); }

  // Emotions.
  void StartEmoticonCoolTime();

  // Standing and walking.
  void MoveToInitBlock(GameBlock* block);
  /// A normal move runs, and puts down and clears objects on its way; any other hops.
  void MoveToBlock(uint32_t startBlockNum, std::vector<uint32_t> blockNums, bool normalMove,
                   rules::BlockStuffInstallResultList moveToBSInstallResults,
                   rules::BlockStuffRemoveResultList moveToBSRemoveResults, Action onMoveDone);
  void LookAt(Vec3 point);
  void LookAt(NodeArg target) { LookAt(target->position()); }
  void LookAtEachOther(NodeArg target);
  void LookAtBack(Vec3 point) { LookAt(2.0f * node()->position() - point); }
  void LookAtBack(NodeArg target) { LookAtBack(target->position()); }
  /// Back on its block, facing its opponent.
  void ResetPosition();
  /// Shows the block under it as used.
  void ResetCurrentBlock();
  void FitObjectSizeToCurrentBlock(Node* object) const;
  void PlayMotion(MotionType motionType, Action onEnd = {}, AnimEventAction onAnimEvent = {}, Action onEffectEnd = {});
  void Win();

  // Forced moves. Each takes a teleport result, or `{blockNumber, seResult}`.
  void MoveToBlockForceWithTeleport(const ForcedMove& move, Action onEnd);
  void MoveToBlockForceWithTeleport(const ForcedMove& move, MoveEffects effects, Action onEnd);
  void MoveToBlockForceWithTeleportCustom(const ForcedMove& move, MoveEffects effects, TeleportTimes times,
                                          Action onEnd);
  void MoveToBlockForceWithBlink(const ForcedMove& move, MoveEffects effects, Action onEnd);
  void MoveToBlockForceWithShadowMove(const ForcedMove& move, MoveEffects effects, Action onEnd);
  void MoveToBlockForceWithBrokenJail(const ForcedMove& move, GamePlayer* targetPlayer,
                                      const std::vector<rules::BlockInfo*>& unblessedBlocks, MoveEffects effects,
                                      Action onEnd);
  void MoveToBlockForceWithMoveOut(const ForcedMove& move, MoveEffects effects, Action onEnd);
  /// Without a preset the avatar is there at once.
  void MoveToBlockForceWithJump(const ForcedMove& move, const tables::SkillPresetData* preset, Action onMoveDone);
  void MoveToBlockForceWithWarpPortal(const ForcedMove& move, Action onEnd);
  void MoveBlockForceWithLightMove(const ForcedMove& move, float moveDuration, Action onMoveDone);
  void MoveToBlockForceWithChainSickle(const ForcedMove& move, float moveTime, float jumpPower, int numSpin,
                                       Action onEnd);
  void MoveBlockForceWithNoAnim(const ForcedMove& move);
  void MoveBlockForceImmediatly(const GameBlock* block);

  // Prison.
  bool IsCageOn() const { return static_cast<bool>(m_playerCage); }
  GamePrison* playerCage() const { return m_playerCage.Get(); }
  void MoveToPrison(rules::MoveToPrisonDataPtr moveToPrisonData, rules::StatusEffectResultPtr statusEffectResult,
                    Action onEffectDone);
  /// It steps out on that block.
  void EffectEscapePrison(const GameBlock* block, const rules::StatusEffectResultPtr& statusEffectResult,
                          Action onEffectDone);
  void DeletePrisonObj();

  // Cut-ins.
  void OnCameraEventCutIn(CutInType type);
  /// Shows the changes that were held back.
  void OnEndCameraCutIn();
  void SetAttackPos();
  void WorldCameraChanged(Camera* worldCamera);

  // Stats. A `showTime` of 0 is one second, and `onEnd` comes with the end of the popup, or at once without one.
  void AddAp(int addAp, bool addToHistory, float showTime = 0, Action onEnd = {});
  void SetAp(int APValue, float showTime = 0, Action onEnd = {});
  void SetFixAP(int apValue);
  void AddMp(int addMp, bool addToHistory);
  /// Shows the aura of a hero who has MP.
  void CheckMPEffect();
  void ModifyHP(int addHP, int resultHP, bool addToHistory, float showTime = 0, Action onEnd = {});
  void AddHP(int addHP, int resultHP, bool addToHistory, float showTime = 0, Action onEnd = {});
  /// `addHp` is negative.
  void AddDamage(int addHp, int remainHp, bool addToHistory, float showTime = 0, Action onEnd = {});
  void SetHP(int HPValue, float showTime = 0, Action onEnd = {});
  void AddCoin(int addCoin, bool addToHistory, float showTime = 0, Action onEnd = {});
  void AddCoinZero(float showTime = 0, Action onEnd = {});
  void AddCoinWithRemainValue(int addCoin, int curCoinValue, bool addToHistory, float showTime = 0, Action onEnd = {});
  void AddItem(const tables::ItemData* itemData, int itemValue, const rules::PlayerCardDataPtr& addedCard,
               const rules::CardUseDataWithBonusPtr& bonusCardData, Action onEnd);
  void AddHPWithBehaviourResult(const rules::BehaviourResultPtr& behaviourResult, bool applyQuest, Action onEnd);
  void AddHPWithSkillResult(const rules::SkillResultPtr& skillResult, Action onEnd);
  void AddHPWithProcessInfo(const ProcessInfo& processInfo, Action onEnd);
  void ReverseHealWithProcessInfo(const rules::SkillResultPtr& skillResult, const ProcessInfo& processInfo,
                                  Action onEnd);
  /// Adds to the summary of the match.
  void ResultDetailData(ResultBattleInfo::DataType type, int data) const;

  // Fights.
  /// It aims at the target's fort instead where the skill result says so.
  void AttackPlayer(GamePlayer* targetPlayer, rules::BehaviourResultPtr behaviourResult, Action onAttackDone,
                    AttackReason attackReason);
  /// `HitBy({.skillResult = result, .deadType = DeadType::Trap}, onEnd)`. It also shows the death that it causes.
  void HitBy(HitByArg hit, Action onEnd);
  void HitByWithRevival(HitByArg hit, rules::RevivalDataPtr revivalData, Action onEnd);
  void HitByFromNonPlayer(const rules::BehaviourResultPtr& behaviourResult, Action onEnd, protocol::DeadType deadType);
  void HitByFromNonPlayer(const rules::BehaviourResultPtr& behaviourResult, GamePlayerAttackSoundArg hitSoundArg,
                          Action onEnd, protocol::DeadType deadType);
  void ShowTargetEffect(bool show);
  using MonsterBattle = std::shared_ptr<rules::PlayerBlockEffectSpecialArg_Monster>;
  void AttackMonster(MonsterBattle monsterSpecialArg, Action onAttackEnd);
  void PlayerDie(AnimEventAction onAnimEvent, Action onEnd, const rules::SkillResultPtr& skillResult);
  void ProcessRevival(rules::RevivalDataPtr revivalData, Action onEnd);

  // Prizes and the fort.
  void ProcessPrizeRewardBaseCamp(rules::BaseCampPassType baseCampPassType, Action onEnd);
  void ProcessBaseSkillOnBaseCamp(rules::BaseCampPassType baseCampPassType,
                                  Callback<void(rules::BaseSkillApplyResponseEventPtr)> onEnd);
  /// Has the rules grant the reward set, and shows it.
  void RequestPrize(uint32_t rewardID, uint32_t useCardID, rules::RewardSituation situation, Action onEnd);
  void PrizeRewardSet(rules::PrizeRewardElementPtr prizeRewardElem, Action onEnd);
  /// `rewardAction`, which may be none, comes between the motion and the choice of a skill.
  void LevelUp(Callback<void(Action)> rewardAction, Action onEnd);
  void SkillUpOnly(Action onEnd) { LevelUp(nullptr, std::move(onEnd)); }
  void ProcessActivateBlockBase(const std::vector<rules::BlockInfo*>& unblessedBlocks);
  void ProcessBlockBase(const rules::BlockBaseProcessResultPtr& blockBaseResult);
  void ProcessStatusEffectBeforeMove(const rules::StatusEffectResultPtr& statusEffectResult);
  void ShowSpeechBallonUi(Speech messageType);
  /// Says the line of the skill in that slot.
  void ShowSpeechBallonUiForSkill(uint32_t skillSlotNumber);
  void ActiveInfo3D();
  void CheckBlockStuffMiniInfoIcon();
  void ShowBaseSkillUI();

  // Playing a card. What the card does is shown afterwards, by whoever asked.
  /// Takes the card from the hand to the display and shows how it turned out, which `isUseSuccess` of the use tells.
  void UsePlayerCard(rules::CardUseDataPtr cardUseData, int diceNumber, UseCardSituation useCardSituation,
                     AutoUseCardSituation autoUseCardSituation, Action onEnd);
  /// A card that plays itself.
  void UsePlayerCard(rules::CardUseDataPtr cardUseData, AutoUseCardSituation situation, Action onEnd);
  /// The extra card that a lucky card earns, if there is one.
  void CheckAndProcessBonusCard(rules::CardUseDataWithBonusPtr bonusCardData, Action onEnd);
  /// Lets the seat choose a block for the card, and teleports it there. `hasMoved` comes once the seat has arrived or
  /// has stayed put; the caller queues the arrival then.
  void ProcessTeleportFromCard(const tables::ActionCardData* cardTableData, bool isTeleportPlayer,
                               Reply<bool> hasMoved);

  // Changes of the hand. With no cards they end at once.
  /// `price` is the change of its coins.
  void BuyPlayerCard(rules::PlayerCardDataList addCardDatas, rules::PlayerCardDataList removeCardDatas,
                     rules::CardUseDataWithBonusPtr bonusCardData, int price, Action onEnd);
  void AddPlayerCard(const rules::PlayerCardDataPtr& addCardData, CardAddStatus cardAddStatus, Action onEnd);
  void AddPlayerCards(const rules::PlayerCardDataList& addCardDatas, CardAddStatus cardAddStatus, Action onEnd,
                      bool isAbleToUseCardAfterAdded = false);
  void RemovePlayerCard(const rules::PlayerCardDataPtr& removeCardData, Action onEnd,
                        RemoveCardReason reason = RemoveCardReason::None);
  void RemovePlayerCards(const rules::PlayerCardDataList& removeCardDatas, Action onEnd,
                         RemoveCardReason reason = RemoveCardReason::None);
  void RemovePlayerAllCards(Action onEnd);
  /// Each card turns into the new one of the same position.
  void ChangePlayerCards(const rules::PlayerCardDataList& targetCardDatas,
                         const rules::PlayerCardDataList& newCardDatas, Action onEnd);
  void ChangePlayerAllCards(const rules::PlayerCardDataList& newCardDatas,
                            const rules::PlayerCardDataList& removeCardDatas, Action onEnd);
  void ChangeStatusPlayerCards(const rules::PlayerCardDataList& cardDatas, CardStatus cardStatus, Action onEnd);
  void ResetPlayerCardsStatus(Action onEnd);
  void ExplodeFreezedCard(const rules::PlayerCardDataPtr& playerCardData, Action onEnd);
  /// The icons and effects that cards carry while they are held. The changes above see to them.
  void AddCardBuffIconsAndEffects(const rules::PlayerCardDataList& addCardDatas);
  void RemoveCardBuffIconsAndEffects(const rules::PlayerCardDataList& removeCardDatas);

  // Status effects. A record that is missing, or is another avatar's, shows nothing.
  /// Shows the change on the figure, with whatever its job did.
  void ModifyStatusEffectFX(rules::ProcessStatusEffectPtr processStatusEffect, Action onEnd = {});
  /// Shows it on the panel.
  void ModifyStatusEffectUI(const rules::ProcessStatusEffectPtr& processStatusEffect, bool isRefreshUI);
  void ModifyStatusEffectUI(const rules::StatusEffectResultPtr& statusEffectResult);

 private:
  /// How long the relay keeps the seat of a peer that has dropped.
  struct SeatExpiry {
    float disconnectedTime = 0;
    int32_t delay = 0;
  };

  void OnCreated() override;
  void OnDisabled() override;
  void InitializeView();
  void SetPlayType(PlayModeType playMode, uint8_t botLevel);

  bool OpenDecision(PlayerBehaviourState state, float surrenderDelay = 0);
  void CloseDecision();
  /// Takes the seat's answer once `isTaken` holds for it; until then the decision stays open.
  template <class Msg>
  void AwaitChoice(MessageType type, Callback<void(const Msg&)> onChosen,
                   const std::function<bool(const Msg&)>& isTaken = nullptr);
  /// Whether the card chosen at turn start is one that the seat was offered.
  bool IsPlayableTurnChoice(const SelectCardMsg& choice) const;
  /// Whether a held card is one that the seat may pick at that timing, as its hand and the computer offer them. A card
  /// that no table holds stands for no card.
  bool IsOfferedCard(rules::CardUsingTiming timing, uint32_t cardID, int32_t uniqueNumber) const;
  /// Whether a block answered is none, or one of those offered.
  bool IsOfferedBlock(const BlockChoice& choice, uint32_t blockNumber) const;
  void ChooseBlock(PlayerBehaviourState state, const BlockChoice& choice, OnSelectTargetBlock onSelectTargetBlock);
  void VisitDealer(const DealerVisit& visit, OnSelectItem onSelectItem);
  void WaitForPlayerBehaviour(float waitingSeconds, GamePlayer* awaited);
  void PromptTurn();
  void EndTurnPrompt();
  bool FightWithoutChoice(const tables::CharacterInfo* monster, bool isForceMoved,
                          const OnSelectBattleCard& onSelectCard);
  void OnTurnEndMessage(const TurnEndMsg& message, bool isFirstOfSeveral);

  void OnSurrender();
  bool CheckAndRunSurrender(float delayTime);
  bool IsSurrenderAvailable() const;
  Routine ProcessSurrender(float delayTime);
  void AnswerOpenDecision();

  void OnRecvEmotion(uint32_t emotionID);

  std::unique_ptr<IGamePlayerBehaviour> m_playerBehaviour;
  PlayerBehaviourState m_behaviourState = PlayerBehaviourState::None;
  SurrenderState m_surrenderState = SurrenderState::NotSurrender;
  std::optional<SeatExpiry> m_seatExpiry;
  RoutineHandle m_waitForBehaviourCoroutine;
  RoutineHandle m_emoticonCoolTimeCoroutine;
  RoutineHandle m_deadTimerCoroutine;
  std::map<std::string, uint32_t> m_animBoolConditionStack;
  Ref<CharacterTurnGlow> m_characterTurnGlow;
  Ref<Node> m_mpEffectGO;
  bool m_isDeadAnimPlayed = false;

  static constexpr float kPassingPressHeight = 0.3f;
  struct Walk;
  struct Vanishing;
  GameBlock* FindBlock(uint32_t blockNumber) const;
  /// The cage while it is in one, and else its own node.
  Node* MovedNode() const;
  Routine StartToMoveBlocks(Walk walk, Action onMoveDone);
  Routine PlayAnimToMove(const Walk& walk, size_t index, Vec3 targetPos);
  void StepOnBlock(Walk& walk, size_t index);
  void PlayMoveSound(size_t index, bool isLast) const;
  void ChangeBlockStuffs(Walk& walk, uint32_t blockNumber);

  bool BeginForcedMove(const ForcedMove& move, const Action& onEnd);
  void LeaveBlock();
  void ArriveAt(uint32_t blockNumber);
  void LandOn(uint32_t blockNumber);
  Routine Teleport(uint32_t destBlockNum, MoveEffects effects, TeleportTimes times);
  Routine Vanish(uint32_t destBlockNum, Vanishing style);
  Routine Jump(uint32_t destBlockNum, const tables::SkillPresetData* preset);
  Routine PlayJumpEffect(Vec3 target, const tables::SkillPresetData& preset);
  Routine Warp(uint32_t destBlockNum);
  Routine Dash(uint32_t destBlockNum, float moveDuration);

  Routine StartToMoveToPrison(rules::MoveToPrisonDataPtr data);
  /// The catcher pulls the caught hero into the middle of the board.
  Routine PullToMapCenter(Ref<GamePlayer> catchPlayer);
  /// What the caught hero says once the cage has it.
  void CatchedByPlayer();
  Routine CheckAvoidMoveToPrison(rules::AvoidPrisonDataPtr avoidPrisonData);
  Routine EnterCage(rules::MoveToPrisonDataPtr data);
  void LeaveCage(bool soundOn);
  void CountImprisonment() const;

  void SubscribeCameraEvents();
  bool HasCamera() const;
  bool CanSwitchView() const;
  void LiftForCutIn();
  void OnCameraAction(int action);
  void OnAttackCutIn();
  void OnRevertCamera(bool fade);

  void ShowHPOnPanel(int addHp, int remainHp, bool addToHistory);
  void ShowCoinGain(int addCoin, float showTime, Action onEnd);
  void RecordHeal(int addHP) const;

  Routine StartAttackPlayer(Ref<GamePlayer> targetPlayer, rules::BehaviourResultPtr result, AttackReason attackReason);
  void AimAt(GamePlayer& targetPlayer, bool atFort);
  void RecordAttack(const GamePlayer& targetPlayer, AttackReason attackReason);
  Routine ProcessAfterAttack(Ref<GamePlayer> targetPlayer, rules::BehaviourResultPtr result);
  Routine UseCardAfterAttack(rules::CardUseDataPtr use, Routine outcome);
  Routine ProcessAfterAttack_NurseKit(rules::CardUseDataPtr use);
  Routine ProcessAfterAttack_DwarfGun(Ref<GamePlayer> targetPlayer, rules::CardUseDataPtr use);
  Routine ProcessAfterAttack_ReflectDamage(rules::CardUseDataPtr use);
  void HitByCard(const rules::BehaviourResult& damage, GamePlayer* attacker, Action onEnd);
  void OnHitLanded(const HitByArg& hit);
  void DieOfHit(const HitByArg& hit, Action onEnd);

  Routine FightMonster(MonsterBattle battle);
  Routine MonsterHuntingSuccess(MonsterBattle battle);
  void LoseFromMonster(const MonsterBattle& battle, const CharacterSoundInfo& monsterSounds, Action onHitProcessEnd);
  Routine EndAttackMonster(MonsterBattle battle);
  Routine ShowHuntingSkills(rules::BehaviourResultPtr result);
  Routine ProcessUseCardAfterAttackMonster(rules::PlayerCardDataPtr card);

  void AnnounceDeath();
  void PlayUnlessHidden(MotionType motionType, AnimEventAction onAnimEvent, Action onEnd);
  void GiveRewards(const rules::PrizeRewardElementPtr& prize, Action onEnd);
  void ChooseSkillToRaise(Action onEnd);
  /// For the quests of the local player.
  void CountSpentCard(const tables::ActionCardData& card) const;

  // The helper shows the death that a hit causes.
  friend class GamePlayerMotionHelper;

  RoutineHandle m_hpAnimationCoroutine;
  Ref<GamePrison> m_playerCage;
  /// Whom it attacked last.
  Ref<GamePlayer> m_attackTarget;
};

}  // namespace orvane::match
