/*
 * Turns a text key into words for one player: the client's language is mapped to a language of the
 * text tables, and the entry found there has its places filled with the given numbers.
 */
#include "server/game/server_texts.h"

#include <utility>
#include <vector>

#include "core/format.h"
#include "core/lists.h"
#include "tables/text_table.h"

namespace orvane::server {

namespace {

using protocol::Language;
using tables::DeviceLanguage;

// A new protocol language needs a pair here; without one its players silently get English texts.
constexpr std::pair<Language, DeviceLanguage> kTextLanguages[] = {
    {Language::textEN, DeviceLanguage::English},
    {Language::textFR, DeviceLanguage::French},
    {Language::textDE, DeviceLanguage::German},
    {Language::textIT, DeviceLanguage::Italian},
    {Language::textJP, DeviceLanguage::Japanese},
    {Language::textKR, DeviceLanguage::Korean},
    {Language::textPL, DeviceLanguage::Polish},
    {Language::textPT, DeviceLanguage::Portuguese},
    {Language::textRU, DeviceLanguage::Russian},
    {Language::textES, DeviceLanguage::Spanish},
    {Language::textTH, DeviceLanguage::Thai},
    {Language::textVN, DeviceLanguage::Vietnamese},
    {Language::textCN, DeviceLanguage::ChineseSimplified},
};

}  // namespace

DeviceLanguage TextLanguageOf(Language language) {
  const auto* found = FindIf(kTextLanguages, [&](const auto& pair) { return pair.first == language; });
  return found ? found->second : DeviceLanguage::English;
}

std::string ServerText(const tables::TextTable& texts, const std::string& keyOrWords, protocol::Language language,
                       std::span<const int64_t> values) {
  using Type = tables::TextTable::TextDataType;
  // Asked first because the argument may be finished words instead of a key. Those come back
  // untouched, and any values given with them are ignored.
  if (!texts.GetTextData(Type::ServerText, keyOrWords)) return keyOrWords;
  const std::vector<FormatArg> args(values.begin(), values.end());
  return FormatList(texts.GetTextString(Type::ServerText, keyOrWords, TextLanguageOf(language)), args);
}

}  // namespace orvane::server
