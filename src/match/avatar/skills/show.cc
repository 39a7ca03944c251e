/*
 * Supplies the steps from which skill presentations are built: coins, healing, effects, camera
 * shots, messages, card panels and moves. A Wait wraps one call that reports back through a
 * callback, and a Routine strings several such steps together. Nothing is stored between calls;
 * the functions act on the hero or game passed in, which must outlive the step.
 */
#include "match/avatar/skills/show.h"

#include "client/assets/asset_manager.h"
#include "client/effects/one_shot_effects.h"
#include "core/action_check_list.h"
#include "match/board/map_loader.h"
#include "match/hud/cards/in_game_peek_card_ui.h"
#include "match/hud/in_game_ui.h"
#include "match/scene/orvane_game.h"

namespace orvane::match::show {
namespace {

constexpr uint32_t kBlocksPerSide = 6;
constexpr float kSecondsBetweenShells = 0.05f;
constexpr float kReadingSeconds = 3;

}  // namespace

// The lambda refers to the parameters by reference, here and in the similar functions below, so
// this form relies on Completion running it before the function returns.
Wait Coins(GamePlayer& hero, int amount) {
  return Completion([&](Action done) { hero.AddCoin(amount, true, 0, done); });
}

Wait Ap(GamePlayer& hero, int amount) {
  return Completion([&](Action done) { hero.AddAp(amount, true, 0, done); });
}

Wait Heal(GamePlayer& hero, const rules::BehaviourResultPtr& result, bool applyQuest) {
  // Without a result the step is reported done at once, or the caller would wait forever.
  return Completion([&](Action done) { result ? hero.AddHPWithBehaviourResult(result, applyQuest, done) : done(); });
}

Wait StatusChanges(OrvaneGame& game, const rules::StatusEffectResultPtr& result) {
  return Completion([&](Action done) { game.ModifyStatusEffectFXAndUI(result, done); });
}

Wait Effect(GamePlayer& hero, std::string_view path) {
  return Completion([&](Action done) { hero.characterEffectInfo.PlayOnceWithEventTime(path, false, done, nullptr); });
}

void AttachEffect(GamePlayer& hero, std::string_view path, Action onEvent) {
  const Ref<Node> mount = hero.avatar->parent();
  Node* effect = StartParticlePlayerOnceWithPrefabEventTime(path, mount->position(), std::move(onEvent), nullptr);
  // Under a hidden hero the effect would never reach its moment.
  if (!effect || !mount || !mount->active()) return;
  // The zero offset puts the effect exactly on the mount, and as its child it follows the hero.
  effect->SetParent(mount);
  effect->SetLocalPosition(kZero3);
  effect->SetLocalRotation(kNoRotation);
}

Routine Salvo(OrvaneGame& game, std::vector<uint32_t> blocks, uint32_t hitBlock, std::string effect, float addedYaw) {
  // Moves the hit block to the end, so that the shell that strikes is the one awaited: blocks 3,
  // 8, 5 with hit 8 become 3, 5, 8. A hit block of 0 is not in the list and changes nothing.
  if (std::erase(blocks, hitBlock) > 0) blocks.push_back(hitBlock);
  // The first shell shakes the board, unless its block is missing.
  Action shake = {&game, [&game] { game.gameCamera->ShakeCamera(ShakeType::Small); }};
  for (const uint32_t& number : blocks) {
    GameBlock* block = game.mapLoader->FindBlock(number);
    if (!block) {
      shake = nullptr;
      continue;
    }
    Node* shell = AssetManager::CreateGameObject(effect);
    if (!shell) co_return;
    shell->SetEuler({0, std::fmod(SideYaw(number) + addedYaw, 360.0f), 0});

    const Action onLand = shake.Take();
    // Compares addresses, not numbers, so a block listed twice is not taken for the last one too
    // early. Earlier shells follow at short intervals without being awaited.
    if (&number != &blocks.back()) {
      block->RaiseBlockEffect(shell, onLand);
      co_await Seconds(kSecondsBetweenShells);
    } else {
      co_await Completion([&](Action done) { block->RaiseBlockEffect(shell, done); });
      onLand();
    }
  }
}

// Blocks count from 1, six to a side: 1 to 6 give 0 degrees, 7 to 12 give 90, and 20 gives 270.
// Number 0 must not be passed, as the unsigned subtraction would wrap. Salvo adds the board's yaw
// and folds the sum, so 270 plus 180 becomes 90.
float SideYaw(uint32_t blockNumber) {
  const uint32_t side = (blockNumber - 1) / kBlocksPerSide;
  return 90.0f * static_cast<float>(side);
}

Wait Shot(GamePlayer& subject, CameraActionType type) {
  return Completion([&](Action done) { subject.game->gameCamera->CameraEvent(&subject, type, GameType::Play, done); });
}

Wait Overview(OrvaneGame& game) {
  return Completion(
      [&](Action done) { game.gameCamera->CameraEvent(CameraActionType::RevertFast, GameType::Play, done); });
}

Routine Message(OrvaneGame& game, std::string_view key) {
  game.gameUi->ShowGameMessageWithKey(key, false, 0);
  co_await Seconds(kReadingSeconds);
  game.gameUi->HideGameMessage();
}

// The player being looked at gets the same message whether or not there are cards; the key for an
// empty hand is for the one who looks.
Routine Peek(OrvaneGame& game, bool isLocalLooking, std::vector<const tables::ActionCardData*> cards,
             std::string_view noCardsKey) {
  if (!isLocalLooking) {
    co_await Message(game, "InfoEnemyPeekingMyCards");
  } else if (cards.empty()) {
    co_await Message(game, noCardsKey);
  } else {
    co_await Completion([&](Action done) { PeekPanel(game).ShowPeekAnimation(cards, done); });
  }
}

InGamePeekCardUi& PeekPanel(OrvaneGame& game) { return *game.gameUi->PlayerUi->peekCardUi; }

std::vector<const tables::ActionCardData*> RowsOf(const rules::PlayerCardDataList& cards) {
  std::vector<const tables::ActionCardData*> rows;
  for (const rules::PlayerCardDataPtr& card : cards) rows.push_back(card->tableData);
  return rows;
}

Wait Burn(GamePlayer& hero, const rules::PlayerCardDataList& cards) {
  return Completion([&](Action done) { hero.RemovePlayerCards(cards, done, RemoveCardReason::ByCreamtionMagic); });
}

Wait RevealAdded(OrvaneGame& game, int cardsBefore, const rules::PlayerCardDataList& cards) {
  return Completion(
      [&](Action done) { PeekPanel(game).ShowDrugAbuseAnimationForAdd(cardsBefore, RowsOf(cards), done); });
}

// Null for a missing teleport, an unknown player or a dead one, so callers can use it as a test
// before a move.
GamePlayer* Traveller(OrvaneGame& game, const rules::TeleportResultPtr& teleport) {
  GamePlayer* hero = teleport ? game.FindGamePlayer(teleport->teleportPlayer) : nullptr;
  return hero && hero->player->IsAlive() ? hero : nullptr;
}

Routine Throw(GamePlayer& hero, rules::TeleportResultPtr teleport, const tables::SkillPresetData* preset) {
  hero.ResetCurrentBlock();
  co_await Completion([&](Action done) { hero.MoveToBlockForceWithJump(teleport, preset, done); });
}

Routine Warp(OrvaneGame& game, std::vector<rules::TeleportResultPtr> teleports) {
  co_await Overview(game);
  ParallelActionCheckList warps(&game);
  for (const rules::TeleportResultPtr& teleport : teleports) {
    const Ref<GamePlayer> hero = Traveller(game, teleport);
    if (!hero) continue;
    hero->ResetCurrentBlock();
    // Captures by value, since the loop variables are gone when the warps run. By then every
    // traveller's current block has been reset, and the warps are run together.
    warps.AddAction([=](Action done) { hero->MoveToBlockForceWithWarpPortal(teleport, done); });
  }
  co_await Completion([&](Action done) { warps.Run(done); });
}

}  // namespace orvane::match::show
