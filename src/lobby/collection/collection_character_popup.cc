/*
 * Shows one hero in a dialog with a header and four tabs, and holds the code of the skin tab and
 * its cells. DoModal hands the hero id to SetData, which finds the table row, draws the header
 * through CharInit and opens the first tab. OnClickTab is the one place that switches panels, and
 * it fills a tab's content as it turns to it. The tab components keep a reference to the popup and
 * work from its public fields, so CharId has to be set before a tab is filled. The way to the skin
 * room and back runs through OpenSkinRoom and OnEnabled, which pass a scene type between them.
 */
#include "lobby/collection/collection_character_popup.h"

#include <cmath>

#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/game_scene.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/dialogs/dialog_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "lobby/collection/collection_events.h"
#include "lobby/collection/collection_looks.h"
#include "lobby/rewards/select_desc_popup.h"
#include "lobby/selection/picker_parts.h"
#include "lobby/skinroom/skin_room_entry.h"
#include "tables/data_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::lobby {
namespace {

constexpr float kUnlockEffectSeconds = 2.5f;
// These tab numbers are positions in kTabKeys and in m_tabPanels; moving a tab means changing all
// three together.
constexpr int32_t kSkinTab = 2;
constexpr int32_t kEquipTab = 1;
constexpr int32_t kStoryTab = 3;
constexpr size_t kFewestSkinCells = 6;
constexpr size_t kSkinColumns = 3;
// The portrait is as tall as the name, pieces and stats beside it, so that below the tabs the three equipment rows
// and the limit-break button still fit a dialog as tall as a 16:9 screen allows.
constexpr float kPortraitSize = 200;
// Taken off the side once, not per edge: 200 - 20 leaves a picture of 180.
constexpr float kPortraitPadding = 20;
// What a tab would like; on a short screen the tabs get what the frame leaves them.
constexpr float kTabPanelHeight = 640;
constexpr const char* kTabKeys[CollectionCharacterPopup::kTabCount] = {"CollectionTabGrade", "CollectionTabEquipment",
                                                                       "CollectionTabSkin", "CollectionTabStory"};
// The sounds of a grade-up: its shine, and the fanfare a moment later.
constexpr const char* kSoundSfxList[] = {"ButtonClick_2", "DecksettingCardEquip", "DecksettingSave", "HeroGradeUpShine",
                                         "HeroGradeUpFanfare"};

// The bonus is written even when it is 0, so a stat of 120 without equipment reads 120 followed by
// a small green +0.
std::string StatText(int32_t value, int32_t bonus) {
  return Format("{0}<color=green><size=28>+{1}</size></color>", value, bonus);
}

/// The bonus of a percentage and a flat amount on a stat, rounded up.
int32_t EquipBonus(int32_t integer, int32_t percent, int32_t stat) {
  // Only the percentage part is rounded: a flat 10 and 15 percent on a stat of 130 give 10 +
  // ceil(19.5) = 30.
  return integer + static_cast<int32_t>(std::ceil(static_cast<double>(percent) / 100.0 * stat));
}

}  // namespace

// The data goes in before Show, so the dialog appears with its hero already drawn.
CollectionCharacterPopup* CollectionCharacterPopup::DoModal(uint32_t heroId) {
  auto& dialog = Create<CollectionCharacterPopup>();
  dialog.SetData(heroId);
  dialog.Show();
  return &dialog;
}

void CollectionCharacterPopup::Build(theme::Kit& ui) {
  ui.Dialog({}, {this, &CollectionCharacterPopup::Close}, [&] {
      ui.Row().Gap(theme::kGap * 2).Holds([&] {
        ui.Stack().Size(kPortraitSize, kPortraitSize).Holds([&] {
          ui.Panel(theme::kWell).Fill();
          CharImage = ui.Image().Size(kPortraitSize - kPortraitPadding);
          CharLevelImage = ui.Embed<GradeTag>(24.0f).Anchor(ui::kTopLeft, 6, -6);
          NoticeCharUpgradeIcon = ui.Badge().Hidden();
        });
        ui.Column().Gap(12).Grow().Holds([&] {
          ui.Row().Gap(theme::kGap).Holds([&] {
            CharNameText = ui.Label(theme::Left(theme::kTitle)).Grow().OneLine();
            GoldText = ui.CurrencyPill(SpriteOf("Reward", "icon_gold"));
            GemText = ui.CurrencyPill(SpriteOf("Reward", "icon_gem"));
          });
          ui.Row().Gap(8).Holds([&] {
            CharPieceIconImage = ui.Emoji("🧩", 40);
            CharPieceSlider =
                ui.ProgressBar(theme::kHealthColor, 40).Name("HeroPieces").Grow().LabelInto(CharPieceText);
          });
          ui.Row().Gap(theme::kGap * 2).Holds([&] {
            ui.Emoji("⚔️", 40);
            CharAp = ui.Label(theme::Left(theme::kHeading)).Name("HeroAttack").OneLine();
            ui.Emoji("❤️", 40);
            CharHp = ui.Label(theme::Left(theme::kHeading)).Name("HeroHealth").OneLine();
            ui.Emoji("🪙", 40);
            CharGold = ui.Label(theme::Left(theme::kHeading)).OneLine();
            ui.Spacer();
            ui.IconButton("ℹ️", 64).Name("HeroStats").OnClick(this, &CollectionCharacterPopup::OnClickAbility);
          });
        });
      });
      ui.TabBar([&] {
        for (int32_t index = 0; index < kTabCount; ++index) {
          ui::Item tab = ui.Tab(Etc(kTabKeys[index])).Name(kTabKeys[index]).Into(CharTabUIList);
          if (index == kEquipTab) tab.Holds([&] { NoticeEquipUpgradeIcon = ui.Badge().Hidden(); });
          // Only a toggle turning on switches the panel; one turning off is ignored, since the
          // newly chosen tab does the work.
          tab.OnChanged(this, [this, index](bool on) {
            if (on) OnClickTab(index);
          });
        }
      });
      ui.Stack().Height(kTabPanelHeight).Grow().Holds([&] {
        // The panels go into m_tabPanels in the order of kTabKeys, because OnClickTab finds them
        // by tab number. The first starts visible and the other three hidden.
        CharacterSkill = ui.Embed<CollectionCharacterPopupSkill>(*this).Into(m_tabPanels);
        CharacterEquip = ui.Embed<CollectionCharacterPopupEquip>(*this).Into(m_tabPanels).Hidden();
        CharacterSkin = ui.Embed<CollectionCharacterPopupSkin>(*this).Into(m_tabPanels).Hidden();
        ui::Item story = ui.Scroller([&] { LoreText = ui.Label(theme::TopLeft(theme::kBody)).Name("HeroStory"); });
        story.Into(m_tabPanels).Hidden();
        // Kept out of m_tabPanels, so a change of tab neither shows nor hides it; CorEquipUnlock
        // alone switches it.
        CharEquipUnlockEffectActive =
            ui.Panel(theme::Glowing(theme::kReadout, theme::kHealthColor)).Fill().Hidden().Holds([&] {
              ui.Column().Centered().Fill().Holds([&] {
                ui.Emoji("🛡️", 160);
                ui.Localized(theme::kTitle, "CollectionLabelTextEquipUnlock");
              });
            });
      });
    }).Width(1640);
}

void CollectionCharacterPopup::OnEnabled() {
  // No tab has the number -1, so the next OnClickTab gets past its check for the tab already open
  // and fills the panel again.
  m_tabIdx = -1;
  ClientData& client = ClientData::Instance();
  if (client.sceneType != OpenSceneType::Collection_Char) return;
  // Back from the skin room.
  client.sceneType = OpenSceneType::Default;
  // Reads the account again before the skin tab opens, so the portrait follows a skin changed in
  // the meantime. Resetting the scene type above makes this happen once per return, not on each
  // later opening.
  CharInit();
  CharTabUIList.at(kSkinTab)->SetOn(true);
  OnClickTab(kSkinTab);
}

void CollectionCharacterPopup::OnDisabled() {
  // Sent each time the popup is disabled, whether or not anything was changed in it.
  EventAggregator::Publish(events::CollectionrRefresh{events::CollectionrRefresh::Type::Char});
}

// Needs the widgets from Build: the tab list is read with at(), which throws while it is empty. An
// id without a table row leaves the header as it was.
void CollectionCharacterPopup::SetData(uint32_t heroId) {
  CharId = heroId;
  CharInfoTable = Tables().characterInfoTable().FindPlayerCharacterInfo(heroId);
  CharInit();
  CharTabUIList.at(0)->SetOn(true);
  // Called as well as SetOn, so the panel is filled even if the toggle was already on and reports
  // no change. If SetOn did get here first, the check in OnClickTab makes this call do nothing.
  OnClickTab(0);
}

// Takes the record, the grade and the next upgrade row from the account and the tables anew, and
// stores them in the public fields before drawing. A hero without a record counts as grade 0 with
// no pieces, which is drawn as locked.
void CollectionCharacterPopup::CharInit(bool /*levelUp*/) {
  if (!CharInfoTable) return;
  const tables::CharacterInfo& hero = *CharInfoTable;
  const tables::CharacterInfoTable& heroes = Tables().characterInfoTable();
  UserCharacterItem = MyCollection().FindCharacterItemWithID(CharId);
  CharLevel = UserCharacterItem ? UserCharacterItem->grade : 0;
  const bool locked = CharLevel == 0;

  CharImage->SetSprite(HeroPicture(hero, UserCharacterItem.get()));
  for (const Ref<ui::Image>& image : {CharImage, CharPieceIconImage}) {
    image->SetGrey(locked ? 1.0f : 0.0f);
    image->SetColor(locked ? kNotOwnedColor : kWhite);
  }
  CharNameText->SetText(HeroText(hero.nameAlias));
  CharLevelImage->Show(locked ? 0 : CharLevel);
  // The popup as a whole stays opaque; for a locked hero only the portrait is dimmed, through a
  // group of its own.
  node()->GetOrAdd<ui::Group>()->SetAlpha(1);
  CharImage->node()->GetOrAdd<ui::Group>()->SetAlpha(locked ? kNotOwnedAlpha : 1.0f);

  // At grade 0 this is the row of grade 1, so the bar shows the pieces for the unlock. No row
  // means there is no further grade.
  NextCharacterUpgradeTable = heroes.FindUpgradeCost(CharId, CharLevel + 1);
  const int32_t pieces = UserCharacterItem ? UserCharacterItem->numPiece : 0;
  const int32_t needed = NextCharacterUpgradeTable ? NextCharacterUpgradeTable->usePiece : 0;
  // 15 pieces of 50 fill 0.3 of the bar; without a next row or a piece price it is full.
  CharPieceSlider->SetValue(
      NextCharacterUpgradeTable && needed > 0 ? static_cast<float>(pieces) / static_cast<float>(needed) : 1.0f);
  CharPieceText->SetText(PieceText(pieces, needed, !NextCharacterUpgradeTable, locked ? "#4b8d72" : "#fbf295"));
  GoldText->Set(UserData().moneyData.gold);
  GemText->Set(UserData().moneyData.gems);

  // The row of the present grade holds what is added to the hero's base values; without one the
  // base stands alone.
  const tables::CharacterUpgrade* current = heroes.FindUpgradeCost(CharId, CharLevel);
  const int32_t attack = static_cast<int32_t>(hero.ap) + (current ? current->addAp : 0);
  const int32_t health = static_cast<int32_t>(hero.hp) + (current ? current->addHp : 0);
  const int32_t coins = hero.defaultCoin + (current ? current->addCoin : 0);
  const std::optional<tables::EquipStatusData> equipment = MyCollection().CalculateEquipStatusData(CharId);
  // The percentage works on the stat with the grade's addition already in it, not on the base
  // value. Coins get no equipment bonus.
  const int32_t attackBonus = equipment ? EquipBonus(equipment->APInteger, equipment->APPercent, attack) : 0;
  const int32_t healthBonus = equipment ? EquipBonus(equipment->HPInteger, equipment->HPPercent, health) : 0;
  CharAp->SetText(StatText(attack, attackBonus));
  CharHp->SetText(StatText(health, healthBonus));
  CharGold->SetText(StatText(coins, 0));
  NoticeCharUpgradeIcon->SetActive(MyCollection().CheckCharUpgrade(CharId));
  NoticeEquipUpgradeIcon->SetActive(MyCollection().CheckEquipUpgrade(CharId));
}

// Ignores the open tab and numbers out of range.
void CollectionCharacterPopup::OnClickTab(int32_t index) {
  if (index == m_tabIdx || index < 0 || index >= kTabCount) return;
  // Stored before the loop, so that if SetOn reports a change, the nested call for the same tab
  // returns at once.
  m_tabIdx = index;
  for (int32_t tab = 0; tab < kTabCount; ++tab) {
    m_tabPanels.at(static_cast<size_t>(tab))->SetActive(tab == index);
    if (tab == index) CharTabUIList.at(static_cast<size_t>(tab))->SetOn(true);
  }
  // Content is filled on each switch, not once at the start, so a tab picks up what changed while
  // another was open.
  switch (index) {
    case 0: CharacterSkill->SkillDataInit(false); break;
    case kEquipTab: CharacterEquip->EquipDataInit(false); break;
    case kSkinTab: CharacterSkin->SkinDataInit(); break;
    case kStoryTab:
      if (CharInfoTable) LoreText->SetText(HeroText(CharInfoTable->loreAlias));
      break;
    default: break;
  }
}

void CollectionCharacterPopup::OnClickAbility() { SelectDescPopup::DoModalLevelUpStat(CharId, true); }

// Returns at once and plays the sound after the wait. The index must be a place in kSoundSfxList,
// 0 to 4.
void CollectionCharacterPopup::OnSoundPlay(float waitSeconds, int32_t soundIndex) {
  StartRoutine([waitSeconds, soundIndex]() -> Routine {
    co_await Seconds(waitSeconds);
    PlaySFX(kSoundSfxList[soundIndex]);
  });
}

void CollectionCharacterPopup::CharEquipUnlockEffect(Ref<Node> upgradeEffect) {
  StartRoutine(CorEquipUnlock(std::move(upgradeEffect)));
}

// Takes its reference by value, so the coroutine holds one of its own while it is suspended.
Routine CollectionCharacterPopup::CorEquipUnlock(Ref<Node> upgradeEffect) {
  // Ends an upgrade effect still showing before the unlock panel covers the tabs; a null reference
  // is accepted.
  if (upgradeEffect && upgradeEffect->activeSelf()) upgradeEffect->SetActive(false);
  CharEquipUnlockEffectActive->SetActive(true);
  co_await Seconds(kUnlockEffectSeconds);
  CharEquipUnlockEffectActive->SetActive(false);
  // Turns to the equipment tab only after the wait. If that tab is already open, OnClickTab
  // returns without filling it again.
  CharTabUIList.at(kEquipTab)->SetOn(true);
  OnClickTab(kEquipTab);
}

void CollectionCharacterPopup::OpenSkinRoom(uint32_t skinId) {
  // Without a skin or a skin room scene nothing happens and the popup stays up.
  if (skinId == 0 || !FindSceneInfo(SceneType::SkinRoom)) return;
  // The namespace is spelled out because the member of the same name would hide the free function.
  // Collection_Char is the value OnEnabled looks for on the way back.
  lobby::OpenSkinRoom(skinId, SceneType::Lobby, OpenSceneType::Collection_Char, this);
  DialogManager::Instance().DialogHide(this);
}

void CollectionCharacterPopupSkin::Build(theme::Kit& ui, CollectionCharacterPopup& popup) {
  CharacterPopup = &popup;
  ui.Root().Name("CharacterSkin").Fill();
  ui.Column().Fill().Gap(theme::kGap).Holds([&] {
    ui.Scroller([&] { SkinParent = ui.Grid({300, 300}).Columns(kSkinColumns).Gap(theme::kGap); }).Grow();
    ui.Buttons([&] {
      ui.Button(Etc("MainMenuSelectTitleSkinroom"), theme::kInfo)
          .Name("SkinRoom")
          .OnClick(this, &CollectionCharacterPopupSkin::OnClickSkinRoom);
    });
  });
}

void CollectionCharacterPopupSkin::SkinDataInit() {
  // The cells of the last filling go first; otherwise each visit to the tab would add another set
  // below them.
  SkinParent->DestroyChildren();
  const auto skins = Tables().characterSkinTable().FindCharacterSkinsWithCharacterID(CharacterPopup->CharId);
  // Up to 3 skins get 6 cells. From 4 on the count rises to the next multiple of 3 above it: 4 or
  // 5 skins give 6 cells, 7 give 9, and 6 also give 9, with a last row of empty ones.
  const size_t count =
      skins.size() < 4 ? kFewestSkinCells : skins.size() + (kSkinColumns - skins.size() % kSkinColumns);
  for (size_t index = 0; index < count; ++index) {
    auto* cell = Instantiate<CollectionCharacterSkinItem>(CollectionCharacterSkinItem::kPath, SkinParent);
    // Cells past the last skin get null, which SetItem draws as an empty frame.
    cell->SetItem(*CharacterPopup, index < skins.size() ? skins[index] : nullptr);
  }
}

// The button names no skin, so the room opens on the hero's default one; a hero without a default
// skin opens nothing.
void CollectionCharacterPopupSkin::OnClickSkinRoom() {
  const tables::CharacterSkin* skin = Tables().characterSkinTable().FindDefaultCharacterSkin(CharacterPopup->CharId);
  if (skin) CharacterPopup->OpenSkinRoom(skin->skinid);
}

void CollectionCharacterSkinItem::Build(theme::Kit& ui) {
  ui.Root().Name("CollectionCharacterSkinItem").Size(300, 300);
  ui.Panel(theme::kWell).Fill().OnClick(this, &CollectionCharacterSkinItem::OnClick).Holds([&] {
    ui.Column().Fill({10, 10, 10, 10}).Gap(6).AlignItems(ui::Align::Center).Holds([&] {
      _heroImage = ui.Image().Size(200);
      _heroName = ui.Label(theme::kStrong).OneLine();
    });
    _unlockSkin = ui.Emoji("🔒", 54).Anchor(ui::kTopRight, -10, -10).Hidden();
  });
}

void CollectionCharacterSkinItem::SetItem(CollectionCharacterPopup& popup, const tables::CharacterSkin* skin) {
  m_dialog = &popup;
  m_charSkin = skin;
  _heroImage->SetActive(skin != nullptr);
  // Grey, tint and lock are reset first, so an owned skin shows none of the marks set below for
  // one not owned.
  _heroImage->SetGrey(0);
  _heroImage->SetColor(kWhite);
  _unlockSkin->SetActive(false);
  if (!skin) {
    _heroName->SetText("");
    return;
  }
  node()->name = "Skin" + std::to_string(skin->skinid);
  _heroImage->SetSprite(SpriteOf(skin->atlasName, skin->portraitNameInAtlas));
  _heroName->SetText(HeroText(skin->nameAlias));
  const bool owned = MyCollection().FindCharacterSkinCheck(skin->characterid, skin->skinid);
  _unlockSkin->SetActive(!owned);
  if (!owned) {
    _heroImage->SetGrey(1);
    _heroImage->SetColor(kNotOwnedColor);
  }
}

void CollectionCharacterSkinItem::OnClick() {
  // An empty cell has no skin and ignores the tap. A skin not owned opens the room just as an
  // owned one does.
  if (m_charSkin && m_dialog) m_dialog->OpenSkinRoom(m_charSkin->skinid);
}

}  // namespace orvane::lobby
