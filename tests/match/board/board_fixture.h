/*
 * Puts a playable board on screen from the real tables, map and rules, then leaves it idle. Deal
 * fills the map data first, hands it to a rule manager, seats both heroes there and starts the
 * game; the map creates its own objects last, since it is given the seated heroes. The fixture is
 * also the rules' listener, so a refused event fails whichever test caused it.
 */
#pragma once

#include "client/app/main_controller.h"
#include "match/board/in_game_camera.h"
#include "match/board/map_loader.h"
#include "match/support/art_fixture.h"
#include "rules/engine/rule_manager.h"
#include "rules/engine/seating.h"
#include "tables/match/map_table.h"

namespace orvane::test {

/// A starter map that the real rules have dealt, with two heroes and the camera, but no match being played.
class DealtBoardTest : public ArtTest, private rules::IEventListener {
 protected:
  void Deal(uint32_t localPlayer = 1, uint32_t mapID = 10700001) {
    const tables::MapInfo* info = Tables().mapTable().GetMapInfo(mapID);
    rig = Instantiate<match::InGameCamera>(match::InGameCamera::kPath);
    map = Instantiate<match::MapLoader>(info->mapResFile);
    // Turning the blocks by 180 degrees brings the second player's fort to the near side of a
    // camera that stays put.
    map->blockRootTm()->SetLocalEuler({0, localPlayer == 1 ? 0 : 180, 0});
    ASSERT_TRUE(map->SetMapData(info));
    IEventListener& listener = *this;
    m_rules = std::make_unique<rules::RuleManager>(Tables(), rules::MatchOptions(), map->mapData(), 1, listener);
    heroes = {&Hero(), &Hero()};
    for (const uint32_t number : {1u, 2u}) {
      heroes[number - 1]->player = rules::SeatPlayer(*m_rules, number, {.heroID = 10100002, .fortID = 10400001});
      heroes[number - 1]->isLocalPlayer = number == localPlayer;
    }
    ASSERT_TRUE(m_rules->StartGame());
    map->Init(nullptr);
    map->CreateResources(heroes);
    StepFrames();
  }

  // Changes the rules' data before the view, because the refresh redraws the block from that data.
  match::GameBlock& Make(uint32_t number, tables::BlockType kind, uint32_t level = 1) {
    map->mapData()->ChangeBlockTo(number, kind, level);
    map->RefreshBlocks({number});
    return *map->FindBlock(number);
  }

  Ref<match::MapLoader> map;
  Ref<match::InGameCamera> rig;
  std::vector<match::GamePlayer*> heroes;

 private:
  void OnEventReceive(rules::RuleEventType, const rules::EventProtocolPtr&, const rules::InvalidRuleEventPtr& refusal,
                      uint32_t) override {
    EXPECT_FALSE(refusal);
  }

  std::unique_ptr<rules::RuleManager> m_rules;
};

}  // namespace orvane::test
