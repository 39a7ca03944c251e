/*
 * Plays out what a player gains at a base camp or from a prize, and keeps the blockade display in
 * step with the rules state. RequestPrize asks for a prize, the answer enters PrizeRewardSet, and
 * GiveRewards then shows it piece by piece, wrapped in LevelUp when levels were gained. Control
 * moves through completion callbacks, so a branch with nothing to show still has to call onEnd or
 * the chain stops there.
 */
#include "client/account/client_data.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "core/action_check_list.h"
#include "match/avatar/cards/game_card_own_func_manager.h"
#include "match/avatar/forts/base_skill_processor.h"
#include "match/avatar/forts/game_base_camp.h"
#include "match/avatar/game_player.h"
#include "match/board/map_loader.h"
#include "match/hud/game_player_ui_event.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/in_game_view_ui.h"
#include "match/hud/panels/buff_strip.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/hud/panels/skill_description_ui.h"
#include "match/scene/orvane_game.h"
#include "rules/events/block_results.h"
#include "rules/events/move_results.h"
#include "rules/events/status_effect_result.h"
#include "tables/const_data_table.h"

namespace orvane::match {
namespace {

// Serves both as the pause before the first reward and as the display time of the AP and coin
// popups, so a change here shifts the whole sequence.
constexpr float kPrizeStepSeconds = 0.5f;
// Applies only to a level-up without rewards; otherwise the reward steps already separate the
// motion from the choice.
constexpr float kBeforeSkillChoiceSeconds = 0.1f;
// Adding and modifying the blockade icon must pass the same pair of type and detail, while removal
// goes by the detail alone.
constexpr auto kBlockadeIconType = IconType::Etc;
constexpr auto kBlockadeIcon = IconDetailType::BlockBase;

// A player without a base camp object is skipped, so callers need no test of their own.
void ShowFortShutDown(const GamePlayer& owner, bool isShutDown) {
  if (owner.gameBaseCamp) owner.gameBaseCamp->SetFlag("Shutdown", isShutDown);
}

// Both conditions count: an effect whose table entry says RemoveIfMove is still left out while it
// is processed in some way other than Deactivate.
bool EndsWithMove(const rules::ProcessStatusEffect& process) {
  return process.processType == rules::ProcessStatusEffect::ProcessType::Deactivate &&
         process.tableData->specialFunction == tables::StatusEffectTable::SpecialFunction::RemoveIfMove;
}

}  // namespace

// Picks the reward by how the base was reached: ArriveBase asks for the arrival reward, and a
// value other than NotPass and ArriveBase for the passing one.
void GamePlayer::ProcessPrizeRewardBaseCamp(rules::BaseCampPassType baseCampPassType, Action onEnd) {
  game->CheckAndShowTutorialTip(tables::TutorialTable::OutputTiming::ArriveMyBase);
  if (baseCampPassType == rules::BaseCampPassType::NotPass) return onEnd();

  using Constant = tables::ConstDataTable::ConstEnumType;
  const bool hasArrived = baseCampPassType == rules::BaseCampPassType::ArriveBase;
  // Counts arrivals of the local player alone; merely passing the base does not raise it.
  if (hasArrived && isLocalPlayer) ++ClientData::Instance().endState.myBaseArrivedCount;
  const uint32_t rewardID = Tables().constDataTable().FindConstValueToUint(
      hasArrived ? Constant::REWARD_ID_ARRIVE_BASECAMP : Constant::REWARD_ID_PASS_BASECAMP);
  RequestPrize(rewardID, 0, hasArrived ? rules::RewardSituation::ArriveBasecamp : rules::RewardSituation::PassBasecamp,
               std::move(onEnd));
}

// The callback receives null when no base skill is tried, so the receiver must accept a null
// event.
void GamePlayer::ProcessBaseSkillOnBaseCamp(rules::BaseCampPassType baseCampPassType,
                                            Callback<void(rules::BaseSkillApplyResponseEventPtr)> onEnd) {
  if (baseCampPassType == rules::BaseCampPassType::NotPass || !IsArriveBaseCamp()) return onEnd(nullptr);
  const bool hasArrived = baseCampPassType == rules::BaseCampPassType::ArriveBase;
  game->baseSkillProcessor->CheckAndProcessBaseSkill(
      this, this, hasArrived ? tables::FortCondition::ArriveBase : tables::FortCondition::PassBase, std::move(onEnd));
}

// onEnd is not called here but travels with the callback into PrizeRewardSet, which runs once the
// prize element arrives.
void GamePlayer::RequestPrize(uint32_t rewardID, uint32_t useCardID, rules::RewardSituation situation, Action onEnd) {
  game->RequestPrizeReward(this, rewardID, useCardID, situation, {this, [=, this](rules::PrizeRewardElementPtr prize) {
                                                                    PrizeRewardSet(std::move(prize), onEnd);
                                                                  }});
}

// The order is level-up, rewards, skill choice, then the processor for cardOwnResultEnemyLevelUp,
// and onEnd last. A null prize skips all of it.
void GamePlayer::PrizeRewardSet(rules::PrizeRewardElementPtr prizeRewardElem, Action onEnd) {
  if (!prizeRewardElem) return onEnd();
  const Action react{
      this, [=, this] { game->cardOwnFuncManager->RunProcessor(prizeRewardElem->cardOwnResultEnemyLevelUp, onEnd); }};
  // With addLevelValue 0 the rewards lead straight into react. With 2, LevelUp runs once, not
  // twice: it starts GiveRewards, whose completion opens the skill choice, and that choice ends in
  // react.
  if (prizeRewardElem->addLevelValue < 1) return GiveRewards(prizeRewardElem, react);
  LevelUp({this, [=, this](Action done) { GiveRewards(prizeRewardElem, std::move(done)); }}, react);
}

// The lambdas capture by value, which copies the prize pointer and not the reference, so the steps
// do not depend on the caller's variable.
void GamePlayer::GiveRewards(const rules::PrizeRewardElementPtr& prize, Action onEnd) {
  ActionCheckList steps(this);
  // Cards that come into the hand would otherwise be playable in the middle of the prize.
  const auto lockHand = [this] { game->gameUi->ViewUi->DisableCardUseInput(this); };
  steps.AppendAction_WaitTime(this, kPrizeStepSeconds);
  // A prize without AP or coins still runs these two steps; a change of 0 is then given a display
  // time of 0.
  steps.AppendAction([=, this](const Step& done) { AddAp(prize->addAPValue, false, kPrizeStepSeconds, done); });
  steps.AppendAction([=, this](const Step& done) {
    AddCoinWithRemainValue(prize->addCoinValue, prize->currentCoinValue, false, kPrizeStepSeconds, done);
  });
  if (!prize->addCardList.empty()) {
    steps.AppendAction([=, this](const Step& done) {
      AddPlayerCards(prize->addCardList, CardAddStatus::NormalAddNoSort, done, false);
    });
    // The lock has to follow the add, because it is the arriving cards that would open the hand.
    // The same pair of steps is repeated for returned cards below.
    steps.AppendAction(lockHand);
    steps.AppendAction([=, this](const Step& done) { CheckAndProcessBonusCard(prize->bonusCardUseData, done); });
  }
  // A null result completes at once, so this step needs no condition. Passing true lets the result
  // count for hero quest skills as well.
  steps.AppendAction(
      [=, this](const Step& done) { AddHPWithBehaviourResult(prize->addHPBehaviourResult, true, done); });
  if (prize->returnCards) {
    steps.AppendAction(
        [=, this](const Step& done) { AddPlayerCard(prize->returnCards, CardAddStatus::NormalAddNoSort, done); });
    steps.AppendAction(lockHand);
  }
  steps.Run(std::move(onEnd));
}

// An empty rewardAction means that only a skill rises. Otherwise the choice is handed to
// rewardAction as its completion, so it opens only after the rewards are through.
void GamePlayer::LevelUp(Callback<void(Action)> rewardAction, Action onEnd) {
  ResultDetailData(ResultBattleInfo::DataType::HeroLevel, static_cast<int>(PlayerLevel()));
  // Without rewards only a skill rises, and the hero's level is no news.
  if (rewardAction) uiEvent->UIEventLevelUp();
  game->CheckAndShowTutorialTip(tables::TutorialTable::OutputTiming::LevelUp);
  // The motion gets no completion, so the next step does not wait for it to finish.
  PlayMotion(MotionType::LevelUp);
  const Action choose{this, [=, this] { ChooseSkillToRaise(onEnd); }};
  if (rewardAction) return rewardAction(choose);
  CallAfter(kBeforeSkillChoiceSeconds, choose);
}

// A player who is dead by the time the rewards are through raises nothing, but the chain still
// goes on.
void GamePlayer::ChooseSkillToRaise(Action onEnd) {
  if (!player->IsAlive()) return onEnd();
  PlayerInfo3D->ShowPlayerSelecting(SelectType::Skill);
  BehaviourPlayerSkillUp({this, [=, this](uint32_t) {
                            game->CheckAllPlayersBlockStuffMiniInfoIcon();
                            ShowSpeechBallonUi(Speech::LevelUp);
                            onEnd();
                          }});
}

void GamePlayer::ProcessActivateBlockBase(const std::vector<rules::BlockInfo*>& unblessedBlocks) {
  // The icon needs both the switch and a positive count; the blessings below are cancelled in
  // either case.
  if (const rules::StatusByCount& blockade = player->BlockBaseStatus; blockade.IsOn && blockade.Count > 0) {
    PlayerInfo2D->buffUi->AddBuffIconCustom(kBlockadeIconType, kBlockadeIcon, blockade.Count, 0, false);
    ShowFortShutDown(*this, true);
    PlaySFX(OrvaneGameConstData::blockBaseSoundKey);
  }
  game->mapLoader->CancelBlessBlocks(unblessedBlocks);
}

void GamePlayer::ProcessBlockBase(const rules::BlockBaseProcessResultPtr& blockBaseResult) {
  if (!blockBaseResult) return;
  // A changed stack only rewrites the number: with a Count of 2 the icon shows 2, and the removal
  // below is not reached.
  if (blockBaseResult->processType == rules::BlockBaseProcessType::ModifyStack) {
    PlayerInfo2D->buffUi->ModifyBuffIconInfo(kBlockadeIconType, kBlockadeIcon, player->BlockBaseStatus.Count, 0, false);
    return;
  }
  // Removal follows the current status and not the process type, so a blockade that is off loses
  // its icon even if the type is not Deactivate.
  if (!player->BlockBaseStatus.IsOn) {
    PlayerInfo2D->buffUi->RemoveBuffIconByDetailType(kBlockadeIcon);
    ShowFortShutDown(*this, false);
  }
  if (blockBaseResult->processType == rules::BlockBaseProcessType::Deactivate)
    game->ModifyStatusEffectFXAndUI(blockBaseResult->disableSEResult);
}

void GamePlayer::ProcessStatusEffectBeforeMove(const rules::StatusEffectResultPtr& statusEffectResult) {
  if (!statusEffectResult) return;
  // Effects that EndsWithMove does not pick stay untouched here.
  for (const rules::ProcessStatusEffectPtr& process : statusEffectResult->FindProcessStatusEffectAll(EndsWithMove)) {
    ModifyStatusEffectFX(process, nullptr);
    ModifyStatusEffectUI(process, true);
  }
}

void GamePlayer::ShowSpeechBallonUi(Speech messageType) {
  if (messageType != Speech::None && PlayerInfo3D) PlayerInfo3D->ShowSpeechBallonUi(messageType);
}

void GamePlayer::ShowSpeechBallonUiForSkill(uint32_t skillSlotNumber) {
  // The slot number is the index: slot 2 gives UseCharacterSkill2, while slot 0, or one beyond the
  // table such as 4, gives None and shows nothing.
  constexpr std::array kLineOfSlot{Speech::None, Speech::UseCharacterSkill1, Speech::UseCharacterSkill2,
                                   Speech::UseCharacterSkill3};
  ShowSpeechBallonUi(ValueAt(kLineOfSlot, skillSlotNumber, Speech::None));
}

void GamePlayer::ActiveInfo3D() { PlayerInfo3D->SetActive(true); }

void GamePlayer::CheckBlockStuffMiniInfoIcon() {
  // Without a block under currentBlockNum the icon keeps its last state.
  if (const rules::BlockInfo* block = game->mapLoader->mapData()->FindBlock(currentBlockNum))
    PlayerInfo2D->buffUi->ModifyBlockStuffIconInfo(block->blockStuffElements());
}

void GamePlayer::ShowBaseSkillUI() {
  if (game->TurnCount() > 0) game->gameUi->EventUi->skillDescriptionUi->ShowBaseSkill(this);
}

}  // namespace orvane::match
