#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/net/peer/messages.h"
#include "client/net/room_info.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "match/fwd.h"
#include "match/view/anim_events.h"
#include "match/view/character_effect_info.h"
#include "match/view/character_sound_info.h"
#include "match/view/game_player_motion.h"
#include "rules/events/rule_enums.h"
#include "rules/player/player.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_message_table.h"

namespace orvane::tables {
struct Rank;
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

  /// Says the line of the skill in that slot.
  void ShowSpeechBallonUiForSkill(uint32_t skillSlotNumber);

  // Queries. The numbers are 0 outside a match.
  bool isInit() const { return static_cast<bool>(playerMotion); }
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
  bool HasRollDicePlayerCard() const;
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
  SurrenderState surrenderState() const { return m_surrenderState; }
  /// Lets the computer play on for a person who has left.
  void ChangePVPPlayTypeToAI();
  void OnRemotePlayerDisconnected(int32_t expireDelay);
  void OnRemotePlayerReconnected() { m_seatExpiry.reset(); }
  bool isRemotePlayerDisconnected() const { return m_seatExpiry.has_value(); }
  Routine ShowWaitingGameMessage();
  /// Reports a match that goes on long after a death.
  void RunPostDeadTimer();
  void ResetPostDeadTimer();
  bool IsRunningPostDeadTimer() const { return m_deadTimerCoroutine.running(); }

  // Emotions.
  void StartEmoticonCoolTime();

  // Moving over the board, prison, cut-ins, stats, fights and prizes.

  // Cards.

  // Skills and status effects.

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
  template <class Msg>
  void AwaitChoice(MessageType type, Callback<void(const Msg&)> onChosen);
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

  // Moving over the board, prison, cut-ins, stats, fights and prizes.

  // Cards.

  // Skills and status effects.
};

}  // namespace orvane::match
