#pragma once

#include <vector>

#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"
#include "tables/format/loadable_table.h"

namespace orvane::tables {
struct DailyStamp;
}

namespace orvane::lobby {

/// The lobby's attendance button: the sheets to look at, with the main menu out of the way until they close.
void OpenAttendance();

/// One day of an attendance sheet: its number, its reward, and whether it is stamped, being stamped or still ahead.
class DailyItem final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/DailyItem";
  static constexpr const char* kWeekPath = "Prefabs/UI/Lobby/DailyItemWeek";

  void Build(theme::Kit& ui, bool isWeekEnd);
  void SetItem(const tables::DailyStamp& row, int32_t stamp, bool isReward);
  /// The stamp has landed: the day takes the collected look.
  void ItemReceive();

 private:
  Ref<ui::Image> m_picture;
  Ref<ui::Label> DayText;
  Ref<ui::Label> CountText;
  Ref<Node> CheckActive;
  Ref<Node> EffectNormal;
  Ref<Node> EffectFinal;
  Ref<Node> BlackBackGorundActive;
};

/// One day of the weekly sheet: as a day of the monthly one, without its highlights and its faded reward, and in the
/// colour of a chest's grade or of a key saver.
class DailyWeekItem final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/DailyWeekItem";

  void Build(theme::Kit& ui);
  void SetItem(const tables::DailyStamp& row, int32_t stamp, bool isReward);
  void ItemReceive();

 private:
  Ref<ui::Image> BackImageColor;
  Ref<ui::Image> m_picture;
  Ref<ui::Label> DayText;
  Ref<ui::Label> CountText;
  Ref<Node> CheckActive;
  Ref<Node> BlackBackGorundActive;
};

/// The attendance sheets, monthly and weekly. Opened by the lobby with a stamp just made, it stamps that day at a tap;
/// opened from the lobby's button, it only shows the sheets, with a tab for each.
class DailyDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/DailyDialog";
  static constexpr const char* kStampEffectPath = "Prefabs/Effects/FX_UI_DailyReward001";
  static constexpr float kStampSeconds = 0.6f;

  static DailyDialog* DoModal(Action closeCallback);
  void Build(theme::Kit& ui);

  void OnClickNextStep();
  void OnClickTab(int tabIndex);
  int tabIndex() const { return _tabIndex; }

 private:
  void SetData(Action closeCallback);
  void InitializeTabButtons();
  void InitializeSheet(const tables::Rows<tables::DailyStamp>& rows, int32_t stamps, bool isReward, bool monthly);
  Routine RewardProcess(bool monthly);
  /// Closes it as its own steps do, so that the lobby comes back and hears of it.
  bool BackKeyAction() override;
  void OnHide() override;

  Action _closeCallback;
  bool _hasMonthlyReward = false;
  bool _hasWeeklyReward = false;
  int _tabIndex = -1;
  std::optional<tables::Rows<tables::DailyStamp>> _monthlyStamps;
  std::optional<tables::Rows<tables::DailyStamp>> _weeklyStamps;
  Ref<DailyItem> _monthlyRewardItem;
  Ref<DailyWeekItem> _weeklyRewardItem;
  Ref<Node> _monthlyRewardEffect;
  Ref<Node> _weeklyRewardEffect;

  Ref<ui::Label> _title;
  /// Which sheet is shown, where no tab says it: both share the title, and the weekly one follows the monthly one.
  Ref<ui::Label> _sheetName;
  Ref<Node> _tabRoot;
  Ref<ui::Toggle> _tabButtons[2];
  Ref<Node> _monthlyRoot;
  Ref<ui::Label> _remainTime;
  Ref<ui::Layout> _monthlyParent;
  Ref<Node> _weeklyRoot;
  Ref<ui::Layout> _weeklyParent;
  Ref<ui::Label> _rewardMail;
};

}  // namespace orvane::lobby
