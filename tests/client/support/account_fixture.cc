/*
 * Brings up a client over a small, fixed set of table rows and logs a player in without a server.
 * The constructor registers the client, loads the tables and wakes the UI root, then hands a
 * player record to the user data; the Load overloads hand over units and events in the same way.
 * These records pass through Wired, so the user data gets them encoded and decoded again, as
 * replies would be.
 */
#include "client/support/account_fixture.h"

#include "authoring/support/edited_tables.h"
#include "client/app/start_up.h"
#include "client/assets/client_tables.h"
#include "client/widgets/ui_root.h"
#include "engine/scene/clock.h"

namespace orvane::test {
namespace {

// Built on the first call and shared by the later ones. Rows refer to each other by id: both
// premium pass rows name buff 902 and clear quests 8 and 9, the two HeroPass quests, so an id has
// to be changed in each table that uses it.
const tables::TableSource& AccountTestTables() {
  static const tables::TableSource files = EditedTableFiles({
      {"CharacterSkin", "skinid,characterid,isEnable\n10509001,10100001,"},
      {"LimitBreak", "heroId,step,maxLevel,nextMaxLevel\n10100001,1,3,4\n10100001,2,4,5", true},
      {"BaseCraft", "id,type,option1,option2,option3\n10400001,Craft,Extend,Bonus,Quality", true},
      {"BaseCraftOption", "option,level,upgradePiece,min\nExtend,1,5,2", true},
      {"BossInfo", "bossId,mobId\n1,10100001", true},
      {"BuffList",
       "id,functionType,conditionMin,conditionMax,effectValue\n"
       "901,EventModeUnlimited,,,\n902,DungeonPremium,,,\n903,GuildMissionTimePercent,1,2,15"},
      {"ShopList",
       "shopId,shopType,EventType,Sell,buyLimitCategory,buyLimit\n"
       "1,Event,Bundle,0,bundle,3\n2,Event,Season,0,,\n3,Event,Season,1,,\n4,Trigger,Trigger,1,,\n"
       "5,Event,Link,1,link,1\n6,Event,KingCatShop,1,,\n7,Gold,Bundle,1,,",
       true},
      {"QuestList",
       "questId,questType,groupId,checkCode,checkId,lastGoal,activeCode\n"
       "1,Daily,,,,5,\n2,Weekly,,,,5,\n3,Hidden,,,,1,\n4,General,,CompleteGroup,8,1,SeasonStartup\n5,General,8,,,2,\n"
       "6,Special,2,,,1,\n7,Special,1,,,1,\n8,HeroPass,,,,1,\n9,HeroPass,,,,1,",
       true},
      {"PremiumPassList", "heroId,buffId,clearQuest\n10100001,902,8\n10100001,902,9", true},
      {"Config",
       "tableId,title,ticketCostCount,ticketPlayCostBoss,WantedMaxLV,EnterLimitUserLv\n"
       "1,MONSTER_JACK,2,3,,5\n2,HERO_JACK,2,3,,5\n3,WANTED,1,,2,\n4,WANTED,1,,1,",
       true},
      {"EventInfo", "eventId,level,groupId\n3,1,1\n3,2,2\n4,1,2", true},
      {"AIInfo", "groupId,HeroID\n1,10100001\n2,10100002", true},
  });
  return files;
}

}  // namespace

AccountTest::AccountTest() {
  RegisterClient();
  ClientTables::Instance().LoadTablesFrom(AccountTestTables());
  UIRoot::WakeUp();

  protocol::SC_PLAYER_INFO me;
  me.nickname = "Ann";
  me.playerCode = kMe;
  me.level = 1;
  me.chrId = kVampire;
  me.arenaScore = 800.9f;
  // Has to be applied before Load is used, because Load stamps its records with ServerNow().
  me.serverTime = UtcNow().ticks + kTicksPerHour;
  UserData().ApplyProtocol(Wired(protocol::op::GetPlayerInfo.reply, me));
}

void AccountTest::Load(protocol::SC_UNIT_LIST units) {
  units.serverTime = ServerNow();
  // Gives each block a craft entry, default-made where the test set none; a longer craft list is
  // cut to the same length.
  units.craftList.resize(units.blockList.size());
  UserData().ApplyProtocol(Wired(protocol::op::GetUnitList.reply, units));
}

void AccountTest::Load(protocol::SC_EVENT_INFO events) {
  events.serverTime = ServerNow();
  UserData().ApplyProtocol(Wired(protocol::op::GetEventInfo.reply, events));
}

}  // namespace orvane::test
