/*
 * Announces one queued reward in a popup that closes by itself after kSeconds. DoModal creates the
 * popup, SetData picks a filler by the entry's type, and the popup is shown only if that filler
 * found its data. The fillers write straight into the widgets that Build made, so Build has to
 * have run by the time Create returns. RewardGet then asks for sounds by number, and SoundOn
 * decides from the reward type which of them are heard.
 */
#include "lobby/rewards/lobby_reward_popup.h"

#include "client/account/account_sprites.h"
#include "client/account/account_texts.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "lobby/rewards/chest_terms.h"
#include "lobby/rewards/flourishes.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/player_info_table.h"
#include "tables/lobby/ranking_mode_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::lobby {

LobbyRewardPopup* LobbyRewardPopup::DoModal(const LobbyRewardQueue& entry) {
  auto& popup = Create<LobbyRewardPopup>();
  // Filling comes before showing, so a reward that cannot be found is closed without having been
  // on screen, and the caller gets null.
  if (!popup.SetData(entry)) {
    popup.Close();
    return nullptr;
  }
  popup.Show(Blur::No);
  popup.CallAfter(kSeconds, {&popup, &LobbyRewardPopup::Close});
  popup.StartRoutine(popup.RewardGet());
  return &popup;
}

Routine LobbyRewardPopup::RewardGet() {
  constexpr float kBurstSeconds = 0.3f;
  SoundOn(0);
  co_await Seconds(kBurstSeconds);
  SoundOn(2);
  co_await Seconds(kBurstSeconds);
  SoundOn(0);
}

void LobbyRewardPopup::SoundOn(int index) {
  constexpr int kLeagueFanfare = 3;
  if (index < 0 || index >= Count(rewardSound)) return;
  if (m_rewardType == RewardType::LeagueLevelUp) {
    if (index == 0) return;
    // The fanfare takes the place of number 2, so it falls on the middle call of the opening.
    const int played = index == 2 ? kLeagueFanfare : index;
    // The check at the top covered the number asked for, not the one put in its place, so the
    // bound is tested again.
    if (played < Count(rewardSound)) PlaySFX(rewardSound[played]);
    return;
  }
  if (index == 0) {
    // Each call with number 0 flips the flag, so of two calls in a row exactly one is heard. The
    // value that SetData gave the flag decides which.
    const bool isHeard = m_rewardSoundOn;
    m_rewardSoundOn = !isHeard;
    if (!isHeard) return;
  }
  PlaySFX(rewardSound[index]);
}

void LobbyRewardPopup::Build(theme::Kit& ui) {
  ui.Dialog("", [&] {
      ui.Area().Height(340).Holds([&] {
        // Stays hidden unless ShowChest or ShowTitleOrIcon turns it on.
        m_legendEffect = AddHalo(ui, 560, theme::kMagicColor).Hidden();
        AddHalo(ui, 420);
        rewardImage = ui.Icon(260).At(0, 0);
        RankLevelImage = ui.Icon(76).At(110, -100);
        LevelText = ui.Label(theme::kBanner).At(0, -12).Width(260);
        m_card = ui.Embed<match::PlayerActionCardUiMinor>(220.0f).At(0, 0).Hidden();
        AddSparks(ui, 420).Hidden(false);
      });
      ItemText = ui.Label(theme::Colored(theme::kTitle, theme::kActionColor));
      RewardText = ui.Label(theme::kHeading);
    }).Width(760);
}

bool LobbyRewardPopup::SetData(const LobbyRewardQueue& entry) {
  m_rewardType = entry.type;
  // A chest chimes at once; anything else once it has come into view.
  m_rewardSoundOn = entry.type == RewardType::Reward;
  switch (entry.type) {
    case RewardType::Levelup: return ShowLevel(entry.id);
    case RewardType::Card: return ShowCard(entry.id);
    case RewardType::LeagueLevelUp: return ShowLeague();
    case RewardType::TitleIcon: return ShowTitleOrIcon();
    // Besides RewardType::Reward, any type without a case of its own is looked up as a chest, and
    // fails there if its id is not one.
    default: return ShowChest(entry.id);
  }
}

bool LobbyRewardPopup::ShowChest(uint32_t chestId) {
  // Both tables must know the id: the item gives the texts, the box gives the grade and the
  // picture.
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(chestId);
  const tables::BoxList* chest = Tables().gachaBoxTable().FindBoxInfo(chestId);
  if (!item || !chest) return false;
  m_legendEffect->SetActive(chest->gachaGrade >= kLegendaryChest);
  rewardImage->SetSprite(SpriteOf(chest->gachaAtlasName, chest->gachaIconName));
  ItemText->SetText(TextOf(item->GetTextDataType(), item->titleTextId));
  RewardText->SetText(Etc(item->categoryTextId.empty() ? "ChestReceived" : item->categoryTextId));
  return true;
}

bool LobbyRewardPopup::ShowLevel(uint32_t level) {
  rewardImage->SetSprite(Sprite::Emoji("⭐"));
  LevelText->SetText(level);
  ItemText->SetText(Etc("MainMenuLevelupPopupText"));
  // A level has no second line, so the label is hidden rather than left empty.
  RewardText->SetActive(false);
  return true;
}

bool LobbyRewardPopup::ShowCard(uint32_t cardId) {
  const tables::ActionCardDataTable& cards = Tables().actionCardDataTable();
  const tables::ActionCardData* card = cards.FindUICard(cardId);
  if (!card) return false;
  m_card->SetActive(true);
  m_card->SetCardData(card);
  // A card that NewCardFind finds is shown as unlocked. For another one the refund is looked up
  // and its value goes into the text; without a refund the unlock text is used here too.
  const tables::OverlapReward* refund =
      MyCollection().NewCardFind(cardId) ? nullptr : cards.RefundActionCardData(cardId);
  ItemText->SetText(refund ? Etc("CardOverlabText", refund->value) : Etc("MainMenuCardUnlockPopupText"));
  RewardText->SetText(Etc(card->nameAlias));
  return true;
}

bool LobbyRewardPopup::ShowLeague() {
  // The league comes from the last match result, not from the queue entry, so without a result
  // there is nothing to announce.
  const auto& result = MyCollection().MatchResultData;
  const tables::Rank* league = result ? Tables().rankModeTable().FindRankInfoWithRankID(result->CurLeague) : nullptr;
  if (!league) return false;
  rewardImage->SetSprite(SpriteOf(league->atlasName, league->IconName));
  // A league of level 3 gets Icon_Level3; one of level 0 has no number to show.
  if (league->rankLevel > 0) RankLevelImage->SetSprite(SpriteOf("Level", Format("Icon_Level{0}", league->rankLevel)));
  ItemText->SetText(Etc("MainMenuRankLeagueupPopupText"));
  RewardText->SetText(Etc(league->rankName));
  return true;
}

bool LobbyRewardPopup::ShowTitleOrIcon() {
  // The id and the kind are copied out before the record is removed, since both are needed below.
  // The removal comes before the check, so the record is used up even when nothing is shown.
  const auto [id, kind] = UserData().questListData.NewIconTitleGet;
  UserData().questListData.RemoveNewIconTitle();
  if (kind == NewIconTitle::Kind::None) return false;

  const bool isTitle = kind == NewIconTitle::Kind::Title;
  m_legendEffect->SetActive(isTitle && Tables().playerInfoTable().FindTitleEffectActive(id) != 0);
  rewardImage->SetSprite(isTitle ? Sprite::Emoji("🎖️") : GetProfileIconSprite(id));
  ItemText->SetText(Etc(isTitle ? "InfoProfileGetAliasTitle" : "InfoProfileGetIconTitle"));
  RewardText->SetText(isTitle ? Etc("InfoProfileGetAliasDesc", GetPlayerTitleText(id)) : Etc("InfoProfileGetIconDesc"));
  return true;
}

}  // namespace orvane::lobby
