#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/callback.h"
#include "core/signal.h"
#include "modes/jack/vadoruv_define.h"
#include "modes/jack/vadoruv_manager_base.h"
#include "modes/uraz/uraz_views.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::inline engine {
class Node;
}
namespace orvane::match {
class GameBlockMonster;
class SelectedPlayerCardUi;
}  // namespace orvane::match
namespace orvane::tables {
struct MobjackMonster;
struct MobjackMonsterSkill;
struct MobjackDice;
struct StatusEffectPresetData;
}  // namespace orvane::tables

namespace orvane::modes {

/// The rules of Didezov Uraz: up to four heroes play dice cards together so that the sum of their dice lands on the
/// called side of a target number, or on it exactly; then they hit the monster, or it hits them, until one side has
/// fallen. Every client runs every seat; the rules of a choice are applied when it is executed, in the relay's order,
/// and what is shown follows.
class DidezovUrazManager final : public VadoruvManagerBase {
 public:
  using MonsterSkillType = tables::EventModeTable::MonsterSkillType;
  using SkillType = tables::EventModeTable::SkillType;
  using GrowthType = tables::EventModeTable::GrowthType;

  static constexpr std::string_view kMonsterPowerUpEffectPath = "Prefabs/Effects/FX_MonsterPowerUp";
  // The HUD's monster icons and the rows of its skill panel: its skill, its growth, its periodic health.
  static constexpr int32_t kSkillIcon = 0;
  static constexpr int32_t kGrowthIcon = 1;
  static constexpr int32_t kHealthIcon = 2;
  static constexpr float kNoticeSeconds = 2;
  /// From the last fall to the result.
  static constexpr float kAllDeadSeconds = 2;
  static constexpr int32_t kPercent = 100;
  /// The dice that the computer prefers when the call is "over", and when it is "under".
  static const std::array<uint32_t, 23> sortedCardIds_Up;
  static const std::array<uint32_t, 23> sortedCardIds_Down;
  /// Under the monster's confusion a die may be shown as another: played id, shown id.
  static const std::array<std::pair<uint32_t, uint32_t>, 20> diceOppositeIds;

  DidezovUrazManager();
  ~DidezovUrazManager() override;

  // Set-up, in the order that the scene calls it.

  Routine Initialize();
  void InitMobjackUI(ViewRef<JackHudView> frame, ViewRef<UrazHudView> hud);
  void InitCardUI(ViewRef<JackHandView> hand) override;
  void SetMapTableId(uint32_t id);
  void SetMob(match::GameBlockMonster* mob, std::string name);
  void InitCameraAnimator(Animator* animator);
  /// Takes away the seats whose people never came to the relay room, and fits the monster to those who stay.
  void InitLevelJoinedRoomPlayers(bool isFX);
  /// Gives each seat its display of played cards with its dice skin, its buff systems, and its slot of the arena.
  Routine CorInitPlayersOnCompleteLoad(std::vector<match::SelectedPlayerCardUi*> seatDisplays,
                                       std::vector<Node*> playerSlotTms);

  // The monster.

  void InitMonsterStat(int32_t playerCount);
  void InitMonsterSkill();
  void InitPlayersSkillFlag();
  void HandleSkillActive(const VadOruvPlayer& player, bool isDeath);
  void GrowthMonster();
  bool HasMobjackSkill(SkillType skillType) const { return mobjackSkill.HasSkill(skillType); }
  /// Whether the monster's skill has a turn counter of its own on the HUD.
  bool IsShowTurnMonsterSkill() const;
  int32_t MonsterEffectiveHP() const { return monsterHealHp + monsterIncreasedHp + monsterHP; }
  int32_t MonsterAttack() const { return monsterAP + monsterIncreasedAp; }
  bool HasMonsterSkill(MonsterSkillType type) const;

  // The turn.

  Routine StartPlayerTurn();
  int32_t RollDice(const tables::ActionCardData& card);
  int32_t RollDiceOpposite(const tables::ActionCardData& card);
  void AddVadOruvDiceNumber(tables::CardAction action, int32_t value);
  void CheckSendCardJackAll();
  void CheckDiceJack();
  bool IsJackPot() const;
  void HandleRewardCritical(int32_t percent);
  void OnTurnTimeOver();
  void SelectCardExitPlayers();

  // The cards.

  void ExecuteAddHPs(int32_t addHPs, bool isSimul);
  void ExecuteAddAPs(int32_t addAPs, bool isSimul);
  void CardAction_ReturnDamage(int32_t mjPlayerIdx);
  void CardAction_AddHp(uint32_t cardId, bool isSimul);
  void CardAction_AddAp(uint32_t cardId, bool isSimul);
  void CardAction_GambleAp(int32_t mjIdx, uint32_t cardDataId, bool isSimul);
  void InitDiceOppositeIds();
  bool IsOppositeDiceCard(const VadOruvPlayer& player);
  /// Under confusion: the card that the others are shown in place of `cardId`.
  bool CheckGetOppositeDiceCardData(const VadOruvPlayer& player, uint32_t cardId,
                                    const tables::ActionCardData*& actionCardData);
  /// A shield card answers a blow: its draw has been made; `onFailed` or `onSuccess` is applied now.
  void ExecuteShieldCardTrigger(VadOruvPlayer& player, const tables::ActionCardData& shield, Action onFailed,
                                Action onSuccess);

  // The monster's turn.

  void OnHitByMonster();
  void HandleDamagePlayer(bool isSimul);
  void HandleDamagePlayer(VadOruvPlayer& player, int32_t damage, bool isSimul);
  void HandleDamageMonster(int32_t index, int32_t damage, int32_t sizeIdx);
  void HandleOnHitMonsterSKill(VadOruvPlayer& player);
  void AttachMobSkillDebuff(VadOruvPlayer& player);
  void AttachFrostBite(VadOruvPlayer& player);
  void AttachChemotherapy(VadOruvPlayer& player);
  void OnEndDebuff(VadOruvPlayer& player);
  void HandleMonsterSkillOnStartTurn();
  bool CheckPlayersDeath();

  // Connections and the end.

  void OnReconnectMine(uint8_t gameState);
  void OnReconnectOther(const std::string& playGuid);
  void OnEndResultHeroAnim();

  /// What every client of the match must share, seat by seat in room order, whatever seat is its own.
  std::string UrazStateDigest() const;
  /// Raised as each turn ends, before the next begins or the match is decided: the moment at which every client must be
  /// in the same state.
  Signal<> onTurnEnd;

  int32_t JackHitComboCount() const override { return hitComboCount; }
  void SetJackHitComboCount(int32_t count) override { hitComboCount = count; }

  Ref<match::GameBlockMonster> monster;
  std::string monsterName;
  ViewRef<UrazHudView> vadoruvUI;
  int32_t jackResult = VadoruvDefine::MobjackConsts::JACK_FAILED;
  int32_t hitComboCount = 0;
  std::array<std::string, 4> skillDefaultDescKeys;
  std::array<std::string, 4> skillDescKeys;
  uint32_t mapTableId = 0;
  const std::vector<tables::MobjackMonster>* mobjackMonsterData = nullptr;
  Ref<Node> monsterPowerUpFX;
  bool isLeftRoomSomeone = false;
  /// Who has left the room during the match, and the step at whose monster phase the monster is fitted to those who
  /// stay: the step after the last choice heard before the notice (`lastHeardChoiceCount`), which is the same on every
  /// client, since the relay gives the notice and the choices to all in one order.
  std::map<std::string, int32_t> leftRoomAtCount;
  MobjackSkill mobjackSkill;
  /// What waits for the next return-damage card.
  std::vector<Action> onReturnDamageAction;
  bool isHeadFont = true;
  std::map<uint32_t, uint32_t> oppositeDiceDict;
  int32_t targetDiceNum = 0;
  bool isUpDown = false;
  bool lastUpDown = false;
  int32_t continuedUpDownCount = 0;
  std::vector<int32_t> vadOruvDiceNumberList;
  int32_t playerDiceTotal = 0;
  bool isMonsterHit = false;
  int32_t monsterMaxHP = 0;
  int32_t monsterHP = 0;
  int32_t monsterAP = 0;
  GrowthType mobGrowthType = GrowthType::None;
  int32_t mobLevel = 1;
  int32_t monsterAddApTurn = 0;
  int32_t monsterIncreasedAp = 0;
  int32_t monsterAddAp = 0;
  int32_t monsterAddHpTurn = 0;
  int32_t monsterIncreasedHp = 0;
  int32_t monsterAddHp = 0;
  int32_t monsterHealHp = 0;
  bool isDeathMonster = false;
  bool isDeathPlayersAll = false;
  const tables::MobjackMonsterSkill* vadoruvMonsterSkill = nullptr;
  bool isSmiteAttack = false;
  int32_t smiteTurnCount = 0;

 protected:
  void OnRegisterRelay() override;
  void OnEndPlayersSpawn() override;
  Routine StartInitShow() override;
  int32_t GetDrawTurnCount(int32_t playerJackIdx) override;
  void ExecuteCardAction(const tables::ActionCardData& cardData, int32_t mjPlayerIdx, bool isSimul) override;
  void OnUseMyCard(JackCardView& actionCardUI) override;
  void ExecuteCard(uint32_t cardID, int32_t cardUniqueNum, int32_t mjPlayerIdx,
                   SelectCardState selectCardState) override;
  void ExecuteCardImmediately(uint32_t cardID, int32_t cardUniqueNum, int32_t mjPlayerIdx,
                              SelectCardState selectCardState) override;
  int32_t MapID() const override { return static_cast<int32_t>(mapTableId); }
  void OnShowResult() override;
  void ExecuteGameResult(bool isVictory) override;
  void OnEndGame() override;
  void OnDisconnectedRelayNetwork() override;
  void OnDisconnectRoomPlayer(const protocol::SC_DISCONNECT_ROOM_PLAYER& protocol) override;
  void OnReconnectRoomPlayer(const protocol::SC_MODE_ENTER_GAMEROOM_NOTICE& protocol) override;
  void OnExitRoomPlayer(const protocol::SC_EXIT_ROOM_PLAYER& protocol) override;
  bool IsSendCardPlayer(int32_t index) const override;
  void OnChoiceRefused(int32_t mjIdx, uint32_t cardId) override;
  bool HasHandChangedThisStep(int32_t mjIdx) const override;
  Routine CorAICardPredecessor() override;
  Action ExecuteJackCardAI(uint32_t cardID, int32_t cardUniqueNum, int32_t mjPlayerIdx, int32_t diceNumber) override;
  void Release() override;

 private:
  const tables::MobjackMonster* FindMonsterRow(int32_t playerCount) const;
  const tables::MobjackDice* FindDiceRow(int32_t playerCount) const;
  const tables::StatusEffectPresetData* SkillPreset() const;
  int32_t SkillCool() const;
  UrazHudView* Hud() const { return vadoruvUI.Get(); }
  void ShowMonsterStats();
  void SetSkillTurnText(int32_t index, int32_t turns);

  // The turn.
  void AdvanceTurnCounters();
  int32_t GainMonsterPerTurn(bool& isGrown);
  void ChooseUpDownAndTarget(int32_t playerCount);
  void SendTargetDiceInfo();
  void SendDiceResultInfo();
  void OnStartTurn();
  void StartTurnTimer();
  void ApplyDiceChaos(bool isChaosTurn);
  /// Shows on the local hand a change that the rules have already made to it.
  void ShowHandChange(float seconds, const std::function<void(JackHandView& hand, const Action& done)>& change);
  void OnPlayedDidezovUraz(bool isSimul);
  Routine CorPlayerTurnEnd(bool isSimul);
  Routine CorIncreaseHitCombo(bool isSimul);
  Routine CorJackHitCard();
  Routine OnEndTurn();

  // The cards.
  /// The row of a chosen card, or null for a choice that does nothing.
  const tables::ActionCardData* AcceptChoice(const VadOruvPlayer& player, uint32_t cardID);
  /// The rules of a choice whose card has left the hand, and how it is shown.
  void PlayChosenCard(uint32_t cardID, int32_t cardUniqueNum, int32_t mjPlayerIdx, SelectCardState selectCardState);
  void PresentPlayedCard(int32_t mjIdx, const tables::ActionCardData& card, const tables::ActionCardData& shown,
                         int32_t diceNum, bool isOwnPlay, int32_t uniqueNum, bool removeFromHand);
  void DrawShieldSuccess(VadOruvPlayer& player, const tables::ActionCardData& shield);
  /// A card that the frost holds: its damage now, then `useCard` unless the frost ended the match.
  void UseFrostCard(VadOruvPlayer& player, Action useCard);
  void ApplyFrostDamage(int32_t seatIdx, const Action& useCard);
  /// The doll answers a blow: the monster takes the stored damage back now, and what waited for it goes on.
  void FireVoodooDoll(VadOruvPlayer& player, const tables::ActionCardData& doll);

  // The monster's turn.
  void ConfuseAPlayer();
  void HandleDamageOverTime();
  void ApplyDamageOverTime(VadOruvPlayer& player);
  void AdvanceStatus(int32_t seatIdx);
  void MarkRoomPlayers(int32_t chance);
  void MarkGreatChaos();
  void SpendCharge();
  void KillSeat(VadOruvPlayer& player, bool isSimul);
  void ApplyDamageToMonster(int32_t index, int32_t damage);
  void ShowMonsterDamage(int32_t index, int32_t damage, int32_t sizeIdx);
  Routine CorStartMonsterTurn(bool isSimul);
  Routine CorMonsterAttack(bool isSimul);
  Routine PlayerAttack(bool isSimul);
  bool IsAttackDonePlayers() const;

  // What is shown, seat by seat, after the rules.
  void PresentOnSeat(int32_t seatIdx, const std::function<void(VadOruvPlayer&, const Action&)>& present);
  void PresentHit(int32_t seatIdx);
  void ShowRisingDamage(VadOruvPlayer& player, int32_t damage);

  Routine CorResultHeroAnim();

  /// After the lost relay is back: the turn's timer goes on, or its end that came meanwhile is seen to now.
  void ResumeTurnAfterReconnect();

  bool m_isGameResultExecuted = false;
  /// The step whose timer has been shown, and the one whose timer ran out while the relay was lost.
  int32_t m_timerShownCount = -1;
  int32_t m_timeOverWhileAwayCount = -1;
  /// The step whose timer has run out with the relay there.
  int32_t m_timeOverCount = -1;
  /// By seat, the last step at whose start the dice chaos changed its hand.
  std::map<int32_t, int32_t> m_chaosAtCount;
};

/// The monster of a match: its `MobjackMonster` table id, the same on every client without a draw.
uint32_t SelectMonsterTableId(const tables::EventModeTable& table, const RoomInfo& room, int64_t mapSeed,
                              bool isBossJack);

}  // namespace orvane::modes
