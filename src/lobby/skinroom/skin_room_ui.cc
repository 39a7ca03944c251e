/*
 * Puts a hero's skins on a carousel and sells the one it rests on. `Init` takes the spawn callback
 * and the scene that the handlers use, so it has to run first. The carousel reports through
 * `OnSkinItemSelected`, which spawns the model and lets `SkinTextChange` refresh name, bonus,
 * price and sale countdown, while the hero arrows take the same path without an item.
 * `SkinTextChange` sets `m_charSkin` and `m_shopRow` as a pair, and the purchase reads them:
 * `OnClick` checks, `Buy` sends the request and `OnSkinBuy` applies the reply.
 */
#include "lobby/skinroom/skin_room_ui.h"

#include "client/account/client_data.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "core/lists.h"
#include "engine/ui/canvas.h"
#include "lobby/selection/choices.h"
#include "lobby/shop/shop_common.h"
#include "lobby/skinroom/skin_room_scene.h"
#include "match/hud/widgets/slots.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/shop_item_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::lobby {
namespace {

using BtnType = MessageDialog::BtnType;
using PayType = tables::ShopItemTable::PayType;
using ItemType = tables::ItemInfoTable::ItemType;

constexpr BoxStyle kItemAtRest = theme::Edged(theme::kWell, theme::kEdgeColor);
constexpr BoxStyle kItemSelected = theme::Glowing(theme::Edged(theme::kOwnWell, theme::kActionColor, 4));
constexpr float kItemHeight = 250;
constexpr float kUnlockEffectSeconds = 1.2f;

// A hero of grade 0 counts as locked.
bool IsHeroUnlocked(uint32_t heroId) { return GradeOfHero(heroId) > 0; }

// The default skin comes with its hero and needs no entry in the collection. While the hero is
// locked, none of its skins counts as owned, whatever the collection holds.
bool IsSkinOwned(const tables::CharacterSkin& skin) {
  return IsHeroUnlocked(skin.characterid) &&
         (skin.isDefault || MyCollection().FindCharacterSkinCheck(skin.characterid, skin.skinid));
}

// The row is found by the item it sells, so the skin's id doubles as an item id here. Callers must
// expect null, for a skin that no row sells.
const tables::ShopList* ShopRowOf(const tables::CharacterSkin& skin) {
  return Tables().shopItemTable().FindItemBuyItemID(skin.skinid);
}

/// The time-limited offer that sells an event skin, while it runs.
int64_t EventSaleEnd(const tables::ShopList& row) {
  // 0 stands for no running sale, whether there is no offer for this row or its end has passed.
  // Callers compare with 0 and need not look at the clock again.
  const EventInfoEventShopPtr offer = UserData().userEvent.FindEventShop(row.shopId);
  return offer && !IsTimeCoolEnded(offer->EndTime) ? offer->EndTime : 0;
}

const tables::ItemList* PayItemOf(const tables::ShopList& row) {
  return Tables().iteminfoTable().FindItem(row.payItem);
}

// Any currency but cash gets the gold icon, and so does a row whose pay item is not in the table.
Sprite CurrencySprite(const tables::ShopList& row) {
  const tables::ItemList* item = PayItemOf(row);
  return SpriteOf("Reward", item && item->type == ItemType::Cash ? "icon_gem" : "icon_gold");
}

}  // namespace

void SkinRoomSkinUi::Build(theme::Kit& ui) {
  m_frame = ui.Root().Size(kWidth, kItemHeight).Background(kItemAtRest).Vertical().Padding(12).Gap(8);
  ui.Stack().Height(140).Holds([&] {
    SkinImage = ui.Icon(130);
    EventTitleActive = ui.Tag(Etc("ShopEventSkinLabel"), theme::kOtherColor).Anchor(ui::kTopLeft).Hidden();
    UnlockActive = ui.Emoji("🔒", 48).Name("lock").Anchor(ui::kTopRight).Hidden();
    UnlockEffectActive = ui.Emoji("✨", 120).Name("UnlockEffect").With<theme::PopIn>().Hidden();
  });
  SkinName = ui.Label(theme::kStrong).OneLine();
  BuyCompleteText = ui.Label(theme::Colored(theme::kSmall, theme::kHealthColor)).OneLine();
  BlackImageActive = ui.Scrim().Fill().Hidden();
}

// Also runs on an item already in use, after a purchase, so it resets the markers before choosing
// a state. It leaves the scrim off for an unlocked hero and does not touch the frame, which is why
// both callers follow it with `SetSelected`.
void SkinRoomSkinUi::InitData(SkinRoomUi& skinRoom, const tables::CharacterSkin& skin) {
  m_skinRoomUI = &skinRoom;
  characterSkin = &skin;
  m_skinID = skin.skinid;
  node()->name = "SkinItem" + std::to_string(skin.skinid);
  SkinImage->SetSprite(SpriteOf(skin.atlasName, skin.portraitNameInAtlas));
  SkinName->SetText(HeroText(skin.nameAlias));
  UnlockActive->SetActive(false);
  BlackImageActive->SetActive(false);
  UnlockEffectActive->SetActive(false);
  GreyOut(false);
  BuyCompleteText->SetActive(true);
  EventTitleActive->SetActive(skin.isEvent);

  // Kept for later: `SetSelected` and `UnlockItem` go by this value and do not ask for the hero's
  // grade again, so a hero unlocked in the meantime shows after the next `InitData`.
  m_charActive = IsHeroUnlocked(skin.characterid);
  if (!m_charActive) {
    BuyCompleteText->SetActive(false);
    UnlockActive->SetActive(true);
    BlackImageActive->SetActive(true);
    GreyOut(true);
    return;
  }
  // A skin for sale gets the lock but keeps its colours. Grey is kept for skins whose hero is
  // locked, which no purchase in this room can change.
  if (!IsSkinOwned(skin) && ShopRowOf(skin)) {
    UnlockActive->SetActive(true);
    BuyCompleteText->SetActive(false);
    return;
  }
  BuyCompleteText->SetText(Etc("Skinroom_Button_Owned"));
}

void SkinRoomSkinUi::SetSelected(bool selected) {
  // Dims the items beside the selected one. With a locked hero the scrim stays on the selected
  // item too, and the frame alone marks the selection.
  BlackImageActive->SetActive(!selected || !m_charActive);
  m_frame->panel = selected ? kItemSelected : kItemAtRest;
}

// Used once an event sale is over without a purchase, either when the skin is selected or when its
// countdown runs out in view.
void SkinRoomSkinUi::UnlockItem() {
  BuyCompleteText->SetActive(false);
  UnlockActive->SetActive(true);
  GreyOut(!m_charActive);
}

// A burst over the skin just bought, which then leaves its picture clear.
void SkinRoomSkinUi::UnlockEffect() {
  // Off and on again, so that the node is enabled afresh even while an earlier burst is still
  // showing.
  UnlockEffectActive->SetActive(false);
  UnlockEffectActive->SetActive(true);
  // The timer of an earlier burst must not outlive it: a burst restarted after 0.8 seconds would
  // otherwise be hidden by the old timer 0.4 seconds later.
  m_unlockEffectEnd.Stop();
  m_unlockEffectEnd = CallAfter(kUnlockEffectSeconds, {this, [this] { UnlockEffectActive->SetActive(false); }});
}

void SkinRoomSkinUi::GreyOut(bool isGrey) {
  SkinImage->SetGrey(isGrey ? 1 : 0);
  SkinImage->SetColor(isGrey ? kGrey : kWhite);
}

void SkinRoomSkinScroll::Build(theme::Kit& ui) {
  ui.Root().Size(1500, kItemHeight * 1.3f).Clip();
  // An area without size, from whose centre the items are laid out. Its origin is therefore the
  // place of item 0.
  panel = ui.Area().At(0, 0).Size(0);
}

// `buttonList` and `skinUIButton` must stay the same length and in the same order, because
// `minButtonNum` is counted in the first and used as an index into the second.
void SkinRoomSkinScroll::SetData(uint32_t defaultSkinId, SkinRoomUi& skinRoom,
                                 const std::vector<const tables::CharacterSkin*>& skins) {
  m_skinRoomUI = &skinRoom;
  InitDataBase();
  skinUIButton.clear();
  for (const tables::CharacterSkin* skin : skins) {
    auto* item = AssetManager::CreateObject<SkinRoomSkinUi>(SkinRoomSkinUi::kPath, panel);
    // Skipped before either list grows, so an item that could not be created leaves no hole in the
    // numbering.
    if (!item) continue;
    item->InitData(skinRoom, *skin);
    item->SetSelected(false);
    // Read before this item is added, which makes it the item's own index: with two items listed,
    // the third gets 2.
    if (defaultSkinId != 0 && skin->skinid == defaultSkinId) minButtonNum = Count(buttonList);
    auto& box = *item->Get<ui::Box>();
    // Items stand 220 + 36 = 256 apart, at 0, 256, 512 and so on.
    box.AnchorAt(ui::kCenter, {(SkinRoomSkinUi::kWidth + spacing) * static_cast<float>(buttonList.size()), 0});
    buttonList.emplace_back(&box);
    skinUIButton.emplace_back(item);
  }
  // Without items there is nothing to select, and the index below would be out of range. The skin
  // room hears nothing in that case.
  if (skinUIButton.empty()) return;
  skinUIButton[minButtonNum]->SetSelected(true);
  SetDataBase();
  // A carousel of one never moves, so it never comes to rest either.
  if (skinUIButton.size() == 1) SendMessageFromButton(0);
}

SkinRoomSkinUi* SkinRoomSkinScroll::FindItem(uint32_t skinId) const {
  const Ref<SkinRoomSkinUi>* item = FindIf(skinUIButton, [&](const auto& each) { return each->m_skinID == skinId; });
  return item ? item->Get() : nullptr;
}

// The highlight moves before the room is told. An index outside the list clears the highlight and
// reports nothing.
void SkinRoomSkinScroll::SendMessageFromButton(int buttonIndex) {
  for (int i = 0; i < Count(skinUIButton); ++i) skinUIButton[i]->SetSelected(i == buttonIndex);
  if (m_skinRoomUI && HasIndex(skinUIButton, buttonIndex)) m_skinRoomUI->OnSkinItemSelected(*skinUIButton[buttonIndex]);
}

void SkinRoomUi::Build(theme::Kit& ui) {
  ui.Root().Fill();
  ui.Button(Etc("ButtonInfoBack"), theme::kQuiet)
      .Name("Back")
      .Anchor(ui::kTopLeft, theme::kMargin, -theme::kMargin)
      .OnClick(this, &SkinRoomUi::BackButton);
  ui.Row().Gap(theme::kGap).Anchor(ui::kTopRight, -theme::kMargin, -theme::kMargin).Holds([&] {
    goldText = ui.CurrencyPill(SpriteOf("Reward", "icon_gold")).Name("Gold");
    gemText = ui.CurrencyPill(SpriteOf("Reward", "icon_gem")).Name("Gems");
  });
  ui.Column().Gap(theme::kGap).AlignItems(ui::Align::Start).Anchor(ui::kTopLeft, theme::kMargin, -150).Holds([&] {
    HeroNameText = ui.Label(theme::Left(theme::kTitle)).OneLine().Name("HeroName");
    skinAbilityUI = ui.Embed<match::SkinAbilityUI>();
  });
  ui.ArrowButton(false).Name("PreviousHero").Anchor(ui::kMidLeft, 420, 120).OnClick(this, [this] {
    CharacterChange(false);
  });
  ui.ArrowButton(true).Name("NextHero").Anchor(ui::kMidRight, -420, 120).OnClick(this, [this] {
    CharacterChange(true);
  });
  touchTransform = ui.Area().Name("TouchHero").Size(640, 560).Anchor(ui::kCenter, 0, 120);

  // Stays hidden until `CorEventSale` has a time to show, so no empty countdown appears.
  EventActive =
      ui.Panel(theme::kReadout).Padding(16, 8).Anchor(ui::kTopRight, -theme::kMargin, -150).Hidden().Holds([&] {
        ui.Row().Gap(10).Holds([&] {
          TimeLabelImage = ui.Image().Size(44);
          ui.Stack().Holds([&] {
            TimeIdleEffect = ui.Emoji("⏳", 34).Name("SaleCalm");
            TimeLimitEffect = ui.Emoji("⌛", 34).Name("SaleUrgent").With<theme::Pulse>().Hidden();
          });
          EventTimeText = ui.Label(theme::kStrong).OneLine().Name("EventTime");
        });
      });

  // The horizontal place is provisional: `Init` moves this column and the touch area under the
  // hero and keeps their heights.
  buttonTransform = ui.Column().Gap(10).Anchor(ui::kBottom, 0, kItemHeight * 1.3f + 24);
  ui.Within(*buttonTransform->node(), [&] {
    // Built without a currency picture, since that depends on the skin. `SkinTextChange` sets it
    // along with the price.
    ButtonActive = ui.PriceButton(Sprite(), theme::kAction).Name("BuySkin").OnClick(this, &SkinRoomUi::OnClick);
    skinPriceText = ButtonActive->Get<theme::Amount>();
    bottomCondition = ui.Panel(theme::kReadout).Padding(14, 8).Hidden().Holds([&] {
      bottomConditionText = ui.Label(theme::kStrong).OneLine().Name("Condition");
    });
  });
  scrollUIManager = ui.Embed<SkinRoomSkinScroll>().Anchor(ui::kBottom, 0, 20);
}

void SkinRoomUi::Init(uint32_t skinId, const Camera& worldCamera, Vec3 buttonPos, SpawnCallback charSpawn,
                      SkinRoomScene* skinRoomScene) {
  firstCharSpawn = true;
  m_charSpawn = std::move(charSpawn);
  m_skinRoomScene = skinRoomScene;

  // Under the hero, wherever the camera has put them.
  const ui::Canvas* canvas = node()->FindAbove<ui::Canvas>();
  const float width = canvas ? ui::Box::Of(*canvas->node()).size().x : 0;
  // Turns the viewport's 0 to 1 into an offset from the canvas centre: on a canvas 1920 wide, 0.6
  // gives 1152 - 960 = 192. Without a canvas it is 0, the centre.
  const float x = canvas ? worldCamera.WorldToViewport(buttonPos).x * width - width / 2 : 0;
  buttonTransform->AnchorAt(ui::kBottom, {x, buttonTransform->anchoredPosition().y});
  touchTransform->AnchorAt(ui::kCenter, {x, touchTransform->anchoredPosition().y});

  m_charSkin = Tables().characterSkinTable().FindCharacterSkin(skinId);
  // An unknown skin leads to hero 0, and the carousel is then filled for that id.
  m_defaultCharId = m_charSkin ? m_charSkin->characterid : 0;
  RefreshResources();

  m_charListData.clear();
  for (const tables::CharacterInfo* hero : Tables().characterInfoTable().characterInfoView) {
    const int32_t position = Count(m_charListData);
    m_charListData.emplace_back().ApplyData(hero->id, position);
    // The arrows step from this position, so it has to be the hero whose skins are shown.
    if (hero->id == m_defaultCharId) m_charCount = m_charListData.back().count;
  }
  // For a hero with one skin this calls `OnSkinItemSelected` before it returns, so the spawn
  // callback must be stored by now.
  FillSkins(m_defaultCharId, skinId);
  StopEventSale();
}

void SkinRoomUi::RefreshResources() {
  goldText->Set(UserData().moneyData.gold);
  gemText->Set(UserData().moneyData.gems);
}

void SkinRoomUi::FillSkins(uint32_t heroId, uint32_t selectedSkinId) {
  const auto skins = Tables().characterSkinTable().FindCharacterSkinsWithCharacterID(heroId);
  scrollUIManager->SetData(selectedSkinId, *this, {skins.begin(), skins.end()});
}

void SkinRoomUi::OnSkinItemSelected(SkinRoomSkinUi& item) {
  if (!item.characterSkin) return;
  // The flag is cleared after this call, so that one skin per visit is spawned as the first and
  // later ones replace the model.
  m_charSpawn(item.characterSkin, firstCharSpawn);
  SkinTextChange(*item.characterSkin, &item);
  firstCharSpawn = false;
}

// `item` is the carousel's entry for the skin, or null when the hero was changed by an arrow. A
// null item means that no lock is redrawn here.
void SkinRoomUi::SkinTextChange(const tables::CharacterSkin& skin, SkinRoomSkinUi* item) {
  m_charSkin = &skin;
  m_shopRow = ShopRowOf(skin);
  skinAbilityUI->SetSkinAbility(skin.grade);
  HeroNameText->SetText(HeroText(skin.nameAlias));
  const bool isUnlocked = IsHeroUnlocked(skin.characterid);
  const bool isOwned = IsSkinOwned(skin);
  m_skinBuyButton = isUnlocked;
  // The countdown of the skin shown before has to stop here. When it ran out it would hide the buy
  // button of this one.
  StopEventSale();

  ButtonActive->SetActive(false);
  bool isSaleOver = false;
  if (m_shopRow) {
    skinPriceText->Set(CurrencySprite(*m_shopRow), WholePrice(m_shopRow->price));
    ButtonActive->SetActive(isUnlocked && !isOwned);
    if (skin.isEvent) {
      // An event skin can be bought while its offer runs and not after. Ownership is checked as
      // well, so that a bought skin shows neither the countdown nor the notice that the sale is
      // over.
      const int64_t end = EventSaleEnd(*m_shopRow);
      if (isOwned || end == 0) {
        ButtonActive->SetActive(false);
        isSaleOver = !isOwned;
        if (isSaleOver && item) item->UnlockItem();
      } else {
        m_eventTimer = StartRoutine(CorEventSale(end));
      }
    }
  }
  // The hero's lock takes precedence in the text: for a locked hero whose sale is over too, the
  // panel asks for the hero. With an unlocked hero it appears just for a sale that has ended.
  bottomCondition->SetActive(!isUnlocked || isSaleOver);
  bottomConditionText->SetText(Etc(isUnlocked ? "UiTextBuyNone" : "SkinUINeedHeroUnlockText"));
}

void SkinRoomUi::StopEventSale() {
  m_eventTimer.Stop();
  EventActive->SetActive(false);
}

// Reads the clock anew each second instead of counting down, so a delayed frame does not shift the
// end. `SkinTextChange` stops this routine before another skin is shown, so after the loop
// `m_charSkin` is still the skin it was started for.
Routine SkinRoomUi::CorEventSale(int64_t endTime) {
  UrgencyLook look{.label = TimeLabelImage, .calm = TimeIdleEffect, .urgent = TimeLimitEffect};
  for (std::string text; GetRemainCoolTicks(endTime) > 0 && !(text = GetRemainTimeText(endTime, 1)).empty();) {
    // True on the first pass, so the panel first appears with a time to show and the look is
    // started once.
    if (!EventActive->activeSelf()) {
      EventActive->SetActive(true);
      look.Start();
    }
    look.Update(GetRemainCoolTicks(endTime));
    EventTimeText->SetText(text);
    co_await Seconds(1);
  }
  EventActive->SetActive(false);
  ButtonActive->SetActive(false);
  // Reached when the sale ends while the player is looking at it. An owned skin keeps its look,
  // any other gets its lock back.
  if (!m_charSkin || IsSkinOwned(*m_charSkin)) co_return;
  if (SkinRoomSkinUi* item = scrollUIManager->FindItem(m_charSkin->skinid)) item->UnlockItem();
}

void SkinRoomUi::CharacterChange(bool rightClick) {
  if (m_charListData.empty()) return;
  const int32_t count = Count(m_charListData);
  // Adding `count` keeps the step to the left from going negative: with five heroes, left from 0
  // gives (0 - 1 + 5) % 5 = 4, and right from 4 gives 10 % 5 = 0.
  m_charCount = (m_charCount + (rightClick ? 1 : -1) + count) % count;
  m_defaultCharId = m_charListData[m_charCount].charId;
  const tables::CharacterSkin* skin = Tables().characterSkinTable().FindDefaultCharacterSkin(m_defaultCharId);
  // The position has moved already, so the screen stays on the old hero and the next press goes on
  // from the one passed over.
  if (!skin) return;
  // The carousel reports the skin it starts on; the first spawn of the visit has been made already.
  firstCharSpawn = false;
  FillSkins(m_defaultCharId, skin->skinid);
  // Done directly instead of waiting for the carousel to come to rest, so that name, price and
  // model change with the press.
  SkinTextChange(*skin, nullptr);
  m_charSpawn(skin, false);
}

void SkinRoomUi::BackButton() {
  if (m_skinRoomScene) m_skinRoomScene->OnSceneChange();
}

// False also for a price that is not in gold or cash, which `OnClick` then treats like a lack of
// money. Having exactly the price is enough.
bool SkinRoomUi::SkinPriceCheck() const {
  if (!m_charSkin || !m_shopRow || m_shopRow->payType != PayType::Item) return false;
  const tables::ItemList* item = PayItemOf(*m_shopRow);
  if (!item || (item->type != ItemType::Gold && item->type != ItemType::Cash)) return false;
  return WholePrice(m_shopRow->price) <= MoneyOf(m_shopRow->payItem);
}

// Goes from the hero's lock to the shop row to the money, and each failure ends the click. Even
// when all is well nothing is sent yet: the request waits for the player's confirmation.
void SkinRoomUi::OnClick() {
  if (!m_skinBuyButton) {
    MessageDialog::DoModal(Etc("PopupSkinBuyFailHeroUnlock"), "");
    return;
  }
  if (!m_shopRow) return;
  if (!SkinPriceCheck()) {
    MessageDialog::DoModal(Etc("popupBoxBuySkin"), "", BtnType::OkCancel, {this, &SkinRoomUi::LeaveForShop});
    return;
  }
  const tables::ItemList* payItem = PayItemOf(*m_shopRow);
  const std::string price =
      Format("{0} {1}", WholePrice(m_shopRow->price), payItem ? Etc(payItem->titleTextId) : std::string());
  MessageDialog::DoModal(Etc("ShopPurchaseUi", price), "", BtnType::OkCancel, {this, &SkinRoomUi::Buy});
}

void SkinRoomUi::Buy() {
  if (!m_shopRow || !m_charSkin) return;
  Loading::Instance().Show(LoadingType::Data);
  // Captured by value, so that the reply is applied to the skin that was bought, whatever
  // `m_charSkin` points to by then.
  const uint32_t skinId = m_charSkin->skinid;
  GameServer().RequestItemBuy(
      {.shopId = m_shopRow->shopId, .applySale = UserData().userEvent.SaleItemCheck(m_shopRow->shopId)},
      {this, [this, skinId](const Response<protocol::SC_SHOP_BUY_ITEM>& response) { OnSkinBuy(skinId, response); }});
}

void SkinRoomUi::OnSkinBuy(uint32_t skinId, const Response<protocol::SC_SHOP_BUY_ITEM>& response) {
  // Ahead of the check, so that a failed purchase lifts the loading screen as well.
  Loading::Instance().Hide();
  if (!response.ok()) return;
  const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(skinId);
  // Collection and money are updated before the widgets, because `InitData` asks whether the skin
  // is owned and `RefreshResources` reads the money.
  if (skin) MyCollection().ApplyProtocol(skinId, response.reply);
  UserData().moneyData.ApplyData(response.reply.coin, response.reply.cash);
  ButtonActive->SetActive(false);
  StopEventSale();
  if (m_skinRoomScene) m_skinRoomScene->OnBuySkinItem();
  RefreshResources();
  // Null when the carousel no longer lists the skin. The purchase still counts and just the burst
  // over the item is left out.
  if (SkinRoomSkinUi* item = skin ? scrollUIManager->FindItem(skinId) : nullptr) {
    item->InitData(*this, *skin);
    item->SetSelected(true);
    item->UnlockEffect();
  }
  if (skin) ClientData::Instance().charSave(skinId);
}

void SkinRoomUi::LeaveForShop() {
  if (m_skinRoomScene) m_skinRoomScene->LeaveForShop();
}

}  // namespace orvane::lobby
