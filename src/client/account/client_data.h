#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "client/account/in_game_quest_list_data.h"
#include "client/account/result_battle_info.h"
#include "client/account/reward_records.h"
#include "client/account/scene_kinds.h"
#include "core/time.h"
#include "engine/scene/singleton.h"
#include "protocol/records/account.h"
#include "protocol/records/mail.h"
#include "protocol/records/quests.h"
#include "protocol/records/rewards.h"
#include "protocol/records/shop.h"
#include "protocol/records/wallet.h"
#include "tables/device_language.h"
#include "tables/match/character_info_table.h"

namespace orvane::protocol {
struct SC_FRIEND_SYNC;
struct SC_GUILD_SYNC;
}  // namespace orvane::protocol

namespace orvane::inline client {

/// One participant, as the result screens show it.
struct ResultInfo {
  enum class PlayerType { player, enemy, partner };

  PlayerType playerType{};
  bool blocalWinner = false;
  std::string PlayerName;
  uint32_t skindID = 0;
  tables::CharacterInfoTable::CareerDataType CareerType{};
};

/// Measures real time on the App's clock.
class Stopwatch {
 public:
  /// Starts again from nothing.
  void Restart();
  void Stop();
  TimeSpan elapsed() const;

 private:
  std::optional<double> m_runningSince;
  TimeSpan m_measured;
};

/// The state of the running client that is not part of the account: its language, the handlers of the server's pushes,
/// the queue of reward pop-ups, and what one scene hands to the next.
class ClientData final : public Singleton<ClientData> {
 public:
  ClientData();

  /// The local clock minus the server's, in ticks; see server_clock.h.
  int64_t ServerTime = 0;

  // Language.

  tables::DeviceLanguage currentLanguage() const { return m_currentLanguage; }
  /// The language in which the server is to write mails and notices.
  protocol::Language LangueServerData() const;
  /// Switches all texts and fetches the server's anew. Does nothing, not even `endAction`, for the current language.
  void ChangeLanguage(tables::DeviceLanguage language, const Action& endAction = nullptr);

  // Pushes of the game server.

  /// Listens to the pushes that change the account. A slot that is already taken keeps its handler.
  void NetworkCallbackInitialize();
  void QuestCallBack();
  void OnStoneRefresh(const protocol::SC_NFT_STONEMINING& push);

  // Reward pop-ups and the fly-in of resources.

  /// Pop-ups open one at a time, in this order.
  void LobbyRewardPopupQueue(RewardType type, uint32_t id);
  /// Whether one is open or waits.
  bool HasRewardPopups() const { return m_rewardPopupRoutine.running(); }
  void LoadingBlock(bool active);
  /// So many fly-in effects have started.
  void ResourceEffectCount(int32_t count) { m_effectCount += count; }
  /// So many have ended; after the last, input is free again and the lobby shows the true amounts.
  void ResourceEffectReset(int32_t count);
  bool hasResourceEffects() const { return m_effectCount > 0; }

  Ref<Component> rewardPopup;
  bool ratePopup = false;
  /// A purchase shows its own fly-in, so a resource push leaves the lobby alone.
  bool resourceEffect = false;
  /// A dialog presents its own cards, so a card push queues no pop-up.
  bool CardCraftGet = false;
  bool SilenceLevelUpLobbyRewardPopup = false;

  // Each of these hands a reply's rewards to the chest-opening scene, with the page to return to.

  void GachaBoxDataSet(const protocol::SC_BOX_REWARD& reply);
  void KeyItemDataSet(const protocol::SC_WINSTREAK_REWARD& reply);
  void MailItemDataSet(const protocol::SC_OPEN_MAIL& reply);
  void AchievementItemDataSet(const protocol::SC_QUEST_CLEAR& reply);
  void HeroPassItemDataSet(const protocol::SC_QUEST_CLEAR& reply);
  void SeasonQuestDataSet(const protocol::SC_QUEST_CLEAR& reply);
  void DungeonPassBoxDataSet(const protocol::SC_DUNGEON_REWARD& reply);
  void ShopItemDataSet(const protocol::SC_SHOP_BUY_ITEM& reply);
  void ShopItemBoxDataSet(const protocol::SC_SHOP_BUY_ITEM& reply);
  void BaseShopBoxDataSet(const protocol::SC_BASESHOP_BUY_ITEM& reply);

  BoxData boxData;
  OpenSceneType sceneType = OpenSceneType::Default;

  /// Whether the last match won a chest.
  bool CheckGameResultPopup() const;
  /// Whether to warn that every chest slot is taken: true once, until `boxFullCheck` is cleared.
  bool CheckFullVitoryBoxSlot();

  bool boxFullCheck = false;

  // The next match.

  /// Chooses the skin, which also becomes the one its hero wears; 0 chooses none.
  void charSave(uint32_t skinId);
  bool IsRandomPlay() const { return !RandomCharacters.empty(); }
  uint8_t RandomCharacterCount() const { return static_cast<uint8_t>(RandomCharacters.size()); }
  /// Each call answers the next of the training boards: -1, or 0 for the id, when there are none.
  int32_t RotatedMapIndex();
  uint32_t RotatedMapID();
  static uint32_t GetMapIDbyIdx(int32_t index);

  uint32_t saveSkinID = 0;
  uint32_t SaveBaseID = 0;
  std::vector<uint32_t> RandomCharacters;
  int32_t MapIndex = 0;
  /// The player whose party invitation was accepted.
  uint64_t friendCode = 0;

  // The running match, and what the last one left behind.

  /// Stops the quest counters and resets the three end-of-match states.
  void ClearAllInGameQuest();

  bool isGamePlaying = false;
  Stopwatch stopWatch;
  InGameQuestListData ingameQuestListData;
  protocol::PLAY_DEATHLOG deathLog;
  protocol::PLAY_ENDSTATE endState;
  protocol::PLAY_SPECIALSTATE specialState;
  ResultBattleInfo resultBattleInfo;
  std::vector<ResultInfo> resultInfo;
  float matchMaxDmg = 0;
  float matchTotalTurn = 0;
  bool trainingResult = false;
  /// Why the last match ended, when its hit points do not say it; empty otherwise.
  std::string resultReason;
  /// The lobby has opened after the tutorial.
  bool tutorialData = false;

  /// Fills the object pools that all scenes share anew.
  void LoadDataCommon();

 private:
  void OnStarted() override;
  /// After the log-in, gives the hero selection the scenery of the player's league.
  Routine CorUseLeagueScene();
  Routine CorRewardPopups();
  void SetBoxData(OpenSceneType returnTo, uint8_t slot, const std::vector<RewardItem>& rewards, int64_t count);
  void RequestServerTexts();

  void OnUnitDataRefresh(const protocol::SC_UNIT_INFO& push);
  void OnItemDataRefresh(const protocol::SC_ITEM_INFO& push);
  void OnResourceDataRefresh(const protocol::SC_RESOURCE_INFO& push);
  void OnCardDataRefresh(const protocol::SC_CARD_INFO& push);
  void OnQuestSyncRefresh(const protocol::SC_QUEST_SYNC& push);
  void OnMailSyncRefresh(const protocol::SC_MAIL_SYNC& push);
  void OnFriendSyncRefresh(const protocol::SC_FRIEND_SYNC& push);
  void OnGuildSyncRefresh(const protocol::SC_GUILD_SYNC& push);
  void OnEquipItemRefresh(const protocol::SC_EQUIP_INFO& push);
  void OnPlayerLevelRefresh(const protocol::SC_PLAYER_LEVEL& push);

  tables::DeviceLanguage m_currentLanguage;
  std::deque<LobbyRewardQueue> m_rewardQueue;
  RoutineHandle m_rewardPopupRoutine;
  int32_t m_effectCount = 0;
};

}  // namespace orvane::inline client
