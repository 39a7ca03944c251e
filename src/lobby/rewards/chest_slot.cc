/*
 * Shows one chest slot as empty, closed, counting down or ready. SetItem fills in the chest and
 * resets the slot to its closed look; GachaBoxTime then compares the slot with the account's
 * unlockSlot and moves on to the countdown or the ready look where that applies. They have to be
 * called in this order, since SetItem stops a running countdown and stores the chest that
 * GachaBoxTime examines. ShowReady is the shared switch between the looks and sets what boxOpen()
 * answers.
 */
#include "lobby/rewards/chest_slot.h"

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "lobby/rewards/chest_terms.h"
#include "lobby/rewards/flourishes.h"
#include "tables/lobby/item_info_table.h"

namespace orvane::lobby {
namespace {

bool IsBuffedByGuild(const tables::BoxList& chest) {
  using enum tables::ItemInfoTable::GuildBuffType;
  const UserGuild& guild = UserData().userGuild;
  // The first buff covers chests of every grade, the other two just the grade they are paired
  // with.
  return guild.GuildBuffItem(GfVictoryBox) ||
         (chest.gachaGrade == kLegendaryChest && guild.GuildBuffItem(GfVictoryLegendBox)) ||
         (chest.gachaGrade == kPlatinumChest && guild.GuildBuffItem(GfVictoryPlatinumBox));
}

}  // namespace

void GachaBoxData::Build(theme::Kit& ui, int32_t slot) {
  m_slot = slot;
  ui.Root().Name("ChestSlot" + std::to_string(slot)).Size(kSize).Background(theme::kPanel);
  BoxOpenGlowActive = ui.Panel(theme::Glowing(theme::kPanel)).Fill().Hidden();
  EmptyBoxActive = ui.Column().Fill(theme::kGap).Centered().Gap(8).Holds([&] {
    UnlockBoxActive = ui.Emoji("🔒", 48).Hidden();
    m_emptyText = ui.Label(theme::kSmall, Etc("MainMenuEmptySlot")).Width(kSize - 2 * theme::kGap);
  });
  GachaBoxActive = ui.Area([&] { BuildChest(ui); }).Fill().Hidden();
  GlowEffectActive = AddSparks(ui, kSize * 0.7f);
}

void GachaBoxData::BuildChest(theme::Kit& ui) {
  constexpr float kLineWidth = kSize - theme::kGap;
  const ui::TextStyle caption = theme::Sized(theme::kSmall, 19);
  BackImageColor = ui.Image(Sprite::SoftDot()).At(0, 2).Size(kSize * 0.9f);
  MainImage = ui.Icon(92).At(0, 2).With<theme::Pulse>();
  m_chestName = ui.Label(caption).Anchor(ui::kTop, 0, -12).Size(kLineWidth, 26).OneLine();
  // Lies exactly over the chest's name. CountDown and ShowReady keep one of the two hidden.
  TimeCount =
      ui.Label(theme::Colored(caption, theme::kActionColor)).Anchor(ui::kTop, 0, -12).Size(kLineWidth, 26).OneLine();
  ui::Item cost = ui.Amount({}, theme::Sized(theme::kStrong, 24)).Anchor(ui::kBottom, 0, 12);
  BoxCostImage = cost->icon;
  GemValue = cost->label;
  GuildBuffBadge = ui.Emoji("🚩", 36).Anchor(ui::kMidRight, -8, 24).Hidden();
}

// Sparks burst whenever they are shown, so an effect left active would go off again when the slot
// reappears.
void GachaBoxData::OnDisabled() { GlowEffectActive->SetActive(false); }

void GachaBoxData::SetItem(const tables::BoxList* chest, bool unavailable) {
  // Comes first, because an old countdown would go on writing its time and price over the new
  // chest.
  m_countdown.Stop();
  m_boxInfo = chest;
  ShowReady(false);
  GachaBoxActive->SetActive(chest != nullptr);
  EmptyBoxActive->SetActive(chest == nullptr);
  if (!chest) {
    UnlockBoxActive->SetActive(unavailable);
    m_emptyText->SetText(Etc(unavailable ? "MainMenuSlotUnlockGuideText" : "MainMenuEmptySlot"));
    return;
  }

  m_chestName->SetText(Etc(chest->boxName));
  MainImage->SetSprite(SpriteOf(chest->gachaAtlasName, chest->gachaIconName));
  BackImageColor->SetColor(ChestColor(chest->gachaGrade).WithAlpha(0.4f));
  BoxCostImage->SetSprite(SpriteOf(chest->gachaAtlasName, chest->iconNameLock));
  // ShowReady(false) leaves this text alone, so the delay stays until a countdown or the ready
  // look replaces it.
  GemValue->SetText(OpenDelayText(*chest));
  GuildBuffBadge->SetActive(IsBuffedByGuild(*chest));
}

void GachaBoxData::GachaBoxTime() {
  const UserBoxData& slots = MyCollection().BoxData;
  // Slots count from 1. Without this check a slot of 0 would match an unlockSlot of 0.
  if (m_slot == 0) return;
  if (m_slot == slots.unlockSlot) return BoxOpenCheck(slots.unlockTime);
  // A chest that takes no time to unlock, such as a gift, is ready as soon as it arrives.
  if (m_boxInfo && NeedsNoUnlocking(*m_boxInfo)) ShowReady(true);
}

void GachaBoxData::BoxOpenCheck(int64_t endTime) {
  // Lets this be called again with a new time without two countdowns writing to the same labels.
  m_countdown.Stop();
  ShowReady(IsTimeCoolEnded(endTime));
  if (!m_boxOpen) m_countdown = StartRoutine(CountDown(endTime));
}

// Swaps the name for the time and the lock for a gem, then renews both the time and the falling
// price each second. What remains is worked out from endTime on every pass, so late wake-ups do
// not add up. ShowReady undoes the swap at the end.
Routine GachaBoxData::CountDown(int64_t endTime) {
  m_chestName->SetActive(false);
  TimeCount->SetActive(true);
  BoxCostImage->SetSprite(SpriteOf("Reward", "icon_gem"));
  while (!IsTimeCoolEnded(endTime)) {
    TimeCount->SetText(GetRemainTimeText(endTime, 1));
    GemValue->SetText(GemsToOpen(endTime));
    co_await Seconds(1);
  }
  ShowReady(true);
}

void GachaBoxData::ShowReady(bool ready) {
  m_boxOpen = ready;
  BoxOpenGlowActive->SetActive(ready);
  MainImage->Get<theme::Pulse>()->SetEnabled(ready);
  m_chestName->SetActive(true);
  TimeCount->SetActive(false);
  BoxCostImage->SetActive(!ready);
  if (ready) GemValue->SetText(Etc("MainMenuSlotOpen"));
}

Routine GachaBoxData::BoxGlow() {
  MyCollection().NewBoxReset(m_slot);
  Replay(GlowEffectActive);
  co_await Seconds(1);
  GlowEffectActive->SetActive(false);
}

}  // namespace orvane::lobby
