/*
 * Builds and drives two pages of the hero popup: one raises the hero's grade, the other the grades
 * of its equipment. Each page's Build creates the widgets and keeps references to them; the Init
 * methods then rewrite those widgets from the popup's current hero, so Build must have run and the
 * popup must hold a hero. A click checks the account data, remembers the affected slot and sends a
 * request. The reply goes into the account data first, then the popup reloads its hero, and only
 * then are the widgets redrawn, because they read the popup's fields. The remembered slot tells
 * the redraw which picture to flash.
 */
#include <algorithm>

#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/skill_text.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "lobby/collection/collection_character_popup.h"
#include "lobby/collection/collection_looks.h"
#include "lobby/collection/unlock_dialog.h"
#include "lobby/shell/lobby.h"
#include "lobby/shop/shop_common.h"
#include "lobby/shop/transcendence_dialog.h"
#include "tables/data_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/equipment_table.h"
#include "tables/match/skill_data_table.h"

namespace orvane::lobby {
namespace {

using UpgradeType = CollectionCharacterPopupSkill::UpgradeType;
using Gain = CollectionCharacterPopupSkill::Gain;

// Also the number of equipment rows, and the divisor that picks which skill a grade raises, so a
// change here reaches both pages.
constexpr int32_t kSkillSlots = 3;
// Build makes one entry more than this, four in all, so three gains still leave room for the note
// that the equipment opens.
constexpr int32_t kGainEntries = 3;
// Reaching this grade plays the hero's own effect and the sounds but flashes no skill. Without the
// exception the step from 3 to 4 would flash the first skill, as 3 % 3 is 0.
constexpr int32_t kTopGradeEffectless = 4;
constexpr float kTwoGainSpacing = 80;
constexpr float kScrollResetSeconds = 0.1f;
constexpr int32_t kShineSound = 3;
constexpr int32_t kFanfareSound = 4;
// Used as the maximum of equipment without a record. Its grade counts as 0, so a maximum of 0
// would match it and show the equipment as fully upgraded.
constexpr int16_t kNoMaximum = 32767;
// The equipment rows sit as close as a list's rows, so that the limit-break button fits below the third.
constexpr float kEquipRowGap = 12;
// The cost line under an equipment button's label, smaller so that both fit the button's height.
constexpr float kEquipCostSize = 24;
constexpr ui::TextStyle kEquipCostText{.size = 22, .color = theme::kGain.text.color, .font = theme::kGain.text.font};

// Without a current lobby there is nothing to refresh, and the call does nothing.
void RefreshLobby() {
  if (Lobby* lobby = Lobby::Current()) {
    lobby->NoticeUIInit();
    lobby->RefreshViewModel();
  }
}

void ShowRefusal(const char* key) { MessageDialog::DoModal(Etc(key), ""); }

// Slots count from 1 here, while the lists of widgets count from 0. A slot without a skill gives
// an empty sprite, which CharacterAbilityIcon tests for in order to leave the gain out.
Sprite SkillIcon(const tables::CharacterInfo& hero, int32_t slot) {
  const tables::SkillData* skill = hero.FindSkillBySlot(slot);
  return skill ? SpriteOf(skill->collectionAtlasName, skill->collectionImageNameInAtlas) : Sprite{};
}

}  // namespace

// Compares two grade rows field by field and returns the increases. A null current row means that
// there is no row for the present grade, and the comparison then starts from a built-in one.
std::vector<Gain> CollectionCharacterPopupSkill::GenerateUpgradeTypeList(const tables::CharacterUpgrade* current,
                                                                         const tables::CharacterUpgrade& next) {
  // The built-in row already has one active skill slot, so a first row with activeSkillSlot 1
  // reports no gain, while one with 2 reports a gain of 1.
  const tables::CharacterUpgrade start{.activeSkillSlot = 1};
  const tables::CharacterUpgrade& from = current ? *current : start;
  std::vector<Gain> gains;
  const auto add = [&](UpgradeType type, int32_t before, int32_t after) {
    // Holds the difference, not the new total: addHp going from 100 to 150 gives 50. An equal or
    // lower value adds no entry.
    if (after > before) gains.push_back({type, after - before});
  };
  // The order decides what can be seen: the page has four entries, so if all five values rise, the
  // active skill slot is the one that finds no place.
  add(UpgradeType::AddHP, from.addHp, next.addHp);
  add(UpgradeType::AddAP, from.addAp, next.addAp);
  add(UpgradeType::AddCoin, from.addCoin, next.addCoin);
  add(UpgradeType::EnableSkillSlot, from.enableSkillSlot, next.enableSkillSlot);
  add(UpgradeType::ActiveSkillSlot, from.activeSkillSlot, next.activeSkillSlot);
  return gains;
}

// The order of creation matters: entries are appended to their lists in slot order, and later code
// finds them by position alone.
void CollectionCharacterPopupSkill::Build(theme::Kit& ui, CollectionCharacterPopup& popup) {
  CharacterPopup = &popup;
  ui.Root().Name("CharacterGrade").Fill();
  ui.Column().Fill().Gap(theme::kGap).Holds([&] {
    ui.Row().Gap(theme::kGap).Holds([&] {
      CharAbilityGroup = ui.Row().Gap(0).Grow().Holds([&] {
        for (int32_t index = 0; index < kGainEntries + 1; ++index) {
          GainEntry entry;
          entry.root = ui.Well([&] {
            entry.icon = ui.Icon(44);
            entry.text = ui.Label(theme::kStrong).OneLine();
          });
          CharUpgradeAbilityList.push_back(entry);
        }
        m_topGradeMarker = ui.Localized(theme::kHeading, "CollectionLabelTextMaxGrade").Hidden();
      });
      CharacterUpgradeEffectActive = ui.Emoji("🌟", 70).Hidden();
      CharUpgradeButton =
          ui.Button(theme::kAction.box,
                    [&] {
                      ButtonText = ui.Label(theme::kAction.text).OneLine();
                      ButtonCostActive = ui.Row().Gap(6).Holds([&] {
                        ui.Icon(34, SpriteOf("Reward", "icon_gold"));
                        ButtonCostText = ui.Label(theme::kAction.text).OneLine();
                        // Takes the regular price, struck through, and stays hidden unless
                        // UpdateSaleEvent finds a different event price.
                        Sale = ui.Label(theme::Colored(theme::kSmall, theme::kOtherColor)).OneLine().Hidden();
                      });
                    })
              .Name("GradeUp")
              .Height(theme::kControlHeight)
              .Gap(12)
              .Padding(30, 0)
              .OnClick(this, &CollectionCharacterPopupSkill::OnClickLevelUpgrade);
      // The badge is placed inside the button's own node, so the button has to exist before this
      // line.
      ui.Within(*CharUpgradeButton->node(), [&] { ButtonGlowActive = ui.Badge().Hidden(); });
    });
    ui.Scroller([&] {
        // Position 0 in CharSkillList is skill slot 1 of the hero; the node names also count from
        // 1.
        for (int32_t slot = 0; slot < kSkillSlots; ++slot) {
          SkillEntry entry;
          ui.Well([&] {
              ui.Stack([&] {
                entry.edge = ui.Panel(theme::Glowing(theme::kRaised)).Size(104).Hidden();
                entry.icon = ui.Icon(90);
                entry.lock = ui.Emoji("🔒", 44).Hidden();
                entry.effect = ui.Emoji("✨", 60).Hidden();
              });
              ui.Column().Grow().Gap(4).Holds([&] {
                entry.name = ui.Label(theme::Left(theme::kHeading));
                entry.desc = ui.Label(theme::TopLeft(theme::kBody));
              });
            }).Name("Skill" + std::to_string(slot + 1));
          CharSkillList.push_back(entry);
        }
      }).Grow();
  });
}

// Takes grade and next row from the popup, so the popup's CharInit must run before it after a
// change. A levelUp of true only adds the flash on the raised skill.
void CollectionCharacterPopupSkill::SkillDataInit(bool levelUp) {
  const CollectionCharacterPopup& popup = *CharacterPopup;
  const tables::CharacterUpgrade* next = popup.NextCharacterUpgradeTable;
  const int32_t grade = popup.CharLevel;
  const int32_t pieces = popup.UserCharacterItem ? popup.UserCharacterItem->numPiece : 0;
  // Only pieces count here. Gold is compared at the click, so a lit button can still lead to the
  // message about missing gold. A hero without a record counts as having 0 pieces.
  const bool affordable = next && pieces >= next->usePiece;
  ButtonGlowActive->SetActive(affordable);
  // The tint covers the whole button and is set on both branches, so a button dimmed for one hero
  // turns white again for another. The click handler stays attached while the button is dimmed.
  CharUpgradeButton->node()->GetOrAdd<ui::Group>()->SetColor(affordable ? kWhite : kNotOwnedColor);
  ButtonText->SetColor(affordable ? theme::kAction.text.color : kNotOwnedColor);
  ButtonCostActive->SetActive(next != nullptr);
  // Three states: no next row shows the max label, grade 0 offers to unlock the hero, and higher
  // grades offer an upgrade.
  ButtonText->SetText(!next ? Etc("CollectionLabelTextMax")
                            : Etc(grade > 0 ? "CollectionLabelTextUpgrade" : "CollectionButtonTextUnlock"));
  // This does more than draw: it stores the price and the discount flag that OnClickLevelUpgrade
  // uses, so leaving it out would make the click work with the previous hero's price.
  UpdateSaleEvent();
  CharacterAbilityIcon(grade);
  CharacterSkillIcon(grade, levelUp);
}

// With a regular price of 1000 and an event price of 800, _discountPrice becomes 800, the button
// shows 800 and the struck-through label shows 1000. With equal prices the second label is hidden.
void CollectionCharacterPopupSkill::UpdateSaleEvent() {
  const tables::CharacterUpgrade* next = CharacterPopup->NextCharacterUpgradeTable;
  // At the top grade there is no price, so the stored values are cleared to keep nothing from an
  // earlier grade or hero.
  if (!next) {
    _isDiscount = false;
    _discountPrice = 0;
    Sale->SetActive(false);
    return;
  }
  _discountPrice = UserData().UserEventDiscount.GetDiscountPrice(protocol::EventDiscountType::UnitUpgrade,
                                                                 CharacterPopup->CharId, next->priceGold);
  _isDiscount = _discountPrice != next->priceGold;
  ButtonCostText->SetText(ToText(_discountPrice, "N0"));
  Sale->SetText(Format("<s>{0}</s>", ToText(next->priceGold, "N0")));
  Sale->SetActive(_isDiscount);
}

// Shows what the next grade brings. Everything is hidden first, so entries that this grade does
// not fill cannot keep the content of an earlier one.
void CollectionCharacterPopupSkill::CharacterAbilityIcon(int32_t grade) {
  for (const GainEntry& entry : CharUpgradeAbilityList) entry.root->SetActive(false);
  m_topGradeMarker->SetActive(false);
  const tables::CharacterInfoTable& heroes = Tables().characterInfoTable();
  const tables::CharacterUpgrade* current = heroes.FindUpgradeCost(CharacterPopup->CharId, grade);
  const tables::CharacterUpgrade* next = heroes.FindUpgradeCost(CharacterPopup->CharId, grade + 1);
  // A missing row for grade + 1 marks the top grade; the marker then takes the place of the gains.
  if (!next) {
    m_topGradeMarker->SetActive(true);
    return;
  }
  // The current row may be null here, and GenerateUpgradeTypeList handles that.
  const std::vector<Gain> gains = GenerateUpgradeTypeList(current, *next);
  const tables::CharacterInfo& hero = *CharacterPopup->CharInfoTable;
  size_t shown = 0;
  for (size_t index = 0; index < CharUpgradeAbilityList.size() && index < gains.size(); ++index) {
    const GainEntry& entry = CharUpgradeAbilityList[index];
    const Gain& gain = gains[index];
    Sprite icon;
    std::string text = Format("+{0}", gain.value);
    switch (gain.type) {
      case UpgradeType::AddHP: icon = SpriteOf("UpgradeIcon", "hp"); break;
      case UpgradeType::AddAP: icon = SpriteOf("UpgradeIcon", "ap"); break;
      case UpgradeType::AddCoin: icon = SpriteOf("UpgradeIcon", "gold"); break;
      // The slot number is read from the next row because the gain holds only the increase: going
      // from slot 1 to slot 2 gives a value of 1, but the picture needed is that of skill 2. The
      // "+1" text is replaced by a label for the same reason.
      case UpgradeType::EnableSkillSlot:
        icon = SkillIcon(hero, next->enableSkillSlot);
        text = Etc("CollectionLabelTextSkillOpen");
        break;
      case UpgradeType::ActiveSkillSlot:
        icon = SkillIcon(hero, next->activeSkillSlot);
        text = Etc("CollectionLabelTextSkillUp");
        break;
    }
    if (!icon) continue;
    entry.icon->SetSprite(icon);
    entry.text->SetText(text);
    entry.root->SetActive(true);
    ++shown;
  }
  // A gain without a picture leaves its entry empty; the opening equipment takes the first entry after every gain.
  const size_t leftOver = std::min(gains.size(), CharUpgradeAbilityList.size());
  // With two gains the equipment takes position 2; with four or more there is no free entry and it
  // is not shown. The std::cmp_equal call compares the numbers by value even if one is signed and
  // the other unsigned.
  if (leftOver < CharUpgradeAbilityList.size() && std::cmp_equal(next->grade, hero.equipLimitLevel)) {
    const GainEntry& entry = CharUpgradeAbilityList[leftOver];
    entry.icon->SetSprite(SpriteOf("UpgradeIcon", "equip"));
    entry.text->SetText(Etc("CollectionLabelTextEquipUnlock"));
    entry.root->SetActive(true);
    ++shown;
  }
  // Only a pair is spread apart. The count is of entries really shown, so three gains of which one
  // has no picture also get the wide gap. It is set on each redraw to undo the gap of an earlier
  // grade.
  CharAbilityGroup->EditRules().gap = {shown == 2 ? kTwoGainSpacing : 0, 0};
}

// Redraws each skill entry from the given grade: lock, tint, text and edge. The table row may be
// missing, for which the edge stays off.
void CollectionCharacterPopupSkill::CharacterSkillIcon(int32_t grade, bool levelUp) {
  const tables::CharacterInfo& hero = *CharacterPopup->CharInfoTable;
  const tables::CharacterUpgrade* row = Tables().characterInfoTable().FindUpgradeCost(hero.id, grade);
  // Goes into the description parser along with the skill, so it is gathered once before the loop
  // rather than for each skill.
  const std::vector<tables::EquipStatusData> equipment = MyCollection().GenerateEquipStatusDataList(hero.id);
  for (int32_t index = 0; index < Count(CharSkillList); ++index) {
    const SkillEntry& entry = CharSkillList[static_cast<size_t>(index)];
    const tables::SkillData* skill = hero.FindSkillBySlot(index + 1);
    entry.icon->SetSprite(SkillIcon(hero, index + 1));
    entry.name->SetText(skill ? HeroText(skill->nameAlias) : "");
    // Each grade opens one more skill: grade 0 locks all three, grade 1 opens index 0, grade 2
    // also index 1, and from grade 3 on none is locked.
    const bool locked = grade == 0 || index > grade - 1;
    entry.lock->SetActive(locked);
    entry.icon->SetGrey(locked ? 1.0f : 0.0f);
    entry.icon->SetColor(locked ? kNotOwnedColor : kWhite);
    // Clears the effect of an earlier upgrade. HeroUpgradeEffect turns it on again, so it has to
    // be called after this redraw, as OnHeroUpgrade does.
    entry.effect->SetActive(false);
    // The collection shows what the skill does at every level.
    entry.desc->SetText(skill ? ParseTagInCharacterSkillDesc(HeroText(skill->collectiondescAlias), hero.id, skill->id,
                                                             {.equipList = equipment})
                              : "");
    // Marks the skills below the active count: with activeSkillSlot 2 the entries at index 0 and 1
    // get the edge. Grade 0 shows none, even if a row exists for it.
    entry.edge->SetActive(grade > 0 && row && index < row->activeSkillSlot);
    if (levelUp && grade != kTopGradeEffectless && index == m_levelUpSkillSlot) theme::Flash(entry.icon->node());
  }
  // The scroll back to the start runs a moment after the texts have been set, not in the same
  // call. The scroll view is looked up after the wait, and its absence is accepted.
  StartRoutine([this]() -> Routine {
    co_await Seconds(kScrollResetSeconds);
    if (auto* scroller = node()->FindBelow<ui::ScrollView>()) scroller->ScrollToStart();
  });
}

// Starts the upgrade request. At the top grade a click has no effect.
void CollectionCharacterPopupSkill::OnClickLevelUpgrade() {
  if (!CharacterPopup->NextCharacterUpgradeTable) return;
  if (UserData().moneyData.gold < _discountPrice) {
    // The answer is tied to the popup and captures it by value, so it does not depend on this
    // page's own field. It opens the shop first and closes the popup last.
    MessageDialog::DoModal(Etc("popupBoxBuyGold"), "", BtnType::OkCancel, {CharacterPopup, [popup = CharacterPopup] {
                                                                             OpenShopResources();
                                                                             popup->Close();
                                                                           }});
    return;
  }
  // Must be worked out before the request, as the reply raises CharLevel. Going from grade 1 to 2
  // gives 1 % 3 = 1, the second skill; going from 4 to 5 gives 4 % 3 = 1 again.
  m_levelUpSkillSlot = CharacterPopup->CharLevel % kSkillSlots;
  Loading::Instance().Show(LoadingType::Data);
  // The checkEvent flag tells the server whether the price shown to the player was an event price.
  GameServer().RequestUpgradeUnit({.itemId = CharacterPopup->CharId, .checkEvent = _isDiscount},
                                  {this, &CollectionCharacterPopupSkill::OnHeroUpgrade});
}

// The loading screen goes away before the result is tested, so a failed request does not leave it
// standing. On failure nothing else changes.
void CollectionCharacterPopupSkill::OnHeroUpgrade(const Response<protocol::SC_UPGRADE_UNIT>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  const protocol::SC_UPGRADE_UNIT& reply = response.reply;
  UserData().ApplyProtocol(reply);
  UserData().moneyData.gold = reply.coin;
  RefreshLobby();
  // The popup may have gone while the request was under way. Account data and lobby are already up
  // to date at this point; only the redraw and the effects are dropped.
  if (!CharacterPopup) return;
  CollectionCharacterPopup& popup = *CharacterPopup;
  // CharInit comes first because it renews the grade and next row that SkillDataInit reads.
  popup.CharInit(true);
  SkillDataInit(true);
  const int32_t grade = reply.updatedUnit.grade;
  if (grade == 1) {
    // The unlock dialog announces the hero. The journal's queue holds heroes not yet announced: queued there as well,
    // the hero would be announced a second time at the next visit to the achievements.
    UnlockDialog::DoModal(reply);
    return;
  }
  HeroUpgradeEffect(grade);
  // Tests for equality, so the effect plays only on the upgrade that reaches the limit level and
  // not on later ones.
  if (std::cmp_equal(grade, popup.CharInfoTable->equipLimitLevel))
    popup.CharEquipUnlockEffect(CharacterUpgradeEffectActive);
}

// Runs from grade 2 on, since grade 1 is the unlock with its own dialog. It relies on
// m_levelUpSkillSlot from the click.
void CollectionCharacterPopupSkill::HeroUpgradeEffect(int32_t grade) {
  if (grade < 2) return;
  // Switching off first makes the node become active anew, even if it is still on from the last
  // upgrade. The skill effect below does the same.
  CharacterUpgradeEffectActive->SetActive(false);
  CharacterUpgradeEffectActive->SetActive(true);
  CharacterPopup->OnSoundPlay(CollectionCharacterPopup::kSoundDelaySeconds, kShineSound);
  CharacterPopup->OnSoundPlay(CollectionCharacterPopup::kSoundDelaySeconds, kFanfareSound);
  if (grade == kTopGradeEffectless) return;
  const Ref<Node>& effect = CharSkillList.at(static_cast<size_t>(m_levelUpSkillSlot)).effect;
  effect->SetActive(false);
  effect->SetActive(true);
}

void CollectionCharacterPopupEquip::Build(theme::Kit& ui, CollectionCharacterPopup& popup) {
  CharacterPopup = &popup;
  ui.Root().Name("CharacterEquip").Fill();
  ui.Column().Fill().Gap(kEquipRowGap).Holds([&] {
    for (int32_t index = 0; index < kSkillSlots; ++index) {
      // The nested builders fill this local value by reference; it is copied into m_slots only
      // after the whole row stands, so that the copy holds all the widgets.
      Slot slot;
      ui.Well([&] {
          ui.Stack([&] {
            slot.image = ui.Icon(96);
            slot.lockImage = ui.Emoji("🔒", 70).Hidden();
            slot.flash = ui.Emoji("✨", 60).Hidden();
          });
          ui.Column().Grow().Gap(4).Holds([&] {
            slot.name = ui.Label(theme::Left(theme::kHeading));
            slot.content = ui.Label(theme::TopLeft(theme::kSmall));
            slot.pieceSlider = ui.ProgressBar(theme::kOwnColor, 30).LabelInto(slot.pieceCount);
          });
          slot.maxUpgradeActive = ui.Tag(Etc("CollectionLabelTextMax"), theme::kActionColor).Hidden();
          // The cost stands under the label: beside it, a locked button's "Unlock" and "From hero grade 3" read as
          // one phrase.
          slot.button =
              ui.Button(theme::kGain.box,
                        [&] {
                          ui.Column().AlignItems(ui::Align::Center).Holds([&] {
                            slot.buttonText =
                                ui.Label(theme::kGain.text).OneLine().Name("EquipLabel" + std::to_string(index + 1));
                            slot.costActive = ui.Row().Gap(6).Holds([&] {
                              slot.costIcon =
                                  ui.Emoji("🧩", kEquipCostSize).Name("EquipCostIcon" + std::to_string(index + 1));
                              slot.costText =
                                  ui.Label(kEquipCostText).OneLine().Name("EquipCost" + std::to_string(index + 1));
                            });
                          });
                        })
                  .Name("EquipUp" + std::to_string(index + 1))
                  .Height(theme::kControlHeight)
                  .Padding(24, 0)
                  .OnClick(this, [this, index] { OnClickEquipUpgrade(index + 1); });
          ui.Within(*slot.button->node(), [&] { slot.buttonEffect = ui.Badge().Hidden(); });
        }).Name("Equip" + std::to_string(index + 1));
      m_slots.push_back(slot);
    }
    ui.Buttons([&] {
      // Stays one button for all three rows, because the limit break is opened for the hero and
      // not for a single slot.
      m_transcendense = ui.Button(Etc("EquipLimitBreakButton"), theme::kInfo)
                            .Name("LimitBreak")
                            .OnClick(this, &CollectionCharacterPopupEquip::OnClickTranscendense)
                            .Holds([&] { m_transcendenseFx = ui.Emoji("✨", 40).Anchor(ui::kTopRight).Hidden(); });
    });
  });
}

// The lock flag has to be set first, since both redraws and the click handler read it. With an
// equipLimitLevel of 3, grades 0 to 2 are locked and grade 3 opens the equipment.
void CollectionCharacterPopupEquip::EquipDataInit(bool levelUp) {
  m_lockActive = std::cmp_less(CharacterPopup->CharLevel, CharacterPopup->CharInfoTable->equipLimitLevel);
  EquipIconInit(levelUp);
  EquipContentInit();
  UpdateTranscendense(levelUp);
}

// Sets each row's button: hidden at the maximum, a note on the needed hero grade while locked,
// otherwise label and cost.
void CollectionCharacterPopupEquip::EquipIconInit(bool levelUp) {
  const tables::EquipmentTable& table = Tables().equipmentTable();
  const CollectionCharacterPopup& popup = *CharacterPopup;
  const int32_t heroPieces = popup.UserCharacterItem ? popup.UserCharacterItem->numPiece : 0;
  for (int32_t index = 0; index < Count(m_slots); ++index) {
    const Slot& slot = m_slots[static_cast<size_t>(index)];
    const tables::EquipmentInfo* info = table.FindEquipInfo(popup.CharId, index + 1);
    const UserEquipPtr record = info ? MyCollection().FindEquipItemWithType(info->id) : nullptr;
    const int32_t grade = record ? record->grade : 0;
    const int32_t maximum = record ? record->maxGrade : kNoMaximum;
    const tables::EquipmentUpgrade* next = info ? table.FindEquipUpgrade(info->id, grade + 1) : nullptr;
    // The slot was stored by the click. On a plain redraw levelUp is false, which also puts out an
    // earlier flash.
    slot.flash->SetActive(levelUp && index == m_equipUpgradeSlot);
    // The maximum comes from the player's record, not from the last row of the table, so a next
    // row can exist although the button is hidden.
    const bool atMax = grade == maximum;
    slot.maxUpgradeActive->SetActive(atMax);
    slot.costActive->SetActive(!atMax);
    slot.buttonText->SetActive(!atMax);
    slot.button->SetActive(!atMax);
    slot.buttonEffect->SetActive(false);
    // Locked equipment has no price yet: the button says what unlocks it instead.
    slot.costIcon->SetActive(!m_lockActive);
    // Dimmed is the starting state for every row; only the affordable case at the end of the loop
    // turns it white.
    slot.button->node()->GetOrAdd<ui::Group>()->SetColor(kNotOwnedColor);
    if (atMax) continue;
    if (m_lockActive) {
      slot.buttonText->SetText(Etc("CollectionButtonTextUnlock"));
      slot.costText->SetText(Etc("CollectionEquipLockDesc", popup.CharInfoTable->equipLimitLevel));
      continue;
    }
    slot.buttonText->SetText(Etc(grade > 0 ? "CollectionButtonTextEpuipUp" : "CollectionButtonTextUnlock"));
    // This is the price in hero pieces. The equipment's own pieces are shown on the progress bar
    // instead.
    slot.costText->SetText(next ? next->heroPieceCount : 0);
    // Both kinds of pieces must suffice. If a step needs 10 equipment pieces and 5 hero pieces,
    // having 12 and 4 leaves the button dim.
    const bool affordable = record && next && record->numPiece >= next->usePiece && heroPieces >= next->heroPieceCount;
    if (!affordable) continue;
    slot.buttonEffect->SetActive(true);
    slot.button->node()->GetOrAdd<ui::Group>()->SetColor(kWhite);
  }
}

// Fills picture, name, progress and description. It works from the same records as EquipIconInit
// but treats a missing one as grade 0 with a maximum of 0.
void CollectionCharacterPopupEquip::EquipContentInit() {
  const tables::EquipmentTable& table = Tables().equipmentTable();
  for (int32_t index = 0; index < Count(m_slots); ++index) {
    const Slot& slot = m_slots[static_cast<size_t>(index)];
    const tables::EquipmentInfo* info = table.FindEquipInfo(CharacterPopup->CharId, index + 1);
    if (!info) continue;
    const UserEquipPtr record = MyCollection().FindEquipItemWithType(info->id);
    slot.lockImage->SetActive(m_lockActive);
    slot.image->SetSprite(SpriteOf(info->collectionAtlasName, info->collectionImageNameAtlas));
    slot.image->SetGrey(m_lockActive ? 1.0f : 0.0f);
    slot.image->SetColor(m_lockActive ? kNotOwnedColor : kWhite);
    const int32_t grade = record ? record->grade : 0;
    const int32_t maximum = record ? record->maxGrade : 0;
    std::string name = EquipText(info->nameAlias);
    if (record && grade != 0) name += Format(" <color=White>Lv.{0}/{1}</color>", grade, maximum);
    slot.name->SetText(name);
    // Grade 0 asks for the row of grade 1, which holds the cost of the first step.
    const tables::EquipmentUpgrade* next = table.FindEquipUpgrade(info->id, grade > 0 ? grade + 1 : 1);
    const int32_t pieces = record ? record->numPiece : 0;
    slot.pieceCount->SetText(
        Format("{0} / {1}", pieces, next ? std::to_string(next->usePiece) : Etc("CollectionLabelTextMax")));
    // 15 pieces of 20 give 0.75. The test for usePiece above 0 prevents a division by zero, and
    // without a next row the bar is empty.
    slot.pieceSlider->SetValue(
        record && next && next->usePiece > 0 ? static_cast<float>(pieces) / static_cast<float>(next->usePiece) : 0.0f);
    // Equipment not yet raised has no current values to compare, so it shows its general
    // description.
    if (grade <= 0) {
      slot.content->SetText(EquipText(info->descAlias));
      continue;
    }
    const tables::EquipmentUpgrade* now = table.FindEquipUpgrade(info->id, grade);
    // The cap keeps the preview within the player's maximum: grade 4 of 5 compares with 5, while 5
    // of 5 compares with itself. If that row is missing, the current one serves for both sides.
    const tables::EquipmentUpgrade* after = table.FindEquipUpgrade(info->id, std::min(grade + 1, maximum));
    if (!now) continue;
    if (!after) after = now;
    // Both texts receive the same four values: current and next effect, then current and next base
    // status. The effect values lose their sign, so -15 is shown as 15.
    const std::string& format = grade == maximum ? now->equipMaxDesc : now->equipDesc;
    slot.content->SetText(Format(EquipText(format), std::abs(now->typeValue1), std::abs(after->typeValue1),
                                 now->baseStatusAdd, after->baseStatusAdd));
  }
}

// The sparkle needs a level-up that leaves all pieces of equipment at the same step; any plain
// redraw hides it again.
void CollectionCharacterPopupEquip::UpdateTranscendense(bool levelUp) {
  const bool shown = MyCollection().CanEquipTranscendense(CharacterPopup->CharId);
  m_transcendense->SetActive(shown);
  m_transcendenseFx->SetActive(shown && levelUp && MyCollection().IsAllSameTranscendenseStep(CharacterPopup->CharId));
}

// Takes a slot counted from 1, as the table does. Locked or unknown equipment is ignored silently,
// while the later refusals each show a message.
void CollectionCharacterPopupEquip::OnClickEquipUpgrade(int32_t slot) {
  const tables::EquipmentTable& table = Tables().equipmentTable();
  const tables::EquipmentInfo* info = table.FindEquipInfo(CharacterPopup->CharId, static_cast<uint32_t>(slot));
  if (m_lockActive || !info) return;
  const UserEquipPtr record = MyCollection().FindEquipItemWithType(info->id);
  if (!record) return ShowRefusal("PopupEquipmentLvupDesc4");
  const tables::EquipmentUpgrade* next = table.FindEquipUpgrade(info->id, record->grade + 1);
  // Comes before the test of the player's own maximum: without a further row the message is that
  // of the final grade, and with one it is that of the present maximum.
  if (!next) return ShowRefusal("EquipmentLimitBreakGradeMax");
  if (record->grade == record->maxGrade) return ShowRefusal("EquipmentBaseGradeMax");
  const int32_t heroPieces = CharacterPopup->UserCharacterItem ? CharacterPopup->UserCharacterItem->numPiece : 0;
  const bool enoughEquipPieces = record->numPiece >= next->usePiece;
  // Three messages tell the shortages apart: Desc1 when only hero pieces are short, Desc3 when
  // both kinds are, and Desc2 below when only equipment pieces are.
  if (heroPieces < next->heroPieceCount) {
    return ShowRefusal(enoughEquipPieces ? "PopupEquipmentLvupDesc1" : "PopupEquipmentLvupDesc3");
  }
  if (!enoughEquipPieces) return ShowRefusal("PopupEquipmentLvupDesc2");
  // Back to counting from 0, for the flash that EquipIconInit shows after the reply.
  m_equipUpgradeSlot = slot - 1;
  Loading::Instance().Show(LoadingType::Data);
  // The same request as for a hero's grade, but with the equipment's id and without an event
  // price.
  GameServer().RequestUpgradeUnit({.itemId = info->id, .checkEvent = false},
                                  {this, &CollectionCharacterPopupEquip::OnEquipUpgrade});
}

// Applies the reply before AfterChange, whose redraw reads the new grade and piece counts from the
// account data.
void CollectionCharacterPopupEquip::OnEquipUpgrade(const Response<protocol::SC_UPGRADE_UNIT>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  UserData().ApplyProtocol(response.reply);
  AfterChange(true);
}

// The page is redrawn whether or not the dialog reports a change, and without the level-up flash.
void CollectionCharacterPopupEquip::OnClickTranscendense() {
  TranscendenceDialog::DoModal(CharacterPopup->CharId, {this, [this](bool /*changed*/) { AfterChange(false); }});
}

// The lobby is refreshed even if the popup has gone. CharInit must come before EquipDataInit,
// which takes the hero's grade and pieces from the popup.
void CollectionCharacterPopupEquip::AfterChange(bool levelUp) {
  RefreshLobby();
  if (!CharacterPopup) return;
  CharacterPopup->CharInit();
  EquipDataInit(levelUp);
}

}  // namespace orvane::lobby
