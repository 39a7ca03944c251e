#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::inline core {

/// The bytes of a file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

enum class FileAccess { Everyone, OwnerOnly };

/// Replaces a file through a temporary one and a rename, so that a crash leaves either the old bytes or the new.
/// Creates the folders above it. Throws `std::system_error`.
void WriteFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access = FileAccess::Everyone);

/// Makes a new, empty folder that only its owner can enter, in the system's temporary folder, its name the prefix and
/// six characters of its own. Throws `std::system_error`.
std::filesystem::path MakeTemporaryFolder(std::string_view prefix);

/// A new, empty temporary folder that is removed, with all it holds, at the end of the scope.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(std::string_view prefix = "orvane-");
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return m_path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

 private:
  std::filesystem::path m_path;
};

/// Whether a name from outside can be joined to a folder without leaving it.
bool IsPlainFileName(std::string_view name);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// Where the game keeps a user's data unless told otherwise: "orvane" in the XDG data folder.
std::filesystem::path DefaultDataFolder();

}  // namespace orvane::inline core
