#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules/board/block_info.h"

namespace orvane::rules {

/// A map file that cannot be read, or a board that cannot be played.
class MapFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads a map file: one protocol-buffers message that lists the blocks in ring order.
/// Throws `MapFileError`.
std::vector<BlockInfo> DeserializeMap(std::string_view bytes);
std::string SerializeMap(const std::vector<BlockInfo>& blocks);

bool IsNumberedInRingOrder(const std::vector<BlockInfo>& blocks);
/// What keeps these blocks from being a board fit for a match, one sentence a fault.
std::vector<std::string> CheckMap(const std::vector<BlockInfo>& blocks);

}  // namespace orvane::rules
