/*
 * Fills the skill tab and the option tab of the fort popup and handles their purchases. Both find
 * the popup above them in the node tree and read the fort's id, grade and table rows from it, so
 * the popup's BaseInit must have run before a tab is drawn. A purchase starts with a tap that
 * checks the price against the player's data, shows the loading screen and sends a request. The
 * reply handler hides the loading screen, stores the result in the user data and redraws if the
 * tab is still active. Prices, flags and slots kept in fields carry state from the drawing to the
 * tap and on to the reply.
 */
#include <algorithm>
#include <regex>

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/skill_text.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/format.h"
#include "core/text.h"
#include "lobby/collection/fort_popup.h"
#include "lobby/collection/unlock_dialog.h"
#include "lobby/shell/lobby.h"
#include "lobby/shop/shop_common.h"
#include "protocol/records/collection.h"
#include "protocol/records/shop.h"
#include "tables/lobby/base_craft_table.h"
#include "tables/lobby/shop_item_table.h"
#include "tables/match/base_info_table.h"

// The skill tab and the option tab of the fort popup.

namespace orvane::lobby {
namespace {

constexpr int32_t kFortSkillSlots = 3;
constexpr int32_t kFlashedGrades = 3;
constexpr float kSoundDelay = 1.2f;
constexpr float kScrollDelay = 0.1f;
constexpr float kTwoAbilitiesSpacing = 80;
constexpr Color kLockedTint = theme::kMutedColor;

// Walks up the node tree to the popup that holds the tab. The result is dereferenced at once, so a
// tab must sit beneath a popup before this is called.
template <class Owner>
CollectionBasePopup& PopupAbove(const Owner& tab) {
  return *tab.node()->template FindAbove<CollectionBasePopup>();
}

}  // namespace

void CollectionBasePopupSkill::Build(theme::Kit& ui) {
  ui.Root().Name("CollectionBasePopupSkill").Fill();
  ui.Row().Fill().Gap(theme::kGap).AlignItems(ui::Align::Start).Holds([&] {
    SkillScrollView = ui.Scroller([&] {
                          for (BaseSkill& row : BaseSkillList) {
                            ui.Well().Holds([&] {
                              ui.Stack().Holds([&] {
                                row.IconImage = ui.Icon(72);
                                row.LockActive = ui.Emoji("🔒", 36).Anchor(ui::kBottomRight);
                                row.EffectFlashActive = ui.Emoji("✨", 60).Hidden();
                              });
                              ui.Column().Grow().Holds([&] {
                                row.SkillName = ui.Label(theme::Left(theme::kStrong));
                                row.SkillDesc = ui.Label(theme::Left(theme::kSmall)).MaxWidth(760);
                              });
                            });
                          }
                        }).AlignSelf(ui::Align::Stretch);
    ui.Column().Width(520).Gap(12).Holds([&] {
      _upgradeRoot = ui.Panel().Gap(12).Holds([&] {
        BaseAbilityGroup = ui.Column().Holds([&] {
          for (int32_t i = 0; i < kFortSkillSlots; ++i) {
            // The reference holds only until the next emplace_back, which may move the rows, so
            // the row is filled within its own pass. Calling Build twice would add three more
            // rows.
            BaseUpgradeAbility& ability = BaseUpgradeAbilityList.emplace_back();
            ability.root = ui.Row().Gap(10).Holds([&] {
              ability.IconImage = ui.Icon(48);
              ability.AbilityText = ui.Label(theme::Left(theme::kStrong));
            });
          }
        });
        Sale = ui.Label(theme::Colored(theme::kSmall, theme::kOtherColor)).Hidden();
        BaseUpgradeButton = ui.Button("", theme::kAction)
                                .Name("FortUpgrade")
                                .LabelInto(ButtonText)
                                .OnClick(this, &CollectionBasePopupSkill::OnClickLevelUpgrade);
        ButtonCostText = ui.Label(theme::kStrong).Name("FortUpgradeCost");
        BaseUpgradeEffectActive = ui.Emoji("🎉", 80).Hidden();
        BaseCraftUnlockEffectActive = ui.Column().Gap(8).Name("FortCraftUnlock").Hidden().Holds([&] {
          BaseCraftUnlockEffectIcon = ui.Icon(96);
          BaseCraftUnlockEffectText = ui.Label(theme::Colored(theme::kHeading, theme::kActionColor));
        });
      });
      _boostRoot = ui.Panel().Gap(12).Hidden().Holds([&] {
        _boostOn = ui.Tag(Etc("CollectionLabelBoostOn"), theme::kHealthColor).Hidden();
        ui.Row().Gap(10).Holds([&] {
          _boostSkillIcon = ui.Icon(56);
          _boostSkillName = ui.Label(theme::Left(theme::kStrong));
        });
        _boostSkillDesc = ui.Label(theme::kSmall).MaxWidth(460);
        _boostButtonRoot = ui.Column().Gap(8).Holds([&] {
          _boostButton = ui.Button(Etc("CollectionButtonBoost"), theme::kGain)
                             .Name("FortBoost")
                             .OnClick(this, &CollectionBasePopupSkill::OnClickBaseBoost);
          _boostPrice = ui.Label(theme::kStrong).Name("FortBoostPrice");
        });
        _boostTimeRoot = ui.Row().Hidden().Holds([&] {
          ui.Emoji("⏳", 30);
          _boostTime = ui.Label(theme::kStrong).Name("FortBoostTime");
        });
        _boostBuyEffect = ui.Emoji("🔥", 70).Hidden();
      });
    });
  });
}

CollectionBasePopup& CollectionBasePopupSkill::BasePopup() const { return PopupAbove(*this); }

void CollectionBasePopupSkill::OnDisabled() { BaseUpgradeEffectActive->SetActive(false); }

// Redraws the whole tab from the popup's fields. The upgrade panel and the boost panel exclude
// each other: the first needs a next grade, the second needs that there is none.
void CollectionBasePopupSkill::BaseSkillInit(bool levelUp) {
  BaseUpgradeEffectActive->SetActive(false);
  BaseSkillIcon(BasePopup().BaseLevel, levelUp);
  UpdateUpgrade();
  UpdateBoost();
}

void CollectionBasePopupSkill::BaseSkillIcon(int32_t baseLevel, bool /*levelUp*/) {
  StartRoutine(ScrollSkillsToTop());
  const tables::BaseInfo* info = BasePopup().BaseInfoTable;
  if (!info) return;
  const std::string* icons[] = {&info->iconFile, &info->iconFileSlot2, &info->iconFileSlot3};
  const std::string* titles[] = {&info->skill1title, &info->skill2title, &info->skill3title};
  for (int32_t i = 0; i < kFortSkillSlots; ++i) {
    BaseSkill& row = BaseSkillList.at(static_cast<size_t>(i));
    // One skill opens per grade: at grade 2 the indexes 0 and 1 are open and index 2 stays locked
    // and grey.
    const bool unlocked = i < baseLevel;
    row.LockActive->SetActive(!unlocked);
    row.IconImage->SetSprite(SpriteOf(info->iconAtlasName, *icons[i]));
    row.IconImage->SetGrey(unlocked ? 0 : 1);
    row.EffectFlashActive->SetActive(false);
    row.SkillName->SetText(BaseText(*titles[i]));
    std::string desc = i == 0 ? ParseTagInBaseSkillSlot1Desc(*info, baseLevel, true, false)
                              : ParseTagInBaseSkillSlot2Or3Desc(*info, baseLevel, i + 1, true);
    const tables::BaseUpgrade* current = Tables().baseInfoTable().FindUpgradeCost(info->id, baseLevel);
    // At the last grade the third skill gets an extra text, formatted with the parts of
    // prisonDices. std::cmp_equal compares the two integers by value even if one is unsigned.
    if (i == 2 && std::cmp_equal(info->maxLevel, baseLevel) && current) {
      std::vector<FormatArg> dice;
      for (const std::string_view value : Split(current->prisonDices, ",;")) dice.emplace_back(value);
      desc += FormatList(BaseText("BaseInfoJailGrade4DescAdd"), dice);
    }
    row.SkillDesc->SetText(desc);
  }
}

// The rows are drawn by the next layout; only then does the scroll view know how long they are.
Routine CollectionBasePopupSkill::ScrollSkillsToTop() {
  co_await Seconds(kScrollDelay);
  SkillScrollView->ScrollToStart();
}

void CollectionBasePopupSkill::UpdateUpgrade() {
  const CollectionBasePopup& popup = BasePopup();
  const tables::BaseUpgrade* next = popup.NextBaseUpgradeTable;
  _upgradeRoot->SetActive(next != nullptr);
  if (!next) return;
  BaseAbilityIcon(popup.BaseLevel);
  const int32_t pieces = popup.UserBaseItem ? popup.UserBaseItem->numPiece : 0;
  TintControl(*BaseUpgradeButton, pieces >= next->usePiece ? kWhite : kLockedTint);
  ButtonText->SetText(Etc(popup.BaseLevel >= 1 ? "CollectionLabelTextUpgrade" : "CollectionButtonTextUnlock"));
  // A price of 1000 cut to 800 sets _isDiscount, puts 800 on the cost label and shows 1000 in
  // Sale. With no discount both prices are equal and Sale is hidden.
  _discountPrice = UserData().UserEventDiscount.GetDiscountPrice(protocol::EventDiscountType::UnitUpgrade, popup.BaseId,
                                                                 next->priceGold);
  _isDiscount = _discountPrice != next->priceGold;
  ButtonCostText->SetText(Format("🪙 {0}", _discountPrice));
  Sale->SetActive(_isDiscount);
  Sale->SetText(std::to_string(next->priceGold));
}

// Lists what the next grade brings, one row per gain. It reads the next row without a test, so
// UpdateUpgrade calls it only after finding one.
void CollectionBasePopupSkill::BaseAbilityIcon(int32_t baseLevel) {
  const CollectionBasePopup& popup = BasePopup();
  const tables::BaseUpgrade* current = Tables().baseInfoTable().FindUpgradeCost(popup.BaseId, baseLevel);
  const tables::BaseUpgrade* next = popup.NextBaseUpgradeTable;
  std::vector<int32_t> slots;
  for (int32_t slot = 1; slot <= kFortSkillSlots; ++slot) {
    const int32_t nextLevel = next->GetBaseSkillLevel(slot);
    // A slot is listed when its level rises. Levels 1, 1, 0 going to 2, 1, 1 give slots 1 and 3.
    // Without a row for the current grade, any slot that has a level in the next one counts as a
    // gain.
    if ((!current && nextLevel > 0) || (current && current->GetBaseSkillLevel(slot) < nextLevel)) slots.push_back(slot);
  }
  size_t row = 0;
  for (; row < BaseUpgradeAbilityList.size() && row < slots.size(); ++row) {
    BaseUpgradeAbility& ability = BaseUpgradeAbilityList[row];
    const int32_t slot = slots[row];
    ability.root->SetActive(true);
    ability.IconImage->SetSprite(
        SpriteOf(popup.BaseInfoTable->iconAtlasName, popup.BaseInfoTable->GetIconNameWithSlotNumber(slot)));
    // A skill that already has a level is raised, one at level 0 is opened: in that example slot 1
    // is raised and slot 3 opened.
    const bool raises = current && current->GetBaseSkillLevel(slot) != 0;
    ability.AbilityText->SetText(Etc(raises ? "CollectionLabelTextSkillUp" : "CollectionLabelTextSkillOpen"));
  }
  for (size_t rest = row; rest < BaseUpgradeAbilityList.size(); ++rest)
    BaseUpgradeAbilityList[rest].root->SetActive(false);
  // If the next grade also opens the workshop or market, the first free row says so; it needs one
  // of the three rows left over by the skills.
  if (row < BaseUpgradeAbilityList.size() && next->grade == popup.BaseInfoTable->baseCraftStartLevel) {
    const bool market = popup.BaseCraftTable && popup.BaseCraftTable->type == tables::BaseCraftTable::Type::Market;
    BaseUpgradeAbility& ability = BaseUpgradeAbilityList[row];
    ability.root->SetActive(true);
    ability.IconImage->SetSprite(SpriteOf("UpgradeIcon", market ? "Market" : "craft"));
    ability.AbilityText->SetText(Etc(market ? "CollectionLabelTextMarketUnlock" : "CollectionLabelTextCraftUnlock"));
    // The unlock effect gets its icon and text here, one grade ahead. Once the upgrade is done
    // this method already describes the grade after it, so this branch is not taken and the effect
    // keeps what was set before.
    BaseCraftUnlockEffectIcon->SetSprite(ability.IconImage->sprite());
    BaseCraftUnlockEffectText->SetText(ability.AbilityText->text());
  }
  const auto shown = std::ranges::count_if(
      BaseUpgradeAbilityList, [](const BaseUpgradeAbility& ability) { return ability.root->activeSelf(); });
  // Two rows are set 80 apart; one or three rows get no gap.
  const float spacing = shown == 2 ? kTwoAbilitiesSpacing : 0;
  BaseAbilityGroup->EditRules().gap = {spacing, spacing};
}

void CollectionBasePopupSkill::OnClickLevelUpgrade() {
  const CollectionBasePopup& popup = BasePopup();
  if (!popup.NextBaseUpgradeTable) return;
  // The price compared here is the one last drawn on the button, discount included.
  if (UserData().moneyData.gold < _discountPrice) {
    MessageDialog::DoModal(Etc("popupBoxBuyGold"), "", BtnType::OkCancel, {this, [this] {
                                                                             OpenShopResources();
                                                                             BasePopup().Close();
                                                                           }});
    return;
  }
  // Taken before the request, because the reply raises BaseLevel. Going from grade 1 to 2 gives
  // index 1, the second skill, which is the one that grade opens.
  m_levelUpSkillSlot = popup.BaseLevel % kFortSkillSlots;
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestUpgradeUnit({.itemId = popup.BaseId, .checkEvent = _isDiscount},
                                  {this, &CollectionBasePopupSkill::OnBaseUpgrade});
}

void CollectionBasePopupSkill::OnBaseUpgrade(const Response<protocol::SC_UPGRADE_UNIT>& response) {
  // Hidden before the result is tested, so a failed request does not leave the loading screen up.
  Loading::Instance().Hide();
  if (!response.ok()) return;
  // The data is applied even if the tab is closed by now; the drawing further down waits for the
  // active test.
  UserData().ApplyProtocol(response.reply);
  UserData().moneyData.gold = response.reply.coin;
  if (Lobby* lobby = Lobby::Current()) {
    lobby->NoticeUIInit();
    lobby->RefreshViewModel();
  }
  if (!active()) return;
  CollectionBasePopup& popup = BasePopup();
  // The popup goes first: BaseSkillInit reads the grade and the next row that BaseInit renews.
  popup.BaseInit();
  BaseSkillInit(true);
  const int32_t grade = response.reply.updatedUnit.grade;
  // Grade 1 is the first unlock: it gets a dialog of its own and none of the effects below.
  if (grade == 1) {
    UnlockDialog::DoModal(response.reply);
    return;
  }
  BaseUpgradeEffect(grade);
  // When this grade opens the workshop or market, the popup's routine takes over: it switches the
  // upgrade effect off again and in the end moves on to the workshop or market tab.
  if (popup.BaseInfoTable && grade == popup.BaseInfoTable->baseCraftStartLevel) {
    popup.BaseCraftUnlockEffect(BaseUpgradeEffectActive, BaseCraftUnlockEffectActive);
  }
}

// Must follow BaseSkillInit, which clears the effect and the flashes that are set here.
void CollectionBasePopupSkill::BaseUpgradeEffect(int32_t level) {
  if (level < 2) return;
  BaseUpgradeEffectActive->SetActive(false);
  BaseUpgradeEffectActive->SetActive(true);
  BasePopup().OnSoundPlay(kSoundDelay, CollectionBasePopup::kGradeUpFanfare);
  BasePopup().OnSoundPlay(kSoundDelay, CollectionBasePopup::kGradeUpChime);
  // The three skills are all open by grade 3, so later grades flash no row.
  if (level > kFlashedGrades) return;
  BaseSkillList.at(static_cast<size_t>(m_levelUpSkillSlot)).EffectFlashActive->SetActive(true);
}

void CollectionBasePopupSkill::UpdateBoost() {
  // Stops a countdown from an earlier call, so that two routines do not write to the same label at
  // once.
  StopRoutines("BoostTime");
  const CollectionBasePopup& popup = BasePopup();
  const auto buff = UserData().userEvent.GetBaseBoostBuff(popup.BaseId);
  _boostOn->SetActive(buff.has_value());
  _boostBuyEffect->SetActive(false);
  if (popup.NextBaseUpgradeTable || !popup.BaseInfoTable) return _boostRoot->SetActive(false);
  _boostRoot->SetActive(true);
  _boostSkillIcon->SetSprite(SpriteOf(popup.BaseInfoTable->iconAtlasName, popup.BaseInfoTable->iconFile));
  _boostSkillName->SetText(BaseText(popup.BaseInfoTable->skill1title));
  _boostSkillDesc->SetText(ParseTagInBaseSkillBoost(*popup.BaseInfoTable, true));
  _boostButtonRoot->SetActive(!buff);
  _boostTimeRoot->SetActive(buff.has_value());
  if (buff) {
    StartRoutine(BoostTime(buff->EndTime), "BoostTime");
    return;
  }
  const tables::ShopList* row = Tables().shopItemTable().FindItem(popup.BaseInfoTable->boostShopId);
  _boostButtonRoot->SetActive(row != nullptr);
  if (!row) return;
  const int64_t price = WholePrice(row->price);
  const int32_t pieces = popup.UserBaseItem ? popup.UserBaseItem->numPiece : 0;
  _boostPrice->SetText(Format("🧩 {0}", price));
  // Too few pieces: the boost still answers a tap, with the reason, but does not look buyable.
  const bool lacking = pieces < price;
  TintControl(*_boostButton, lacking ? kLockedTint : kWhite);
  _boostPrice->SetColor(lacking ? kLockedTint : theme::kTextColor);
}

// Shows the time left once a second until GetRemainTimeText gives an empty string, then lets
// UpdateBoost decide what the panel shows. If the buff is gone from the user data by then, the
// button comes back.
Routine CollectionBasePopupSkill::BoostTime(int64_t endTime) {
  for (std::string left; !(left = GetRemainTimeText(endTime, 1)).empty();) {
    _boostTime->SetText(left);
    co_await Seconds(1);
  }
  UpdateBoost();
}

// Looks up the shop row and the pieces afresh; with a price of 50 and 49 pieces the player gets
// the message and no request goes out.
void CollectionBasePopupSkill::OnClickBaseBoost() {
  const CollectionBasePopup& popup = BasePopup();
  const tables::ShopList* row =
      popup.BaseInfoTable ? Tables().shopItemTable().FindItem(popup.BaseInfoTable->boostShopId) : nullptr;
  if (!row) return;
  const int32_t pieces = popup.UserBaseItem ? popup.UserBaseItem->numPiece : 0;
  if (pieces < WholePrice(row->price)) {
    MessageDialog::DoModal(Etc("PopupBaseCraftSkillupPieceDesc"), "");
    return;
  }
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestItemBuy({.shopId = row->shopId, .applySale = UserData().userEvent.SaleItemCheck(row->shopId)},
                              {this, &CollectionBasePopupSkill::OnReceiveBuy});
}

void CollectionBasePopupSkill::OnReceiveBuy(const Response<protocol::SC_SHOP_BUY_ITEM>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  const protocol::SC_SHOP_BUY_ITEM& reply = response.reply;
  UserData().moneyData.ApplyData(reply.coin, reply.cash);
  // The purchase and its buffs go into userEvent before UpdateBoost asks it for the running buff.
  UserData().userEvent.ApplyProtocol(reply.buyInfo);
  UserData().userEvent.ApplyProtocol(reply.buyBuffList);
  if (Lobby* lobby = Lobby::Current()) lobby->NoticeUIInit();
  if (!active()) return;
  CollectionBasePopup& popup = BasePopup();
  popup.BaseInit();
  UpdateBoost();
  // Turned on last, because UpdateBoost switches this effect off.
  _boostBuyEffect->SetActive(true);
  popup.BaseNoticeDefine();
}

void CollectionBasePopupCraftUpgrade::Build(theme::Kit& ui) {
  ui.Root().Name("CollectionBasePopupCraftUpgrade").Fill();
  ui.Column().Fill().Gap(12).Holds([&] {
    for (size_t slot = 0; slot < m_buttons.size(); ++slot) {
      BaseCraftUpgradeButton& row = m_buttons[slot];
      ui.Well().Holds([&] {
        ui.Stack().Holds([&] {
          row.CraftIconImage = ui.Icon(72);
          row.LevelUpEffectActive = ui.Emoji("✨", 60).Hidden();
        });
        ui.Column().Grow().Holds([&] {
          row.CraftNameText = ui.Label(theme::Left(theme::kStrong));
          row.CraftDescText = ui.Label(theme::Left(theme::kSmall)).MaxWidth(900);
        });
        row.CostActive = ui.Row().Gap(6).Holds([&] {
          ui.Emoji("🧩", 30);
          row.CraftCostText = ui.Label(theme::kStrong);
        });
        row.MaxLevelTextActive = ui.Tag(Etc("CollectionLabelTextMax")).Hidden();
        row.UpgradeButton = ui.Button("", theme::kGain)
                                .Name("FortOption" + std::to_string(slot))
                                .LabelInto(row.UpgradeButtonText)
                                .OnClick(this, [this, slot] { OnClickCraftUpgrade(static_cast<int32_t>(slot)); });
      });
    }
  });
}

CollectionBasePopup& CollectionBasePopupCraftUpgrade::BasePopup() const { return PopupAbove(*this); }

// Takes over the fort's id, its craft row and whether the workshop is still locked. The redraw
// after an upgrade relies on these copies, so this has to run first. A fort without an info row
// counts as locked.
void CollectionBasePopupCraftUpgrade::BaseCraftUpgradeInit() {
  const CollectionBasePopup& popup = BasePopup();
  m_baseId = popup.BaseId;
  m_baseCraftTable = Tables().baseCraftTable().FindBaseCraft(m_baseId);
  m_lockActive = !popup.BaseInfoTable || popup.BaseLevel < popup.BaseInfoTable->baseCraftStartLevel;
  BaseCraftUpgradeDataInit(false);
}

// Swaps the tags min, max and bonusRate for the row's numbers in yellow. With min 5 and max 9, a
// text made of the min tag, a dash and the max tag reads 5-9, both numbers coloured. A tag with
// another name is replaced by an empty value, so the texts may use only these three.
std::string CollectionBasePopupCraftUpgrade::TextKey(std::string_view key, const tables::BaseCraftOption* row) {
  std::string text = BaseText(key);
  if (!row) return text;
  // The lazy match ends at the first closing bracket, so two tags in one line are found apart;
  // static compiles the pattern once.
  static const std::regex tag("<(.*?)>");
  std::string filled;
  auto last = text.cbegin();
  for (std::sregex_iterator it(text.begin(), text.end(), tag), end; it != end; ++it) {
    filled.append(last, text.cbegin() + it->position());
    const std::string name = (*it)[1];
    std::string value;
    if (name == "min") value = std::to_string(row->min);
    if (name == "max") value = std::to_string(row->max);
    if (name == "bonusRate") value = std::to_string(row->bonusRate);
    filled += "<color=yellow>" + value + "</color>";
    last = text.cbegin() + it->position() + it->length();
  }
  return filled.append(last, text.cend());
}

std::string CollectionBasePopupCraftUpgrade::UpgradeTableText(const tables::BaseCraftOption* now,
                                                              const tables::BaseCraftOption* next, int32_t slot) const {
  if (!m_baseCraftTable || slot < 0 || slot >= kFortSkillSlots) return {};
  const tables::BaseCraft& craft = *m_baseCraftTable;
  const std::string* falseDesc[] = {&craft.option1FalseDesc, &craft.option2FalseDesc, &craft.option3FalseDesc};
  const std::string* desc[] = {&craft.option1Desc, &craft.option2Desc, &craft.option3Desc};
  const std::string* nextDesc[] = {&craft.option1NextDesc, &craft.option2NextDesc, &craft.option3NextDesc};
  // No row for the current level means the option is not open yet; no next row means it is at its
  // last level. In between, the text shows what the option gives now and, on a second line, what
  // the next level gives.
  if (!now) return TextKey(*falseDesc[slot], nullptr);
  if (!next) return TextKey(*desc[slot], now);
  return TextKey(*desc[slot], now) + "\n" + TextKey(*nextDesc[slot], next);
}

void CollectionBasePopupCraftUpgrade::BaseCraftUpgradeDataInit(bool levelUp) {
  const UserCraftDataPtr craft = MyCollection().FindCraftItemWithType(m_baseId);
  if (!craft || !m_baseCraftTable) return;
  const tables::BaseCraft& table = *m_baseCraftTable;
  const std::array options{table.option1, table.option2, table.option3};
  const std::string* names[] = {&table.option1Name, &table.option2Name, &table.option3Name};
  const std::string* icons[] = {&table.option1Icon, &table.option2Icon, &table.option3Icon};
  const UserBaseItemPtr fort = MyCollection().FindBaseItemWithID(m_baseId);
  const int32_t pieces = fort ? fort->numPiece : 0;
  for (int32_t i = 0; i < kFortSkillSlots; ++i) {
    BaseCraftUpgradeButton& row = m_buttons.at(static_cast<size_t>(i));
    const int32_t level = ValueAt(craft->upgradeLevelList, i);
    // At level 1, now is the row of level 1 and next that of level 2. Either may be null, and the
    // rest of the loop reads the option's state from that.
    const tables::BaseCraftOption* now = Tables().baseCraftTable().FindCraftOption(options.at(i), level);
    const tables::BaseCraftOption* next = Tables().baseCraftTable().FindCraftOption(options.at(i), level + 1);
    row.LevelUpEffectActive->SetActive(false);
    // Cleared above for every row, so the sparkle appears only on the option just raised.
    if (levelUp && i == m_upgradeSlot) row.LevelUpEffectActive->SetActive(true);
    std::string name = BaseText(*names[i]);
    if (now) name += Format(" <color=white>Lv.{0}</color>", now->level);
    row.CraftNameText->SetText(name);
    row.CraftDescText->SetText(UpgradeTableText(now, next, i));
    row.CraftIconImage->SetSprite(SpriteOf(table.IconAtlasName, *icons[i]));
    row.CraftIconImage->SetGrey(now ? 0 : 1);
    row.CostActive->SetActive(next != nullptr);
    row.MaxLevelTextActive->SetActive(next == nullptr);
    row.UpgradeButton->SetActive(next != nullptr);
    // Kept for the tap: 30 pieces against a price of 25 pass, 24 do not, and a locked workshop or
    // a last level gives false whatever the count.
    row.isAffordable = next && !m_lockActive && pieces >= next->upgradePiece;
    if (!next) continue;
    row.CraftCostText->SetText(m_lockActive ? Etc("UiCraftSkillUnlockDesc") : std::to_string(next->upgradePiece));
    row.UpgradeButtonText->SetText(Etc(now ? "CollectionButtonTextUpgrade" : "CollectionButtonTextUnlock"));
    TintControl(*row.UpgradeButton, row.isAffordable ? kWhite : kLockedTint);
  }
}

void CollectionBasePopupCraftUpgrade::OnClickCraftUpgrade(int32_t idx) {
  if (m_lockActive || idx < 0 || idx >= kFortSkillSlots) return;
  const BaseCraftUpgradeButton& row = m_buttons.at(static_cast<size_t>(idx));
  // The cost is hidden at the last level, so this stops a tap when there is nothing left to buy.
  if (!row.CostActive->activeSelf()) return;
  if (!row.isAffordable) {
    MessageDialog::DoModal(Etc("PopupBaseCraftSkillupPieceDesc"), "");
    return;
  }
  // Remembered for the redraw after the reply, which flashes this row.
  m_upgradeSlot = idx;
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestCraftUpgrade({.itemId = m_baseId, .optionIndex = static_cast<uint8_t>(idx)},
                                   {this, &CollectionBasePopupCraftUpgrade::OnBaseUpgrade});
}

void CollectionBasePopupCraftUpgrade::OnBaseUpgrade(const Response<protocol::SC_UPGRADE_UNIT_OPTION>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  // Applied even if the tab has closed; the redraw below needs it, as it reads the level and the
  // pieces from the collection.
  MyCollection().ApplyProtocol(response.reply);
  if (!active()) return;
  BaseCraftUpgradeDataInit(true);
  BasePopup().BaseNoticeDefine();
  BasePopup().BasePieceRedefine();
}

}  // namespace orvane::lobby
