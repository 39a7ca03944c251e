#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane::inline engine {

/// The bytes of a file that ships beside the program, by its resource path in any case, such as "Tables/PreloadTable".
std::optional<std::string> ReadResource(std::string_view path);

}  // namespace orvane::inline engine
