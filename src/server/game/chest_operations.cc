/*
 * Runs the account's reward chests, from the tutorial's welcome chest through the timed unlock to
 * the opening. One chest at a time unlocks: unlockSlot names its slot, 0 meaning none, and
 * unlockTime is the moment it is ready, in ticks. StartUnlock sets both, ShortenUnlock brings the
 * time forward, and OpenChest charges gems by the wait that is left. OpenChest and UseVictoryKeys
 * both end in EmptyChest, which removes the chest and grants its contents.
 */
#include <algorithm>

#include "server/accounts/chests.h"
#include "server/game/inventory.h"
#include "server/game/journal_operations.h"

namespace orvane::server {

using namespace protocol;

namespace {

// The slot must hold a chest, which both callers make sure of: extract gives an empty node for a
// missing key, and mapped on that is undefined.
std::vector<REWARD_ITEM> EmptyChest(Call& call, uint8_t slot) {
  const uint32_t chestId = call.account.chests.bySlot.extract(slot).mapped();
  const auto contents = DrawChestContents(call.tables, call.world.random, chestId);
  for (const REWARD_ITEM& reward : contents) Grant(call, reward);
  CountProgress(call, tables::QuestInfoTable::CheckCode::OpenChest, 1, chestId);
  return contents;
}

SC_BOX_UNLOCK UnlockState(const Call& call) {
  return {call.now.ticks, call.account.chests.unlockTime, call.account.chests.unlockSlot};
}

SC_CLEAR_TUTORIAL ClearTutorial(Call& call) {
  Account& account = call.account;
  // A repeat answers with the level reached and places no second welcome chest.
  if (account.storyLevel != Account::kBeforeTutorial) return {account.storyLevel};

  account.storyLevel = Account::kAfterTutorial;
  SC_CLEAR_TUTORIAL reply{account.storyLevel};
  const uint32_t welcomeChest = ItemIdOf(call.tables, tables::ItemType::Default);
  // PlaceChest answers slot 0 when it has placed nothing, and the reply then names no chest.
  if (const uint8_t slot = PlaceChest(account.chests, call.tables, welcomeChest))
    reply.rewardBox = {{welcomeChest, slot}};
  return reply;
}

SC_BOX_UNLOCK StartUnlock(Call& call, const CS_BOX_SELECT& request) {
  Chests& chests = call.account.chests;
  Require(chests.bySlot.contains(request.slot), ErrorCode::UNLOCK_BOX_EMPTY_SLOT);
  Require(chests.unlockSlot == 0, ErrorCode::UNLOCK_BOX_DUPLICATE);

  const int32_t seconds = SecondsToWait(chests, call.tables, request.slot, call.now);
  chests.unlockTime = (call.now + TimeSpan::FromSeconds(seconds)).ticks;
  chests.unlockSlot = request.slot;
  return UnlockState(call);
}

SC_BOX_UNLOCK ShortenUnlock(Call& call) {
  Chests& chests = call.account.chests;
  // With no unlock running unlockSlot is 0, which stands for no slot, so this one test refuses
  // that case too.
  Require(chests.bySlot.contains(chests.unlockSlot), ErrorCode::UNLOCK_BOX_EMPTY_SLOT);

  const TimeSpan saved = TimeSpan::FromMinutes(IntOf(call.tables, Constant::AD_TIME_DECREASE_VALUE));
  // The time never falls before now. If an advert saves 30 minutes, a chest 50 minutes away is
  // left with 20, and one 10 minutes away is ready at once.
  chests.unlockTime = std::max(call.now, DateTime{chests.unlockTime} - saved).ticks;
  return UnlockState(call);
}

// The request carries no price: a chest that is not ready costs what the client has shown, by the same formula.
SC_BOX_REWARD OpenChest(Call& call, const CS_BOX_SELECT& request) {
  Account& account = call.account;
  Require(account.chests.bySlot.contains(request.slot), ErrorCode::OPEN_BOX_EMPTY_SLOT);
  // The price has to be worked out first, while the chest is still in its slot and unlockSlot
  // still tells whether it is the one unlocking.
  const int32_t price = GetPriceOpenBox(SecondsToWait(account.chests, call.tables, request.slot, call.now),
                                        IntOf(call.tables, Constant::OPEN_BOX_SECONDS_PERGEM));
  Require(price <= account.gems, ErrorCode::OPEN_BOX_COOLDOWN_TIME);

  account.gems -= price;
  // Opening another chest for gems leaves the running unlock alone.
  if (account.chests.unlockSlot == request.slot) account.chests.unlockSlot = 0;
  const auto contents = EmptyChest(call, request.slot);
  return {.cash = account.gems,
          .unlockSlot = account.chests.unlockSlot,
          .openSlot = request.slot,
          .rewardItem = contents,
          .serverTime = call.now.ticks};
}

// The server picks the chest, not the client. The keys go back to 0 instead of falling by the
// price, so spare ones are lost: 7 keys against a count of 5 leave 0, not 2.
SC_WINSTREAK_REWARD UseVictoryKeys(Call& call) {
  Require(call.account.victoryKeys >= IntOf(call.tables, Constant::WIN_STREAK_COUNT), ErrorCode::OPEN_BOX_SHORT_KEY);
  const uint8_t slot = FinestChestSlot(call.account.chests, call.tables);
  Require(slot != 0, ErrorCode::OPEN_BOX_INVENTORY_EMPTY);

  call.account.victoryKeys = 0;
  return {.winStreak = 0, .openSlot = slot, .rewardItem = EmptyChest(call, slot)};
}

}  // namespace

void Operations::AddChests() {
  OnceOn(op::ClearTutorial, ClearTutorial);
  OnceOn(op::StartUnlockRewardBox, StartUnlock);
  OnceOn(op::SkipUnlockRewardBox, ShortenUnlock);
  OnceOn(op::OpenRewardBox, OpenChest);
  OnceOn(op::GetWinStreakReward, UseVictoryKeys);
}

}  // namespace orvane::server
