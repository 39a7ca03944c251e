#pragma once

#include <deque>
#include <string>
#include <vector>

#include "client/theme/kit.h"
#include "match/fwd.h"

namespace orvane::tables {
struct ActionCardData;
struct ItemData;
struct MagicData;
}  // namespace orvane::tables

namespace orvane::match {

/// The last few things that happened, newest first, each in the colour of the side that it is about.
class GameHistoryUi final : public Component {
 public:
  void Attack(const GamePlayer* attacker, const GamePlayer* defender);
  void AttackMonster(const GamePlayer* attacker, bool win);
  void AddHp(const GamePlayer* player, int amount);
  void ObtainItem(const GamePlayer* player, const tables::ItemData* item, int itemValue);
  void UseItem(const GamePlayer* player, const tables::ItemData* item);
  void UseMagic(const GamePlayer* player, const tables::MagicData* magic);
  void UseCard(const GamePlayer* player, const tables::ActionCardData* card);
  void AddCoin(const GamePlayer* player, int coins);
  void LevelUp(const GamePlayer* player);
  /// The catcher may be none.
  void MoveToPrison(const GamePlayer* player, const GamePlayer* catcher);
  void ExitPrison(const GamePlayer* player, bool success);
  void GameEnd(const GamePlayer* winner);
  void LeftToComputer(const GamePlayer* player);

  /// It waits for its turn while lines are moving; while the log is hidden it goes in at once.
  void AddMessage(std::string text, Color color);

  /// The panel that the lines are on, which grows with them; the node of the log itself takes no room.
  Node* shownPanel() const { return m_frame->node(); }

  void Build(theme::Kit& ui);

 private:
  struct Line {
    std::string text;
    Color color;
  };

  void OnFrame() override;
  /// Puts the oldest waiting line at the top and moves the others down over so many seconds.
  void ShowNextLine(float seconds);
  void Tell(const GamePlayer& about, std::string text);

  /// From the top.
  std::vector<Ref<ui::Label>> textUis;
  std::deque<Line> delayedMessages;
  Ref<ui::Image> m_frame;
  Tween m_movement;
  int showingUiCount = 0;
};

}  // namespace orvane::match
