/*
 * Shows a row of spell slots with their turn counts, and a panel that explains them while the row
 * is held. Build fills the slots and the descriptions in the same order, so one index serves both
 * lists. AddMagicSlotUI takes a free slot and gives it an id, by which the later calls find it
 * again.
 */
#include "match/hud/inform/wanted_magic_ui.h"

#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "match/hud/widgets/slots.h"
#include "tables/match/magic_data_table.h"

namespace orvane::match {

void WantedMagicUI::Build(theme::Kit& ui) {
  ui.Root().Hidden();
  ui.Row()
      .Name("WantedMagics")
      .Gap(12)
      .OnPress(this, [this] { SetActiveDescc(true); })
      .OnRelease(this, [this] { SetActiveDescc(false); })
      .Holds([&] {
        // Ids 1 and 2 make two slots, both hidden until a spell takes them.
        for (int slot = kRepeatSlot; slot <= kFinalSlot; ++slot) ui.Embed<SlotUI>().Hidden().Into(magicSlotUIs);
      });
  descGO = ui.Panel([&] {
               for (int slot = kRepeatSlot; slot <= kFinalSlot; ++slot)
                 ui.Embed<SlotDescUII>().Hidden().Into(magicDescUIs);
             })
               .Width(600)
               .Anchor(ui::kBottomLeft, 0, -12)
               .Pivot(ui::kTopLeft)
               .Hidden();
}

void WantedMagicUI::AddMagicSlotUI(uint32_t magicId, uint32_t magicTurn, int slotId, int magicDamage) {
  const tables::MagicData* magic = Tables().magicDataTable().FindMagic(magicId);
  // A hidden slot counts as free. When both are taken, or the spell is not in the table, nothing
  // is added.
  const Ref<SlotUI> slot = FirstOrDefault(magicSlotUIs, [](const Ref<SlotUI>& each) { return !each->activeSelf(); });
  if (!magic || !slot) return;

  const Sprite icon = SpriteOf(magic->atlasName, magic->imageNameInAtlas);
  slot->SetActive(true);
  slot->SlotId = slotId;
  slot->SetIconImage(icon);
  slot->SetCountText(ToText(magicTurn));
  // The description at the slot's own index, so that the panel lists the spells in the order of
  // the row.
  SlotDescUII& row = *ValueAt(magicDescUIs, IndexOf(magicSlotUIs, slot));
  row.SetActive(true);
  row.Set(icon, Etc(magic->nameAlias), Etc(magic->descAlias, magicDamage));
}

// Gives null for an id that no slot has, and the callers then do nothing.
SlotUI* WantedMagicUI::FindSlot(int slotId) const {
  return FirstOrDefault(magicSlotUIs, [&](const Ref<SlotUI>& each) { return each->SlotId == slotId; }).Get();
}

void WantedMagicUI::SetMagicTurnText(int slotId, std::string_view turnText) {
  if (SlotUI* slot = FindSlot(slotId)) slot->SetCountText(turnText);
}

void WantedMagicUI::OnCastMagic(int slotId) {
  if (SlotUI* slot = FindSlot(slotId)) slot->ShowUse();
}

}  // namespace orvane::match
