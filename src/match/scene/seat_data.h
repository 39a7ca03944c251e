#pragma once

#include <string>

#include "client/net/room_info.h"
#include "rules/fwd.h"
#include "rules/player/account_own_data.h"

namespace orvane::tables {
struct BaseInfo;
}

namespace orvane::match {

/// A seat of the room in the form that the rules take.
struct SeatData {
  explicit SeatData(const PlayerInfo& seat);

  const tables::CharacterInfo* hero;
  const tables::CharacterSkin* skin;
  const tables::BaseInfo* fort;
  rules::AccountOwnData account;
  /// Which row the tables lack; empty when the seat can be played.
  std::string problem;

 private:
  std::string FindProblem(const PlayerInfo& seat) const;
};

}  // namespace orvane::match
