/*
 * Builds random tokens for logins, plays and battles, and digests a login identifier with SHA-256.
 * Token picks characters from an alphabet with numbers from a draw function: SecureNumber, or for
 * plays and battles one repeatable generator when a seed was given. Plays and battles share that
 * generator, so the order of calls decides which token each one gets.
 */
#include "server/identifiers.h"

#include <fmt/ranges.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace orvane::server {
namespace {

constexpr std::string_view kLettersAndDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kUnmistakable = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr size_t kSecretLength = 32;
constexpr size_t kBattleIdLength = 8;

uint32_t SeedOfStart(uint32_t seed, int64_t earlierStarts) {
  if (earlierStarts == 0) return seed;
  // The finaliser of SplitMix64, so that neighbouring starts of neighbouring seeds lie far apart.
  uint64_t mixed = (uint64_t{seed} << 32U) ^ static_cast<uint64_t>(earlierStarts);
  mixed = (mixed ^ (mixed >> 30U)) * 0xbf58476d1ce4e5b9U;
  mixed = (mixed ^ (mixed >> 27U)) * 0x94d049bb133111ebU;
  return static_cast<uint32_t>((mixed ^ (mixed >> 31U)) >> 32U);
}

std::string Token(std::string_view alphabet, size_t length, auto draw) {
  std::string token;
  while (token.size() < length) token += alphabet[draw() % alphabet.size()];
  return token;
}

}  // namespace

Identifiers::Identifiers(std::optional<uint32_t> seed, int64_t earlierStarts) {
  if (seed) m_repeatable.emplace(SeedOfStart(*seed, earlierStarts));
}

// Draws from SecureNumber even when there is a seed, so that a login identifier cannot be worked
// out from the seed.
std::string Identifiers::NewLoginId() { return Token(kLettersAndDigits, kSecretLength, SecureNumber); }

std::string Identifiers::NewPlayId() { return NewMatchToken(kLettersAndDigits, kSecretLength); }

std::string Identifiers::NewBattleId() { return NewMatchToken(kUnmistakable, kBattleIdLength); }

std::string Identifiers::NewMatchToken(std::string_view alphabet, size_t length) {
  return Token(alphabet, length, [&] { return m_repeatable ? m_repeatable->Next() : SecureNumber(); });
}

uint32_t SecureNumber() {
  uint32_t number = 0;
  // RAND_bytes returns 1 on success. Without the check, a failure could pass on the initial 0 as
  // if it were random.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(&number), sizeof number) != 1) {
    throw std::runtime_error("The system has no secure random numbers");
  }
  return number;
}

std::string HashOf(std::string_view loginId) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(loginId.data()), loginId.size(), digest.data());
  // The format applies to each byte and keeps its leading zero, so the 32 bytes give 64
  // characters.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace orvane::server
