/*
 * Sends an avatar to jail and lets it out again. MoveToPrison starts one routine that throws a
 * caught player to the middle of the board, offers the way out by card, and otherwise counts the
 * imprisonment, closes the cage and plays the skill that follows. Steps with callbacks are awaited
 * through Completion, so they run one after another. EnterCage sets m_playerCage and prisonStatus,
 * and LeaveCage clears both; the cage must let go of the avatar before PlayerExit gives it back to
 * the manager.
 */
#include "client/account/client_data.h"
#include "client/assets/client_tables.h"
#include "client/toolbox/timed_calls.h"
#include "match/avatar/game_player.h"
#include "match/avatar/moves/game_prison.h"
#include "match/board/map_loader.h"
#include "match/flow/event_processor_util.h"
#include "match/hud/game_player_ui_event.h"
#include "match/hud/panels/buff_strip.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/hero_missions.h"
#include "match/scene/orvane_game.h"
#include "rules/events/move_results.h"
#include "rules/events/status_effect_result.h"

namespace orvane::match {
namespace {

/// One bounce of a hero who is thrown into the middle of the board.
struct Bounce {
  // Measured from the start of the throw, not from the last bounce.
  float shareOfWay;
  float height;
  float seconds;
};
// Over a way of 13 units the hero lands at 10, 12 and 13, after 0.4, 0.7 and 0.9 seconds. The last
// share must be 1 to end in the middle.
constexpr std::array<Bounce, 3> kBounces{{{10 / 13.0f, 2, 0.4f}, {12 / 13.0f, 1, 0.3f}, {1, 0.5f, 0.2f}}};

bool EndsJailEffect(const rules::ProcessStatusEffect& process) {
  return process.processType == rules::ProcessStatusEffect::ProcessType::Deactivate &&
         process.tableData->job == tables::StatusJob::TurnStartInJail;
}

}  // namespace

void GamePlayer::MoveToPrison(rules::MoveToPrisonDataPtr moveToPrisonData,
                              rules::StatusEffectResultPtr statusEffectResult, Action onEffectDone) {
  // The routine uses the owner without a check of its own, so an unknown owner has to be turned
  // away here.
  if (!moveToPrisonData || !game->FindGamePlayer(moveToPrisonData->prisonOwnerNumber)) return onEffectDone();
  game->ModifyStatusEffectFXAndUI(statusEffectResult);
  CallFuncAfter(this, StartToMoveToPrison(std::move(moveToPrisonData)), std::move(onEffectDone));
}

Routine GamePlayer::StartToMoveToPrison(rules::MoveToPrisonDataPtr data) {
  const Ref<GamePlayer> owner = game->FindGamePlayer(data->prisonOwnerNumber);
  // Comes before the avoidance, so even a caught player who escapes by card is first thrown to the
  // middle.
  if (data->isCachedByPlayer) co_await PullToMapCenter(owner);
  co_await CheckAvoidMoveToPrison(data->avoidPrisonData);
  if (data->IsAvoidPrison()) co_return;
  // This result is a plain hop to one block: no cage, no count and no skill.
  if (data->resultType == rules::MoveToPrisonResultType::NoPrisonInByBlockBase) {
    co_await Completion(
        [&](Action done) { MoveToBlock(currentBlockNum, {data->blockNumberToMove}, false, {}, {}, done); });
    co_return;
  }

  uiEvent->UIEventMoveToPrison(owner.Get(), data->isCachedByPlayer);
  // Placed after both early exits, so an avoided imprisonment is not counted.
  CountImprisonment();
  using Tip = tables::TutorialTable::OutputTiming;
  game->CheckAndShowTutorialTip(data->isCachedByPlayer ? Tip::TakePlayer : Tip::ArriveEnemyBase);
  co_await EnterCage(data);

  co_await Completion([&](Action done) { game->ModifyStatusEffectFXAllPlayers(data->enterPrisonSEResult, done); });
  if (!data->enemyMoveToPrisonBR) co_return;
  game->CheckAndAddHeroQuestSkill(data->enemyMoveToPrisonBR);
  co_await Completion([&](Action done) {
    ProcessSkill(GetEnemyPlayer(), data->enemyMoveToPrisonBR, done, game.Get(), AttackReason::EnemyMoveToPrison);
  });
}

Routine GamePlayer::PullToMapCenter(Ref<GamePlayer> catchPlayer) {
  // Taken before the bounces, so that their shares all refer to the same line.
  const Vec3 from = node()->position();
  const Vec3 center = game->mapLoader->mapCenterPos();
  catchPlayer->LookAt(center);
  catchPlayer->PlayMotion(MotionType::CatchPlayer);
  catchPlayer->ShowSpeechBallonUi(Speech::CatchPlayer);
  co_await Seconds(enemyCatchDelay);

  SetAnimTriggerParameter("Hit");
  for (const Bounce& bounce : kBounces)
    co_await JumpTo(this, Mix(from, center, bounce.shareOfWay), bounce.height, 1, bounce.seconds);
}

void GamePlayer::CatchedByPlayer() { ShowSpeechBallonUi(Speech::MoveToPrison); }

// Gives no verdict; the caller asks IsAvoidPrison itself. A card in the data is played whatever
// the type, but the warp follows for AvoidByCard alone.
Routine GamePlayer::CheckAvoidMoveToPrison(rules::AvoidPrisonDataPtr avoidPrisonData) {
  if (!avoidPrisonData || !avoidPrisonData->avoidCardUseData) co_return;
  co_await Completion(
      [&](Action done) { UsePlayerCard(avoidPrisonData->avoidCardUseData, AutoUseCardSituation::AvoidPrison, done); });
  if (avoidPrisonData->avoidType != rules::AvoidType::AvoidByCard) co_return;
  co_await Completion([&](Action done) { MoveToBlockForceWithWarpPortal(avoidPrisonData->postMoveBlockNumber, done); });
}

// The local avatar raises its own count. Another avatar raises the enemy count and also checks the
// Jail mission, with the character of that avatar's opponent.
void GamePlayer::CountImprisonment() const {
  protocol::PLAY_ENDSTATE& endState = ClientData::Instance().endState;
  ++(isLocalPlayer ? endState.myPrisonCount : endState.enemyPrisonCount);
  if (isLocalPlayer) return;
  using Quests = tables::QuestInfoTable;
  CountHeroMission(Tables().questinfoTable().CheckHeroQuest(
      {GetEnemyPlayer()->characterID(), Quests::HeroCheckCode::Jail, false, Quests::HeroCheckTiming::OnEnemyJail}));
}

Routine GamePlayer::EnterCage(rules::MoveToPrisonDataPtr data) {
  // From here on MovedNode is the cage, so the later walk to the fort carries the cage along.
  m_playerCage = game->gamePrisonManager->PlayerEnter(this);
  prisonStatus = PrisonStatusType::InPrisonByBase;
  characterEffectInfo.StopStatusEffectSkillEffectAll();
  co_await Completion([&](Action done) { game->ProcessApplyBlockStuffs(data->blockStuffApplyResults, done); });
  game->ProcessRemoveBlockStuffs(data->blockStuffRemoveResults, true);
  ResetPlayerCardsStatus(nullptr);
  PlayerInfo2D->buffUi->RemoveBuffsExceptIconTypes({IconType::Jail, IconType::Etc, IconType::Card});
  PlayerInfo2D->buffUi->AddBuffIconCustom(IconType::Jail, IconDetailType::Jail, 0, 0, false);
  ShowTurnEffect(false);
  ShowTargetEffect(false);
  if (data->isCachedByPlayer) CatchedByPlayer();

  const uint32_t fort = game->mapLoader->mapData()->FindBaseCampBlock(data->prisonOwnerNumber)->firstBlockNum();
  // Without a cage the avatar is put on the fort directly and stays visible.
  if (!m_playerCage) co_return MoveBlockForceWithNoAnim(fort);
  // A throw to the middle leaves currentBlockNum as it was. A caught avatar therefore has to
  // travel even if its number already equals the fort; otherwise 0 tells the cage to stay.
  const bool isThere = currentBlockNum == fort && !data->isCachedByPlayer;
  // The popups move to the cage along with the hiding; EffectEscapePrison undoes both.
  const Action hide{this, [this] {
                      ShowCharacter(false, true);
                      SetPopupUiParent(m_playerCage->uiParent.Get(), m_playerCage->uiParent.Get());
                    }};
  co_await Completion([&](Action done) { m_playerCage->CatchPlayer(this, isThere ? 0 : fort, hide, done); });
}

void GamePlayer::EffectEscapePrison(const GameBlock* block, const rules::StatusEffectResultPtr& statusEffectResult,
                                    Action onEffectDone) {
  game->AddTrackerElementProcessing(ProcessType::EscapePrison, this, "EffectEscapePrison");
  ShowCharacter(true, true);
  SetPopupUiParent(headTm.Get(), characterEffectInfo.effectTm.Get());
  if (isLocalPlayer) ++ClientData::Instance().specialState.jailBreakCount;
  // Must precede the move below, which would otherwise shift the cage instead of the avatar.
  LeaveCage(true);
  if (const auto jail = statusEffectResult ? statusEffectResult->FindProcessStatusEffect(EndsJailEffect) : nullptr) {
    ModifyStatusEffectFX(jail, nullptr);
    ModifyStatusEffectUI(jail, true);
  }
  // Done even if the result names no ended jail effect, since EnterCage added this icon by hand.
  PlayerInfo2D->buffUi->RemoveBuffsByIconTypes({IconType::Jail});
  MoveBlockForceImmediatly(block);
  // With a null block the avatar keeps both its place and its number.
  if (block) currentBlockNum = block->number();
  ShowSpeechBallonUi(Speech::ExitPrison);
  // The manager keeps the cage assigned until the motion ends, and `onEffectDone` waits for that
  // too.
  PlayMotion(MotionType::Escape, {this, [=, this] {
                                    LookAtNextBlock();
                                    game->gamePrisonManager->PlayerExit(this);
                                    onEffectDone();
                                  }});
}

// Takes the avatar out without sound, motion or callback. LeaveCage goes first, so the avatar is
// no longer a child of the cage when the manager takes it back.
void GamePlayer::DeletePrisonObj() {
  LeaveCage(false);
  game->gamePrisonManager->PlayerExit(this);
}

// The field is emptied before the cage is told, so a second call finds no cage and just resets the
// status.
void GamePlayer::LeaveCage(bool soundOn) {
  if (const Ref<GamePrison> cage = std::exchange(m_playerCage, nullptr)) cage->ExitPlayer(soundOn);
  prisonStatus = PrisonStatusType::None;
}

}  // namespace orvane::match
