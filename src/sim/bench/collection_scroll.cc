/*
 * Times the opening and the scrolling of the collection's three tabs on an account made to own the
 * whole content. The unit list that the server answers is filled up and applied on the client,
 * whose collection sizes then tell how many cells each tab must show. A listener on the world's
 * step adds up the work of the frames: the rise of that sum from a tap to a filled list is the
 * opening cost, while frames stepped during the wheel loop go into a spread. The listener must
 * therefore be hooked before the first tap.
 */
#include "sim/bench/collection_scroll.h"

#include <algorithm>
#include <stdexcept>

#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/net/game/socket_network.h"
#include "client/net/game/socket_network_requester.h"
#include "client/net/network_manager.h"
#include "client/theme/texts.h"
#include "client/widgets/ui_root.h"
#include "core/thread_clock.h"
#include "engine/ui/recycling_list.h"
#include "protocol/records/collection.h"
#include "sim/bench/taught_lobby.h"
#include "sim/match/match_series.h"
#include "tables/data_table.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::sim {
namespace {

/// Enough turns of the wheel for any tab, should one not reach its end.
constexpr int kMostCollectionNotches = 2000;
// In the order of `cellsOfTab`, which is read with the same index. The first key serves just to
// name the tab in an error.
constexpr const char* kTabKeys[] = {"MainMenuCollectionHero", "MainMenuCollectionBase", "MainMenuCollectionCard"};

template <typename Unit>
void AddMissing(std::vector<Unit>& owned, uint32_t itemId, Unit unit) {
  // A unit already held keeps its own grade and progress, and no id comes in twice.
  if (std::ranges::any_of(owned, [itemId](const Unit& held) { return held.itemId == itemId; })) return;
  owned.push_back(std::move(unit));
}

/// The account's own list, with every hero, fort and card of the content added at grade 1.
protocol::SC_UNIT_LIST OwningEverything(protocol::SC_UNIT_LIST units) {
  const tables::DataTable& tables = Tables();
  for (const tables::CharacterInfo* hero : tables.characterInfoTable().characterInfoView) {
    AddMissing(units.chrList, hero->id, protocol::UNIT_INFO{.itemId = hero->id, .grade = 1});
  }
  for (const tables::BaseInfo* fort : tables.baseInfoTable().baseInfoView) {
    // Forts do not go through AddMissing, because a new one needs its entry in the craft list as
    // well; a fort already held leaves both lists as they are.
    if (std::ranges::none_of(units.blockList, [fort](const auto& held) { return held.itemId == fort->id; })) {
      units.blockList.push_back({.itemId = fort->id, .grade = 1});
      units.craftList.push_back({.baseId = fort->id});
    }
  }
  for (const tables::ActionCardData* card : tables.actionCardDataTable().actionCardInfoView) {
    AddMissing(units.cardList, card->id, protocol::CARD_INFO{.itemId = card->id, .grade = 1});
  }
  // The counts travel beside the lists, so they are taken again once everything is added.
  units.chrCount = static_cast<int16_t>(units.chrList.size());
  units.blockCount = static_cast<int16_t>(units.blockList.size());
  units.cardCount = static_cast<int16_t>(units.cardList.size());
  return units;
}

/// The game's own work in each frame.
class FrameWork {
 public:
  FrameWork(World& world, const TaughtLobby& lobby) {
    // The listener keeps the addresses of this object and of the lobby, so both must stay in place
    // for as long as the world steps.
    world.onStep.Add(kNoOwner, [this, &world, &lobby] {
      const auto work = lobby.frameWork();
      m_totalMs += std::chrono::duration<double, std::milli>(work).count();
      if (m_isScrolling) m_scrolled.CountFrame(world.options().stepSeconds, work);
    });
  }

  double totalMs() const { return m_totalMs; }
  void SetScrolling(bool scrolling) { m_isScrolling = scrolling; }
  FrameSpread scrolledMs() const { return m_scrolled.FrameSpreadMs(); }

 private:
  double m_totalMs = 0;
  bool m_isScrolling = false;
  MatchTally m_scrolled;
};

Ref<ui::RecyclingList> CollectionList() {
  Node* list = ui::Driver::Find("CollectionList");
  return list ? Ref<ui::RecyclingList>(list->Get<ui::RecyclingList>()) : Ref<ui::RecyclingList>();
}

// A list can know its count before it has made a cell, so the first cell must exist too.
bool IsFilled(int count) {
  const Ref<ui::RecyclingList> list = CollectionList();
  return list && list->count() == count && list->CellAt(0) != nullptr;
}

}  // namespace

CollectionScrollFigures MeasureCollectionScroll(uint32_t seed) {
  TaughtLobby lobby(seed, "CollectionTab");
  World& world = lobby.world();
  Client& client = lobby.client();

  bool isOwned = false;
  static_cast<void>(
      GameServer().networkRequester().RequestUnitList({kNoOwner, [&](const protocol::SC_UNIT_LIST& units) {
                                                         UserData().ApplyProtocol(OwningEverything(units));
                                                         // Set after the units are applied, so the wait below
                                                         // cannot end before the collection holds them.
                                                         isOwned = true;
                                                       }}));
  if (!world.RunUntil([&] { return isOwned; })) throw std::runtime_error("The unit list never came");

  CollectionScrollFigures figures{.heroes = static_cast<int>(MyCollection().charCollection.size()),
                                  .forts = static_cast<int>(MyCollection().baseCollection.size()),
                                  .cards = static_cast<int>(MyCollection().cardCollection.size())};
  const int cellsOfTab[] = {figures.heroes, figures.forts, figures.cards};
  FrameWork work(world, lobby);
  for (size_t tab = 0; tab < std::size(kTabKeys); ++tab) {
    // Read before the tap, so that any frame stepped during it counts. With 120 ms before and 152
    // ms once filled, the opening took 32 ms.
    const double before = work.totalMs();
    client.hand().Tap(tab == 0 ? ui::Aim("CollectionTab") : ui::Aim(Etc(kTabKeys[tab])));
    // The hero and fort lists end with cells that fill their last row.
    if (!world.RunUntil([&] { return CollectionList() && CollectionList()->count() >= cellsOfTab[tab]; }) ||
        !world.RunUntil([&] { return IsFilled(CollectionList()->count()); })) {
      throw std::runtime_error(std::string("The collection never showed ") + kTabKeys[tab]);
    }
    const double took = work.totalMs() - before;
    if (tab == 0)
      figures.openMs = took;
    else
      figures.tabMs = std::max(figures.tabMs, took);

    const Ref<ui::RecyclingList> list = CollectionList();
    work.SetScrolling(true);
    // A list that already stands at its end turns no notch, adds no frame and still passes the
    // check below.
    for (int notch = 0; notch < kMostCollectionNotches && list && list->offset() < list->maxOffset(); ++notch) {
      client.hand().Wheel("CollectionList", -1);
    }
    work.SetScrolling(false);
    if (!list || list->offset() < list->maxOffset()) {
      throw std::runtime_error(std::string("The collection never scrolled to the end of ") + kTabKeys[tab]);
    }
  }
  // One spread over all three tabs, since the tally is not emptied between them.
  figures.work = work.scrolledMs();
  return figures;
}

}  // namespace orvane::sim
