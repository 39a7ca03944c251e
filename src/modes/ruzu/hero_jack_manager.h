#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ordered_map.h"
#include "core/signal.h"
#include "modes/jack/vadoruv_define.h"
#include "modes/jack/vadoruv_manager_base.h"
#include "modes/ruzu/ruzu_views.h"
#include "tables/events/event_mode_table.h"

namespace orvane::match {
class SelectedPlayerCardUi;
}

namespace orvane::modes {

class HeroJackPlayer;

/// Where a room player sits in a Ruzu Daza match as one client sees it, and on which side.
struct RuzuSeatPlace {
  int32_t seatIdx = 0;
  /// 0 the local player's side, 1 the other.
  int32_t teamIndex = 0;
};

/// The seats of the room's players in room order: the other side in seats 0 to 3, our side's others from seat 4, the
/// local player in the last seat; our side is the local player's team number, whatever it is.
std::vector<RuzuSeatPlace> PlaceRuzuSeats(const RoomInfo& room);

/// The arena of a match, one of `count`: the same on every client, from the room's map seed and no draw. A negative
/// seed still picks one.
size_t SelectRuzuMap(int64_t mapSeed, size_t count);

/// The rules of Ruzu Daza: two sides of four heroes play dice cards each turn so that their side's total lands as
/// close as possible to a target number; the closer side attacks the other's heroes, whose hit numbers decide who is
/// hit; a side loses when all its heroes have fallen. Every client runs every seat; the rules of a choice are applied
/// when it is executed, in the relay's order, and what is shown follows.
class HeroJackManager final : public VadoruvManagerBase {
 public:
  using SkillType = tables::EventModeTable::SkillType;

  static constexpr int32_t kTeamCount = 2;
  static constexpr int32_t kTeamSize = 4;
  static constexpr float kNoticeSeconds = 2;
  /// The other side's dice stand further off than ours.
  static constexpr float kEnemyDiceScale = 0.5f;
  static constexpr std::array<std::string_view, 6> mapPrefabPaths = {"Map/Map_MJ_01", "Map/Map_MJ_02", "Map/Map_MJ_03",
                                                                     "Map/Map_MJ_04", "Map/Map_MJ_05", "Map/Map_MJ_06"};

  HeroJackManager();
  ~HeroJackManager() override;

  // Set-up, in the order that the scene calls it.

  Routine Initialize();
  void InitHerojackUI(ViewRef<JackHudView> frame, ViewRef<RuzuHudView> hud);
  void InitCardUI(ViewRef<JackHandView> hand) override;
  void SetHerojackPlayer(int32_t index, HeroJackPlayer* player);
  void InitCameraAnimator(Animator* animator);
  /// Those who have not come to the relay room yet are played for as those whose connection dropped, until they come or
  /// the relay tells that they will not.
  void InitLevelJoinedRoomPlayers();
  void InitPlayersSkillFlag();
  /// Gives each seat its display of played cards with its dice skin, its buff effect and its slot of the arena.
  Routine CorInitPlayersOnCompleteLoad(std::vector<match::SelectedPlayerCardUi*> seatDisplays,
                                       std::vector<Node*> playerSlotTms);
  void MoveBackOurTeamPlayerInfos();

  HeroJackPlayer* RuzuSeat(int32_t mjIdx) const;
  /// The seats of a side, in seat order.
  std::vector<HeroJackPlayer*> TeamSeats(int32_t team) const;
  /// The seats in room order: the order that every client shares.
  std::vector<HeroJackPlayer*> SeatsInRoomOrder() const;

  // The turn.

  Routine StartPlayerTurn();
  int32_t AddJackRollDice(const tables::ActionCardData& card, int32_t team, int32_t die);
  void CheckDiceJack(int32_t team);
  bool IsJackPot(int32_t team) const;
  void CheckSendCardJackAll(int32_t team);
  void OnPlayedJack(int32_t team);
  void SendTurnEndMessage();
  void SetTargetNumbersFarTeam();
  void AddHitDiceNumPlayer(int32_t playerId, int32_t number);
  /// Both sides' totals read 0.
  void InitTeamJackSumText();
  bool HasMobjackSkill(int32_t team, SkillType type) const {
    return mobjackSkill[static_cast<size_t>(team)].HasSkill(type);
  }
  bool IsAttackTurn() const { return curCloseTeamIdx >= 0; }

  // The cards.

  void ExecuteAddHPs(int32_t team, int32_t amount, bool isSimul);
  void ExecuteAddAPs(int32_t team, int32_t amount, bool isSimul);
  void UpdateTeamHP(int32_t team);
  void HandleSkillActive(const HeroJackPlayer& seat, bool isDeath);

  // The attack.

  /// The seat's attack on its target: its damage, doubled by a jackpot, raised by the tie bonus.
  int32_t AttackDamage(const HeroJackPlayer& seat, bool isJackPot) const;
  /// What the others take beside the target under the Attack skill, from the plain attack.
  int32_t SplashDamage(const HeroJackPlayer& seat) const;
  /// Aims a seat of the attacking side by its die; no defender holds the number: it attacks nobody this turn.
  void AimAttackDie(HeroJackPlayer& seat, int32_t die);
  /// A hit that the target's fired shield may stop; whether it did. The damage is applied at once.
  bool HandleHitPlayer(HeroJackPlayer& attacker, HeroJackPlayer& hitSeat, int32_t damage);
  void HandleDamageTeamPlayer(HeroJackPlayer& attacker, HeroJackPlayer& hitSeat, int32_t damage, int32_t sizeIdx);
  void CheckDeathAllFarTeam(const HeroJackPlayer& hitSeat);
  /// The dolls of those who were hit send the damage back, and the hits of the return may fire more dolls.
  void CheckVoodooDolls();

  // Time-over, the computer's seats and those who are gone.

  void OnTurnTimeOver();
  void OnTurnTimeOver_Enemy();
  void CheckSelectCardDisconnectedPlayers();
  void ChangeToAI(HeroJackPlayer& player);
  void ChangeToAIExitPlayers();

  /// What every client of the match must share, seat by seat in room order and side by team number.
  std::string RuzuStateDigest() const;
  /// Raised as each turn ends, before the next begins or the match is decided.
  Signal<> onTurnEnd;

  int32_t JackHitComboCount() const override { return hitComboCount[static_cast<size_t>(myTeamIndex)]; }
  void SetJackHitComboCount(int32_t count) override { hitComboCount[static_cast<size_t>(myTeamIndex)] = count; }

  std::array<Ref<HeroJackPlayer>, VadoruvDefine::HerojackConsts::PLAYERCOUNT_MAX> herojackPlayers;
  ViewRef<RuzuHudView> herojackUI;
  std::array<std::vector<int32_t>, kTeamCount> heroJackDiceNumberList;
  int32_t myTeamIndex = 0;
  /// The local player's team number in the room: our side's, on this client.
  int32_t myTeamNumber = 0;
  int32_t targetDiceNum = 0;
  std::array<int32_t, kTeamCount> playerDiceTotal{};
  std::array<int32_t, kTeamCount> jackResult{};
  std::array<int32_t, kTeamCount> hitComboCount{};
  std::array<int32_t, kTeamCount> hitComboCountDraw{};
  int32_t stackedHitComboCount = 0;
  int32_t stackedExtraCount = 0;
  int32_t extraDamage = 0;
  bool isExtraRound = false;
  bool isExtraJackHit = false;
  std::array<std::string, 4> skillDefaultDescKeys;
  std::array<std::string, 4> skillDescKeys;
  float diceResultPreDelay = 1.3f;
  float diceResultPostDelay = 1.6f;
  int32_t curCloseTeamIdx = -1;
  int32_t curFarTeamIdx = -1;
  std::vector<int32_t> processedBehaviourList;
  int32_t turnEndMsgCount = 0;
  bool isSendTurnEndMessage = false;
  bool isPlayerTurnEnd_TeamZero = false;
  bool isPlayerTurnEnd_TeamOne = false;
  int32_t victoryTeamIndex = -1;
  bool isGameOver = false;
  std::array<MobjackSkill, kTeamCount> mobjackSkill;
  /// The local player's die as our side aims: moved, in the units of its card display, and enlarged; it comes down
  /// beside its card, to the right of the hero's name and HP and AP, which it would otherwise cover.
  static constexpr Vec3 myAttackDicePosition{100, -120, 0};
  static constexpr Vec3 myAttackDiceScale{2, 2, 2};
  Vec3 camRight{1, 0, 0};
  bool isZoomInAttack = false;
  bool isInitDiceBillboard = false;
  Ref<Node> diceCamTm;
  /// Where the other side's dice land, seat by seat, in the arena; the scene sets them.
  std::array<Vec3, kTeamSize> enemyDicePositions{};
  Vec3 enemyDiceRotation{0, 0, 0};
  /// Who has left, and the step from which the computer plays their seat: counted from the last choice heard before
  /// the notice, which the relay's one order makes the same on every client, to a step that none has begun yet.
  OrderedMap<std::string, int32_t> leftRoomAtCount;

 protected:
  Routine StartInitShow() override;
  void OnEndPlayersSpawn() override;
  int32_t WaitForStartLateGame() const override { return 120; }
  int32_t GetDrawTurnCount(int32_t playerJackIdx) override;
  void ExecuteCardAction(const tables::ActionCardData& cardData, int32_t mjPlayerIdx, bool isSimul) override;
  void OnUseMyCard(JackCardView& actionCardUI) override;
  void ExecuteCard(uint32_t cardID, int32_t cardUniqueNum, int32_t mjPlayerIdx,
                   SelectCardState selectCardState) override;
  void ExecuteCardImmediately(uint32_t cardID, int32_t cardUniqueNum, int32_t mjPlayerIdx,
                              SelectCardState selectCardState) override;
  void SetMVPData() override;
  void ShowMVP() override;
  void OnShowResult() override;
  void ExecuteGameResult(bool isVictory) override;
  void OnEndGame() override;
  void OnDisconnectedRelayNetwork() override;
  void OnDisconnectRoomPlayer(const protocol::SC_DISCONNECT_ROOM_PLAYER& protocol) override;
  void OnReconnectRoomPlayer(const protocol::SC_MODE_ENTER_GAMEROOM_NOTICE& protocol) override;
  void OnExitRoomPlayer(const protocol::SC_EXIT_ROOM_PLAYER& protocol) override;
  void RegistInsteadCardPlayerId(int32_t mjIdx) override;
  bool IsSendCardPlayer(int32_t index) const override;
  Routine CorAICardPredecessor() override;
  SelectCardState TimeOverState() const override;
  Action ExecuteJackCardAI(uint32_t cardID, int32_t cardUniqueNum, int32_t mjPlayerIdx, int32_t diceNumber) override;
  void Release() override;

 private:
  RuzuHudView* Hud() const { return herojackUI.Get(); }
  const tables::GameConfig* Config() const;
  int32_t TeamOf(int32_t mjIdx) const;
  void OnStartTurn();
  /// Both sides' timers, which the jack phase starts together.
  void StartTurnTimer();
  void ApplyExtraRound();
  void ResetTurnEnd();
  void InitPlayersInsteadCardFlag();
  void RegisterTeamChoices(int32_t team);
  void RegisterSeatAgain(const HeroJackPlayer& seat);

  // The choices.
  /// Whether a synchronised choice may be played now; a refused one leaves the seat's wait registered again.
  const tables::ActionCardData* AcceptChoice(HeroJackPlayer& seat, uint32_t cardID, SelectCardState state);
  /// A synchronised choice, shown as it is played or, while catching up, at once.
  void ExecuteChoice(uint32_t cardID, int32_t cardUniqueNum, int32_t mjIdx, SelectCardState state, bool isSimul);
  void ExecuteCard_Jack(uint32_t cardID, int32_t cardUniqueNum, int32_t mjIdx, SelectCardState state, bool isSimul);
  void ExecuteCard_Attack(uint32_t cardID, int32_t cardUniqueNum, int32_t mjIdx, SelectCardState state, bool isSimul);
  void PresentJackCard(int32_t mjIdx, const tables::ActionCardData& card, int32_t die, bool isOwnPlay,
                       int32_t uniqueNum, bool removeFromHand);
  void PresentAttackDie(int32_t mjIdx, const tables::ActionCardData& card, int32_t die, bool isLocal,
                        int32_t uniqueNum);
  void CompleteJack(HeroJackPlayer& seat, bool isSimul);
  void CardAction_AddHp(int32_t team, uint32_t cardId, bool isSimul);
  void CardAction_AddAp(int32_t team, uint32_t cardId, bool isSimul);
  void CardAction_GambleAp(int32_t mjIdx, uint32_t cardId, bool isSimul);
  void OnEndAttackDiceAction(int32_t seatIdx, int32_t dice);
  void OnSelectCardAction(const tables::ActionCardData& card);

  // The turn's end.
  void OnEndPlayedJack();
  void OnEndPlayedAttack();
  void CompleteTurnEnd(int32_t count);
  /// The people still playing: neither the computer's seats nor those whose connection dropped or who left.
  int32_t LivePeopleCount() const;
  /// Whether every one of them has come to the meeting at the end of the phase.
  bool IsTurnEndHeardFromAllLive() const;
  void OnTurnEndMessage(int32_t count, uint32_t playerSlot);
  Routine CorPlayerTurnEnd(bool isSimul);
  Routine CorIncreaseHitCombo(int32_t team, bool isSimul);
  void ApplyHitComboSkills(int32_t team, bool isSimul);

  // The attack.
  Routine CorStartAttackTurn();
  void ChooseAIAttackDice();
  void CheckOnPlayedAttackDice(int32_t team);
  void CheckSendAttackDiceTeamPlayers(int32_t team);
  Routine CorAttackTurn();
  /// The hits of the sequence, settled at its start in the order the attackers aimed; the attacks only show them.
  struct Hit {
    int32_t targetIdx = 0;
    int32_t damage = 0;
    int32_t sizeIdx = 1;
    bool isBlocked = false;
    /// A hit on the attacker's own target takes one of the target's markers; a splash or a return takes none.
    bool isAimed = false;
    /// The target's hit points once this hit has landed, which its stats show as the blow lands.
    int32_t hpAfter = 0;
  };
  std::vector<std::vector<Hit>> SettleAttacks(int32_t team);
  Routine CorPlayerAttack(int32_t team);
  bool IsAttackDonePlayers(const std::vector<int32_t>& attackers) const;
  void FireShield(HeroJackPlayer& seat);
  Routine OnEndTurn();
  Routine CorJackHitCard(int32_t team);
  void SetActiveFriendlyMembers(bool isActive);
  void OnEndIdleLow();
  void OnEndZoomInAttack();
  /// What holds the local seat's die; null without a seat widget.
  Node* OwnDicePivot() const;
  /// Each side's seat widgets stand level: their head groups meet at the side's mean height.
  void LineUpSeatWidgets();
  void PresentHit(const Hit& hit);
  /// The blow of a hit that was not blocked: its number, the flinch, and the stats brought down to what it left.
  void ShowBlow(const Hit& hit);
  /// Every seat's stats at its hit points, once the sequence has shown all it had to show.
  void ShowSeatsHp();
  /// Where a seat's target marker stands: its effect anchor, or its feet without one.
  static Vec3 EffectAnchor(const HeroJackPlayer& seat);

  // The result.
  void OnEndResultHeroAnim();
  Routine CorResultHeroAnim();

  /// The hits that each attacker of the running sequence deals, shown on its motion's hit event.
  std::vector<std::vector<Hit>> m_pendingHits;
  /// The lowest hit points that each seat's stats have shown in the running sequence: blows may land out of order.
  std::map<int32_t, int32_t> m_shownHp;
  /// The seats whose fall the running sequence has shown: a later blow on one only shows its number.
  std::set<int32_t> m_felled;
  /// Seats whose failed shield is still being shown, with the blows that wait for it to end.
  struct FailedShieldShow {
    int32_t showings = 0;
    std::vector<Hit> waiting;
  };
  std::map<int32_t, FailedShieldShow> m_failedShields;
  /// The attacking side of the running attack phase, kept for its end.
  int32_t m_attackTeam = -1;
  bool m_attackJackHit = false;
  /// Where the local seat's die rests outside our side's aim, taken as the aim first enlarges it.
  std::optional<std::pair<Vec3, Vec3>> m_ownDiceRest;
  bool m_isGameResultExecuted = false;
};

}  // namespace orvane::modes
