#pragma once

#include <memory>
#include <string>

#include "engine/scene/singleton.h"
#include "tables/data_table.h"
#include "tables/preload_table.h"

namespace orvane::inline client {

/// The built-in table of what start-up shows before anything has been downloaded.
class PreloadTableObject final : public Singleton<PreloadTableObject> {
 public:
  const tables::PreloadTable& table() const { return *m_table; }
  /// In the player's language. A missing text is logged, and empty.
  std::string GetText(const std::string& keyString) const;
  void ReloadTable();

 private:
  void OnCreated() override { ReloadTable(); }

  std::unique_ptr<tables::PreloadTable> m_table;
};

/// Holds the client's tables until a soft restart. They are empty until `LoadTables`.
class ClientTables final : public Singleton<ClientTables> {
 public:
  static constexpr const char* kBundleName = "tabledata";

  ClientTables();

  /// Reads the downloaded bundle, once. Throws `TableError`.
  void LoadTables();
  /// The same from other files, such as `tables::BuiltTableFiles()`.
  void LoadTablesFrom(tables::TableSource source);
  /// After the player has chosen another language.
  void ReloadTextTable();

  /// For the on-demand tables; everything else reads `Tables()`.
  tables::DataTable& data() { return *m_data; }

 private:
  std::unique_ptr<tables::DataTable> m_data;
};

inline const tables::DataTable& Tables() { return ClientTables::Instance().data(); }
inline std::string PreloadText(const std::string& keyString) {
  return PreloadTableObject::Instance().GetText(keyString);
}

}  // namespace orvane::inline client
