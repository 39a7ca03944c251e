/*
 * Three modal dialogs that settle something before play: which of two ways to go on, which hero to
 * train against, and which heroes random play may draw. Each `DoModal` creates its dialog, stores
 * the callbacks and only then shows it. The two hero dialogs lay out an empty grid in `Build` and
 * fill it in `OnShow`. The practice and trainer dialogs close first and then run a callback, while
 * the random play dialog edits a list in `ClientData` as the player taps and reports from
 * `OnHide`.
 */
#include "lobby/selection/entry_dialogs.h"

#include "client/account/account_sprites.h"
#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "lobby/selection/choices.h"
#include "tables/const_data_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::lobby {
namespace {

// Seven columns of tiles take 7 * 128 + 6 * 12 + 2 * 8 = 984, which leaves 106 for the rest of the
// dialog.
constexpr float kHeroDialogWidth = 1090;

/// Three rows of heroes show at once.
Ref<Node> AddHeroGrid(theme::Kit& ui) {
  Ref<Node> grid;
  // Three tiles, the two gaps of 12 between them and the padding of 8 above and below come to 424,
  // so the height of 428 just holds them. It depends on the gap and padding in `AddTileGrid`.
  ui.Scroller([&] { grid = AddTileGrid(ui, 7); }).Grow(0).Height(3 * ChoiceTile::kSize + 44);
  return grid;
}

// Both the description and the check on the confirm button ask here, so the number the player
// reads is the number that is enforced.
int32_t FewestRandomHeroes() {
  return Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::RANDOMPLAY_SELECTHERO_MINCNT);
}

}  // namespace

void PracticeDialog::DoModal(Action readyCallback, Action trainingCallback) {
  PracticeDialog& dialog = Create<PracticeDialog>();
  dialog.m_readyCallback = std::move(readyCallback);
  dialog.m_trainingCallback = std::move(trainingCallback);
  dialog.Show();
}

void PracticeDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("PracticeTitle"), {this, &PracticeDialog::Close}, [&] {
    ui.Emoji("🎯", 140);
    ui.Label(theme::kBody, Etc("PracticeDesc"));
    ui.Buttons([&] {
      ui.Button(Etc("SelectUiTraining"), theme::kInfo).Name("PlayTraining").OnClick(this, [this] {
        // The member is read when the button is pressed, not while the layout is built, because
        // `DoModal` stores the callback only after `Create`.
        CloseWith(m_trainingCallback);
      });
      ui.Button(Etc("PracticeRanked")).Name("PlayRanked").OnClick(this, [this] { CloseWith(m_readyCallback); });
    });
  });
}

// Taking the action by value gives this call its own copy, so what runs after `Close` does not
// depend on the dialog's member.
void PracticeDialog::CloseWith(Action choice) {
  Close();
  choice();
}

void TrainerListDialog::DoModal(Callback<void(uint32_t heroId)> resultAction) {
  TrainerListDialog& dialog = Create<TrainerListDialog>();
  dialog.m_resultAction = std::move(resultAction);
  dialog.Show();
}

void TrainerListDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("TrainerListTitle"), {this, &TrainerListDialog::Close}, [&] {
      m_grid = AddHeroGrid(ui);
      ui.Well([&] { m_selectedName = ui.Label(theme::kBody).OneLine().Grow(); });
      ui.Buttons([&] {
        ui.Button(Etc("TrainerListStart")).Name("StartTraining").OnClick(this, &TrainerListDialog::OnClickBattle);
      });
    }).Width(kHeroDialogWidth);
}

void TrainerListDialog::OnShow() {
  auto heroes = Tables().characterInfoTable().characterInfoView;
  // The sort is stable, so heroes with the same `Sort` value keep the order of the table.
  StableSortBy(heroes, &tables::CharacterInfo::Sort);
  for (const tables::CharacterInfo* hero : heroes) {
    m_items.emplace_back(ChoiceTile::AddTo(m_grid, "Hero", hero->id,
                                           SpriteOf(hero->atlasName, hero->portraitNameInAtlas),
                                           HeroText(hero->nameAlias), {this, &TrainerListDialog::SelectHeroItem}));
  }
  // Selecting the first hero at once means that the start button has a hero to give without a tap.
  // With no heroes the id stays 0 and the name stays blank.
  if (!heroes.empty()) SelectHeroItem(heroes.front()->id);
}

void TrainerListDialog::SelectHeroItem(uint32_t heroId) {
  m_selectedHeroID = heroId;
  SelectOnly(m_items, heroId);
  // The result is dereferenced at once, so the id must be one the table can find. The ids passed
  // here come from the table's own records.
  const tables::CharacterInfo& hero = *Tables().characterInfoTable().FindPlayerCharacterInfo(heroId);
  m_selectedName->SetText(Etc("TrainerListHero", HeroText(hero.nameAlias), HeroText(hero.descAlias)));
}

// The only place that gives a result: the hero tapped last, or the one that `OnShow` selected if
// none was tapped.
void TrainerListDialog::OnClickBattle() {
  Close();
  m_resultAction(m_selectedHeroID);
}

void RandomPlayDialog::DoModal(Action resultAction) {
  RandomPlayDialog& dialog = Create<RandomPlayDialog>();
  dialog.m_resultAction = std::move(resultAction);
  dialog.Show();
}

void RandomPlayDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("RandomPlayTitle"), {this, &RandomPlayDialog::Close}, [&] {
      ui.Label(theme::Colored(theme::kBody, theme::kMutedColor), Etc("RandomPlayDesc", FewestRandomHeroes()));
      m_grid = AddHeroGrid(ui);
      ui.Well([&] { m_bonus = ui.Label(theme::kBody).Grow(); });
      ui.Buttons([&] {
        ui.Button(Etc("RandomPlaySelectAll"), theme::kQuiet)
            .Name("SelectAll")
            .OnClick(this, &RandomPlayDialog::OnClickAllSelect);
        // Kept as a member because `UpdatedRandomCharacter` switches it on and off with the number
        // of heroes picked.
        m_confirm =
            ui.Button(Etc("ButtonInfoConfirm")).Name("Confirm").OnClick(this, &RandomPlayDialog::OnClickConfirm);
      });
    }).Width(kHeroDialogWidth);
}

void RandomPlayDialog::OnShow() {
  std::vector<uint32_t> heroIds = MyCollection().GetRandomPlayableGradeCharacters();
  // The negated grade puts the highest grades first, and the id settles ties: hero 7 of grade 3,
  // hero 5 of grade 3 and hero 9 of grade 5 come out as 9, 5, 7.
  StableSortBy(heroIds, [](uint32_t id) { return std::pair(-GradeOfHero(id), id); });
  for (const uint32_t id : heroIds) {
    const tables::CharacterInfo* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(id);
    ChoiceTile& tile = ChoiceTile::AddTo(m_grid, "Hero", id, GetHeroSkinSprite(id, WornSkinOf(id)),
                                         hero ? HeroText(hero->nameAlias) : "", {this, &RandomPlayDialog::ToggleHero});
    tile.SetGrade(GradeOfHero(id));
    m_items.emplace_back(tile);
  }
  // The list is not cleared on opening, so heroes it already holds show as selected from the
  // start.
  UpdatedRandomCharacter();
}

void RandomPlayDialog::OnHide() {
  // The list is emptied before the result action runs, so that action finds either the confirmed
  // heroes or none.
  if (!m_isConfirmClose) ClientData::Instance().RandomCharacters.clear();
  m_resultAction();
}

bool RandomPlayDialog::BackKeyAction() {
  Close();
  return true;
}

void RandomPlayDialog::ToggleHero(uint32_t heroId) {
  std::vector<uint32_t>& drawn = ClientData::Instance().RandomCharacters;
  // `RemoveFirst` tells whether it found the hero, so one call serves both ways: a tap on 5 turns
  // {3, 5} into {3}, and another tap adds it again at the end.
  if (!RemoveFirst(drawn, heroId)) drawn.push_back(heroId);
  UpdatedRandomCharacter();
}

void RandomPlayDialog::OnClickAllSelect() {
  std::vector<uint32_t>& drawn = ClientData::Instance().RandomCharacters;
  // Starting from an empty list keeps a hero that was already picked from being entered twice.
  drawn.clear();
  for (const Ref<ChoiceTile>& tile : m_items) drawn.push_back(tile->id());
  UpdatedRandomCharacter();
}

void RandomPlayDialog::OnClickConfirm() {
  // The flag has to be set before `Close`, since `OnHide` reads it to decide whether the list
  // survives.
  m_isConfirmClose = true;
  Close();
}

// Brings the tiles, the confirm button and the bonus text into line with the list. It has to
// follow every change to the list; with a minimum of 3, the button is off at two heroes and on at
// the third.
void RandomPlayDialog::UpdatedRandomCharacter() {
  const std::vector<uint32_t>& drawn = ClientData::Instance().RandomCharacters;
  for (const Ref<ChoiceTile>& tile : m_items) tile->SetSelected(Contains(drawn, tile->id()));
  m_confirm->SetInteractable(Count(drawn) >= FewestRandomHeroes());
  m_bonus->SetText(RandomPlayBonusText());
}

}  // namespace orvane::lobby
