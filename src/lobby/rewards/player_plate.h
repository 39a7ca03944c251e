#pragma once

#include <string>

#include "client/theme/kit.h"
#include "engine/scene/component.h"

namespace orvane::lobby {

/// Who has played a match: league, flag, name, title and guild.
class PlayerPlate final : public Component {
 public:
  void Build(theme::Kit& ui);
  void Set(const std::string& name, const std::string& guildName, uint32_t country, int32_t score,
           uint32_t titleId = 0);

 private:
  Ref<ui::Image> m_league;
  Ref<ui::Image> RankNumberImage;
  Ref<ui::Image> Country;
  Ref<ui::Label> PlayerName;
  Ref<ui::Label> Title;
  Ref<ui::Label> Guild;
  /// Beside the name of last season's best guild.
  Ref<Node> TopGuildTextFx;
};

}  // namespace orvane::lobby
