#include "modes/ruzu/hero_jack_load_ui.h"

#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/net/room_info.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "engine/scene/template.h"
#include "modes/uraz/didezov_uraz_load_ui.h"
#include "tables/color_table.h"

namespace orvane::modes {
namespace {

constexpr float kEntryScale = 0.8f;

}  // namespace

std::vector<RuzuLoadPlace> PlaceRuzuLoadEntries(const RoomInfo& room) {
  const int32_t count = room.PlayerCount();
  const int32_t half = count / 2;
  // With fewer than four there is one entry in the first column; the second takes the rest.
  const int32_t firstColumn = count >= 4 ? half : 1;
  std::vector<RuzuLoadPlace> places;
  for (int32_t i = 0; i < count; ++i) {
    int32_t slot = i;
    // The local player's half comes first; with an odd count the room is turned about rather than folded.
    if (room.LocalPlayerIdx >= half) slot = (i + count - half) % count;
    if (slot < firstColumn) {
      places.push_back({.column = 0, .row = slot});
    } else {
      places.push_back({.column = 1, .row = slot - firstColumn});
    }
  }
  return places;
}

void HeroJackLoadUI::Build(theme::Kit& ui) {
  IsFullScreen = true;
  ui.Root().Fill();
  ui.Backdrop();
  // Each half of the room is a line of four across the screen, the local player's half first. Two lines of the
  // entries that Didezov Uraz shows one line of are taller than the screen: they come smaller.
  ui.Column()
      .Fill()
      .Centered()
      .Gap(theme::kGap)
      .Holds([&] {
        for (Ref<Node>& column : m_columns) column = ui.Row().Centered().Gap(theme::kGap);
      })
      .node()
      ->SetLocalScale(kEntryScale);
}

void HeroJackLoadUI::SetData() {
  const RoomInfo& room = MainController::Instance().roomInfo;
  for (const Ref<DidezovUrazLoadUIItem>& entry : didezovUrazLoadUIItems) {
    if (entry) entry->node()->Destroy();
  }
  didezovUrazLoadUIItems.clear();
  const std::vector<RuzuLoadPlace> places = PlaceRuzuLoadEntries(room);
  // Entries are made column by column, so that each column lists its players top to bottom.
  std::array<std::vector<std::pair<int32_t, PlayerInfoPtr>>, 2> byColumn;
  for (size_t i = 0; i < room.Players.size() && i < places.size(); ++i) {
    byColumn.at(static_cast<size_t>(places[i].column)).emplace_back(places[i].row, room.Players[i]);
  }
  const Color topGuild = ColorOf(tables::ColorEnum::SEASON_RANK_1ST_GUILD);
  for (size_t column = 0; column < byColumn.size(); ++column) {
    auto& players = byColumn.at(column);
    std::ranges::sort(players, {}, &std::pair<int32_t, PlayerInfoPtr>::first);
    for (const auto& [row, player] : players) {
      auto* entry = Instantiate(DidezovUrazLoadUI::kItemPath, m_columns.at(column).Get())->Get<DidezovUrazLoadUIItem>();
      entry->SetData(*player);
      if (!player->GuildName.empty() && UserData().IsLastTopRankGuild(player->GuildName, 0) == 1) {
        entry->SetLastTopRankGuildFX(topGuild);
      }
      didezovUrazLoadUIItems.emplace_back(entry);
    }
  }
}

DidezovUrazLoadUIItem* HeroJackLoadUI::FindEntry(int32_t playerId) const {
  for (const Ref<DidezovUrazLoadUIItem>& entry : didezovUrazLoadUIItems) {
    if (entry && entry->playerId == playerId) return entry.Get();
  }
  return nullptr;
}

void HeroJackLoadUI::SetCompleteLoadPlayer(int32_t playerId) {
  if (DidezovUrazLoadUIItem* entry = FindEntry(playerId)) entry->SetLoadComplete();
}

bool HeroJackLoadUI::GetCompleteLoadPlayer(int32_t playerId) const {
  const DidezovUrazLoadUIItem* entry = FindEntry(playerId);
  return entry && entry->IsLoadComplete;
}

std::vector<int32_t> HeroJackLoadUI::ColumnShown(int32_t column) const {
  std::vector<int32_t> ids;
  for (const Ref<DidezovUrazLoadUIItem>& entry : didezovUrazLoadUIItems) {
    if (entry && entry->node()->parent() == m_columns.at(static_cast<size_t>(column)).Get()) {
      ids.push_back(entry->playerId);
    }
  }
  return ids;
}

}  // namespace orvane::modes
