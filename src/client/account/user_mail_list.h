#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/account/sort_data.h"
#include "core/time.h"
#include "protocol/records/mail.h"

namespace orvane::inline client {

/// One mail, with at most one attached item.
struct UserMail {
  protocol::MailType mailType{};
  int64_t idIndex = 0;
  std::string senderID;
  uint32_t attachedItemID = 0;
  int32_t numAttachedItem = 0;
  std::string content;
  int64_t expireTimeTick = 0;
  int64_t recvTimeTick = 0;

  DateTime expireTimeUTC() const { return {expireTimeTick}; }
  DateTime recvTimeUTC() const { return {recvTimeTick}; }
};
using UserMailPtr = std::shared_ptr<UserMail>;

/// The mailbox. It never drops an expired mail by itself.
class UserMailList {
 public:
  std::vector<UserMailPtr> mailList;
  /// What the server counts, which may be more than it has sent.
  int32_t totalMailCount = 0;

  void ApplyProtocol(const protocol::SC_MAIL_LIST& reply);
  /// Appends the new mails, whatever the order.
  void ApplyProtocol(const protocol::SC_MAIL_SYNC& push);
  /// The order also holds for every later full list.
  void MailSort(SortData sort);
  void RemoveMail(int64_t idIndex);
  void ClearAllMails() { mailList.clear(); }

 private:
  void Append(const std::vector<protocol::MAIL_INFO>& mails);

  SortData m_sortData = SortData::Default;
};

}  // namespace orvane::inline client
