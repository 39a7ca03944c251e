/*
 * Works out what the account owns and what it can take into its next match, reading the
 * collection, the saved choices and the tables anew at each call. The grade lookups carry much of
 * it: 0 stands for locked, and the fallbacks, the sorting and the random-play test build on that.
 * Preselection goes down a chain from the saved choice to the account's and then to a default,
 * ending in 0 if nothing is found. Two functions also write: UseCosmeticsOf selects cosmetics, and
 * PreselectedFort may clear the account's fort.
 */
#include "lobby/selection/choices.h"

#include <algorithm>
#include <tuple>

#include "client/account/client_data.h"
#include "client/account/reply_lists.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "tables/const_data_table.h"
#include "tables/lobby/ranking_mode_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/block_stuff_data_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"
#include "tables/match/skill_data_table.h"

namespace orvane::lobby {
namespace {

uint32_t DefaultSkinOf(uint32_t heroId) {
  const tables::CharacterSkin* skin = Tables().characterSkinTable().FindDefaultCharacterSkin(heroId);
  return skin ? skin->skinid : 0;
}

// Takes the collection's default hero if owned, else lets the table pick from the default list,
// else gives 0.
uint32_t FallbackHero() {
  const UserCollection& collection = MyCollection();
  if (GradeOfHero(collection.DefaultCharID) > 0) return collection.DefaultCharID;
  std::vector<uint32_t> owned;
  for (const UserCharacterItemPtr& hero : collection.DefaultCharList) owned.push_back(hero->id);
  const tables::CharacterInfo* hero = Tables().characterInfoTable().FindPlayerDefaultCharacterInfo(owned);
  return hero ? hero->id : 0;
}

}  // namespace

int32_t GradeOfHero(uint32_t heroId) {
  const UserCharacterItemPtr hero = MyCollection().FindCharacterItemWithID(heroId);
  return hero ? hero->grade : 0;
}

int32_t GradeOfFort(uint32_t fortId) {
  const UserBaseItemPtr fort = MyCollection().FindBaseItemWithID(fortId);
  return fort ? fort->grade : 0;
}

int32_t PlayedGradeOfHero(uint32_t heroId) {
  const MainController& controller = MainController::Instance();
  const int32_t grade = GradeOfHero(heroId);
  // A locked hero stays at 0 even when a friendly match fixes the level. With a fixed level of 10,
  // an owned hero of grade 3 plays at 10 and a locked one still shows 0.
  return grade > 0 && controller.isFriendArenaOption ? controller.friendArenaHeroLV : grade;
}

int32_t PlayedGradeOfFort(uint32_t fortId) {
  const MainController& controller = MainController::Instance();
  const int32_t grade = GradeOfFort(fortId);
  return grade > 0 && controller.isFriendArenaOption ? controller.friendArenaBaseLV : grade;
}

std::optional<int64_t> BoostEndOfFort(uint32_t fortId) {
  const auto boost = UserData().userEvent.GetBaseBoostBuff(fortId);
  // The end is compared with the clock only at this moment, so a caller that keeps the time must
  // check it again later.
  if (!boost || MainController::Instance().isFriendArenaOption || IsTimeCoolEnded(boost->EndTime)) return std::nullopt;
  return boost->EndTime;
}

uint32_t WornSkinOf(uint32_t heroId) {
  const UserCharacterItemPtr hero = MyCollection().FindCharacterItemWithID(heroId);
  // A skin id of 0 means that none is worn. A hero that is not owned gets the default skin as
  // well.
  return hero && hero->equipSkinID != 0 ? hero->equipSkinID : DefaultSkinOf(heroId);
}

void UseCosmeticsOf(uint32_t heroId) {
  const UserCharacterItemPtr hero = MyCollection().FindCharacterItemWithID(heroId);
  // For a locked hero the account keeps the emoticons and dice it has.
  if (!hero) return;
  UserData().UserEmoticon.SelectPack(hero->SelectEmoticonID);
  UserData().UserDiceSkin.SelectSkin(hero->SelectDiceSkinID);
}

// The skin leads to the skill's preset, and that preset's id to the object's look. If either step
// finds nothing, the object's default look is used.
const tables::BlockStuffPresetData* LookOfPlacedObject(const tables::SkillProp& skill, uint32_t skinId) {
  const tables::BlockStuffData* object = Tables().blockStuffDataTable().FindStuff(skill.blockStuffInstallID);
  if (!object) return nullptr;
  const tables::SkillPresetData* preset = skill.FindPresetDataWithSkinID(skinId);
  const auto* look = preset ? object->FindPresetDataWithPresetID(preset->refPresetID) : nullptr;
  return look ? look : object->defaultPresetData;
}

uint32_t PreselectedSkin() {
  if (const uint32_t saved = ClientData::Instance().saveSkinID) return saved;
  return MyAccount().skinId != 0 ? MyAccount().skinId : DefaultSkinOf(FallbackHero());
}

uint32_t PreselectedFort() {
  if (const uint32_t saved = ClientData::Instance().SaveBaseID) return saved;
  const tables::BaseInfoTable& forts = Tables().baseInfoTable();
  if (forts.FindPlayerBaseView(MyAccount().baseID)) return MyAccount().baseID;
  // The account's fort is not among those a player can use, so it is forgotten here and later
  // calls pass on to the defaults as well.
  MyAccount().baseID = 0;

  const UserCollection& collection = MyCollection();
  if (GradeOfFort(collection.DefaultBaseID) > 0) return collection.DefaultBaseID;
  const tables::BaseInfo* fort = forts.FindPlayerDefaultBaseInfo(collection.DefaultBaseList);
  return fort ? fort->id : 0;
}

tables::Rows<tables::CharacterInfo> HeroesToChooseFrom() {
  auto heroes = Tables().characterInfoTable().characterInfoView;
  StableSortBy(heroes, [](const tables::CharacterInfo* hero) {
    const UserCollection& collection = MyCollection();
    // False sorts before true, so owned heroes lead. Grades are negated to put the highest first,
    // while Sort stays ascending: grade 5 with Sort 9 comes before grade 3 with Sort 1.
    return std::tuple(!collection.FindCharacterItemWithID(hero->id), -GradeOfHero(hero->id),
                      -collection.GetTotalEquipGrade(hero->id), hero->Sort);
  });
  return heroes;
}

tables::Rows<tables::BaseInfo> FortsToChooseFrom() {
  auto forts = Tables().baseInfoTable().baseInfoView;
  // Locked forts have grade 0 and go last. Between equal grades the higher id wins, so of two
  // forts at grade 4, id 7 precedes id 3.
  SortHighestFirst(forts, [](const tables::BaseInfo* fort) { return std::pair(GradeOfFort(fort->id), fort->id); });
  return forts;
}

int32_t RandomPlayGrade() {
  return Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::RANDOMPLAY_REFERENCE_GRADE);
}

// A single locked hero or fort is enough to refuse, since its grade of 0 is below any positive
// requirement.
bool CanPlayAtRandom() {
  const int32_t needed = RandomPlayGrade();
  return std::ranges::all_of(Tables().characterInfoTable().characterInfoView,
                             [needed](const auto* hero) { return GradeOfHero(hero->id) >= needed; }) &&
         std::ranges::all_of(Tables().baseInfoTable().baseInfoView,
                             [needed](const auto* fort) { return GradeOfFort(fort->id) >= needed; });
}

int32_t RandomPlayShare(int32_t drawn, int32_t whole, int32_t most) {
  // Four drawn of ten with a whole of 25 earn 100 / 10 = 10, and twelve drawn count as ten and
  // earn all 25. Fractions are dropped: seven of ten with a whole of 5 earn 3. The product is
  // taken in 64 bits so that it cannot overflow, and the test above keeps the clamp's range and
  // the divisor valid.
  if (most <= 0) return 0;
  // The server counts no more heroes than that. Multiplied first, so that four of ten earn four tenths in full.
  return static_cast<int32_t>(int64_t{std::clamp(drawn, 0, most)} * whole / most);
}

std::string RandomPlayBonusText() {
  const int32_t most =
      Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::RANDOMPLAY_SELECTHERO_MAXCNT);
  const int32_t drawn = Count(ClientData::Instance().RandomCharacters);
  const auto share = [&](int32_t whole) { return RandomPlayShare(drawn, whole, most); };

  const auto* bonus = Tables().rankModeTable().GetRandomPlayBonusWithPoint(UserData().UserRank.RankPoint);
  // The text is chosen by the share and not by the full bonus: one hero of ten with 5 diamonds
  // earns 0, so the text without diamonds appears. Without a bonus row for the rank points, both
  // point shares are 0.
  const int32_t diamonds = share(UserData().UserWallet.RandomBonusDiamond);
  return Etc(diamonds > 0 ? "RandomPlayBonusNFT" : "RandomPlayBonusTitle", share(bonus ? bonus->increaseRp : 0),
             share(bonus ? bonus->decreaseRp : 0), diamonds);
}

}  // namespace orvane::lobby
