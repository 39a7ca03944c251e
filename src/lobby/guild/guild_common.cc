/*
 * Turns account, table and protocol data into the texts, colours and messages of the guild's
 * screens, and checks what players type or link to. The functions read the user data and tables at
 * each call; the one thing remembered between calls is the last good text that KeepToRules holds
 * for a field. Joining a guild takes two steps: TakeJoinReply stores the code and grade and asks
 * for the guild's record, and TakeJoinedGuild stores that record and announces the standing that
 * the account then holds.
 */
#include "lobby/guild/guild_common.h"

#include <array>
#include <optional>

#include "client/account/account_texts.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/style.h"
#include "client/theme/texts.h"
#include "core/text.h"
#include "engine/platform/device.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "lobby/guild/guild_events.h"
#include "protocol/records/guild.h"
#include "tables/color_table.h"
#include "tables/const_data_table.h"
#include "tables/data_table.h"
#include "tables/guild/guild_info_table.h"
#include "tables/lobby/item_info_table.h"

namespace orvane::lobby {

UserGuildInfoAll& MyGuild() { return UserData().userGuild.myGuildInfoAll; }

// Style colour and label colour are compared separately, because a label can be recoloured without
// its style, as MarkTopGuild does with SetColor. Only when both agree is there nothing to do.
void SetTextColor(ui::Label& label, Color color) {
  // A new style sets the text anew, which a list row that is drawn again in the same colour must not pay for.
  if (label.style().color == color && label.color() == color) return;
  ui::TextStyle style = label.style();
  style.color = color;
  label.SetStyle(style);
}

// Victory chests and the daily shop; keys, gear, time and arena gold; premium and platinum goods; heroes and ranking
// points. A buff of another kind, or without a row, takes the first.
Color BuffPackIconColor(uint32_t buffId) {
  using Type = tables::ItemInfoTable::GuildBuffType;
  // The cases below pick from this list by position, so a change of order here recolours the
  // buffs.
  constexpr std::array kBuffPackColorList = {theme::kHealthColor, theme::kOwnColor, theme::kActionColor,
                                             theme::kOtherColor};
  const tables::BuffList* buff = Tables().iteminfoTable().FindBuffItem(buffId);
  switch (buff ? buff->buffCategory : Type::None) {
    case Type::GfVictoryKey:
    case Type::GfShopGearBox:
    case Type::GfShopTimeBox:
    case Type::GfArenaGold: return kBuffPackColorList[1];
    case Type::GfShopPremiumBox:
    case Type::GfShopBaseBox:
    case Type::GfVictoryPlatinumBox:
    case Type::GfVictoryLegendCrystal: return kBuffPackColorList[2];
    case Type::GfShopRoyalBox:
    case Type::GfShopHeroBox:
    case Type::GfLegendHero:
    case Type::GfRandomRpBonus: return kBuffPackColorList[3];
    default: return kBuffPackColorList[0];
  }
}

void ShowBuffGlow(Node& glow, uint32_t buffId) {
  // The node may not have an image yet. One is added the first time, and later calls change the
  // panel of that same image.
  glow.GetOrAdd<ui::Image>()->panel = theme::Glowing(theme::kRaised, BuffPackIconColor(buffId));
}

void ShowReady(Component& button, bool ready) {
  constexpr float kNotReadyAlpha = 0.45f;
  // Only the alpha changes, and a later call with `ready` set brings it back to 1.
  button.node()->GetOrAdd<ui::Group>()->SetAlpha(ready ? 1 : kNotReadyAlpha);
}

void ShowDataLoading() { Loading::Instance().Show(Loading::LoadingType::Data); }

GuildMemberType MemberTypeOf(UserGuild::MyGuildMemberType type) {
  using enum UserGuild::MyGuildMemberType;
  switch (type) {
    case GuildMember: return GuildMemberType::GUILDMEMBER;
    case GuildMaster: return GuildMemberType::GUILDMASTER;
    case GuildSubMaster: return GuildMemberType::GUILDSUBMASTER;
    // NoGuild and GuildWait end here, and so would a grade added later: until it has a case of its
    // own, IsLeader answers false for it.
    default: return GuildMemberType::NONE;
  }
}

GuildMemberType MyMemberType() { return MemberTypeOf(UserData().userGuild.guildType); }

bool IsLeader(GuildMemberType type) {
  return type == GuildMemberType::GUILDMASTER || type == GuildMemberType::GUILDSUBMASTER;
}

// The field itself sets no limit, so that the whole of a paste is seen: one more character than the field held is a
// typed one and is refused, anything longer empties the field.
void KeepToRules(ui::TextField& field, protocol::TextLimit limit, bool anyCharacter,
                 Callback<void(const std::string&)> onChanged) {
  // The length is checked in the change handler below instead, where the whole text can be
  // compared with the last one kept.
  field.characterLimit = 0;
  // The validator judges single characters, and a 0 stands for one that is refused. The handler
  // below checks the whole text again, for text that does not come in character by character.
  if (!anyCharacter) {
    field.validator = {&field, [](char32_t character) -> char32_t {
                         return protocol::IsForbiddenInGuildText(character) ? 0 : character;
                       }};
  }
  Ref<ui::TextField> self = &field;
  // Starts from what the field holds now, so that the first refused character brings that text
  // back. It is shared because the handler cannot write to its own captured copies.
  auto kept = std::make_shared<std::string>(field.text());
  field.onChanged.Add(&field, [self, limit, anyCharacter, onChanged, kept](const std::string& text) {
    const bool breaks = !protocol::Fits(text, limit) || (!anyCharacter && protocol::HasForbiddenGuildCharacter(text));
    if (breaks) {
      // With a limit of 5 and "abcde" kept, "abcdef" is one longer and goes back to "abcde", while
      // "abcdefgh" is three longer and empties the field. Characters are counted in UTF-32, so one
      // outside the basic plane still counts as one.
      const bool isTyped = ToUtf32(text).size() == ToUtf32(*kept).size() + 1;
      return self->SetText(isTyped ? *kept : std::string());
    }
    *kept = text;
    if (!onChanged) return;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the handler may replace the callback while it runs.
    auto hear = onChanged;
    hear(text);
  });
}

// The code and grade are stored before the request goes out, so the account already has the new
// standing while the record is on its way.
void TakeJoinReply(const protocol::SC_GUILD_JOIN& reply, const ResponseHandler<protocol::SC_GUILD_INFO_ALL>& onRecord) {
  MyAccount().guildCode = reply.guildCode;
  UserData().userGuild.ChangeGuildType(reply.grade);
  ShowDataLoading();
  GameServer().RequestGuildInfoAll({reply.guildCode}, onRecord);
}

void TakeJoinedGuild(const protocol::SC_GUILD_INFO_ALL& record, bool isMessageShown) {
  using Refresh = events::GuildLoopScrollRefresh::ScrollRefreshType;
  using enum UserGuild::MyGuildMemberType;
  UserGuild& guild = UserData().userGuild;
  guild.SetMyGuildInfoData(record);
  MyAccount().guildCode = record.guildCode;
  // The standing is read after the record has been set. Besides NoGuild and GuildWait, every grade
  // counts as having joined. The event goes out last, so that its listeners find the new record
  // and code in place.
  const Refresh refresh = guild.guildType == NoGuild     ? Refresh::None
                          : guild.guildType == GuildWait ? Refresh::GuildWait
                                                         : Refresh::GuildJoin;
  EventAggregator::Publish(events::GuildLoopScrollRefresh{refresh, isMessageShown});
}

void AskToWithdraw(Action withdraw) {
  MessageDialog::DoModal(
      Etc("PopupGuildJoinWaitDesc", MyGuild().guildName), "",
      MessageDialog::Buttons{BtnType::OkCancel, Etc("ButtonGuildJoinCancel"), Etc("ButtonInfoCancel")},
      std::move(withdraw));
}

// Level and league are matched independently in one pass and may come from different rows. If two
// rows named "A" and "B" share the level, First gives "A" and Last gives "B".
std::string JoinConditionText(int32_t condLevel, uint32_t condLeague, ConditionRow wins) {
  std::optional<std::string> level;
  std::optional<std::string> league;
  const bool isLastKept = wins == ConditionRow::Last;
  for (const tables::GuildCreateInfo& row : Tables().guildInfoTable().records_GuildCreateInfo) {
    if (row.level == condLevel && (isLastKept || !level)) level = row.levelName;
    // The two sides can differ in sign. Compared by value, a negative rank matches no league,
    // where a plain comparison could turn it into a large positive number.
    if (std::cmp_equal(row.rank, condLeague) && (isLastKept || !league)) league = row.rankName;
  }
  return Format("{0} | {1}", Etc(level.value_or("")), Etc(league.value_or("")));
}

// Lengths are in UTF-16 units, and the dots come on top: a limit of 8 leaves a text of 8 alone and
// turns one of 10 into 8 plus "...", 11 in all.
std::string Shortened(const std::string& text, size_t length) {
  if (Utf16Length(text) <= length) return text;
  return Format("{0}...", Utf16Prefix(text, length));
}

void MarkTopGuild(ui::Label& name, Color normal, Node& glow, Node& sparkle, const std::string& guildName,
                  uint64_t guildCode) {
  // Glow, sparkle and colour are each set in both cases, so a card that is reused for another
  // guild loses the marks of the one before.
  const bool isTop = UserData().IsLastTopRankGuild(guildName, guildCode) == 1;
  glow.SetActive(isTop);
  sparkle.SetActive(isTop);
  name.SetColor(isTop ? ColorOf(tables::ColorEnum::SEASON_RANK_1ST_GUILD) : normal);
}

std::string MissionPointsText(int64_t points) { return GetGuildMissionPointText(points); }

std::string AllowedUrlPrefixes() {
  return Tables().constDataTable().FindConstValue(tables::ConstEnumType::CHECK_GUILD_URL);
}

// The link was set by another player, so it goes to the browser only as a web address that the guild rules allow,
// and never through a shell.
void OpenGuildLink(const std::string& url) {
  if (url.empty()) return void(MessageDialog::DoModal(Etc("PopupGuildUrlNoneDesc"), ""));
  // The order of the two tests matters: OpenLink runs only once the address has passed the rules.
  // A refused address and a browser that fails to open lead to the same message.
  if (!protocol::IsGuildUrlOpenable(url, AllowedUrlPrefixes()) || !OpenLink(url)) {
    MessageDialog::DoModal(Etc("PopupGuildOptionUrlFailDesc"), "");
  }
}

}  // namespace orvane::lobby
