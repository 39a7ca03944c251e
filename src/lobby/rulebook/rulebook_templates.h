#pragma once

namespace orvane::lobby {

/// The rule book's scene, map and widgets.
void RegisterRuleBook();

}  // namespace orvane::lobby
