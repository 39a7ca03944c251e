/*
 * Joins the lists of the areas into one, in a fixed order. RunScreensCommand deals out the screens
 * that pass its filter by their place in this order, so moving an area changes which shard takes
 * the screens after it, and shards that share one run need the same order.
 */
#include "sim/screens/screen_list.h"

#include "core/lists.h"

namespace orvane::sim {

ScreenList AllScreens() {
  ScreenList screens;
  AppendAll(screens, KitScreens());
  AppendAll(screens, AppScreens());
  AppendAll(screens, CardScreens());
  AppendAll(screens, ArtScreens());
  AppendAll(screens, BoardScreens());
  AppendAll(screens, RewardScreens());
  AppendAll(screens, HudScreens());
  AppendAll(screens, DiceScreens());
  AppendAll(screens, LobbyScreens());
  AppendAll(screens, ShopScreens());
  AppendAll(screens, JournalScreens());
  AppendAll(screens, EventModeScreens());
  AppendAll(screens, JackScreens());
  AppendAll(screens, RuzuScreens());
  AppendAll(screens, FortScreens());
  AppendAll(screens, GuildScreens());
  AppendAll(screens, RaidScreens());
  AppendAll(screens, CollectionScreens());
  AppendAll(screens, SelectionScreens());
  AppendAll(screens, RoomScreens());
  return screens;
}

}  // namespace orvane::sim
