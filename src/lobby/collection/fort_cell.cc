/*
 * Draws one fort in a recycled collection list and keeps its countdowns moving. SetItem binds the
 * cell to an entry of the account's fort list: it stops the old routines, hides the optional
 * parts, then fills the cell and starts the craft, market and boost routines that apply. Those
 * routines wake once a second and write straight into the widgets, so they must not outlive the
 * binding. A collect request ends in OnCollect, which updates the account first and the cell
 * afterwards.
 */
#include "lobby/collection/fort_cell.h"

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "lobby/collection/collection_looks.h"
#include "lobby/collection/fort_craft.h"
#include "lobby/selection/picker_parts.h"
#include "lobby/shell/lobby.h"
#include "lobby/shop/shop_common.h"
#include "protocol/records/collection.h"
#include "tables/lobby/base_craft_table.h"
#include "tables/match/base_info_table.h"

namespace orvane::lobby {
namespace {

// UpgradePossible fades the whole cell to this while the fort's grade is below 1.
constexpr float kLockedAlpha = 0.7f;
/// A fort at its top grade can be boosted; the flame shows pale until it is.
constexpr float kBoostOffAlpha = 0.35f;
// The tab handed to the popup when the market countdown is tapped; an ordinary tap passes 0.
constexpr int32_t kMarketTab = 3;

// Gives null when the table has no row for the fort, so callers check before they read it.
const tables::BaseInfo* RowOf(const UserBaseItem& fort) { return Tables().baseInfoTable().FindBaseInfo(fort.id); }

}  // namespace

// The parts that depend on the fort start hidden, because SetItem decides which of them to show.
void CollectionBaseItem::Build(theme::Kit& ui) {
  ui.Root().Name("CollectionBaseItem").Size(300, 400);
  ui.Stack().Fill().Holds([&] {
    // The empty well and the fort share one stack, and SetItem shows exactly one of the two.
    NullActive = ui.Well().Fill().Hidden();
    BaseActive = ui.Stack().Fill().Name("FortCell").OnClick(this, &CollectionBaseItem::OnClick).Holds([&] {
      ui.Panel().Fill();
      ui.Column().Gap(8).AlignItems(ui::Align::Center).Padding(12).Holds([&] {
        ui.Stack().Holds([&] {
          MainImage = ui.Image().Size(190);
          LevelImage = ui.Embed<GradeTag>(24.0f).Anchor(ui::kTopLeft, 4, 4);
          UnlockActive = ui.Emoji("🔒", 44).Anchor(ui::kTopLeft).Hidden();
          _boostRoot = ui.Stack().Anchor(ui::kTopRight).Hidden().Name("FortBoost").Holds([&] {
            _boostOff = ui.Emoji("🔥", 40).Alpha(kBoostOffAlpha).Name("FortBoostOff");
            _boostOn = ui.Emoji("🔥", 40).Name("FortBoostOn");
          });
          _event = ui.Tag(Etc("CollectionLabelTextSale"), theme::kOtherColor)
                       .Anchor(ui::kBottomRight)
                       .Name("FortSale")
                       .Hidden();
        });
        NameText = ui.Label(theme::kStrong).OneLine().MaxWidth(280);
        ui.Row().Gap(8).Holds([&] {
          PieceSlider = ui.ProgressBar(theme::kActionColor).Width(170);
          PieceCountText = ui.Label(theme::kSmall).OneLine();
        });
        UpgradeButtonActive = ui.Tag("", theme::kHealthColor).LabelInto(UpgradeButtonText).Hidden();
        CraftIconActive = ui.Row().Gap(8).Hidden().Holds([&] {
          CraftCount = ui.Label(theme::kSmall).Name("FortCraftCount");
          TimeActive =
              ui.Row().Gap(4).Hidden().Name("FortMarket").OnClick(this, &CollectionBaseItem::OnClickShop).Holds([&] {
                ui.Emoji("⏳", 24);
                TimeRemain = ui.Label(theme::kSmall).Name("FortMarketTime");
              });
        });
      });
      CraftActive = ui.SmallButton("🎁", theme::kGain)
                        .Name("FortCollect")
                        .Anchor(ui::kBottomRight)
                        .Hidden()
                        .OnClick(this, &CollectionBaseItem::OnClickCraft);
    });
  });
}

// The running routines are stopped before the fort changes, or a loop begun for the previous fort
// would go on writing its times into a cell that now shows another.
void CollectionBaseItem::SetItem(int index) {
  StopRoutines();
  const std::vector<UserBaseItemPtr>& forts = MyCollection().baseCollection;
  // A negative index, or one at or past the end of the list, leaves no fort and so gives the empty
  // cell.
  _userBaseItem = index >= 0 && index < Count(forts) ? forts[static_cast<size_t>(index)] : nullptr;
  _userCraftData = nullptr;
  // A fort without a table row is drawn as an empty cell too, since its picture, name and top
  // grade come from that row.
  const tables::BaseInfo* info = _userBaseItem ? RowOf(*_userBaseItem) : nullptr;
  BaseActive->SetActive(info != nullptr);
  NullActive->SetActive(info == nullptr);
  // A reused cell may still show these parts from its last fort, so they are hidden first and
  // brought back below where they apply.
  CraftActive->SetActive(false);
  TimeActive->SetActive(false);
  _event->SetActive(false);
  _boostRoot->SetActive(false);
  if (!info) return;
  const UserBaseItem& fort = *_userBaseItem;
  node()->name = "CollectionBaseItem" + std::to_string(fort.id);
  MainImage->SetSprite(SpriteOf(info->collectionAtlasName, info->collectionImageNameInAtlas));
  NameText->SetText(BaseText(info->nameAlias));
  // The price of a grade stands in the row of the grade it leads to: a fort at grade 4 looks up
  // grade 5. Without such a row the cost counts as 0.
  const tables::BaseUpgrade* next = Tables().baseInfoTable().FindUpgradeCost(fort.id, fort.grade + 1);
  const int32_t cost = next ? next->usePiece : 0;
  LevelImage->Show(fort.grade);
  const bool belowMax = std::cmp_less(fort.grade, info->maxLevel);
  // With 30 pieces and a cost of 40 the bar stands at 0.75. At the top grade, or with a cost of 0,
  // it stays empty, which also avoids dividing by zero.
  PieceSlider->SetValue(belowMax && cost > 0 ? static_cast<float>(fort.numPiece) / static_cast<float>(cost) : 0);
  PieceCountText->SetText(Format("<color=#fbf295>{0}</color>/{1}", fort.numPiece,
                                 belowMax ? std::to_string(cost) : Etc("CollectionLabelTextMax")));
  // Holding exactly the cost is enough, and a fort at its top grade gets no hint even if a further
  // cost row exists.
  const bool upgrade = next && cost <= fort.numPiece && belowMax;
  MainImage->SetGrey(fort.grade == 0 ? 1 : 0);
  UpgradePossible(fort.grade, upgrade, fort.grade != 0 && CraftUpgradePossible());
  // The second test keeps the workshop of a grade 0 fort shut even when its start level is 0.
  const bool open = fort.grade >= info->baseCraftStartLevel && fort.grade > 0;
  CraftIconActive->SetActive(open);
  const tables::BaseCraft* craft = Tables().baseCraftTable().FindBaseCraft(fort.id);
  if (open && craft && craft->type == tables::BaseCraftTable::Type::Market) BaseShopInit();
  if (open && craft && craft->type == tables::BaseCraftTable::Type::Craft) {
    // Without a craft record no loop starts, and the collect badge stays hidden.
    _userCraftData = MyCollection().FindCraftItemWithType(fort.id);
    m_craftMaxStack = CraftMaxStack(fort.id);
    if (_userCraftData) BaseCraftInit();
  }
  // This has to follow UpgradePossible, because a sale hides the upgrade tag which that method may
  // just have shown.
  UpdateSaleEvent();
  UpdateBoost();
}

bool CollectionBaseItem::CraftUpgradePossible() const { return MyCollection().CheckBaseCraftUpgrade(fortId()); }

// The tag appears for a grade upgrade or a workshop upgrade. It reads as an unlock only when the
// fort is below grade 1 and has the pieces; otherwise it reads as an upgrade.
void CollectionBaseItem::UpgradePossible(int32_t level, bool upgrade, bool equipUpgrade) {
  node()->GetOrAdd<ui::Group>()->SetAlpha(level >= 1 ? 1 : kLockedAlpha);
  LevelImage->SetActive(level >= 1);
  UnlockActive->SetActive(level < 1);
  UpgradeButtonActive->SetActive(upgrade || equipUpgrade);
  UpgradeButtonText->SetText(Etc(level < 1 && upgrade ? "CollectionButtonTextUnlock" : "CollectionLabelTextUpgrade"));
}

// Needs _userCraftData to be set. An equipId other than 0 means heroes are at work. The reward
// state goes back to None, so OnClickCraft does nothing until the loop has seen a finished tick.
void CollectionBaseItem::BaseCraftInit() {
  m_craftRewardType = CraftRewardState::None;
  m_craftState = _userCraftData->equipId != 0 ? CraftState::Play : CraftState::Stop;
  CraftCount->SetText("");
  if (m_craftState == CraftState::Play) StartRoutine(CraftTimeLoop(), "CraftTimeLoop");
}

// Ends when crafting stops or the record is gone. The start time is read again on each pass, and
// the tick is at least one second long.
Routine CollectionBaseItem::CraftTimeLoop() {
  const int64_t tick = int64_t{std::max(CraftRewardTick(), 1)} * kTicksPerSecond;
  while (m_craftState != CraftState::Stop && _userCraftData) {
    CraftCount->SetText(Format("{0} / {1}", StackedRewards(*_userCraftData, m_craftMaxStack), m_craftMaxStack));
    // One whole tick since updateTime is enough to collect; the stack need not be full.
    const bool ready = ServerNow() >= _userCraftData->updateTime + tick;
    CraftActive->SetActive(ready);
    if (ready) m_craftRewardType = CraftRewardState::Reward;
    co_await Seconds(1);
  }
}

void CollectionBaseItem::BaseShopInit() { StartRoutine(BaseShopRefreshRemainTime(), "Market"); }

Routine CollectionBaseItem::BaseShopRefreshRemainTime() {
  TimeActive->SetActive(true);
  const UserBaseShopDataPtr market = MyCollection().GetUserBaseShopData(fortId());
  // An empty text means that the time is up. Without market data the loop is skipped and the reset
  // text shows at once.
  for (std::string left; market && !(left = GetRemainTimeText(market->RefreshTime, 1)).empty();) {
    TimeRemain->SetText(left);
    co_await Seconds(1);
  }
  TimeRemain->SetText(Etc("TagMarketResetTimeDesc"));
}

void CollectionBaseItem::UpdateSaleEvent() {
  const bool sale =
      UserData().UserEventDiscount.GetDiscountData(protocol::EventDiscountType::UnitUpgrade, fortId()).has_value();
  _event->SetActive(sale);
  if (sale) UpgradeButtonActive->SetActive(false);
}

// The bright flame shows during a boost, the pale one for a fort at its top grade without a boost,
// and neither for a fort below its top grade with none. A running wait is stopped first, so a
// repeated call does not leave two of them.
void CollectionBaseItem::UpdateBoost() {
  StopRoutines("BoostTime");
  const auto buff = _userBaseItem ? UserData().userEvent.GetBaseBoostBuff(_userBaseItem->id) : std::nullopt;
  const tables::BaseInfo* info = _userBaseItem ? RowOf(*_userBaseItem) : nullptr;
  const bool boostable = !buff && info && std::cmp_greater_equal(_userBaseItem->grade, info->maxLevel);
  _boostOn->SetActive(buff.has_value());
  _boostOff->SetActive(boostable);
  _boostRoot->SetActive(buff || boostable);
  if (buff) StartRoutine(BoostTime(buff->EndTime), "BoostTime");
}

Routine CollectionBaseItem::BoostTime(int64_t endTime) {
  while (!IsTimeCoolEnded(endTime)) co_await Seconds(1);
  // UpdateBoost stops routines of this name, this one included, so nothing may follow the call.
  UpdateBoost();
}

// The overlay comes down after its delay whatever happens to the cell meanwhile; only the popup is left unopened when
// the cell has gone from the list by then.
void CollectionBaseItem::OnClick() {
  AfterTap(*this, {this, [this] { OpenPopup(); }});
}

void CollectionBaseItem::OpenPopup() {
  // This runs after the tap's delay, when the cell may have been bound anew, so the fort is
  // checked again here.
  if (!_userBaseItem) return;
  const tables::BaseInfo* info = RowOf(*_userBaseItem);
  if (!info) return;
  if (info->careerData == tables::BaseInfoTable::CareerDataType::None) {
    MessageDialog::DoModal(Etc("popupCharacterNonUpdateUi"), "");
    return;
  }
  CollectionBasePopup::DoModal(_userBaseItem->id, m_craftState, 0);
}

void CollectionBaseItem::OnClickShop() {
  if (_userBaseItem) CollectionBasePopup::DoModal(_userBaseItem->id, m_craftState, kMarketTab);
}

void CollectionBaseItem::OnClickCraft() {
  if (m_craftRewardType != CraftRewardState::Reward || !_userBaseItem) return;
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestSupplyEnd({_userBaseItem->id}, {this, &CollectionBaseItem::OnCollect});
}

// The overlay comes down before the result is checked, so that a failed request does not leave it
// covering the screen.
void CollectionBaseItem::OnCollect(const Response<protocol::SC_BASE_CRAFT_END>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  MyCollection().ApplyProtocol(response.reply);
  CollectionBaseCraftRewardDialog::DoModal(response.reply);
  if (Lobby* lobby = Lobby::Current()) lobby->NoticeUIInit();
  ScheduleCraftNotice(response.reply.baseId, response.reply.updateTime);
  // Everything above concerns the account and the lobby and is done even if the cell has been
  // switched off; what follows touches the cell alone.
  if (!active() || !_userCraftData) return;
  // The old loop has to end before BaseCraftInit starts a new one, or two would write to the same
  // label.
  StopRoutines("CraftTimeLoop");
  CraftActive->SetActive(false);
  BaseCraftInit();
}

}  // namespace orvane::lobby
