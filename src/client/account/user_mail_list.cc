/*
 * Holds the mailbox as the server sends it. A full list replaces the contents and is put back into
 * the chosen order, while a sync push adds mails at the end without sorting. Both take the
 * server's total and share `Append` for the conversion.
 */
#include "client/account/user_mail_list.h"

#include "client/account/user_data_manager.h"
#include "core/lists.h"

namespace orvane::inline client {

void UserMailList::ApplyProtocol(const protocol::SC_MAIL_LIST& reply) {
  ClearAllMails();
  MyAccount().awardArenaSeason = reply.awardArenaSeason;
  totalMailCount = reply.totalCount;
  Append(reply.mailList);
  // `Default` means that no order was chosen yet, so the server's order stays.
  if (m_sortData != SortData::Default) MailSort(m_sortData);
}

void UserMailList::ApplyProtocol(const protocol::SC_MAIL_SYNC& push) {
  totalMailCount = push.totalCount;
  Append(push.mailList);
}

void UserMailList::Append(const std::vector<protocol::MAIL_INFO>& mails) {
  for (const protocol::MAIL_INFO& mail : mails) {
    mailList.push_back(std::make_shared<UserMail>(UserMail{
        .mailType = mail.mailType,
        .idIndex = mail.index,
        .senderID = mail.senderId,
        .attachedItemID = mail.itemId,
        .numAttachedItem = mail.itemStack,
        .content = mail.content,
        .expireTimeTick = mail.expireTime,
        .recvTimeTick = mail.recvTime,
    }));
  }
}

void UserMailList::MailSort(SortData sort) {
  m_sortData = sort;
  // The time is multiplied to steer one ascending sort. Mails received at 100 and 200 get -100 and
  // -200 under `New`, so 200 comes first; `Yet` keeps the signs and puts 100 first. Other orders
  // give 0, which leaves `idIndex` to decide.
  const int64_t direction = sort == SortData::New ? -1 : sort == SortData::Yet ? 1 : 0;
  StableSortBy(mailList,
               [&](const UserMailPtr& mail) { return std::pair(direction * mail->recvTimeTick, mail->idIndex); });
}

// Leaves `totalMailCount` as the server last sent it; an unknown index changes nothing.
void UserMailList::RemoveMail(int64_t idIndex) {
  std::erase_if(mailList, [&](const UserMailPtr& mail) { return mail->idIndex == idIndex; });
}

}  // namespace orvane::inline client
