/*
 * Holds the lobby's small notices: an item's description, an unlocked hero, full chest slots, an
 * empty deck and the request for a rating. In each, DoModal creates the dialog, fills in what
 * depends on its arguments, shows it and returns it. Build lays out the widgets beforehand, so
 * DoModal can write into them right after Create. Two of the dialogs carry a callback, which they
 * take out of its field when they run it.
 */
#include "lobby/rewards/notice_dialogs.h"

#include "client/account/account_texts.h"
#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/app/settings.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "engine/platform/device.h"
#include "lobby/collection/deck_setting_dialogs.h"
#include "lobby/rewards/flourishes.h"
#include "lobby/rewards/item_looks.h"
#include "tables/lobby/player_info_table.h"

namespace orvane::lobby {
namespace {

/// The headline and the description of an item.
std::pair<std::string, std::string> DescribeItem(const tables::ItemList& item) {
  // Joins the two with a space, the text first and the looked-up word after it.
  const auto withSuffix = [](const std::string& text, std::string_view key) { return text + " " + Etc(key); };
  // Pieces share one pattern: the kind with the piece suffix as headline, and the item's own name
  // with the same suffix as description.
  const auto piece = [&](std::string_view kindKey) {
    return std::pair(withSuffix(Etc(kindKey), "InfoPiece"), withSuffix(ItemNameReturn(item.id), "InfoPiece"));
  };
  switch (item.type) {
    using enum tables::ItemType;
    case Base: return piece("MainMenuCollectionBase");
    case EquipItem: return piece("CollectionLabelTextEquipment");
    case Character: return piece("CollectionLabelTextHero");
    case HeroSkin:
      return {Etc("MainMenuSelectTitleSkin"), withSuffix(ItemNameReturn(item.id), "MainMenuSelectTitleSkin")};
    case Emoticon: return {Etc("PopupRewardEmoticonTitle"), Etc("PopupRewardEmoticonDesc")};
    case DiceSkin: return {Etc("PopupRewardDiceskinTitle"), Etc("PopupRewardDiceskinDesc")};
    // Every other type brings its own texts in the item table.
    default: return {Etc(item.titleTextId), Etc(item.descTextId)};
  }
}

}  // namespace

ItemInfoDialog* ItemInfoDialog::DoModal(uint32_t itemId) {
  // The lookup comes before Create, so an unknown id leaves no empty dialog behind.
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(itemId);
  if (!item) return nullptr;
  auto& dialog = Create<ItemInfoDialog>();
  const bool isTitle = item->type == tables::ItemType::Title;
  const auto [headline, description] = DescribeItem(*item);
  dialog.MainText->SetText(headline);
  dialog.DescText->SetText(description);
  // A title is shown as a medal instead of going through ItemPicture, and the halo behind it
  // lights up only for a title whose effect is active.
  dialog.m_picture->SetSprite(isTitle ? Sprite::Emoji("🎖️") : ItemPicture(*item));
  dialog.TitleEffect->SetActive(isTitle && Tables().playerInfoTable().FindTitleEffectActive(itemId) != 0);
  dialog.Show();
  return &dialog;
}

void ItemInfoDialog::Build(theme::Kit& ui) {
  // The heading starts empty because it differs by item; its label is kept in MainText for DoModal
  // to fill.
  ui.Dialog("", {this, &ItemInfoDialog::Close},
            [&] {
              ui.Stack([&] {
                TitleEffect = AddHalo(ui, 320);
                m_picture = ui.Icon(180);
              });
              DescText = ui.Label(theme::kBody);
            })
      .Width(760)
      .LabelInto(MainText);
}

UnlockAchievementDialog* UnlockAchievementDialog::DoModal(uint32_t heroId, Action onEnd) {
  constexpr float kSeconds = 3;
  const tables::ItemList* hero = Tables().iteminfoTable().FindItem(heroId);
  // The callback must run on this path too, or a caller waiting for the announcement to end would
  // never go on.
  if (!hero || hero->category != tables::ItemInfoTable::ItemCategory::Character) {
    onEnd();
    return nullptr;
  }
  auto& dialog = Create<UnlockAchievementDialog>();
  dialog.charImage->SetSprite(ItemPicture(*hero));
  dialog.content->SetText(Etc("PopupHeroAchieveUnlockDesc", ItemNameReturn(heroId)));
  dialog.Show(Blur::No);
  // From here on the dialog owns the callback. OnDisabled runs it, so it follows the closing by
  // the timer as well as any other way in which the dialog is disabled.
  dialog.m_onEnd = std::move(onEnd);
  dialog.CallAfter(kSeconds, {&dialog, &UnlockAchievementDialog::Close});
  PlaySFX("LevelUp");
  return &dialog;
}

void UnlockAchievementDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("PopupHeroAchieveUnlockTitle"), [&] {
      ui.Stack([&] {
        AddHalo(ui, 360);
        charImage = ui.Icon(260);
        AddSparks(ui, 380).Hidden(false);
      });
      content = ui.Label(theme::kHeading);
    }).Width(760);
}

// The callback belongs to the confirm button: OnClick is the one place that runs it.
BoxFullDialog* BoxFullDialog::DoModal(Action onOk) {
  auto& dialog = Create<BoxFullDialog>();
  dialog.m_onOk = std::move(onOk);
  dialog.Show();
  return &dialog;
}

void BoxFullDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("BoxFullTitle"), [&] {
    ui.Emoji("🧰", 130);
    ui.Label(theme::kBody, Etc("BoxFullDesc"));
    ui.Buttons([&] { ui.Button(Etc("ButtonInfoConfirm")).OnClick(this, &BoxFullDialog::OnClick); });
  });
}

void BoxFullDialog::OnClick() {
  // The callback runs while this dialog is still open, and the closing follows it.
  m_onOk.Take()();
  Close();
}

DeckDialog* DeckDialog::DoModal() {
  auto& dialog = Create<DeckDialog>();
  dialog.Show();
  return &dialog;
}

void DeckDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("DeckEmptyTitle"), [&] {
    ui.Emoji("🃏", 130);
    ui.Label(theme::kBody, Etc("DeckEmptyDesc"));
    ui.Buttons([&] {
      ui.Button(Etc("ButtonInfoConfirm"), theme::kQuiet).OnClick(this, &DeckDialog::Close);
      ui.Button(Etc("DeckEmptyEdit")).Name("EditDeck").OnClick(this, &DeckDialog::CardDeckSetting);
    });
  });
}

void DeckDialog::CardDeckSetting() {
  // The editor opens before this dialog closes, and for the hero that is current at the moment of
  // the click.
  CollectionCardDeckSettingDialog::DoModal(UserData().currentCharacterId());
  Close();
}

RateDialog* RateDialog::DoModal() {
  auto& dialog = Create<RateDialog>();
  dialog.Show();
  return &dialog;
}

void RateDialog::Build(theme::Kit& ui) {
  constexpr int kStars = 5;
  ui.Dialog(Etc("RateTitle"), {this, &RateDialog::Close}, [&] {
    ui.Label(theme::kBody, Etc("RateDesc"));
    ui.Row().Centered().Gap(theme::kGap).Holds([&] {
      // Each star is a grey picture with a hidden bright one on top. The bright ones are collected
      // in order, so star 1 is m_stars[0]. The click handler captures the number by value, as the
      // loop variable is gone by the time of the click.
      for (int stars = 1; stars <= kStars; ++stars) {
        ui.Stack([&] {
            ui.Emoji("⭐", 104).Tint(theme::kEdgeColor)->SetGrey(1);
            ui.Emoji("⭐", 104).Hidden().Into(m_stars).With<theme::PopIn>();
          })
            .Name("Star" + std::to_string(stars))
            .OnClick(this, [this, stars] { OnClickStar(stars); });
      }
    });
  });
}

// Switches the back key check off while the dialog is up. OnHide switches it on again, so the two
// must stay a pair.
void RateDialog::OnShow() { MainController::Instance().BackSpaceCheck(false); }

void RateDialog::OnHide() { MainController::Instance().BackSpaceCheck(true); }

void RateDialog::OnClickStar(int stars) {
  constexpr int kPleased = 4;
  // Any rating lights the first star, so a lit first star means that the player has already
  // answered. Further clicks in the half second before closing are ignored.
  if (m_stars.front()->activeSelf()) return;
  for (int star = 0; star < stars; ++star) m_stars[star]->SetActive(true);
  PlaySFX("ItemChime");
  // The delay leaves the lit stars in view for a moment. Four or five stars then open the store
  // page if the settings name one; three stars light m_stars[0] to m_stars[2] and just close the
  // dialog.
  CallAfter(0.5f, {this, [this, stars] {
                     const std::string& storePage = Settings::Current().marketUrl;
                     if (stars >= kPleased && !storePage.empty()) OpenLink(storePage);
                     Close();
                   }});
}

}  // namespace orvane::lobby
