/*
 * Shows one action card large over its splash picture, under a title that tells a season card from
 * a hero card. DoModal creates the dialog, fills it through SetData and then shows it, so the
 * labels and pictures from Build must exist before SetData runs.
 */
#include "lobby/journal/achievement_card_view.h"

#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "match/hud/cards/player_action_card_ui_minor.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::lobby {

AchievementCharacterCardView* AchievementCharacterCardView::DoModal(const tables::ActionCardData& card,
                                                                    bool isSeasonCard) {
  auto& dialog = Create<AchievementCharacterCardView>();
  dialog.SetData(card, isSeasonCard);
  dialog.Show(Blur::Yes);
  return &dialog;
}

void AchievementCharacterCardView::Build(theme::Kit& ui) {
  ui.Dialog({}, {this, &DialogBase::Close}, [&] {
    TitleText = ui.Label(theme::kTitle).Name("CardTitle").OneLine();
    // The splash comes first in the stack and the row with card and texts second, so the row lies
    // over the picture.
    ui.Stack().Size(900, 460).Background(theme::kWell).Holds([&] {
      BackImage = ui.Icon(420).Name("Splash");
      ui.Row().Fill().Gap(theme::kGap * 2).Padding(24).Holds([&] {
        CardImage = ui.Embed<match::PlayerActionCardUiMinor>(280.0f);
        ui.Column().Grow().Gap(12).Holds([&] {
          CardName = ui.Label(theme::Left(theme::kHeading)).Name("CardName").OneLine();
          CardContent = ui.Label(theme::TopLeft(theme::kBody)).Name("CardContent");
        });
      });
    });
    ui.Buttons([&] { ui.Button(Etc("ButtonInfoConfirm")).OnClick(this, &DialogBase::Close); });
  });
}

void AchievementCharacterCardView::SetData(const tables::ActionCardData& card, bool isSeasonCard) {
  // The flag changes just the title; the rest comes from the card's own table entry.
  TitleText->SetText(Etc(isSeasonCard ? "MainMenuSeasonCardTitle" : "MainMenuHeroCardTitle"));
  BackImage->SetSprite(SpriteAt(card.questSplashImage));
  CardName->SetText(Etc(card.nameAlias));
  CardImage->SetCardData(&card);
  CardContent->SetText(Etc(card.cardInfoAlias));
}

// The back key takes the same way out as the confirm button: both end in Close.
bool AchievementCharacterCardView::BackKeyAction() {
  Close();
  return true;
}

}  // namespace orvane::lobby
