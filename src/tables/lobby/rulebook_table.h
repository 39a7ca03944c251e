#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

struct RulebookCard;
struct RulebookFlow;

/// One page of a chapter.
struct RulebookPage {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, order, .key = true);
  ORVANE_COLUMN(std::string, title, .text = "TextData");
  ORVANE_COLUMN(std::string, desc, .text = "TextData");
  ORVANE_COLUMN(float, delaySeconds);  // Before its text fades in.
};

/// The chapters and pages of the rule book.
class RulebookTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(TabType, int32_t, TabScenario, TabBattle, TabHero, TabBase, TabCard, TabLeague, TabChest,
                     TabEventMode);

  Rows<RulebookPage> FindRuleBookCategoryWithTabType(TabType tab) const;
  /// Whether the account's flag leaves the reward of some chapter unclaimed.
  bool IsRemainReward(int32_t flag) const;

  std::vector<RulebookFlow> records_RulebookFlow;
  std::vector<RulebookCard> records_RulebookCard;
  std::vector<RulebookPage> records_RulebookScenario;
  std::vector<RulebookPage> records_RulebookBattle;
  std::vector<RulebookPage> records_RulebookHero;
  std::vector<RulebookPage> records_RulebookBase;
  std::vector<RulebookPage> records_RulebookLeague;
  std::vector<RulebookPage> records_RulebookChest;
  std::vector<RulebookPage> records_RulebookEventMode;

 private:
  void ListSheets(SheetList& sheets) override;
  void Initialize() override;
};

/// One chapter and its one-time reward.
struct RulebookFlow {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, order, .key = true);
  ORVANE_COLUMN(RulebookTable::TabType, tabType);
  ORVANE_COLUMN(std::string, title, .text = "TextData");
  ORVANE_COLUMN(uint32_t, id);
  ORVANE_COLUMN(int32_t, rewardBit);
  ORVANE_COLUMN(uint32_t, rewardItem, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, rewardAmount);
};

/// A page that shows cards.
struct RulebookCard : RulebookPage {
  ORVANE_RECORD();
  using InheritedColumns = RulebookPage;
  ORVANE_COLUMN(std::string, cardId, .row = "ActionCardData.id");

  std::vector<uint32_t> cardIDsInPage;
};

}  // namespace orvane::tables
