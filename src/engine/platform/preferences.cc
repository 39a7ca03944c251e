/*
 * Keeps typed values in memory and mirrors them to a JSON file. Open replaces the values and
 * remembers the path; setters only mark the store as changed, and Save or the destructor writes it
 * whole. Without a path Save writes nothing and answers true. JSON values other than strings and
 * numbers are skipped on loading, so the next write drops them.
 */
#include "engine/platform/preferences.h"

#include <nlohmann/json.hpp>

#include "core/files.h"
#include "core/log.h"
#include "core/per_app.h"

namespace orvane::inline engine {
namespace {

// Takes the first free number, so that an earlier damaged copy is not overwritten.
std::filesystem::path UnusedNameForDamaged(const std::filesystem::path& file) {
  for (int number = 1;; ++number) {
    std::filesystem::path name = fmt::format("{}.damaged-{}", file.string(), number);
    if (!std::filesystem::exists(name)) return name;
  }
}

}  // namespace

Preferences& Prefs() {
  static PerApp<Preferences> preferences;
  return *preferences;
}

Preferences::~Preferences() {
  Guarded([this] { Save(); });
}

void Preferences::Open(std::filesystem::path file) {
  m_values.clear();
  m_changed = false;
  // Stays empty until a damaged file has been moved aside: if the rename throws, a later Save
  // cannot overwrite that file.
  m_file.clear();
  // A file that cannot be read becomes empty text, which does not parse and so counts as damaged.
  if (std::filesystem::exists(file) && !Load(ReadFile(file).value_or(""))) {
    const std::filesystem::path aside = UnusedNameForDamaged(file);
    std::filesystem::rename(file, aside);
    LogWarning("The preferences were damaged and are kept as {}", aside.string());
  }
  m_file = std::move(file);
}

bool Preferences::Load(std::string_view text) {
  // Without exceptions, a syntax error gives a discarded value, which is not an object either.
  const auto document = nlohmann::json::parse(text, nullptr, false);
  if (!document.is_object()) return false;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) m_values[key] = value.get<std::string>();
    if (value.is_number_integer()) m_values[key] = value.get<int32_t>();
    // The kind survives a round trip, as a float of 2 is written as 2.0.
    if (value.is_number_float()) m_values[key] = value.get<float>();
  }
  return true;
}

bool Preferences::Save() {
  if (!m_changed || m_file.empty()) return true;
  auto document = nlohmann::json::object();
  for (const auto& [key, value] : m_values) std::visit([&](const auto& each) { document[key] = each; }, value);

  // Invalid UTF-8 is replaced; by default dump would throw.
  const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  // A failed write leaves the mark set, so the next Save tries again.
  m_changed = !Guarded([&] { WriteFile(m_file, text, FileAccess::OwnerOnly); });
  return !m_changed;
}

template <class T>
T Preferences::Get(std::string_view key, const T& fallback) const {
  const auto entry = m_values.find(key);
  const T* value = entry == m_values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

int32_t Preferences::GetInt(std::string_view key, int32_t fallback) const { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, const std::string& fallback) const {
  return Get(key, fallback);
}

void Preferences::Set(std::string_view key, Value value) {
  const auto [entry, isNew] = m_values.try_emplace(std::string(key), value);
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  m_changed = true;
}

// The |= keeps the mark of an earlier unsaved change when the key is absent.
void Preferences::Remove(std::string_view key) { m_changed |= m_values.erase(std::string(key)) > 0; }

}  // namespace orvane::inline engine
