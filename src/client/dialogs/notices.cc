#include "client/dialogs/notices.h"

#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/widgets/ui_root.h"
#include "tables/lobby/quest_info_table.h"

namespace orvane::inline client {
namespace {

constexpr float kToastAboveScreen = 160;
// It slides in over any dialog, so it keeps to the band of the dialogs' titles: narrower than a dialog, to stay clear
// of the close button in its corner, and low enough to end above what a dialog as tall as they get shows under its
// title.
constexpr Vec2 kToastSize{620, 112};

bool IsInLobby() { return OrvaneSceneManager::Instance().currentSceneType() == SceneType::Lobby; }

}  // namespace

void NoticeItem::Build(theme::Kit& ui) {
  WaitTimer = 2.5f;
  EndTimer = 0.35f;
  ui.Root().Anchor(ui::kTop, 0, kToastAboveScreen).Size(kToastSize.x, kToastSize.y).PassThrough();
  ui.Row().Padding(22, 12).Gap(18).Background(theme::Glowing(theme::kPanel)).Holds([&] {
    MainImage = ui.Icon(76, Sprite::Emoji("🏅"));
    ui.Column().Grow().Gap(4).Holds([&] {
      TitleText = ui.Label(theme::Left(theme::Colored(theme::kHeading, theme::kActionColor))).OneLine();
      ContentText = ui.Label(theme::Left(theme::kBody)).OneLine();
    });
  });
}

void NoticeItem::SetData(const NoticeInfo& info) {
  const bool isQuest = info._type == NoticeType::Quest;
  const tables::QuestList* quest = isQuest ? Tables().questinfoTable().FindQuestInfo(info._id) : nullptr;
  MainImage->SetSprite(quest ? SpriteOf(quest->atlasName, quest->iconName) : Sprite::Emoji("📣"));
  TitleText->SetText(quest ? QuestText(quest->title) : Etc("NoticeTitle"));
  ContentText->SetText(quest ? QuestText(quest->description) : info._content);

  SetActive(true);
  StopRoutines();
  StartRoutine(Slide());
}

Routine NoticeItem::Slide() {
  constexpr float kPauseBeforeNext = 1;
  // From its place above the screen each time, so that a toast cut short does not start from where it stopped.
  const Vec2 away{0, kToastAboveScreen};
  ui::Box& box = *Get<ui::Box>();
  box.SetAnchoredPosition(away);
  PlaySFX("Notice");
  co_await box.MoveAnchoredTo(away + EndPos, StartTimer);
  co_await Seconds(WaitTimer);
  co_await box.MoveAnchoredTo(away, EndTimer);
  co_await Seconds(kPauseBeforeNext);
  SetActive(false);
}

void NoticeLiveItem::Build(theme::Kit& ui) {
  ui.Root().Anchor(ui::kTop, 0, -150).FillWidth().Height(64).PassThrough();
  ui.Stack().Padding(theme::kMargin, 0).Background(theme::Solid(theme::kWellColor.WithAlpha(0.85f), 0)).Holds([&] {
    noticeText = ui.Label(theme::Colored(theme::kStrong, theme::kActionColor)).OneLine();
  });
}

void NoticeLiveItem::SetData(std::string_view text) { noticeText->SetText(text); }

void NoticeManager::NoticeShow() {
  if (!m_noticeCoroutine.running()) m_noticeCoroutine = StartRoutine(NoticeShowLoop());
}

Routine NoticeManager::NoticeShowLoop() {
  constexpr float kLobbyCheckSeconds = 0.5f;
  do {
    co_await Seconds(kLobbyCheckSeconds);
  } while (!IsInLobby());

  while (!NoticeQueue.empty() && IsInLobby()) {
    if (!_NoticeItem) _NoticeItem = Instantiate<NoticeItem>(NoticeItem::kPath, UIRoot::NoticeWindow());
    const NoticeInfo next = std::move(NoticeQueue.front());
    NoticeQueue.pop_front();
    _NoticeItem->SetData(next);
    co_await While([this] { return _NoticeItem && _NoticeItem->active(); });
  }
  NoticeQueue.clear();
}

void NoticeManager::CancelPvpMatchWaitTime() {
  constexpr float kQuietSeconds = 10;
  if (_matchWait > 1) return;
  NoticeMatchWait();
  CallAfter(kQuietSeconds, {this, &NoticeManager::NoticeMatchReset});
}

}  // namespace orvane::inline client
