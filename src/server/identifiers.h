#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/random.h"

namespace orvane::server {

/// Makes the identifiers that stand for a right. They come from the system's secure source, except that with a seed
/// those of matches repeat: a match takes its own seed from its play identifiers.
class Identifiers {
 public:
  /// `earlierStarts` is how many servers have run on the store before this one. With a seed, each start hands out
  /// identifiers of its own, since the store and the players may still hold those of an earlier one; the first start
  /// hands out those that the seed alone gives.
  Identifiers(std::optional<uint32_t> seed, int64_t earlierStarts);

  std::string NewLoginId();
  std::string NewPlayId();
  /// Short enough to be read out and typed.
  std::string NewBattleId();

 private:
  std::string NewMatchToken(std::string_view alphabet, size_t length);

  std::optional<Well512Random> m_repeatable;
};

uint32_t SecureNumber();

/// The SHA-256 digest in hexadecimal. A login identifier is too random to need a salt or a slow hash.
std::string HashOf(std::string_view loginId);

}  // namespace orvane::server
