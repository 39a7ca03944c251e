#pragma once

#include <gmock/gmock.h>

#include "client/account/client_data.h"
#include "client/account/lobby_hooks.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "engine/platform/preferences.h"
#include "engine/support/app_fixture.h"
#include "engine/ui/driver.h"
#include "protocol/operations/operations.h"

namespace orvane::test {

/// A logged-in account over the starter content, to which a few quests, offers, buffs and workshops are added. Its
/// server's clock is an hour ahead of the local one.
class AccountTest : public AppTest {
 protected:
  static constexpr uint64_t kMe = 77;
  static constexpr uint32_t kUnknown = 999;
  static constexpr uint32_t kVampire = 10100001, kPaladin = 10100002, kDwarf = 10100003;
  static constexpr uint32_t kVampireSkin = 10500001, kPaladinSkin = 10500002, kDwarfSkin = 10500003,
                            kHiddenSkin = 10509001;
  static constexpr uint32_t kFang = 10600001, kCloak = 10600002, kGoblet = 10600003;  // The vampire's set.
  static constexpr uint32_t kFort = 10400001, kChest = 40100001, kCrystal = 40000006;
  static constexpr uint32_t kFreePassBuff = 901, kPremiumBuff = 902, kQuickMissionBuff = 903;

  AccountTest();

  /// A record as it comes off the wire, with its counts filled in.
  template <class Record>
  static Record Wired(const protocol::Message<Record>& message, const Record& record) {
    return message.Decode(message.Encode(record)).value();
  }
  /// The server's time so much later.
  static int64_t In(int64_t ticks) { return ServerNow() + ticks; }

  static void Load(protocol::SC_UNIT_LIST units);
  static void Load(protocol::SC_EVENT_INFO events);

  /// One member of each row.
  template <class Rows, class Member>
  static auto Column(const Rows& rows, Member member) {
    std::vector<std::decay_t<decltype(std::invoke(member, rows.front()))>> values;
    for (const auto& row : rows) values.push_back(std::invoke(member, row));
    return values;
  }

  ui::Driver player;
};

}  // namespace orvane::test
