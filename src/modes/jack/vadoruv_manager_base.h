#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/net/peer/net_message.h"
#include "core/enum.h"
#include "core/random.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "modes/jack/jack_views.h"
#include "modes/jack/vadoruv_define.h"

namespace orvane::inline engine {
class Animator;
}
namespace orvane::inline client {
class RelayNetwork;
struct RoomInfo;
struct PlayerInfo;
template <class Reply>
struct Response;
}  // namespace orvane::inline client
namespace orvane::protocol {
struct SC_DISCONNECT_ROOM_PLAYER;
struct SC_EXIT_ROOM_PLAYER;
struct SC_MODE_ENTER_GAMEROOM_NOTICE;
struct SC_MODE_GAME_OVER;
struct SC_MODE_REQUEST_PVEMODE_FINISH;
}  // namespace orvane::protocol
namespace orvane::tables {
struct ActionCardData;
class EventModeTable;
struct MobjackHitReward;
}  // namespace orvane::tables
namespace orvane::match {
class BlockDescriptionUi;
class DamageFontPool;
class GameMessageSync;
class ListenerHelper;
}  // namespace orvane::match

namespace orvane::modes {

class JackCardControl;
class VadOruvPlayer;

/// The engine that both Jack modes share, on the root of the mode's scene. It owns the match's seeded generator, the
/// set-up and ready exchange over the relay, the behaviour count, the way choices travel and are executed, the
/// substitutes for those who are gone, and the result. The modes derive from it and supply the rules.
///
/// Every client runs every seat. What must agree between them happens where the behaviour count orders it: a choice
/// is executed when its wait completes, in the relay's one order, and its rules (and all their draws) are applied
/// there and then. What is shown follows, seat by seat, and never decides anything.
class VadoruvManagerBase : public Component, public IRandomNumbers {
 public:
  ORVANE_NESTED_ENUM(NetworkResultState, int32_t, NONE = 0, REQUEST_GAMEOVER = 1, REQUEST_FINISH = 2, APPLY_RESULT = 3);

  static constexpr float VOODOODOLL_TIME = 3.0f;
  static constexpr float DELAY_AFTER_EXTRA_TURN = 1.0f;
  /// How long the game-over report waits for its answer before it goes again.
  static constexpr float kGameOverReportRepeatSeconds = 10.0f;
  /// The behaviour count of the ready exchange.
  static constexpr int32_t kReadyBehaviourCount = 0;
  /// The emotion ids with which a client tells of its application coming back and going away.
  static constexpr uint32_t kFocusGained = 0xFFFFFFFF;
  static constexpr uint32_t kFocusLost = 0;
  static constexpr std::string_view kDescriptionUiPath = "UI/BlockDescriptionUi";

  VadoruvManagerBase();
  ~VadoruvManagerBase() override;

  // The match's generator, for the rules and for the piles.

  uint32_t GetRandomDiceNumber() override;
  int32_t GetRandomNumber(int32_t min, int32_t maxOnExclude) override;
  uint32_t GetRandomCount() const override;
  void SetRandomCountForce(uint32_t count) override;

  virtual int32_t JackHitComboCount() const { return m_jackHitComboCount; }
  virtual void SetJackHitComboCount(int32_t count) { m_jackHitComboCount = count; }

  // Set-up, called by the mode's scene and the mode's own set-up.

  /// The four steps of set-up, a frame apart.
  Routine InitGameBase();
  void InitlayerDatas(int32_t maxPlayerCount);
  void SetPlayer(int32_t index, VadOruvPlayer* player);
  virtual void InitCardUI(ViewRef<JackHandView> hand);
  void InitDescriptionUI(Node* parent);
  void InitEmotionUI(Node* parent);
  void InitEmotionFunc(uint32_t playerNumber, Callback<void(uint32_t)> onRecvEmotion);
  /// The local ReadyGame, once the scene has loaded.
  void SendGameReady();
  /// Called once, a second after the first member joined the relay room.
  void RegisterFirstRelay();
  /// Begins the start sequence once this client's own set-up is done and every member still in the relay room has sent
  /// its ReadyGame; those who have left are not waited for.
  void StartWhenEveryoneIsReady();
  /// Started by the HUD's intro with the interval that it carries.
  Routine StartPlayerSpawn(float interval);
  /// Ends when every seat has started or is disconnected.
  Routine CheckReadyPlayers();

  // The behaviour count.

  /// First thing of every turn.
  void OnStartTurnBase();
  void IncreaseBehaviourCount();
  /// Opens the phase, then hands the choices that were held back for this count to the synchroniser, oldest first. When
  /// they complete the step, the phase is closed again by the time this returns.
  void HandleNetMessageQueue(int32_t count);
  void OnNetMessage(int32_t senderId, const NetMessagePtr& message);

  // Iteration.

  void ExecuteAllRoomPlayers(const std::function<bool(const PlayerInfo&)>& predicate,
                             const std::function<void(const PlayerInfo&)>& action) const;
  void ExecuteAllPlayers(const std::function<bool(VadOruvPlayer&)>& predicate,
                         const std::function<void(VadOruvPlayer&)>& action) const;
  void ExecutePlayer(const std::function<bool(VadOruvPlayer&)>& predicate,
                     const std::function<void(VadOruvPlayer&)>& action) const;
  /// The occupied seats in index order.
  std::vector<VadOruvPlayer*> Seats() const;
  VadOruvPlayer* Seat(int32_t mjIdx) const;
  /// The first occupied seat of that room player.
  VadOruvPlayer* SeatOfPlayerId(int32_t playerId) const;
  VadOruvPlayer* LocalSeat() const { return Seat(myJackIndex); }

  // The card flow.

  void OnEndCardAction(const tables::ActionCardData& cardData, int32_t mjPlayerIdx);
  void InitDrawCardFirst();
  void UseMyCard(JackCardView& actionCardUI);
  void SelectTurnCardDone() { m_isSelectTurnCardDone = true; }
  void ResetTurnCard() { m_isSelectTurnCardDone = false; }
  bool IsSelectTurnCardDone() const { return m_isSelectTurnCardDone; }
  bool IsRegisterMessageSyncCard();
  void RegisterMessageSync_Card(int32_t playerIdx, uint32_t playerNumber);
  /// Every person draws; the computer seats draw in their own step. `onEnd` runs once the cards are in the hands, while
  /// the local hand may still be showing them.
  void DrawCardPlayers(Action onEnd);
  void DrawMyCard(int32_t drawCount, uint32_t diceSkinCardId, Action onEnd, bool isReverseDice);
  void AddPlayerCards(const std::vector<uint32_t>& cardIds, const std::vector<int32_t>& uniqueNumbers,
                      CardAddStatus cardAddStatus, bool isUpcards, Action onEnd);
  void AddPlayerCard(uint32_t cardId, int32_t uniqueNumber, CardAddStatus cardAddStatus, bool isUpcards);
  void CheckHandCardsCombo();
  /// The seat's first dice card, else the default card with unique number 0.
  uint32_t GetFirstDiceCard(int32_t mjIdx, int32_t& uniqueNum) const;
  void GiveHitRewardCard(int32_t index, uint32_t rewardItemId);
  /// Deals the cards that `HandleJackHitRewardCard` laid out, one each to up to `rewardCount` seats that `isReceiver`
  /// accepts, in an order drawn from the match's generator.
  void GiveHitRewardCards(const tables::MobjackHitReward& hitReward, int32_t rewardCount,
                          const std::function<bool(const VadOruvPlayer&)>& isReceiver);
  void HandleJackHitRewardCard(const tables::MobjackHitReward& hitReward, int32_t rewardCount);
  /// Whether a choice may be executed: the card has a row, and the seat holds it or it is the default card that a
  /// seat without dice plays.
  bool IsPlayableChoice(int32_t mjIdx, uint32_t cardId, int32_t uniqueNumber) const;

  // The shared card actions, applied when a choice is executed.

  void CardAction_Shield(int32_t mjPlayerIdx, const tables::ActionCardData& cardData);
  void CardAction_DropCard(int32_t playerIdx);
  void CardAction_GenDice(int32_t playerIdx, const std::string& actionValues);
  void CardAction_GenDiceReverse(int32_t mjIdx, const tables::ActionCardData& cardData);
  /// `afterShown` runs once the doll has been shown.
  void ExecuteVoodoDollCardTrigger(VadOruvPlayer& player, const tables::ActionCardData& voodooDollCardInfo,
                                   Action afterShown = {});
  /// Shows a shield card that a blow has fired, holding or failing, from the hand or on the seat's display; its rules
  /// have been applied already.
  void PresentShieldCard(int32_t seatIdx, const tables::ActionCardData& shield, bool holds, Action afterShown);
  /// The pending extra-turn pause, waited once; nothing when none is pending.
  std::optional<float> ExtraTurnDelay();
  void ApplyExtraTurnDelay(float delay);

  /// A presentation that has not ended after this long is given up, so that a lost callback cannot hold the match.
  static constexpr float kPresentationStallSeconds = 20;

  /// Shows a step of what a seat played once the steps queued before it for that seat have ended. The rules of the
  /// step have been applied already; `present` starts the showing and calls its argument when it is done.
  void QueueSeatPresentation(int32_t mjIdx, Callback<void(Action done)> present);
  /// The same for a card shown by the hand, whose end comes back through `OnEndCardAction` for the seat.
  void QueueHandPresentation(int32_t mjIdx, Action startOnHand, Action afterShown);
  bool IsSeatPresenting(int32_t mjIdx) const;

  // Substitutes, time-over, disconnects and the computer's timing.

  Routine CorSendCardTimeOver(bool isPassTimeOverCount);
  void SelectCardDisconnectedPlayers(SelectCardState selectCardState);
  void SelectCardInsteadSomeplayer(const std::string& somePlayerGuid, SelectCardState selectCardState);
  int32_t GetPlayerIdSendCardInstead(int32_t insteadPlayerId) const;
  void SelectCardInsteadSomePlayer(uint32_t playerNumber, uint32_t cardId, int32_t uniqueNumber,
                                   SelectCardState selectCardState);
  /// Whether a seat's play identifier is still among the members of the relay room. Without a relay, every one is.
  bool IsInRelayRoom(const std::string& playGuid) const;
  Routine SelectJackCardAI();
  float GetDelayAISelectDiceCard(int32_t playerId) const;
  float GetDelayAISelectComboCard(int32_t playerId) const;
  void ShowDialogForExitLobby(std::string_view etcTextKey);
  /// Chooses the cards of every computer seat and applies their rules, in room order.
  void ChooseAICards();
  /// Takes the cards that a computer seat has chosen, applies each with `ExecuteJackCardAI` and keeps how to show it.
  void ApplyChosenAICards(VadOruvPlayer& seat);

  // The result.

  void RequestGameResult(bool isVictoryDefeat);
  void SendGameOverMessage();
  void RequestGameOver();
  void SendGameOverReport(RelayNetwork& relay);
  Routine CorRepeatGameOverReport();
  void OnRequestGameResult(const protocol::SC_MODE_GAME_OVER& resultProtocol);
  bool RequestFinish();
  void OnRequestFinish(const Response<protocol::SC_MODE_REQUEST_PVEMODE_FINISH>& response);
  Routine ShowResult();
  void OnEndResultMVP();
  void PopupReward();
  void OnEndResultChangeScene();

  /// Opens the reward dialog of the account's last result, with the fixed reward of the match's map. The lobby, which
  /// owns the dialog, sets it at start-up.
  static Callback<void(int32_t mapId)>& RewardDialogOpener();

  /// The state that all clients must share, for the comparison at each turn end.
  std::string StateDigest() const;

  // The scene's, set before the match starts.

  TemplatePtr emotionUIPrefab;
  TemplatePtr freePassEmotionPrefab;
  float showDiceUIDelay = 0.5f;
  float playerAtkTimeSpace = 0.06f;
  float criticalDelay = 1.4f;
  std::unique_ptr<Well512Random> random512;
  RoomInfo* roomInfo = nullptr;
  const tables::EventModeTable* eventModeTable = nullptr;
  ViewRef<JackHudView> gameUI;
  std::vector<Ref<VadOruvPlayer>> vadoruvPlayers;
  JackCardControl* cardCtrl = nullptr;
  Ref<Animator> camAnimator;
  Ref<match::ListenerHelper> mapAnimListenerHelper;
  ViewRef<JackHandView> cardUI;
  ViewRef<JackCardView> usedActionCardUI;
  Ref<match::BlockDescriptionUi> descriptionUI;
  std::vector<int32_t> playedOrderIdList;
  std::unique_ptr<match::DamageFontPool> damageFontPool;
  int32_t myJackIndex = 0;
  int32_t localPlayerId = 0;
  uint32_t localPlayerNumber = 0;
  std::vector<int32_t> playerIds;
  std::vector<int32_t> rewardIndexList;
  int32_t maxDiceNumber = 0;
  int32_t maxHandCardCount = 0;
  const tables::ActionCardData* defaultCardData = nullptr;
  int32_t turnCount = 0;
  int32_t behaviourCount = 0;
  int32_t disconnectedBehaviourCount = 0;
  int32_t timeOverCount = 0;
  std::vector<std::string> jackHitSubjectKeys;
  bool isNetwork = true;
  bool isConnectedRelay = false;
  bool isStartedGameInit = false;
  bool isStateCardPlay = false;
  bool _isGeneratedMonster = false;
  bool isFirstTakeDone = false;
  bool isAI = false;
  bool isReconnectProcessing = false;
  int32_t lastReconnectBehaviourCount = 0;
  Callback<void(int32_t shakeType)> shakingCamera;
  std::unique_ptr<match::GameMessageSync> gameMessageSync;
  /// Choices that came before their count was open, by count.
  std::map<int32_t, std::deque<NetMessagePtr>> netMessageQueueDict;
  /// The highest step of any choice that the relay has delivered, refused ones and those still held back included: at
  /// any point of the relay's one order every client has been delivered the same ones, whatever it has made of them.
  int32_t lastHeardChoiceCount = 0;
  bool isShowResult = false;
  bool isRequestFinish = false;
  bool isRepeatingGameOverReport = false;
  bool isVictoryDefeat = false;
  std::vector<std::string> disconnectedPlayerList;
  int32_t receiveReadyMsgCount = 0;
  /// Whose ReadyGame has been heard, each once however often it comes.
  std::vector<std::string> readyPlayGuids;
  std::vector<uint32_t> freePassEmotionPack;
  int32_t registedBehaviourCount = 0;
  int32_t extraTurnDelayCount = 0;
  float extraTurnDelay = 0;
  NetworkResultState netResultState = NetworkResultState::NONE;
  bool isExitLobby = false;
  bool isSelectJackAIs = false;

 protected:
  /// The notice that the player's time is nearly over, which both modes' timers raise.
  void ShowTimeLimitWarning();

  // The end of a phase of choices: the jack, and Ruzu Daza's attack.

  /// A phase of choices begins, and its end has not.
  void OpenChoicePhase() { m_isTurnEnding = false; }
  /// Whether the phase's last choice is in and its end waits for what the seats are still showing.
  bool IsTurnEnding() const { return m_isTurnEnding; }
  /// Begins the phase's end, once a phase: `end` runs when no seat shows anything any more. Every choice of the count
  /// has been executed on every client by then; the end waits only for the showing.
  void EndPhaseWhenShown(std::function<Routine()> end, std::string_view name);
  /// Whether a seat, or a computer seat's choice still to be shown, holds the turn.
  bool IsPresentingAny() const;
  /// Starts the mode's turn timer once the local hand has shown what the turn dealt it, so that the player has all of
  /// the time; it stays hidden if the turn has moved on or is ending meanwhile.
  void StartTurnTimerAfterDraw(Action startTimer);

  // What the modes supply.

  virtual void OnRegisterRelay() {}
  virtual void OnEndPlayersSpawn() {}
  virtual Routine StartInitShow();
  virtual int32_t WaitForStartLateGame() const { return 60; }
  virtual int32_t GetDrawTurnCount(int32_t /*playerJackIdx*/) { return 1; }
  /// The card's rules. `isSimul` while the client catches up after its own reconnect.
  virtual void ExecuteCardAction(const tables::ActionCardData& cardData, int32_t mjPlayerIdx, bool isSimul) = 0;
  /// The local player has played a card of the hand: send the choice.
  virtual void OnUseMyCard(JackCardView& actionCardUI) = 0;
  /// A choice whose wait completed, shown as it is executed. The card has a row.
  virtual void ExecuteCard(uint32_t cardID, int32_t cardUniqueNum, int32_t mjPlayerIdx,
                           SelectCardState selectCardState) = 0;
  /// A choice of the stretch that the client missed, executed at once.
  virtual void ExecuteCardImmediately(uint32_t cardID, int32_t cardUniqueNum, int32_t mjPlayerIdx,
                                      SelectCardState selectCardState) = 0;
  virtual int32_t MapID() const { return 1; }
  virtual void SetMVPData();
  virtual void ShowMVP();
  virtual void OnShowResult();
  virtual void ExecuteGameResult(bool /*isVictory*/) {}
  virtual void OnEndGame();
  virtual void OnDisconnectedRelayNetwork() {}
  virtual void OnDisconnectRoomPlayer(const protocol::SC_DISCONNECT_ROOM_PLAYER& /*protocol*/) {}
  virtual void OnReconnectRoomPlayer(const protocol::SC_MODE_ENTER_GAMEROOM_NOTICE& /*protocol*/) {}
  virtual void OnExitRoomPlayer(const protocol::SC_EXIT_ROOM_PLAYER& /*protocol*/) {}
  virtual void RegistInsteadCardPlayerId(int32_t /*mjIdx*/) {}
  /// Whether the seat has already played this step.
  virtual bool IsSendCardPlayer(int32_t /*index*/) const { return false; }
  /// A choice for the seat was refused on every client; the seat may choose again.
  virtual void OnChoiceRefused(int32_t /*mjIdx*/, uint32_t /*cardId*/) {}
  /// Whether the rules have changed the seat's hand in this step after its player could see it, so that a choice made
  /// from what it showed may name a card that is gone: refusing it is then the rule working, not a fault.
  virtual bool HasHandChangedThisStep(int32_t /*mjIdx*/) const { return false; }
  virtual Routine CorAICardPredecessor();
  /// The state of a choice that the timer made; Ruzu Daza's attack phase answers `Attack`.
  virtual SelectCardState TimeOverState() const { return SelectCardState::TimeOver; }
  /// The rules of a computer seat's card, applied when the card is chosen; answers how to show it when its time
  /// comes.
  virtual Action ExecuteJackCardAI(uint32_t cardID, int32_t cardUniqueNum, int32_t mjPlayerIdx, int32_t diceNumber);
  virtual void Release();

 private:
  void OnDestroyed() override;
  void OnFrame() override;
  bool IsReadingAlone() const;
  void OnAppFocused(bool focused) override;

  void LoadTableData();
  void OnReadyGame(const NetMessage& message);
  bool IsLocalSetUpDone() const;
  Routine CorWaitForStartLateGame();
  Routine WaitForMatchWaitingTime();
  void OnChoiceCompleted(int32_t registeredCount, int32_t playerIdx, const NetMessage& message);
  void RegisterChoiceAgain(int32_t playerIdx);
  void ShowEmotion(int32_t index);
  void ClearRelayCallbacks();
  void RunNextSeatPresentation(int32_t mjIdx);
  bool HasHand() const { return static_cast<bool>(cardUI); }

  struct SeatShows {
    std::deque<Callback<void(Action)>> waiting;
    bool running = false;
    /// Ends the running step when the hand reports the end of a card for this seat.
    Action onHandEnd;
  };

  int32_t m_jackHitComboCount = 0;
  bool m_isTurnEnding = false;
  bool m_isSelectTurnCardDone = false;
  bool m_isReadySent = false;
  /// The normal speed stands over the player's own until the match goes.
  bool m_holdsNormalSpeed = false;
  std::map<int32_t, SeatShows> m_seatShows;
};

}  // namespace orvane::modes
