/*
 * Shows the collection, wallet, options and profile pages with a sample account behind them.
 * Nearly all the screens follow one path: Prepare fills the account, EnterLobby brings up the
 * lobby, then a dialog is opened or controls are tapped, and a wait lets the page settle. The
 * helpers that return lambdas do no work themselves; they hold their arguments until the screen is
 * run on a stage. The account is shared state, so whatever a page reads must be set before that
 * page opens.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "client/account/lobby_hooks.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "lobby/collection/collection_card_popup.h"
#include "lobby/collection/collection_character_popup.h"
#include "lobby/collection/deck_setting_dialogs.h"
#include "lobby/collection/nft_dialogs.h"
#include "lobby/collection/unlock_dialog.h"
#include "lobby/profile/profile_info_change.h"
#include "lobby/shell/option_ui.h"
#include "protocol/records/collection.h"
#include "sim/screens/screen_list.h"
#include "tables/const_data_table.h"
#include "tables/data_table.h"

namespace orvane::sim {
namespace collection_samples {
namespace {

using namespace lobby;

constexpr uint32_t kMorwen = 10100001, kAldric = 10100002, kBrokka = 10100003;
constexpr uint32_t kFang = 10600001;
constexpr uint8_t kTopGrade = 10;

// Every account has the table's own dice and emoticons, worn until it buys others.
void OwnTheDefaultCosmetics() {
  const tables::ConstDataTable& constants = Tables().constDataTable();
  const uint32_t dice = constants.FindConstValueToUint(tables::ConstEnumType::DEFAULT_DICESKIN_ID);
  const uint32_t pack = constants.FindConstValueToUint(tables::ConstEnumType::DEFAULT_EMOTICON_ID);
  // Each item is added before it is selected, so that the selection refers to something the
  // account already owns.
  UserData().UserDiceSkin.AddSkin(dice);
  UserData().UserDiceSkin.SelectSkin(dice);
  UserData().UserEmoticon.AddPack(pack);
  UserData().UserEmoticon.SelectPack(pack);
}

// Goes through the same record as a server update, so the collection changes by its usual route.
// Grade 0 stands for a hero that is still locked.
void SetHero(uint32_t heroId, uint8_t grade, int32_t pieces) {
  MyCollection().ApplyProtocol(protocol::SC_UNIT_INFO{{.itemId = heroId, .grade = grade, .piece = pieces}});
}

/// Heroes in every state: locked with too few pieces, ready to unlock, ready to rise, at the top, with equipment.
void Prepare() {
  PlayForAFewDays();
  OwnEveryHeroAndFort();
  // These single heroes are set after the blanket ownership above, so that their own grades and
  // pieces are what remains. Morwen can rise with 40 pieces, Aldric has 1 piece and is short of
  // unlocking, Brokka has the 5 needed, and the fourth hero is at the top grade.
  SetHero(kMorwen, 3, 40);
  SetHero(kAldric, 0, 1);
  SetHero(kBrokka, 0, 5);
  SetHero(10100004, kTopGrade, 3);
  MyCollection().ApplyProtocol(
      protocol::EQUIP_INFO{.itemId = kFang, .grade = 2, .maxGrade = 5, .piece = 6, .equipId = kMorwen});
  UserData().moneyData.ApplyData(2400, 120);
  // As the unit list gives it at the log-in.
  MyCollection().DefaultMaxDeckCost =
      static_cast<uint8_t>(Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::CARD_COST_MAX));
}

/// A linked wallet with a badge of each grade, the middle one packed and worn, the finest spent for the day.
void LinkWallet(int32_t stones) {
  protocol::SC_NFT_INFO wallet{{protocol::NFTErrorCode::Success}};
  wallet.linkedWallet = true;
  wallet.diamond = 12.5;
  wallet.stone = stones;
  wallet.maxPlayCount = 5;
  // The minimum splits the two exchange screens: 1500 stones are above 1000, while 400 fall short
  // and give the screen with too few.
  wallet.stoneSmeltingInfo = {.min_stone_amount = 1000, .ratio = 100};
  wallet.nftInfos = {
      {.token_id = 1001, .remain_durable = 30, .max_durable = 30, .play_games = 5, .grade = "N"},
      {.token_id = 1002, .remain_durable = 12, .max_durable = 30, .play_games = 3, .multiple = 2, .grade = "R"},
      {.token_id = 1003, .remain_durable = 30, .max_durable = 30, .play_games = 0, .grade = "SR"}};
  UserData().ApplyProtocol(wallet);
  // Token 1002 is the middle badge of the list above. It is marked as worn after the wallet has
  // been applied, and the view model is refreshed last because the lobby is already open and would
  // otherwise go on showing the state before the link.
  UserData().UserWallet.EquipTokenID = 1002;
  LobbyHooks::Instance().RefreshViewModel();
}

auto WalletDialog(int32_t stones, const std::function<void()>& open) {
  // Captures by value, because the lambda runs long after this call has returned. The wallet is
  // linked between entering the lobby and opening the dialog, so the dialog finds the stones and
  // badges in place.
  return [stones, open](Stage& stage) {
    Prepare();
    EnterLobby(stage);
    LinkWallet(stones);
    open();
    stage.Wait(0.5);
  };
}

/// The collection page on a tab, after some taps.
auto CollectionAfter(const char* tabKey, std::vector<std::string> taps = {}) {
  // The tab key is kept as a bare pointer, so it must outlive the lambda; string literals do. A
  // null key stays on the tab that the page opens with.
  return [tabKey, taps = std::move(taps)](Stage& stage) {
    Prepare();
    EnterLobby(stage);
    stage.player.Tap("CollectionTab");
    stage.Wait(0.5);
    if (tabKey) stage.player.Tap(Etc(tabKey));
    stage.Wait(0.5);
    for (const std::string& name : taps) {
      // An entry further down the list can't be tapped until it is in view, so it is scrolled to
      // first. The wait after each tap lets the page react before the next name is looked for.
      if (!ui::Driver::CanTap(name)) stage.player.ScrollTo("CollectionList", name);
      stage.player.Tap(name);
      stage.Wait(0.5);
    }
  };
}

// Unlike the key in CollectionAfter, `tab` is the control's own name and is tapped without a text
// lookup. Null leaves the popup on its first tab.
auto HeroPopup(uint32_t heroId, const char* tab) {
  return [heroId, tab](Stage& stage) {
    Prepare();
    EnterLobby(stage);
    CollectionCharacterPopup::DoModal(heroId);
    stage.Wait(0.5);
    if (tab) stage.player.Tap(tab);
    stage.Wait(0.5);
  };
}

/// Morwen's whole set at its limit, so that the equipment tab offers to break it.
auto HeroAtTheLimit() {
  return [](Stage& stage) {
    Prepare();
    // Covers three consecutive IDs, 10600001 to 10600003, each at grade 5 of 5. It comes after
    // Prepare, which had set the first piece to grade 2.
    for (uint32_t piece = kFang; piece < kFang + 3; ++piece)
      MyCollection().ApplyProtocol(
          protocol::EQUIP_INFO{.itemId = piece, .grade = 5, .maxGrade = 5, .piece = 0, .equipId = kMorwen});
    EnterLobby(stage);
    CollectionCharacterPopup::DoModal(kMorwen);
    stage.Wait(0.5);
    stage.player.Tap("CollectionTabEquipment");
    stage.Wait(0.5);
  };
}

/// A card that no hero's deck holds, so that the account stays whole when it is given up.
UserCardItemPtr CardOutsideTheDecks() {
  // Looks through the card array of each hero for each card and takes the first card found in
  // none. With no such card it throws, rather than hand back one whose loss would leave a hero's
  // deck incomplete.
  const UserCollection& collection = MyCollection();
  const auto isInADeck = [&](const UserCardItemPtr& card) {
    return std::ranges::any_of(collection.charCollection,
                               [&](const UserCharacterItemPtr& hero) { return Contains(hero->cardArray, card->id); });
  };
  const auto card = std::ranges::find_if(collection.cardCollection, std::not_fn(isInADeck));
  if (card == collection.cardCollection.end()) throw std::runtime_error("Every card is in a deck");
  return *card;
}

auto CardPopup(CollectionCardPopup::CardEquipType type, bool deck, bool owned) {
  return [type, deck, owned](Stage& stage) {
    Prepare();
    EnterLobby(stage);
    const UserCardItemPtr card = CardOutsideTheDecks();
    // The pointer leads to the account's own card, so this changes the collection itself and has
    // to precede the popup. False serves both the locked and the rental screen.
    card->get = owned;
    CollectionCardPopup::DoModal(card->id, type, deck);
    stage.Wait(0.5);
  };
}

}  // namespace
}  // namespace collection_samples

ScreenList CollectionScreens() {
  using namespace collection_samples;
  using Equip = CollectionCardPopup::CardEquipType;
  return {
      {"collection_heroes", CollectionAfter(nullptr)},
      {"collection_heroes_sorted", CollectionAfter(nullptr, {"CollectionSort"})},
      {"collection_cards", CollectionAfter("MainMenuCollectionCard")},
      {"collection_hero_grade", HeroPopup(kMorwen, nullptr)},
      {"collection_hero_locked", HeroPopup(kAldric, nullptr)},
      {"collection_hero_top", HeroPopup(10100004, nullptr)},
      {"collection_hero_equipment", HeroPopup(kMorwen, "CollectionTabEquipment")},
      {"collection_hero_limit_break", HeroAtTheLimit()},
      {"collection_hero_equipment_locked", HeroPopup(kBrokka, "CollectionTabEquipment")},
      {"collection_hero_skins", HeroPopup(kMorwen, "CollectionTabSkin")},
      {"collection_hero_story", HeroPopup(kMorwen, "CollectionTabStory")},
      {"collection_unlock",
       [](Stage& stage) {
         Prepare();
         EnterLobby(stage);
         // The dialog is handed the hero at grade 1, though Prepare left Brokka at grade 0 in the
         // account; the update here is given to the dialog directly.
         UnlockDialog::DoModal({.updatedUnit = {.itemId = kBrokka, .grade = 1}});
         stage.Wait(2);
       }},
      {"collection_card_owned", CardPopup(Equip::None, false, true)},
      {"collection_card_locked", CardPopup(Equip::None, false, false)},
      {"collection_card_equip", CardPopup(Equip::Equip, true, true)},
      {"collection_card_cost_over", CardPopup(Equip::CostOver, true, true)},
      {"collection_card_rental", CardPopup(Equip::Equip, true, false)},
      {"collection_card_in_deck", CardPopup(Equip::Cancel, true, true)},
      {"collection_deck_heroes",
       [](Stage& stage) {
         Prepare();
         EnterLobby(stage);
         CollectionCardSettingCharacterListDialog::DoModal();
         stage.Wait(0.5);
       }},
      {"collection_deck_editor",
       [](Stage& stage) {
         Prepare();
         EnterLobby(stage);
         CollectionCardDeckSettingDialog::DoModal(kMorwen);
         stage.Wait(0.5);
       }},
      {"collection_deck_recommended",
       [](Stage& stage) {
         Prepare();
         EnterLobby(stage);
         // The recommendation is pressed on the dialog that DoModal returns, with no tap on the
         // stage in between.
         CollectionCardDeckSettingDialog::DoModal(kMorwen)->OnClickRecommendDeck();
         stage.Wait(0.5);
       }},
      {"wallet_badges", WalletDialog(1500, [] { CollectionNFTDialog::DoModal(nullptr); })},
      {"wallet_exchange", WalletDialog(1500, [] { DiamondExchangeDialog::DoModal(); })},
      {"wallet_exchange_too_few", WalletDialog(400, [] { DiamondExchangeDialog::DoModal(); })},
      {"options_platform_linked",
       [](Stage& stage) {
         Prepare();
         EnterLobby(stage);
         // The platform login is recorded before the options open, so that they find the account
         // already linked.
         UserData().logData.ApplyPlatformLogin(protocol::Platform::GooglePlay);
         OptionUi::DoModal(nullptr);
         stage.Wait(0.5);
       }},
      {"profile_customise_picture",
       [](Stage& stage) {
         Prepare();
         EnterLobby(stage);
         // The first argument chooses the page: 0 is the picture, 1 the nickname, 3 the emoticons
         // and 4 the dice.
         ProfileInfoChange::DoModal(0, 0);
         stage.Wait(0.5);
       }},
      {"profile_customise_nickname",
       [](Stage& stage) {
         Prepare();
         EnterLobby(stage);
         ProfileInfoChange::DoModal(1, 0);
         stage.Wait(0.5);
       }},
      {"profile_customise_emoticons",
       [](Stage& stage) {
         Prepare();
         EnterLobby(stage);
         // The emoticon and dice pages need something owned and worn to show, so the defaults are
         // given before the dialog opens.
         OwnTheDefaultCosmetics();
         ProfileInfoChange::DoModal(3, kMorwen);
         stage.Wait(0.5);
       }},
      {"profile_customise_dice",
       [](Stage& stage) {
         Prepare();
         EnterLobby(stage);
         OwnTheDefaultCosmetics();
         ProfileInfoChange::DoModal(4, kMorwen);
         stage.Wait(0.5);
       }},
  };
}

}  // namespace orvane::sim
