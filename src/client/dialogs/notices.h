#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "client/theme/kit.h"
#include "engine/scene/singleton.h"

namespace orvane::inline client {

enum class NoticeType { None, Notice, Quest };

/// What one toast announces.
struct NoticeInfo {
  NoticeType _type = NoticeType::None;
  /// Of the quest.
  uint32_t _id = 0;
  std::string _content = {};
};

/// The toast that slides in from the top to announce a finished quest, and blocks nothing.
class NoticeItem final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/NoticeItem";

  /// How far it comes in from above the screen.
  Vec2 EndPos{0, -180};
  /// Seconds of coming in, of staying, and of going out again.
  float StartTimer = 0;
  float WaitTimer = 0;
  float EndTimer = 0;

  /// Slides in and out, and is inactive afterwards.
  void SetData(const NoticeInfo& info);
  void Build(theme::Kit& ui);

 private:
  Routine Slide();

  Ref<ui::Image> MainImage;
  Ref<ui::Label> TitleText;
  Ref<ui::Label> ContentText;
};

/// The line of a live message from the server, or about the connection.
class NoticeLiveItem final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/NoticeLiveItem";

  void SetData(std::string_view text);
  void Build(theme::Kit& ui);

  Ref<ui::Label> noticeText;
};

/// Holds toasts back until the player is in the lobby, and shows them there one after another.
class NoticeManager final : public Singleton<NoticeManager> {
 public:
  std::deque<NoticeInfo> NoticeQueue;

  /// Begins to show the queue, unless that is under way.
  void NoticeShow();

  /// While this is exactly 1 the player is waiting for a match, and the quests queue nothing.
  int MatchWait() const { return _matchWait; }
  void NoticeMatchWait() { ++_matchWait; }
  void NoticeMatchReset() { _matchWait = 0; }
  void CancelPvpMatchWaitTime();

 private:
  Routine NoticeShowLoop();

  Ref<NoticeItem> _NoticeItem;
  RoutineHandle m_noticeCoroutine;
  int _matchWait = 0;
};

}  // namespace orvane::inline client
