#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/common.h"
#include "protocol/records/items.h"

namespace orvane::protocol {

/// One mail in the mailbox.
struct MAIL_INFO {
  int64_t index = 0;
  MailType mailType{};
  std::string senderId;
  std::string content;
  uint32_t itemId = 0;
  int32_t itemStack = 0;
  int64_t recvTime = 0;
  int64_t expireTime = 0;

  void Fields(auto& wire) {
    wire.Field(1, index);
    wire.Field(2, mailType);
    wire.Field(3, senderId);
    wire.Field(4, content);
    wire.Field(5, itemId);
    wire.Field(6, itemStack);
    wire.Field(7, recvTime);
    wire.Field(8, expireTime);
  }
};

/// The mailbox.
struct SC_MAIL_LIST {
  int32_t totalCount = 0;
  uint8_t mailCount = 0;
  std::vector<MAIL_INFO> mailList;
  int32_t awardArenaSeason = 0;
  int64_t serverTime = 0;

  void Fields(auto& wire) {
    wire.Field(1, totalCount);
    wire.Run(2, mailCount, 3, mailList);
    wire.Field(3 + mailCount, awardArenaSeason);
    wire.Field(4 + mailCount, serverTime);
  }
};

/// Mail that has just arrived.
struct SC_MAIL_SYNC {
  int32_t totalCount = 0;
  uint8_t mailCount = 0;
  std::vector<MAIL_INFO> mailList;
  int64_t serverTime = 0;

  void Fields(auto& wire) {
    wire.Field(1, totalCount);
    wire.Run(2, mailCount, 3, mailList);
    wire.Field(3 + mailCount, serverTime);
  }
};

/// Takes the attachment of a mail.
struct CS_OPEN_MAIL {
  int64_t mailIndex = 0;
  uint32_t selectId = 0;

  void Fields(auto& wire) {
    wire.Field(1, mailIndex);
    wire.Field(2, selectId);
  }
};

/// What a mail held.
struct SC_OPEN_MAIL {
  int32_t mailTotalCount = 0;
  int64_t deletedMail = 0;
  REWARD_ITEM rewardItem;
  uint8_t rewardPackCount = 0;
  std::vector<REWARD_ITEM> rewardPack;
  uint8_t rewardBoxCount = 0;
  std::vector<REWARD_BOX> rewardBox;

  void Fields(auto& wire) {
    wire.Field(1, mailTotalCount);
    wire.Field(2, deletedMail);
    wire.Field(3, rewardItem);
    wire.Counted(10, rewardPackCount, 11, rewardPack);
    if (wire.Has(12, 13)) wire.Counted(12, rewardBoxCount, 13, rewardBox);
  }
};

}  // namespace orvane::protocol
