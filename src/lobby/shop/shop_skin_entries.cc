/*
 * Draws two kinds of skin entry, the wide banner and the small card, both of which lead to the
 * skin room when tapped. Each remembers the skin it was last given and repeats the table lookups
 * and pictures only when that changes, while the part that depends on the account or the clock is
 * worked out on each call. An event skin is tied to a timed offer, found through the shop row that
 * sells it. The banner counts down to the offer's end in a routine and then hides itself; the card
 * judges the offer only at the moment it is filled.
 */
#include "lobby/shop/shop_skin_entries.h"

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "lobby/shop/shop_common.h"
#include "lobby/skinroom/skin_room_entry.h"
#include "tables/data_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/shop_item_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::lobby {
namespace {

// The title gets 290 - 36 = 254, the width left inside the padding of 18 on both sides.
constexpr float kSkinWidth = 290;

/// The offer that sells a skin for a time; null for a skin that is not on such an offer.
EventInfoEventShopPtr EventOfferOf(const tables::CharacterSkin& skin) {
  // Works in two steps: the shop row whose buy item is the skinid, then the event shop with that
  // row's shopId. Either step can come up empty, so callers have to test for null.
  const tables::ShopList* row = Tables().shopItemTable().FindItemBuyItemID(skin.skinid);
  return row ? UserData().userEvent.FindEventShop(row->shopId) : nullptr;
}

}  // namespace

void ShopSkinBannerData::Build(theme::Kit& ui) {
  ui.Root().Name("SkinBannerItem");
  ui::Item banner = ui.Panel().Width(kWidth).Height(300).Padding(20).Gap(12);
  // SkinID is read at the tap, not when the banner is built, so the handler serves whatever skin
  // SetData gave last.
  banner.OnClick(this, [this] { OpenSkinRoom(SkinID, SceneType::Lobby); }).Holds([&] {
    bannerImage = ui.Icon(200);
    bannerText = ui.Label(theme::kHeading).OneLine();
  });
  // The label's mark stands before the hourglass, as on the timed offers, rather than behind the text.
  TimeActive = ui.Row().Gap(6).Anchor(ui::kTopRight, -16, -16).Hidden().Holds([&] {
    TimeLabelImage = ui.Icon(26);
    // Both marks share one place, and UrgencyLook switches between them.
    TimeIconActive = ui.Stack().Holds([&] {
      TimeIdleEffect = ui.Emoji("⏳", 30);
      TimeLimitEffect = ui.Emoji("⌛", 30).With<theme::Pulse>().Hidden();
    });
    TimeText = ui.Label(theme::kOutlined).OneLine();
  });
}

void ShopSkinBannerData::SetData(uint32_t skinID) {
  // SkinID starts at 0, so a first call with 0 looks nothing up, and the missing skin row ends the
  // method below.
  if (skinID != SkinID) {
    SkinID = skinID;
    _shopSkinBannerList = Tables().shopItemTable().FindShopSkinBannerData(skinID);
    _characterSkin = Tables().characterSkinTable().FindCharacterSkin(skinID);
    node()->name = "SkinBanner" + std::to_string(skinID);
    if (_shopSkinBannerList) {
      bannerImage->SetSprite(SpriteOf(_shopSkinBannerList->shopAtlasName, _shopSkinBannerList->shopImageNameInAtlas));
    }
    bannerText->SetText(_characterSkin ? HeroText(_characterSkin->nameAlias) : std::string());
  }
  // Runs for an unchanged skin too, since OnDisabled stops the countdown and another SetData is
  // what starts it again. Stopping first keeps two countdowns from writing to the same label.
  StopRoutines();
  TimeActive->SetActive(false);
  if (!_characterSkin || !_characterSkin->isEvent) return;
  // An event skin without an offer keeps its banner, with no countdown.
  if (const EventInfoEventShopPtr offer = EventOfferOf(*_characterSkin)) StartRoutine(BannerCountdown(offer->EndTime));
}

// Goes round once a second until the time or its text runs out. The look lives in the routine, so
// its underADay mark is kept from one round to the next.
Routine ShopSkinBannerData::BannerCountdown(int64_t endTime) {
  UrgencyLook look{.label = TimeLabelImage, .calm = TimeIdleEffect, .urgent = TimeLimitEffect};
  for (std::string text; GetRemainCoolTicks(endTime) > 0 && !(text = GetRemainTimeText(endTime, 1)).empty();) {
    // The row is revealed in the first round that has a text, so an offer already over does not
    // flash an empty timer.
    if (!TimeActive->activeSelf()) {
      TimeActive->SetActive(true);
      TimeIconActive->SetActive(true);
      look.Start();
    }
    look.Update(GetRemainCoolTicks(endTime));
    TimeText->SetText(text);
    co_await Seconds(1);
  }
  TimeActive->SetActive(false);
  look.Hide();
  // The whole banner goes at the end, not just the timer. An offer already past its end gets here
  // without a single round.
  SetActive(false);
}

void ShopSkinData::Build(theme::Kit& ui) {
  ui.Root().Name("SkinCharacterItem");
  ui::Item card = ui.Panel().Width(kSkinWidth).Padding(18).Gap(10).AlignItems(ui::Align::Center);
  card.OnClick(this, &ShopSkinData::OnClick).Holds([&] {
    ui.Stack().Height(190).Holds([&] {
      mainImage = ui.Icon(180);
      EventTitleActive = ui.Tag(Etc("ShopEventSkinLabel"), theme::kOtherColor).Anchor(ui::kTopLeft).Hidden();
    });
    titleText = ui.Label(theme::kStrong).OneLine().Width(kSkinWidth - 36);
    // The price button and the status text share this stack; SetItem and ShowStatus show one and
    // hide the other.
    ui.Stack().Height(theme::kControlHeight).Holds([&] {
      priceActive = ui.Button(theme::kGain.box,
                              [&] {
                                priceIcon = ui.Icon(36, SpriteOf("Reward", "icon_gem"));
                                priceText = ui.Label(theme::kGain.text).OneLine();
                              })
                        .Name("SkinPrice")
                        .Gap(6)
                        .Padding(18, 0)
                        .OnClick(this, &ShopSkinData::OnClick);
      contentText = ui.Label(theme::kSmall).OneLine();
    });
  });
}

void ShopSkinData::SetItem(const tables::CharacterSkin* skin) {
  if (!skin) return;
  // The fixed parts are redone only for another skin. The status below is worked out each time,
  // because the collection and the offers can change while the skin stays the same.
  if (skin != CharacterSkin) {
    CharacterSkin = skin;
    node()->name = "Skin" + std::to_string(skin->skinid);
    _shopList = Tables().shopItemTable().FindItemBuyItemID(skin->skinid);
    mainImage->SetSprite(SpriteOf(skin->atlasName, skin->portraitNameInAtlas));
    titleText->SetText(HeroText(skin->nameAlias));
    EventTitleActive->SetActive(skin->isEvent);
  }
  const UserCollection& collection = MyCollection();
  const UserCharacterItemPtr hero = collection.FindCharacterItemWithID(skin->characterid);
  // The order of the tests decides the text: a missing hero, or one with a grade below 1, comes
  // before ownership of the skin, and ownership before the sale.
  if (!hero || hero->grade < 1) return ShowStatus("MainMenuCollectionCardDeckCardInfoButtonNotGet");
  if (collection.FindCharacterSkinCheck(skin->characterid, skin->skinid)) return ShowStatus("Skinroom_Button_Owned");
  const EventInfoEventShopPtr offer = skin->isEvent ? EventOfferOf(*skin) : nullptr;
  // A plain skin needs only a shop row. An event skin also needs an offer that has not ended: with
  // a row but an EndTime in the past it reads as not for sale. Past this test _shopList is known
  // not to be null.
  const bool forSale = _shopList && (!skin->isEvent || (offer && !IsTimeCoolEnded(offer->EndTime)));
  if (!forSale) return ShowStatus("UiTextBuyNone");
  // Skins are sold for gold as well as gems.
  const tables::ItemList* payItem = Tables().iteminfoTable().FindItem(_shopList->payItem);
  // A pay item that is missing or of another type shows the gem icon.
  const bool isGold = payItem && payItem->type == tables::ItemType::Gold;
  priceIcon->SetSprite(SpriteOf("Reward", isGold ? "icon_gold" : "icon_gem"));
  priceText->SetText(Etc(_shopList->priceAlias));
  priceActive->SetActive(true);
  contentText->SetActive(false);
}

void ShopSkinData::OnClick() {
  // A card that has not been filled yet has no skin and ignores the tap.
  if (CharacterSkin) OpenSkinRoom(CharacterSkin->skinid, SceneType::Lobby);
}

void ShopSkinData::ShowStatus(const char* key) {
  contentText->SetText(Etc(key));
  contentText->SetActive(true);
  priceActive->SetActive(false);
}

}  // namespace orvane::lobby
