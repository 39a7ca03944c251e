#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/app/game_scene.h"
#include "client/net/response.h"
#include "client/net/room_info.h"
#include "core/lists.h"
#include "match/fwd.h"
#include "match/scene/game_const_data.h"
#include "match/sync/game_message_sync.h"
#include "match/sync/tracking_manager.h"
#include "protocol/common.h"
#include "rules/board/map_data_file.h"
#include "rules/engine/game_data.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/responses.h"
#include "tables/lobby/ranking_mode_table.h"
#include "tables/match/magic_data_table.h"
#include "tables/match/tutorial_table.h"

namespace orvane::protocol {
struct SC_ARENA_MATCH_RESULT;
struct SC_DISCONNECT_ROOM_PLAYER;
struct SC_EXIT_ROOM_PLAYER;
}  // namespace orvane::protocol

namespace orvane::match {

using IngameTime = tables::RankingModeTable::IngameTimeEnumType;
using DealerOffers = std::vector<rules::DealerSellListResponseEvent::DealerOffer>;

/// The scene of a board match. It builds the match from the room, and is the one object through which the flow, the
/// avatars and the HUD reach each other. Whatever takes an `onEnd` calls it once, at once if it has nothing to show.
class OrvaneGame final : public GameScene {
 public:
  static constexpr const char* kPath = "Prefabs/GameScenes/Scenes/InGame";

  /// The kinds of diagnostics report, each of which is sent at most once in a match.
  enum class ErrorSendType {
    Test,
    NetworkLongTimeWait,
    AfterLongTimeDead,
    ForceSurrender,
    RandomSeedCount,
    ErrorLogInGame,
    RuleManagerError,
    CardDifference,
  };
  /// Gets null when nothing was chosen.
  using OnSelectBlock = Callback<void(GameBlock*)>;
  using OnSelectMagic = Callback<void(uint32_t magicID, uint32_t targetPlayerNumber, uint32_t targetBlockNumber)>;

  OrvaneGame();
  ~OrvaneGame() override;

  // The parts of the match. Each is empty until the set-up has made it.
  Ref<InGameUi> gameUi;
  Ref<MapLoader> mapLoader;
  Ref<InGameCamera> gameCamera;
  Ref<MagicCardEffectPreViewer> magicCardEffectPreviewer;
  Ref<GamePrisonManager> gamePrisonManager;
  std::unique_ptr<OrvaneGameLogic> gameLogic;
  std::unique_ptr<GameStateManager> gameStateManager;
  std::unique_ptr<GameBlockStuffManager> blockStuffApplier;
  std::unique_ptr<BaseSkillProcessor> baseSkillProcessor;
  std::unique_ptr<SkillJobManager> skillJobManager;
  std::unique_ptr<GameCardOwnFuncManager> cardOwnFuncManager;
  std::unique_ptr<GameMessageSync> gameMessageSync;
  /// There in every mode, from the moment the scene is enabled.
  std::unique_ptr<OrvaneGameTrackingManager> trackingManager;
  rules::IGameData* ruleManagerData = nullptr;
  /// By player number.
  std::vector<Ref<GamePlayer>> gamePlayers;

  Ref<GamePlayer> CurrentTurnPlayer;
  int32_t BehaviourCount = 0;
  const tables::TutorialFlow* curTutorialFlow = nullptr;
  int32_t randomSeed = 0;
  bool IngameCutIn = false;
  bool IsDisconnectedRelayNetwork = false;

  bool DidGameEnd() const;
  int32_t TurnCount() const;
  bool isTutorialGame() const { return m_tutorialData != nullptr; }
  uint32_t mapID() const;
  BehaviourTracker& behaviourTracker() const { return trackingManager->behaviourTracker; }

  std::optional<bool> CheckEscapeScene() override;

  // Look-ups, which answer null when nothing matches.
  GamePlayer* GetLocalPlayer() const;
  GamePlayer* FindGamePlayer(uint32_t playerNumber) const;
  GamePlayer* FindGamePlayer(const rules::Player* player) const;
  GamePlayer* FindEnemyPlayer(uint32_t myPlayerNumber) const;
  GamePlayer* FindEnemyPlayer(const rules::Player* player) const;
  GamePlayer* FindGamePlayerWithGUID(std::string_view playGUID) const;
  GamePlayer* FindGamePlayerWithPlayerSlot(int64_t slot) const;
  const tables::CharacterInfo* FindMonsterInfo(uint32_t monsterId) const;
  rules::BlockInfo* GetCurrentBlockOfPlayer(const GamePlayer* gamePlayer) const;
  /// Any living avatar but those, by a draw that is not the match's.
  GamePlayer* GetAnyPlayer(const std::vector<GamePlayer*>& exceptPlayers) const;
  bool DidAnyOfThePlayersDie() const;
  /// Unlike the above, this goes by what has been shown so far.
  bool IsAllPlayerAlive() const;
  uint32_t GetCurrentRandomCount() const;
  int32_t GetRandomNumber(int32_t min, int32_t maxOnExclude);

  // The turn.
  GamePlayer* SetPlayerTurn(uint32_t playerNumber, uint32_t curBehaviourCount = 0,
                            const tables::TutorialFlow* tutorialFlow = nullptr);
  /// Lets the local player pass.
  void CancelTurn();

  // Requests outside the flow of a turn. When the rules refuse one, its callback gets empty values.
  void RequestDealerSellItemList(int32_t numActivateCards, int32_t discountPercent,
                                 rules::DealCardSourceType dealCardSrcType,
                                 Callback<void(const DealerOffers&, rules::DealCardState)> onResponse);
  void RequestBuyCardFromShopCard(std::vector<uint32_t> buyCardIDs, rules::PlayerCardDataList sellCardDatas,
                                  Callback<void(const rules::BuyCardFromShopCardResponseEvent&)> onResponse);
  void RequestPrizeReward(GamePlayer* player, uint32_t rewardID, uint32_t useCardID,
                          rules::RewardSituation rewardSituation,
                          Callback<void(rules::PrizeRewardElementPtr)> onResponse);
  void RequestSelectMagicID(Callback<void(uint32_t magicID)> onResponse);
  /// Also shows what the level has changed.
  void RequestLevelupEnhance(GamePlayer* player, uint32_t skillSlotNumber,
                             Callback<void(uint32_t slot)> onSelectSkillSlot);
  void RequestBasicSkillApply(tables::FortCondition applyConditionType, rules::BaseSkillApplyArgPtr applyArg,
                              Callback<void(rules::BaseSkillApplyResponseEventPtr)> onResponse);

  // Results of the rules, handed to the avatars and presenters. Any result may be null.
  /// Without `onEnd` the effects start together, and with it one after another.
  void ModifyStatusEffectFXAndUI(const rules::StatusEffectResultPtr& seResult, Action onEnd = {});
  void ModifyStatusEffectFXAllPlayers(const rules::StatusEffectResultPtr& seResult);
  void ModifyStatusEffectFXAllPlayers(const rules::StatusEffectResultPtr& seResult, Action onEnd);
  void ModifyStatusEffectUIAllPlayers(const rules::StatusEffectResultPtr& seResult);
  void ProcessInstallBlockStuffs(const rules::BlockStuffInstallResultList& results);
  void ProcessInstallBlockStuffsOnlyOneBlock(rules::BlockStuffInstallResultList& results, uint32_t targetBlockNumber);
  void ProcessApplyBlockStuffs(const rules::BlockStuffApplyResultList& results, Action onEnd);
  void ProcessAttackBlockStuffs(const rules::BlockStuffAttackResultList& results);
  void ProcessModifyBlockStuffs(const rules::BlockStuffModifyResultList& results);
  void ProcessRemoveBlockStuffs(const rules::BlockStuffRemoveResultList& results, bool isSkipDestroyEffect = false);
  void ProcessRemoveBlockStuffsOnlyOneBlock(rules::BlockStuffRemoveResultList& results, uint32_t targetBlockNumber,
                                            bool isSkipDestroyEffect = false);
  void CheckAllPlayersBlockStuffMiniInfoIcon();
  void ProcessBaseEvent(const rules::BaseEventDataPtr& baseEventData, Action onEnd);
  void ProcessBaseEvents(const rules::BaseEventDataList& baseEventDatas, Action onEnd);
  void ProcessRevival(const rules::RevivalDataPtr& revivalData, Action onEnd);
  /// Never the blocks that the players stand on.
  void RefreshAllBlocks();
  void RefreshBlocks(const rules::BlockNumbers& blockNumbers);
  void RefreshAllPlayers2DUI();
  void RefreshGameCamera();
  void ShowAllCharacterMessageInStart();
  void ResetPlayerPostDeadTimer();
  void ShowSelectedMagicInfoEffect(GamePlayer* player, uint32_t magicCardID, Action onEnd);
  void CheckAndShowTutorialTip(tables::TutorialTable::OutputTiming outputTiming);
  void OnUseCardInBlock(GamePlayer* player, uint32_t targetBlockNumber);
  void HideUseCardInBlock();

  // Choosing a block or a target.
  /// Lets the local player pick one of the blocks, within the time limit.
  void SelectBlockWithSpecificBlocks(const rules::BlockNumbers& specificBlocks, SelectEffectType effectType,
                                     OnSelectBlock onSelect);
  void ProcessMagicWithData(GamePlayer* player, const tables::MagicData* magicData, OnSelectMagic onSelect);

  // Quests and the death log.
  void OnPostPlayerDead(uint32_t deadPlayerNumber);
  void CheckAndAddHeroQuestSkill(const rules::DirectAttackResultPtr& directAttackResult);
  void CheckAndAddHeroQuestSkill(const rules::BehaviourResultPtr& behaviourResult);
  void CheckAndAddHeroQuestSkill(const rules::AppliedSkillList& appliedSkills);
  void ProcessQuestForModifySkillLevel(const GamePlayer* gamePlayer);

  // Time limits.
  /// In seconds.
  float GetTimingData(IngameTime timeEnumType) const;
  void ChangeTurnTimeForDeathMatch();
  void TimeOverTurn();
  void TimeOverMonsterBattle(GamePlayer* player);
  /// Any other decision, or the end of a turn, is overdue. The local player's prompts see to their own limits.
  void TimeOverDecision(GamePlayer* player);
  void StartWaitingGameMessage(GamePlayer* gamePlayer);
  void StopWaitingGameMessage();

  // Diagnostics.
  void AddTrackerElementProcessing(ProcessType processType, const GamePlayer* processPlayer,
                                   std::string_view additionalDesc = {});
  void AddTrackerElementProcessing(ProcessType processType, uint32_t processPlayerNumber,
                                   std::string_view additionalDesc = {});
  void SendErrorLogToMail(ErrorSendType errorSendType, std::string_view additionalStr = {});
  const std::vector<ErrorSendType>& sentErrorMails() const { return m_sendedErrorMailType; }
  /// Takes the draw counts that the two seats have last reported, and reports it when the clients have drifted apart.
  void CheckRandomSeedAndCount();

  // Leaving.
  /// To the lobby.
  void ExitGame();
  /// Hides the loading overlay first.
  void RequestExitGame();
  /// Says that the match cannot go on, logs why, and leaves it.
  void ShowLogicError(std::string_view cause);
  /// Ends a match that the rules have not ended.
  void RequestMatchResult(protocol::MatchResult matchResult);
  /// Writes the rows of the result screen and opens it.
  void SceneChange(protocol::MatchResult matchResult);

 private:
  void OnSceneEnabled(const Entry& entry) override;
  void OnSceneDisabled(SceneType nextSceneType) override;
  void OnFrame() override;
  bool IsPlayerReading() const;
  void OnAppPaused(bool paused) override;

  // Set-up and tear-down.
  Routine InitializeGame(RoomInfo room);
  Routine InitPoolingObject(RoomInfo room);
  // Each of these answers what stops the match, and nothing when it can go on.
  std::string CreateMap(const RoomInfo& room);
  std::string CreateRules();
  std::string AppendGamePlayers(std::vector<PlayerInfoPtr> players);
  /// Writes the first refusal of a seat into `problem`.
  GamePlayer* AppendGamePlayer(const PlayerInfo& playerInfo, std::string& problem);
  void CreatePresenters();
  Routine InitializeGamePost();
  Routine InitializeConnectRelayNetwork();
  Routine UpdateGameLogic();
  void RequestArenaMatchPlay();
  void OnRuleManagerUnpressedError(const rules::InvalidRuleEventPtr& invalidRuleEvent);
  void ClearGame();

  // The other client.
  void InitNetwork();
  void BindRelayEvents();
  void ReleaseNetwork();
  void OnNetSendMessage(int32_t senderId, const NetMessagePtr& message);
  void OnNetRecvMessage(int32_t senderId, const NetMessagePtr& message);
  void OnDisconnectRoomPlayer(const protocol::SC_DISCONNECT_ROOM_PLAYER& notice);
  void OnExitRoomPlayer(const protocol::SC_EXIT_ROOM_PLAYER& notice);
  void OnJoinRoomTimeout();
  void ProcessRemotePlayerOut(GamePlayer* outPlayer);
  void OnDisconnectedRelayNetwork();
  void OnReconnectedRelayNetwork();
  void OnArenaMatchResult(const Response<protocol::SC_ARENA_MATCH_RESULT>& response);

  const rules::TutorialInGameData* m_tutorialData = nullptr;
  std::vector<ErrorSendType> m_sendedErrorMailType;
  RoutineHandle m_waitingMsgCoroutine;
  int32_t m_ingameTimingGroupID = 0;
  float m_realTimePaused = 0;
  bool m_isReceivedArenaMatchPlayPacket = false;
};

}  // namespace orvane::match
