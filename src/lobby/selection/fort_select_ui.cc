/*
 * Shows a grid of forts next to the facts of one of them. Two ids carry the state: the fort on
 * show, and the chosen one in `SaveBaseID`, which moves only to forts with a grade above 0. Taps
 * pass through `OnFortTapped` to `OnSelectFort`, which refreshes the facts and signals the
 * listeners. `OnCreated` shows the id that `InitSelectBase` has set by then, and the choice
 * reaches `ClientData` only through `Commit`.
 */
#include "lobby/selection/fort_select_ui.h"

#include "client/account/client_data.h"
#include "client/account/server_clock.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "lobby/selection/choices.h"
#include "tables/match/base_info_table.h"

namespace orvane::lobby {

void FortSelectUi::Build(theme::Kit& ui) {
  ui.Root().Fill();
  ui.Row().Fill(theme::kMargin).Holds([&] {
    ui.Panel().Size(620, 780).Holds([&] {
      ui.Label(theme::kHeading, Etc("SelectUiChooseFort"));
      ui.Scroller([&] { fortSelectBtnsRoot = AddTileGrid(ui, 4); });
      ui.Button(Etc("SelectUiDone")).Name("ClosePanel").OnClick(this, [this] { onDone(); });
    });
    ui.Spacer();
    ui.Panel().Width(540).Padding(theme::kMargin).Holds([&] { BuildFacts(ui); });
  });
}

void FortSelectUi::BuildFacts(theme::Kit& ui) {
  ui.Row().Gap(theme::kGap).Holds([&] {
    title = ui.Label(theme::Left(theme::kTitle)).OneLine().Grow();
    FortLevel = ui.Embed<GradeTag>(26.0f);
  });
  description = ui.Label(theme::TopLeft(theme::Colored(theme::kBody, theme::kMutedColor))).MinHeight(76);
  BaseSkill = AddAbilitySlots(ui, Etc("SelectUiSkills"), "Skill", {this, [this](int32_t i) { onSelectSkill(i); }});
  m_boostTimeRoot = ui.Well([&] {
    ui.Label(theme::Left(theme::kStrong), Etc("SelectUiBoosted")).Grow();
    m_boostTime = ui.Label(theme::Colored(theme::kStrong, theme::kActionColor));
  });
}

void FortSelectUi::OnCreated() {
  for (const tables::BaseInfo* fort : FortsToChooseFrom()) {
    ChoiceTile& tile =
        ChoiceTile::AddTo(fortSelectBtnsRoot, "Fort", fort->id, SpriteOf(fort->atlasName, fort->portraitNameInAtlas),
                          BaseText(fort->nameAlias), {this, &FortSelectUi::OnFortTapped});
    tile.SetGrade(PlayedGradeOfFort(fort->id));
    m_fortTiles.emplace_back(tile);
  }
  OnSelectFort(SaveBaseID);
}

void FortSelectUi::Commit() {
  // The ids differ once a fort that is not owned has been tapped: with 4 chosen and 9 on show,
  // this goes back to 4. When they agree, the listeners are not signalled again.
  if (m_shownId != SaveBaseID) OnSelectFort(SaveBaseID);
  ClientData::Instance().SaveBaseID = SaveBaseID;
}

void FortSelectUi::OnFortTapped(uint32_t fortId) {
  // This test has to come before the fort is selected, because `OnSelectFort` would make the ids
  // equal on the first tap. Tapping 4 and 4 confirms; tapping 4, 9 and 4 does not, as the last tap
  // only selects.
  if (BaseClick && fortId == m_shownId) return onDone();
  OnSelectFort(fortId);
  BaseClick = GradeOfFort(fortId) > 0;
}

void FortSelectUi::OnSelectFort(uint32_t fortId) {
  const tables::BaseInfo* fort = Tables().baseInfoTable().FindBaseInfo(fortId);
  // An unknown id leaves the fort on show and the choice as they were, and sends no signal.
  if (!fort) return;
  const int32_t grade = PlayedGradeOfFort(fortId);
  m_shownId = fortId;
  // Ownership is judged by `GradeOfFort`, whereas the tag and the skill slots use
  // `PlayedGradeOfFort`.
  if (GradeOfFort(fortId) > 0) SaveBaseID = fortId;

  SelectOnly(m_fortTiles, fortId);
  FortLevel->Show(grade);
  title->SetText(BaseText(fort->nameAlias));
  description->SetText(BaseText(fort->descAlias));
  for (int32_t index = 0; index < Count(BaseSkill); ++index) {
    // Icons are numbered from 1 and slots from 0. At grade 2 the slots 0 and 1 are open and slot 2
    // is locked.
    BaseSkill[index]->Set(SpriteOf(fort->iconAtlasName, fort->GetIconNameWithSlotNumber(index + 1)),
                          IsSkillSlotOpen(grade, index));
  }
  UpdateBoostAll();
  // Comes last, so a listener that asks for `chosenId` gets the new choice.
  onSelectBase(fortId);
}

void FortSelectUi::UpdateBoostAll() {
  // The friend arena option takes away only the faint mark on forts of the top grade; a running
  // boost is still marked.
  const bool doBoostsCount = !MainController::Instance().isFriendArenaOption;
  for (const Ref<ChoiceTile>& tile : m_fortTiles) {
    const auto topGrade = static_cast<int32_t>(Tables().baseInfoTable().FindBaseInfo(tile->id())->maxLevel);
    tile->ShowBoost(BoostEndOfFort(tile->id()).has_value(), doBoostsCount && GradeOfFort(tile->id()) == topGrade);
  }

  const std::optional<int64_t> end = BoostEndOfFort(m_shownId);
  m_boostTimeRoot->SetActive(end.has_value());
  if (end) m_boostTime->SetText(GetRemainTimeText(*end, 1));
}

// Refreshes at once and then every second, so the remaining time moves on and a boost that ends
// while the panel is open loses its mark.
Routine FortSelectUi::BoostTime() {
  while (true) {
    UpdateBoostAll();
    co_await Seconds(1);
  }
}

}  // namespace orvane::lobby
