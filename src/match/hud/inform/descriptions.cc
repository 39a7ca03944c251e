/*
 * Shows a panel describing a held card or block, and a grid of conditions rebuilt from a list.
 * Presses go through Describe, which starts a routine that waits before it fills the panel, while
 * Hide stops that routine and fades out what is already up. The routine and the fade tween can
 * overlap, so the order in which they are stopped matters.
 */
#include "match/hud/inform/descriptions.h"

#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "match/hud/panels/buff_strip.h"
#include "match/hud/widgets/slots.h"
#include "rules/board/block_info.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/map_table.h"

namespace orvane::match {

namespace {

// A press released sooner than this shows nothing, because Hide stops the waiting routine.
constexpr float kDescriptionHoldTime = 0.35f;
constexpr float kDescriptionFadeTime = 0.5f;
/// Beyond this many, the conditions go into two columns.
constexpr size_t kConditionsInColumn = 6;
constexpr Vec2 kConditionSize{412, 120};

}  // namespace

void BlockDescriptionUi::Build(theme::Kit& ui) {
  ShowObject = ui.Panel(theme::kPanel).Padding(theme::kGap).Width(560).PassThrough().Hidden().Holds([&] {
    m_row = ui.Embed<SlotDescUII>();
  });
}

void BlockDescriptionUi::OnPress(const tables::ActionCardData& card) {
  OnPress_ForceDesc(card, Etc(card.cardInfoAlias));
}

void BlockDescriptionUi::OnPress_ForceDesc(const tables::ActionCardData& card, std::string description) {
  Describe(SpriteOf("Card", card.imageNameInAtlas), card.nameAlias, std::move(description));
}

void BlockDescriptionUi::OnPress(const rules::BlockInfo& block, const tables::MapInfo& map) {
  if (!block.blockProp) return;
  const tables::BlockProperty& property = *block.blockProp;
  // A nest is looked up by its monster, other blocks by their property. If the map has a rule with
  // value 5 and defaultHPPoint is 3, the text gets 5; without a rule it gets 3.
  const tables::MapSpecificData* rule =
      map.FindMapSpecificDataWithID(block.Is(tables::BlockType::MonsterNest) ? block.blockMonsterId : property.id);
  Describe(SpriteAt(property.iconFilePath), property.nameAlias,
           Etc(property.descAlias, rule ? rule->value : property.defaultHPPoint));
}

void BlockDescriptionUi::Describe(Sprite sprite, std::string nameKey, std::string description) {
  // Holds back new descriptions only; one already waiting or showing goes on.
  if (!canShow) return;
  // A new press restarts the wait, so only the latest one is shown.
  StopRoutines();
  StartRoutine(ShowDescription(std::move(sprite), std::move(nameKey), std::move(description)));
}

Routine BlockDescriptionUi::ShowDescription(Sprite sprite, std::string nameKey, std::string description) {
  co_await Seconds(kDescriptionHoldTime);
  // An earlier Hide may still be fading the panel, and its end would switch off the new
  // description.
  m_fadeTweener.Kill();
  m_row->Set(sprite, Etc(nameKey), description);
  ShowObject->SetAlpha(1);
  ShowObject->SetActive(true);
}

void BlockDescriptionUi::Hide() {
  StopRoutines();
  // A second call leaves a running fade alone instead of starting it over.
  if (!ShowObject->activeSelf() || !m_fadeTweener.isDone()) return;
  const Action hide = {this, [this] { ShowObject->SetActive(false); }};
  // The same time serves as delay and as fade: the panel stays for 0.5 seconds, then fades for
  // 0.5.
  m_fadeTweener = ShowObject->FadeTo(0, kDescriptionFadeTime).SetDelay(kDescriptionFadeTime).OnComplete(hide);
}

bool BlockDescriptionUi::IsShowing() const { return ShowObject->activeSelf() && m_fadeTweener.isDone(); }

void ConditionDescUi::Build(theme::Kit& ui) {
  ui.Root().Background(theme::kPanel).Padding(theme::kMargin).PassThrough().Hidden();
  content = ui.Grid(kConditionSize).Gap(theme::kGap);
}

void ConditionDescUi::SetData(std::span<const BuffIconUIData> records) {
  content->node()->DestroyChildren();
  // Six records stay in one column; a seventh makes it two.
  content->EditRules().columns = records.size() > kConditionsInColumn ? 2 : 1;
  for (const BuffIconUIData& record : records) {
    SlotDescUII& row = *Instantiate<SlotDescUII>(kItemPath, content);
    row.Set(record.iconImage(), Etc(record.row->iconTitleTextID), record.iconDesc);
    row.SetFrameColor(record.frameColor());
  }
  SetActive(!records.empty());
}

}  // namespace orvane::match
