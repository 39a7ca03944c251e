#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "server/world.h"

namespace orvane::server {

inline constexpr const char* kServiceType = "Live";

/// Tells a starting client where the game server is, and serves the asset files. It changes nothing, so any thread may
/// ask it while the switches stay as they are.
class WebService {
 public:
  WebService(const World& world, std::string address, std::filesystem::path assetFolder);

  HttpReply Answer(std::string_view method, std::string_view path, std::string_view body) const;

 private:
  HttpReply ServiceInfo(std::string_view body) const;
  HttpReply Asset(std::string_view path) const;

  const World& m_world;
  std::string m_address;
  std::filesystem::path m_assetFolder;
};

}  // namespace orvane::server
