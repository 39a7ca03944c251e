/*
 * Builds the text report of a match: a header that sets this client's values beside the
 * opponent's, then the log of the behaviour tracker. Seat data is read from the players when the
 * report is made, while map, seed and random count come from the two stored sides.
 */
#include "match/sync/tracking_manager.h"

#include <fmt/format.h>

#include "match/avatar/game_player.h"
#include "match/scene/game_modes.h"

namespace orvane::match {
namespace {

/// What a report says about one seat.
struct ReportedSeat {
  // A null seat keeps the defaults, so it reads as number 0 and GUID "unknown". A seat whose GUID
  // is empty reads "null" instead, which keeps the two cases apart.
  explicit ReportedSeat(const GamePlayer* seat) {
    if (!seat) return;
    number = seat->PlayerNumber();
    guid = seat->PlayGUID.empty() ? "null" : seat->PlayGUID;
    heroID = seat->characterID();
    fortID = seat->baseID();
  }

  uint32_t number = 0;
  std::string guid = "unknown";
  uint32_t heroID = 0;
  uint32_t fortID = 0;
};

// For the title "MapID" and the values 3 and 4 this gives "MapID : Me<3> Enemy<4>" and a line
// break.
std::string BothSides(std::string_view title, const auto& mine, const auto& enemys) {
  return fmt::format("{} : Me<{}> Enemy<{}>\n", title, mine, enemys);
}

}  // namespace

// Only `mine` is filled; `enemy` stays at zeros until someone stores what the other side reports.
OrvaneGameTrackingManager::OrvaneGameTrackingManager(int32_t numMaxElements, int32_t randomSeed, uint32_t mapID)
    : mine{.mapID = mapID, .randomSeed = randomSeed}, behaviourTracker(numMaxElements) {
  behaviourTracker.AddTrackerElement_Start();
}

std::string OrvaneGameTrackingManager::GenerateBehaviourTrackerString(const GamePlayer* local) const {
  const ReportedSeat me(local);
  // Without a local player both seats show the defaults.
  const ReportedSeat other(local ? local->GetEnemyPlayer() : nullptr);
  std::string text = "TrackerData ------------------------------\n";
  text += fmt::format("GameMode : {}\n", EnumName(CurrentGameMode()));
  text += BothSides("PlayerNumber", me.number, other.number);
  text += fmt::format("MySenderID : {}\n", MainController::Instance().roomInfo.LocalPlayerIdx);
  text += BothSides("GUID", me.guid, other.guid);
  text += BothSides("MapID", mine.mapID, enemy.mapID);
  text += BothSides("CharID", me.heroID, other.heroID);
  text += BothSides("BaseID", me.fortID, other.fortID);
  text += BothSides("RandomSeed", mine.randomSeed, enemy.randomSeed);
  text += BothSides("LastRandomCount", mine.lastRandomCount, enemy.lastRandomCount);
  text += "Detail -----------------------------------\n";
  return text + behaviourTracker.GenerateBehaviourTrackerString();
}

}  // namespace orvane::match
