/*
 * Builds the hero panel and keeps it in step with what the player taps. Two skins are kept apart:
 * m_shownSkin is the one being looked at, SaveSelectedSkinID the choice, which moves only to skins
 * that are owned. A hero tap goes through OnSelectCharacter and redraws everything, while the
 * carousel reports to OnSelectSkin, which updates just the skin. InitSelectCharacter has to run
 * before OnCreated, or the first Refresh has no hero to draw.
 */
#include "lobby/selection/select_character_ui.h"

#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "engine/ui/canvas.h"
#include "lobby/selection/choices.h"
#include "lobby/skinroom/skin_room_entry.h"
#include "match/hud/widgets/slots.h"
#include "rules/player/char_value.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"
#include "tables/match/equipment_table.h"
#include "tables/match/skill_data_table.h"

namespace orvane::lobby {
namespace {

// The hero comes first: a collected skin of a hero who is not owned still counts as not owned. A
// default skin needs no entry in the collection.
bool IsSkinOwned(const tables::CharacterSkin& skin) {
  return GradeOfHero(skin.characterid) > 0 &&
         (skin.isDefault || MyCollection().FindCharacterSkinCheck(skin.characterid, skin.skinid));
}

/// At fixed levels, nobody wears any.
bool DoesEquipmentCount() { return !MainController::Instance().isFriendArenaOption; }

}  // namespace

void SelectCharacterSkinScroll::Build(theme::Kit& ui) {
  ui.Root().Height(ChoiceTile::kSize * 1.35f).Clip();
  panel = ui.Area().At(0, 0).Size(0);
}

void SelectCharacterSkinScroll::SkinDataInit(const tables::CharacterSkin& shown) {
  constexpr float kPitch = ChoiceTile::kSize + 36;
  InitDataBase();
  skinUIButton.clear();
  for (const auto* skin : Tables().characterSkinTable().FindCharacterSkinsWithCharacterID(shown.characterid)) {
    // Compares addresses, so the skin passed in must be the table's own row and not a copy. The
    // count before the push is this tile's index.
    if (skin == &shown) minButtonNum = Count(buttonList);
    ChoiceTile& tile = ChoiceTile::AddTo(panel, "Skin", skin->skinid,
                                         SpriteOf(skin->collectionAtlasName, skin->collectionImageNameInAtlas),
                                         HeroText(skin->nameAlias), {this, &SelectCharacterSkinScroll::OnSkinTapped});
    tile.SetLocked(!IsSkinOwned(*skin));
    // The list has not grown yet, so its size is the tile's index: the first sits at 0, the third
    // at 2 * kPitch.
    tile.Get<ui::Box>()->AnchorAt(ui::kCenter, {kPitch * static_cast<float>(buttonList.size()), 0});
    buttonList.emplace_back(tile.Get<ui::Box>());
    // Both lists grow together, because SendMessageFromButton uses one index for either.
    skinUIButton.emplace_back(tile);
  }
  SelectOnly(skinUIButton, shown.skinid);
  SetActive(buttonList.size() > 1);
  SetDataBase();
}

// Moves the carousel on until the tapped skin is the current one. The steps are capped at the
// number of skins, so with 4 tiles an id that is not met ends the loop after 4.
void SelectCharacterSkinScroll::OnSkinTapped(uint32_t skinId) {
  for (int steps = 0; steps < Count(skinUIButton) && skinUIButton[minButtonNum]->id() != skinId; ++steps) {
    GoToButton(true);
  }
}

void SelectCharacterSkinScroll::SendMessageFromButton(int buttonIndex) {
  const uint32_t skinId = skinUIButton[buttonIndex]->id();
  SelectOnly(skinUIButton, skinId);
  onSelectSkin(skinId);
}

void SelectCharacterUi::Build(theme::Kit& ui) {
  ui.Root().Fill();
  ui.Row().Fill(theme::kMargin).Holds([&] {
    ui.Panel().Width(540).Padding(theme::kMargin).Holds([&] { BuildFacts(ui); });
    // It only keeps the room; the stage itself follows the pointer there.
    touchRect = ui.Area().Name("TouchHero").Grow().Height(800);
    ui.Panel().Size(620, 920).Holds([&] {
      ui.Label(theme::kHeading, Etc("SelectUiChooseHero"));
      ui.Scroller([&] { characterSelectBtnsRoot = AddTileGrid(ui, 4); });
      ui.Button(Etc("SelectUiDone")).Name("ClosePanel").OnClick(this, [this] { onDone(); });
    });
  });
}

void SelectCharacterUi::BuildFacts(theme::Kit& ui) {
  ui.Row().Gap(theme::kGap).Holds([&] {
    nameUi = ui.Label(theme::Left(theme::kTitle)).OneLine().Grow();
    HeroLevel = ui.Embed<GradeTag>(26.0f);
  });
  heroContent = ui.Label(theme::TopLeft(theme::Colored(theme::kBody, theme::kMutedColor))).MinHeight(76);
  skinAbilityUI = ui.Embed<match::SkinAbilityUI>();
  // The hero is looked up at the click, so this one handler serves whichever hero is shown by
  // then.
  ui.Well().Name("Ability").OnClick(this, [this] { onClickAbility(shownHeroId()); }).Holds([&] {
    apUi = ui.Amount(Sprite::Emoji("⚔️"), theme::kHeading).Grow();
    hpUi = ui.Amount(Sprite::Emoji("❤️"), theme::kHeading).Grow();
    coinUi = ui.Amount(Sprite::Emoji("🪙"), theme::kHeading).Grow();
  });
  HeroSkill = AddAbilitySlots(ui, Etc("SelectUiSkills"), "Skill", {this, [this](int32_t i) { onSelectSkill(i); }});
  HeroEquip = AddAbilitySlots(ui, Etc("SelectUiEquipment"), "Item", {this, [this](int32_t i) { onSelectItem(i); }});
  scrollUIManager = ui.Embed<SelectCharacterSkinScroll>();
  scrollUIManager->onSelectSkin = {this, &SelectCharacterUi::OnSelectSkin};
  ui.SmallButton(Etc("SelectUiSkinRoom")).Name("SkinRoom").OnClick(this, &SelectCharacterUi::OnClickSkinRoom);
}

void SelectCharacterUi::OnClickSkinRoom() {
  if (!m_shownSkin) return;
  // The id is copied now, so the dialog opens the room on the skin shown at the press, whatever is
  // shown later.
  const uint32_t skinId = m_shownSkin->skinid;
  MessageDialog::DoModal(Etc("SelectUiMoveShop"), "", MessageDialog::BtnType::OkCancel,
                         {this, [skinId] { OpenSkinRoom(skinId, SceneType::SelectCharacter); }});
}

// The order matters: chosenSkin reads the id just stored, and shownHeroId reads the skin just
// found. Shown and chosen start out the same.
void SelectCharacterUi::InitSelectCharacter(uint32_t skinId) {
  SaveSelectedSkinID = skinId;
  m_shownSkin = chosenSkin();
  UseCosmeticsOf(shownHeroId());
}

const tables::CharacterSkin* SelectCharacterUi::chosenSkin() const {
  return Tables().characterSkinTable().FindCharacterSkin(SaveSelectedSkinID);
}

uint32_t SelectCharacterUi::shownHeroId() const { return m_shownSkin ? m_shownSkin->characterid : 0; }

void SelectCharacterUi::OnCreated() {
  for (const tables::CharacterInfo* hero : HeroesToChooseFrom()) {
    ChoiceTile& tile = ChoiceTile::AddTo(characterSelectBtnsRoot, "Hero", hero->id,
                                         SpriteOf(hero->atlasName, hero->portraitNameInAtlas),
                                         HeroText(hero->nameAlias), {this, &SelectCharacterUi::OnHeroTapped});
    tile.SetGrade(PlayedGradeOfHero(hero->id));
    m_heroTiles.emplace_back(tile);
  }
  // Comes after the loop because it marks the shown hero among the tiles.
  Refresh();

  ui::Box& area = ui::Box::Of(*touchRect);
  // The area grows to fill its row, so its size is known only after a layout. Without this one the
  // corners below could be read too early.
  ui::Box::Of(*node()).LayoutNow();
  onTouchRect(Rect::FromCorners(ui::LocalToScreen(*touchRect, area.rect().min()),
                                ui::LocalToScreen(*touchRect, area.rect().max())));
}

void SelectCharacterUi::Commit() {
  // Looking at something not owned leaves the two apart. Selecting the choice again also restores
  // its cosmetics and tells the listeners.
  if (m_shownSkin != chosenSkin()) OnSelectCharacter(SaveSelectedSkinID);
  // Needed as well for the case in which the choice was already shown and nothing was selected
  // above.
  ClientData::Instance().charSave(SaveSelectedSkinID);
}

// The first tap on an owned hero shows them and arms the flag, and the second calls onDone. A hero
// who is not owned disarms it, so tapping them again merely shows them again. The hero shown at
// opening needs two taps as well, since the flag starts out false.
void SelectCharacterUi::OnHeroTapped(uint32_t heroId) {
  if (CharacterClick && heroId == shownHeroId()) return onDone();
  OnSelectCharacter(WornSkinOf(heroId));
  CharacterClick = GradeOfHero(heroId) > 0;
}

void SelectCharacterUi::OnSelectCharacter(uint32_t skinId) {
  const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(skinId);
  if (!skin) return;
  // Set before OnSelectSkin raises its signal, so listeners already find the new hero's cosmetics
  // in use.
  UseCosmeticsOf(skin->characterid);
  OnSelectSkin(skinId);
  // Stores the choice and not skinId: for a skin that is not owned, the earlier choice stays.
  ClientData::Instance().charSave(SaveSelectedSkinID);
  Refresh();
}

// The id must be in the skin table, since the result is dereferenced unchecked. Calling Refresh
// here would rebuild the very carousel that is reporting.
void SelectCharacterUi::OnSelectSkin(uint32_t skinId) {
  m_shownSkin = Tables().characterSkinTable().FindCharacterSkin(skinId);
  if (IsSkinOwned(*m_shownSkin)) SaveSelectedSkinID = skinId;
  UpdateSkinAbility();
  onSelectCharacter(*m_shownSkin);
}

void SelectCharacterUi::Refresh() {
  const tables::CharacterInfo* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(shownHeroId());
  if (!hero) return;
  SelectOnly(m_heroTiles, hero->id);
  RefeshInfoView(*hero);
  RefeshSkillView(*hero);
  RefreshEquipView(*hero);
  UpdateSkinAbility();
  scrollUIManager->SkinDataInit(*m_shownSkin);
}

void SelectCharacterUi::RefeshInfoView(const tables::CharacterInfo& hero) {
  const int32_t grade = PlayedGradeOfHero(hero.id);
  HeroLevel->Show(grade);
  nameUi->SetText(HeroText(hero.nameAlias));
  heroContent->SetText(HeroText(hero.descAlias));

  // At grade 0 both stay as they are created, so the panel shows the hero without upgrade or
  // equipment.
  tables::CharacterUpgrade gained;
  tables::EquipStatusData worn;
  if (const auto* upgrade = grade > 0 ? Tables().characterInfoTable().FindUpgradeCost(hero.id, grade) : nullptr) {
    gained = *upgrade;
    if (DoesEquipmentCount()) worn = MyCollection().CalculateEquipStatusData(hero.id).value_or(worn);
  }
  apUi->Set(rules::CalcCharacterAPHP(static_cast<int32_t>(hero.ap), gained.addAp, worn.APPercent, worn.APInteger));
  hpUi->Set(rules::CalcCharacterAPHP(static_cast<int32_t>(hero.hp), gained.addHp, worn.HPPercent, worn.HPInteger));
  // Coins are added up plainly: 10 by default, 2 from the upgrade and 1 from equipment show 13.
  // Attack and health also take a percentage, so they go through the rules.
  coinUi->Set(hero.defaultCoin + gained.addCoin + worn.Coin);
}

void SelectCharacterUi::RefeshSkillView(const tables::CharacterInfo& hero) {
  for (int32_t index = 0; index < Count(HeroSkill); ++index) {
    // Slots count from 1 in the table and from 0 here, so index 0 asks for slot 1. A slot without
    // a skill gets a blank picture.
    const tables::SkillData* skill = hero.FindSkillBySlot(index + 1);
    HeroSkill[index]->Set(skill ? SpriteOf(skill->collectionAtlasName, skill->collectionImageNameInAtlas) : Sprite(),
                          IsSkillSlotOpen(PlayedGradeOfHero(hero.id), index));
  }
}

void SelectCharacterUi::RefreshEquipView(const tables::CharacterInfo& hero) {
  for (uint32_t index = 0; index < HeroEquip.size(); ++index) {
    const tables::EquipmentInfo* piece = Tables().equipmentTable().FindEquipInfo(hero.id, index + 1);
    // At fixed levels no piece counts as owned, so each slot shows its picture with grade 0 and
    // not as active.
    const UserEquipPtr owned =
        piece && DoesEquipmentCount() ? MyCollection().FindEquipItemWithType(piece->id) : nullptr;
    const int32_t grade = owned ? owned->grade : 0;
    HeroEquip[index]->Set(piece ? SpriteOf(piece->collectionAtlasName, piece->collectionImageNameAtlas) : Sprite(),
                          grade > 0, Format("Lv.{0}", grade));
  }
}

// The ability and the hero's description take turns: exactly one of them is visible. Refresh calls
// this too, because the first one runs without OnSelectSkin.
void SelectCharacterUi::UpdateSkinAbility() {
  const bool hasAbility = skinAbilityUI->SetSkinAbility(m_shownSkin->grade);
  skinAbilityUI->SetActive(hasAbility);
  heroContent->SetActive(!hasAbility);
}

}  // namespace orvane::lobby
