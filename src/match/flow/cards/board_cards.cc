#include "match/board/map_loader.h"
#include "match/flow/cards/card_presentation.h"
#include "rules/events/move_results.h"

namespace orvane::match {
namespace {

constexpr float kBlockChangeSeconds = 1;
constexpr float kTrapLayingSeconds = 0.5f;
constexpr float kPauseBeforeRelease = 0.5f;

}  // namespace

Routine CardPresentation::ShowChangedBlocks() {
  if (m_response->changedBlockNumList.empty()) co_await Explain("InfoEnemyHasNoBlock");
  m_game.RefreshBlocks(m_response->changedBlockNumList);
  m_game.ProcessRemoveBlockStuffs(m_response->blockStuffRemoveResults, true);
}

Routine CardPresentation::ShowWholeBoard() {
  m_game.RefreshAllBlocks();
  m_game.ProcessRemoveBlockStuffs(m_response->blockStuffRemoveResults, true);
  co_return;
}

Routine CardPresentation::ShowTraps() {
  const bool isScattered = m_card.action == tables::CardAction::SkullTrap;
  if (!isScattered) CameraOn(m_card.action == tables::CardAction::FirewallTrap ? m_target : m_user);
  if (!m_response->blockStuffInstallResults.empty()) {
    m_game.ProcessInstallBlockStuffs(m_response->blockStuffInstallResults);
    co_await Seconds(kTrapLayingSeconds);
  } else if (isScattered) {
    co_await Explain("InfoEnemyHasNoBlock");
  }
}

Routine CardPresentation::ShowReconstruction() {
  if (!UserStands()) co_return;
  // The rules clear objects and pay for them even where no block changes, so the objects decide.
  const auto* works = Outcome<rules::PlayerActionCardSpecialArg_Reconstruction>();
  if (!works || works->bsRemoveResults.empty()) {
    co_await Explain("InfoEnemyHasNoBlock");
    co_return;
  }
  m_game.ProcessRemoveBlockStuffs(works->bsRemoveResults, true);
  m_game.RefreshBlocks(works->changedBlockNums);
  m_game.mapLoader->PlayEffectInBlocks(works->changedBlockNums, firstEffect());
  co_await Seconds(kBlockChangeSeconds);
  co_await show::Effect(m_user, secondEffect());
  co_await Completion([&](Action done) { m_user.AddCoin(works->addCoins, false, 0, done); });
}

Routine CardPresentation::ShowCaptureFlag(const rules::PlayerActionCardSpecialArg_CaptureFlag& capture) {
  m_game.mapLoader->CaptureBlocks(&m_game, &m_user, capture.captureBlockResults);
  co_return;
}

Routine CardPresentation::ShowBlocksForGain(const rules::PlayerActionCardSpecialArg_ChangeBlocks& change) {
  m_game.RefreshBlocks(change.changedBlockNums);
  m_game.ProcessRemoveBlockStuffs(change.bsRemoveResults, true);
  if (change.changedBlockNums.empty()) {
    co_await Explain("InfoEnemyHasNoBlock");
  } else {
    co_await Seconds(kBlockChangeSeconds);
  }

  const auto* taming = Outcome<rules::PlayerActionCardSpecialArg_MonsterTame>();
  if (taming && taming->addAP != 0) co_await show::Ap(m_user, taming->addAP);
  const auto* demolition = Outcome<rules::PlayerActionCardSpecialArg_Demolition>();
  if (demolition && demolition->addCoins != 0) co_await show::Coins(m_user, demolition->addCoins);
  const auto* growth = Outcome<rules::PlayerActionCardSpecialArg_MonsterGrowth>();
  if (growth && growth->healBR) co_await show::Heal(m_user, growth->healBR, false);
}

Routine CardPresentation::ShowBlockBase(const rules::PlayerActionCardSpecialArg_BlockBase& blockade) {
  m_target.ProcessActivateBlockBase(blockade.unblessedBlocks);
  co_await LeaveBlockadedPrison(m_user, blockade.escapePrisonData);
}

Routine CardPresentation::ShowBlackOut(const rules::PlayerActionCardSpecialArg_BlackOut& blackOut) {
  m_target.ProcessActivateBlockBase(blackOut.enemyUnblessedBlocks);
  m_user.ProcessActivateBlockBase(blackOut.myUnblessedBlocks);
  co_await LeaveBlockadedPrison(m_user, blackOut.myEscapePrisonData);
  co_await LeaveBlockadedPrison(m_target, blackOut.enemyEscapePrisonData);
}

Routine CardPresentation::LeaveBlockadedPrison(GamePlayer& player, rules::EscapePrisonDataPtr escape) {
  if (player.prisonStatus != GamePlayer::PrisonStatusType::InPrisonByBase || !escape || !escape->isEscaped()) co_return;
  co_await Seconds(kPauseBeforeRelease);
  co_await Completion([&](Action done) { player.EffectEscapePrison(BlockUnder(&player), nullptr, done); });
}

}  // namespace orvane::match
