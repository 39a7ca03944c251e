/*
 * Turns map files into blocks and back with protozero, and judges whether a list of blocks makes a
 * playable board. Reading goes from DeserializeMap through ReadBlock to ReadBlockField, which
 * passes over fields it does not know; trouble in the stream surfaces as a MapFileError. Reading
 * does not judge the board. CheckMap does that, first the numbering, then the size, then block by
 * block, because each stage relies on the one before.
 */
#include "rules/board/map_file.h"

#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

#include "core/format.h"
#include "core/lists.h"

namespace orvane::rules {
namespace {

constexpr protozero::pbf_tag_type kBlockListField = 1;

enum BlockField : protozero::pbf_tag_type {
  kBlockNums = 1,
  kBlockType = 2,
  kBlockPropertyId = 3,
  kBasicBlockIndex = 4,
  kBaseCampOwnerNum = 10,
  kPortalNum = 20,
  kPortalToNumToMove = 21,
  kReservedA = 30,
  kReservedB = 31,
  kBlockMonsterId = 32,
  kReservedC = 33,
};

constexpr uint32_t kCornerCount = 4;
constexpr uint32_t kMinRingSize = 8;
constexpr uint32_t kMaxRingSize = 48;

uint32_t ReadUnsigned(protozero::pbf_reader& reader) {
  // Read at full width and then checked, so that 4294967296 is refused instead of being cut down
  // to 0.
  const uint64_t value = reader.get_uint64();
  if (value > UINT32_MAX) throw MapFileError("A number in the map file is too large");
  return static_cast<uint32_t>(value);
}

void ReadBlockField(protozero::pbf_reader& reader, BlockInfo& block) {
  switch (reader.tag()) {
    case kBlockNums: block.blockNums.push_back(ReadUnsigned(reader)); break;
    case kBlockType: block.blockType = static_cast<tables::BlockType>(reader.get_int32()); break;
    case kBlockPropertyId: block.blockPropertyId = ReadUnsigned(reader); break;
    case kBasicBlockIndex: block.basicBlockIndex = reader.get_int32(); break;
    case kBaseCampOwnerNum: block.baseCampOwnerNum = ReadUnsigned(reader); break;
    case kPortalNum: block.portalNum = ReadUnsigned(reader); break;
    case kPortalToNumToMove: block.portalToNumToMove = ReadUnsigned(reader); break;
    case kBlockMonsterId: block.blockMonsterId = ReadUnsigned(reader); break;
    // The value must be consumed even when it is not wanted, or the reader could not move on to
    // the next field.
    default: reader.skip();
  }
}

BlockInfo ReadBlock(protozero::pbf_reader reader) {
  BlockInfo block;
  while (reader.next()) {
    // The integer getters expect a varint, so a field in any other encoding is skipped before it
    // reaches them.
    if (reader.wire_type() == protozero::pbf_wire_type::varint) {
      ReadBlockField(reader, block);
    } else {
      reader.skip();
    }
  }
  return block;
}

std::string WriteBlock(const BlockInfo& block) {
  std::string bytes;
  protozero::pbf_writer writer(bytes);
  // Written as one varint field per number, not packed, because ReadBlock takes only varints.
  for (const uint32_t number : block.blockNums) writer.add_uint32(kBlockNums, number);
  writer.add_int32(kBlockType, static_cast<int32_t>(block.blockType));
  writer.add_uint32(kBlockPropertyId, block.blockPropertyId);
  writer.add_int32(kBasicBlockIndex, block.basicBlockIndex);
  writer.add_uint32(kBaseCampOwnerNum, block.baseCampOwnerNum);
  writer.add_uint32(kPortalNum, block.portalNum);
  writer.add_uint32(kPortalToNumToMove, block.portalToNumToMove);
  // The reserved fields are written as zero and ignored on reading.
  writer.add_uint32(kReservedA, 0);
  writer.add_uint32(kReservedB, 0);
  writer.add_uint32(kBlockMonsterId, block.blockMonsterId);
  writer.add_uint32(kReservedC, 0);
  return bytes;
}

/// Empty for a block that is in order.
std::string_view FaultOf(const BlockInfo& block, const std::vector<BlockInfo>& blocks, uint32_t sideLength) {
  using enum tables::BlockType;
  // Corners start each side: a board of 8 has sides of 2, which puts them at blocks 1, 3, 5 and 7.
  const bool isCorner = (block.firstBlockNum() - 1) % sideLength == 0;
  if (isCorner != block.isVertexPosition())
    return "base camps and portals belong on the corners, and nothing else does";
  if (block.blockType == BaseCamp && block.baseCampOwnerNum == 0) return "the base camp has no owner";
  const auto isExit = [&](const BlockInfo& other) {
    return other.blockType == Portal && other.portalNum == block.portalToNumToMove;
  };
  // A portal that leads to 0 has no partner by design and passes.
  if (block.blockType == Portal && block.portalToNumToMove != 0 && !FindIf(blocks, isExit)) {
    return "the portal leads to one that is not there";
  }
  return {};
}

}  // namespace

std::vector<BlockInfo> DeserializeMap(std::string_view bytes) {
  std::vector<BlockInfo> blocks;
  // The general protozero handler must come last, since it would also catch the two specific
  // kinds. The MapFileError thrown by ReadUnsigned is not a protozero exception and passes through
  // unchanged.
  try {
    protozero::pbf_reader reader(bytes.data(), bytes.size());
    while (reader.next(kBlockListField, protozero::pbf_wire_type::length_delimited)) {
      blocks.push_back(ReadBlock(reader.get_message()));
    }
  } catch (const protozero::invalid_tag_exception&) {
    throw MapFileError("Invalid field id: 0, something went wrong in the stream");
  } catch (const protozero::end_of_buffer_exception&) {
    throw MapFileError("Read past max limit");
  } catch (const protozero::exception& error) {
    throw MapFileError(Format("The map file is malformed: {0}", error.what()));
  }
  return blocks;
}

std::string SerializeMap(const std::vector<BlockInfo>& blocks) {
  std::string bytes;
  protozero::pbf_writer writer(bytes);
  for (const BlockInfo& block : blocks) writer.add_message(kBlockListField, WriteBlock(block));
  return bytes;
}

// Runs one count through the numbers of all blocks: {1}, {2, 3}, {4} passes, while {1}, {3} fails
// at 3 because 2 was due. A block without numbers fails, and so does an empty list, which leaves
// the count at 0.
bool IsNumberedInRingOrder(const std::vector<BlockInfo>& blocks) {
  uint32_t last = 0;
  for (const BlockInfo& block : blocks) {
    if (block.blockNums.empty()) return false;
    for (const uint32_t number : block.blockNums) {
      if (number != ++last) return false;
    }
  }
  return last > 0;
}

std::vector<std::string> CheckMap(const std::vector<BlockInfo>& blocks) {
  // Returning here guarantees that there is a last block and that every block has a first number,
  // which the steps below read without checking.
  if (!IsNumberedInRingOrder(blocks)) return {"the blocks are not numbered from 1 in ring order"};
  const uint32_t size = blocks.back().maxBlockNum();
  // Sizes such as 10 or 52 are refused. Those that pass give a side of at least 2, so FaultOf
  // never divides by zero.
  if (size % kCornerCount != 0 || size < kMinRingSize || size > kMaxRingSize) {
    return {Format("a board has a multiple of {0} blocks from {1} to {2}, not {3}", kCornerCount, kMinRingSize,
                   kMaxRingSize, size)};
  }

  std::vector<std::string> faults;
  for (const BlockInfo& block : blocks) {
    const std::string_view fault = FaultOf(block, blocks, size / kCornerCount);
    if (!fault.empty()) faults.push_back(Format("block {0}: {1}", block.firstBlockNum(), fault));
  }
  return faults;
}

}  // namespace orvane::rules
