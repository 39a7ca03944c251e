#pragma once

#include <string>

#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"
#include "tables/device_language.h"

namespace orvane::lobby {

/// Empty for a language that the game does not offer.
std::string LanguageName(tables::DeviceLanguage language);

/// Lists the languages, and changes to the one that is chosen.
class LanguagePopup final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/LanguagePopup";

  /// The action runs only after a change.
  static LanguagePopup* DoModal(Action onChangedLanguage);

  void Build(theme::Kit& ui);

 private:
  void LanguageClicked(tables::DeviceLanguage language);

  Action m_onChangedLanguage;
};

}  // namespace orvane::lobby
