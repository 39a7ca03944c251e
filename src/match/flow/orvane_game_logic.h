#pragma once

#include <memory>
#include <vector>

#include "match/flow/local_event_process.h"
#include "match/fwd.h"
#include "rules/events/requests.h"
#include "rules/events/responses.h"
#include "rules/player/account_own_data.h"

namespace orvane::rules {
class RuleManager;
struct TutorialInGameCharacterData;
struct TutorialInGameData;
}  // namespace orvane::rules

namespace orvane::match {

/// The match's way to its rules. A request is answered in a later frame: through its callback, or without one to the
/// state machine. Those that take no player number are made in the name of the turn player.
class OrvaneGameLogic {
 public:
  explicit OrvaneGameLogic(OrvaneGame* game);
  ~OrvaneGameLogic();

  // Setting up, in this order.
  /// Creates the rules on the match's map; null when there is none.
  rules::IGameData* Initialize(int32_t randomSeed, OnRuleEvent onEvent, OnRuleError onErrorUnpressed);
  const rules::TutorialInGameData* InitTutorialData();
  rules::Player* AppendPlayer(uint32_t playerNumber, uint32_t teamNumber, uint32_t baseSkillID,
                              const rules::AccountOwnData& accountOwnData, const tables::CharacterInfo& characterInfo,
                              const tables::CharacterSkin& characterSkin,
                              const rules::TutorialInGameCharacterData* tutorialCharacterData);
  bool StartGame();
  /// Call it once in a frame.
  void UpdateLogic() { m_eventProcess->UpdateProcess(); }

  // The steps of a turn, whose answers go to the state machine.
  void RequestFirstTurn();
  void RequestTurnInfo();
  void RequestUsePlayerCard(uint32_t playerNumber, uint32_t cardID, int cardUniqueNumber, uint32_t targetPlayerNumber,
                            rules::UsePlayerCardRequestArgPtr requestArg = {});
  void RequestEscapePrisonWithBail(uint32_t playerNumber);
  void RequestRollDice(uint32_t playerNumber, rules::CardUseDataPtr cardUseData, int diceNumber);
  void RequestBeforeMove(uint32_t playerNumber, int diceNumber, int totalMoveCount);
  void RequestMove(rules::MoveRequestEvent request);
  void RequestMoveDone(uint32_t playerNumber, rules::ForceMoveType forceMoveType,
                       rules::PrevStateOption prevStateOption, rules::RollDiceMoveDoneElementPtr rollDiceMoveDoneElem);
  void RequestBlockEffect(rules::BlockEffectRequestEvent request);
  void RequestActionDone(rules::TurnSkipType turnSkipType);
  void RequestTurnEnd(rules::TurnSkipType turnSkipType);
  void RequestTurnFinish();
  void RequestGameResult();
  void RequestAdmin_MoveBlock(uint32_t playerNumber, uint32_t targetBlockNumber);

  // What a presentation asks on its way.
  void RequestMagicFromCard(uint32_t playerNumber, uint32_t magicID, uint32_t targetPlayerNumber,
                            uint32_t targetBlockNumber, OnAnswer<rules::MagicFromCardRequestEvent> onResult,
                            OnRuleError onError = {});
  void RequestSelectMagicID(OnAnswer<rules::SelectMagicIDRequestEvent> onResult, OnRuleError onError = {});
  void RequestDealerSellItemList(int numActivateCards, int discountPercent, rules::DealCardSourceType dealCardSrcType,
                                 OnAnswer<rules::DealerSellListRequestEvent> onResult, OnRuleError onError = {});
  void RequestBuyCardFromShopCard(std::vector<uint32_t> buyCardIDs, rules::PlayerCardDataList sellCardDatas,
                                  OnAnswer<rules::BuyCardFromShopCardRequestEvent> onResult, OnRuleError onError = {});
  void RequestPrizeReward(uint32_t playerNumber, uint32_t rewardID, uint32_t useCardID,
                          rules::RewardSituation rewardSituation, OnAnswer<rules::PrizeRewardRequestEvent> onResult,
                          OnRuleError onError = {});
  void RequestLevelupEnhance(uint32_t playerNumber, uint32_t skillSlotNumber,
                             OnAnswer<rules::LevelupEnhanceRequestEvent> onResult, OnRuleError onError = {});
  void RequestBaseSkillApply(tables::FortCondition conditionType, rules::BaseSkillApplyArgPtr applyArg,
                             OnAnswer<rules::BaseSkillApplyRequestEvent> onResult, OnRuleError onError = {});
  void RequestMoveBlockFromCard(uint32_t targetPlayerNumber, uint32_t targetBlockNumber, uint32_t usedCardID,
                                bool isTeleportPlayer, OnAnswer<rules::MoveBlockFromCardRequestEvent> onResult,
                                OnRuleError onError = {});
  void RequestMoveBlockFromSkill(uint32_t targetPlayerNumber, uint32_t targetBlockNumber, uint32_t skillID,
                                 bool isTeleportPlayer, OnAnswer<rules::MoveBlockFromSkillRequestEvent> onResult,
                                 OnRuleError onError = {});

 private:
  uint32_t TurnPlayerNumber() const;

  OrvaneGame* m_game;
  /// The rules point at these, and the account replaces its own when a stage has been won.
  std::vector<std::shared_ptr<const void>> m_wantedRows;
  std::unique_ptr<LocalEventProcess> m_eventProcess;
  std::unique_ptr<rules::RuleManager> m_rule;
};

}  // namespace orvane::match
