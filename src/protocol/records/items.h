#pragma once

#include <cstdint>

namespace orvane::protocol {

/// A stack of an item.
struct ITEM_INFO {
  uint32_t itemId = 0;
  int32_t stack = 0;

  void Fields(auto& wire) {
    wire.Field(1, itemId);
    wire.Field(2, stack);
  }
};

/// An amount of a currency or resource.
struct RESOURCE_INFO {
  uint32_t itemId = 0;
  int64_t point = 0;

  void Fields(auto& wire) {
    wire.Field(1, itemId);
    wire.Field(2, point);
  }
};

/// A reward chest in a slot.
struct REWARD_BOX {
  uint32_t itemId = 0;
  uint8_t slot = 0;

  void Fields(auto& wire) {
    wire.Field(1, itemId);
    wire.Field(2, slot);
  }
};

/// A granted or bought item.
struct REWARD_ITEM {
  uint32_t itemId = 0;
  int32_t stack = 0;
  int32_t addStack = 0;

  void Fields(auto& wire) {
    wire.Field(1, itemId);
    wire.Field(2, stack);
    wire.Field(3, addStack);
  }
};

/// An active buff with its time window.
struct BUFF_INFO {
  uint32_t buffId = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;

  void Fields(auto& wire) {
    wire.Field(1, buffId);
    wire.Field(2, startTime);
    wire.Field(3, endTime);
  }
};

}  // namespace orvane::protocol
