#pragma once

namespace orvane::lobby {

/// Registers the shop's templates.
void RegisterShop();

}  // namespace orvane::lobby
