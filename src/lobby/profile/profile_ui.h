#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "protocol/records/profile.h"

namespace orvane::lobby {

struct BattleResultData;
class ProfileUI;

namespace events {
/// Closes the profile window that is open.
struct ProfileDialogClose {};
}  // namespace events

/// The head of a profile: league, who the player is, the guild, and the season's figures with the favourites found in
/// the last matches.
class ProfileUserUI final : public Component {
 public:
  void Build(theme::Kit& ui);
  /// Reads the viewed profile and fills every section.
  void Fill();

  void OnClickNickName();
  void OnClickSetting();
  void OnClickGuildEmblem();

  /// The most played hero's skin, fort and card of the records, 0 for none.
  struct Favourites {
    uint32_t skinId = 0;
    uint32_t fortId = 0;
    uint32_t cardId = 0;
  };
  static Favourites FindMostData(const std::vector<protocol::BATTLE_RECORD>& records);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void LeagueSection();
  void IdentitySection();
  void GuildSection();
  void StatisticsSection();
  void OnUpdateProfile();

  protocol::SC_PLAYER_PROFILE _userPlayerProfile;
  bool _isMyProfile = false;
  Favourites m_most;
  Color _defaultGuildNameColor = theme::kTextColor;

  Ref<ui::Image> _leagueBG;
  Ref<ui::Image> _league;
  Ref<ui::Image> _leagueLevel;
  Ref<ui::Label> _rankPoint;
  Ref<ui::Label> _leagueName;
  Ref<ui::Label> _wins;
  Ref<Node> _heroPortraitRoot;
  Ref<ui::Image> _heroPortrait;
  Ref<ui::Image> _profileIcon;
  Ref<Node> _noticeBadge;
  Ref<ui::Label> _level;
  Ref<ui::Label> _name;
  Ref<ui::Image> _flag;
  Ref<ui::Label> _title;
  Ref<Node> _titleEffect;
  Ref<Node> _setting;
  Ref<Node> _guildRoot;
  Ref<ui::Image> _guildEmblem;
  Ref<Node> _topGuildFx;
  Ref<Node> _topGuildTextFx;
  Ref<ui::Label> _guildName;
  Ref<ui::Label> _guildGrade;
  Ref<ui::Label> _seasonMatches;
  Ref<ui::Label> _winningStreak;
  Ref<ui::Label> _mostHero;
  Ref<ui::Label> _mostBase;
  Ref<ui::Label> _mostCard;
  Ref<ui::Label> _highDamage;
};

/// One hero row of the profile's hero tab.
class ProfileHeroData final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/ProfileHero";

  void Build(theme::Kit& ui);
  void SetItem(int heroNumber) override;

 private:
  Ref<ui::Image> HeroImage;
  Ref<ui::Label> HeroName;
  Ref<ui::Label> GameCount;
  Ref<ui::Label> WinCnt;
  Ref<ui::Label> LoseCnt;
  Ref<ui::Label> Grade;
  Ref<ui::Label> Odds;
};

/// One match of the profile's record tab, with the way to its details.
class ProfileRecordData final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/ProfileRecord";

  void Build(theme::Kit& ui);
  void SetItem(int recordNumber) override;
  void ViewButtonClick();
  static bool WinLose(protocol::MatchResult result) { return result == protocol::MatchResult::Win; }
  /// The details of a match as the dialog shows them. A record's statistics were written by a player's client: a text
  /// that is empty or unreadable gives 0 for each.
  static BattleResultData MakeBattleResultData(const protocol::BATTLE_RECORD& record);

 private:
  protocol::BATTLE_RECORD RecordData;
  std::shared_ptr<BattleResultData> _battleResultData;
  uint64_t otherPlayerCode = 0;

  Ref<ui::Image> MyHeroImage;
  Ref<ui::Image> OtherHeroImage;
  Ref<ui::Label> OtherName;
  Ref<ui::Label> WinLoseText;
  Ref<ui::Label> RankPoint;
  Ref<ui::Image> ResultBGColor;
  Ref<Node> MatchResultButton;
};

/// The profile's league tab: a few seasons at a time, the latest first, with a pager.
class ProfileLeagueData final : public Component {
 public:
  static constexpr int32_t kSlots = 3;

  void Build(theme::Kit& ui);
  void Fill();
  void OnClickPrev();
  void OnClickNext();
  int32_t startIndex() const { return _startIndex; }

 private:
  struct LeagueData {
    Ref<ui::Label> Title;
    Ref<ui::Image> LeageBG;
    Ref<ui::Image> LeageImage;
    Ref<ui::Image> LeageLevelImage;
    Ref<ui::Label> LeageName;
    Ref<ui::Label> WinLose;
    Ref<ui::Label> RankPoint;
    Ref<Node> Activated;
    Ref<Node> Unlock;
  };

  void Redraw();

  std::vector<LeagueData> League;
  Ref<Node> _prevButton;
  Ref<Node> _nextButton;
  int32_t _startIndex = 0;
};

/// One player's public profile: the head, and the tabs of heroes, last matches and seasons. It asks the server for four
/// replies in turn and shows itself only when the last has come; only one is open at a time.
class ProfileUI final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/ProfileDialog";
  static constexpr int32_t kTabCount = 3;

  /// Answers the dialog, which stays hidden until the replies are in.
  static ProfileUI* DoModal(uint64_t playerCode);
  void Build(theme::Kit& ui);
  /// Asks for everything of that player again.
  void ServerDataInit(uint64_t playerCode);
  void ClickEvent(int32_t tabNumber);
  uint64_t playerCode() const { return m_PlayerCode; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnProfile(const Response<protocol::SC_PLAYER_PROFILE>& response);
  void OnLeague(const Response<protocol::SC_PLAYER_LEAGUE>& response);
  void OnHero(const Response<protocol::SC_PLAYER_HERO>& response);
  void OnRecord(const Response<protocol::SC_PLAYER_RECORD>& response);
  void ShowFilled();
  /// Whether the chain of replies goes on to its next step.
  template <class Reply>
  bool GoesOn(const Response<Reply>& response);

  uint64_t m_PlayerCode = 0;
  std::vector<Ref<ui::Toggle>> m_tabs;
  std::vector<Ref<Node>> m_pages;
  Ref<ProfileUserUI> m_header;
  Ref<ui::RecyclingList> m_heroes;
  Ref<Node> _heroEmptyText;
  Ref<ui::RecyclingList> m_records;
  Ref<Node> _recordEmptyText;
  Ref<ProfileLeagueData> m_league;
};

}  // namespace orvane::lobby
