#pragma once

#include <cstdint>
#include <vector>

#include "client/app/loading.h"
#include "client/theme/kit.h"

namespace orvane::inline client {
struct RoomInfo;
}

namespace orvane::modes {

class DidezovUrazLoadUIItem;

/// Where each room player stands on the load screen: column 0 or 1 and the place in it. The half of the room that
/// holds the local player is the first column, each half in room order.
struct RuzuLoadPlace {
  int32_t column = 0;
  int32_t row = 0;
};
std::vector<RuzuLoadPlace> PlaceRuzuLoadEntries(const RoomInfo& room);

/// What the loading overlay shows while a Ruzu Daza match loads: every room player in two columns, the halves of the
/// room, each marked ready once it has loaded.
class HeroJackLoadUI final : public EventModeLoadScreen {
 public:
  void Build(theme::Kit& ui);
  void SetData() override;
  void SetCompleteLoadPlayer(int32_t playerId) override;
  bool GetCompleteLoadPlayer(int32_t playerId) const override;
  bool BackKeyAction() override { return true; }

  /// The player ids of a column, top to bottom.
  std::vector<int32_t> ColumnShown(int32_t column) const;

 private:
  DidezovUrazLoadUIItem* FindEntry(int32_t playerId) const;

  std::array<Ref<Node>, 2> m_columns;
  std::vector<Ref<DidezovUrazLoadUIItem>> didezovUrazLoadUIItems;
};

}  // namespace orvane::modes
