#include "sim/screens/untranslated_texts.h"

#include <algorithm>
#include <cctype>

#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "engine/scene/app.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "tables/built_tables.h"
#include "tables/text_table.h"

namespace orvane::sim {
namespace {

using tables::DeviceLanguage;

/// Every text of every section, in English and in the language.
struct TextsOfTwoLanguages {
  std::unordered_set<std::string> english;
  std::unordered_set<std::string> translated;
  DeviceLanguage language;

  void Add(const tables::TextDataBase& text) {
    english.insert(text.GetTextWithLanguage(DeviceLanguage::English));
    translated.insert(text.GetTextWithLanguage(language));
  }
  void AddAll(const auto& section) {
    for (const auto& text : section) Add(text);
  }
};

}  // namespace

UntranslatedTexts::UntranslatedTexts(DeviceLanguage language) {
  const tables::TextTable& table = tables::StarterTables().textTable();
  TextsOfTwoLanguages texts{.language = language};
  for (const tables::TextTable::Section* section :
       {&table.records_TextData, &table.records_HeroText, &table.records_BaseText, &table.records_EquipText,
        &table.records_AchieveText, &table.records_ProbabilityText, &table.records_ServerTextData,
        &table.records_ChatSystemText, &table.records_EventModeErrorCode, &table.records_GuildBossErrorCode}) {
    texts.AddAll(*section);
  }
  texts.AddAll(table.records_ErrorCode);
  texts.AddAll(table.records_NftErrorCode);
  texts.AddAll(table.records_GameTip);
  texts.AddAll(table.records_GuildBossTip);
  // Numbers and signs are no language's: "5,000" is a price in Russian too, however it is grouped there.
  const auto hasWords = [](const std::string& text) {
    return std::ranges::any_of(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
  };
  for (const std::string& english : texts.english) {
    if (hasWords(english) && !texts.translated.contains(english)) m_englishOnly.insert(english);
  }
}

std::vector<std::string> UntranslatedTexts::OnScreen() const {
  // A name is its holder's in every language, the account's "Player" before the server has named it too.
  std::unordered_set<std::string> names{MyAccount().nickName};
  for (const PlayerInfoPtr& seat : MainController::Instance().roomInfo.Players) names.insert(seat->playerName);
  std::vector<std::string> found;
  for (const ui::Label* label : App::Current().scene().FindAll<ui::Label>()) {
    std::string shown = label->ShownText();
    if (!shown.empty() && !names.contains(shown) && m_englishOnly.contains(shown)) found.push_back(std::move(shown));
  }
  return found;
}

}  // namespace orvane::sim
