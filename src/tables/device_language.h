#pragma once

#include <cstdint>

namespace orvane::tables {

/// A language as the platform numbers it. Every value without a name here reads the English texts.
enum class DeviceLanguage : int32_t {
  English = 10,
  French = 14,
  German = 15,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Polish = 27,
  Portuguese = 28,
  Russian = 30,
  Spanish = 34,
  Thai = 36,
  Vietnamese = 39,
  ChineseSimplified = 40,
};

}  // namespace orvane::tables
