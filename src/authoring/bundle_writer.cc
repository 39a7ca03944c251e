/*
 * Packs named assets into a zip archive in memory and writes the JSON index that carries its
 * SHA-256 hash. The bytes must depend on the assets alone, because the hash does: a current time
 * stamp would make unchanged content look new. So the assets go in in the order of the map, with a
 * fixed date.
 */
#include "authoring/bundle_writer.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <openssl/sha.h>
#include <zip.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "core/version.h"

namespace orvane::authoring {
namespace {

/// 1 January 1980, the earliest date that the format holds.
constexpr zip_uint16_t kFixedDosDate = (1 << 5) | 1;

void RequireZip(bool succeeded) {
  if (!succeeded) throw std::runtime_error("Cannot pack the bundle");
}

void AddAsset(zip_t* archive, const std::string& name, const std::string& bytes) {
  // The last 0 leaves the bytes with the caller. libzip reads them only when the archive is
  // closed, so they must live until then.
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  // A successful zip_file_add takes over the source; after a failed one it still has to be freed
  // here.
  if (index < 0) zip_source_free(source);
  RequireZip(index >= 0 && zip_file_set_dostime(archive, index, 0, kFixedDosDate, 0) == 0);
}

std::string BytesOf(zip_source_t* source) {
  zip_stat_t stat;
  RequireZip(zip_source_stat(source, &stat) == 0 && zip_source_open(source) == 0);
  std::string bytes(stat.size, '\0');
  const zip_int64_t read = zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  RequireZip(read == std::ssize(bytes));
  return bytes;
}

}  // namespace

std::string WriteBundle(const std::map<std::string, std::string>& assets) {
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr),
                                                         &zip_discard);
  RequireZip(archive != nullptr);
  zip_source_keep(memory.get());  // The archive lets go of it when it closes.

  for (const auto& [name, bytes] : assets) AddAsset(archive.get(), name, bytes);
  RequireZip(zip_close(archive.get()) == 0);
  // zip_close frees the archive only when it succeeds. Releasing before the check would leak it on
  // failure, and not releasing would free it twice.
  std::ignore = archive.release();
  return BytesOf(memory.get());
}

std::string WriteBundleIndex(std::string_view bundleName, std::string_view bundleBytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(bundleBytes.data()), bundleBytes.size(), digest.data());
  std::string hash;
  for (const unsigned char byte : digest) hash += fmt::format("{:02x}", byte);
  const nlohmann::json bundle = {{"bundlename", bundleName}, {"hashcode", hash}};
  // The version only names the content in reports, so it need not grow.
  const int version = 1 + (digest[0] << 8 | digest[1]);
  return nlohmann::json{
      {"appversion", kAppVersion}, {"assetbundleversion", version}, {"bundles", nlohmann::json::array({bundle})}}
      .dump();
}

}  // namespace orvane::authoring
