/*
 * Turns results of the rules into what the players see. Status effects go to the avatar that owns
 * them, block stuffs to their manager, base events to the skill processor, and refreshes to the
 * HUD, the map and the camera. This layer decides little itself: it finds the receiver, skips what
 * has none, and passes `onEnd` along or calls it at once, so that the flow waiting on it can
 * continue. The presenters and seats must have been set up before any of this is called.
 */
#include "client/assets/client_tables.h"
#include "core/action_check_list.h"
#include "match/avatar/blockstuff/game_block_stuff_manager.h"
#include "match/avatar/forts/base_skill_processor.h"
#include "match/avatar/game_player.h"
#include "match/board/map_loader.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/orvane_game.h"
#include "match/view/magic_card_effect_pre_viewer.h"
#include "rules/engine/tutorial_data.h"

namespace orvane::match {
namespace {

// Gives one entry per seat, in seat order, so two avatars on block 7 give 7 twice. Built anew for
// each refresh, because the avatars move.
rules::BlockNumbers BlocksUnder(const std::vector<Ref<GamePlayer>>& avatars) {
  rules::BlockNumbers blocks;
  for (const Ref<GamePlayer>& avatar : avatars) blocks.push_back(avatar->player->BlockNumber);
  return blocks;
}

// Turns a null result into an empty list, which spares the loops a check. It returns by value, so
// the list stays alive for the whole of a range-for over it.
rules::ProcessStatusEffectList ChangesOf(const rules::StatusEffectResultPtr& seResult) {
  return seResult ? seResult->processStatusEffectList : rules::ProcessStatusEffectList();
}

}  // namespace

void OrvaneGame::ModifyStatusEffectFXAndUI(const rules::StatusEffectResultPtr& seResult, Action onEnd) {
  // Captures the result and `onEnd` by copy, since it may run long after this method has returned.
  const Action showIcons = {this, [=, this] {
                              ModifyStatusEffectUIAllPlayers(seResult);
                              // Also reached when no `onEnd` was given, so this relies on an empty
                              // `Action` being callable.
                              onEnd();
                            }};
  // With `onEnd`, the icons wait until the last effect has finished. Without it, they change at
  // once, while the effects may still be playing.
  if (onEnd) return ModifyStatusEffectFXAllPlayers(seResult, showIcons);
  ModifyStatusEffectFXAllPlayers(seResult);
  showIcons();
}

void OrvaneGame::ModifyStatusEffectFXAllPlayers(const rules::StatusEffectResultPtr& seResult) {
  for (const rules::ProcessStatusEffectPtr& change : ChangesOf(seResult)) {
    // The null callback means that nobody waits for this effect, which is why all of them can
    // start in the same pass.
    if (GamePlayer* owner = FindGamePlayer(change->ownerNumber)) owner->ModifyStatusEffectFX(change, nullptr);
  }
}

void OrvaneGame::ModifyStatusEffectFXAllPlayers(const rules::StatusEffectResultPtr& seResult, Action onEnd) {
  ActionCheckList steps(this);
  for (const rules::ProcessStatusEffectPtr& change : ChangesOf(seResult)) {
    const Ref<GamePlayer> owner = FindGamePlayer(change->ownerNumber);
    // A change whose owner has no seat adds no step, as nothing would ever report it done and the
    // chain would stall. Of three changes with one unknown owner, two steps are run. The captures
    // are copies because the steps outlive the loop.
    if (owner) steps.AppendAction([=](const Step& done) { owner->ModifyStatusEffectFX(change, done); });
  }
  steps.Run(std::move(onEnd));
}

void OrvaneGame::ModifyStatusEffectUIAllPlayers(const rules::StatusEffectResultPtr& seResult) {
  if (!seResult) return;
  // Each seat gets the whole result, not just its own changes, so picking out what concerns it is
  // left to the avatar.
  for (const Ref<GamePlayer>& seat : gamePlayers) seat->ModifyStatusEffectUI(seResult);
}

void OrvaneGame::ProcessInstallBlockStuffs(const rules::BlockStuffInstallResultList& results) {
  blockStuffApplier->InstallBlockStuffs(results);
}

// The list is handed on as non-const, so callers must allow for it having changed when this
// returns.
void OrvaneGame::ProcessInstallBlockStuffsOnlyOneBlock(rules::BlockStuffInstallResultList& results,
                                                       uint32_t targetBlockNumber) {
  blockStuffApplier->InstallBlockStuffsOnlyOneBlock(results, targetBlockNumber);
}

void OrvaneGame::ProcessApplyBlockStuffs(const rules::BlockStuffApplyResultList& results, Action onEnd) {
  blockStuffApplier->ApplyBlockStuffs(results, std::move(onEnd));
}

void OrvaneGame::ProcessAttackBlockStuffs(const rules::BlockStuffAttackResultList& results) {
  blockStuffApplier->AttackBlockStuffs(results);
}

void OrvaneGame::ProcessModifyBlockStuffs(const rules::BlockStuffModifyResultList& results) {
  blockStuffApplier->ModifyBlockStuffs(results);
}

void OrvaneGame::ProcessRemoveBlockStuffs(const rules::BlockStuffRemoveResultList& results, bool isSkipDestroyEffect) {
  blockStuffApplier->RemoveBlockStuffs(results, isSkipDestroyEffect);
}

// As with the install for one block, the caller's own list goes to the manager and may come back
// changed.
void OrvaneGame::ProcessRemoveBlockStuffsOnlyOneBlock(rules::BlockStuffRemoveResultList& results,
                                                      uint32_t targetBlockNumber, bool isSkipDestroyEffect) {
  blockStuffApplier->RemoveBlockStuffsOnlyOneBlock(results, targetBlockNumber, isSkipDestroyEffect);
}

void OrvaneGame::CheckAllPlayersBlockStuffMiniInfoIcon() {
  for (const Ref<GamePlayer>& seat : gamePlayers) seat->CheckBlockStuffMiniInfoIcon();
}

void OrvaneGame::ProcessBaseEvent(const rules::BaseEventDataPtr& baseEventData, Action onEnd) {
  baseSkillProcessor->ProcessEvent(baseEventData, std::move(onEnd));
}

void OrvaneGame::ProcessBaseEvents(const rules::BaseEventDataList& baseEventDatas, Action onEnd) {
  baseSkillProcessor->ProcessEvents(baseEventDatas, std::move(onEnd));
}

void OrvaneGame::ProcessRevival(const rules::RevivalDataPtr& revivalData, Action onEnd) {
  GamePlayer* revived = revivalData ? FindGamePlayer(revivalData->revivalPlayerNumber) : nullptr;
  // Null data or a player without a seat has nothing to show, but `onEnd` must still be called or
  // the flow behind it would never resume.
  if (!revived) return onEnd();
  revived->ProcessRevival(revivalData, std::move(onEnd));
}

void OrvaneGame::RefreshAllBlocks() { mapLoader->RefreshAllBlocks(BlocksUnder(gamePlayers)); }

// The occupied blocks are passed along to be left out: asked for 3, 7 and 9 with avatars on 7 and
// 12, it refreshes 3 and 9.
void OrvaneGame::RefreshBlocks(const rules::BlockNumbers& blockNumbers) {
  mapLoader->RefreshBlocks(blockNumbers, BlocksUnder(gamePlayers));
}

void OrvaneGame::RefreshAllPlayers2DUI() {
  for (const Ref<GamePlayer>& seat : gamePlayers) seat->PlayerInfo2D->RefreshInfo();
}

// Reads the camera that the map loader has selected now, so call it after a new one has been
// selected, not before.
void OrvaneGame::RefreshGameCamera() {
  for (const Ref<GamePlayer>& seat : gamePlayers) seat->WorldCameraChanged(mapLoader->currentSelectedCamera());
}

void OrvaneGame::ShowAllCharacterMessageInStart() {
  for (const Ref<GamePlayer>& seat : gamePlayers)
    seat->PlayerInfo2D->ShowCharacterMessage(GamePlayer::Speech::StartBattle);
}

void OrvaneGame::ResetPlayerPostDeadTimer() {
  for (const Ref<GamePlayer>& seat : gamePlayers) seat->ResetPostDeadTimer();
}

void OrvaneGame::ShowSelectedMagicInfoEffect(GamePlayer* /*player*/, uint32_t magicCardID, Action onEnd) {
  const tables::MagicData* magic = Tables().magicDataTable().FindMagic(magicCardID);
  // An id missing from the table has no card to show, so the flow moves on at once.
  if (!magic) return onEnd();
  gameUi->ShowSelectedMagicCard(magic, std::move(onEnd));
}

void OrvaneGame::CheckAndShowTutorialTip(tables::TutorialTable::OutputTiming outputTiming) {
  // Set only in a tutorial match, so callers may report every timing without asking about the mode
  // first.
  if (!m_tutorialData) return;
  const tables::TutorialTip* tip =
      m_tutorialData->tutorialTable.FindTipsWithBehaviourCountAndTiming(BehaviourCount, outputTiming);
  if (tip) gameUi->tutorialTipUi->ShowTipUI(tip);
}

void OrvaneGame::OnUseCardInBlock(GamePlayer* player, uint32_t targetBlockNumber) {
  // Clears the earlier preview first, even when the player is in prison and no new one follows.
  // Otherwise the marks of the last target would stay on the board.
  HideUseCardInBlock();
  if (!player->player->IsInPrison()) magicCardEffectPreviewer->ShowMovingTargetEffects(targetBlockNumber);
}

// Uses the card hover handler with no card, which leaves the previewer with nothing to show.
void OrvaneGame::HideUseCardInBlock() { magicCardEffectPreviewer->OnPointerEnterOnCard(nullptr, false, nullptr); }

}  // namespace orvane::match
