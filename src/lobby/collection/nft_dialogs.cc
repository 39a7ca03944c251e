/*
 * Shows the NFT badges of the player's wallet, lets one be worn, and trades stones for diamonds.
 * EquipNFT opens the badge collection, whose cells report taps to the dialog; the dialog keeps the
 * pick to itself, sends it on closing and writes it to the wallet only after a success reply. As
 * it hides, it tells its opener whether to redraw. The stone exchange follows the same pattern of
 * request, reply and wallet update. The user's wallet is the state they share, and each reply
 * handler first takes down the loading screen that its request put up.
 */
#include "lobby/collection/nft_dialogs.h"

#include "client/account/lobby_hooks.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/game/socket_network.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_ui.h"
#include "tables/const_data_table.h"

namespace orvane::lobby {
namespace {

constexpr Color kSpentBadgeColor{0.39f, 0.39f, 0.39f, 1};
constexpr Color kDayDurableColor{0.28f, 0.9f, 1, 1};
constexpr Color kDurableColor{0.28f, 0.47f, 0.5f, 1};
constexpr Color kTooFewStonesColor{1, 0, 0, 1};
constexpr Vec2 kBadgeCellSize{520, 170};
constexpr float kBadgePictureSize = 120;

// Returns a reference, so what the reply handlers assign through it changes the account's own
// wallet and not a copy.
UserWallet& MyWallet() { return UserData().UserWallet; }

// A badge without a table row has no text key to look up, and gets an empty name.
std::string BadgeName(const UserNFTBadge& badge) {
  return badge.NftitemInfo ? Etc(badge.NftitemInfo->nftName) : std::string();
}

}  // namespace

// Adds its two rows to whichever container is open in the kit, so it is called inside a Holds
// block. It must run before Show, which writes to the widgets made here.
void NFTBadgeLook::Build(theme::Kit& ui) {
  ui.Row().Gap(10).Holds([&] {
    tokenID = ui.Label(theme::Left(theme::kSmall)).Literal().OneLine();
    packRoot = ui.Panel(theme::kWell).Padding(10, 2).Holds([&] {
      packCount = ui.Label(theme::kSmall).Literal().OneLine().Name("PackCount");
    });
  });
  ui.Row().Gap(10).Holds([&] {
    dayDurableIcon = ui.Emoji("⚡", 28);
    dayDurable = ui.Label(theme::kSmall).Literal().OneLine().Name("DayDurable");
    durableIcon = ui.Emoji("🛡️", 28);
    durable = ui.Label(theme::kSmall).Literal().OneLine().Name("Durable");
  });
}

// A badge that has no plays left today, or none at all, would mine nothing, and shows it.
void NFTBadgeLook::Show(const UserNFTBadge& badge) const {
  tokenID->SetText("#" + std::to_string(badge.TokenID));
  dayDurable->SetText(fmt::format("{}/{}", badge.DayDurable, badge.MaxDayDurable));
  durable->SetText(fmt::format("{}/{}", badge.Durable, badge.MaxDurable));
  // Either counter running out greys both: with 0/3 for the day and 40/50 in all, the second pair
  // turns grey too, though 40 are left.
  const bool spent = badge.DayDurable < 1 || badge.Durable < 1;
  for (const Ref<ui::Image>& icon : {dayDurableIcon, durableIcon}) icon->SetGrey(spent ? 1.0f : 0.0f);
  dayDurableIcon->SetColor(spent ? kSpentBadgeColor : kDayDurableColor);
  dayDurable->SetColor(spent ? kSpentBadgeColor : kDayDurableColor);
  durableIcon->SetColor(spent ? kSpentBadgeColor : kDurableColor);
  durable->SetColor(spent ? kSpentBadgeColor : kDurableColor);
  // A count of 1 is not worth a tag, so the tag appears from 2 upwards, as in "x2".
  packRoot->SetActive(badge.PackCount >= 2);
  packCount->SetText("x" + std::to_string(badge.PackCount));
}

// The badge collection.

void CollectionNFTDialogItem::Build(theme::Kit& ui) {
  ui.Root().Name("CollectionNFTDialogItem").Size(kBadgeCellSize.x, kBadgeCellSize.y);
  ui.Panel(theme::kPanel).Fill().OnClick(this, &CollectionNFTDialogItem::OnClick).Holds([&] {
    _selected = ui.Panel(theme::Glowing(theme::Solid(theme::kOwnShadeColor, theme::kRadius))).Fill().Hidden();
    ui.Row().Fill({16, 12, 16, 12}).Gap(theme::kGap).Holds([&] {
      _nftImage = ui.Image().Size(kBadgePictureSize);
      ui.Column().Grow().Gap(6).Holds([&] {
        _nftName = ui.Label(theme::Left(theme::kStrong)).OneLine();
        m_look.Build(ui);
      });
    });
    _selectedFx = ui.Emoji("✨", 40).Anchor(ui::kTopRight, -8, -8).Hidden();
  });
}

// The dialog has to be stored before SetItem runs, because SetItem compares the badge with the
// dialog's current pick.
void CollectionNFTDialogItem::SetData(CollectionNFTDialog& dialog, int itemIndex,
                                      Callback<void(int32_t tokenID)> clickAction) {
  _collectionNFTDialog = dialog;
  _clickAction = std::move(clickAction);
  SetItem(itemIndex);
}

// Binds the cell to a position in the wallet's badge list, on first use and again whenever the
// list hands it another index. The token ID is kept for OnClick, so a tap reports the badge itself
// and not its position. An index without a badge leaves the cell as it was.
void CollectionNFTDialogItem::SetItem(int itemIndex) {
  const UserNFTBadgePtr badge = MyWallet().GetUserNFTBadge(itemIndex);
  if (!badge) return;
  m_tokenID = badge->TokenID;
  node()->name = "Badge" + std::to_string(m_tokenID);
  const tables::NftitemInfo* row = badge->NftitemInfo;
  // A missing table row sets an empty sprite, so that a reused cell does not keep the picture of
  // its previous badge.
  _nftImage->SetSprite(row ? SpriteOf(row->iconAtlasName, row->iconImageName) : Sprite());
  _nftName->SetText(BadgeName(*badge));
  m_look.Show(*badge);
  // The mark follows the pick held by the dialog, which can differ from the badge the wallet says
  // is worn until the server has answered.
  _selected->SetActive(_collectionNFTDialog && _collectionNFTDialog->TempEquipTokenID == m_tokenID);
  _selectedFx->SetActive(false);
}

void CollectionNFTDialogItem::OnClick() {
  _selectedFx->SetActive(true);
  _clickAction(m_tokenID);
}

CollectionNFTDialog* CollectionNFTDialog::DoModal(Callback<void(bool changed)> closeAction) {
  auto& dialog = Create<CollectionNFTDialog>();
  dialog.Show();
  dialog.SetData(std::move(closeAction));
  return &dialog;
}

void CollectionNFTDialog::Build(theme::Kit& ui) {
  // The dialog's close control goes to OnClickClose and not straight to Close, since closing is
  // what submits the pick.
  ui.Dialog(Etc("NftCollectionTitle"), {this, &CollectionNFTDialog::OnClickClose},
            [&] {
              _emptyMessage = ui.Localized(theme::kBody, "NftCollectionEmpty").Hidden();
              _scrollRoot = ui.Column().Grow().Holds([&] {
                _badgeListView = ui.Rows().Name("BadgeList").Grow();
                _badgeListView->gap = {theme::kGap, theme::kGap};
              });
            })
      .Size(1200, 800)
      .Name("CollectionNFTDialog");
}

void CollectionNFTDialog::SetData(Callback<void(bool changed)> closeAction) {
  _closeAction = std::move(closeAction);
  // Starting from the worn badge marks it in the list, and lets OnClickClose tell an untouched
  // pick from a changed one.
  TempEquipTokenID = MyWallet().EquipTokenID;
  // The cell factory is set before the list is given its count and filled, since filling it needs
  // cells.
  _badgeListView->getCell = {this, &CollectionNFTDialog::CreateCell};
  const int32_t badges = MyWallet().GetUserNFTBadgeCount();
  _emptyMessage->SetActive(badges == 0);
  _scrollRoot->SetActive(badges > 0);
  _badgeListView->SetCount(badges);
  _badgeListView->Refill();
}

// Takes a cell from the list, which needs the item's template to be registered under kPath, and
// binds it to the badge at this index.
Node* CollectionNFTDialog::CreateCell(int index) {
  Node* cell = _badgeListView->TakeCell(FindTemplate(CollectionNFTDialogItem::kPath));
  cell->Get<CollectionNFTDialogItem>()->SetData(*this, index, {this, &CollectionNFTDialog::OnSelectedItem});
  return cell;
}

// Picking the badge already picked takes it off.
void CollectionNFTDialog::OnSelectedItem(int32_t tokenID) {
  // An ID of 0 stands for no badge. With 7 picked, tapping 7 gives 0, while tapping 9 gives 9.
  TempEquipTokenID = TempEquipTokenID == tokenID ? 0 : tokenID;
  // Both the old and the new pick need redrawing, as a cell sets its mark only in SetItem.
  _badgeListView->Refresh();
}

// The back key takes the same path as the close control, so a changed pick is sent and not
// dropped.
bool CollectionNFTDialog::BackKeyAction() {
  OnClickClose();
  return true;
}

void CollectionNFTDialog::OnClickClose() {
  // Nothing is sent if the pick is back where it began: with 7 worn, tapping 7 twice goes to 0 and
  // back to 7, and the dialog just closes. Otherwise it stays open until the reply comes.
  if (TempEquipTokenID == MyWallet().EquipTokenID) return Close();
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestEquipNFT({TempEquipTokenID}, {this, &CollectionNFTDialog::OnReceiveEquipNFT});
}

void CollectionNFTDialog::OnReceiveEquipNFT(const Response<protocol::SC_NFT_EQUIP_NFTBADGE>& response) {
  Loading::Instance().Hide();
  // A failed response leaves the dialog, the pick and the wallet as they were, so closing again
  // sends the request again.
  if (!response.ok()) return;
  if (response.reply.errorCode != protocol::NFTErrorCode::Success) {
    // The refusal is shown only while the dialog is still up; the pick stays, and the wallet keeps
    // its old badge.
    if (active()) MessageDialog::DoModal(Tables().GetNFTErrorText(response.reply.error), "");
    return;
  }
  // The server wears the badge now, whether or not the dialog is still there to say so.
  _isChangedEquipTokenID = true;
  MyWallet().EquipTokenID = TempEquipTokenID;
  // The flag and the wallet must both be set by now, because closing leads to OnHide, whose
  // callback may read the wallet at once.
  if (active()) Close();
}

// Reports false unless a success reply came first, so a dialog closed without a change causes no
// redraw in EquipNFT.
void CollectionNFTDialog::OnHide() { _closeAction.Take()(_isChangedEquipTokenID); }

// The worn badge.

void EquipNFT::Build(theme::Kit& ui) {
  ui.Root().Name("EquipNFT");
  ui.Button({}, theme::kQuiet).Name("EquipNFTButton").OnClick(this, &EquipNFT::OnClickEquip).Holds([&] {
    _notEquipRoot = ui.Row().Gap(10).Holds([&] {
      ui.Emoji("🏅", 40).Alpha(0.4f);
      ui.Localized(theme::kQuiet.text, "NftCollectionWear");
    });
    _equipRoot = ui.Row().Gap(10).Holds([&] {
      _nftImage = ui.Image().Size(64);
      ui.Column().Gap(4).Holds([&] { m_look.Build(ui); });
    });
  });
}

// Chooses between three states: hidden without a linked wallet, the worn badge with its counters,
// or the empty place that invites the player to pick one.
void EquipNFT::UpdateData() {
  const UserWallet& wallet = MyWallet();
  if (!wallet.IsLinked) return SetActive(false);
  // With an ID of 0 there is nothing to look up. An ID that finds no badge ends the same way, with
  // the empty place shown.
  const UserNFTBadgePtr badge =
      wallet.EquipTokenID != 0 ? wallet.GetUserNFTBadgeByTokenID(wallet.EquipTokenID) : nullptr;
  _notEquipRoot->SetActive(!badge);
  _equipRoot->SetActive(badge != nullptr);
  if (badge) {
    const tables::NftitemInfo* row = badge->NftitemInfo;
    _nftImage->SetSprite(row ? SpriteOf(row->slotIconAtlasName, row->slotIconImageName) : Sprite());
    m_look.Show(*badge);
  }
  SetActive(true);
}

void EquipNFT::OnClickEquip() {
  // The wallet already holds the new ID when this runs, so UpdateData needs nothing more than the
  // flag.
  CollectionNFTDialog::DoModal({this, [this](bool changed) {
                                  if (changed) UpdateData();
                                }});
}

// The stone exchange.

DiamondExchangeDialog* DiamondExchangeDialog::DoModal() {
  auto& dialog = Create<DiamondExchangeDialog>();
  dialog.Show();
  dialog.SetData();
  return &dialog;
}

void DiamondExchangeDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("NftStoneChangePopupTitle"), {this, &DiamondExchangeDialog::Close}, [&] {
      ui.Row().Centered().Gap(theme::kGap).Holds([&] {
        ui.Emoji("🪨", 44);
        _stone = ui.Label(theme::kStrong).Literal().OneLine().Name("ExchangeStone");
        ui.Emoji("➡️", 36);
        ui.Icon(44, SpriteOf("Reward", "Pomerix_DIA_84"));
        _diamond = ui.Label(theme::kStrong).Literal().OneLine().Name("ExchangeDiamond");
      });
      _rate = ui.Label(theme::kBody);
      ui.Buttons([&] {
        _confirm = ui.Button(Etc("NftStoneChangeButton")).Name("Confirm").OnClick(this, [this] { OnClickConfirm(); });
      });
    }).Width(900);
  // The title says whether there are enough stones.
  _title = *node()->FindDescendant("Title")->Get<ui::Label>();
  // Renamed only after the lookup above, which finds the label by its first name, "Title".
  _title->node()->name = "ExchangeTitle";
}

// Redraws everything from the wallet, so it serves both the opening and a refusal that brought new
// terms.
void DiamondExchangeDialog::SetData() {
  const UserWallet& wallet = MyWallet();
  const protocol::STONE_SMELTING_INFO& terms = wallet.DiamondExchangeInfo;
  // Holding exactly the minimum is enough.
  const bool below = wallet.Stone < terms.min_stone_amount;
  _title->SetText(Etc(below ? "NftStoneChangePopupErrorTitle" : "NftStoneChangePopupTitle"));
  _stone->SetText(std::to_string(wallet.Stone));
  _stone->SetColor(below ? kTooFewStonesColor : kWhite);
  // A ratio of 0 would make any number of stones worth nothing, rather than everything.
  const double diamonds = below || terms.ratio <= 0 ? 0 : static_cast<double>(wallet.Stone) / terms.ratio;
  // With a ratio of 100 and a minimum of 200, 250 stones give 2.5 diamonds, the cast keeping the
  // fraction, while 150 stones fall short and show 0.
  _diamond->SetText(UserWallet::GetDiamondText(diamonds));
  _rate->SetText(Etc("NftStoneChangePopupDesc", terms.ratio, terms.min_stone_amount));
  // The button works only when the offer above was really computed, so no request goes out below
  // the minimum or with a ratio of 0.
  _confirm->SetInteractable(!below && terms.ratio > 0);
}

void DiamondExchangeDialog::OnClickConfirm() {
  const UserWallet& wallet = MyWallet();
  Loading::Instance().Show(LoadingType::Data);
  // Offers the whole stock of stones, along with the ratio the wallet holds at the moment of the
  // tap.
  GameServer().RequestDiamondExchange({wallet.Stone, wallet.DiamondExchangeInfo.ratio},
                                      {this, &DiamondExchangeDialog::OnReceiveDiamondExchange});
}

void DiamondExchangeDialog::OnReceiveDiamondExchange(const Response<protocol::SC_NFT_STONESMELTING>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  const protocol::SC_NFT_STONESMELTING& reply = response.reply;
  UserWallet& wallet = MyWallet();
  if (reply.errorCode != protocol::NFTErrorCode::Success) {
    // A refusal carries the exchange terms with it. They are stored even if the dialog has gone,
    // so that the next opening starts from them; if it is still up, SetData below redraws the
    // offer.
    wallet.DiamondExchangeInfo = reply.stoneSmeltingInfo;
    if (!active()) return;
    MessageDialog::DoModal(Tables().GetNFTErrorText(reply.error), "");
    SetData();
    return;
  }
  // Stores the new balances from the reply while keeping the old ones, since the displays below
  // need both ends of the change. This happens whether or not a lobby or the dialog is still
  // there.
  const double oldDiamonds = std::exchange(wallet.Diamond, reply.dia);
  const int32_t oldStones = std::exchange(wallet.Stone, reply.stone);
  if (Lobby* lobby = Lobby::Current()) {
    LobbyHooks& hooks = LobbyHooks::Instance();
    // Started on the lobby's UI and not on this dialog, which closes just below.
    lobby->lobbyUi().StartRoutine(hooks.ShowDiamondGain(oldDiamonds, wallet.Diamond));
    lobby->lobbyUi().StartRoutine(hooks.ShowStoneExchange(oldStones, wallet.Stone));
  }
  if (active()) Close();
}

}  // namespace orvane::lobby
