#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/common.h"

namespace orvane::protocol {

/// A friend or listed player.
struct SOCIAL_INFO {
  std::string socialId;
  std::string nickname;
  uint64_t playerCode = 0;
  uint32_t country = 0;
  uint32_t leaderId = 0;
  float score = 0;
  PlayerStatus connStat{};
  uint32_t winCnt = 0;
  uint32_t loseCnt = 0;
  uint64_t guildCode = 0;
  std::string guildName;

  void Fields(auto& wire) {
    wire.Field(1, socialId);
    wire.Field(2, nickname);
    wire.Field(3, playerCode);
    wire.Field(4, country);
    wire.Field(5, leaderId);
    wire.Field(6, score);
    wire.Field(7, connStat);
    wire.Optional(8, winCnt);
    wire.Optional(9, loseCnt);
    wire.Optional(21, guildCode);
    wire.Optional(22, guildName);
  }
};

/// A friend-list entry in short form.
struct FRIEND_SIMPLE {
  uint64_t playerCode = 0;
  float score = 0;
  FriendRequestType friendType{};

  void Fields(auto& wire) {
    wire.Field(1, playerCode);
    wire.Field(2, score);
    wire.Field(3, friendType);
  }
};

/// A player found by a search.
struct SEARCH_PLAYER {
  std::string nickname;
  uint64_t playerCode = 0;
  PlayerStatus status{};
  uint32_t titleIcon = 0;
  double score = 0;

  void Fields(auto& wire) {
    wire.Field(1, nickname);
    wire.Field(2, playerCode);
    wire.Field(3, status);
    wire.Field(4, titleIcon);
    wire.Field(5, score);
  }
};

/// The player's friends on the platform.
struct CS_IMPORT_FRIEND_LIST {
  std::string playerSocialId;
  int32_t friendHash = 0;
  uint16_t friendCount = 0;
  std::vector<std::string> friendsSocialId;

  void Fields(auto& wire) {
    wire.Field(1, playerSocialId);
    wire.Field(2, friendHash);
    wire.Listed(3, friendCount, 4, friendsSocialId);
  }
};

/// All friends and open requests, in short form.
struct SC_FRIEND_ALL {
  uint16_t friendCount = 0;
  std::vector<FRIEND_SIMPLE> simpleList;

  void Fields(auto& wire) { wire.Counted(1, friendCount, 2, simpleList); }
};

/// Asks for the details of some friends.
struct CS_FRIEND_LIST {
  uint8_t listCount = 0;
  std::vector<int64_t> friendsCode;

  void Fields(auto& wire) { wire.Listed(1, listCount, 2, friendsCode); }
};

/// The details of the friends asked for.
struct SC_FRIEND_LIST {
  uint8_t listCount = 0;
  std::vector<SOCIAL_INFO> friendList;

  void Fields(auto& wire) { wire.Counted(1, listCount, 2, friendList); }
};

/// What has changed in the friend list.
struct SC_FRIEND_SYNC {
  int16_t removeCount = 0;
  std::vector<int64_t> removeFriendList;
  int16_t friendInfoCount = 0;
  std::vector<FRIEND_SIMPLE> friendInfo;
  int16_t friendSocialInfoCount = 0;
  std::vector<SOCIAL_INFO> friendSocialInfo;

  void Fields(auto& wire) {
    wire.Listed(1, removeCount, 2, removeFriendList);
    wire.Counted(3, friendInfoCount, 4, friendInfo);
    wire.Counted(5, friendSocialInfoCount, 6, friendSocialInfo);
  }
};

/// Looks for players by nickname.
struct CS_SEARCH_PLAYER {
  std::string searchNickname;

  void Fields(auto& wire) { wire.Field(1, searchNickname); }
};

/// The players found.
struct SC_SEARCH_PLAYER {
  std::string searchNickname;
  uint8_t searchCount = 0;
  std::vector<SEARCH_PLAYER> searchPlayers;

  void Fields(auto& wire) {
    wire.Field(1, searchNickname);
    wire.Listed(2, searchCount, 3, searchPlayers);
  }
};

/// How the player now stands with another.
struct SC_FRIEND_REQUEST {
  uint64_t playerCode = 0;
  FriendRequestType friendType{};

  void Fields(auto& wire) {
    wire.Field(1, playerCode);
    wire.Field(2, friendType);
  }
};

using SC_FRIEND_ACCEPT = SC_FRIEND_REQUEST;
using SC_FRIEND_REJECT = SC_FRIEND_REQUEST;

/// Reports a match against a friend.
struct CS_FRIEND_MATCH_RESULT {
  uint64_t friendCode = 0;
  MatchResult result{};

  void Fields(auto& wire) {
    wire.Field(1, friendCode);
    wire.Field(2, result);
  }
};

/// The tally against that friend.
struct SC_FRIEND_MATCH_RESULT {
  uint64_t friendCode = 0;
  MatchResult result{};
  uint32_t winCnt = 0;
  uint32_t loseCnt = 0;

  void Fields(auto& wire) {
    wire.Field(1, friendCode);
    wire.Field(2, result);
    wire.Field(3, winCnt);
    wire.Field(4, loseCnt);
  }
};

}  // namespace orvane::protocol
