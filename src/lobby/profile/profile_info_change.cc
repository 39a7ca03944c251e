/*
 * Runs the profile dialog, a row of five tabs over as many stacked pages, of which one is shown at
 * a time. DoModal sets the hero, the tab and the balances before the dialog appears; switching a
 * page on makes it load its own list or price. Picture and title cells hand their taps up to their
 * page, which asks the server and writes the reply to the account before it refreshes the list, so
 * the marks follow the account. A nickname change ends by closing the dialog, and hiding it
 * publishes an event that the profile may have changed.
 */
#include "lobby/profile/profile_info_change.h"

#include <utf8.h>

#include "client/account/account_sprites.h"
#include "client/account/account_texts.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "lobby/profile/profile_ui.h"
#include "lobby/shell/lobby.h"
#include "lobby/shop/shop_common.h"
#include "protocol/nickname_texts.h"
#include "tables/const_data_table.h"
#include "tables/data_table.h"
#include "tables/lobby/player_info_table.h"

namespace orvane::lobby {
namespace {

// Positions in _tabBtn, _tabNotice, m_pages and kInfoTabKeys. Build fills the first two from the
// keys and the pages in the order of its Embed calls, so moving a tab means changing the keys, the
// Embed calls and these numbers together.
constexpr int32_t kIconTab = 0;
constexpr int32_t kTitleTab = 2;
constexpr size_t kNicknameUnits = 12;
constexpr size_t kNicknameBytes = 50;
// Checked on saving and not in IsNicknameText, which also judges half-typed text and would
// otherwise refuse the first character.
constexpr size_t kShortestNickname = 2;
// The value of NameChangeFlag at which a change costs gems; any other value makes it free.
constexpr uint8_t kPaidNameChange = 2;
constexpr Color kSelectedTabText = theme::kActionColor;
constexpr Color kOtherTabText = theme::kMutedColor;
constexpr const char* kInfoTabKeys[ProfileInfoChange::kTabCount] = {
    "ProfileTabIcon", "ProfileTabNickname", "ProfileTabTitle", "ProfileTabEmoticon", "ProfileTabDiceSkin"};

// Counts a character above U+FFFF as 2 and any other as 1, so "a😀" is 3 units though it is 5
// bytes. The decoding is unchecked, so the text must already be valid UTF-8.
size_t Utf16Units(std::string_view text) {
  size_t units = 0;
  for (auto it = text.begin(); it != text.end();) units += utf8::unchecked::next(it) > 0xFFFF ? 2 : 1;
  return units;
}

int32_t NicknameCost() {
  return Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::NICKNAME_CHANGE_COST);
}

/// The owned icons or titles in the order of the account.
const std::vector<uint32_t>& Owned(bool titles) {
  const UserQuestList& quests = UserData().questListData;
  return titles ? quests.FindAllTitle() : quests.FindAllIcon();
}

}  // namespace

bool IsNicknameText(std::string_view text) {
  // Validity comes first because the steps below decode without checks. An empty text passes;
  // thirteen letters fail with 13 units against 12.
  if (!utf8::is_valid(text.begin(), text.end())) return false;
  if (Utf16Units(text) > kNicknameUnits || text.size() > kNicknameBytes) return false;
  for (auto it = text.begin(); it != text.end();) {
    if (!protocol::IsNicknameCharacter(utf8::unchecked::next(it))) return false;
  }
  return true;
}

// The dialog.

ProfileInfoChange* ProfileInfoChange::DoModal(int32_t tabNum, uint32_t characterID) {
  auto& dialog = Create<ProfileInfoChange>();
  dialog.SetInit(tabNum, characterID);
  dialog.Show();
  return &dialog;
}

void ProfileInfoChange::Build(theme::Kit& ui) {
  ui.Dialog(Etc("ProfileInfoTitle"), {this, &ProfileInfoChange::Close},
            [&] {
              ui.Row().Gap(theme::kGap).Holds([&] {
                ui.TabBar([&] {
                  for (int32_t index = 0; index < kTabCount; ++index) {
                    ui::Item tab = ui.Tab(Etc(kInfoTabKeys[index])).Name(kInfoTabKeys[index]).Into(_tabBtn);
                    tab.Holds([&] { ui.Badge().Hidden().Into(_tabNotice); });
                    tab.OnChanged(this, [this, index](bool on) {
                      if (on) ClickTab(index);
                    });
                  }
                });
                ui.Spacer();
                _golds = ui.CurrencyPill(SpriteOf("Reward", "icon_gold"));
                _gems = ui.CurrencyPill(SpriteOf("Reward", "icon_gem"));
              });
              // The line that nothing is owned yet stands over its empty page, so that the dialog keeps one height.
              ui.Stack().Height(700).Holds([&] {
                IconTitleGetText = ui.Label(theme::kBody).Anchor(ui::kTop).Hidden();
                ui.Embed<ProfileIconChange>(*this).Into(m_pages);
                ui.Embed<ProfileNickNameChange>(*this).Into(m_pages).Hidden();
                ui.Embed<ProfileTitleChange>(*this).Into(m_pages).Hidden();
                ui.Embed<ProfileCosmeticChange>(*this, ProfileCosmeticChange::Kind::Emoticon).Into(m_pages).Hidden();
                ui.Embed<ProfileCosmeticChange>(*this, ProfileCosmeticChange::Kind::DiceSkin).Into(m_pages).Hidden();
              });
            })
      .Width(1500)
      .Name("ProfileInfoChange");
}

void ProfileInfoChange::SetInit(int32_t tabNum, uint32_t characterID) {
  // Set before ClickTab, because the cosmetic cells read it as soon as their page is filled.
  CharacterID = characterID;
  IconTitleGetText->SetActive(false);
  NoticeTab();
  // The template opens on its first tab; another one is switched to.
  tabNumber = 0;
  _tabBtn.at(0)->SetOn(true, ui::Notify::No);
  ClickTab(tabNum);
  UpdateMoneyData();
}

// Only icons and titles have a badge to light. Their pages call this again right after
// RemoveTitleData, so that the badge follows the new count.
void ProfileInfoChange::NoticeTab() {
  const UserQuestList& quests = UserData().questListData;
  _tabNotice.at(kIconTab)->SetActive(quests.TitleIconCount(false) > 0);
  _tabNotice.at(kTitleTab)->SetActive(quests.TitleIconCount(true) > 0);
}

void ProfileInfoChange::ClickTab(int32_t num) {
  if (num < 0 || num >= kTabCount) return;
  // Settled before the early return below, so that the line for an empty page is right even when
  // the tab is already open, as in SetInit with tab 0.
  IconTitleGetText->SetActive(false);
  if ((num == kIconTab || num == kTitleTab) && Owned(num == kTitleTab).empty()) {
    IconTitleGetText->SetActive(true);
    IconTitleGetText->SetText(Etc(num == kTitleTab ? "MainMenuProfileTitleNone" : "MainMenuProfileIconNone"));
  }
  if (num == tabNumber && m_pages.at(static_cast<size_t>(num))->activeSelf()) return;
  tabNumber = num;
  for (int32_t tab = 0; tab < kTabCount; ++tab) {
    const bool chosen = tab == num;
    m_pages.at(static_cast<size_t>(tab))->SetActive(chosen);
    if (Ref<ui::Label> label = _tabBtn.at(static_cast<size_t>(tab))->node()->FindBelow<ui::Label>()) {
      label->SetColor(chosen ? kSelectedTabText : kOtherTabText);
    }
    // Needed when the call comes from SetInit rather than from a tap; without a notice, as the
    // tab's handler would call back into ClickTab.
    if (chosen) _tabBtn.at(static_cast<size_t>(tab))->SetOn(true, ui::Notify::No);
  }
}

// The amounts are copied, so whoever changes the balance while the dialog stays open must call
// this, as OnBought does for cosmetics.
void ProfileInfoChange::UpdateMoneyData() {
  _golds->Set(UserData().moneyData.gold);
  _gems->Set(UserData().moneyData.gems);
}

bool ProfileInfoChange::BackKeyAction() {
  EventAggregator::Publish(::orvane::events::UpdateProfile{});
  return false;
}

void ProfileInfoChange::OnHide() { EventAggregator::Publish(::orvane::events::UpdateProfile{}); }

void ProfileInfoChange::SendToShop() {
  Close();
  EventAggregator::Publish(events::ProfileDialogClose{});
  OpenShopResources();
}

// The icons.

void ProfileIconChange::Build(theme::Kit& ui, ProfileInfoChange& dialog) {
  m_dialog = &dialog;
  ui.Root().Name("ProfileIcons").Fill();
  m_list = ui.Rows(FindTemplate(ProfileIcon::kPath)).Name("IconList").Fill();
  // Seven cells of 170 take 1190 of the dialog's width of 1500, which leaves 310 for the gaps and
  // margins.
  m_list->lanes = 7;
  m_list->gap = {theme::kGap, theme::kGap};
}

void ProfileIconChange::OnEnabled() {
  UserData().questListData.RemoveTitleData(false);
  if (m_dialog) m_dialog->NoticeTab();
  m_list->SetCount(Count(Owned(false)));
  m_list->Refill();
}

void ProfileIconChange::OnSelect(uint32_t iconId) {
  // An id of 0 or the picture already worn sends nothing; unlike a title, a picture can only be
  // swapped, not taken off.
  if (iconId == 0 || iconId == MyAccount().titleIcon) return;
  Loading::Instance().Show(LoadingType::Data);
  // Pictures and titles share this request and its reply type; only the callback decides which
  // account field the answer goes to.
  GameServer().RequestUpdatePlayerTitle({iconId}, {this, &ProfileIconChange::OnIconSelected});
}

void ProfileIconChange::OnIconSelected(const Response<protocol::SC_PLAYER_TITLESELECT>& response) {
  Loading::Instance().Hide();
  if (!response.ok() || response.reply.titleId == 0) return;
  MyAccount().titleIcon = response.reply.titleId;
  if (m_list) m_list->Refresh();
}

void ProfileIcon::Build(theme::Kit& ui) {
  ui.Root().Name("ProfileIcon").Size(170, 170);
  ui.Panel(theme::kWell).Fill().OnClick(this, &ProfileIcon::OnSelect).Holds([&] {
    _iconImage = ui.Image().Size(140);
    _equipObj = ui.Emoji("✅", 44).Anchor(ui::kTopRight, -4, -4).Hidden();
  });
}

void ProfileIcon::SetItem(int index) {
  m_iconId = UserData().questListData.FindIcon(index);
  // The test for 0 keeps a cell without an icon from being marked when the account has none
  // either.
  _equipObj->SetActive(m_iconId != 0 && m_iconId == MyAccount().titleIcon);
  node()->name = "Icon" + std::to_string(m_iconId);
  if (m_iconId != 0) _iconImage->SetSprite(GetProfileIconSprite(m_iconId));
}

void ProfileIcon::OnSelect() {
  if (auto* page = node()->FindAbove<ProfileIconChange>()) page->OnSelect(m_iconId);
}

// The titles.

void ProfileTitleCategory::Build(theme::Kit& ui) {
  ui.Root().Name("ProfileTitleCategory").Height(70);
  ui.Localized(theme::Left(theme::kHeading), "ProfileTitleHeading").Fill();
}

void ProfileTitleItem::Build(theme::Kit& ui) {
  ui.Root().Name("ProfileTitleItem").Height(110);
  ui.Well([&] {
      ui.Column().Grow().Gap(4).Holds([&] {
        ui.Row().Gap(8).Holds([&] {
          _titleName = ui.Label(theme::Left(theme::kHeading)).OneLine();
          _titleEffect = ui.Emoji("✨", 34).Hidden();
        });
        _titleDesc = ui.Label(theme::Left(theme::kSmall));
      });
      _equipObj = ui.Emoji("✅", 50).Hidden();
    })
      .Fill()
      .OnClick(this, &ProfileTitleItem::OnSelect);
}

void ProfileTitleItem::SetItem(int index) {
  // Row 0 is the heading, so row 1 is the first title, at 0 in the list.
  m_titleId = UserData().questListData.FindTitle(index - 1);
  node()->name = "Title" + std::to_string(m_titleId);
  _equipObj->SetActive(m_titleId != 0 && m_titleId == MyAccount().titleId);
  if (m_titleId == 0) return;
  _titleName->SetText(GetPlayerTitleText(m_titleId));
  _titleDesc->SetText(GetPlayerTitleDesc(m_titleId));
  _titleEffect->SetActive(Tables().playerInfoTable().FindTitleEffectActive(m_titleId) != 0);
}

void ProfileTitleItem::OnSelect() {
  if (auto* page = node()->FindAbove<ProfileTitleChange>()) page->OnSelect(m_titleId);
}

void ProfileTitleChange::Build(theme::Kit& ui, ProfileInfoChange& dialog) {
  m_dialog = &dialog;
  ui.Root().Name("ProfileTitles").Fill();
  m_list = ui.Rows().Name("TitleList").Fill();
  m_list->gap = {0, 10};
  m_list->getCell = {
      this, [this](int index) {
        return m_list->TakeCell(FindTemplate(index == 0 ? ProfileTitleCategory::kPath : ProfileTitleItem::kPath));
      }};
}

void ProfileTitleChange::OnEnabled() {
  UserData().questListData.RemoveTitleData(true);
  if (m_dialog) m_dialog->NoticeTab();
  const int owned = Count(Owned(true));
  // One row more than the titles, for the heading: three titles give 4 rows. None give 0 rows, so
  // that the heading does not stand alone under the dialog's empty line.
  m_list->SetCount(owned == 0 ? 0 : owned + 1);
  m_list->Refill();
}

void ProfileTitleChange::OnSelect(uint32_t titleId) {
  if (titleId == 0) return;
  // Tapping the worn title takes it off.
  const uint32_t wanted = titleId == MyAccount().titleId ? 0 : titleId;
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestUpdatePlayerTitle({wanted}, {this, &ProfileTitleChange::OnTitleSelected});
}

void ProfileTitleChange::OnTitleSelected(const Response<protocol::SC_PLAYER_TITLESELECT>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  // A 0 is stored as it comes, since it means that no title is worn; OnIconSelected drops it
  // instead.
  MyAccount().titleId = response.reply.titleId;
  if (m_list) m_list->Refresh();
}

// The nickname.

void ProfileNickNameChange::Build(theme::Kit& ui, ProfileInfoChange& dialog) {
  m_dialog = &dialog;
  ui.Root().Name("ProfileNickname").Fill();
  ui.Column().Fill().Gap(theme::kGap).Centered().Holds([&] {
    ui.Localized(theme::kBody, "ProfileNicknameRules");
    inputField = ui.TextField(Etc("ProfileNicknamePlaceholder")).Name("NicknameField").Width(700);
    m_costLine = ui.Row().Gap(8).Holds([&] {
      ui.Localized(theme::kStrong, "ProfileNicknameCost");
      ui.Icon(36, SpriteOf("Reward", "icon_gem"));
      _cost = ui.Label(theme::kStrong).OneLine();
    });
    ui.Button(Etc("ProfileNicknameSave")).Name("SaveNickname").OnClick(this, &ProfileNickNameChange::OnClickSave);
  });
  // The new character is tried at the end of the text wherever the cursor is, which is enough
  // because the limits and the allowed characters do not depend on position. A 0 refuses the
  // character.
  inputField->validator = {this, [this](char32_t character) -> char32_t {
                             std::string next = inputField->text();
                             utf8::append(character, std::back_inserter(next));
                             return protocol::IsNicknameCharacter(character) && IsNicknameText(next) ? character : 0;
                           }};
  // A pasted text that breaks a rule is cleared.
  inputField->onChanged.Add(this, [this](const std::string& text) {
    // Set without a notice, so that clearing does not run this handler again.
    if (!text.empty() && !IsNicknameText(text)) inputField->SetText("", ui::Notify::No);
  });
}

void ProfileNickNameChange::DrawCost() {
  const bool paid = MyAccount().NameChangeFlag == kPaidNameChange;
  m_costLine->SetActive(paid);
  if (paid) _cost->SetText(NicknameCost());
}

void ProfileNickNameChange::OnClickSave() {
  if (MyAccount().NameChangeFlag != kPaidNameChange) return NickNameChange();
  MessageDialog::DoModal(Etc("PopupNicknameChangeGemDesc", Etc("ShopPurchaseUseGemUi", NicknameCost())), "",
                         BtnType::OkCancel, {this, &ProfileNickNameChange::NickNameChange});
}

void ProfileNickNameChange::NickNameChange() {
  const std::string text = inputField->text();
  // Only the lower limit is left to check here; the field's two handlers enforce the rest while
  // the text is entered. One letter is 1 unit and fails, two letters pass.
  if (Utf16Units(text) < kShortestNickname) {
    MessageDialog::DoModal(Etc("PopupChangeNicknameFailDesc"), "");
    return;
  }
  if (MyAccount().NameChangeFlag == kPaidNameChange && UserData().moneyData.gems < NicknameCost()) {
    if (Lobby::Current()) {
      MessageDialog::DoModal(Etc("popupBuyNickname"), "", BtnType::OkCancel,
                             {m_dialog, [dialog = m_dialog] { dialog->SendToShop(); }});
    } else {
      MessageDialog::DoModal(Tables().GetErrorText(ToUnderlying(protocol::ErrorCode::REGISTER_NICK_SHORT_GOODS)), "");
    }
    return;
  }
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestChangeNickname({text}, {this, &ProfileNickNameChange::OnNicknameChanged});
}

void ProfileNickNameChange::OnNicknameChanged(const Response<protocol::SC_REGISTER_NICK>& response) {
  Loading::Instance().Hide();
  if (response.ok()) {
    const protocol::SC_REGISTER_NICK& reply = response.reply;
    // An empty name in the reply leaves the old one in place, while the flag and the gems are
    // taken over regardless.
    if (!reply.nickname.empty()) MyAccount().nickName = reply.nickname;
    MyAccount().NameChangeFlag = reply.nameFlag;
    UserData().moneyData.gems = reply.cash;
    if (Lobby* lobby = Lobby::Current()) lobby->RefreshViewModel();
  }
  // Closes after a refusal as well. The balances on the dialog need no update here, as it goes
  // away.
  if (m_dialog) m_dialog->Close();
}

}  // namespace orvane::lobby
