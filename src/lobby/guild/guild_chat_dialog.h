#pragma once

#include <optional>
#include <string>

#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "engine/ui/recycling_list.h"

namespace orvane::protocol {
struct SC_CHAT_SYNC;
}

namespace orvane::lobby {

/// One line of the guild chat: a member's words, what the guild itself says, a day's date, or an invitation to an
/// event-mode party with a button to join it. What players wrote is shown as they wrote it, tags and all.
class GuildChatMessageItem final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/GuildChatMessageItem";

  void Build(theme::Kit& ui);
  void SetItem(int idx) override;
  void OnPressedJoinButton();

 private:
  /// How a line's text is set: in the body's size or the small one of a date, its colour, and whether tags in it are
  /// shown as they are.
  struct LineLook {
    bool isDate = false;
    Color color;
    bool literal = true;
    bool operator==(const LineLook&) const = default;
  };

  void ShowLine(int idx);
  void ShowInvitation(const struct GuildChatData& line);
  void ApplyLook(const LineLook& look);

  Ref<ui::Label> ChatMessageText;
  Ref<Node> partyChatBundle;
  Ref<ui::Label> partyMessageText;
  std::optional<LineLook> m_look;
  uint64_t playerCode = 0;
  int index = 0;
  std::string partyRoomKey;
  bool isBossjack = false;
};

/// The guild's chat room. It asks the server for new lines every five seconds while it is open.
class GuildChatDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/GuildChatDialog";
  static constexpr float kPollSeconds = 5;
  static constexpr float kReleaseSeconds = 1;

  static GuildChatDialog* DoModal();
  void Build(theme::Kit& ui);
  /// Takes the new lines of the server's answer to a poll or a line sent.
  void OnChatSync(const Response<protocol::SC_CHAT_SYNC>& response);
  /// Takes the answer to the request for the whole chat in place of the lines held.
  void OnWholeChat(const Response<protocol::SC_CHAT_SYNC>& response);

 private:
  void SetData();
  void OnShow() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Send();
  void OnPointerUpDown(bool released);
  void ShowReply(const Response<protocol::SC_CHAT_SYNC>& response, bool isWhole);
  Routine Poll();
  Routine ReleaseDrag();

  Ref<ui::RecyclingList> LoopScroll;
  Ref<ui::TextField> GuildChatInputField;
  int32_t m_chatMaxData = 0;
  bool m_myChatEnter = false;
  bool m_InitChat = false;
  bool m_dragChat = false;
  RoutineHandle m_releaseTimer;
};

}  // namespace orvane::lobby
