/*
 * Draws the win streak as a row of three keys and trades a full row for a chest. Two counts drive
 * it: `m_winSteak`, the streak as drawn, and `m_changeSteak`, the one in the user data. `InitData`
 * loads both, so it has to run before `KeyEffect`, which plays the step from one to the other. A
 * click on a full streak asks the server, and `OnWinSteak` passes the chest from its reply on to
 * the box opening scene.
 */
#include "lobby/rewards/win_streak_key.h"

#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "core/lists.h"
#include "engine/animation/tween.h"
#include "lobby/rewards/chest_slot.h"
#include "lobby/rewards/flourishes.h"
#include "lobby/rewards/resource_effect.h"
#include "tables/const_data_table.h"
#include "tables/lobby/item_info_table.h"

namespace orvane::lobby {
namespace {

// Keys in the row, and the count from which the row glows and a click claims the chest.
constexpr int32_t kFullStreak = 3;
constexpr const char* kKeyEmoji = "🔑";

}  // namespace

void WinStreakKey::Build(theme::Kit& ui) {
  ui.Root()
      .Name("WinStreakKey")
      .MinWidth(450)
      .Height(76)
      .Background(theme::kPanel)
      .OnClick(this, &WinStreakKey::OnClick);
  glowEffect = ui.Panel(theme::Glowing(theme::kPanel)).Fill().Hidden();
  ui.Row().Centered().Gap(8).Holds([&] {
    ui.Localized(theme::kStrong, "WinStreakTitle").OneLine();
    ui.Space(4);
    for (int32_t key = 0; key < kFullStreak; ++key) BuildKey(ui);
    DungeonPassKeyObject = ui.Amount(Sprite::Emoji("🛡️"), theme::kSmall).LabelInto(DungeonPassKeyText);
  });
  DungeonPassKeySaver =
      ui.Tag(Etc("WinStreakSaved"), theme::kHealthColor).Anchor(ui::kTop, 0, 26).Hidden().With<theme::PopIn>();
  GuildBuffBadge = ui.Emoji("🚩", 36).Anchor(ui::kTopRight, 8, 12);
  finishEffect = AddSparks(ui, 260);
}

void WinStreakKey::BuildKey(theme::Kit& ui) {
  ui.Panel(theme::kWell).Size(52).Holds([&] {
    // `Into` adds to the lists on each of the three calls, so index 0 is the first key in all of
    // them.
    ui.Emoji(kKeyEmoji, 38).Name("StreakKey").Into(keyImage);
    AddSparks(ui, 90).Into(appearEffect);
    AddSparks(ui, 60, theme::kOtherColor).Into(disAppearEffect);
  });
}

void WinStreakKey::OnEnabled() {
  EventAggregator::Subscribe<orvane::events::DungeonPassKeyRefresh>(
      this, [this](const orvane::events::DungeonPassKeyRefresh&) { ShowKeySavers(); });
}

// Clears what a played result left on show. `KeyEffect` turns `DungeonPassKeySaver` on, and this
// is where it goes off again.
void WinStreakKey::OnDisabled() {
  EventAggregator::Unsubscribe<orvane::events::DungeonPassKeyRefresh>(this);
  for (const Ref<Node>& effect : appearEffect) effect->SetActive(false);
  for (const Ref<Node>& effect : disAppearEffect) effect->SetActive(false);
  finishEffect->SetActive(false);
  DungeonPassKeySaver->SetActive(false);
}

void WinStreakKey::InitData() {
  m_changeSteak = UserData().characterData.changeWinSteak;
  // The page may redraw several times before it plays a result, which needs the streak from before.
  if (!MyCollection().MatchResultData) MyAccount().winSteak = m_changeSteak;
  // Read after the line above: with no result waiting, both counts are now equal. With one
  // waiting, the account still has the older count, so a win from 1 to 2 draws one key here and
  // `KeyEffect` adds the second.
  m_winSteak = MyAccount().winSteak;
  GuildBuffBadge->SetActive(UserData().userGuild.GuildBuffItem(tables::ItemInfoTable::GuildBuffType::GfVictoryKey));
  ShowKeySavers();
  ShowKeys(m_winSteak);
}

void WinStreakKey::ShowKeySavers() {
  const UserItemPtr savers = MyCollection().FindItemData(tables::ItemType::KeySaver);
  // An account without the item has no entry to read, which counts as 0 and hides the badge.
  const int32_t count = savers ? savers->itemCount : 0;
  DungeonPassKeyObject->SetActive(count > 0);
  DungeonPassKeyText->SetText(count);
}

// Lights the first `count` keys: 2 lights keys 0 and 1, and a count over 3 lights the whole row.
// The dissolve goes back to 0 because `LoseKeys` leaves it at 1, which would spoil keys lit later.
void WinStreakKey::ShowKeys(int32_t count) {
  for (int32_t key = 0; key < kFullStreak; ++key) {
    keyImage[key]->SetActive(key < count);
    keyImage[key]->SetDissolve(0);
  }
  glowEffect->SetActive(count >= kFullStreak);
}

Routine WinStreakKey::KeyEffect() {
  const std::shared_ptr<MatchResultData> result = MyCollection().MatchResultData;
  // Set before the early returns, so that the next `InitData` draws the new streak even when
  // nothing is played.
  MyAccount().winSteak = m_changeSteak;
  if (!result) co_return;
  if (m_changeSteak > Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::WIN_STREAK_COUNT)) co_return;

  // A saved key comes before the result itself: the keys stay as drawn and just the tag appears.
  if (result->KeySaved) {
    DungeonPassKeySaver->SetActive(true);
  } else if (result->Result == protocol::MatchResult::Win) {
    // A win is awaited, so whoever awaits `KeyEffect` also waits for the new key. A loss below
    // runs on by itself, and is played just when the streak fell.
    co_await StartRoutine(WinKey());
  } else if (result->Result == protocol::MatchResult::Lose && m_changeSteak < m_winSteak) {
    StartRoutine(LoseKeys());
  }
}

Routine WinStreakKey::WinKey() {
  // The sparks belong to the key just won: a streak of 2 replays index 1. A streak of 0 gives -1
  // and not 255, since `uint8_t` widens to `int` before the subtraction.
  if (const Ref<Node> sparks = ValueAt(appearEffect, m_changeSteak - 1)) {
    Replay(sparks);
    PlaySFX("ItemChime");
  }
  co_await Seconds(1);
  ShowKeys(m_changeSteak);
  if (m_changeSteak >= kFullStreak) Replay(finishEffect);
}

Routine WinStreakKey::LoseKeys() {
  constexpr float kDissolveSeconds = 2;
  // Counts from the streak before the match, so that sparks fly from the keys that were lit. The
  // cap keeps a longer streak inside the three effects.
  for (int32_t key = 0; key < std::min<int32_t>(m_winSteak, kFullStreak); ++key) Replay(disAppearEffect[key]);
  PlaySFX("Debuff");
  glowEffect->SetActive(false);
  co_await TweenBetween(this, 0.0f, 1, kDissolveSeconds, [this](float amount) {
    for (const Ref<ui::Image>& key : keyImage) key->SetDissolve(amount);
  }).SetEase(Ease::kLinear);
  // The old count is needed up to here; `ShowKeys` then hides the lost keys and takes the dissolve
  // off those that remain.
  m_winSteak = m_changeSteak;
  ShowKeys(m_changeSteak);
}

// Explains the streak while both counts are below 3. If either is full, the server is asked, and
// its reply decides about the chest.
void WinStreakKey::OnClick() {
  if (m_changeSteak < kFullStreak && m_winSteak < kFullStreak) {
    WinstreakPopup::DoModal();
    return;
  }
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestWinSteak({this, &WinStreakKey::OnWinSteak});
}

void WinStreakKey::OnWinSteak(const Response<protocol::SC_WINSTREAK_REWARD>& response) {
  // Hidden before the check, so that a failed reply does not leave the loading screen up.
  Loading::Instance().Hide();
  if (!response.ok()) return;
  const protocol::SC_WINSTREAK_REWARD& reply = response.reply;
  // Both stored counts change together; otherwise the next `InitData` would see a difference that
  // no match made.
  MyAccount().winSteak = UserData().characterData.changeWinSteak = reply.winStreak;
  const UserBoxItemPtr chest = MyCollection().FindBoxItemSlot(reply.openSlot);
  if (!chest) return;
  // With the button off the screen there is no opening to play, so the box just leaves the
  // collection.
  if (!active()) {
    MyCollection().RemoveBox(reply.openSlot);
    return;
  }

  auto opening = std::make_shared<OrvaneBoxOpenSceneData>(chest->boxId, reply.openSlot, LobbySceneOpenType::Normal);
  ClientData::Instance().KeyItemDataSet(reply);
  PlaySFX("lobby_jurnal_clear");
  // A claim still in flight is dropped, so two routines cannot both change the scene.
  m_claim.Stop();
  m_claim = StartRoutine(OpenClaimedChest(reply.openSlot, std::move(opening)));
}

// Slots count from 1 and `chestSlots` from 0, so slot 1 flies to entry 0. The scene changes once
// the coins have landed.
Routine WinStreakKey::OpenClaimedChest(uint8_t slot, SceneParameterPtr opening) {
  constexpr int32_t kCoins = 10;
  // Without a slot on the page to fly to, the chest opens at once.
  if (const Ref<GachaBoxData> target = ValueAt(chestSlots, slot - 1)) {
    ClientData& client = ClientData::Instance();
    client.LoadingBlock(true);
    client.ResourceEffectCount(kCoins);
    ResourceEffect{.itemValue = kCoins, .stack = kCoins, .startPos = node(), .endPos = target->node()}.Start();
    for (const Ref<ui::Image>& key : keyImage) key->SetActive(false);
    co_await While([&client] { return client.hasResourceEffects(); });
  }
  OrvaneSceneManager::Instance().ChangeScene(SceneType::BoxOpen, std::move(opening));
  MyCollection().RemoveBox(slot);
}

WinstreakPopup* WinstreakPopup::DoModal() {
  auto& dialog = Create<WinstreakPopup>();
  dialog.Show();
  return &dialog;
}

void WinstreakPopup::Build(theme::Kit& ui) {
  ui.Dialog(Etc("WinStreakTitle"), [&] {
    ui.Row().Centered().Gap(theme::kGap).Holds([&] {
      for (int32_t key = 0; key < kFullStreak; ++key) ui.Emoji(kKeyEmoji, 84);
      ui.Label(theme::Colored(theme::kTitle, theme::kMutedColor), "=").Width(70);
      ui.Emoji("🧰", 130);
    });
    ui.Label(theme::kBody, Etc("WinStreakGuide", kFullStreak));
    ui.Label(theme::kSmall, Etc("WinStreakGuideLoss"));
    ui.Buttons([&] { ui.Button(Etc("ButtonInfoConfirm")).OnClick(this, &WinstreakPopup::Close); });
  });
}

}  // namespace orvane::lobby
