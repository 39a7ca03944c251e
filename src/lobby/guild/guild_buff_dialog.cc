/*
 * Draws the guild's buff pack: what can be picked, what runs now, and a catalogue of the buffs
 * each band offers. One vector of buff ids in the main dialog holds the running pack or, when none
 * runs, the current selection; rows, slot icons and footer are all drawn from it. A press on a row
 * or a filled slot changes that vector and redraws all three. Buying asks for confirmation, sends
 * the shop ids, and on success reads the guild data again and rebuilds the list. The shared list
 * builder only appends, so old sections must be destroyed before it runs again.
 */
#include "lobby/guild/guild_buff_dialog.h"

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "client/toolbox/timed_calls.h"
#include "core/event_aggregator.h"
#include "engine/ui/scroll_view.h"
#include "lobby/guild/guild_common.h"
#include "lobby/guild/guild_events.h"
#include "lobby/guild/guild_main_dialog.h"
#include "tables/data_table.h"
#include "tables/guild/guild_info_table.h"
#include "tables/lobby/item_info_table.h"

namespace orvane::lobby {

namespace {

constexpr float kAskDelaySeconds = 0.1f;
constexpr float kScrollResetSeconds = 0.2f;
constexpr float kScrollResetStep = 0.01f;
constexpr float kScrollTop = 1;

const tables::GuildInfoTable& GuildTable() { return Tables().guildInfoTable(); }

// Goes from shop id to shop row, then takes that row's value as the id of the buff it sells. Null
// when either lookup misses, so callers must check.
const tables::BuffList* BuffRowOfShop(uint32_t shopId) {
  const tables::GuildShop* shop = GuildTable().FindGuildShop(shopId);
  return shop ? Tables().iteminfoTable().FindBuffItem(static_cast<uint32_t>(shop->value)) : nullptr;
}

}  // namespace

void GuildBuffDialogItem::Build(theme::Kit& ui) {
  ui.Root().Name("GuildBuffDialogItem").Height(110);
  m_buttonUI = ui.Button(theme::kWell,
                         [&] {
                           ui.Row().Fill().Gap(12).Padding(12, 8).AlignItems(ui::Align::Center).Holds([&] {
                             ui.Stack().Size(80).Holds([&] {
                               IconImage = ui.Icon(72);
                               On = ui.Emoji("✅", 36).Anchor(ui::kTopRight).Hidden();
                             });
                             ui.Column().Grow().Holds([&] {
                               BuffTitle = ui.Label(theme::Left(theme::kStrong));
                               BuffContent = ui.Label(theme::Left(theme::kSmall));
                             });
                             ui.Icon(32, SpriteOf("Guild", "GuildCoin"));
                             BuffPrice = ui.Label(theme::kStrong).Width(90);
                           });
                           // Built after the row's content so that the scrim covers the whole
                           // button. It starts hidden, as does the check mark, and
                           // OnClickBuffItemCheck switches both.
                           Dimd = ui.Stack().Fill().Background(theme::kScrim).Hidden();
                         })
                   .Fill()
                   .OnClick(this, &GuildBuffDialogItem::OnClickGuildBuff);
}

// Fills one row from a shop id. The flags are stored first because OnClickGuildBuff decides by
// them whether a press counts. A catalogue row (info) can't be pressed at all, while a row of a
// running pack stays pressable but ignores the press.
void GuildBuffDialogItem::SetData(uint32_t buffShopId, GuildBuffDialog* dialog, bool info, bool buyPower,
                                  bool buyPack) {
  m_info = info;
  m_buyPower = buyPower;
  m_buy = buyPack;
  _guildBuffDialog = dialog;
  m_buttonUI->SetInteractable(!info);
  const tables::GuildShop* shop = GuildTable().FindGuildShop(buffShopId);
  const tables::BuffList* buff = BuffRowOfShop(buffShopId);
  // With no shop or buff row the item hides itself and buffId stays as it was, so nothing below
  // may rely on either pointer before this point.
  if (!shop || !buff) return SetActive(false);
  buffId = buff->id;
  node()->name = "Buff" + std::to_string(buffShopId);
  IconImage->SetSprite(SpriteOf(shop->AtlasName, shop->ImageName));
  BuffTitle->SetText(Etc(shop->nameAlias));
  // The description text takes the buff's effect value as its argument, so the number comes from
  // the buff table and not from the shop row.
  BuffContent->SetText(Etc(shop->descAlias, buff->effectValue));
  BuffPrice->SetText(shop->cost);
  if (info) {
    On->SetActive(false);
    Dimd->SetActive(false);
  }
}

// Redraws this row's marks after a change of the selection. With a free slot, only unselected rows
// that share a category with a chosen buff are dimmed; once the slots are full, every unselected
// row is. Say one buff of category 3 is chosen and two slots are open: other rows of category 3
// are dimmed and locked, while a row of category 5 stays bright.
void GuildBuffDialogItem::OnClickBuffItemCheck(const std::vector<uint32_t>& selection, bool fullSlot) {
  const tables::BuffList* own = Tables().iteminfoTable().FindBuffItem(buffId);
  const bool selected = Contains(selection, buffId);
  // A selected row matches itself here, so sameCategory is true for it as well. That is why the
  // lines below test selected alongside it.
  const bool sameCategory = own && std::ranges::any_of(selection, [&](uint32_t id) {
                              const tables::BuffList* other = Tables().iteminfoTable().FindBuffItem(id);
                              return other && other->category == own->category;
                            });
  On->SetActive(selected);
  Dimd->SetActive(fullSlot ? !selected : !selected && sameCategory);
  // A selected row must stay pressable, since a second press is how it is taken out again. A
  // dimmed row of another category also stays pressable when the slots are full; the dialog then
  // refuses the pick.
  m_buttonUI->SetInteractable(selected || !sameCategory);
}

void GuildBuffDialogItem::OnClickGuildBuff() {
  // Presses count only in a list of offers, for a player with buying power, and with a dialog to
  // report to. Catalogue rows carry a null dialog.
  if (m_info || !m_buyPower || m_buy || !_guildBuffDialog) return;
  _guildBuffDialog->onclickDialogBuffListEvent(buffId);
}

// Destroys the sections and their rows but leaves the refs in m_loadGuildBuffItem, which the next
// GuildBuffList clears before it adds new rows.
void GuildBuffListScroll::GuildBuffListReset() { AssetManager::DestroyAllChildObjects(BuffParentContent->node()); }

Ref<ui::Layout> GuildBuffListScroll::AddSection(const std::string& title) {
  theme::Kit ui(*BuffParentContent->node());
  // A column stretches its children across itself; one that filled the width instead would float out of the list's
  // layout, and the sections would lie over one another.
  Ref<ui::Layout> section = ui.Column().Gap(8);
  if (!title.empty()) {
    section->node()->name = "BuffSection";
    // A second kit rooted in the section puts the title inside the column, above the rows that are
    // added later.
    theme::Kit inside(*section->node());
    inside.Section(title);
  }
  return section;
}

void GuildBuffListScroll::AddBuffRow(Ref<ui::Layout> section, uint32_t shopId, GuildBuffDialog* dialog, bool info,
                                     bool buyPower, bool buyPack) {
  auto* row = AssetManager::CreateObject<GuildBuffDialogItem>(GuildBuffDialogItem::kPath, section->node());
  if (!row) return;
  row->SetData(shopId, dialog, info, buyPower, buyPack);
  // Kept so that a change of the selection can reach every row of the list. A row that hid itself
  // for lack of data is kept too.
  m_loadGuildBuffItem.emplace_back(row);
}

// Turns a buff group into rows. The group names buffs, while a row needs a shop id, so each buff
// is looked up in the shop first and skipped when it isn't sold there.
void GuildBuffListScroll::AddGroupRows(Ref<ui::Layout> section, uint32_t groupId, GuildBuffDialog* dialog, bool info,
                                       bool buyPower, bool buyPack) {
  for (const tables::GuildBuffGroup* row : GuildTable().FindGuildBuffGroupList(groupId)) {
    if (const tables::GuildShop* shop = GuildTable().FindGuildBuffShop(row->buffId)) {
      AddBuffRow(section, shop->shopId, dialog, info, buyPower, buyPack);
    }
  }
}

// Builds one of three lists: the catalogue of all bands when info is set, the offers when
// buyBuffList is empty, or else the running pack followed by what the band will offer next. The
// caller passes the ids of the running pack, never a selection still being made, because any id
// here switches to the third list.
void GuildBuffListScroll::GuildBuffList(bool info, GuildBuffDialog* dialog, const std::vector<uint32_t>& buyBuffList,
                                        bool buyPower) {
  // Set only by the catalogue, which is therefore built once per dialog. The other lists leave it
  // false so that they can be rebuilt after a purchase.
  if (m_setList) return;
  m_loadGuildBuffItem.clear();
  if (info) {
    m_setList = true;
    // A copy, because the table is const and the sort reorders its rows. Bands with equal
    // infoOrder keep their table order.
    std::vector<tables::GuildBuffInfo> bands = GuildTable().records_GuildBuffInfo;
    StableSortBy(bands, &tables::GuildBuffInfo::infoOrder);
    for (const tables::GuildBuffInfo& band : bands) {
      Ref<ui::Layout> section = AddSection(Etc(band.rankDesc));
      AddGroupRows(section, band.fixGroup, nullptr, true, false, false);
      AddGroupRows(section, band.randomGroup, nullptr, true, false, false);
    }
    return;
  }
  const tables::GuildBuffInfo* band = GuildTable().FindGuildBuffItem(UserData().userGuild.HasGuildRank());
  // Without a band there are no groups to read, and the list stays empty.
  if (!band) return;
  if (buyBuffList.empty()) {
    Ref<ui::Layout> offers = AddSection({});
    AddGroupRows(offers, band->fixGroup, dialog, false, buyPower, false);
    // The guild's own shop list is added to the fixed group. Each entry goes from shop id to buff
    // and back to the shop row found by that buff, the same lookup that the cost sum and the
    // purchase request use.
    for (const uint32_t shopId : MyGuild().GuildBuffShopList) {
      const tables::BuffList* buff = BuffRowOfShop(shopId);
      const tables::GuildShop* shown = buff ? GuildTable().FindGuildBuffShop(buff->id) : nullptr;
      if (shown) AddBuffRow(offers, shown->shopId, dialog, false, buyPower, false);
    }
    return;
  }
  // The rows of both sections below get buyPack set, so they show their data but can't change the
  // running pack.
  Ref<ui::Layout> running = AddSection(Etc("UiGuildBuffsActiveBuffsDesc"));
  for (const uint32_t id : buyBuffList) {
    if (const tables::GuildShop* shop = GuildTable().FindGuildBuffShop(id)) {
      AddBuffRow(running, shop->shopId, dialog, false, buyPower, true);
    }
  }
  Ref<ui::Layout> next = AddSection(Etc("UiGuildBuffsRefreshBuffsDesc") + " " + Etc(band->rankDesc));
  AddGroupRows(next, band->fixGroup, dialog, false, buyPower, true);
  AddGroupRows(next, band->randomGroup, dialog, false, buyPower, true);
  theme::Kit ui(*BuffParentContent->node());
  ui.Localized(theme::kSmall, "UiGuildBuffsRandomInfo");
}

GuildBuffDialog* GuildBuffDialog::DoModal(GuildMainDialog* dialog) {
  auto& buffs = Create<GuildBuffDialog>();
  buffs.SetData(dialog);
  buffs.Show();
  return &buffs;
}

void GuildBuffDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("UiGuildBuffsTitle"), {this, &DialogBase::Close}, [&] {
      ui.Row().Gap(theme::kGap).AlignItems(ui::Align::Center).Holds([&] {
        for (int slot = 0; slot < kSlots; ++slot) {
          // Filled while the button's content is built and copied into the list afterwards, so the
          // index in GuildBuffIconAddList equals the slot number.
          GuildBuffIcon icon;
          ui.Button(theme::kWell,
                    [&] {
                      ui.Stack().Size(96).Holds([&] {
                        // The glow of a running pack lies behind the buff's picture.
                        icon.Active = ui.Stack().Fill().Background(theme::Glowing(theme::kRaised)).Name("BuffGlow");
                        icon.BuffImage = ui.Icon(84);
                        icon.BuffSlotIn = ui.Emoji("✨", 30).Anchor(ui::kTopRight);
                        icon.Lock = ui.Emoji("🔒", 48);
                      });
                    })
              .Name("BuffSlot" + std::to_string(slot))
              .OnClick(this, [this, slot] { OnClickGuildBuffListRemove(slot); });
          GuildBuffIconAddList.push_back(icon);
        }
        ui.Spacer();
        ui.Row().Gap(8).Holds([&] {
          ui.Icon(36, SpriteOf("Guild", "GuildCoin"));
          GuildCoin = ui.Label(theme::kHeading).Name("BuffGuildCoin");
        });
        ui.IconButton("ℹ️").Name("BuffInfo").OnClick(this, &GuildBuffDialog::OnClickBuffInfo);
      });
      Scroll = ui.Scroll([&] { BuffParentContent = ui.Column().Gap(theme::kGap); }).Name("BuffList").Grow();
      ui.Row().Gap(theme::kGap).AlignItems(ui::Align::Center).Holds([&] {
        // This row and the one below share the footer; GuildBuffBuyButton shows one and hides the
        // other.
        ConditionActive = ui.Row().Gap(10).Grow().Holds([&] {
          BuffLimitDescText = ui.Label(theme::Left(theme::kBody)).Grow();
          BuffLimitText = ui.Label(theme::kStrong).Name("BuffPackTimeLeft");
        });
        BuyActive = ui.Row().Gap(10).Grow().Holds([&] {
          ui.Spacer();
          ui.Icon(36, SpriteOf("Guild", "GuildCoin"));
          BuffSelectCost = ui.Label(theme::kHeading).Name("BuffCost");
          m_buyButton = ui.Button(Etc("ButtonGuildBuffBuy"))
                            .Name("BuyBuffPack")
                            .OnClick(this, &GuildBuffDialog::OnClickGuildBuffBuy);
        });
      });
    }).Size(1400, 920);
}

void GuildBuffDialog::SetData(GuildMainDialog* dialog) {
  m_guildMainDialog = dialog;
  // Must come before GuildBuffList, which is given the id list and the buying power that are set
  // here.
  GuildBuffDialogInit();
  GuildBuffList(false, this, m_buyBuffIdList, m_buffBuyPower);
  m_scrollReset = StartRoutine(ScrollReset());
}

Routine GuildBuffDialog::ScrollReset() {
  for (float waited = 0; waited < kScrollResetSeconds; waited += kScrollResetStep) {
    Scroll->SetNormalizedPosition(kScrollTop);
    co_await Seconds(kScrollResetStep);
  }
}

// Resets the dialog to the state of the guild data, both on opening and after a purchase. Any
// selection is dropped, and the id list is filled with the running pack, if there is one.
void GuildBuffDialog::GuildBuffDialogInit() {
  m_buyBuff = false;
  m_buyBuffIdList.clear();
  m_buffBuyPower = IsLeader(MyMemberType());
  m_guildPoint = MyGuild().point;
  GuildCoin->SetText(m_guildPoint);
  const tables::GuildBuffInfo* band = GuildTable().FindGuildBuffItem(MyGuild().rank);
  // A rank without a band opens no slots, so all of them show a lock unless a running pack fills
  // them.
  m_unLockSlot = band ? band->slotCount : 0;
  for (const GuildBuffItem& buff : MyGuild().GuildBuffList) {
    // Only buffs that belong to a pack count, and only those that FindGuildBuff still returns;
    // others would occupy slots and block a new purchase.
    if (!buff.BuffList || !buff.BuffList->isBuffPack || !MyGuild().FindGuildBuff(buff.BuffID)) continue;
    // The end time of the first buff taken stands for the whole pack and drives the countdown.
    if (!m_buyBuff) m_buyBuffTime = buff.EndTime;
    m_buyBuff = true;
    m_buyBuffIdList.push_back(buff.BuffID);
  }
  GuildBuffIconActive(0);
  GuildBuffBuyButton();
}

// Hides all parts of each slot first, then turns on what applies, so the early continues leave
// nothing from the last draw behind. selectedId marks the buff just picked; after a removal no
// slot holds that id, so no mark appears.
void GuildBuffDialog::GuildBuffIconActive(uint32_t selectedId) {
  for (int slot = 0; slot < Count(GuildBuffIconAddList); ++slot) {
    const GuildBuffIcon& icon = GuildBuffIconAddList[static_cast<size_t>(slot)];
    for (const Ref<Node>& part : {Ref<Node>(icon.BuffImage->node()), icon.Active, icon.BuffSlotIn, icon.Lock}) {
      part->SetActive(false);
    }
    if (slot >= m_unLockSlot) {
      if (!m_buyBuff || Count(m_buyBuffIdList) <= m_unLockSlot) {
        icon.Lock->SetActive(true);
        continue;
      }
      // A running pack may hold more buffs than the rank now opens. With 2 open slots and 3
      // running buffs, slot 2 raises the limit to 3 and shows its buff, and slot 3 still gets its
      // lock. The raised limit stays, so pressing slot 2 no longer opens the locked-slot text.
      m_unLockSlot = Count(m_buyBuffIdList);
    }
    if (slot >= Count(m_buyBuffIdList)) continue;
    const uint32_t id = m_buyBuffIdList[static_cast<size_t>(slot)];
    if (const tables::GuildShop* shop = GuildTable().FindGuildBuffShop(id)) {
      icon.BuffImage->SetSprite(SpriteOf(shop->AtlasName, shop->ImageName));
      icon.BuffImage->SetActive(true);
    }
    icon.Active->SetActive(m_buyBuff);
    if (m_buyBuff) ShowBuffGlow(*icon.Active, id);
    icon.BuffSlotIn->SetActive(id == selectedId);
  }
}

// Picks the footer: a countdown while a pack runs, cost and buy button for a leader, or a plain
// notice for other members.
void GuildBuffDialog::GuildBuffBuyButton() {
  BuyActive->SetActive(false);
  ConditionActive->SetActive(false);
  if (m_buyBuff) {
    ConditionActive->SetActive(true);
    BuffLimitText->SetActive(true);
    // Stops the earlier countdown before a new one starts, so that two never write to the same
    // label.
    m_timeCoroutine.Stop();
    m_timeCoroutine = StartRoutine(BuffTime());
    return BuffLimitDescText->SetText(Etc("UiGuildBuffsActiveDesc"));
  }
  if (m_buffBuyPower) {
    BuyActive->SetActive(true);
    int64_t cost = 0;
    for (const uint32_t id : m_buyBuffIdList) {
      if (const tables::GuildShop* shop = GuildTable().FindGuildBuffShop(id)) cost += shop->cost;
    }
    BuffSelectCost->SetText(cost);
    // Needs at least one buff and enough points: picks of 300 and 200 are ready with 500 points,
    // but not with 499.
    ShowReady(*m_buyButton, !m_buyBuffIdList.empty() && m_guildPoint >= cost);
    return;
  }
  ConditionActive->SetActive(true);
  BuffLimitText->SetActive(false);
  BuffLimitDescText->SetText(Etc("UiGuildBuffsMemberDesc"));
}

// Updates the time left once a second. An empty text counts as the end of the pack: the main
// dialog's pack list is refreshed and this dialog closes, which also ends the loop.
Routine GuildBuffDialog::BuffTime() {
  while (true) {
    const std::string left = GetRemainTimeText(m_buyBuffTime, 1);
    if (left.empty()) {
      if (m_guildMainDialog) m_guildMainDialog->buffPack().GuildBuffPackListInitialized();
      co_return Close();
    }
    BuffLimitText->SetText(left);
    co_await Seconds(1);
  }
}

// Toggles a buff in the selection, for rows and slot buttons alike. With 2 open slots and 7
// chosen, picking 9 gives 7, 9 and fills the slots; pressing 7 again leaves 9, which moves to the
// first slot.
void GuildBuffDialog::onclickDialogBuffListEvent(uint32_t id) {
  if (Contains(m_buyBuffIdList, id)) {
    std::erase(m_buyBuffIdList, id);
  } else {
    // Returns before any redraw, since a refused pick changes nothing.
    if (Count(m_buyBuffIdList) >= m_unLockSlot) return;
    m_buyBuffIdList.push_back(id);
  }
  const bool full = Count(m_buyBuffIdList) >= m_unLockSlot;
  for (const Ref<GuildBuffDialogItem>& row : m_loadGuildBuffItem) row->OnClickBuffItemCheck(m_buyBuffIdList, full);
  GuildBuffIconActive(id);
  GuildBuffBuyButton();
}

void GuildBuffDialog::OnClickGuildBuffListRemove(int slot) {
  if (slot >= m_unLockSlot) return void(GuildBuffUnlockSlotDescDialog::DoModal(slot));
  // A running pack can't be taken apart, and an open but empty slot has nothing to remove.
  if (!m_buyBuff && slot < Count(m_buyBuffIdList))
    onclickDialogBuffListEvent(m_buyBuffIdList[static_cast<size_t>(slot)]);
}

void GuildBuffDialog::OnClickBuffInfo() { GuildBuffInfoDialog::DoModal(GuildBuffInfoDialog::TabType::INFO); }

// Asks after a short delay and sends the request only from the dialog's callback. The selection is
// read there, not at the press, and its buff ids are translated to the shop ids the request
// carries.
void GuildBuffDialog::OnClickGuildBuffBuy() {
  if (m_buyBuffIdList.empty() || m_buyBuff) return;
  CallFuncAfterTime(this, kAskDelaySeconds,
                    {this, [this] {
                       MessageDialog::DoModal(Etc("UiGuildBuffsActiveCheckPopup"), "", BtnType::OkCancel,
                                              {this, [this] {
                                                 protocol::CS_GUILDSHOP_BUY_BUFFPACK request;
                                                 for (const uint32_t id : m_buyBuffIdList) {
                                                   const tables::GuildShop* shop = GuildTable().FindGuildBuffShop(id);
                                                   if (shop) request.shopIds.push_back(shop->shopId);
                                                 }
                                                 Loading::Instance().Show(Loading::LoadingType::Data);
                                                 GameServer().RequestGuildBuffBuy(
                                                     request, {this, &GuildBuffDialog::OnGuildBuffBuy});
                                               }});
                     }});
}

void GuildBuffDialog::OnGuildBuffBuy(const Response<protocol::SC_GUILDSHOP_BUY_BUFFPACK>& response) {
  // Comes before the check of the reply, because the loading display must go away after a failure
  // too.
  Loading::Instance().Hide();
  if (!response.ok()) return;
  MyGuild().ApplyProtocol(response.reply);
  // The guild data above is updated even if the dialog was closed in the meantime; everything
  // below redraws it and needs it active.
  if (!active()) return;
  GuildBuffDialogInit();
  // Clears the offers first, as GuildBuffList would otherwise add the running pack beneath them.
  GuildBuffListReset();
  GuildBuffList(false, this, m_buyBuffIdList, m_buffBuyPower);
  // Ends a hold still going from the last build, so that only one routine moves the scroll
  // position.
  m_scrollReset.Stop();
  m_scrollReset = StartRoutine(ScrollReset());
  if (m_guildMainDialog) m_guildMainDialog->buffPack().GuildBuffPackListInitialized();
  EventAggregator::Publish(events::GuildDataUpdate{});
}

GuildBuffInfoDialog* GuildBuffInfoDialog::DoModal(TabType tab) {
  auto& dialog = Create<GuildBuffInfoDialog>();
  dialog.SetData(tab);
  dialog.Show();
  return &dialog;
}

void GuildBuffInfoDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("UiGuildBuffsInfoTitle"), {this, &DialogBase::Close}, [&] {
      ui.TabBar([&] {
        // The order in which the tabs enter m_tabs must match TabType, since SetData and
        // OnClickTab use the index for the enum value.
        ui.Tab(Etc("UiGuildBuffsInfoTab")).Name("BuffInfoTab").Into(m_tabs).OnClick(this, [this] { OnClickTab(0); });
        ui.Tab(Etc("UiGuildBuffsListTab")).Name("BuffListTab").Into(m_tabs).OnClick(this, [this] { OnClickTab(1); });
      });
      ui.Stack().Grow().Holds([&] {
        m_infoPage = ui.Localized(theme::TopLeft(theme::kBody), "UiGuildBuffsInfoDesc").Fill();
        Scroll = ui.Scroll([&] { BuffParentContent = ui.Column().Gap(theme::kGap); }).Name("BuffCatalogue").Fill();
      });
    }).Size(1300, 900);
}

void GuildBuffInfoDialog::SetData(TabType tab) {
  const bool isList = tab == TabType::BUFFLIST;
  m_tabs[0]->SetOn(!isList, ui::Notify::No);
  m_tabs[1]->SetOn(isList, ui::Notify::No);
  m_infoPage->SetActive(!isList);
  Scroll->SetActive(isList);
  // The catalogue is built on the first visit to its tab; later visits return at once and show the
  // same rows.
  if (isList) GuildBuffList(true, nullptr, {}, false);
}

void GuildBuffInfoDialog::OnClickTab(int tab) { SetData(static_cast<TabType>(tab)); }

GuildBuffUnlockSlotDescDialog* GuildBuffUnlockSlotDescDialog::DoModal(int slot) {
  auto& dialog = Create<GuildBuffUnlockSlotDescDialog>();
  // Slots count from zero in code and from one in the text, so slot 2 is announced as 3.
  dialog.m_text->SetText(Etc("UiGuildBuffsSlotLockedDesc", slot + 1));
  dialog.Show(Blur::No);
  return &dialog;
}

void GuildBuffUnlockSlotDescDialog::Build(theme::Kit& ui) {
  ui.Dialog({}, {this, &DialogBase::Close}, [&] { m_text = ui.Label(theme::kBody).Width(640); });
}

}  // namespace orvane::lobby
