#pragma once

#include <cstdint>
#include <vector>

#include "core/enum.h"
#include "protocol/records/profile.h"

namespace orvane::inline client {

// The four parts of a profile are held as they arrive.
using UserPlayerProfile = protocol::SC_PLAYER_PROFILE;
using UserPlayerRecord = protocol::SC_PLAYER_RECORD;
using UserPlayerHero = protocol::SC_PLAYER_HERO;
using UserPlayerLeague = protocol::SC_PLAYER_LEAGUE;
using HeroRecord = protocol::HERO_RECORD;

/// The profile that was asked for last, of any player. Until all four replies are in, the parts may be about different
/// players; each names its own.
struct UserProfileData {
  ORVANE_NESTED_ENUM(ProfileOpenType, int32_t, MyProfile, OtherProfile, RankProfile);

  UserPlayerProfile playerProfile;
  UserPlayerRecord playerReocrd;
  UserPlayerHero playerHero;  // The most played hero first.
  UserPlayerLeague playerLeague;

  void ApplyProtocol(const protocol::SC_PLAYER_PROFILE& reply) { playerProfile = reply; }
  // A `recordCount` is cut to the length of its list, so screens can walk by it.
  void ApplyProtocol(const protocol::SC_PLAYER_RECORD& reply);
  void ApplyProtocol(const protocol::SC_PLAYER_HERO& reply);
  void ApplyProtocol(const protocol::SC_PLAYER_LEAGUE& reply);
};

}  // namespace orvane::inline client
