/*
 * Reads a whole file into a string, replaces a file as a whole, and finds or makes the folders the
 * program uses. A write goes to a uniquely named neighbour of the target, is synced, and only then
 * takes over the target's name. A failed read comes back as an empty optional, while a failed
 * write or folder creation throws with the errno of the failing step.
 */
#include "core/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace orvane::inline core {
namespace {

// `write` may take only part of the bytes, so the loop drops what was taken and goes on; a call
// interrupted by a signal is simply tried again. The sync comes before the caller's rename, so the
// new name does not point at data still missing from the disk.
bool WriteAndSync(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return fsync(file) == 0;
}

/// The pattern of mkstemp and mkdtemp: a name whose last six characters they replace with a unique ending.
std::string UniqueNamePattern(std::string_view name) { return std::string(name).append(6, 'X'); }

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;

  std::string bytes(size, '\0');
  // A file that shrank after its size was taken ends this read early, which counts as a failure.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
    return std::nullopt;
  return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());

  // The temporary file is born owner-only, so a secret is never readable even for a moment.
  std::string temporary = UniqueNamePattern(path.string() + ".");
  const int file = mkstemp(temporary.data());
  if (file < 0) throw std::system_error(errno, std::generic_category(), path.string());

  // The chain stops at the first failure, so the rename happens only when the mode is set and all
  // bytes are synced.
  const bool replaced = (access == FileAccess::OwnerOnly || fchmod(file, 0644) == 0) && WriteAndSync(file, bytes) &&
                        rename(temporary.c_str(), path.c_str()) == 0;
  // Saved at once, because `close` and `unlink` can overwrite errno.
  const int error = errno;
  close(file);
  if (replaced) return;
  unlink(temporary.c_str());
  throw std::system_error(error, std::generic_category(), path.string());
}

std::filesystem::path MakeTemporaryFolder(std::string_view prefix) {
  std::string pattern = UniqueNamePattern((std::filesystem::temp_directory_path() / prefix).string());
  // `mkdtemp` writes the unique ending into `pattern`, which is then the real path to return.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  return pattern;
}

TemporaryFolder::TemporaryFolder(std::string_view prefix) : m_path(MakeTemporaryFolder(prefix)) {}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

bool IsPlainFileName(std::string_view name) {
  using namespace std::string_view_literals;
  // The `sv` suffix keeps the zero byte in the set; a plain literal would end before it.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::filesystem::path DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // An unset, empty or relative value falls through to the folder under HOME.
  if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "orvane";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/orvane";
}

}  // namespace orvane::inline core
