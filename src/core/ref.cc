/*
 * Builds the exception for following an empty or dead `Ref`, naming the pointer type readably.
 */
#include "core/ref.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>

namespace orvane::inline core {

void detail::ThrowDeadReference(const std::type_info& pointerType, bool wasSet) {
  // The demangler allocates with malloc, hence `std::free`; its null result selects the raw name.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
  throw DeadReference(fmt::format("followed {} reference ({})", wasSet ? "a dead" : "an empty",
                                  readable ? readable.get() : pointerType.name()));
}

}  // namespace orvane::inline core
