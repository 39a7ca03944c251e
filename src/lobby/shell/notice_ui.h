#pragma once

#include <array>
#include <map>
#include <vector>

#include "lobby/shell/lobby_page.h"

namespace orvane::lobby {

class LobbyUi;

/// Puts red dots on the tabs behind which something waits for the player.
class NoticeUi final : public Component {
 public:
  explicit NoticeUi(LobbyUi& menu);

  /// Asks the account anew, and sets every dot.
  void Init();
  /// Sets the dots of the status bar for the page that is shown.
  void NoticeTab();
  /// Whether the player can afford one of the random card crafts.
  static bool NoticeCardCraft();

  /// On the bottom tabs.
  std::map<LobbyTapMenu, Ref<Node>> pageBadges;
  /// On the tabs of the status bar.
  std::vector<Ref<Node>> tabBadges;

 private:
  /// Which tabs of a page have something waiting.
  using TabNotices = std::array<bool, 3>;

  void OnStarted() override;

  Ref<LobbyUi> m_menu;
  std::map<LobbyTapMenu, TabNotices> n_active;
};

}  // namespace orvane::lobby
