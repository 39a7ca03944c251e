/*
 * Shows the attendance sheets and plays the stamping of a day that has just been earned. SetData
 * reads the account's stamp counts and reward flags, loads the sheets those flags call for, and
 * creates one item per day. While a reward is pending, a tap runs RewardProcess on the visible
 * sheet; when both sheets have one, the monthly comes first and a second tap stamps the weekly.
 * Without a reward, taps on the screen do nothing and tabs switch between the sheets if both are
 * loaded. Hiding the dialog brings the lobby's menu back and then runs the caller's callback.
 */
#include "lobby/journal/daily_dialog.h"

#include <algorithm>
#include <optional>

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/format.h"
#include "core/lists.h"
#include "lobby/rewards/flourishes.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_ui.h"
#include "tables/color_table.h"
#include "tables/data_table.h"
#include "tables/lobby/gacha_box_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/season_event_table.h"

namespace orvane::lobby {
namespace {

constexpr Vec2 kDayCell{136, 128};
constexpr int kDaysAWeek = 7;
constexpr float kCollectedAlpha = 0.4f;
constexpr float kOpeningSeconds = 0.3f;
// A share of the opening time: 0.3 × 0.9 has the tabs appear after 0.27 seconds.
constexpr float kTabsAfterOpening = 0.9f;
/// A weekly day's colour lies under its texts, so it is laid on thinly.
constexpr float kWeekTintAlpha = 0.45f;

using ItemCategory = tables::ItemInfoTable::ItemCategory;

void ShowCount(ui::Label& count, const tables::DailyStamp& row) {
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(row.rewardItemId);
  count.SetActive(row.rewardTextCheck);
  // The item's title replaces the amount only if the row asks for it and the item is in the table;
  // otherwise the number is shown.
  count.SetText(row.rewardTextViewCheck && item ? Etc(item->titleTextId) : std::to_string(row.rewardItemCount));
}

/// What a day of either sheet shows, and the marks that lie over it.
struct DayFace {
  // These are references to the item's own fields, so BuildDayFace fills the fields of whichever
  // day class passes them in.
  Ref<ui::Label>& day;
  Ref<ui::Image>& picture;
  Ref<ui::Label>& count;
  Ref<Node>& collected;
  Ref<Node>& stamping;
};

void BuildDayFace(theme::Kit& ui, const DayFace& face) {
  ui.Column().Gap(4).AlignItems(ui::Align::Center).Holds([&] {
    face.day = ui.Label(theme::kSmall).Name("Day").OneLine();
    face.picture = ui.Icon(56).Name("DayPicture");
    face.count = ui.Label(theme::kStrong).OneLine().Hidden();
  });
  // Both marks start hidden. SetItem shows at most one of them: this one for a day already
  // collected, the next for the day waiting to be stamped.
  face.collected = ui.Stack().Fill().Background(theme::kScrim).Hidden().Holds([&] {
    ui.Label(theme::Colored(theme::kTitle, theme::kHealthColor), "✔");
  });
  face.stamping = ui.Stack().Fill().Background(theme::Glowing(theme::Solid(kWhite.WithAlpha(0)))).Hidden();
}

/// A chest in the colour of its grade, a key saver in its own; any other reward keeps the day's colour.
std::optional<Color> WeekDayTint(uint32_t itemId) {
  using enum tables::ColorEnum;
  // Listed in grade order, since the grade minus one is the index: grade 3 picks
  // BOX_CHESTGOLD_COLOR. A grade outside 1 to 5 never reaches the array and gets the fallback
  // colour.
  static constexpr tables::ColorEnum kChestGrades[] = {BOX_CHESTWOOD_COLOR, BOX_CHESTSILVER_COLOR, BOX_CHESTGOLD_COLOR,
                                                       BOX_CHESTPLATINUM_COLOR, BOX_CHESTLEGEND_COLOR};
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(itemId);
  if (!item) return std::nullopt;
  if (item->category == ItemCategory::Passive) return ColorOf(DUNGEONPASS_KEYSAVER_BOX_COLOR);
  if (item->category != ItemCategory::Box) return std::nullopt;
  const tables::BoxList* chest = Tables().gachaBoxTable().FindBoxInfo(itemId);
  if (!chest) return std::nullopt;
  const int32_t grade = chest->gachaGrade;
  return ColorOf(grade >= 1 && grade <= 5 ? kChestGrades[grade - 1] : CHAR_PALADIN_COLOR);
}

}  // namespace

void OpenAttendance() {
  // The menu is hidden here and shown again in OnHide, so whichever way the dialog is closed must
  // pass through there.
  if (Lobby* lobby = Lobby::Current()) lobby->lobbyUi().SetActive(false);
  DailyDialog::DoModal(nullptr);
}

void DailyItem::Build(theme::Kit& ui, bool isWeekEnd) {
  ui.Root().Name("DailyItem").Size(kDayCell.x, kDayCell.y);
  ui.Stack().Fill().Background(isWeekEnd ? theme::kRaised : theme::kWell).Holds([&] {
    EffectNormal = AddHalo(ui, 140).Hidden();
    EffectFinal = AddHalo(ui, 160, theme::kMagicColor).Hidden();
    // The order of the fields matters: BlackBackGorundActive becomes the collected mark and
    // CheckActive the glow of the day being stamped, not a tick.
    BuildDayFace(ui, {DayText, m_picture, CountText, BlackBackGorundActive, CheckActive});
  });
}

void DailyItem::SetItem(const tables::DailyStamp& row, int32_t stamp, bool isReward) {
  DayText->SetText(Etc("UiDailyLoginDay", row.stamp));
  CheckActive->SetActive(false);
  BlackBackGorundActive->SetActive(false);
  ShowCount(*CountText, row);
  // The highlights are set before the day's state is decided, because ItemReceive turns them off
  // again for collected days.
  EffectNormal->SetActive(row.rewardEffectCheck);
  EffectFinal->SetActive(row.rewardLastEffectCheck);
  // With stamp 5 and a reward pending, days 1 to 4 look collected, day 5 waits for its stamp and
  // day 6 onwards is still ahead. Without a pending reward, day 5 looks collected too.
  if (row.stamp == stamp && isReward) {
    CheckActive->SetActive(true);
  } else if (stamp >= row.stamp) {
    ItemReceive();
  }
  m_picture->SetSprite(SpriteOf(row.atlasName, row.atlasImageName));
}

// Used both for days already past when the sheet is filled and for the new day once RewardProcess
// has stamped it. It is one way: the faded picture isn't restored by SetItem, which suits items
// that are created anew for each dialog.
void DailyItem::ItemReceive() {
  BlackBackGorundActive->SetActive(true);
  CheckActive->SetActive(false);
  EffectNormal->SetActive(false);
  EffectFinal->SetActive(false);
  m_picture->SetColor(kWhite.WithAlpha(kCollectedAlpha));
}

void DailyWeekItem::Build(theme::Kit& ui) {
  ui.Root().Name("DailyWeekItem").Size(kDayCell.x, kDayCell.y);
  ui.Stack().Fill().Background(theme::kWell).Holds([&] {
    BackImageColor = ui.Image(Sprite::Square()).Fill().Tint(kWhite.WithAlpha(0)).Name("DayTint");
    BuildDayFace(ui, {DayText, m_picture, CountText, BlackBackGorundActive, CheckActive});
  });
}

void DailyWeekItem::SetItem(const tables::DailyStamp& row, int32_t stamp, bool isReward) {
  DayText->SetText(Etc("UiDailyLoginDay", row.stamp));
  CheckActive->SetActive(false);
  BlackBackGorundActive->SetActive(false);
  ShowCount(*CountText, row);
  // The same rule as in DailyItem, so both sheets agree on which day is waiting.
  if (row.stamp == stamp && isReward) {
    CheckActive->SetActive(true);
  } else if (stamp >= row.stamp) {
    ItemReceive();
  }
  m_picture->SetSprite(SpriteOf(row.atlasName, row.atlasImageName));
  // Without a tint the image stays fully transparent, as built, and the cell's own background
  // shows.
  if (const std::optional<Color> tint = WeekDayTint(row.rewardItemId)) {
    BackImageColor->SetColor(tint->WithAlpha(kWeekTintAlpha));
  }
}

void DailyWeekItem::ItemReceive() {
  BlackBackGorundActive->SetActive(true);
  CheckActive->SetActive(false);
}

DailyDialog* DailyDialog::DoModal(Action closeCallback) {
  auto& dialog = Create<DailyDialog>();
  // The data goes in before the dialog is shown, so the sheets, the title and the first tab are
  // already in place when it appears.
  dialog.SetData(std::move(closeCallback));
  dialog.Show();
  return &dialog;
}

void DailyDialog::Build(theme::Kit& ui) {
  ui.Dialog("", {this, [this] { Close(); }}, [&] {
      _title = ui.Label(theme::kTitle).Name("DailyTitle");
      _sheetName = ui.Label(theme::Colored(theme::kBody, theme::kMutedColor)).Name("DailySheetName").Hidden();
      _tabRoot = ui.TabBar([&] {
                     for (int tab = 0; tab < 2; ++tab) {
                       _tabButtons[tab] = ui.Tab("").Name(tab == 0 ? "MonthlyTab" : "WeeklyTab");
                       _tabButtons[tab]->onChanged.Add(this, [this, tab](bool on) {
                         // Only the tab being switched on acts; the one switched off would
                         // otherwise call for its own sheet again.
                         if (on) OnClickTab(tab);
                       });
                     }
                   }).Hidden();
      // Both sheets are built into the same place and start hidden; OnClickTab makes exactly one
      // visible.
      ui.Stack().Name("Sheet").Holds([&] {
        _monthlyRoot = ui.Column().Gap(theme::kGap).AlignItems(ui::Align::Center).Hidden().Holds([&] {
          _monthlyParent = ui.Grid(kDayCell).Columns(kDaysAWeek).Gap(12);
          _remainTime = ui.Label(theme::Colored(theme::kSmall, theme::kActionColor)).OneLine();
        });
        _weeklyRoot = ui.Column().AlignItems(ui::Align::Center).Hidden().Holds([&] {
          _weeklyParent = ui.Grid(kDayCell).Columns(kDaysAWeek).Gap(12);
        });
      });
      _rewardMail = ui.Localized(theme::Colored(theme::kBody, theme::kMutedColor), "UiDailyLoginRewardMail")
                        .Name("DailyRewardMail")
                        .Hidden();
    }).Width(kDaysAWeek * (kDayCell.x + 12) + 2 * theme::kMargin + 40);
  // The whole screen takes the tap that lands the stamp, so that the player need not aim at the day.
  ui.Root().OnClick(this, &DailyDialog::OnClickNextStep);
}

void DailyDialog::SetData(Action closeCallback) {
  _closeCallback = std::move(closeCallback);
  const UserEvent& events = UserData().userEvent;
  _hasMonthlyReward = events.MonthlyRewardGet;
  _hasWeeklyReward = events.WeeklyRewardGet;
  const auto& table = Tables().seasonEventTable();
  const auto sheetOf = [&](uint32_t tableId) {
    auto rows = table.FindDailyStamp(tableId);
    // Cells are laid out in row order, so the days are sorted by their number first.
    StableSortBy(rows, [](const tables::DailyStamp* day) { return day->stamp; });
    return rows;
  };
  int tab = 0;
  // A sheet with a pending stamp is loaded, and one without is left out if the other has one. With
  // nothing pending, the monthly sheet is loaded, and the weekly one as well if the account has a
  // table for it.
  if (_hasMonthlyReward || !_hasWeeklyReward) _monthlyStamps = sheetOf(events.MonthlyStampTableID);
  if (_hasWeeklyReward || (!_hasMonthlyReward && events.WeeklyStampTableID != 0)) {
    _weeklyStamps = sheetOf(events.WeeklyStampTableID);
  }
  if (_hasWeeklyReward && !_hasMonthlyReward) {
    _monthlyStamps.reset();
    // With only a weekly stamp to make, the dialog must start on the weekly sheet, as the tabs are
    // hidden and a tap stamps the visible one.
    tab = 1;
  }
  InitializeTabButtons();
  // The sheet only marks the day; the server has already sent its reward by mail, and the player should know where.
  _rewardMail->SetActive(_hasMonthlyReward || _hasWeeklyReward);
  if (_monthlyStamps) InitializeSheet(*_monthlyStamps, events.MonthlyStamp, _hasMonthlyReward, true);
  if (_weeklyStamps) InitializeSheet(*_weeklyStamps, events.WeeklyStamp, _hasWeeklyReward, false);
  // Comes last because it reads the loaded sheets for the title's count and the reward flags for
  // the sheet's name.
  OnClickTab(tab);
}

void DailyDialog::InitializeTabButtons() {
  _tabRoot->SetActive(false);
  // While a stamp is pending the taps lead through the sheets, so there are no tabs. They are also
  // pointless unless both sheets are loaded.
  if (_hasMonthlyReward || _hasWeeklyReward) return;
  if (!_monthlyStamps || !_weeklyStamps) return;
  StartRoutine([this]() -> Routine {
    co_await Seconds(kOpeningSeconds * kTabsAfterOpening);
    _tabRoot->SetActive(true);
  });
  // Each tab is named by its sheet's length, in the same wording as a day: a sheet of 28 rows
  // reads as day 28.
  _tabButtons[0]->node()->FindBelow<ui::Label>()->SetText(Etc("UiDailyLoginDay", _monthlyStamps->size()));
  _tabButtons[1]->node()->FindBelow<ui::Label>()->SetText(Etc("UiDailyLoginDay", _weeklyStamps->size()));
}

void DailyDialog::InitializeSheet(const tables::Rows<tables::DailyStamp>& rows, int32_t stamps, bool isReward,
                                  bool monthly) {
  if (monthly) {
    // Only the monthly sheet shows the time left until it resets, and an empty text hides the
    // label.
    const std::string left = GetRemainTimeText(UserData().userEvent.MonthlyStampResetTime, 1);
    _remainTime->SetActive(!left.empty());
    _remainTime->SetText(Etc("AttendanceResetTimeText") + " " + left);
  }
  // Kept between 1 and the number of rows: 30 stamps on a sheet of 28 days mark day 28, so a
  // pending reward still finds a day to land on.
  const int32_t stamp = std::max<int32_t>(1, std::min<int32_t>(stamps, static_cast<int32_t>(rows.size())));
  Node* parent = (monthly ? _monthlyParent : _weeklyParent)->node();
  int day = 0;
  for (const tables::DailyStamp* row : rows) {
    ++day;
    // Must stay the same test as in SetItem, so that the effect is attached to the very day that
    // is shown as waiting. The item is remembered for RewardProcess.
    const bool isStamped = row->stamp == stamp && isReward;
    if (!monthly) {
      auto* item = Instantiate<DailyWeekItem>(DailyWeekItem::kPath, parent);
      item->SetItem(*row, stamp, isReward);
      if (!isStamped) continue;
      _weeklyRewardItem = item;
      _weeklyRewardEffect = Instantiate(kStampEffectPath, item->node());
      continue;
    }
    // Counted by position in the sorted sheet, not by the row's stamp number: the 7th, 14th and
    // 21st cells use the week variant.
    auto* item = Instantiate<DailyItem>(day % kDaysAWeek == 0 ? DailyItem::kWeekPath : DailyItem::kPath, parent);
    item->SetItem(*row, stamp, isReward);
    if (!isStamped) continue;
    _monthlyRewardItem = item;
    _monthlyRewardEffect = Instantiate(kStampEffectPath, item->node());
  }
}

void DailyDialog::OnClickTab(int tabIndex) {
  // The index starts at -1, so the first call from SetData always gets through and sets up the
  // title and the visible sheet.
  if (tabIndex == _tabIndex) return;
  _tabIndex = tabIndex;
  _monthlyRoot->SetActive(tabIndex == 0);
  _weeklyRoot->SetActive(tabIndex == 1);
  const UserEvent& events = UserData().userEvent;
  const auto& rows = tabIndex == 0 ? _monthlyStamps : _weeklyStamps;
  // A sheet that wasn't loaded counts as empty. The stamps are capped by the count, so 30 on a
  // sheet of 28 days reads 28 / 28.
  const int32_t count = rows ? static_cast<int32_t>(rows->size()) : 0;
  const int32_t stamps = tabIndex == 0 ? events.MonthlyStamp : events.WeeklyStamp;
  _title->SetText(
      Format("{0} <color=#0f0>{1}</color> / {2}", Etc("UiDailyLoginTitle"), std::min(stamps, count), count));
  _sheetName->SetActive(_hasMonthlyReward || _hasWeeklyReward);
  _sheetName->SetText(Etc(tabIndex == 0 ? "UiDailyMonthlySheet" : "UiDailyWeeklySheet"));
  // The toggles are set without notifying, as their handlers call this method.
  for (int tab = 0; tab < 2; ++tab) _tabButtons[tab]->SetOn(tab == tabIndex, ui::Notify::No);
}

void DailyDialog::OnClickNextStep() {
  if (!_hasMonthlyReward && !_hasWeeklyReward) return;
  const bool monthly = _tabIndex == 0;
  const Ref<Node>& effect = monthly ? _monthlyRewardEffect : _weeklyRewardEffect;
  // An active effect means this sheet's stamping is still running, so further taps don't start a
  // second one.
  if (effect && effect->activeSelf()) return;
  StartRoutine(RewardProcess(monthly));
}

Routine DailyDialog::RewardProcess(bool monthly) {
  const Ref<Node> effect = monthly ? _monthlyRewardEffect : _weeklyRewardEffect;
  if (effect) effect->SetActive(true);
  // A quarter of 0.6 is 0.15 seconds: the day turns collected at 0.15, under the effect, and at
  // 0.3 the effect ends and the dialog moves on.
  co_await Seconds(kStampSeconds / 4);
  if (monthly && _monthlyRewardItem) _monthlyRewardItem->ItemReceive();
  if (!monthly && _weeklyRewardItem) _weeklyRewardItem->ItemReceive();
  co_await Seconds(kStampSeconds / 4);
  if (effect) effect->SetActive(false);
  // With both rewards pending, the monthly stamp leads to the weekly sheet and stops there,
  // waiting for another tap. In the other cases the dialog closes by itself.
  if (monthly && _hasWeeklyReward && _weeklyStamps) {
    OnClickTab(1);
    co_return;
  }
  Close();
}

bool DailyDialog::BackKeyAction() {
  Close();
  return true;
}

void DailyDialog::OnHide() {
  // The menu is shown and refreshed before the callback, so whatever the caller does next finds
  // the lobby restored. There may be no lobby, and the callback still runs.
  if (Lobby* lobby = Lobby::Current()) {
    lobby->lobbyUi().SetActive(true);
    lobby->RefreshViewModel();
  }
  _closeCallback.Take()();
}

}  // namespace orvane::lobby
