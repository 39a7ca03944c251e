/*
 * Shows the rewards that the account keeps from the last event match, asks the server for one more
 * after a finished advert, and runs a highlight that stops on the reward granted again. Open
 * settles the fixed reward before the list is filled, because SetData sorts the items into two
 * rows by it. The list in the account stays the common source: SetData builds the items from it,
 * and CorHighlight finds the granted reward in it. Confirming clears that result, resets the relay
 * network and returns to the lobby.
 */
#include "lobby/eventmodes/event_reward_dialog.h"

#include <algorithm>

#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/app/mobile_ads_manager.h"
#include "client/app/scene_manager.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "client/net/rooms/matching_starter.h"
#include "core/lists.h"
#include "engine/scene/clock.h"
#include "lobby/collection/fort_craft.h"
#include "tables/events/event_mode_table.h"

namespace orvane::lobby {
namespace {

// For this long after a press further presses do nothing, unless the advert reports its result
// sooner.
constexpr float kRewardAdvertGuardSeconds = 1;

// Points into the account's own result instead of copying it, so the pointer must not be kept past
// the result's life; null when there is no result.
const std::vector<protocol::REWARD_ITEM>* ResultList() {
  const auto& result = MyCollection().didezovUrazResultData;
  return result ? &result->rewardItemId : nullptr;
}

}  // namespace

DidezovUrazRewardDialog* DidezovUrazRewardDialog::Open(uint32_t fixRewardKey, bool isWanted) {
  const auto& result = MyCollection().didezovUrazResultData;
  // Callers get null when there is nothing to show, and no dialog is created.
  if (!result || result->rewardCount < 1) return nullptr;
  DidezovUrazRewardDialog* dialog = DoModal();
  // SetData compares each reward with the fixed one, so this call has to come first.
  dialog->SetFixReward(fixRewardKey);
  dialog->SetData(isWanted);
  dialog->Show();
  return dialog;
}

void DidezovUrazRewardDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("EventModeRewardTitle"), [&] {
      m_goldRow = ui.Row().Gap(theme::kGap).Centered().Holds([&] {
        ui.Label(theme::kStrong, Etc("EventModeRewardFixed")).OneLine();
        GoldScrollContent = ui.Row().Gap(theme::kGap);
      });
      ItemScrollContent = ui.Row().Gap(theme::kGap).Centered();
      RewardAdsButton = ui.Row().Gap(theme::kGap).Centered().Hidden().Holds([&] {
        ui.Button(Etc("EventModeRewardAdButton"), theme::kGain)
            .Name("RewardAds")
            .OnClick(this, &DidezovUrazRewardDialog::OnClickAdsButton);
        TimerText = ui.Label(theme::kSmall).Name("AdsTimer").OneLine();
      });
      ui.Buttons([&] {
        ui.Button(Etc("ButtonInfoConfirm")).Name("Confirm").OnClick(this, &DidezovUrazRewardDialog::OnClickConfirm);
      });
    }).Width(1100);
}

void DidezovUrazRewardDialog::SetFixReward(uint32_t monsterId) {
  const UserEvent& event = UserData().userEvent;
  const tables::Config* config = event.GetConfig(event.EventGameMode);
  const tables::EventModeTable* table = Tables().eventModeTable();
  // Zero stands for no fixed reward. It is set before the tables are looked up, so every early way
  // out leaves that value.
  fixRewardId = 0;
  if (!config || !table) return;
  // A row must fit on three counts: the gacha code of the running mode's config, the defeated
  // monster, and the mark of a fixed reward.
  const auto* row = FindIf(table->records_Mobjackgacha, [&](const tables::Mobjackgacha& each) {
    return each.gachaCode == config->rewardGachaCode && each.monsterID == monsterId && each.fixReward;
  });
  if (row) fixRewardId = row->itemId;
}

void DidezovUrazRewardDialog::SetData(bool isLocalEventMode) {
  isWanted = isLocalEventMode;
  const std::vector<protocol::REWARD_ITEM>* list = ResultList();
  if (!list) return;
  for (const protocol::REWARD_ITEM& reward : *list) {
    // The test against zero keeps a reward with item id 0 out of the fixed row when no fixed
    // reward was found.
    const bool isFixed = fixRewardId != 0 && reward.itemId == fixRewardId;
    CollectionBaseCraftRewardItem* item = RewardItem(isFixed ? GoldScrollContent.Get() : ItemScrollContent.Get());
    if (!item) continue;
    item->SetData(reward);
    // CorHighlight uses a place in the account's list as a place in rewardItems, so the items must
    // be added in the list's order. Nothing empties the vector here: a second call would append
    // the rewards again.
    rewardItems.emplace_back(item);
  }
  // The row also holds the heading of the fixed reward, which should not stand there alone.
  m_goldRow->SetActive(GoldScrollContent->childCount() > 0);
  StartRoutine(CorAdsCountdown());
}

CollectionBaseCraftRewardItem* DidezovUrazRewardDialog::RewardItem(Node* parent) {
  return AssetManager::CreateObject<CollectionBaseCraftRewardItem>(CollectionBaseCraftRewardItem::kPath, parent);
}

Routine DidezovUrazRewardDialog::CorAdsCountdown() {
  RewardAdsButton->SetActive(true);
  // Writes 60 down to 1, a second each, and then hides the button. A finished advert sets the
  // flag, which is looked at when the current second is over.
  for (int32_t left = AdsButtonCloseTime; left > 0 && !_onClickRewardAds; --left) {
    TimerText->SetText(std::to_string(left) + " " + Etc("MainMenuTimerSec"));
    co_await Seconds(1);
  }
  RewardAdsButton->SetActive(false);
}

void DidezovUrazRewardDialog::OnClickAdsButton() {
  if (_waitUnblock.running()) return;
  // Leaves the guard and the countdown untouched, so the player can try again while the button is
  // there.
  if (!MobileAdsManager::Instance().IsReady()) {
    MessageDialog::DoModal(Etc("popupDailyAdValueEndText"), "", MessageDialog::BtnType::Ok);
    return;
  }
  // The action is empty on purpose: what counts is that the handle is running, which the test at
  // the top reads.
  _waitUnblock = CallAfter(kRewardAdvertGuardSeconds, {this, [] {}});
  MainController::Instance().BackSpaceCheck(false);
  MobileAdsManager::Instance().Show({this, [this](MobileAdsManager::ShowResult result) {
                                       HandleShowResult(result == MobileAdsManager::ShowResult::Finished);
                                     }});
}

void DidezovUrazRewardDialog::HandleShowResult(bool finished) {
  _waitUnblock.Stop();
  if (!finished) {
    AdsResultFail();
    return;
  }
  // Set for a finished advert alone; it makes CorAdsCountdown take the button away, so the reward
  // is not asked for twice.
  _onClickRewardAds = true;
  Loading::Instance().Show(LoadingType::Data);
  if (isWanted) {
    // The Wanted mode names the stage, one below the account's current one: with WantedStage at 5
    // the request carries 4, as a single byte. The other modes name the match by its room key.
    const protocol::CS_MODE_WANTED_EXTRA_REWARD request{true,
                                                        static_cast<uint8_t>(UserData().userEvent.WantedStage() - 1)};
    GameServer().RequestWantedExtraReward(request, {this, &DidezovUrazRewardDialog::OnRequestAdExtra});
    return;
  }
  GameServer().RequestADExtraReward({MatchingStarter::Instance().gameRoomKey()},
                                    {this, &DidezovUrazRewardDialog::OnRequestAdExtra});
}

// A skipped advert pays nothing; the button stays while its minute runs.
void DidezovUrazRewardDialog::AdsResultFail() { MainController::Instance().BackSpaceCheck(true); }

void DidezovUrazRewardDialog::OnRequestAdExtra(const Response<protocol::SC_MODE_REQUEST_AD_EXTRA_REWARD>& response) {
  // Comes before the checks, so the loading screen goes away on a failed reply too.
  Loading::Instance().Hide();
  if (!response.ok()) return;
  if (response.reply.modeErrorCode != protocol::ModeErrorCode::Success) {
    MessageDialog::DoModal(Tables().GetEventModeText(response.reply.modeErrorCode), "", MessageDialog::BtnType::Ok);
    return;
  }
  // The player may have left the dialog while the request was under way, and the highlight needs
  // its items.
  if (node()->destroyed()) return;
  rEWARD_ITEM = response.reply.rewardItem;
  StartRoutine(CorHighlight(rEWARD_ITEM));
}

// About one reward a frame for three seconds; then, once past the granted one, a last round that slows down by twice
// the frame's time at every step and stops on it. A reward that matches none keeps the highlight going.
Routine DidezovUrazRewardDialog::CorHighlight(protocol::REWARD_ITEM granted) {
  const std::vector<protocol::REWARD_ITEM>* list = ResultList();
  // An empty list would make the step below divide by a count of zero.
  if (!list || rewardItems.empty()) co_return;
  const auto count = std::ssize(rewardItems);
  // Looks at item and amount together, since the same item may be listed with different amounts;
  // of two equal entries the first is taken.
  const auto found = std::ranges::find_if(*list, [&](const protocol::REWARD_ITEM& reward) {
    return reward.itemId == granted.itemId && reward.stack == granted.stack;
  });
  const std::ptrdiff_t target = found == list->end() ? -1 : found - list->begin();
  std::ptrdiff_t position = 0;
  Ref<CollectionBaseCraftRewardItem> current = rewardItems.front();
  const float start = RealTime();
  float extraWait = 0;
  bool timeUp = false;
  bool lastLap = false;
  while (true) {
    if (!timeUp) timeUp = RealTime() - start >= increaseStepTime;
    const float frame = UnscaledDeltaTime();
    // The last round starts on the target, not at the moment the time is up, so that it is one
    // full round however many rewards there are.
    if (timeUp && position == target) lastLap = true;
    if (lastLap) {
      // With five rewards and a steady 60 frames a second the waits are 2, 4, 6, 8 and 10 frames,
      // which makes the last round half a second long.
      extraWait += frame * waitSecondTimeSpeed;
      co_await RealSeconds(extraWait);
    } else {
      co_await RealSeconds(frame);
    }

    position = (position + 1) % count;
    const Ref<CollectionBaseCraftRewardItem> next = rewardItems.at(static_cast<size_t>(position));
    next->SetActiveGlow(true);
    current->SetActiveGlow(false);
    current = next;
    // Tested after the step: before it, the position would still be the target where the round
    // began, and the round would end at once.
    if (lastLap && position == target) {
      current->SetAddData(list->at(static_cast<size_t>(position)));
      co_return;
    }
  }
}

void DidezovUrazRewardDialog::OnClickConfirm() {
  if (const auto& result = MyCollection().didezovUrazResultData) result->Clear();
  NetworkManager::Instance().RelayNetworkReset();
  OrvaneSceneManager::Instance().ChangeScene(SceneType::Lobby);
  Close();
}

bool DidezovUrazRewardDialog::BackKeyAction() {
  // The back key takes the same way out as the button, so the result is cleared and the scene
  // changed in either case.
  OnClickConfirm();
  return true;
}

}  // namespace orvane::lobby
