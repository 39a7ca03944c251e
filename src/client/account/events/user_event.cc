/*
 * Applies the server's event replies to the account's season, stamps, buffs and notices, and
 * answers queries about the last two. The full event reply replaces what is held, while later buff
 * lists and event syncs are merged into it by id or index. Each batch of notices also sets off a
 * background routine that fetches pictures one by one, and a notice stays out of the lookups until
 * its IsReady is set.
 */
#include "client/account/events/user_event.h"

#include "client/account/account_texts.h"
#include "client/account/events/event_sync_manager.h"
#include "client/account/ranking/hall_of_fame_manager.h"
#include "client/account/ranking/rank_data_manager.h"
#include "client/account/reply_lists.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/assets/bundle_loaders.h"

namespace orvane::inline client {

namespace {

using BuffFunction = tables::ItemInfoTable::FunctionType;

constexpr float kPauseBetweenPictures = 0.1f;

}  // namespace

void UserEvent::ApplyProtocol(const protocol::SC_EVENT_INFO& reply) {
  ServerTimeRefresh(reply.serverTime);
  ApplySeason(reply);
  ApplyStamps(reply);
  dungeonPassInfo.Apply(reply.dungeonInfo);

  // The full reply is the whole truth about buffs, so those it no longer lists disappear; the
  // overload for a plain list only adds or overwrites.
  m_buffDic.clear();
  for (const protocol::BUFF_INFO& buff : Counted(reply.buffList, reply.buffListCount))
    m_buffDic[buff.buffId] = EventInfoBuffList::From(buff);

  // The shop comes first: a notice is sold out by its counters.
  ApplyShop(reply);
  // ApplyNotices merges, so without this clearing, notices withdrawn by the server would stay on
  // the board.
  noticeInfo.clear();
  ApplyNotices(reply);
}

void UserEvent::ApplySeason(const protocol::SC_EVENT_INFO& reply) {
  // This compares with the old number and so must run before it is overwritten. Going from season
  // 12 to 13 drops the cached ranks; the first reply, met with -1, drops nothing.
  if (SeasonNumber != kNoSeason && SeasonNumber != reply.regularSeason) {
    UserData().UserRank.ClearMyRank();
    RankDataManager::Instance().Clear();
  }
  IsPreSeason = reply.preSeason;
  SeasonNumber = reply.regularSeason;
  SeasonCloseTime = reply.seasonUpdate;
  AwardID = reply.awardID;
  HallOfFameManager::Instance().LastSeason = reply.previousRegularSeason;
}

void UserEvent::ApplyStamps(const protocol::SC_EVENT_INFO& reply) {
  MonthlyStampResetTime = reply.dailyStampSeasonTime;
  MonthlyStampTableID = reply.stampTable;
  MonthlyStamp = reply.dailyStamp;
  MonthlyRewardGet = reply.dailyStampChecked;
  WeeklyStampTableID = reply.dailyEventTable;
  WeeklyStamp = reply.dailyEventStamp;
  WeeklyRewardGet = reply.dailyEventStampChecked;
}

std::string UserEvent::GetProgressSeasonText() const { return GetSeasonText(IsPreSeason, SeasonNumber); }

void UserEvent::ClearMonthlyWeeklyReward() { MonthlyRewardGet = WeeklyRewardGet = false; }

void UserEvent::ApplyProtocol(const std::vector<protocol::BUFF_INFO>& buffs) {
  for (const protocol::BUFF_INFO& info : buffs) {
    const EventInfoBuffList& buff = m_buffDic[info.buffId] = EventInfoBuffList::From(info);
    if (buff.BuffList && buff.BuffList->functionType == BuffFunction::DungeonPremium) {
      // A premium buff that arrives on its own brings no dungeon record with it, so the pass is
      // marked as bought here. Nothing in this method takes the mark back.
      dungeonPassInfo.dungeonPassBuy = dungeonPassInfo.dungeonPassPremium = true;
    }
  }
}

std::optional<EventInfoBuffList> UserEvent::FindBuffList(uint32_t buffId) const {
  return CopyOf(FindValue(m_buffDic, buffId));
}

std::optional<EventInfoBuffList> UserEvent::GetBaseBoostBuff(uint32_t baseID) const {
  for (const auto& [id, buff] : m_buffDic) {
    // IsRunning goes first because it is false for a buff without a table row, which keeps the
    // null BuffList from being read. For this kind of buff conditionMin holds the id of the base
    // it boosts.
    if (buff.IsRunning() && buff.BuffList->functionType == BuffFunction::BaseBoost &&
        buff.BuffList->conditionMin == baseID)
      return buff;
  }
  return std::nullopt;
}

std::optional<EventInfoBuffList> UserEvent::GetEventModeBuff() const {
  for (const auto& [id, buff] : m_buffDic) {
    if (buff.IsRunning() && buff.BuffList->functionType == BuffFunction::EventModeUnlimited) return buff;
  }
  return std::nullopt;
}

void UserEvent::ApplyNotices(const protocol::EventOffers& reply) {
  for (const protocol::NOTICE_INFO& info : Counted(reply.noticeList, reply.noticeCount)) {
    // A known index refills the same object, so pointers handed out earlier see the new contents.
    EventInfoNoticeInfoPtr notice = FindRecord(noticeInfo, &EventInfoNoticeInfo::index, info.index);
    if (!notice) notice = noticeInfo.emplace_back(std::make_shared<EventInfoNoticeInfo>());
    notice->Apply(info);
  }
  // Sorting waits until all are applied, since a refill may change the order value; notices with
  // equal values keep their relative places.
  StableSortBy(noticeInfo, &EventInfoNoticeInfo::order);
  // One loader runs at a time. Once it has ended, the next batch starts another, which tries again
  // for notices that are still not ready.
  if (!m_imageLoadProcess.running()) m_imageLoadProcess = UserData().StartRoutine(ImageAssetBundleLoadProcess());

  EventSyncManager* banner = EventSyncManager::Existing();
  if (reply.showLiveNotice && banner) banner->LiveMessageSetData(reply.liveNotice);
}

// By position, because the list may be replaced or sorted during every wait.
Routine UserEvent::ImageAssetBundleLoadProcess() {
  for (int32_t position = 0; position < Count(noticeInfo); ++position) {
    co_await Seconds(kPauseBetweenPictures);
    // Looked up only after the pause, when the list may have become shorter than the position; the
    // null test below covers that.
    const EventInfoNoticeInfoPtr notice = ValueAt(noticeInfo, position);
    if (!notice || notice->IsReady) continue;
    co_await Completion([&](const Action& done) {
      // The callback holds its own reference to the notice, so the record outlives a clearing of
      // the list during the download.
      const auto onResult = [notice, done](bool arrived) {
        notice->IsReady = arrived;
        done();
      };
      // When the download does not start, done is called here so that the routine moves on to the
      // next notice instead of waiting; IsReady stays false.
      if (!AssetBundleImageLoader::Instance().StartDownload(notice->AssetBundleDownLoadLink, {this, onResult})) done();
    });
  }
}

std::vector<EventInfoNoticeInfoPtr> UserEvent::FindEventNoticeList(EventNoticeType type) const {
  return Filter(noticeInfo, [&](const auto& notice) { return notice->IsReady && notice->noticeType == type; });
}

std::vector<EventInfoNoticeInfoPtr> UserEvent::FindEventNoticeListOpen(EventNoticeType type, int32_t popup,
                                                                       bool todayOpen, bool soldOut) const {
  // All three flags must match exactly: passing false for soldOut selects the notices still on
  // sale, not both kinds.
  return Filter(FindEventNoticeList(type), [&](const auto& notice) {
    return notice->popup == popup && notice->todayOpen == todayOpen && notice->soldOutItem == soldOut;
  });
}

}  // namespace orvane::inline client
