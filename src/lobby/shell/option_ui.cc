/*
 * Builds the options page and carries each setting straight to the object that owns it, such as
 * the sound manager or the main controller. DoModal creates the dialog, fills in the language and
 * version texts and shows it; from then on the controls act through their own callbacks, with no
 * step that confirms the settings. The general options and the credits share one stack, and
 * ShowCredits swaps them. Closing ends in OnDisabled, which runs the caller's action, saves the
 * sound settings and refreshes the lobby if there is one.
 */
#include "lobby/shell/option_ui.h"

#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/app/settings.h"
#include "client/assets/bundle_loaders.h"
#include "client/assets/sound_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/dialogs/support_dialog.h"
#include "client/effects/graphics_quality.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "client/theme/localize_text.h"
#include "client/theme/texts.h"
#include "core/version.h"
#include "engine/platform/device.h"
#include "lobby/profile/platform_login.h"
#include "lobby/shell/language_popup.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/wallet_widgets.h"

namespace orvane::lobby {
namespace {

constexpr float kSettingNameWidth = 250;
constexpr float kCreditsHeight = 820;
constexpr float kCreditsFade = 120;
// The credits lie inside the panel's border, so their corners take the panel's radius less the
// border's width.
constexpr float kCreditsInnerRadius = theme::kRadius - theme::kBorder;
// The names fade into the frame at both ends, so that a cut line reads as one still to come.
constexpr BoxStyle kFadeAtTop{.fill = theme::kPanelColor,
                              .fillBottom = theme::kPanelColor.WithAlpha(0),
                              .radius = kCreditsInnerRadius,
                              .radiusBottom = 0};
constexpr BoxStyle kFadeAtBottom{.fill = theme::kPanelColor.WithAlpha(0),
                                 .fillBottom = theme::kPanelColor,
                                 .radius = 0,
                                 .radiusBottom = kCreditsInnerRadius};

// Expects a share from 0 to 1: 0.125 gives 12.5 and shows 12, as halves go to the even number.
// Only an exact 0 reads as off.
void ShowVolume(ui::Label& label, float volume) {
  label.SetText(volume == 0 ? Etc("OptionVolumeOff") : ToText(RoundHalfEven(volume * 100.0f)));
  label.SetColor(volume == 0 ? theme::kMutedColor : theme::kTextColor);
}

/// A row with the name of a setting on its left.
void AddSetting(theme::Kit& ui, std::string nameKey, ui::Children control) {
  ui.Row().Gap(theme::kGap).MinHeight(theme::kControlHeight).Holds([&] {
    ui.Localized(theme::Left(theme::kBody), std::move(nameKey)).Width(kSettingNameWidth);
    control();
  });
}

Ref<ui::Slider> AddVolume(theme::Kit& ui, std::string nameKey, float volume, void (*apply)(float)) {
  Ref<ui::Slider> slider;
  AddSetting(ui, std::move(nameKey), [&] {
    slider = ui.Slider().Grow();
    const Ref<ui::Label> label = ui.Label(theme::Right(theme::kStrong)).Width(70);
    // Set before the handler is added, so opening the options does not apply the volume again; the
    // label is therefore written by hand on the next line.
    slider->SetValue(volume);
    ShowVolume(*label, volume);
    slider->onChanged.Add(label, [=](float value) {
      apply(value);
      ShowVolume(*label, value);
    });
  });
  return slider;
}

ui::Item<ui::Button> AddLink(theme::Kit& ui, const std::string& name, const theme::ButtonStyle& style = theme::kQuiet) {
  return theme::Localize(ui.Button({}, style), "MainMenuOption" + name).Name(name);
}

void SetQuality(int level) {
  // The exchange stores the new level and hands back the old one. Going from 1 to 2 updates the
  // graphics; picking 2 again does not.
  if (std::exchange(PostprocessController::qualityLevel(), level) != level)
    PostprocessController::UpdateGraphicStates();
}

void SetNotifications(bool isOn) {
  MainController::Instance().notificationOn = isOn;
  MainController::Instance().SaveNotificationSetting();
}

std::string VersionLine() {
  std::string line = Etc("MinMenuSettingVersion", kAppVersion);
  const ServiceType service = NetworkManager::Instance().Service();
  if (service != ServiceType::Live) line += Format("<{0}>", service);
  return line + AssetBundleLoader::Instance().GetDecoratedBundleVersionStr();
}

void OnCouponOpened(const Response<protocol::SC_OPEN_COUPON>& response) {
  // Hidden whatever the answer was, or a refused coupon would leave the loading screen over the
  // options.
  Loading::Instance().Hide();
  if (response.ok()) MessageDialog::DoModal(Etc("PopupDescCouponSuccess"), "");
}

/// There is nothing left to play with, so the box comes back whatever is pressed.
void ShowAccountDeleted() {
  const Action again{kNoOwner, ShowAccountDeleted};
  MessageDialog::DoModal(Etc("AccountDeleteConfirmDesc"), "", BtnType::Ok, again, again);
}

void OnAccountDeleted(const Response<protocol::NoFields>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  // Only a deletion that the server confirmed forgets the guest id; after a failed reply the
  // player keeps it and stays in the options.
  NetworkManager::Instance().DeleteGuestGUID();
  ShowAccountDeleted();
}

}  // namespace

void OptionCreditUi::OnEnabled() { Get<ui::Box>()->SetAnchoredPosition(Vec2(0)); }

void OptionCreditUi::OnFrame() {
  constexpr float kUnitsPerSecond = 60;
  ui::Box& list = *Get<ui::Box>();
  // The list hangs from the top, so a growing y moves it up, by 60 units a second. A list 1500
  // high has left the panel after 25 seconds; it then starts at -820, a full panel height lower,
  // and needs nearly 14 seconds to reach the top again.
  const float y = list.anchoredPosition().y + kUnitsPerSecond * DeltaTime();
  // What has left at the top comes in again from below.
  list.SetAnchoredPosition({0, y > list.height() ? -kCreditsHeight : y});
}

OptionUi* OptionUi::DoModal(Action closeAction) {
  auto& options = Create<OptionUi>();
  options._closeAction = std::move(closeAction);
  // Build leaves the language and version texts empty, so they are filled here before the page
  // shows. Build must have run by then, as it sets both labels.
  options.OnChangedLanguage();
  options.Show(Blur::No);
  return &options;
}

void OptionUi::Build(theme::Kit& ui) {
  ui::Item page = ui.Page({}, {this, &OptionUi::OnClickClose}, [&] {
    ui.Stack().Grow().Centered().Holds([&] {
      _generalMenuTab = ui.Row().Gap(theme::kMargin).AlignItems(ui::Align::Stretch).Holds([&] {
        ui.Column().Width(1000).Gap(theme::kMargin).Holds([&] {
          BuildSound(ui);
          BuildDisplay(ui);
        });
        BuildAccount(ui);
      });
      BuildCredits(ui);
    });
  });
  theme::Localize(page, "MainMenuOptionTitle");
}

void OptionUi::BuildSound(theme::Kit& ui) {
  const SoundManager& sound = SoundManager::Instance();
  ui.Panel([&] {
    theme::Localize(ui.Section({}), "MainMenuOptionSound");
    const auto music = AddVolume(ui, "MainMenuOptionMusic", sound.BgmVolume(),
                                 [](float volume) { SoundManager::Instance().SetBgmVolume(volume); });
    // One slider for effects and voices: it starts at the effects' volume and sets both when it
    // moves.
    const auto effects = AddVolume(ui, "MainMenuOptionSfx", sound.SfxVolume(), [](float volume) {
      SoundManager::Instance().SetSfxVolume(volume);
      SoundManager::Instance().SetVoiceVolume(volume);
    });
    ui.Edit(*music).Name("MusicVolume");
    // Lets the player hear the new level, once on letting go and not all through the drag.
    ui.Edit(*effects).Name("SfxVolume").OnRelease(this, [] { PlaySFX("ButtonClick_1"); });
  });
}

void OptionUi::BuildDisplay(theme::Kit& ui) {
  const auto qualityTabs = [&] {
    for (int level = PostprocessController::kLowQuality; level <= PostprocessController::kUltraQuality; ++level) {
      ui::Item tab = theme::Localize(ui.Tab({}), Format("MainMenuOptionGraphic{0}", level));
      // Marks the current level without a callback; the graphics are touched only when the player
      // picks a tab.
      tab->SetOn(level == PostprocessController::qualityLevel(), ui::Notify::No);
      tab.OnChanged(this, [level](bool on) {
        // The tab that is left reports too, with false, and must not set its own level.
        if (on) SetQuality(level);
      });
    }
  };
  ui.Panel([&] {
    theme::Localize(ui.Section({}), "MainMenuOptionGame");
    AddSetting(ui, "MainMenuOptionGraphic", [&] { ui.TabBar(qualityTabs).Grow(); });
    AddSetting(ui, "MainMenuOptionLanguage", [&] {
      ui.Button({}, theme::kQuiet).Name("Language").Grow().LabelInto(_languageText).OnClick(this, [this] {
        LanguagePopup::DoModal({this, &OptionUi::OnChangedLanguage});
      });
    });
    ui::Item reminders = theme::Localize(ui.Switch({}), "MainMenuOptionNotification").Name("Notifications");
    // Comes before OnChanged is hooked up, so that showing the stored choice does not save it
    // again.
    reminders->SetOn(MainController::Instance().notificationOn);
    reminders.MinHeight(theme::kControlHeight).OnChanged(this, SetNotifications);
  });
}

void OptionUi::BuildAccount(theme::Kit& ui) {
  ui.Panel().Width(560).Gap(24).Holds([&] {
    theme::Localize(ui.Section({}), "MainMenuOptionAccount");
    ui.Well([&] { ui.Label(theme::kStrong, Format("UID : {0}", MyAccount().playerCode)).OneLine().Grow(); });
    ui.Embed<OptionWallet>();
    ui.Embed<PlatformLogin>()->optionUI = this;
    AddLink(ui, "Coupon").Hidden(NetworkManager::Instance().IsStoreReview).OnClick(this, &OptionUi::OnClickCoupon);
    AddLink(ui, "Support").OnClick(this, [] { MessageDialogInquire::DoModal(); });
    AddLink(ui, "Privacy").Hidden(Settings::Current().privacyUrl.empty()).OnClick(this, [] {
      OpenLink(Settings::Current().privacyUrl);
    });
    AddLink(ui, "Credits").OnClick(this, [this] { ShowCredits(true); });
    // Has no height, but brings a second gap of 24, which sets the delete button apart from the
    // links above it.
    ui.Spacer().Height(0);
    AddLink(ui, "DeleteAccount", theme::kDanger).OnClick(this, &OptionUi::OnClickDeleteAccount);
    _versionText = ui.Label(theme::kSmall).Literal().OneLine();
  });
}

void OptionUi::BuildCredits(theme::Kit& ui) {
  _creditMenuTab = ui.Panel(theme::kPanel).Size(1000, kCreditsHeight).Hidden().Holds([&] {
    ui.Area().Fill(theme::kBorder).Clip().Holds([&] {
      ui.Column()
          .Name("CreditsList")
          .Anchor(ui::kTop)
          .FillWidth()
          .Padding(60, 120)
          .Gap(44)
          .With<OptionCreditUi>()
          .Holds([&] {
            ui.Emoji("🎲", 140);
            ui.Label(theme::kBanner, "Orvane");
            for (const std::string part : {"Game", "Type", "Pictures", "Libraries"}) {
              ui.Column().Gap(8).Holds([&] {
                ui.Localized(theme::Colored(theme::kHeading, theme::kActionColor), "Credits" + part + "Title");
                ui.Localized(theme::kBody, "Credits" + part);
              });
            }
          });
      // Added after the list, so the fades cover it. The list's padding of 120 matches their
      // height, which leaves the first picture just clear of the upper fade at the start.
      ui.Area().Background(kFadeAtTop).Anchor(ui::kTop).FillWidth().Height(kCreditsFade).PassThrough();
      ui.Area().Background(kFadeAtBottom).Anchor(ui::kBottom).FillWidth().Height(kCreditsFade).PassThrough();
    });
  });
}

void OptionUi::OnDisabled() {
  // Take empties the stored action, so it cannot run twice even if the dialog is disabled again.
  _closeAction.Take()();
  if (const SoundManager* sound = SoundManager::Existing()) sound->SoundSave();
  if (Lobby* lobby = Lobby::Current()) lobby->RefreshViewModel();
}

// Runs once as the dialog opens and again from the language popup. These two texts are put
// together in code, so a change of language needs them set anew.
void OptionUi::OnChangedLanguage() {
  _languageText->SetText(LanguageName(ClientData::Instance().currentLanguage()));
  _versionText->SetText(VersionLine());
}

void OptionUi::ShowCredits(bool shown) {
  _generalMenuTab->SetActive(!shown);
  _creditMenuTab->SetActive(shown);
}

void OptionUi::OnClickClose() {
  if (_creditMenuTab->activeSelf()) return ShowCredits(false);
  Close();
}

// The back key goes where the back button goes: from the credits to the options, and only from there to the lobby.
bool OptionUi::BackKeyAction() {
  OnClickClose();
  return true;
}

void OptionUi::OnClickCoupon() {
  const auto redeem = [this](const std::string& code) {
    Loading::Instance().Show(LoadingType::Data);
    GameServer().RequestOpenCoupon({code}, {this, OnCouponOpened});
  };
  MessageDialog::DoInputTextFieldDialog(Etc("PopupTitleCouponInput"), "", BtnType::OkCancel, {this, redeem});
}

void OptionUi::OnClickDeleteAccount() {
  // Runs only from the confirming button; cancelling is given no action. The loading screen it
  // shows is taken down by OnAccountDeleted, on success and failure alike.
  const auto erase = [this] {
    Loading::Instance().Show(LoadingType::Data);
    GameServer().RequestDeleteAccount({this, OnAccountDeleted});
  };
  const MessageDialog::Buttons buttons{.type = BtnType::OkCancel,
                                       .okText = Etc("MainMenuOptionDeleteAccount"),
                                       .cancelText = Etc("ButtonInfoCancel"),
                                       .isDestructive = true};
  MessageDialog::DoModal(Etc("AccountDeleteDesc"), "", buttons, {this, erase});
}

}  // namespace orvane::lobby
