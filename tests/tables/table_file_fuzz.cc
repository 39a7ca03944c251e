#include <cstdlib>

#include "tables/built_tables.h"
#include "tables/format/table_error.h"
#include "tables/format/table_file.h"
#include "tables/match/skill_data_table.h"

using namespace orvane::tables;

namespace {

/// Random bytes never spell the names of a sheet and its columns, so they also overwrite a part of a real file.
std::string DamagedSkillFile(std::string_view bytes) {
  static const std::string sound = BuiltTableFiles()("SkillDataTable").value();
  const size_t start = std::hash<std::string_view>()(bytes) % sound.size();
  return std::string(sound).replace(start, bytes.size() % 8, bytes.substr(0, bytes.size() % 8));
}

void LoadOrRefuse(std::string_view bytes) try {
  const TableFileData file = TableFileData::ReadFile(bytes);
  if (TableFileData::ReadFile(file.WriteFile()).sheetDatas.size() != file.sheetDatas.size()) std::abort();
  SkillDataTable skills;
  skills.LoadTableFileData(file);
  static_cast<LoadableTable&>(skills).Initialize();
} catch (const TableError&) {
  // A refusal is the right answer to most inputs.
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  LoadOrRefuse(bytes);
  if (bytes.starts_with('\1')) LoadOrRefuse(DamagedSkillFile(bytes));
  return 0;
}
