/*
 * Runs the shop's special offers, among them daily items, season offers, buff packs and the
 * dungeon pass, with one class for them all. Build makes the nodes for a look, and SetItem finds
 * the row for an event type, hands it to a matching Find method and then to a matching sold-out
 * refresh, in that order. A tap leads to Buy, for most types through a dialog, then to OnItemBuy,
 * and back through the base's ItemRefresh into the refresh methods here. An entry has a single
 * countdown, so StopRoutines goes before each new start.
 */
#include "lobby/shop/shop_special_data.h"

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "lobby/rewards/flourishes.h"
#include "lobby/rewards/item_looks.h"
#include "lobby/shop/purchase_detail_dialog.h"
#include "lobby/shop/shop_common.h"
#include "tables/data_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/equipment_table.h"

namespace orvane::lobby {
namespace {

using tables::ItemInfoTable;
using tables::ShopItemTable;
using Category = ItemInfoTable::ItemCategory;

// The tints are 8-bit values divided by 255: 150 / 255 = 0.5882353 here, and 116 / 255 =
// 0.45490196 for the blue of kTextYellow.
constexpr Color kGreyTint{0.5882353f, 0.5882353f, 0.5882353f, 1};
constexpr Color kTextYellow{0.99215686f, 1, 0.45490196f, 1};
constexpr Color kNameYellow{1, 0.92156863f, 0.015686275f, 1};

float WidthOf(ShopSpecialData::Look look) {
  switch (look) {
    case ShopSpecialData::Look::Season:
    case ShopSpecialData::Look::Bundle: return ShopSpecialData::kWideWidth;
    case ShopSpecialData::Look::BannerHalf: return ShopSpecialData::kHalfWidth;
    case ShopSpecialData::Look::Daily: return ShopSpecialData::kDailyWidth;
  }
  // Gives a value that the switch does not name the daily width.
  return ShopSpecialData::kDailyWidth;
}

Color GradeColor(int32_t grade) {
  using enum tables::ColorTable::ColorEnum;
  static constexpr tables::ColorTable::ColorEnum kGrades[] = {
      BOX_CHESTWOOD_COLOR, BOX_CHESTSILVER_COLOR, BOX_CHESTGOLD_COLOR, BOX_CHESTPLATINUM_COLOR, BOX_CHESTLEGEND_COLOR};
  // Grades start at 1 and the array at 0: grade 3 reads kGrades[2], the gold chest's colour. The
  // check keeps the index within the array on both sides.
  if (grade < 1 || grade > 5) return ColorOf(CHAR_PALADIN_COLOR);
  return ColorOf(kGrades[grade - 1]);
}

}  // namespace

// SubTextActive and DailyItemCharName are made only in the Daily look and SubText only in the
// others, so the methods that serve several looks test them for null.
void ShopSpecialData::Build(theme::Kit& ui, Look look) {
  const float width = WidthOf(look);
  const bool daily = look == Look::Daily;
  ui.Root().Name(daily ? "DailyShopItem" : "SeasonShopItem");
  ui.Panel().Width(width).Padding(18).Gap(10).Holds([&] {
    ui.Stack().Height(daily ? 160 : 200).Holds([&] {
      edge_Effect = AddHalo(ui, daily ? 200 : 260).Hidden();
      BackImage = ui.Icon(daily ? 150 : 190).Hidden();
      MainImage = ui.Icon(daily ? 120 : 170);
      GuildBuffBadge = ui.Tag(Etc("ShopGuildBuffLabel"), theme::kHealthColor).Anchor(ui::kTopLeft).Hidden();
    });
    Title = ui.Label(daily ? theme::kStrong : theme::kHeading).OneLine();
    if (daily) {
      SubTextActive = ui.Stack().Hidden().Holds([&] { DailyItemCharName = ui.Label(theme::kSmall).OneLine(); });
    } else {
      SubText = ui.Label(theme::Colored(theme::kBody, kTextYellow)).OneLine();
    }
    MainText = ui.Label(theme::Colored(theme::kSmall, kTextYellow)).OneLine();
    // There are two levels here: timeIcon is the row that holds the height, timeIconActive its
    // contents, which TimeLoop reveals in its first round.
    timeIcon = ui.Row().Height(44).Hidden().Holds([&] {
      timeIconActive = ui.Row().Gap(8).Hidden().Holds([&] {
        timeLabelImage = ui.Icon(26);
        ui.Stack().Size(34).Holds([&] {
          timeIdleEffect = ui.Emoji("⏳", 30);
          timeLimitEffect = ui.Emoji("⌛", 30).With<theme::Pulse>().Hidden();
        });
        ItemBuyTime = ui.Label(theme::kStrong).OneLine();
      });
    });
    // Only a piece of equipment names its hero; the offers of the day keep their prices in one row all the same.
    if (daily) ui.Spacer();
    ui::Item buy = ui.Button(theme::kGain.box,
                             [&] {
                               IconImage = ui.Icon(36);
                               ItemPrice = ui.Label(theme::kGain.text).OneLine();
                             })
                       .Name("Buy")
                       .Height(theme::kControlHeight)
                       .Gap(8)
                       .OnClick(this, &ShopSpecialData::OnClick);
    // One button stands in three references. RefreshSoldOut works through BuyItemActive and
    // RefreshSoldOutBuffCheck through BuffBuyItemActive, so each sold-out rule has its own list
    // for the same node.
    buy.Into(_button).Into(BuyItemActive).Into(BuffBuyItemActive);
    ui.Tag(Etc("ShopSoldOut"), theme::kEdgeColor).Hidden().Into(SoldOutActive).AlignSelf(ui::Align::Center);
    ui.Tag(Etc("ShopBuffRunning"), theme::kOwnColor).Hidden().Into(BuffSoldOutActive).AlignSelf(ui::Align::Center);
  });
  buyEffectObj = AddSparks(ui, width * 0.6f);
}

void ShopSpecialData::SetItem(EventType eventType, int32_t number, const tables::ShopList* row) {
  m_eventType = eventType;
  // Cleared at each fill, and set again only by DailyItemFind, so that a reused entry does not
  // send applyBuff for another kind of offer.
  m_guildBuff = false;
  bool edge = false;
  const ShopItemTable& shop = Tables().shopItemTable();
  UserEvent& events = UserData().userEvent;
  switch (eventType) {
    case EventType::Daily: {
      m_dailyItem = true;
      // The argument counts from 0 and the offers of the day from 1, so number 0 asks for offer 1.
      const auto offer = events.FindDailyShop(number + 1);
      m_shopInfo = offer ? shop.FindItem(offer->shopId) : nullptr;
      break;
    }
    case EventType::Season:
    case EventType::Link:
    case EventType::BannerHalf: {
      const EventInfoEventShopPtr offer = events.FindEventShop(eventType, number);
      m_shopInfo = offer ? shop.FindItem(offer->ShopID) : nullptr;
      break;
    }
    case EventType::Buff:
      // Only this case uses the row argument; the other cases find theirs through the account's
      // events.
      m_shopInfo = row;
      edge = true;
      break;
    case EventType::DungeonPass: m_shopInfo = shop.FindItem(events.dungeonPassInfo.dungeonPassShopID); break;
    default: break;
  }
  if (m_shopInfo && eventType != EventType::Daily) sortNumber = m_shopInfo->Sort;
  if (edge_Effect) edge_Effect->SetActive(edge);
  if (!m_shopInfo) return SetActive(false);

  _shopID = m_shopInfo->shopId;
  _button->node()->name = "Buy" + std::to_string(_shopID);
  // Set before the second switch, because DailyItemFind may replace it with the discounted price.
  m_shopItemPrice = WholePrice(m_shopInfo->price);
  // A used-up Trigger offer disappears, where the refresh methods below would show it as sold out.
  if (m_shopInfo->shopType == ShopType::Trigger && ItemSoldOut()) return SetActive(false);
  timeIconActive->SetActive(false);
  if (buyEffectObj) buyEffectObj->SetActive(false);

  switch (eventType) {
    case EventType::Daily: {
      // The same lookup gave m_shopInfo above, so the offer is present here.
      const auto offer = events.FindDailyShop(number + 1);
      DailyItemFind(Tables().iteminfoTable().FindItem(offer->itemId));
      // Comes after DailyItemFind, as SetGrey needs the tint worked out there.
      return RefreshSoldOut();
    }
    case EventType::Season:
    case EventType::Link:
    case EventType::BannerHalf: SeasonItemFind(); return RefreshSoldOut();
    case EventType::Buff: BuffItemFind(); return RefreshSoldOutBuff();
    case EventType::DungeonPass: BuffItemFind(); return RefreshSoldOutDungeonPass();
    default: return;
  }
}

bool ShopSpecialData::ItemSoldOut() const { return m_shopInfo && BuyLimitReached(*m_shopInfo); }

void ShopSpecialData::SetMainTexts() {
  MainImage->SetSprite(SpriteOf(m_shopInfo->shopAtlasName, m_shopInfo->shopImageNameInAtlas));
  Title->SetText(Etc(m_shopInfo->nameAlias));
  if (SubText) SubText->SetText(Etc(m_shopInfo->descAlias));
}

void ShopSpecialData::ShowPayIcon() {
  const tables::ItemList* payItem = Tables().iteminfoTable().FindItem(m_shopInfo->payItem);
  const bool gems = payItem && payItem->type == ItemInfoTable::ItemType::Cash;
  const bool gold = payItem && payItem->type == ItemInfoTable::ItemType::Gold;
  // The icon shows only for a payment by item in gems or gold; with another currency the price
  // stands alone.
  IconImage->SetActive(m_shopInfo->payType == ShopItemTable::PayType::Item && (gems || gold));
  if (gems || gold) IconImage->SetSprite(SpriteOf("Reward", gems ? "icon_gem" : "icon_gold"));
}

std::string ShopSpecialData::PriceText() const {
  if (m_shopInfo->payType != ShopItemTable::PayType::Item) return {};
  const std::string name = PayItemName(m_shopInfo->payItem);
  // A price text of "500" and a currency named "Gems" give "500 Gems"; without a name only the
  // price text is left.
  return name.empty() ? Etc(m_shopInfo->priceAlias) : Etc(m_shopInfo->priceAlias) + " " + name;
}

void ShopSpecialData::SeasonItemFind() {
  SetMainTexts();
  if (MainText) MainText->SetText(Etc(m_shopInfo->desc2Alias));
  const bool priced = m_shopInfo->payType == ShopItemTable::PayType::Item;
  ItemPrice->SetText(priced ? Etc(m_shopInfo->priceAlias) : std::string());
  ShowPayIcon();
  timeIcon->SetActive(true);
  StopRoutines();
  // The offer is looked up by shop ID here, not by the event type and number used in SetItem.
  // Without one the countdown gets an end time of 0.
  const EventInfoEventShopPtr offer = UserData().userEvent.FindEventShop(_shopID);
  StartRoutine(TimeLoop(offer ? offer->EndTime : 0));
}

// Resets the marks of the item before, works out the price, then chooses picture, name and tint by
// category. A category whose table row is missing returns early, before the picture, title and
// price are written.
void ShopSpecialData::DailyItemFind(const tables::ItemList* item) {
  BackImage->SetActive(false);
  m_dailyTint = kWhite;
  MainImage->SetColor(kWhite);
  if (SubTextActive) SubTextActive->SetActive(false);
  std::string price = Etc(m_shopInfo->priceAlias);

  const tables::BuffList* discount =
      GuildBuffBadge ? UserData().userGuild.GuildBuffItem(ItemInfoTable::GuildBuffType::GfDailyShop) : nullptr;
  if (discount) {
    const int64_t whole = WholePrice(m_shopInfo->price);
    // The effectValue is a percentage: a price of 1000 with a value of 20 gives 1000 - 1000 * 20 /
    // 100 = 800. Buy compares the player's money with this figure, and m_guildBuff goes with the
    // request as applyBuff.
    const int64_t discounted = whole - whole * discount->effectValue / 100;
    price = std::to_string(discounted);
    m_shopItemPrice = discounted;
  }
  m_guildBuff = discount != nullptr;
  if (GuildBuffBadge) GuildBuffBadge->SetActive(m_guildBuff);

  Sprite sprite;
  std::string name;
  if (item) {
    switch (item->category) {
      case Category::Character: {
        const tables::CharacterInfo* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(item->id);
        if (!hero) return;
        sprite = SpriteOf(hero->collectionAtlasName, hero->collectionImageNameInAtlas);
        name = HeroText(hero->nameAlias);
        break;
      }
      case Category::Block: {
        const tables::BaseInfo* fort = Tables().baseInfoTable().FindBaseInfo(item->id);
        if (!fort) return;
        sprite = SpriteOf(fort->collectionAtlasName, fort->collectionImageNameInAtlas);
        name = BaseText(fort->nameAlias);
        break;
      }
      case Category::Box: {
        const tables::ShopGachaList* chest = Tables().shopItemTable().FindBoxInfo(item->id);
        if (!chest) return;
        sprite = ItemPicture(*item);
        name = Etc(chest->boxName);
        // The chest's icon goes into the back picture, while its grade tints the main one.
        BackImage->SetActive(true);
        BackImage->SetSprite(SpriteOf(chest->gachaAtlasName, chest->gachaIconName));
        m_dailyTint = GradeColor(chest->gachaGrade);
        break;
      }
      case Category::Equipment: {
        const tables::EquipmentInfo* piece = Tables().equipmentTable().FindEquipInfo(item->id);
        if (!piece) return;
        sprite = SpriteOf(piece->collectionAtlasName, piece->collectionImageNameAtlas);
        name = EquipText(piece->nameAlias);
        if (SubTextActive) SubTextActive->SetActive(true);
        // A missing hero blanks the name, so that the one of an earlier item does not stay.
        const tables::CharacterInfo* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(piece->equipId);
        if (DailyItemCharName) DailyItemCharName->SetText(hero ? HeroText(hero->nameAlias) : std::string());
        m_dailyTint = JobColor(piece);
        break;
      }
      default:
        sprite = ItemPicture(*item);
        name = TextOf(item->GetTextDataType(), item->nameAlias);
        break;
    }
  }
  MainImage->SetColor(m_dailyTint);
  MainImage->SetSprite(sprite);
  Title->SetText(name);
  ShowPayIcon();
  ItemPrice->SetText(price);
  MainText->SetText(Format("x{0}", m_shopInfo->buyCount));
}

void ShopSpecialData::BuffItemFind() {
  SetMainTexts();
  ItemPrice->SetText(Etc(m_shopInfo->priceAlias));
  ShowPayIcon();
  BuffListTimeCheck();
}

void ShopSpecialData::BuffListTimeCheck() {
  // Comes before the lookup, so that an old countdown ends even if the account does not hold the
  // buff.
  StopRoutines();
  const auto buff = UserData().userEvent.FindBuffList(m_shopInfo->addBuff);
  if (!buff) return;
  const bool counting = ActiveTimer(buff->EndTime);
  timeIcon->SetActive(counting);
  if (counting) StartRoutine(TimeLoop(buff->EndTime));
}

// Tells whether a countdown should run, and writes the fixed text itself when it should not.
bool ShopSpecialData::ActiveTimer(int64_t endTime) {
  const int64_t remaining = GetRemainCoolTicks(endTime);
  if (remaining <= 0) {
    ItemBuyTime->SetText("00:00");
    return false;
  }
  const tables::BuffList* buff = Tables().iteminfoTable().FindBuffItem(m_shopInfo->addBuff);
  const int64_t days = remaining / kTicksPerDay;
  // Whole days are compared with the durability. With a durability of 30, 30 days or more left
  // blank the timer, while 29 days and 23 hours count as 29 and let it run. The test for at least
  // one day lets the last day count down whatever the durability.
  if (days >= 1 && buff && days >= buff->durability) {
    ItemBuyTime->SetText("");
    return false;
  }
  return true;
}

Routine ShopSpecialData::TimeLoop(int64_t endTime) {
  UrgencyLook look{.label = timeLabelImage, .calm = timeIdleEffect, .urgent = timeLimitEffect};
  // The text is the only stop condition: the loop ends when GetRemainTimeText returns an empty
  // one.
  for (std::string text; !(text = GetRemainTimeText(endTime, 1)).empty();) {
    if (!timeIconActive->activeSelf()) {
      timeIconActive->SetActive(true);
      look.Start();
    }
    look.Update(GetRemainCoolTicks(endTime));
    ItemBuyTime->SetText(text);
    co_await Seconds(1);
  }
  timeIcon->SetActive(false);
  // Only a season offer leaves the page when its time is up; the other types lose just their
  // timer.
  if (m_eventType == EventType::Season) SetActive(false);
  look.Hide();
}

// The base calls this once a reply has been applied, so the counters and buff times read here are
// the new ones. It goes by the row's EventType, not by m_eventType.
void ShopSpecialData::RefreshItemData() {
  if (!m_shopInfo) return;
  if (m_shopInfo->EventType == EventType::Bundle) {
    const auto counter = UserData().userEvent.FindBuyList(m_shopInfo->buyLimitCategory);
    const int32_t bought = counter ? counter->counter : 0;
    // A limit of 5 with 2 bought passes 3 and 5 to the text. Without a counter nothing counts as
    // bought, and it passes 5 and 5.
    if (MainText) MainText->SetText(Etc(m_shopInfo->desc2Alias, m_shopInfo->buyLimit - bought, m_shopInfo->buyLimit));
    return;
  }
  if (m_shopInfo->EventType == EventType::Buff || m_shopInfo->EventType == EventType::DungeonPass) {
    BuffListTimeCheck();
  }
}

// A call with false undoes the grey: the yellow texts return to their own yellows, and a daily
// item's picture to the tint from DailyItemFind instead of white.
void ShopSpecialData::SetGrey(bool grey) {
  const Color tint = grey ? kGreyTint : kWhite;
  MainImage->SetGrey(grey ? 1.0f : 0.0f);
  MainImage->SetColor(grey || !m_dailyItem ? tint : m_dailyTint);
  BackImage->SetGrey(grey ? 1.0f : 0.0f);
  BackImage->SetColor(tint);
  Title->SetColor(tint);
  ItemPrice->SetColor(tint);
  if (MainText) MainText->SetColor(grey ? kGreyTint : kTextYellow);
  if (SubText) SubText->SetColor(grey ? kGreyTint : kTextYellow);
  if (DailyItemCharName) DailyItemCharName->SetColor(grey ? kGreyTint : kNameYellow);
}

void ShopSpecialData::RefreshSoldOut() {
  // One flag drives the button, the tag and the grey, so the buy button and the sold-out tag are
  // not shown together.
  const bool soldOut = ItemSoldOut();
  _button->SetInteractable(!soldOut);
  for (const Ref<Node>& each : BuyItemActive) each->SetActive(!soldOut);
  for (const Ref<Node>& each : SoldOutActive) each->SetActive(soldOut);
  SetGrey(soldOut);
}

void ShopSpecialData::RefreshSoldOutBuff() {
  // Holding the buff named by the row's addBuff counts as having bought the pack. The row must be
  // set, which SetItem and ItemRefresh check before they get here.
  RefreshSoldOutBuffCheck(UserData().userEvent.FindBuffList(m_shopInfo->addBuff).has_value(), true);
}

void ShopSpecialData::RefreshSoldOutDungeonPass() {
  RefreshSoldOutBuffCheck(UserData().userEvent.dungeonPassInfo.dungeonPassPremium, false);
}

void ShopSpecialData::RefreshSoldOutBuffCheck(bool active, bool buff) {
  // A dungeon pass is closed to taps once it is active; a buff pack is not.
  if (!buff) _button->SetInteractable(!active);
  // OnClick hands this on to the detail dialog, which opens for a running pack as well.
  m_buffPackBuy = active;
  // A monthly pack stays tappable while it runs, to show its days; so its button stays in sight.
  for (const Ref<Node>& each : BuffBuyItemActive) each->SetActive(!active || buff);
  for (const Ref<Node>& each : BuffSoldOutActive) each->SetActive(active);
  // The halo is only put out here; SetItem is what lights it again.
  if (active && edge_Effect) edge_Effect->SetActive(false);
  const Color tint = active ? kGreyTint : kWhite;
  Title->SetColor(tint);
  ItemPrice->SetColor(tint);
  MainImage->SetColor(tint);
  MainImage->SetGrey(active ? 1.0f : 0.0f);
}

void ShopSpecialData::OnClick() {
  // The event type is read when the action runs, not at the tap. Daily items are bought without a
  // question, the other named types open the detail dialog with Buy as its callback, and the rest
  // get a plain confirmation with the price.
  AfterTap(*this, {this, [this] {
                     switch (m_eventType) {
                       case EventType::Bundle:
                       case EventType::Season:
                       case EventType::DungeonPass:
                       case EventType::Link:
                       case EventType::BannerHalf:
                         PurchaseDetailDialog::DoModal(_shopID, {this, &ShopSpecialData::Buy}, false);
                         return;
                       case EventType::Daily: return Buy();
                       case EventType::Buff:
                         PurchaseDetailDialog::DoModal(_shopID, {this, &ShopSpecialData::Buy}, m_buffPackBuy);
                         return;
                       default:
                         MessageDialog::DoModal(Etc("ShopPurchaseUi", PriceText()), "", BtnType::OkCancel,
                                                {this, &ShopSpecialData::Buy});
                         return;
                     }
                   }});
}

void ShopSpecialData::Buy() {
  if (!m_shopInfo || m_shopInfo->payType != ShopItemTable::PayType::Item) return;
  // Money is checked before any request goes out. Holding exactly 800 for a price of 800 is
  // enough; with less, the player is offered the resource tab and nothing is sent.
  if (MoneyOf(m_shopInfo->payItem) < m_shopItemPrice) return OfferShop("popupBoxBuySkin");
  Loading::Instance().Show(LoadingType::Data);
  // The request carries no price, only the flags for the sale and the guild buff.
  GameServer().RequestItemBuy(
      {.shopId = _shopID, .applySale = UserData().userEvent.SaleItemCheck(_shopID), .applyBuff = m_guildBuff},
      {this, &ShopSpecialData::OnItemBuy});
}

void ShopSpecialData::OnItemBuy(const Response<protocol::SC_SHOP_BUY_ITEM>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  // ItemRefresh calls the refresh hooks of this class, so nothing more is redrawn here.
  ItemRefresh(response.reply);
}

}  // namespace orvane::lobby
