/*
 * Looks up a text by section and key and returns it in the language that Tables() currently
 * reports, or logs the missing key.
 */
#include "client/theme/texts.h"

#include "client/assets/client_tables.h"
#include "core/log.h"

namespace orvane::inline client {

std::string TextOf(tables::TextDataType section, std::string_view key) {
  if (key.empty()) return {};
  const tables::TextDataBase* text = Tables().textTable().GetTextData(section, std::string(key));
  if (text) return text->GetTextWithLanguage(Tables().language());
  LogMissing("text", key);
  return {};
}

}  // namespace orvane::inline client
