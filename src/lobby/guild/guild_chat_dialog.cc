/*
 * Shows the guild chat as a recycled list over the chat lines held in the user data, and keeps it
 * current by asking the server. Poll and Send issue the same kind of request, and their answers
 * meet in ShowReply, which writes the reply into the user's guild record before it sizes the list
 * from that record. Rows are given an index and read the shared lines anew each time they are set,
 * so the record has to change before the list does. An invitation row also keeps a room key, which
 * its button carries through the event mode's checks to the lobby.
 */
#include "lobby/guild/guild_chat_dialog.h"

#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/net/network_manager.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "engine/scene/clock.h"
#include "engine/ui/text_field.h"
#include "lobby/eventmodes/event_mode_period.h"
#include "lobby/guild/guild_common.h"
#include "lobby/guild/guild_events.h"
#include "lobby/shell/lobby.h"
#include "tables/const_data_table.h"
#include "tables/data_table.h"
#include "tables/text_table.h"

namespace orvane::lobby {

namespace {

constexpr float kChatWidth = 1200;
constexpr float kChatHeight = 920;
constexpr Color kMyLineColor = Color::Hex(0x2fff81);
constexpr float kLineHeight = 52;
constexpr float kInvitationHeight = 104;
constexpr float kInvitationArtSize = 80;
// Text is measured at 1200 - 120 = 1080. If the dialog's width or the room around a line changes,
// this has to follow, or the height worked out for a row no longer fits the way its text wraps.
constexpr float kLineWidth = kChatWidth - 120;
constexpr float kLinePadding = 12;
constexpr Color kSeparatorColor = Color::Hex(0xb49d69);

// This is the account's own list and not a copy: a reply applied to the guild shows in the next
// row drawn, and a line must not be held across such a change.
std::vector<GuildChatDataPtr>& ChatLines() { return UserData().userGuild.userGuildChat.GuildChatSync; }

// A system line's values are text keys where a table has them, and shown as they are where none does.
std::string ParameterText(const std::string& value) {
  using Section = tables::TextDataType;
  // The first section with a text wins, so the order matters: a key that both Etc and Hero know
  // reads as the Etc text.
  for (const Section section : {Section::Etc, Section::Hero, Section::Base, Section::Equip, Section::Achievement}) {
    const tables::TextDataBase* row = Tables().textTable().GetTextData(section, value);
    if (!row) continue;
    std::string text = row->GetTextWithLanguage(Tables().language());
    // A row whose text is empty in the current language counts as no row, and the search goes on
    // to the next section.
    if (!text.empty()) return text;
  }
  return value;
}

// A system line's message is itself a text key. It picks the sentence, and the line's parameters
// fill it in the order in which they arrived, each looked up by ParameterText first.
std::string SystemLineText(const GuildChatData& line) {
  std::vector<FormatArg> values;
  for (int32_t index = 0; index < Count(line.paramList); ++index)
    values.emplace_back(ParameterText(line.ParamText(index)));
  return FormatList(TextOf(tables::TextDataType::ChatSystemText, line.message), values);
}

// Month and day are padded to two digits, so that month 3 and day 7 end the text as "03.07".
std::string DateText(int64_t tick) {
  const CivilTime date = DateTime{tick}.ToCivil();
  return Format("{0}.{1:00}.{2:00}", date.year, date.month, date.day);
}

}  // namespace

// The words and the invitation fill the same place in one stack. The invitation starts hidden, and
// from then on ShowLine and ShowInvitation leave just one of the two switched on.
void GuildChatMessageItem::Build(theme::Kit& ui) {
  ui.Root().Name("GuildChatMessageItem").Height(kLineHeight);
  ui.Stack().Fill().Padding(16, 4).Holds([&] {
    ChatMessageText = ui.Label(theme::TopLeft(theme::kBody)).Fill().Name("ChatLine");
    partyChatBundle = ui.Well().Fill().Gap(12).AlignItems(ui::Align::Center).Hidden().Holds([&] {
      ui.Embed<EventModePeriodUICtrl>(kInvitationArtSize);
      partyMessageText = ui.Label(theme::Left(theme::kStrong)).Name("PartyInvitation").Grow();
      ui.SmallButton(Etc("ButtonJoinParty"), theme::kGain)
          .Name("JoinParty")
          .OnClick(this, &GuildChatMessageItem::OnPressedJoinButton);
    });
  });
}

// ShowLine has to run first: the height depends on which of the two parts it switched on, and on
// the style and text that it gave the label.
void GuildChatMessageItem::SetItem(int idx) {
  ShowLine(idx);
  // A line is as tall as its text, so that a long one wraps rather than running into the next.
  if (partyChatBundle->activeSelf()) return ui::Box::Of(*node()).SetHeight(kInvitationHeight);
  // A measured height of 30 gives 42 and the row stays at the minimum of 52; a wrapped text of 90
  // gives a row of 102.
  const float textHeight = ChatMessageText->Measure(kLineWidth).y + kLinePadding;
  ui::Box::Of(*node()).SetHeight(std::max(kLineHeight, textHeight));
}

// A new style or a change between literal and tagged text sets the text anew, so a row keeps its look from line to
// line while it does not change.
void GuildChatMessageItem::ApplyLook(const LineLook& look) {
  // The look is empty until the first line is drawn, so that line's style is set whatever it is.
  if (m_look == look) return;
  m_look = look;
  ui::TextStyle style = theme::TopLeft(look.isDate ? theme::kSmall : theme::kBody);
  style.color = look.color;
  ChatMessageText->SetStyle(style);
  ChatMessageText->SetLiteral(look.literal);
}

// The order of the cases decides: an index outside the list hides the row, then come invitations,
// time lines, players' words, and last what the guild says.
void GuildChatMessageItem::ShowLine(int idx) {
  const auto& lines = ChatLines();
  if (!HasIndex(lines, idx)) return SetActive(false);
  SetActive(true);
  index = idx;
  const GuildChatData& line = *lines[static_cast<size_t>(idx)];
  playerCode = line.playerCode;
  if (line.IsInvitation()) return ShowInvitation(line);
  // The list reuses rows, and this one may have shown an invitation before, so both parts are set
  // each time.
  ChatMessageText->SetActive(true);
  partyChatBundle->SetActive(false);

  // What a player wrote is literal: the line's own colour and size come from the style, never from tags in the text.
  ui::Label& text = *ChatMessageText;
  const std::string spoken = Format("{0} : {1}", line.nickName, line.message);
  if (line.TimeType) {
    // A time line with tick 0 has no day to print and shows its name and message instead. This is
    // the one look here in which tags in the text are read.
    if (line.tick == 0) {
      ApplyLook({.color = kSeparatorColor, .literal = false});
      return text.SetText(spoken);
    }
    ApplyLook({.isDate = true, .color = kSeparatorColor});
    return text.SetText(DateText(line.tick));
  }
  if (line.chatType == protocol::ChatType::Normal) {
    const bool isMine = UserGuildInfoAll::PlayerCodeCheck(line.playerCode);
    ApplyLook({.color = isMine ? kMyLineColor : theme::kBody.color});
    return text.SetText(spoken);
  }
  // Whatever chat type is left is taken for a system line. A new kind of player message needs its
  // own branch above, or its words would be looked up as a text key.
  ApplyLook({.color = theme::kMutedColor});
  text.SetText(SystemLineText(line));
}

void GuildChatMessageItem::ShowInvitation(const GuildChatData& line) {
  // The mode comes from the player's current event data and not from the line, so an invitation
  // drawn again later is worded for the mode of that moment.
  const protocol::GameMode mode = UserData().userEvent.EventGameMode;
  const char* key =
      mode == protocol::GameMode::HERO_JACK ? "HeroJackGuildPartyInviteText" : "EventModeGuildPartyInviteText";
  // The inviting player's name is part of this text, so tags in it are shown as they are.
  partyMessageText->SetLiteral(true);
  partyMessageText->SetText(Format(Etc(key), line.nickName));
  // An invitation's first parameter is the key of the party's room. It is kept on the row because
  // the button's handler gets no line.
  partyRoomKey = line.ParamText(0);
  isBossjack = line.chatType == protocol::ChatType::InviteBossJack;
  EventModePeriodUICtrl::InitEventModePeriodUI(this, mode, isBossjack);
  ChatMessageText->SetActive(false);
  partyChatBundle->SetActive(true);
}

void GuildChatMessageItem::OnPressedJoinButton() {
  // The key and the flag are copied because the row may be given another invitation before the
  // checks are through. The checks are nested: the start check receives the join action, which
  // chooses the boss or the level check, which in turn receives the call that joins.
  const std::string roomKey = partyRoomKey;
  const bool bossjack = isBossjack;
  const Action join{this, [roomKey, bossjack] {
                      // The lobby is looked up when the action runs, not when the button is
                      // pressed; if there is none by then, nothing happens.
                      Lobby* lobby = Lobby::Current();
                      if (!lobby) return;
                      const UserEvent& event = UserData().userEvent;
                      if (event.EventGameMode == protocol::GameMode::MONSTER_JACK && bossjack) {
                        return UserData().HandleBossjackLimit(
                            {lobby, [lobby, roomKey] { lobby->JoinGuildPartyForEventMode(roomKey, true); }});
                      }
                      // The party is joined at its own difficulty, or the member's entry would not match it.
                      UserData().HandleEnterEventModeUserLevelLimit(
                          event.EventGameMode, {lobby, [lobby, roomKey, bossjack] {
                                                  lobby->JoinGuildPartyForEventMode(roomKey, bossjack);
                                                }});
                    }};
  UserData().userEvent.HandleStartMatchEventMode(join, protocol::GameMode::NONE, false);
}

GuildChatDialog* GuildChatDialog::DoModal() {
  auto& dialog = Create<GuildChatDialog>();
  dialog.SetData();
  dialog.Show();
  return &dialog;
}

void GuildChatDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("GuildChatTitle"), {this, &DialogBase::Close}, [&] {
      LoopScroll = ui.Rows(FindTemplate(GuildChatMessageItem::kPath)).Name("ChatLines").Grow();
      ui.Row().Gap(12).Holds([&] {
        GuildChatInputField = ui.TextField(Etc("GuildChatPlaceholder")).Name("ChatInput").Grow();
        ui.Button(Etc("ButtonSend")).Name("Send").OnClick(this, &GuildChatDialog::Send);
      });
    }).Size(kChatWidth, kChatHeight);
  // Both limits of the input field come from this table value, itself and four times itself: 50
  // gives 50 and 200. It must be read before KeepToRules takes it.
  m_chatMaxData = Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::GUILD_CHAT_MASSAGECOUNT_MAX);
  // An over-long paste empties the field rather than leaving anything in it that could be sent.
  KeepToRules(*GuildChatInputField, {static_cast<size_t>(m_chatMaxData), static_cast<size_t>(m_chatMaxData) * 4}, true);
  // Return ends the edit and sends the line.
  GuildChatInputField->onSubmit.Add(this, [this](const std::string&) { Send(); });
}

// The list is emptied before the guild's chat is reset, so that no row stands for a line that is
// going away. Polling starts last, once there is a clean list to fill.
void GuildChatDialog::SetData() {
  LoopScroll->pointerAction = {this, &GuildChatDialog::OnPointerUpDown};
  LoopScroll->SetCount(0);
  GuildChatInputField->SetText("");
  UserData().userGuild.GuildChatReset();
  StartRoutine(Poll());
}

void GuildChatDialog::OnShow() {
  UserData().userGuild.EventModeOpenCheck = false;
  EventAggregator::Publish(events::GuildChatBadge{false});
}

// The subscription lasts as long as the dialog is enabled; OnDisabled drops it again.
void GuildChatDialog::OnEnabled() {
  EventAggregator::Subscribe<events::GuildEventEnter>(this, [this](const auto&) { Close(); });
}

void GuildChatDialog::OnDisabled() { UnsubscribeAll<events::GuildEventEnter>(this); }

// Without a connection there is nothing to ask; the first request that goes out fetches the whole chat.
Routine GuildChatDialog::Poll() {
  bool isWhole = true;
  while (true) {
    if (NetworkManager::socketNetworkInstance()) {
      if (isWhole) {
        GameServer().RequestGuildChat({.lastTick = 0}, {this, &GuildChatDialog::OnWholeChat});
      } else {
        GameServer().RequestGuildChat({.lastTick = UtcNow().ticks}, {this, &GuildChatDialog::OnChatSync});
      }
      isWhole = false;
    }
    // The wait stands outside the connection check. Inside it, a loop without a connection would
    // spin without ever giving way to the rest of the program.
    co_await Seconds(kPollSeconds);
  }
}

void GuildChatDialog::Send() {
  const std::string text = GuildChatInputField->text();
  if (text.empty()) return GuildChatInputField->SetText("");
  // The field is not emptied here. The flag lets ShowReply do so with the next good answer, so the
  // words stay visible while the request is out.
  m_myChatEnter = true;
  GameServer().RequestGuildChat({.lastTick = UtcNow().ticks, .message = text}, {this, &GuildChatDialog::OnChatSync});
}

void GuildChatDialog::OnChatSync(const Response<protocol::SC_CHAT_SYNC>& response) { ShowReply(response, false); }

void GuildChatDialog::OnWholeChat(const Response<protocol::SC_CHAT_SYNC>& response) { ShowReply(response, true); }

void GuildChatDialog::ShowReply(const Response<protocol::SC_CHAT_SYNC>& response, bool isWhole) {
  // An answer can arrive after the dialog's node is gone, and then there is no list or field left
  // to touch.
  if (!response.ok() || !node()) return;
  UserGuild& guild = UserData().userGuild;
  if (isWhole) {
    guild.ApplyWholeChat(response.reply);
  } else {
    guild.ApplyProtocol(response.reply);
  }
  // This comes before the check for an empty reply, so that the field is cleared even when the
  // answer brings no lines.
  if (std::exchange(m_myChatEnter, false)) GuildChatInputField->SetText("");
  if (response.reply.count == 0) return;
  // The count is that of all lines held, not that of the reply, which may bring only the new ones.
  LoopScroll->SetCount(Count(ChatLines()));
  // The first reply with lines scrolls to the end even while the list is held; later ones do so
  // only when it is not. The exchange must stay on the left of the "or", where it runs each time.
  if (!std::exchange(m_InitChat, true) || !m_dragChat) LoopScroll->ScrollToEnd();
}

// The list tells of the pointer going down (false) and coming up (true). New lines leave the list where the player
// holds it, and for a second after the release.
void GuildChatDialog::OnPointerUpDown(bool released) {
  // A press within the second after a release must stop the running timer, or it would clear the
  // flag while the player holds the list again.
  m_releaseTimer.Stop();
  if (!released) {
    m_dragChat = true;
    return;
  }
  m_releaseTimer = StartRoutine(ReleaseDrag());
}

Routine GuildChatDialog::ReleaseDrag() {
  co_await Seconds(kReleaseSeconds);
  m_dragChat = false;
}

}  // namespace orvane::lobby
