#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "tables/text_data.h"

namespace orvane::sim {

/// Finds the texts on screen that are the English words of a text key, in a language whose own words differ: a
/// label that the code filled from English, or with words of its own, where a key should have spoken.
class UntranslatedTexts {
 public:
  explicit UntranslatedTexts(tables::DeviceLanguage language);

  /// What the active labels of the current scene show that no text of the language says.
  std::vector<std::string> OnScreen() const;

 private:
  std::unordered_set<std::string> m_englishOnly;
};

}  // namespace orvane::sim
