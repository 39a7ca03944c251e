/*
 * Presents a newly unlocked hero or fort from the server's upgrade reply. DoModal fills the dialog
 * through SetInit, which looks the unit up in the tables, sets its texts and picture and starts
 * the dissolve routine, and then shows it. The routine alone drives the picture's dissolve, and
 * dissolveAmount reads the progress back from the image, so no separate counter is kept.
 */
#include "lobby/collection/unlock_dialog.h"

#include <algorithm>

#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "lobby/collection/collection_looks.h"
#include "lobby/selection/picker_parts.h"
#include "protocol/records/collection.h"
#include "tables/data_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::lobby {

UnlockDialog* UnlockDialog::DoModal(const protocol::SC_UPGRADE_UNIT& reply) {
  auto& dialog = Create<UnlockDialog>();
  dialog.SetInit(reply);
  dialog.Show();
  return &dialog;
}

void UnlockDialog::Build(theme::Kit& ui) {
  ui.Dialog({}, {this, &UnlockDialog::Close}, [&] {
      ui.Column().Gap(theme::kGap).AlignItems(ui::Align::Center).Holds([&] {
        DialogTitle = ui.Label(theme::kTitle);
        ui.Stack().Size(420, 420).Holds([&] {
          CardImageActive = ui.Panel(theme::Glowing(theme::kRaised)).Fill();
          mainImage = ui.Image().Size(380);
          Level = ui.Embed<GradeTag>(32.0f).Anchor(ui::kTopLeft, 10, -10);
        });
        InfoName = ui.Label(theme::kHeading);
        DialogContent = ui.Label(theme::kBody).MaxWidth(900);
        ui.Buttons([&] { ui.Button(Etc("ButtonInfoConfirm")).Name("Ok").OnClick(this, &UnlockDialog::Close); });
      });
    }).Width(1000);
}

// Turns the image's value round, as a dissolve of 1 means nothing has come through yet: 0.25 gives
// 0.75.
float UnlockDialog::dissolveAmount() const { return 1 - mainImage->dissolve(); }

void UnlockDialog::SetInit(const protocol::SC_UPGRADE_UNIT& reply) {
  const protocol::UNIT_INFO& unit = reply.updatedUnit;
  Level->Show(unit.grade);
  // The unit's ID is tried as a hero first, and as a fort only if no hero has it.
  if (const tables::CharacterInfo* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(unit.itemId)) {
    InfoName->SetText(HeroText(hero->nameAlias));
    mainImage->SetSprite(SpriteOf(hero->collectionAtlasName, hero->collectionImageNameInAtlas));
    // The glowing panel behind the picture belongs to heroes; the fort branch switches it off.
    CardImageActive->SetActive(true);
    DialogTitle->SetText(Etc("MainMenuHeroUnlockPopupText"));
    DialogContent->SetText(Etc("MainMenuHeroUnlockPopupTextDesc"));
  } else if (const tables::BaseInfo* fort = Tables().baseInfoTable().FindBaseInfo(unit.itemId)) {
    InfoName->SetText(BaseText(fort->nameAlias));
    mainImage->SetSprite(SpriteOf(fort->collectionAtlasName, fort->collectionImageNameInAtlas));
    CardImageActive->SetActive(false);
    DialogTitle->SetText(Etc("MainMenuBaseUnlockPopupText"));
    DialogContent->SetText(Etc("MainMenuBaseUnlockPopupTextDesc"));
  }
  // Started last, once the sprite that it reveals has been chosen.
  _coroutine = StartRoutine(UnlockEffect());
}

Routine UnlockDialog::UnlockEffect() {
  // 1.5 seconds in 50 steps makes 0.03 seconds a step.
  constexpr float kStep = kDissolveSeconds / static_cast<float>(kDissolveSteps);
  // The picture comes in as the dissolve recedes.
  for (float elapsed = 0; elapsed < kDissolveSeconds; elapsed += kStep) {
    // Halfway, at 0.75 seconds, the dissolve is 0.5.
    mainImage->SetDissolve(1 - std::clamp(elapsed / kDissolveSeconds, 0.0f, 1.0f));
    co_await Seconds(kStep);
  }
  // The loop ends before it reaches the full time: at 1.47 seconds about 0.02 of the dissolve is
  // left, which this clears.
  mainImage->SetDissolve(0);
}

}  // namespace orvane::lobby
