#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace orvane::inline engine {

/// The App's small key-value store. It lives in memory until `Open` gives it a file. A value of another kind than the
/// one asked for reads as absent.
class Preferences {
 public:
  Preferences() = default;
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;
  /// Saves what has changed.
  ~Preferences();

  /// Replaces the values by those of the file. A damaged file is renamed, so that an account can still be rescued.
  void Open(std::filesystem::path file);
  /// Writes the file, readable by its owner only, if anything has changed. A failure is logged and answers false.
  bool Save();

  bool Has(std::string_view key) const { return m_values.contains(key); }
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, const std::string& fallback = {}) const;

  void SetInt(std::string_view key, int32_t value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void Remove(std::string_view key);

 private:
  using Value = std::variant<int32_t, float, std::string>;

  template <class T>
  T Get(std::string_view key, const T& fallback) const;
  void Set(std::string_view key, Value value);
  bool Load(std::string_view text);

  std::filesystem::path m_file;
  std::map<std::string, Value, std::less<>> m_values;
  bool m_changed = false;
};

/// The preferences of the current App.
Preferences& Prefs();

}  // namespace orvane::inline engine
