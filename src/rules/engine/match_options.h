#pragma once

namespace orvane::tables {
struct AIInfo;
struct EventInfo;
struct TeamBossInfo;
}  // namespace orvane::tables

namespace orvane::rules {

/// What a match needs to know about the mode it is played in. The rows must outlive the match.
struct MatchOptions {
  /// The match is a Wanted hunt, in which skins add to the heroes' stats.
  bool isWantedMode = false;
  /// The opponent and the event; both are null unless the account's running event is the Wanted one.
  const tables::AIInfo* wantedAIInfo = nullptr;
  const tables::EventInfo* wantedEventInfo = nullptr;
  int wantedOverMagicDamage = 0;
  const tables::TeamBossInfo* teamBattleBossInfo = nullptr;
};

}  // namespace orvane::rules
