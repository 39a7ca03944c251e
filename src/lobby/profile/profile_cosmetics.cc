/*
 * Draws and runs the dice skin and emoticon pack pages with one page class and one cell class,
 * which branch on the kind. Enabling a page sorts its ids and fills the list; each cell then finds
 * its page above it, takes its id by index and draws itself from the tables and the user data. A
 * tap asks the server to put an owned item on the dialog's hero, while the buy button leads
 * through a question and a balance check to a purchase. Replies are written to the user data
 * before the page is redrawn.
 */
#include "client/account/account_sprites.h"
#include "client/account/account_texts.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "lobby/profile/profile_info_change.h"
#include "lobby/shell/lobby.h"
#include "lobby/shop/shop_common.h"
#include "tables/data_table.h"
#include "tables/events/event_mode_table.h"
#include "tables/lobby/dice_table.h"
#include "tables/lobby/emoticon_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/shop_item_table.h"

namespace orvane::lobby {
namespace {

using CosmeticKind = ProfileCosmeticChange::Kind;
using tables::ItemInfoTable;
using tables::ItemList;

constexpr int32_t kPackIcons = 3;

bool HasCosmetic(CosmeticKind kind, uint32_t id) {
  return kind == CosmeticKind::DiceSkin ? UserData().UserDiceSkin.HasSkin(id) : UserData().UserEmoticon.HasPack(id);
}

int32_t NewSaleOf(CosmeticKind kind, uint32_t id) {
  if (kind == CosmeticKind::DiceSkin) {
    const tables::DiceSkin* skin = Tables().diceTable().FindDiceSkin(id);
    return skin ? skin->newSale : 0;
  }
  const tables::EmoticonInfo* pack = Tables().emotionTable().GetEmoticonInfo(id);
  return pack ? pack->newSale : 0;
}

uint32_t ShopIdOf(CosmeticKind kind, uint32_t id) {
  if (kind == CosmeticKind::DiceSkin) {
    const tables::DiceSkin* skin = Tables().diceTable().FindDiceSkin(id);
    return skin ? skin->Shopid : 0;
  }
  const tables::EmoticonInfo* pack = Tables().emotionTable().GetEmoticonInfo(id);
  return pack ? pack->shopId : 0;
}

const ItemList* PayItemOf(const tables::ShopList& row) { return Tables().iteminfoTable().FindItem(row.payItem); }

}  // namespace

std::vector<uint32_t> ProfileCosmeticChange::SortedIds(CosmeticKind kind) {
  std::vector<uint32_t> ids =
      kind == CosmeticKind::DiceSkin ? Tables().diceTable().GetSkinIDs() : Tables().emotionTable().GetPackIDs();
  // By a key rather than by pairs, which would not be an order once `newSale` exceeds 1: new ones for sale first, then
  // the owned ones, then the rest by falling `newSale`; the larger id first within each.
  StableSortBy(ids, [kind](uint32_t id) {
    const bool owned = HasCosmetic(kind, id);
    const int32_t newSale = NewSaleOf(kind, id);
    const int group = owned ? 1 : newSale == 1 ? 0 : 2;
    // With 5 owned, 7 unowned at newSale 1, 3 at 2 and 9 at 0, the keys are (1, 0, -5), (0, -1,
    // -7), (2, -2, -3) and (2, 0, -9), so the order is 7, 5, 3, 9. The id is widened before it is
    // negated, since negating a uint32_t wraps round instead of going below zero.
    return std::tuple(group, owned ? 0 : -newSale, -static_cast<int64_t>(id));
  });
  return ids;
}

void ProfileCosmeticChange::Build(theme::Kit& ui, ProfileInfoChange& dialog, CosmeticKind kind) {
  m_dialog = &dialog;
  m_kind = kind;
  ui.Root().Name(kind == CosmeticKind::DiceSkin ? "ProfileDiceSkins" : "ProfileEmoticons").Fill();
  const char* path =
      kind == CosmeticKind::DiceSkin ? ProfileCosmeticItem::kDiceSkinPath : ProfileCosmeticItem::kEmoticonPath;
  m_list = ui.Rows(FindTemplate(path)).Name(kind == CosmeticKind::DiceSkin ? "DiceSkinList" : "EmoticonList").Fill();
  m_list->lanes = 2;
  m_list->gap = {theme::kGap, theme::kGap};
}

// The order is worked out only here, on enabling. Redraw keeps m_ids, so an item just bought stays
// at its place until the page is enabled again. The ids must be in place before the list is
// filled, as the cells read them through IdAt.
void ProfileCosmeticChange::OnEnabled() {
  m_ids = SortedIds(m_kind);
  m_list->SetCount(Count(m_ids));
  m_list->Refill();
}

// Gives 0 outside the list; the test for a negative index comes before the cast, which would turn
// it into a huge position.
uint32_t ProfileCosmeticChange::IdAt(int index) const {
  return index >= 0 && index < Count(m_ids) ? m_ids[static_cast<size_t>(index)] : 0;
}

void ProfileCosmeticItem::Build(theme::Kit& ui) {
  ui.Root().Name("ProfileCosmeticItem").Height(230);
  ui.Well([&] {
      ui.Stack().Size(170).Holds([&] {
        _icon = ui.Image().Size(150);
        ui.Row().Anchor(ui::kBottom).Gap(4).Holds([&] {
          for (int32_t index = 0; index < kPackIcons; ++index) ui.Icon(48).Into(_icons);
        });
        _newSale = ui.Tag(Etc("CollectionLabelTextNew"), theme::kOtherColor).Anchor(ui::kTopLeft).Hidden();
        m_purchaseEffect = ui.Emoji("🎉", 80).Hidden();
      });
      ui.Column().Grow().Gap(4).Holds([&] {
        _name = ui.Label(theme::Left(theme::kHeading)).OneLine();
        _explain = ui.Label(theme::TopLeft(theme::kSmall));
      });
      ui.Column().Gap(8).AlignItems(ui::Align::Center).Holds([&] {
        // With a hero to wear it, an owned one is a box to tick; without one it only says that it is owned.
        ui.Stack().Holds([&] {
          _checkOffBox = ui.Emoji("⬜", 54).Name("CosmeticBox").Hidden();
          _checkOn = ui.Emoji("✅", 54).Name("CosmeticChosen").Hidden();
        });
        _checkOff = ui.Tag(Etc("ProfileCosmeticOwned"), theme::kOwnColor).Name("CosmeticOwned").Hidden();
        _buy = ui.Button(theme::kGain.box,
                         [&] {
                           _priceIcon = ui.Icon(34);
                           _priceValue = ui.Label(theme::kGain.text).OneLine();
                         })
                   .Name("BuyCosmetic")
                   .Height(theme::kControlHeight)
                   .Gap(8)
                   .Padding(20, 0)
                   .OnClick(this, &ProfileCosmeticItem::OnClickBuy);
      });
    })
      .Fill()
      .OnClick(this, &ProfileCosmeticItem::OnClick);
}

bool ProfileCosmeticItem::Has() const { return HasCosmetic(m_page->kind(), m_id); }

uint32_t ProfileCosmeticItem::Selected() const {
  return m_page->kind() == CosmeticKind::DiceSkin ? UserData().UserDiceSkin.SelectedID
                                                  : UserData().UserEmoticon.SelectedPackID;
}

// The list reuses its cells, so what the last item left behind has to be switched on or off again
// here. Without a page above it the cell is left as it is, which is why OnClick and RequestBuy
// check m_page.
void ProfileCosmeticItem::SetItem(int index) {
  m_page = node()->FindAbove<ProfileCosmeticChange>();
  if (!m_page) return;
  m_id = m_page->IdAt(index);
  const CosmeticKind kind = m_page->kind();
  node()->name = (kind == CosmeticKind::DiceSkin ? "DiceSkin" : "Emoticon") + std::to_string(m_id);
  const bool owned = Has();
  // A burst started by an earlier purchase must not carry over to the item drawn now.
  m_purchaseEffect->SetActive(false);
  _newSale->SetActive(!owned && NewSaleOf(kind, m_id) == 1);
  // Kept for the buy handlers, which act on the shop row of the item drawn last; they check it for
  // null.
  _shopData = Tables().shopItemTable().FindItem(ShopIdOf(kind, m_id));
  _canEquip = m_page->dialog().CharacterID != 0;
  // An unowned item keeps its button even without a shop row. Only the price on it is hidden then,
  // and a press brings up a message instead of a purchase.
  _buy->SetActive(!owned);
  const bool chosen = owned && _canEquip && Selected() == m_id;
  _checkOn->SetActive(chosen);
  _checkOff->SetActive(owned && !chosen);
  _checkOffBox->SetActive(owned && _canEquip);
  if (!owned && _shopData) {
    const ItemList* pay = PayItemOf(*_shopData);
    if (pay) _priceIcon->SetSprite(SpriteOf(pay->atlasName, pay->atlasImageName));
    _priceValue->SetText(Etc(_shopData->priceAlias));
  }
  _priceIcon->SetActive(!owned && _shopData);
  _priceValue->SetActive(!owned && _shopData);
  if (kind == CosmeticKind::DiceSkin) {
    const tables::DiceSkin* skin = Tables().diceTable().FindDiceSkin(m_id);
    _icon->SetActive(true);
    for (const Ref<ui::Image>& icon : _icons) icon->SetActive(false);
    if (!skin) return;
    _icon->SetSprite(SpriteOf(skin->AtlasName, skin->ImageNameInAtlas));
    _name->SetText(Etc(skin->NameAlias));
    std::string explain = Etc(skin->descAlias);
    const tables::EventModeTable* modes = Tables().eventModeTable();
    if (const tables::DiceSkinEffect* effect = modes ? modes->GetDiceSkinEffect(m_id) : nullptr) {
      explain += "\n" + Etc(effect->effectDesc, effect->turn, effect->rate);
    }
    _explain->SetText(explain);
    return;
  }
  const tables::EmoticonInfo* pack = Tables().emotionTable().GetEmoticonInfo(m_id);
  _name->SetText(pack ? Etc(pack->name) : "");
  _explain->SetText("");
  const std::vector<uint32_t> emoticons = Tables().emotionTable().GetPackEmoticonIDs(m_id);
  _icon->SetActive(!emoticons.empty());
  if (!emoticons.empty()) _icon->SetSprite(GetEmoticonSprite(emoticons.front()));
  for (size_t index = 0; index < _icons.size(); ++index) {
    // Slot index shows emoticon index + 1, as the first one is the large picture. For a pack of
    // three, slots 0 and 1 show the second and third, and slot 2 is hidden because 3 < 3 fails.
    // Adding to index rather than subtracting from size() keeps an empty pack from wrapping below
    // zero.
    const bool shown = index + 1 < emoticons.size();
    _icons[index]->SetActive(shown);
    if (shown) _icons[index]->SetSprite(GetEmoticonSprite(emoticons[index + 1]));
  }
}

// Nothing is sent for an item that is unowned or already worn, or when the dialog was opened
// without a hero.
void ProfileCosmeticItem::OnClick() {
  if (!m_page || !_canEquip || !Has() || Selected() == m_id) return;
  PlaySFX("ButtonClick_2");
  Loading::Instance().Show(LoadingType::Data);
  const uint32_t hero = m_page->dialog().CharacterID;
  if (m_page->kind() == CosmeticKind::DiceSkin) {
    GameServer().RequestSelectDiceSkin({hero, m_id}, {this, [this](const Response<protocol::SC_DICESKIN_SELECT>& r) {
                                                        // The loading cover comes off before the result is
                                                        // checked, so a refusal does not leave it up; the
                                                        // choice then stays as it was.
                                                        Loading::Instance().Hide();
                                                        if (r.ok()) OnSelected(r.reply.diceSkinId);
                                                      }});
    return;
  }
  GameServer().RequestSelectEmoticon({hero, m_id}, {this, [this](const Response<protocol::SC_EMOTICON_SELECT>& r) {
                                                      Loading::Instance().Hide();
                                                      if (r.ok()) OnSelected(r.reply.emoticonId);
                                                    }});
}

// Works with the id from the reply rather than m_id, because the cell may have been given another
// item while the request was under way.
void ProfileCosmeticItem::OnSelected(uint32_t chosen) {
  if (!m_page) return;
  const UserCharacterItemPtr hero = MyCollection().FindCharacterItemWithID(m_page->dialog().CharacterID);
  if (m_page->kind() == CosmeticKind::DiceSkin) {
    if (hero) hero->SelectDiceSkinID = chosen;
    UserData().UserDiceSkin.SelectSkin(chosen);
  } else {
    if (hero) hero->SelectEmoticonID = chosen;
    UserData().UserEmoticon.SelectPack(chosen);
  }
  // The whole page is redrawn, since the cell that wore the tick before has to lose it too.
  m_page->Redraw();
}

void ProfileCosmeticItem::OnClickBuy() {
  if (!_shopData) {
    MessageDialog::DoModal(Etc("PopupEmoticonShopBuyNone"), "");
    return;
  }
  const ItemList* pay = PayItemOf(*_shopData);
  const bool gems = pay && pay->type == ItemInfoTable::ItemType::Cash;
  const std::string price = Etc(gems ? "ShopPurchaseUseGemUi" : "ShopPurchaseUseGoldUi", Etc(_shopData->priceAlias));
  MessageDialog::DoModal(Etc("ShopPurchaseUi", price), "", BtnType::OkCancel, {this, &ProfileCosmeticItem::RequestBuy});
}

// Runs once the question is confirmed. The cell may have been redrawn since it was asked, so the
// row and the page are checked here and the price is read anew.
void ProfileCosmeticItem::RequestBuy() {
  if (!_shopData || !m_page) return;
  const ItemList* pay = PayItemOf(*_shopData);
  // Without a pay item the balance counts as 0, so a price above 0 is refused. Equal amounts pass:
  // a price of 300 is refused at 299 held and sent at 300.
  const int64_t held = pay ? UserData().moneyData.GetMoneyAmount(pay->type) : 0;
  if (WholePrice(_shopData->price) > held) {
    if (Lobby::Current()) {
      MessageDialog::DoModal(Etc("popupBoxBuySkin"), "", BtnType::OkCancel,
                             {this, [this] { m_page->dialog().SendToShop(); }});
    } else {
      MessageDialog::DoModal(Tables().GetErrorText(ToUnderlying(protocol::ErrorCode::SHOP_BUY_ITEM_SHORT_GOODS)), "");
    }
    return;
  }
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestItemBuy({.shopId = _shopData->shopId,
                               .applySale = UserData().userEvent.SaleItemCheck(_shopData->shopId),
                               .applyBuff = false},
                              {this, &ProfileCosmeticItem::OnBought});
}

void ProfileCosmeticItem::OnBought(const Response<protocol::SC_SHOP_BUY_ITEM>& response) {
  Loading::Instance().Hide();
  if (response.ok()) {
    const protocol::SC_SHOP_BUY_ITEM& reply = response.reply;
    // The balances are taken from the reply, not reckoned from the price, and then both the lobby
    // and the dialog are told to refresh.
    UserData().moneyData.ApplyData(reply.coin, reply.cash);
    UserData().userEvent.ApplyProtocol(reply.buyInfo);
    if (Lobby* lobby = Lobby::Current()) lobby->RefreshViewModel();
    if (m_page) m_page->dialog().UpdateMoneyData();
    std::string content;
    for (const protocol::REWARD_ITEM& item : reply.buyItemList) {
      content = content.empty() ? Format("{0} x{1}", ItemNameReturn(item.itemId), item.stack)
                                : Format(" {0} {1} x{2}", content, ItemNameReturn(item.itemId), item.stack);
    }
    // The burst waits for the callback of the sold box, as the redraw below goes through SetItem,
    // which hides it.
    ShowSoldBox(content, {this, [this] { m_purchaseEffect->SetActive(true); }});
  }
  if (m_page) m_page->Redraw();
}

}  // namespace orvane::lobby
