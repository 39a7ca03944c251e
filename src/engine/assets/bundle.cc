/*
 * Opens a zip archive over bytes in memory with libzip and reads its entries by name. `FromBytes`
 * reads each entry once before it hands out a bundle, so a damaged or oversized archive is refused
 * on loading.
 */
#include "engine/assets/bundle.h"

#include <zip.h>

#include "core/files.h"

namespace orvane::inline engine {
namespace {

/// Bounds the work that checking a small, highly compressed archive can cause.
constexpr size_t kLargestBundle = 4 * Bundle::kLargestAsset;

}  // namespace

Bundle::Bundle(std::string bytes) : m_bytes(std::move(bytes)) {
  // The 0 leaves the buffer with us: libzip reads straight from `m_bytes`, which must not change
  // while the archive is open.
  zip_source_t* source = zip_source_buffer_create(m_bytes.data(), m_bytes.size(), 0, nullptr);
  if (!source) return;
  m_archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
  // Opening takes over the source only when it succeeds.
  if (!m_archive) zip_source_free(source);
}

Bundle::~Bundle() {
  if (m_archive) zip_discard(m_archive);
}

std::unique_ptr<Bundle> Bundle::FromBytes(std::string bytes) {
  // libzip takes no bytes at all for an archive without entries.
  if (bytes.empty()) return nullptr;
  std::unique_ptr<Bundle> bundle(new Bundle(std::move(bytes)));
  if (!bundle->m_archive) return nullptr;

  size_t total = 0;
  for (int64_t i = 0; i < zip_get_num_entries(bundle->m_archive, 0); ++i) {
    const auto asset = bundle->ReadAt(i);
    if (!asset) return nullptr;
    total += asset->size();
    // Checked after each entry, so reading stops at most one asset beyond 256 MiB.
    if (total > kLargestBundle) return nullptr;
  }
  return bundle;
}

std::unique_ptr<Bundle> Bundle::FromFile(const std::filesystem::path& path) {
  return FromBytes(ReadFile(path).value_or(""));
}

std::optional<std::string> Bundle::Read(std::string_view name) const {
  // The copy supplies the terminating zero that a `string_view` may lack.
  const int64_t index = zip_name_locate(m_archive, std::string(name).c_str(), ZIP_FL_NOCASE);
  return index < 0 ? std::nullopt : ReadAt(index);
}

std::optional<std::string> Bundle::ReadAt(int64_t index) const {
  zip_stat_t entry;
  // The stated size is checked before memory is set aside for it. The reads below hold the entry
  // to exactly that size; a shorter or longer one gives nothing.
  if (zip_stat_index(m_archive, index, 0, &entry) != 0 || entry.size > kLargestAsset) return std::nullopt;
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(m_archive, index, 0), &zip_fclose);
  if (!file) return std::nullopt;

  std::string bytes(entry.size, '\0');
  if (zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<int64_t>(bytes.size())) return std::nullopt;
  // The checksum is compared only when a read reaches the end.
  if (char beyond = 0; zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
  return bytes;
}

std::vector<std::string> Bundle::Names() const {
  std::vector<std::string> names;
  for (int64_t i = 0; i < zip_get_num_entries(m_archive, 0); ++i) {
    if (const char* name = zip_get_name(m_archive, i, 0)) names.emplace_back(name);
  }
  return names;
}

}  // namespace orvane::inline engine
