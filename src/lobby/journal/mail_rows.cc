/*
 * Shows one mail of the mailbox as a list row, asks the server to open it, and acts on what the
 * reply brings. SetItem ties the row to a mail and its attached item; a press on Receive goes
 * through OnClick to SendRequest, at once or after a choice made in the box scene. OnOpenMail then
 * updates the mailbox and branches on the item's category to sounds, popups, chests or a plain
 * refresh. The row holds the mail, the item and the chosen id between these steps, so they work on
 * what SetItem last set. A small button beside this changes the mail's sort.
 */
#include "lobby/journal/mail_rows.h"

#include "client/account/account_texts.h"
#include "client/account/client_data.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "lobby/journal/journal_events.h"
#include "lobby/rewards/flourishes.h"
#include "lobby/rewards/notice_dialogs.h"
#include "tables/data_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::lobby {
namespace {

using TabType = AchievementUi::TabType;
using ItemType = tables::ItemInfoTable::ItemType;
using Category = tables::ItemInfoTable::ItemCategory;

constexpr float kMailRowWidth = 1440;
constexpr float kMailTextWidth = 760;
// With ten million ticks to a second, a day is 864,000,000,000 ticks. The braced int64_t makes the
// whole product 64-bit; as plain 32-bit ints it would overflow.
constexpr int64_t kTicksPerDayOfMail = int64_t{24} * 3600 * 10'000'000;
// These three are positions in kSoundNames, which ResourceEffect indexes with them, so the numbers
// and the order of that array must change together.
constexpr size_t kGoldSound = 0;
constexpr size_t kGemSound = 1;
constexpr size_t kExpSound = 2;

bool HasRewardInfo(Category category) {
  return category == Category::Account || category == Category::Emoticon || category == Category::DiceSkin;
}

}  // namespace

// A summon item names its own atlas and image in its table row; other types are looked up by name
// in the Reward atlas. A type without an entry in kLooks gets an empty sprite, so a new type needs
// a line there to have a picture.
Sprite MailItemSprite(const tables::ItemList& item) {
  struct Look {
    ItemType type;
    const char* name;
  };
  static constexpr Look kLooks[] = {
      {ItemType::Gold, "icon_gold"},
      {ItemType::Cash, "icon_gem"},
      {ItemType::BronzeChest, "icon_Schest01"},
      {ItemType::SilverChest, "icon_Schest02"},
      {ItemType::GoldChest, "icon_Schest03"},
      {ItemType::PlatinumChest, "icon_Schest04"},
      {ItemType::LegendChest, "icon_Schest05"},
      {ItemType::GemChest, "icon_Schest06"},
      {ItemType::Title, "icon_nick"},
      {ItemType::Icon, "icon_pic"},
      {ItemType::KeySaver, "icon_dragonkey"},
      {ItemType::Emoticon, "Icon_Emo"},
      {ItemType::Ticket, "icon_DidezovUrazkey84"},
      {ItemType::CraftCrystal, "icon_crystal"},
      {ItemType::SelectionBox, "icon_Schest07"},
      {ItemType::DiceSkin, "Icon_DiceSkin"},
  };
  if (item.type == ItemType::SummonItem) return SpriteOf(item.atlasName, item.atlasImageName);
  for (const Look& look : kLooks) {
    if (look.type == item.type) return SpriteOf("Reward", look.name);
  }
  return {};
}

void MailData::Build(theme::Kit& ui) {
  m_tabType = TabType::Mail;
  ui.Root().Name("MailItem").Width(kMailRowWidth);
  ui.Panel().Width(kMailRowWidth).Padding(20, 16).Holds([&] {
    ui.Row().Gap(theme::kGap).Holds([&] {
      MailIconImage = ui.Icon(88);
      ui.Column().Width(kMailTextWidth).Gap(4).Holds([&] {
        Title = ui.Label(theme::Left(theme::kHeading)).Name("MailTitle").OneLine().Width(kMailTextWidth);
        Content = ui.Label(theme::Left(theme::Colored(theme::kBody, theme::kMutedColor))).Width(kMailTextWidth);
        LimitDay = ui.Label(theme::Left(theme::Colored(theme::kSmall, theme::kActionColor))).OneLine();
      });
      ui.Spacer();
      ui.Row().Gap(8).Holds([&] {
        GoldActive = ui.Row().Gap(8).Hidden().Holds([&] {
          // The picture sits inside the button and the count outside it, so a tap on the picture
          // is what opens the item's information.
          GoldButton = ui.Button(theme::Solid(kClear), [&] { GoldImage = ui.Icon(64); })
                           .Name("MailRewardInfo")
                           .Padding(4)
                           .OnClick(this, &MailData::OnClickMailRewardInfo);
          GoldValue = ui.Label(theme::kStrong).Name("MailCount").OneLine();
        });
        CardActive = ui.Row().Gap(8).Hidden().Holds([&] {
          ui.Emoji("🃏", 56);
          CardValue = ui.Label(theme::kStrong).OneLine();
        });
      });
      ReceiveButton =
          ui.Button(Etc("MainMenuMailReceive"), theme::kGain).Name("Receive").OnClick(this, &MailData::OnClick);
    });
  });
}

// Mail rows count from 1: with three mails, index 3 shows mailList[2], while 0 and 4 return early
// and leave the row as it was.
void MailData::SetItem(int index) {
  const auto& mails = UserData().mailListData.mailList;
  if (index < 1 || static_cast<size_t>(index) > mails.size()) return;
  userMail = mails[static_cast<size_t>(index - 1)];
  itemList = Tables().iteminfoTable().FindItem(userMail->attachedItemID);
  // SendRequest sends this id with each mail, so a choice made for an earlier mail must not linger
  // when the row is given another.
  selectionBoxSelectID = 0;

  const bool isGuild = userMail->mailType == protocol::MailType::Guild;
  MailIconImage->SetSprite(SpriteOf("UI", isGuild ? "icon_Guildletter" : "icon_letter"));
  // Whole days, rounded down: 36 hours left gives 1, 23 hours gives 0, and a mail already past its
  // time is held at 0 rather than going negative.
  const int64_t daysLeft = std::max<int64_t>(0, (userMail->expireTimeTick - ServerNow()) / kTicksPerDayOfMail);
  LimitDay->SetText(Etc("MainMenuMailUiDeleteTimeText", daysLeft));
  Title->SetText(userMail->senderID);
  Content->SetText(userMail->content);

  // Cleared before the early returns below, so a row given a new mail keeps nothing of the reward
  // it showed before. The switch then turns on at most one of the two groups.
  GoldActive->SetActive(false);
  CardActive->SetActive(false);
  SetRewardInfoTappable(false);
  // A mail whose item is not found in the table shows its text and days alone.
  if (!itemList) return;
  const std::string count = std::to_string(userMail->numAttachedItem);
  switch (itemList->category) {
    case Category::Character:
    case Category::Block:
    case Category::Equipment:
    case Category::HeroSkin:
      CardActive->SetActive(true);
      CardValue->SetText(count);
      CardValue->SetActive(true);
      return;
    case Category::Card:
      CardActive->SetActive(true);
      // A card reward shows the card picture without a number, unlike the group above.
      CardValue->SetActive(false);
      return;
    case Category::Resource:
    case Category::Passive:
    case Category::Active:
    case Category::Account:
    case Category::Emoticon:
    case Category::DiceSkin:
    case Category::Box:
    case Category::SlotGacha:
    case Category::SummonItem: {
      // Only these three categories show their amount: 500 gold reads as the coin with 500 beside
      // it, while a chest or an emoticon shows its picture alone.
      const bool counted = itemList->category == Category::Resource || itemList->category == Category::Passive ||
                           itemList->category == Category::Active;
      GoldActive->SetActive(true);
      GoldImage->SetSprite(MailItemSprite(*itemList));
      GoldValue->SetText(count);
      GoldValue->SetActive(counted);
      SetRewardInfoTappable(HasRewardInfo(itemList->category));
      return;
    }
    default: return;
  }
}

// Only a reward that its picture does not explain opens its information: a title or icon, an emoticon, dice.
void MailData::SetRewardInfoTappable(bool tappable) {
  GoldButton->SetInteractable(tappable);
  // An amount of gold is not a button that is switched off, so it is not greyed.
  GoldButton->SetFeedback(tappable ? ui::Control::Feedback::LightAndSink : ui::Control::Feedback::None);
}

void MailData::OnClickMailRewardInfo() const {
  if (userMail) ShowItemInfoPopup(userMail->attachedItemID);
}

void MailData::OnClick() {
  if (!userMail) return;
  // A selection box needs the player's choice before the mail can be opened, so no request goes
  // out here; OnSelectSelectionBox sends it later.
  if (itemList && itemList->type == ItemType::SelectionBox) {
    auto opening = std::make_shared<OrvaneBoxOpenSceneData>(itemList->id, 1, LobbySceneOpenType::Normal);
    opening->SelectCallback = {this, &MailData::OnSelectSelectionBox};
    ClientData::Instance().sceneType = OpenSceneType::Mail;
    OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
    // The callback is bound to this row, so the lobby that holds the row has to outlive the change
    // of scene.
    scenes.destroySceneOnChange = false;
    scenes.ChangeScene(SceneType::BoxOpen, opening);
    return;
  }
  if (itemList && itemList->category == Category::SummonItem) {
    UserCollection& collection = MyCollection();
    // Slots run from 1 to invenCount. With four slots and chests in 1, 2 and 4, slot 3 is found
    // free and the request goes out; when all are taken the dialog shows instead and the mail
    // stays unopened.
    bool hasFreeSlot = false;
    for (int32_t slot = 1; slot <= collection.BoxData.invenCount; ++slot) {
      if (!collection.FindBoxItemSlot(static_cast<uint8_t>(slot))) hasFreeSlot = true;
    }
    if (!hasFreeSlot) {
      BoxFullDialog::DoModal(nullptr);
      return;
    }
  }
  if (!UserData().mailListData.mailList.empty()) SendRequest();
}

// The mail is opened once the chest scene has given way to the lobby again.
void MailData::OnSelectSelectionBox(uint32_t chosenId) {
  selectionBoxSelectID = chosenId;
  OrvaneSceneManager::Instance().onSceneChanged.Add(this, [this](SceneType) {
    // Taking the handler off first makes it fire once; left on, each later change of scene would
    // ask the server to open this mail again.
    OrvaneSceneManager::Instance().onSceneChanged.Remove(Owner(this));
    SendRequest();
  });
}

// Needs userMail to be set, which OnClick checks before either way here. The loading cover stays
// up until OnOpenMail takes it down.
void MailData::SendRequest() {
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestMailOpen({.mailIndex = userMail->idIndex, .selectId = selectionBoxSelectID},
                               {this, &MailData::OnOpenMail});
}

void MailData::OnOpenMail(const Response<protocol::SC_OPEN_MAIL>& response) {
  // Hidden before the result is checked, so a failed request does not leave the cover up. On
  // failure nothing else changes and the mail remains.
  Loading::Instance().Hide();
  if (!response.ok()) return;
  const protocol::SC_OPEN_MAIL& reply = response.reply;
  UserMailList& mailbox = UserData().mailListData;
  mailbox.totalMailCount = reply.mailTotalCount;
  mailbox.RemoveMail(reply.deletedMail);
  const tables::ItemList* item = itemList;
  if (item) {
    switch (item->category) {
      case Category::Character:
      case Category::Block:
      case Category::Equipment: ResourceEffect(kExpSound); break;
      case Category::Resource:
        if (item->type == ItemType::Gold) {
          ResourceEffect(kGoldSound);
        } else if (item->type == ItemType::Cash) {
          ResourceEffect(kGemSound);
        } else {
          MailReset();
        }
        break;
      case Category::Card:
      case Category::Passive:
      case Category::Emoticon:
      case Category::DiceSkin: MailReset(); break;
      case Category::Box:
      case Category::SlotGacha:
        // The choice from a selection box was made before the request, so only the refresh is
        // left; other chests open their scene now, from the reply.
        if (item->type == ItemType::SelectionBox) {
          MailReset();
        } else {
          OpenChest(reply);
        }
        break;
      case Category::Account:
        UserData().questListData.ApplyTitleData(reply.rewardItem.itemId);
        ClientData::Instance().LobbyRewardPopupQueue(RewardType::TitleIcon, 0);
        MailReset();
        break;
      case Category::HeroSkin:
        // The reward's id is applied as a skin only if the skin table knows it; the row is
        // refreshed either way.
        if (Tables().characterSkinTable().FindCharacterSkin(reply.rewardItem.itemId)) {
          MyCollection().ApplyMailedSkin(reply.rewardItem.itemId);
        }
        MailReset();
        break;
      case Category::SummonItem: VictoryChests(reply); break;
      // Whatever else it held, the opened mail leaves the mailbox.
      default: MailReset(); break;
    }
  } else {
    MailReset();
  }
  NoticeCheck();
}

// The common end of an opened mail: each branch of OnOpenMail comes here except OpenChest, which
// asks for the tab by an event instead. The burst on the button is made only while the row is
// active.
void MailData::MailReset() {
  if (active()) UIButtonEffect::Create(*ReceiveButton->node());
  DataWait(TabType::Mail);
}

void MailData::ResourceEffect(size_t sound) {
  PlaySFX(kSoundNames[sound]);
  PlaySFX(kEffectSound);
  MailReset();
}

// The mail tab is asked to redraw before the scene changes, so the opened mail is gone from it
// even when there is no chest to show.
void MailData::OpenChest(const protocol::SC_OPEN_MAIL& reply) {
  EventAggregator::Publish(events::AchievementSelectTab{static_cast<int32_t>(TabType::Mail)});
  if (reply.rewardItem.itemId == 0) return;
  // The reply is handed to ClientData before the change, so that it is already in place when the
  // box scene starts.
  ClientData::Instance().MailItemDataSet(reply);
  OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
  scenes.destroySceneOnChange = false;
  scenes.ChangeScene(SceneType::BoxOpen,
                     std::make_shared<OrvaneBoxOpenSceneData>(reply.rewardItem.itemId, 1, LobbySceneOpenType::Normal));
}

// Entries with slot 0 are empty and skipped; the rest go into their slots. Only the last one is
// announced: chests 11 in slot 2 and 12 in slot 4 are both stored, but one popup is queued, for
// 12.
void MailData::VictoryChests(const protocol::SC_OPEN_MAIL& reply) {
  uint32_t last = 0;
  for (const protocol::REWARD_BOX& box : reply.rewardBox) {
    if (box.slot == 0) continue;
    MyCollection().BoxInsert(box.itemId, box.slot);
    last = box.itemId;
  }
  if (last != 0) ClientData::Instance().LobbyRewardPopupQueue(RewardType::Reward, last);
  MailReset();
}

void MailSort::Build(theme::Kit& ui) {
  ui.Root().Name("MailSort");
  ui.SmallButton("").Name("MailSortButton").LabelInto(m_label).OnClick(this, &MailSort::SortClick);
}

void MailSort::OnCreated() { MyCollection().DeckSort.MailSortInit(); }

// The chosen sort lives in the account's DeckSort, not in the button, so the label is read afresh
// each time the button is enabled.
void MailSort::OnEnabled() {
  UserSortUtil& sort = MyCollection().DeckSort;
  m_label->SetText(sort.MailSortStart(sort.mailSortNum));
}

void MailSort::SortClick() {
  m_label->SetText(MyCollection().DeckSort.MailSortUtil());
  // Selecting the mail tab again makes the page follow the new sort. Without an AchievementUi
  // above the button, only the label changes.
  if (AchievementUi* page = node()->FindAbove<AchievementUi>()) page->OnSelectTab(AchievementUi::TabType::Mail, true);
}

}  // namespace orvane::lobby
