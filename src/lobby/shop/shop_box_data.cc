/*
 * Runs one chest card from its table row to its purchase. SetItem settles price, kind and limit,
 * then TimerCheck picks the end of the wait, BoxOpenData draws the open or closed state and a
 * routine counts down until the chest opens. A tap passes through OnClick and RequestBuyItem to
 * the server, and OnItemBuy applies the reply and enters again at TimerCheck. Price and limit must
 * be renewed before TimerCheck, because the drawn state depends on them. While m_timeLoopCheck is
 * set, TimerCheck does nothing, so whoever wants a new countdown clears it first.
 */
#include "lobby/shop/shop_box_data.h"

#include "client/account/client_data.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "lobby/rewards/flourishes.h"
#include "lobby/shell/lobby.h"
#include "lobby/shop/shop_common.h"
#include "tables/data_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/shop_item_table.h"

namespace orvane::lobby {
namespace {

using tables::ItemInfoTable;
using tables::ShopItemTable;

constexpr int32_t kFreeChestReminder = 0;
constexpr uint8_t kFreeChestSlot = 1;
constexpr uint8_t kGoldChestSlot = 6;
constexpr uint8_t kGemChestSlot = 7;
constexpr Color kClosedGlow{0.47058824f, 0.47058824f, 0.47058824f, 1};
constexpr float kWidth = 330;
constexpr float kRecheckSeconds = 1;

}  // namespace

void ShopBoxData::Build(theme::Kit& ui) {
  ui.Root().Name("ShopBox");
  ui::Item card = ui.Panel().Width(kWidth).Padding(20, 22).Gap(10).AlignItems(ui::Align::Center);
  // The whole card takes taps as well as the price button, so OnClick has to check for itself
  // whether the chest is open.
  card.OnClick(this, &ShopBoxData::OnClick).Holds([&] {
    boxName = ui.Label(theme::kHeading).OneLine().Width(kWidth - 40);
    ui.Stack().Height(210).Holds([&] {
      glowColor.push_back(ui.Image().Size(200).Background(theme::Solid(kWhite, theme::kFullyRound)).Alpha(0.15f));
      openGlow = AddHalo(ui, 240, ColorOf(tables::ColorTable::ColorEnum::SHOP_TIME_CHEST_BOX_EFFECT_GLOW_COLOR));
      effectColor.push_back(ui.Image().Size(170).Background(theme::Solid(kWhite, theme::kFullyRound)).Alpha(0.2f));
      boxImage = ui.Icon(170);
      tweenAnim = boxImage->node()->Add<theme::Pulse>();
    });
    ui.Row().Gap(8).Height(40).Holds([&] {
      timeIconImage = ui.Emoji("⏳", 30);
      boxTime = ui.Label(theme::kStrong).OneLine().MaxWidth(kWidth - 80);
    });
    ui::Item buy = ui.PriceButton().Name("BuyChest").Width(kWidth - 60).Into(price);
    buy.OnClick(this, &ShopBoxData::OnClick);
    costImage = price->icon;
  });
  noticeShopBox = ui.Badge().Anchor(ui::kTopRight, -6, -6);
  GuildBuffBadge = ui.Tag(Etc("ShopGuildBuffLabel"), theme::kHealthColor).Anchor(ui::kTopLeft, 12, -12).Hidden();
}

void ShopBoxData::OnEnabled() {
  // The id is 0 until SetItem has run. After that, the countdown that OnDisabled stopped has to be
  // started again, which needs the flag cleared.
  if (m_shopID == 0) return;
  m_timeLoopCheck = false;
  TimerCheck();
}

void ShopBoxData::SetItem(const tables::ShopList& row) {
  m_shopData = &row;
  m_shopID = row.shopId;
  node()->name = "ShopBox" + std::to_string(m_shopID);
  m_guildBuffBuyLimitCount = 0;

  const ItemInfoTable& items = Tables().iteminfoTable();
  ItemInfoTable::GuildBuffType buffType = ItemInfoTable::GuildBuffType::None;
  // A cool-down chest looks for one fixed kind of guild buff; other chests find theirs by shop id.
  // The badge and the extra purchases appear only if the player's guild has that buff.
  if (row.shopType == ShopItemTable::ShopType::Cooltime) {
    buffType = ItemInfoTable::GuildBuffType::GfShopTimeBox;
  } else if (const tables::BuffList* buffItem = items.FindGuildBuffItem(m_shopID)) {
    buffType = buffItem->buffCategory;
  }
  const tables::BuffList* buff =
      buffType == ItemInfoTable::GuildBuffType::None ? nullptr : UserData().userGuild.GuildBuffItem(buffType);
  if (buff) m_guildBuffBuyLimitCount = buff->effectValue;
  m_guildBuff = buff != nullptr;
  GuildBuffBadge->SetActive(m_guildBuff);

  boxName->SetText(Etc(row.nameAlias));
  boxImage->SetSprite(SpriteOf(row.shopAtlasName, row.shopImageNameInAtlas));
  noticeShopBox->SetActive(false);

  const tables::ItemList* payItem = items.FindItem(row.payItem);
  // A pay item without a row counts as gold.
  const bool gems = payItem && payItem->type == ItemInfoTable::ItemType::Cash;
  m_boxType = gems ? BoxType::Gem : BoxType::Gold;
  m_costIcon = SpriteOf("Reward", gems ? "icon_gem" : "icon_gold");

  UpdatePrice();
  // A price below 1 overrides the currency and makes the chest free. This must be settled before
  // BoxBuyFull, which passes over free chests.
  if (_price < 1) {
    m_boxType = BoxType::Free;
    costImage->SetActive(false);
  } else {
    costImage->SetActive(true);
    costImage->SetSprite(m_costIcon);
  }
  BoxBuyFull();
  TimerCheck();
}

// Renews only the number and its text; the chest's kind and cost icon stay as SetItem chose them.
void ShopBoxData::UpdatePrice() {
  _price = UserData().userEvent.GetShopGachaCost(m_shopID);
  price->label->SetText(_price < 1 ? Etc("Free") : ToText(_price, "N0"));
}

// The limit holds for paid chests only; a free one is held back by its cool-down instead.
void ShopBoxData::BoxBuyFull() {
  if (m_boxType == BoxType::Free) return;
  m_boxFullBuy = BuyLimitReached(*m_shopData, m_guildBuffBuyLimitCount);
}

void ShopBoxData::TimerCheck() {
  if (m_timeLoopCheck) return;
  UserEvent& events = UserData().userEvent;
  // Zero stands for no wait and remains for a paid chest below its limit and for a free one
  // without a cool-down entry.
  m_boxTime = 0;
  if (m_boxType == BoxType::Free) {
    if (const auto coolTime = events.FindCoolTimeItem(m_shopID)) {
      m_boxTime = coolTime->cooltime;
      m_timeLoopCheck = true;
    }
  } else if (m_boxFullBuy) {
    // A chest that is bought out waits for the half-daily reset shared by the shop.
    m_boxTime = events.HalfDailyShopResetTime;
    m_timeLoopCheck = true;
  }
  BoxOpenData();
  BoxOpenTimer();
}

// Works out the open state from the cool-down or the limit and draws everything that hangs on it.
// It starts no countdown, so the routines can call it without restarting themselves.
void ShopBoxData::BoxOpenData() {
  if (m_boxType == BoxType::Free) {
    const bool freeNow = IsTimeCoolEnded(m_boxTime);
    noticeShopBox->SetActive(freeNow);
    m_boxOpen = freeNow ? BoxOpen::Open : BoxOpen::Close;
  } else {
    m_boxOpen = m_boxFullBuy ? BoxOpen::Close : BoxOpen::Open;
  }
  // Reads m_boxOpen, so it has to follow the lines that set it.
  EffectSetData();

  const bool open = m_boxOpen == BoxOpen::Open;
  price->Get<ui::Button>()->SetInteractable(open);
  tweenAnim->SetEnabled(open);
  openGlow->SetActive(open);
  timeIconImage->SetActive(!open);
  if (!open) {
    // Stands in until the countdown routine writes the time left over it.
    boxTime->SetText(Etc("MsgTimeRenewDesc"));
    return;
  }
  if (m_boxType == BoxType::Free) {
    boxTime->SetText(Etc("MainMenuSlotOpen"));
    if (Lobby* lobby = Lobby::Current()) lobby->NoticeUIInit();
    return;
  }
  const auto counter = UserData().userEvent.FindBuyList(m_shopData->buyLimitCategory);
  const int32_t allowed = m_shopData->buyLimit + m_guildBuffBuyLimitCount;
  // No counter means nothing bought yet. With a limit of 5, 2 more from the guild and 3 bought, 7
  // - 3 = 4 are left, shown in green as "4/5", since the second number is the row's own limit.
  const int32_t left = counter ? allowed - counter->counter : allowed;
  const std::string number =
      m_guildBuffBuyLimitCount > 0 ? "<color=#77E333>" + std::to_string(left) + "</color>" : std::to_string(left);
  boxTime->SetText(Etc("MainMenuSlotOpen") + " " + number + "/" + std::to_string(m_shopData->buyLimit));
}

void ShopBoxData::EffectSetData() {
  const bool open = m_boxOpen == BoxOpen::Open;
  for (const Ref<ui::Image>& glow : glowColor) {
    glow->SetActive(!open);
    glow->SetColor(kClosedGlow);
  }
  for (size_t index = 0; index < effectColor.size(); ++index) {
    const Ref<ui::Image>& effect = effectColor[index];
    if (open) {
      effect->SetActive(true);
      effect->SetColor(ToColor(Tables().colorTable().GetColorFromTable(m_shopData->color)));
    } else {
      // A closed chest keeps only its first effect, in grey.
      effect->SetActive(index == 0);
      effect->SetColor(ColorOf(tables::ColorTable::ColorEnum::SHOP_CHEST_BOX_GRAY_COLOR));
    }
  }
  boxImage->SetGrey(open ? 0.0f : 1.0f);
}

void ShopBoxData::BoxOpenTimer() {
  // Stops the earlier countdown first, so that two never write to the same label.
  StopRoutines();
  StartRoutine(BoxOpenTime());
}

Routine ShopBoxData::BoxOpenTime() {
  while (true) {
    const std::string text = GetRemainTimeText(m_boxTime, 1);
    // An empty text marks the end of the wait.
    if (text.empty()) break;
    boxTime->SetText(text);
    co_await Seconds(1);
  }
  // BoxOpenData takes a fresh look at the clock or the limit. Only a paid chest that is bought out
  // needs more, as the end of its countdown does not yet lower its counter.
  if (m_boxType == BoxType::Free || !m_boxFullBuy) {
    m_boxOpen = BoxOpen::Open;
    BoxOpenData();
    co_return;
  }
  co_await AwaitCounterReset();
}

Routine ShopBoxData::AwaitCounterReset() {
  while (true) {
    // Price and limit are read again on each round, since both come from the purchase data that
    // the sync renews. The routine ends as soon as the limit is no longer reached.
    UpdatePrice();
    BoxBuyFull();
    BoxOpenData();
    if (!m_boxFullBuy) co_return;
    co_await Seconds(kRecheckSeconds);
  }
}

std::string ShopBoxData::PriceText() const {
  if (m_shopData->payType != ShopItemTable::PayType::Item) return {};
  return Format("{0} {1}", _price, PayItemName(m_shopData->payItem));
}

void ShopBoxData::OnClick() {
  AfterTap(*this, {this, [this] {
                     // Checked after the tap's short wait, so the state at that moment counts. A
                     // free chest then skips the question.
                     if (m_boxOpen == BoxOpen::Close) return;
                     if (m_boxType == BoxType::Free) return RequestBuyItem();
                     MessageDialog::DoModal(Etc("ShopPurchaseUi", PriceText()), "", BtnType::OkCancel,
                                            {this, &ShopBoxData::RequestBuyItem});
                   }});
}

void ShopBoxData::RequestBuyItem() {
  // Too little money leads to the shop's resource tab instead of a request. A free chest passes,
  // as its price is below 1.
  if (MoneyOf(m_shopData->payItem) < _price) return OfferShop("popupBoxBuySkin");
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestItemBuy(
      {.shopId = m_shopID, .applySale = UserData().userEvent.SaleItemCheck(m_shopID), .applyBuff = m_guildBuff},
      {this, &ShopBoxData::OnItemBuy});
}

void ShopBoxData::OnItemBuy(const Response<protocol::SC_SHOP_BUY_ITEM>& response) {
  // The overlay goes before the result is looked at, so a failed purchase does not leave it up.
  Loading::Instance().Hide();
  if (!response.ok()) return;
  const protocol::SC_SHOP_BUY_ITEM& reply = response.reply;
  ClientData::Instance().resourceEffect = false;
  // Money, counter and cool-down are stored before the lobby and this card are redrawn from them.
  UserData().moneyData.ApplyData(reply.coin, reply.cash);
  UserEvent& events = UserData().userEvent;
  events.ApplyProtocol(reply.buyInfo);
  events.ApplyProtocol(reply.cooltimeInfo);
  if (Lobby* lobby = Lobby::Current()) lobby->RefreshViewModel();

  // The slot tells the opening scene which chest it shows: 1 for free, 6 for gold, 7 for gems.
  uint8_t slot = m_boxType == BoxType::Gem ? kGemChestSlot : kGoldChestSlot;
  if (m_boxType == BoxType::Free) {
    slot = kFreeChestSlot;
    // Sets the device's reminder for the moment at which the new cool-down ends.
    MainController::Instance().SetLocalNotification(
        kFreeChestReminder, Etc("DeviceAlramMessagePossibleOpenFreeChestTitle"),
        Etc("DeviceAlramMessagePossibleOpenFreeChest"), reply.cooltimeInfo.cooltime);
    if (Lobby* lobby = Lobby::Current()) lobby->NoticeUIInit();
  }
  // A hidden card starts no countdown here; OnEnabled does so when it is shown again.
  if (active()) {
    m_timeLoopCheck = false;
    UpdatePrice();
    BoxBuyFull();
    TimerCheck();
  }
  // Without a gacha id there is nothing to open, and the player stays in the lobby.
  if (reply.gachaId == 0) return;
  // The reply is stored before the scene changes.
  ClientData::Instance().ShopItemDataSet(reply);
  OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
  scenes.destroySceneOnChange = false;
  scenes.ChangeScene(SceneType::BoxOpen,
                     std::make_shared<OrvaneBoxOpenSceneData>(reply.gachaId, slot, LobbySceneOpenType::Normal));
}

}  // namespace orvane::lobby
