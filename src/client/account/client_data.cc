/*
 * Keeps what outlives a single scene: the chosen language, the reward pop-ups that wait, the
 * rewards handed to the chest-opening scene and the state of the match. The language is read from
 * the preferences on construction, and a change goes to the preferences, the text tables and the
 * server's texts in turn. Pop-ups pass through a queue that one routine empties. The functions
 * that take a reward reply all end in SetBoxData, which overwrites the rewards of the one before.
 */
#include "client/account/client_data.h"

#include "client/account/language.h"
#include "client/account/lobby_hooks.h"
#include "client/account/reply_lists.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/app/game_scene.h"
#include "client/app/loading.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/net/network_manager.h"
#include "core/event_aggregator.h"
#include "engine/platform/preferences.h"
#include "engine/render/font.h"
#include "engine/scene/clock.h"
#include "tables/lobby/ranking_mode_table.h"
#include "tables/match/map_table.h"

namespace orvane::inline client {

namespace {

constexpr std::string_view kLanguageKey = "SystemLanguage";
// Reaching one of these levels sets `ratePopup` when the level-up is queued.
constexpr std::array<uint32_t, 2> kLevelsThatAskForRating{5, 10};
constexpr int kCommonPoolsPerFrame = 20;

void StoreLanguage(tables::DeviceLanguage language) {
  Prefs().SetInt(kLanguageKey, ToUnderlying(language));
  Prefs().Save();
}

// A language that is no longer offered gives way to the device's.
tables::DeviceLanguage StoredLanguage() {
  // This number counts only if the key exists and the language is still offered. Otherwise the
  // device's language is stored, and the second read below returns it.
  const auto stored = static_cast<tables::DeviceLanguage>(Prefs().GetInt(kLanguageKey));
  if (!Prefs().Has(kLanguageKey) || !IsOfferedLanguage(stored)) StoreLanguage(GetSupportLanguage());
  return static_cast<tables::DeviceLanguage>(Prefs().GetInt(kLanguageKey));
}

// A missing network object and any status other than Ready both count as logged out.
bool IsLoggedIn() {
  const SocketNetwork* server = NetworkManager::socketNetworkInstance();
  return server && server->netStatus() == SocketNetwork::NetworkStatus::Ready;
}

}  // namespace

// An older measurement stays in `m_measured`, but elapsed() ignores it while the watch runs.
void Stopwatch::Restart() { m_runningSince = AppClock().realTime(); }

// The time must be taken before the start is cleared, because elapsed() then falls back to
// `m_measured`. Started at 10.0 and stopped at 12.5, the watch reads 2.5 seconds until the next
// Restart. A second Stop changes nothing.
void Stopwatch::Stop() {
  m_measured = elapsed();
  m_runningSince.reset();
}

TimeSpan Stopwatch::elapsed() const {
  return m_runningSince ? TimeSpan::FromSeconds(AppClock().realTime() - *m_runningSince) : m_measured;
}

ClientData::ClientData() : m_currentLanguage(StoredLanguage()) {
  SetTextLanguage(IsoCodeOf(m_currentLanguage));
  ClearAllInGameQuest();
}

void ClientData::OnStarted() { StartRoutine(CorUseLeagueScene()); }

// Waits for the log-in because the league follows from the account's rank points. The path is
// written into the shared scene entry, and it stays as it was if the league or the entry is not
// found.
Routine ClientData::CorUseLeagueScene() {
  co_await Until(IsLoggedIn);
  const tables::Rank* league = Tables().rankModeTable().FindRankInfoWithPoint(UserData().UserRank.RankPoint);
  ScenePrefabInfo* selection = FindSceneInfo(SceneType::SelectCharacter);
  if (league && selection) selection->sceneObjPath = league->scenePrefabPath;
}

void ClientData::LoadDataCommon() {
  AssetManager::UnloadPoolTableObjects(PoolUsage::Common);
  AssetManager::LoadPoolTableObjects(PoolUsage::Common, std::string(ObjectPooling::kAllKeys), kCommonPoolsPerFrame);
}

protocol::Language ClientData::LangueServerData() const { return LanguageChange(m_currentLanguage); }

void ClientData::ChangeLanguage(tables::DeviceLanguage language, const Action& endAction) {
  if (language == m_currentLanguage) return;
  StoreLanguage(language);
  // From here on LangueServerData answers with the new language, so this must come before the
  // server's texts are requested.
  m_currentLanguage = language;
  SetTextLanguage(IsoCodeOf(language));
  ClientTables::Instance().ReloadTextTable();
  if (IsLoggedIn()) RequestServerTexts();
  // Published after the table has been reloaded, so that listeners read the new texts. Neither
  // this nor `endAction` waits for the server's replies.
  EventAggregator::Publish(events::RefreshLocalizeText{});
  endAction();
}

// Fetches the mails and then the events, one after the other. A failed mail request ends the
// chain, and the events are not asked for.
void ClientData::RequestServerTexts() {
  // Serves both replies. The loading screen is hidden on failure too, which is why it is shown
  // again before the second request.
  const auto apply = [](const auto& response) {
    Loading::Instance().Hide();
    if (response.ok()) UserData().ApplyProtocol(response.reply);
  };
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestMailList({this, [this, apply](const Response<protocol::SC_MAIL_LIST>& mails) {
                                  apply(mails);
                                  if (!mails.ok()) return;
                                  Loading::Instance().Show(LoadingType::Data);
                                  GameServer().RequestEventInfo({this, apply});
                                }});
}

// For a level-up `id` is the level itself: 5 or 10 asks for a rating, 6 does not. The flag is set
// on queueing, not when the pop-up opens.
void ClientData::LobbyRewardPopupQueue(RewardType type, uint32_t id) {
  if (type == RewardType::Levelup && Contains(kLevelsThatAskForRating, id)) ratePopup = true;
  m_rewardQueue.push_back({type, id});
  // A running routine finds the new entry by itself; a second one would open two pop-ups at once.
  if (!m_rewardPopupRoutine.running()) m_rewardPopupRoutine = StartRoutine(CorRewardPopups());
}

Routine ClientData::CorRewardPopups() {
  while (!m_rewardQueue.empty()) {
    // Copied, because the entry is removed from the queue before its pop-up opens.
    const LobbyRewardQueue next = m_rewardQueue.front();
    m_rewardQueue.pop_front();
    rewardPopup = LobbyHooks::Instance().OpenRewardPopup(next);
    LobbyHooks::Instance().ShowRewardBackdrop(true);
    // The next entry has to wait until `rewardPopup` is empty again.
    co_await Until([this] { return !rewardPopup; });
  }
  // Reached only with an empty queue, so the backdrop stays up between one pop-up and the next.
  LobbyHooks::Instance().ShowRewardBackdrop(false);
}

void ClientData::LoadingBlock(bool active) { Loading::Instance().SetUiBlock(active); }

// The count never falls below zero. With 3 effects running, a reset of 2 leaves 1 and the input
// stays blocked; a further reset of 4 gives 0 and frees it.
void ClientData::ResourceEffectReset(int32_t count) {
  m_effectCount = std::max(m_effectCount - count, 0);
  if (m_effectCount > 0) return;
  LoadingBlock(false);
  LobbyHooks::Instance().RefreshViewModel();
}

void ClientData::SetBoxData(OpenSceneType returnTo, uint8_t slot, const std::vector<RewardItem>& rewards,
                            int64_t count) {
  const std::span<const RewardItem> counted = Counted(rewards, count);
  sceneType = returnTo;
  // Replaces the whole record, so nothing of an earlier chest remains. Slot 0 stands for rewards
  // that come from no chest slot.
  boxData = {.slot = slot, .rewardItem = {counted.begin(), counted.end()}};
}

void ClientData::GachaBoxDataSet(const protocol::SC_BOX_REWARD& reply) {
  SetBoxData(OpenSceneType::Box_Slot, reply.openSlot, reply.rewardItem, reply.rewardCnt);
}

void ClientData::KeyItemDataSet(const protocol::SC_WINSTREAK_REWARD& reply) {
  SetBoxData(OpenSceneType::Box_Slot, reply.openSlot, reply.rewardItem, reply.rewardCnt);
}

void ClientData::MailItemDataSet(const protocol::SC_OPEN_MAIL& reply) {
  SetBoxData(OpenSceneType::Mail, 0, reply.rewardPack, reply.rewardPackCount);
}

void ClientData::AchievementItemDataSet(const protocol::SC_QUEST_CLEAR& reply) {
  SetBoxData(OpenSceneType::Achievement, 0, reply.rewardPack, reply.rewardPackCount);
}

void ClientData::HeroPassItemDataSet(const protocol::SC_QUEST_CLEAR& reply) {
  SetBoxData(OpenSceneType::HeroPass, 0, reply.rewardPack, reply.rewardPackCount);
}

void ClientData::SeasonQuestDataSet(const protocol::SC_QUEST_CLEAR& reply) {
  SetBoxData(OpenSceneType::SeasonQuest, 0, reply.rewardPack, reply.rewardPackCount);
}

void ClientData::DungeonPassBoxDataSet(const protocol::SC_DUNGEON_REWARD& reply) {
  SetBoxData(OpenSceneType::Default, 0, reply.rewardPack, reply.rewardPackCount);
}

void ClientData::ShopItemDataSet(const protocol::SC_SHOP_BUY_ITEM& reply) {
  SetBoxData(OpenSceneType::Box_Shop, 0, reply.buyItemList, reply.buyItemCount);
}

// Takes the same lists as ShopItemDataSet and differs only in the page to return to.
void ClientData::ShopItemBoxDataSet(const protocol::SC_SHOP_BUY_ITEM& reply) {
  SetBoxData(OpenSceneType::Default, 0, reply.buyItemList, reply.buyItemCount);
}

void ClientData::BaseShopBoxDataSet(const protocol::SC_BASESHOP_BUY_ITEM& reply) {
  // The length of the list itself serves as the count, so the whole list is taken.
  SetBoxData(OpenSceneType::Box_Shop, 0, reply.buyItemList, Count(reply.buyItemList));
}

// Boxes with slot 0 do not count, and without a match result the answer is no.
bool ClientData::CheckGameResultPopup() const {
  const auto& result = MyCollection().MatchResultData;
  return result && std::ranges::any_of(result->RewardBox, [](const auto& box) { return box.slot != 0; });
}

// Stops at the first free slot and leaves `boxFullCheck` unset, so the next call looks again. With
// 4 slots and the third one empty, it answers false at slot 3.
bool ClientData::CheckFullVitoryBoxSlot() {
  if (boxFullCheck) return false;
  for (int32_t slot = 1; slot <= MyCollection().BoxData.invenCount; ++slot) {
    if (!MyCollection().FindBoxItemSlot(static_cast<uint8_t>(slot))) return false;
  }
  boxFullCheck = true;
  return true;
}

void ClientData::charSave(uint32_t skinId) {
  saveSkinID = skinId;
  // Choosing none clears the saved skin but leaves the heroes' worn skins alone.
  if (skinId != 0) MyCollection().DefaultCharacterSkinChange(skinId);
}

int32_t ClientData::RotatedMapIndex() {
  const std::vector<uint32_t>& maps = Tables().mapTable().mapIDsForTraining;
  if (maps.empty()) return -1;
  // The index is checked before use, not after the increment, which also covers a list that has
  // become shorter. With 3 boards an index of 2 is returned and becomes 3; the next call finds 3
  // out of range, returns 0 and leaves 1.
  if (!HasIndex(maps, MapIndex)) MapIndex = 0;
  return MapIndex++;
}

// Advances the same `MapIndex` as RotatedMapIndex, so a call to either one uses up a board.
uint32_t ClientData::RotatedMapID() { return ValueAt(Tables().mapTable().mapIDsForTraining, RotatedMapIndex()); }

// The index is a position in the order of the map records, not a map id. One out of range gives 0.
uint32_t ClientData::GetMapIDbyIdx(int32_t index) {
  const auto& maps = Tables().mapTable().records_MapInfo;
  return HasIndex(maps, index) ? std::next(maps.begin(), index)->id : 0;
}

// Also runs in the constructor, so the first match starts from the same values as later ones.
// Fields that are not named here return to their defaults.
void ClientData::ClearAllInGameQuest() {
  ingameQuestListData.Release();
  deathLog = {};
  endState = {.SkillLevel1 = 1};
  specialState = {.dontComebackBase = true, .noneCrowdControl = true};
}

}  // namespace orvane::inline client
