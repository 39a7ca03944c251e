#pragma once

#include <cstdint>
#include <vector>

#include "client/app/loading.h"
#include "client/theme/kit.h"

namespace orvane::inline client {
struct PlayerInfo;
}
namespace orvane::match {
class SkinAbilityUI;
}

namespace orvane::modes {

/// One seat on the load screen of Didezov Uraz: the hero, the player, the guild, the skin's grade and the hero's skill
/// kind, and whether the seat has loaded.
class DidezovUrazLoadUIItem final : public Component {
 public:
  void Build(theme::Kit& ui);
  void SetData(const PlayerInfo& playerInfo);
  /// Last season's first guild.
  void SetLastTopRankGuildFX(Color color);
  void SetLoadComplete();

  int32_t playerId = 0;
  bool IsLoadComplete = false;

 private:
  Ref<Node> _readyOff;
  Ref<Node> _readyOn;
  Ref<theme::Portrait> _heroImage;
  Ref<ui::Label> _name;
  Ref<ui::Label> _guildName;
  Ref<Node> _guildNameTextFx;
  Ref<ui::Image> _flag;
  Ref<ui::Image> skillIcon;
  Ref<match::SkinAbilityUI> skinAbilityUI;
};

/// What the loading overlay shows while a Didezov Uraz match loads: a seat for every room player, the local one last,
/// each marked ready once it has loaded, a title and a tip.
class DidezovUrazLoadUI final : public EventModeLoadScreen {
 public:
  static constexpr const char* kItemPath = "UI/DidezovUrazMatchDialogItem";
  static constexpr std::string_view kTipKey = "eventTip";

  void Build(theme::Kit& ui);
  void SetData() override;
  void SetCompleteLoadPlayer(int32_t playerId) override;
  bool GetCompleteLoadPlayer(int32_t playerId) const override;
  bool BackKeyAction() override { return true; }

 private:
  DidezovUrazLoadUIItem* FindEntry(int32_t playerId) const;

  Ref<ui::Label> _smallTitle;
  Ref<ui::Label> _bigTitle;
  Ref<ui::Label> _tip;
  Ref<Node> m_entries;
  std::vector<Ref<DidezovUrazLoadUIItem>> _playerInfos;
};

}  // namespace orvane::modes
