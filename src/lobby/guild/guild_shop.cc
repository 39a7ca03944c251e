/*
 * Sells goods to a guild: it lists table rows on two tabs, prices each against the guild's present
 * state, and carries a purchase from tap to server reply. The page sorts the enabled rows once
 * while it is built and makes new goods at each change of tab. A purchase passes through a
 * confirmation or the name dialog, then a check of the balance, then the request. The reply is
 * written into the shared account data first, and only then are events published and goods
 * refreshed, because both read that data. OnEnabled has to reset the tab before GuildShopInit
 * picks the first one.
 */
#include "lobby/guild/guild_shop.h"

#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/app/loading.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "engine/ui/scroll_view.h"
#include "lobby/guild/guild_common.h"
#include "lobby/guild/guild_events.h"
#include "lobby/guild/guild_option_dialog.h"
#include "lobby/shell/lobby.h"
#include "lobby/shop/shop_common.h"
#include "tables/data_table.h"
#include "tables/guild/guild_info_table.h"
#include "tables/guild/guild_mission_table.h"
#include "tables/lobby/item_info_table.h"

namespace orvane::lobby {

namespace {

using ShopType = tables::GuildInfoTable::ShopType;
using ShopItemType = tables::GuildInfoTable::ShopItemType;

constexpr Color kSoldOutTint = Color::Hex(0x6b7290);

}  // namespace

void GuildShopItem::Build(theme::Kit& ui) {
  ui.Root().Name("GuildShopItem").Size(300, 420);
  ui.Panel().Fill().Gap(10).AlignItems(ui::Align::Center).Holds([&] {
    ui.Stack().Size(180).Holds([&] {
      ItemSprite = ui.Icon(160);
      EffectActive = ui.Emoji("✨", 60).Anchor(ui::kTopRight).Hidden();
    });
    ItemTitle = ui.Label(theme::kStrong).Width(270);
    PriceActive = ui.Row().Gap(8).Holds([&] {
      ItemPayType = ui.Icon(36);
      ItemCost = ui.Label(theme::kHeading);
    });
    SoldOutActive = ui.Localized(theme::Colored(theme::kStrong, theme::kOtherColor), "GuildShopSoldOut").Hidden();
    ui.Button(Etc("ButtonBuy"), theme::kGain).Name("Buy").OnClick(this, &GuildShopItem::OnClickGuildShopBuy);
  });
}

// Keeps a pointer to the table row, not a copy, so the row must outlive the good. Without a row,
// or without a known pay item, it returns before any price is worked out, and OnClickGuildShopBuy
// then ignores taps.
void GuildShopItem::SetData(const tables::GuildShop* row, GuildShop& page) {
  m_guildShopTable = row;
  m_guildShopMain = &page;
  EffectActive->SetActive(false);
  if (!row) return;
  node()->name = "Good" + std::to_string(row->shopId);
  // This is the row of the currency, not of the good: its type later decides which balance
  // ItemBuyCheck compares.
  m_itemInfoTable = Tables().iteminfoTable().FindItem(row->payItem);
  if (!m_itemInfoTable) return;
  ItemSprite->SetSprite(SpriteOf(row->AtlasName, row->ImageName));
  ItemPayType->SetSprite(SpriteOf(m_itemInfoTable->atlasName, m_itemInfoTable->atlasImageName));
  ItemTitle->SetText(Etc(row->nameAlias));
  RefreshItemData();
}

// Works out price and sold-out state anew from the table and the guild, so it can be run again
// after any purchase.
void GuildShopItem::RefreshItemData() {
  if (!m_guildShopTable) return;
  const tables::GuildShop& row = *m_guildShopTable;
  m_buyCost = row.cost;
  m_buySoldOut = false;
  switch (row.shopItemType) {
    case ShopItemType::GuildMembers:
      // The step's cost is added to the row's: a row at 100 with a step at 50 sells for 150. No
      // step for the present member limit means that no more slots are on sale.
      if (const auto* step = Tables().guildInfoTable().GetGuildMemberBuyMax(row.shopId, MyGuild().maxMemberCount)) {
        m_buyCost = row.cost + step->cost;
      } else {
        m_buyCost = 0;
        m_buySoldOut = true;
      }
      break;
    case ShopItemType::GuildName: break;
    case ShopItemType::GuildEmblem:
      m_buySoldOut = Contains(MyGuild().guildEmblemBuyList, static_cast<uint32_t>(row.value));
      break;
    case ShopItemType::GuildMissionLevel:
      // Here the next level's cost replaces the row's instead of adding to it. A guild at level 3
      // is priced by the row of level 4; when there is no such row, the good is sold out.
      if (const auto* next = Tables().guildMissionTable().FindGuildMissionLevel(MyGuild().MissionLevel + 1)) {
        m_buyCost = next->addCost;
      } else {
        m_buySoldOut = true;
      }
      break;
    case ShopItemType::GuildBuff: {
      const tables::BuffList* buff = Tables().iteminfoTable().FindBuffItem(static_cast<uint32_t>(row.value));
      // A running buff blocks the same buff and also others of its function type, so two of one
      // kind cannot be bought side by side. Buff packs are passed over before either comparison
      // and block nothing.
      m_buySoldOut = std::ranges::any_of(MyGuild().GuildBuffList, [&](const GuildBuffItem& held) {
        if (!held.IsRunning() || held.BuffList->isBuffPack) return false;
        return held.BuffID == static_cast<uint32_t>(row.value) ||
               (buff && held.BuffList->functionType == buff->functionType);
      });
      break;
    }
  }
  ItemCost->SetText(m_buyCost);
  SoldOut(m_buySoldOut);
}

// Sets both states in full, white tint included, because a refresh may also bring a good back on
// sale, as when a buff runs out.
void GuildShopItem::SoldOut(bool soldOut) {
  const Color tint = soldOut ? kSoldOutTint : kWhite;
  ItemTitle->SetColor(tint);
  ItemCost->SetColor(tint);
  ItemSprite->SetColor(tint);
  PriceActive->SetActive(!soldOut);
  SoldOutActive->SetActive(soldOut);
}

// Guild coins come from the guild's own balance, gold and gems from the player's. A balance equal
// to the price is enough, and any other currency is refused.
bool GuildShopItem::ItemBuyCheck() const {
  if (!m_itemInfoTable) return false;
  switch (m_itemInfoTable->type) {
    case tables::ItemType::GuildCoin: return MyGuild().point >= m_buyCost;
    case tables::ItemType::Gold: return UserData().moneyData.gold >= m_buyCost;
    case tables::ItemType::Cash: return UserData().moneyData.gems >= m_buyCost;
    default: return false;
  }
}

void GuildShopItem::OnClickGuildShopBuy() {
  AfterTap(*this, {this, [this] {
                     // These conditions are tested when the callback runs, not when the handler is
                     // entered, so they see the good as it is by then.
                     if (!m_guildShopTable || m_buySoldOut || !m_itemInfoTable) return;
                     if (!IsLeader(MyMemberType()))
                       return void(MessageDialog::DoModal(Etc("GuildShopBuyFailDesc"), ""));
                     if (m_guildShopTable->shopItemType == ShopItemType::GuildName) {
                       // The dialog hands the chosen name straight to SendGuildShopBuy; all other
                       // goods go through the confirmation below and send an empty name.
                       return void(GuildNameChangeDialog::DoModal({this, &GuildShopItem::SendGuildShopBuy}));
                     }
                     MessageDialog::DoModal(Etc("GuildShopBuyDesc"), Etc(m_guildShopTable->descAlias, 0),
                                            BtnType::OkCancel, {this, [this] { SendGuildShopBuy({}); }});
                   }});
}

void GuildShopItem::SendGuildShopBuy(const std::string& guildName) {
  // The balance is checked after the confirmation, so both ways of buying pass through it. Too
  // little gold or gems leads to an offer to open the shop, while too few guild coins brings only
  // a message.
  if (!ItemBuyCheck()) {
    const auto type = m_itemInfoTable ? m_itemInfoTable->type : tables::ItemType::None;
    if (type == tables::ItemType::Gold || type == tables::ItemType::Cash) {
      return void(MessageDialog::DoModal(Etc("popupBoxBuySkin"), "", BtnType::OkCancel,
                                         {this, [] {
                                            EventAggregator::Publish(client::events::GuildMainDialogClose{});
                                            OpenShopResources();
                                          }}));
    }
    return void(MessageDialog::DoModal(Etc("GuildShopBuyCoinDesc"), ""));
  }
  EffectActive->SetActive(false);
  Loading::Instance().Show(Loading::LoadingType::Data);
  GameServer().RequestGuildShopBuy({m_guildShopTable->shopId, guildName}, {this, &GuildShopItem::OnGuildShopBuy});
}

void GuildShopItem::OnGuildShopBuy(const Response<protocol::SC_GUILDSHOP_BUY_ITEM>& response) {
  // Comes before the test for failure, since otherwise a failed purchase would leave the loading
  // screen up.
  Loading::Instance().Hide();
  if (!response.ok()) return;
  UserData().userGuild.ApplyProtocolGuildShop(response.reply);
  MyGuild().AddGuildBuffList(response.reply.addBuff);
  EventAggregator::Publish(events::GuildShopRefresh{});
  EventAggregator::Publish(events::GuildDataUpdate{});
  // A good that is no longer active skips only its sparkle and the refresh of the page; the
  // account data above is already up to date.
  if (!active()) return;
  EffectActive->SetActive(true);
  // All goods on the tab are refreshed, not just this one, because buying one buff can sell out
  // others of its function type.
  if (m_guildShopMain) m_guildShopMain->GuildShopItemBuyCheck();
}

void GuildShop::Build(theme::Kit& ui) {
  ui.Root().Name("GuildShop").Fill();
  ui.Column().Fill().Gap(theme::kGap).Holds([&] {
    ui.Row().Gap(theme::kGap).AlignItems(ui::Align::Center).Holds([&] {
      ui.TabBar([&] {
          ui.Tab(Etc("GuildShopItemTab")).Name("GuildShopItems").Into(ShopTabList).OnClick(this, [this] {
            OnClickGuildShopTab(0);
          });
          ui.Tab(Etc("GuildShopEmblemTab")).Name("GuildShopEmblems").Into(ShopTabList).OnClick(this, [this] {
            OnClickGuildShopTab(1);
          });
        }).Grow();
      ui.Row().Gap(8).Holds([&] {
        ui.Icon(36, SpriteOf("Guild", "GuildCoin"));
        GuildCoin = ui.Label(theme::kHeading).Name("ShopGuildCoin");
      });
      ui.Row().Gap(8).Holds([&] {
        ui.Icon(36, SpriteOf("Shop", "shop_gem3"));
        Gem = ui.Label(theme::kHeading).Name("ShopGems");
      });
    });
    ScrollRect =
        ui.Scroll([&] { m_content = ui.Row().Gap(theme::kGap); }, ui::kHorizontal).Name("GuildShopGoods").Grow();
  });
  for (const tables::GuildShop& row : Tables().guildInfoTable().records_GuildShop) {
    if (!row.isEnable) continue;
    if (row.shopType == ShopType::GuildItem) m_guildShopItemList.push_back(&row);
    if (row.shopType == ShopType::GuildEmblem) m_guildEmbelmItemList.push_back(&row);
  }
  // A stable sort keeps rows with equal sort values in table order.
  StableSortBy(m_guildShopItemList, &tables::GuildShop::sort);
  StableSortBy(m_guildEmbelmItemList, &tables::GuildShop::sort);
}

void GuildShop::GuildShopInit() {
  OnClickGuildShopTab(0);
  RefreshResourcesData();
}

void GuildShop::RefreshResourcesData() {
  GuildCoin->SetText(MyGuild().point);
  Gem->SetText(UserData().moneyData.gems);
  if (Lobby* lobby = Lobby::Current()) {
    lobby->RefreshViewModel();
    lobby->NoticeUIInit();
  }
}

void GuildShop::ShopTabActive(int idx) {
  for (int index = 0; index < Count(ShopTabList); ++index)
    ShopTabList[static_cast<size_t>(index)]->SetOn(index == idx, ui::Notify::No);
}

// Choosing the tab already shown does nothing, which spares a rebuild. An index other than 0 or 1
// leaves the page empty.
void GuildShop::OnClickGuildShopTab(int idx) {
  if (idx == m_tabIdx) return;
  m_tabIdx = idx;
  ShopTabActive(idx);
  for (const Ref<GuildShopItem>& good : GuildShopItemList) AssetManager::DestroyGameObject(good->node());
  GuildShopItemList.clear();
  const std::vector<const tables::GuildShop*>* rows = idx == 0   ? &m_guildShopItemList
                                                      : idx == 1 ? &m_guildEmbelmItemList
                                                                 : nullptr;
  if (!rows) return;
  for (const tables::GuildShop* row : *rows) {
    auto* good = AssetManager::CreateObject<GuildShopItem>(GuildShopItem::kPath, m_content->node());
    if (!good) continue;
    good->SetData(row, *this);
    GuildShopItemList.emplace_back(good);
  }
  // Goes back to the start, so that a new tab does not open at the place where the last one was
  // left.
  ScrollRect->SetNormalizedPosition(0);
}

void GuildShop::GuildShopItemBuyCheck() {
  for (const Ref<GuildShopItem>& good : GuildShopItemList) good->RefreshItemData();
}

void GuildShop::OnEnabled() {
  // No tab has this index, so the next GuildShopInit gets past the check in OnClickGuildShopTab
  // and builds the goods again, even if the first tab was showing before.
  m_tabIdx = -1;
  EventAggregator::Subscribe<events::GuildShopRefresh>(this, [this](const auto&) { RefreshResourcesData(); });
}

// Undoes the subscription of OnEnabled; without it each reopening would add another, and one
// purchase would refresh the balances several times.
void GuildShop::OnDisabled() { UnsubscribeAll<events::GuildShopRefresh>(this); }

}  // namespace orvane::lobby
