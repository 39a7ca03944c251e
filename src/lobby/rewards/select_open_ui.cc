/*
 * Shows the choices of a selection chest and hands the chosen item to a callback. `Build` lays out
 * an empty frame; `InitSelectBoxData` must follow, to fill it with cards and start the routine
 * that turns them up one after another. Two conditions, the end of that routine and a chosen item,
 * meet in `UpdateConfirmButton`. Confirming and closing both lead to the previous scene, but
 * closing skips the callback.
 */
#include "lobby/rewards/select_open_ui.h"

#include "client/account/account_texts.h"
#include "client/app/loading.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "lobby/rewards/flourishes.h"
#include "lobby/rewards/item_looks.h"

namespace orvane::lobby {

void SelectBoxItem::Build(theme::Kit& ui, const tables::SelectionTable* choice) {
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(choice->itemId);
  itemId = choice->itemId;
  ui.Root().Name("Choice" + std::to_string(itemId)).Size(220, 280);
  // The card is hidden, not the root, which keeps its 220 by 280 place so that the row does not
  // shift as cards appear.
  ui.Panel().Fill().Centered().Gap(8).Hidden().Into(m_card).With<theme::PopIn>().Holds([&] {
    ui.Icon(130, item ? ItemPicture(*item) : Sprite());
    ui.Label(theme::kStrong, ItemNameReturn(itemId)).Width(190).OneLine();
    ui.Label(theme::Colored(theme::kHeading, theme::kActionColor), "x" + std::to_string(choice->value));
  });
  OpenEffect = AddSparks(ui, 130, kWhite);
}

void SelectBoxItem::ShowItem() {
  m_card->SetActive(true);
  Replay(OpenEffect);
  PlaySFX("CardFlip");
}

void SelectBoxItem::SetChosen(bool chosen) {
  m_card->panel = chosen ? theme::Glowing(theme::kPanel) : theme::kPanel;
  // The group is first needed when a choice is made, so until then no card is dimmed.
  node()->GetOrAdd<ui::Group>()->SetAlpha(chosen ? 1 : 0.65f);
}

void SelectOpenUI::Build(theme::Kit& ui) {
  constexpr float kInset = 2 * theme::kMargin;
  constexpr float kWidth = 1760;
  ui.Root().Fill();
  ui.Column().At(0, 190).Width(kWidth).Gap(theme::kGap).Holds([&] {
    ItemInfoTitleText = ui.Label(theme::kTitle);
    ItemInfoDescText = ui.Label(theme::Colored(theme::kBody, theme::kMutedColor));
    ui.Scroll({}, ui::kHorizontal).Height(360).Holds([&] {
      // The minimum width equals that of the scroll area: a few cards stay centred in it, and a
      // longer row outgrows it and scrolls.
      ChildParent = ui.Row().MinWidth(kWidth).Centered().Padding(theme::kMargin).Gap(theme::kMargin);
    });
  });
  ui.CloseButton().Anchor(ui::kTopRight, -kInset, -kInset).OnClick(this, [] {
    OrvaneSceneManager::Instance().ChangeToPrevScene();
  });
  m_confirm = ui.Button(Etc("ChestTakeChoice"))
                  .Name("Confirm")
                  .Anchor(ui::kBottomRight, -kInset, kInset)
                  .Interactable(false)
                  .OnClick(this, &SelectOpenUI::OnConfirm);
}

void SelectOpenUI::InitSelectBoxData(uint32_t boxId, Callback<void(uint32_t)> onSelect) {
  m_selectCallback = std::move(onSelect);
  if (const tables::ItemList* box = Tables().iteminfoTable().FindItem(boxId)) {
    ItemInfoTitleText->SetText(Etc(box->titleTextId));
    ItemInfoDescText->SetText(Etc(box->descTextId));
  }
  theme::Kit ui(*ChildParent);
  ui.Root().Holds([&] {
    for (const tables::SelectionTable* choice : Tables().gachaBoxTable().FindSelectTableList(boxId)) {
      // Cards are added to those already in the row and the list, so a second call would extend
      // them. The lambda copies the id and does not hold on to `choice`.
      ui.Embed<SelectBoxItem>(choice).Into(m_boxItemList).OnClick(this, [this, id = choice->itemId] {
        OnSelectCharacter(id);
      });
    }
  });
  StartRoutine(ShowChoices());
}

Routine SelectOpenUI::ShowChoices() {
  for (const Ref<SelectBoxItem>& choice : m_boxItemList) {
    choice->ShowItem();
    // The wait also follows the last card: five choices keep the confirm button shut for about a
    // second.
    co_await Seconds(0.2f);
  }
  m_allShown = true;
  UpdateConfirmButton();
}

void SelectOpenUI::OnSelectCharacter(uint32_t itemId) {
  m_selectID = itemId;
  for (const Ref<SelectBoxItem>& choice : m_boxItemList) choice->SetChosen(choice->itemId == itemId);
  UpdateConfirmButton();
}

// An id of 0 stands for no choice yet. The player may choose while cards are still turning up, so
// both callers have to check again.
void SelectOpenUI::UpdateConfirmButton() { m_confirm->SetInteractable(m_allShown && m_selectID != 0); }

void SelectOpenUI::OnConfirm() {
  Loading::Instance().Show(LoadingType::Data);
  UIButtonEffect::Create(*m_confirm->node());
  // The short delay leaves time for the button's effect before the scene changes. The callback
  // goes first, while the screen that holds it is still the current one.
  CallAfter(0.1f, {this, [this] {
                     m_selectCallback.Take()(m_selectID);
                     OrvaneSceneManager::Instance().ChangeToPrevScene();
                   }});
}

}  // namespace orvane::lobby
