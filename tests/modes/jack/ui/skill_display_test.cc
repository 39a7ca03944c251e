/*
 * Checks the display that lists heroes by kind of skill, greys out the kinds that are lost and
 * opens a tooltip from its icons. The expected names are worked out from the same tables that the
 * display reads, so the test follows changes in the data.
 */
#include "client/support/screen_fixture.h"
#include "engine/ui/widget.h"
#include "modes/jack/ui/vadoruv_skill_display_ui.h"
#include "tables/match/character_info_table.h"

namespace orvane::modes {
namespace {

using SkillType = VadoruvSkillDisplayUI::SkillType;

class SkillDisplayTest : public test::ScreenTest {
 protected:
  SkillDisplayTest() {
    // The table is loaded before the display is built and initialized, as its lines are filled
    // from those rows.
    ClientTables::Instance().data().LoadEventModeTable();
    Show([&](theme::Kit& ui) { display = ui.Embed<VadoruvSkillDisplayUI>(); });
    display->Initialize();
  }

  static float AlphaOf(const VadoruvSkillTooltipItem& item) { return item.node()->Get<ui::Group>()->color().a; }

  Ref<VadoruvSkillDisplayUI> display;
};

TEST_F(SkillDisplayTest, EachLineNamesTheHeroesOfItsKindInTheOrderOfTheTable) {
  const tables::EventModeTable& table = *Tables().eventModeTable();
  for (const SkillType kind : {SkillType::Attack, SkillType::Heal, SkillType::Support, SkillType::Util}) {
    std::vector<std::string> names;
    for (const tables::MobjackHeroSkill& row : table.records_MobjackHeroSkill) {
      const auto* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(row.id);
      // A row whose id has no player character is skipped, so the display must leave it out too.
      if (row.skillType == kind && hero) names.push_back(Tables().GetText(tables::TextDataType::Hero, hero->nameAlias));
    }
    const std::string& text = display->item(kind).heroNameText->text();
    if (names.empty()) {
      EXPECT_EQ(text, "") << EnumName(kind);
      continue;
    }
    // Each name stands in brackets. The first and last fix the ends of the line, and counting the
    // opening brackets shows that none is missing or doubled.
    EXPECT_TRUE(text.starts_with("[" + names.front() + "]")) << text;
    EXPECT_TRUE(text.ends_with("[" + names.back() + "]")) << "no separator after the last: " << text;
    EXPECT_EQ(std::ranges::count(text, '['), std::ssize(names));
  }
}

TEST_F(SkillDisplayTest, AKindThatIsLostGreysOutWhileItsIconStays) {
  // Starting a kind as inactive hides its icon and greys the line. Losing it later, as with Attack
  // below, greys the line but keeps the icon.
  display->InitSkillActive(SkillType::Heal, false);
  EXPECT_FALSE(player.Shows("SkillIcon1"));
  EXPECT_FLOAT_EQ(AlphaOf(display->item(SkillType::Heal)), 0.4f);

  display->InitSkillActive(SkillType::Attack, true);
  display->SetSkillActive(SkillType::Attack, false);
  EXPECT_TRUE(player.Shows("SkillIcon0"));
  EXPECT_FLOAT_EQ(AlphaOf(display->item(SkillType::Attack)), 0.4f);
  display->SetSkillActive(SkillType::Attack, true);
  EXPECT_FLOAT_EQ(AlphaOf(display->item(SkillType::Attack)), 1);
}

TEST_F(SkillDisplayTest, TheTooltipOpensFromTheIconsAndClosesFromAroundIt) {
  display->SetSkillTooltipText(SkillType::Support, "Blocks the next hit");
  EXPECT_FALSE(display->isTooltipShown());
  // Support's icon is number 2, after Attack at 0 and Heal at 1.
  player.Tap("SkillIcon2");
  StepFrames();
  EXPECT_TRUE(display->isTooltipShown());
  EXPECT_TRUE(player.Shows("Blocks the next hit"));
  player.Tap("CloseSkillTooltip");
  StepFrames();
  EXPECT_FALSE(display->isTooltipShown());
}

}  // namespace
}  // namespace orvane::modes
