/*
 * Offers the languages as a grid of buttons and hands the chosen one to ClientData, together with
 * the caller's action. One table of languages and text keys serves both the grid and LanguageName.
 * DoModal stores the action before it shows the popup, since a click passes it on.
 */
#include "lobby/shell/language_popup.h"

#include "client/account/client_data.h"
#include "client/account/language.h"
#include "client/theme/texts.h"

namespace orvane::lobby {
namespace {

using tables::DeviceLanguage;

// The order here is the order of the buttons. A language missing from the table gets neither a
// button nor a name.
constexpr std::pair<DeviceLanguage, const char*> kLanguageKeys[] = {
    {DeviceLanguage::English, "MainMenuOptionLanguageEng"},
    {DeviceLanguage::French, "MainMenuOptionLanguageFR"},
    {DeviceLanguage::German, "MainMenuOptionLanguageDE"},
    {DeviceLanguage::Italian, "MainMenuOptionLanguageIT"},
    {DeviceLanguage::Japanese, "MainMenuOptionLanguageJpn"},
    {DeviceLanguage::Korean, "MainMenuOptionLanguageKor"},
    {DeviceLanguage::Polish, "MainMenuOptionLanguagePol"},
    {DeviceLanguage::Portuguese, "MainMenuOptionLanguagePT"},
    {DeviceLanguage::Russian, "MainMenuOptionLanguageRU"},
    {DeviceLanguage::Spanish, "MainMenuOptionLanguageES"},
    {DeviceLanguage::Thai, "MainMenuOptionLanguageThl"},
    {DeviceLanguage::Vietnamese, "MainMenuOptionLanguageVn"},
    {DeviceLanguage::ChineseSimplified, "MainMenuOptionLanguageChi"},
};

}  // namespace

// Asks only the table and not IsOfferedLanguage, so a language that the grid leaves out can still
// have a name.
std::string LanguageName(DeviceLanguage language) {
  for (const auto& [offered, key] : kLanguageKeys) {
    if (offered == language) return Etc(key);
  }
  return {};
}

LanguagePopup* LanguagePopup::DoModal(Action onChangedLanguage) {
  auto& popup = Create<LanguagePopup>();
  popup.m_onChangedLanguage = std::move(onChangedLanguage);
  popup.Show();
  return &popup;
}

void LanguagePopup::Build(theme::Kit& ui) {
  const DeviceLanguage current = ClientData::Instance().currentLanguage();
  ui.Dialog(Etc("MainMenuOptionLanguage"), {this, &DialogBase::Close}, [&] {
      ui.Grid({320, theme::kControlHeight}).Columns(3).Gap(theme::kGap, 24).Justify(ui::Align::Center).Holds([&] {
        for (const auto& [language, key] : kLanguageKeys) {
          if (!IsOfferedLanguage(language)) continue;
          // The language in use is drawn as the action button but stays clickable: choosing it
          // closes the popup and calls ChangeLanguage too.
          ui.Button(Etc(key), language == current ? theme::kAction : theme::kQuiet).OnClick(this, [this, language] {
            LanguageClicked(language);
          });
        }
      });
    }).Width(1100);
}

void LanguagePopup::LanguageClicked(DeviceLanguage language) {
  Close();
  ClientData::Instance().ChangeLanguage(language, m_onChangedLanguage);
}

}  // namespace orvane::lobby
