/*
 * Shows one seat per room player while a match loads and marks each seat ready as its player
 * finishes. Build makes the widgets that SetData fills, so it has to run first in both classes.
 * The screen's SetData makes its entries anew from the room's players and keeps them in
 * `_playerInfos`. Later calls reach an entry through FindEntry by the player's id, which the entry
 * stores when it is filled.
 */
#include "modes/uraz/didezov_uraz_load_ui.h"

#include <string>

#include "client/account/account_sprites.h"
#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/net/room_info.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "client/widgets/resource_manager.h"
#include "engine/scene/chance.h"
#include "match/hud/widgets/slots.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::modes {
namespace {

constexpr float kPortraitSize = 180;
constexpr float kEntryWidth = 280;
constexpr float kMarkSize = 40;
// Also the least height of the guild line and the size of its sparkle, so a change here resizes
// both rows.
constexpr float kFlagSize = 32;

}  // namespace

void DidezovUrazLoadUIItem::Build(theme::Kit& ui) {
  ui.Column()
      .Background(theme::Edged(theme::kPanel, theme::kOwnColor))
      .Width(kEntryWidth)
      .Padding(theme::kMargin)
      .Gap(10)
      .With<theme::PopIn>()
      .Holds([&] {
        _heroImage = ui.Portrait(kPortraitSize);
        ui.Row().Centered().Gap(8).Holds([&] {
          _name = ui.Label(theme::kHeading).Literal().OneLine();
          _flag = ui.Icon(kFlagSize);
        });
        // The line keeps its height without a guild, so that every entry of the row is as tall as the others.
        ui.Stack().MinHeight(kFlagSize).Holds([&] {
          // Starts hidden, and only SetLastTopRankGuildFX shows it.
          _guildNameTextFx = ui.Emoji("✨", kFlagSize).Hidden();
          _guildName = ui.Label(theme::kSmall).Literal().OneLine();
        });
        skinAbilityUI = ui.Embed<match::SkinAbilityUI>();
        ui.Row().Centered().Gap(8).Holds([&] {
          skillIcon = ui.Icon(kMarkSize);
          // Both labels share one place. SetData shows the waiting one and SetLoadComplete swaps
          // them, so a new state must switch both.
          ui.Stack().Holds([&] {
            _readyOff = ui.Localized(theme::Colored(theme::kStrong, theme::kMutedColor), "LoadingTitleWait");
            _readyOn = ui.Localized(theme::Colored(theme::kStrong, theme::kHealthColor), "LoadingTitleComplete");
          });
        });
      });
}

// Resets the two ready labels but neither `IsLoadComplete` nor the guild effect. That suits the
// screen, which makes new entries instead of filling old ones again.
void DidezovUrazLoadUIItem::SetData(const PlayerInfo& playerInfo) {
  _readyOff->SetActive(true);
  _readyOn->SetActive(false);
  _heroImage->Set(GetHeroSkinSprite(playerInfo.characterId, playerInfo.characterSkinId));
  _name->SetText(playerInfo.playerName);
  _guildName->SetActive(!playerInfo.GuildName.empty());
  _guildName->SetText(playerInfo.GuildName);
  _flag->SetSprite(GetFlagSprite(playerInfo.countryCode));
  // The key by which FindEntry later matches this seat, so it must be set before any load notice
  // can be applied.
  playerId = playerInfo.playerId;
  const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(playerInfo.characterSkinId);
  // A skin without a table row is shown as grade 0.
  skinAbilityUI->SetSkinAbility(skin ? skin->grade : 0);
  const tables::EventModeTable* modes = Tables().eventModeTable();
  // Without the event table the seat falls back to the Attack icon.
  const auto skill =
      modes ? modes->GetHeroSkillType(playerInfo.characterId) : tables::EventModeTable::SkillType::Attack;
  // The image path is built from the enumerator's name, so renaming a skill type also changes
  // which image is looked up.
  skillIcon->SetSprite(ResourceManager::Instance().GetSprite("Images/" + std::string(EnumName(skill)), RSCTAG_MOBJACK));
}

void DidezovUrazLoadUIItem::SetLastTopRankGuildFX(Color color) {
  _guildNameTextFx->SetActive(true);
  _guildName->SetColor(color);
}

void DidezovUrazLoadUIItem::SetLoadComplete() {
  _readyOff->SetActive(false);
  _readyOn->SetActive(true);
  // GetCompleteLoadPlayer answers from this flag, not from the labels.
  IsLoadComplete = true;
}

void DidezovUrazLoadUI::Build(theme::Kit& ui) {
  IsFullScreen = true;
  ui.Root().Fill();
  ui.Backdrop();
  ui.Column().Fill().Centered().Gap(theme::kMargin).Holds([&] {
    ui.Column().Centered().Gap(4).Holds([&] {
      _smallTitle = ui.Label(theme::Colored(theme::kBody, theme::kMutedColor));
      _bigTitle = ui.Label(theme::Sized(theme::kTitle, 56));
    });
    // Stays empty here; SetData instantiates the entries under this row.
    m_entries = ui.Row().Centered().Gap(theme::kMargin);
    _tip = ui.Label(theme::kBody).Size(1400, 80);
  });
}

// May be called again: the old entries go first, then one is made per player in room order.
void DidezovUrazLoadUI::SetData() {
  const RoomInfo& room = MainController::Instance().roomInfo;
  for (const Ref<DidezovUrazLoadUIItem>& entry : _playerInfos) {
    // The nodes are destroyed while the list still refers to them; after the clear it could no
    // longer lead to them.
    if (entry) entry->node()->Destroy();
  }
  _playerInfos.clear();
  Node* local = nullptr;
  for (const PlayerInfoPtr& player : room.Players) {
    auto* entry = Instantiate(kItemPath, m_entries.Get())->Get<DidezovUrazLoadUIItem>();
    entry->SetData(*player);
    // The guild name is tested first, so a player without a guild never starts the ranking lookup.
    // Only a result of exactly 1 earns the effect.
    if (!player->GuildName.empty() && UserData().IsLastTopRankGuild(player->GuildName, 0) == 1) {
      entry->SetLastTopRankGuildFX(ColorOf(tables::ColorEnum::SEASON_RANK_1ST_GUILD));
    }
    if (player->isLocalPlayer) local = entry->node();
    _playerInfos.emplace_back(entry);
  }
  // The local player's seat is shown last.
  if (local) local->SetSiblingIndex(local->parent()->childCount() - 1);
  _smallTitle->SetText(Etc("LoadingTitleLoad"));
  _bigTitle->SetText(Etc("EventModeLoadingTitleText"));
  const tables::EventModeTable* modes = Tables().eventModeTable();
  // A missing table or config row counts as zero tips, which leaves the tip line empty.
  const tables::Config* config = modes ? modes->GetConfig("MONSTER_JACK", 0) : nullptr;
  const int32_t tips = config ? config->lodingTipCount : 0;
  // The text key is the prefix followed by the drawn number: a draw of 3 gives "eventTip3".
  _tip->SetText(tips > 0 ? Etc(std::string(kTipKey) + std::to_string(RandomInt(0, tips))) : "");
}

// Gives null for an id without a seat, which both callers accept: marking then does nothing, and
// the query answers false.
DidezovUrazLoadUIItem* DidezovUrazLoadUI::FindEntry(int32_t playerId) const {
  for (const Ref<DidezovUrazLoadUIItem>& entry : _playerInfos) {
    if (entry && entry->playerId == playerId) return entry.Get();
  }
  return nullptr;
}

void DidezovUrazLoadUI::SetCompleteLoadPlayer(int32_t playerId) {
  if (DidezovUrazLoadUIItem* entry = FindEntry(playerId)) entry->SetLoadComplete();
}

bool DidezovUrazLoadUI::GetCompleteLoadPlayer(int32_t playerId) const {
  const DidezovUrazLoadUIItem* entry = FindEntry(playerId);
  return entry && entry->IsLoadComplete;
}

}  // namespace orvane::modes
