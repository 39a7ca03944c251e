/*
 * Runs the cage that drops on a jailed avatar, and the manager that lends cages from a pool.
 * CatchPlayer takes the avatar in as a child of the cage, carries it to the fort through the
 * avatar's own MoveToBlock, and lifts it; ExitPlayer puts it back under its former parent. The
 * manager remembers which player has which cage until PlayerExit.
 */
#include "match/avatar/moves/game_prison.h"

#include "client/assets/sound_manager.h"
#include "client/toolbox/timed_calls.h"
#include "match/avatar/game_player.h"

namespace orvane::match {
namespace {

void PlayCageSound(const std::string& key, float volume = 0) {
  if (!key.empty()) PlaySFX(key, volume);
}

}  // namespace

void GamePrison::OnCreated() {
  if (animEventDelegator) animEventDelegator->onAnimEvent = {this, &GamePrison::OnAnimEvent};
  // Kept so that Show can undo what the animation did to this node before the cage is used again.
  if (resetTm) m_initPos = resetTm->localPosition();
}

void GamePrison::Show(bool show) {
  if (!show && resetTm) resetTm->SetLocalPosition(m_initPos);
  SetActive(show);
}

void GamePrison::CatchPlayer(GamePlayer* player, uint32_t blockNumToMove, Action onCatchPlayer, Action onDone) {
  m_player = player;
  // ExitPlayer needs this parent to put the avatar back.
  m_prevPlayerParentTm = player->node()->parent();
  m_onHideCatchedObject = std::move(onCatchPlayer);
  node()->SetPosition(player->node()->position());
  Show(true);
  StartRoutine(StartToCatchPlayer(blockNumToMove, std::move(onDone)));
}

Routine GamePrison::StartToCatchPlayer(uint32_t blockNumToMove, Action onDone) {
  animator->SetBool("Take", true);
  co_await CurrentAnimEnd(animator);
  // The Hide event may have taken this callback already; this covers an animation that ends
  // without one.
  m_onHideCatchedObject.Take()();
  m_player->node()->SetParent(node(), Keep::kWorld);
  m_player->node()->SetLocalPosition(kZero3);
  // A number of 0 means the cage already stands on the right block. MoveToBlock moves the cage, as
  // the avatar's m_playerCage was set before the catch.
  if (blockNumToMove != 0) {
    co_await Completion(
        [&](Action done) { m_player->MoveToBlock(m_player->currentBlockNum, {blockNumToMove}, false, {}, {}, done); });
  }
  PlayCageSound(PRISON_ARRIVED_ENEMY_BASEP_SFX_KEY);
  co_await MoveTo(this, node()->position() + kUp * liftUpHeight, liftUpTime);
  onDone();
}

void GamePrison::OnAnimEvent(const std::string& name) {
  if (name == "Crash") PlayCageSound(PRISON_DROP_SFX_KEY_01, dropVolume);
  if (name != "Hide") return;
  PlayCageSound(PRISON_DROP_SFX_KEY_02, dropVolume);
  m_onHideCatchedObject.Take()();
}

void GamePrison::ExitFail() {
  animator->SetBool("Fail", true);
  PlayCageSound(PRISON_FAIL_SFX_KEY);
}

void GamePrison::ExitPlayer(bool soundOn) {
  // The world position is kept, so the avatar does not jump when its parent changes. An empty cage
  // skips this step.
  if (const Ref<GamePlayer> prisoner = std::exchange(m_player, nullptr))
    prisoner->node()->SetParent(m_prevPlayerParentTm, Keep::kWorld);
  if (soundOn) PlayCageSound(PRISON_EXIT_SFX_KEY);
  animator->SetBool("Exit", true);
}

void GamePrisonManager::Init() {
  m_prisonObjects.Init([this] { return Ref(Instantiate<GamePrison>(GamePrison::kPath, node())); },
                       [](const Ref<GamePrison>& cage) { cage->node()->Destroy(); }, nullptr,
                       [](const Ref<GamePrison>& cage) { cage->Show(false); }, 1);
}

void GamePrisonManager::Clear() {
  m_playerInPrison.clear();
  // An avatar that is still inside would go with its cage.
  m_prisonObjects.ResetBuffer([](const Ref<GamePrison>& cage) { cage->ExitPlayer(false); });
  m_prisonObjects.Clear();
}

GamePrison* GamePrisonManager::PlayerEnter(GamePlayer* player) {
  // A player who is already inside gets the same cage again, so no second one is taken from the
  // pool.
  if (GamePrison* cage = FindPrison(player)) return cage;
  return m_playerInPrison.emplace_back(Cell{player, m_prisonObjects.Pop()}).cage.Get();
}

// Null when the player has no cage.
GamePrison* GamePrisonManager::FindPrison(const GamePlayer* player) const {
  return FirstOrDefault(m_playerInPrison, [=](const Cell& cell) { return cell.player == player; }).cage.Get();
}

void GamePrisonManager::PlayerExit(const GamePlayer* player) {
  // The cage has to be looked up before its cell is erased.
  m_prisonObjects.Push(FindPrison(player));
  std::erase_if(m_playerInPrison, [=](const Cell& cell) { return cell.player == player; });
}

}  // namespace orvane::match
