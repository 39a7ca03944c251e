#pragma once

#include <map>
#include <string>
#include <string_view>

namespace orvane::authoring {

/// A zip archive of named assets. The same assets always give the same bytes.
std::string WriteBundle(const std::map<std::string, std::string>& assets);

/// The index by which a client learns whether its cached copy of the bundle is current.
std::string WriteBundleIndex(std::string_view bundleName, std::string_view bundleBytes);

}  // namespace orvane::authoring
