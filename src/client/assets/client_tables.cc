/*
 * Holds the tables that the client reads: the preload table from the built-in resources, the
 * others from the downloaded bundle. Texts are loaded for the player's language, so a change of
 * language needs ReloadTextTable. LoadTables reads through the cache of AssetBundleLoader, which
 * must have recorded the bundle by then.
 */
#include "client/assets/client_tables.h"

#include "client/account/client_data.h"
#include "client/assets/bundle_loaders.h"
#include "core/log.h"
#include "engine/assets/resources.h"

namespace orvane::inline client {
namespace {

tables::DeviceLanguage PlayersLanguage() { return ClientData::Instance().currentLanguage(); }

}  // namespace

void PreloadTableObject::ReloadTable() {
  const std::string path = fmt::format("Tables/{}", tables::PreloadTable::kAssetName);
  // Put in place before the file is looked for, so table() has an object to return even if the
  // resource is missing.
  m_table = std::make_unique<tables::PreloadTable>();
  if (const std::optional<std::string> file = ReadResource(path)) {
    m_table->LoadTable(*file, PlayersLanguage());
  } else {
    LogMissing("resource", path);
  }
}

std::string PreloadTableObject::GetText(const std::string& keyString) const {
  const std::optional<std::string> text = m_table->GetTextWithLanguage(keyString, PlayersLanguage());
  if (!text) LogMissing("text", keyString);
  return text.value_or("");
}

ClientTables::ClientTables() : m_data(std::make_unique<tables::DataTable>(nullptr)) {}

void ClientTables::LoadTables() {
  LoadTablesFrom([](std::string_view assetName) {
    return AssetBundleLoader::Instance().cache().LoadAsset(kBundleName, assetName);
  });
  // If the source is called later, LoadAsset opens the bundle again.
  AssetBundleLoader::Instance().cache().UnloadAssetBundle(kBundleName);
}

void ClientTables::LoadTablesFrom(tables::TableSource source) {
  if (m_data->IsLoaded()) return;
  // Built aside and swapped in when complete, so an exception leaves m_data as it was.
  auto loaded = std::make_unique<tables::DataTable>(std::move(source), PlayersLanguage());
  loaded->LoadTables();
  m_data = std::move(loaded);
}

void ClientTables::ReloadTextTable() {
  PreloadTableObject::Instance().ReloadTable();
  m_data->ReloadTextTable(PlayersLanguage());
}

}  // namespace orvane::inline client
