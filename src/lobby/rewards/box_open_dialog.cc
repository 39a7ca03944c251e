/*
 * Offers the ways to open a chest in one of the player's slots: start its timer, shorten the wait
 * with an advert, pay gems or open it once it is ready. SetData works out which of four types
 * applies, and SetType alone turns that type into visible controls. While the timer runs,
 * CountDown refreshes the time and the price each second and moves the dialog to OPEN at the end.
 * Replies to an unlock and to an advert both arrive in OnUnlockBox, which stores the new end time
 * and starts the countdown afresh.
 */
#include "lobby/rewards/box_open_dialog.h"

#include "client/account/client_data.h"
#include "client/account/lobby_hooks.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "lobby/rewards/chest_terms.h"
#include "lobby/rewards/flourishes.h"
#include "lobby/shell/lobby.h"
#include "lobby/shop/shop_common.h"
#include "tables/const_data_table.h"
#include "tables/lobby/ranking_mode_table.h"

namespace orvane::lobby {
namespace {

constexpr int32_t kChestReadyReminder = 1;

// Goes from the chest to its drop row and from there to the league; if either is missing, the
// subtitle is an empty string.
std::string LeagueNameOf(const tables::BoxList& chest) {
  const tables::BoxDropTable* drop = Tables().gachaBoxTable().FindBoxDropInfo(chest.boxId);
  const tables::Rank* league = drop ? Tables().rankModeTable().FindRankInfoWithRankID(drop->rankId) : nullptr;
  return league ? Etc(league->rankName) : std::string();
}

}  // namespace

BoxOpenDialog* BoxOpenDialog::DoModal(uint8_t slot) {
  const tables::BoxList* chest = ChestInSlot(slot);
  // An empty slot opens no dialog, so callers have to expect null.
  if (!chest) return nullptr;
  auto& dialog = Create<BoxOpenDialog>();
  dialog.SetData(slot, *chest);
  dialog.Show();
  if (dialog.m_openType == BoxOpenType::TIME) dialog.m_countdown = dialog.StartRoutine(dialog.CountDown());
  return &dialog;
}

void BoxOpenDialog::Build(theme::Kit& ui) {
  // The close control leads to BoxOpenClose rather than Close, so that it can be ignored just
  // after an advert was started.
  ui.Dialog("", {this, &BoxOpenDialog::BoxOpenClose}, [&] {
      subTitle = ui.Label(theme::kSmall);
      ui.Area().Height(250).Holds([&] {
        loopEffect = AddHalo(ui, 330);
        boxImage = ui.Icon(220).At(0, 0).With<TweenShakeUI>();
        openEffect = AddSparks(ui, 260);
      });
      openTime = ui.Amount({}, theme::kHeading);
      content = ui.Label(theme::Colored(theme::kBody, theme::kMutedColor));
      ui.Buttons([&] { BuildButtons(ui); });
    }).LabelInto(mainTitle);
}

void BoxOpenDialog::BuildButtons(theme::Kit& ui) {
  const int32_t minutes = Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::AD_TIME_DECREASE_VALUE);
  skipButtonActive = ui.Button(Etc("ChestAdvertButton", minutes, Etc("MainMenuTimerMin")), theme::kQuiet)
                         .Name("WatchAdvert")
                         .OnClick(this, &BoxOpenDialog::SkipBox);
  ui::Item gems = ui.PriceButton(SpriteOf("Reward", "icon_gem")).Name("OpenWithGems").Into(openGem);
  gems.OnClick(this, &BoxOpenDialog::GemOpenBox).Holds([&] {
    ui.Label(theme::kGain.text, Etc("MainMenuSlotDirectOpen")).OneLine().node()->MakeFirstSibling();
  });
  m_openButton = ui.Button("").Name("OpenChest").LabelInto(openBtnText).OnClick(this, &BoxOpenDialog::OpenBox);
}

void BoxOpenDialog::SetData(uint8_t slot, const tables::BoxList& chest) {
  m_boxSlot = slot;
  mainTitle->SetText(Etc(chest.boxName));
  subTitle->SetText(LeagueNameOf(chest));
  boxImage->SetSprite(SpriteOf(chest.gachaAtlasName, chest.gachaIconName));
  openTime->label->SetText(OpenDelayText(chest));
  // The price for the chest as a whole. With a timer running, CountDown replaces it at once by the
  // price of the time that is left.
  SetPrice(GemsToOpen(chest));

  const UserBoxData& slots = MyCollection().BoxData;
  // An unlockSlot of 0 means that no chest is being unlocked. If it is 2, chest 2 shows TIME or,
  // once its time is up, OPEN; chest 3 shows GEM, as only one timer runs at a time, unless it
  // needs no unlocking and is OPEN anyway.
  if (slots.unlockSlot == slot) {
    SetType(IsTimeCoolEnded(slots.unlockTime) ? BoxOpenType::OPEN : BoxOpenType::TIME);
  } else if (NeedsNoUnlocking(chest)) {
    SetType(BoxOpenType::OPEN);
  } else {
    SetType(slots.unlockSlot == 0 ? BoxOpenType::UNLOCK : BoxOpenType::GEM);
  }
  // Has to follow SetType, since the icon depends on m_openType: a lock while another chest is
  // being unlocked, otherwise the clock.
  openTime->icon->SetSprite(
      SpriteOf(chest.gachaAtlasName, m_openType == BoxOpenType::GEM ? chest.iconNameLock : "icon_time01"));
}

void BoxOpenDialog::SetType(BoxOpenType type) {
  using enum BoxOpenType;
  m_openType = type;
  loopEffect->SetActive(type == TIME || type == OPEN);
  openTime->SetActive(type != OPEN);
  content->SetText(Etc(type == GEM ? "MainMenuAnotherBoxOpenUiGuideText" : "MainMenuBoxOpenUiGuideText"));
  skipButtonActive->SetActive(type == TIME);
  openGem->SetActive(type != OPEN);
  // One button serves two types; OpenBox looks at m_openType to tell starting the timer from
  // opening the chest.
  m_openButton->SetActive(type == UNLOCK || type == OPEN);
  openBtnText->SetText(Etc(type == OPEN ? "MainMenuSlotOpen" : "MainMenuBoxActiveButtonText"));
}

void BoxOpenDialog::SetPrice(int32_t gems) {
  // Kept beside the label because GemOpenBox quotes this amount and PayGems compares the player's
  // gems with it.
  openGemValue = gems;
  openGem->Set(gems);
}

Routine BoxOpenDialog::CountDown() {
  // The end time is read once, so a running countdown does not notice a later change; OnUnlockBox
  // replaces the routine for that reason.
  const int64_t endTime = MyCollection().BoxData.unlockTime;
  while (!IsTimeCoolEnded(endTime)) {
    openTime->label->SetText(GetRemainTimeText(endTime, 1));
    SetPrice(GemsToOpen(endTime));
    co_await Seconds(1);
  }
  SetPrice(0);
  SetType(BoxOpenType::OPEN);
}

void BoxOpenDialog::OpenBox() {
  // Past this line the type is UNLOCK, the only other one that shows the button, so the server is
  // asked to start the timer.
  if (m_openType == BoxOpenType::OPEN) return OpenNow();
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestBoxUnlock({m_boxSlot}, {this, &BoxOpenDialog::OnUnlockBox});
}

void BoxOpenDialog::GemOpenBox() {
  MessageDialog::DoModal(Etc("MainMenuUseGemToDirectOpenBoxText", openGemValue), "", BtnType::OkCancel,
                         {this, &BoxOpenDialog::PayGems});
}

void BoxOpenDialog::PayGems() {
  // Compares with the price at the moment of confirming, which the countdown may have changed
  // since the question was asked. With too few gems the dialog gives way to the shop's offer.
  if (UserData().moneyData.gems >= openGemValue) return OpenNow();
  Close();
  OfferShop("PopupShortageGem");
}

void BoxOpenDialog::OpenNow() {
  Close();
  if (Lobby* lobby = Lobby::Current()) lobby->BoxOpen(m_boxSlot);
}

void BoxOpenDialog::SkipBox() {
  if (m_waitUnblock.running()) return;
  if (!MobileAdsManager::Instance().IsReady()) {
    MessageDialog::DoModal(Etc("popupDailyAdValueEndText"), "");
    return;
  }
  // The timer has no action of its own; only its running state counts. While it runs, neither a
  // second advert nor the close control gets through.
  m_waitUnblock = CallAfter(1, nullptr);
  MainController::Instance().BackSpaceCheck(false);
  // The player may close the dialog behind the advert, and has still earned the reward.
  MobileAdsManager::Instance().Show(
      Callback<void(MobileAdsManager::ShowResult)>(this, &BoxOpenDialog::OnAdvertEnded).Pinned());
}

void BoxOpenDialog::OnAdvertEnded(MobileAdsManager::ShowResult result) {
  // The timer and the back key are restored before the result is looked at, so that an advert
  // broken off early does not leave the back key disabled.
  m_waitUnblock.Stop();
  MainController::Instance().BackSpaceCheck(true);
  if (result != MobileAdsManager::ShowResult::Finished) return;
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestBoxSkip({this, &BoxOpenDialog::OnUnlockBox});
}

void BoxOpenDialog::OnUnlockBox(const Response<protocol::SC_BOX_UNLOCK>& response) {
  // Comes before the check of the reply, so that a failed request does not leave the loading
  // screen up.
  Loading::Instance().Hide();
  if (!response.ok()) return;
  // Stored first, because CountDown reads the end time from the collection when it restarts below.
  MyCollection().StartBoxUnlock(response.reply.slot, response.reply.unlockTime);
  ServerTimeRefresh(response.reply.serverTime);
  if (Lobby* lobby = Lobby::Current()) lobby->RefreshViewModel();
  MainController::Instance().SetLocalNotification(
      kChestReadyReminder, Etc("DeviceAlramMessagePossibleOpenBattleChestTitle"),
      Etc("DeviceAlramMessagePossibleOpenBattleChest"), response.reply.unlockTime);
  // The advert's callback may arrive after the dialog was closed. The collection, the lobby and
  // the reminder are up to date by now; the rest only touches what the dialog shows.
  if (!active()) return;

  SetType(BoxOpenType::TIME);
  // Stops the old routine, which still holds the former end time; otherwise two routines would
  // write to the same label and price. If the new time is already over, the fresh one goes
  // straight to OPEN.
  m_countdown.Stop();
  m_countdown = StartRoutine(CountDown());
  PlaySFX("ChestShake");
  boxImage->Get<TweenShakeUI>()->Play();
  Replay(openEffect);
}

void BoxOpenDialog::BoxOpenClose() {
  if (!m_waitUnblock.running()) Close();
}

}  // namespace orvane::lobby
