#pragma once

#include <string>
#include <string_view>

#include "core/enum.h"
#include "core/time.h"

namespace orvane::inline client {

ORVANE_ENUM(ServiceType, int32_t, Dev = 0, Test = 1, Check = 2, Live = 3);

/// What the client tells the web service about itself.
struct ServerInitData {
  std::string name;
  std::string version;
  std::string language;
  std::string device;
  std::string country;

  std::string ToJson() const;
};

/// Which servers to use, and what the service knows of this client.
struct ServiceInfo {
  std::string serverAddr;
  std::string serverName;
  std::string assetBundleURL;
  std::string whiteKey;
  std::string whiteValue;
  std::string countryCode;
  std::string region;
  std::string userIP;
  ServiceType service = ServiceType::Live;
};

/// The answer of the web service.
struct ServiceReply {
  enum class Code { Success = 1, ServerError = 2, ParameterError = 3, VersionError = 20, Maintenance = 21 };

  /// Throws `std::invalid_argument`, whose text names the fault and quotes nothing of the reply.
  static ServiceReply Parse(std::string_view text);

  Code code = Code::Success;
  ServiceInfo info;
  std::string loginGuid;
  DateTime maintenanceStart;
  DateTime maintenanceEnd;
  std::string maintenanceMessage;
};

}  // namespace orvane::inline client
