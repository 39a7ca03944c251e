/*
 * Runs the hero selection screen: it shows the chosen hero, fort and deck, switches between the
 * pages, and starts a match in the mode the scene was opened for. The hero and fort panels hold
 * the choices; this class reads them back through chosenSkin and chosenFortId and passes them to
 * the preview stage. Build has to run before Init, which stores the scene that most of the other
 * methods read. After a change, Refresh brings the buttons, badges and stage into line with the
 * choices and with random play.
 */
#include "lobby/selection/select_ui.h"

#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "lobby/collection/nft_dialogs.h"
#include "lobby/profile/profile_info_change.h"
#include "lobby/rewards/notice_dialogs.h"
#include "lobby/selection/choices.h"
#include "lobby/selection/entry_dialogs.h"
#include "lobby/selection/fort_select_ui.h"
#include "lobby/selection/player_matching_ui.h"
#include "lobby/selection/quest_badge.h"
#include "lobby/selection/select_character.h"
#include "lobby/selection/select_character_ui.h"
#include "lobby/selection/select_deck_ui.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::lobby {
namespace {

/// Every account starts with these, so whoever has them has yet to win a ranked match.
constexpr int32_t kNewcomersPoints = 1;

/// The text keys of one purpose of the screen.
struct PurposeTexts {
  const char* title;
  const char* battleButton;
};

// A type that is neither friend nor Wanted gets the ranked texts.
PurposeTexts TextsOfPurpose(MatchSceneType purpose) {
  if (purpose == MatchSceneType::FriendMatch) return {"SelectUiTitleFriend", "FriendBattleBtn"};
  if (purpose == MatchSceneType::WantedMatch) return {"SelectUiTitleWanted", "EventModeGuildPartyStartButton"};
  return {"SelectUiTitleRanked", "MainMenuPvPMatchTitle"};
}

/// The key of the warning about a worn badge that would mine nothing; null if there is nothing to warn of.
const char* BadgeWarningKey() {
  const UserNFTBadgePtr badge = UserData().UserWallet.GetEquipUserNFTBadge();
  if (!badge || badge->CanMining()) return nullptr;
  // Durability is tested first: a badge with Durable 0 gets the durability text, while one with
  // Durable 5 that still cannot mine gets the text about the daily count.
  return badge->Durable <= 0 ? "NftItemDurabilityEmptyPopup" : "NftItemDailyDiaGetCountEmptyPopup";
}

}  // namespace

// The scene is stored first because ShowPurpose, Refresh and stage() read it. The panels receive
// their starting choices before ConnectPanels, so nothing they announce during that setup reaches
// the handlers here, and Refresh comes after both so that it finds the choices in place.
void SelectUi::Init(SelectCharacter& scene, uint32_t skinId, uint32_t fortId) {
  SelectCharacterScene = scene;
  selectCharacterUi->InitSelectCharacter(skinId);
  fortSelectUi->InitSelectBase(fortId);
  selectDeckUi->MatchType(scene.matchSceneType());
  playerMatchingUi->Init(scene.matchSceneType(), {&scene, &SelectCharacter::CancelPVPMatching});
  ConnectPanels();
  ShowPurpose();
  Refresh();
  stage().ShowEmoticon(2);
  CallAfter(0.5f, {this, [] { PlaySFX("Whoosh"); }});
}

void SelectUi::ConnectPanels() {
  using SelectType = SelectDescPopup::SelectType;
  // Browsing in the hero panel reports through this handler, which changes the stage alone; the
  // home page follows when ClosePanel commits.
  selectCharacterUi->onSelectCharacter.Add(this, &SelectUi::OnShownSkinChanged);
  selectCharacterUi->onSelectSkill.Add(this, [this](int32_t index) {
    stage().OnSelectSkill(index);
    OnSelectDescPopup(SelectType::HERO_SKILL, index);
  });
  selectCharacterUi->onSelectItem.Add(this,
                                      [this](int32_t index) { OnSelectDescPopup(SelectType::HERO_EQUIP, index); });
  selectCharacterUi->onClickAbility.Add(this,
                                        [](uint32_t heroId) { SelectDescPopup::DoModalLevelUpStat(heroId, false); });
  selectCharacterUi->onTouchRect.Add(&stage(), &PreviewStage::TouchRectInit);
  selectCharacterUi->onDone.Add(this, &SelectUi::ClosePanel);

  fortSelectUi->onSelectBase.Add(&stage(), &PreviewStage::OnSelectedBase);
  fortSelectUi->onSelectSkill.Add(this, [this](int32_t index) { OnSelectDescPopup(SelectType::BASE_SKILL, index); });
  fortSelectUi->onDone.Add(this, &SelectUi::ClosePanel);
}

// The popup takes slots counted from 1, so index 0 is passed as 1. The hero is the one being shown
// in the panel, which may not be the committed one yet.
void SelectUi::OnSelectDescPopup(SelectDescPopup::SelectType type, int32_t slotIndex) const {
  SelectDescPopup::DoModal(type, {.heroId = selectCharacterUi->shownHeroId(), .fortId = stage().DefaultBaseID()},
                           static_cast<uint32_t>(slotIndex + 1));
}

void SelectUi::ShowPurpose() {
  const MatchSceneType purpose = SelectCharacterScene->matchSceneType();
  const PurposeTexts texts = TextsOfPurpose(purpose);
  m_title->SetText(Etc(texts.title));
  matchText->SetText(Etc(texts.battleButton));
  TrainingButton->SetActive(isRanked());
  m_watchButton->SetActive(isRanked());
  TimeBack->SetActive(purpose == MatchSceneType::FriendMatch);
  // A friendly match begins with the battle button off; AllowBattle is public so that it can be
  // turned on later.
  AllowBattle(purpose != MatchSceneType::FriendMatch);
}

const tables::CharacterSkin* SelectUi::chosenSkin() const { return selectCharacterUi->chosenSkin(); }

uint32_t SelectUi::chosenFortId() const { return fortSelectUi->chosenId(); }

bool SelectUi::isRanked() const { return SelectCharacterScene->matchSceneType() == MatchSceneType::RandomMatch; }

PreviewStage& SelectUi::stage() const { return SelectCharacterScene->stage(); }

void SelectUi::RoomGuidSet(const std::string& roomGuid) {
  // An id of fewer than two characters clears the label.
  RoomGuid->SetText(roomGuid.size() < 2 ? "" : Etc("SelectUiBattleId", roomGuid));
}

void SelectUi::Refresh() {
  const bool isRandomPlay = ClientData::Instance().IsRandomPlay();
  // Set without notifying, because the switch's change handler is OnClickRandom, which would alter
  // random play and call Refresh again.
  m_randomButton->SetOn(isRandomPlay, ui::Notify::No);
  m_randomDescriptionRoot->SetActive(isRandomPlay && isRanked());
  m_randomDescription->SetText(RandomPlayBonusText());
  m_choices->SetActive(!isRandomPlay);
  selectDeckUi->SetActive(!isRandomPlay);
  // Hidden first, since only ShowChoices brings it back, for a ranked match with a chosen skin.
  // Under random play it therefore stays hidden.
  m_heroPass->SetActive(false);
  if (isRanked()) m_seasonQuest->ShowSeasonQuest();
  m_equipNFT->UpdateData();

  // Random play ends here, so the chosen hero and fort are not put back on the stage over the
  // random model.
  if (isRandomPlay) return stage().ShowRandomModel();
  ShowChoices();
}

void SelectUi::ShowChoices() {
  // Without a chosen skin the hero button, deck and stage keep what they had; the fort below is
  // handled on its own in the same way.
  if (const tables::CharacterSkin* skin = chosenSkin()) {
    heroButtonUi.portrait->Set(SpriteOf(skin->atlasName, skin->portraitNameInAtlas));
    heroButtonUi.name->SetText(HeroText(skin->nameAlias));
    selectDeckUi->DeckSetting(skin->characterid);
    if (isRanked()) m_heroPass->ShowHeroPass(skin->characterid);
    stage().OnSelectedCharacter(*skin);
  }
  if (const tables::BaseInfo* fort = Tables().baseInfoTable().FindBaseInfo(chosenFortId())) {
    fortButtonUi.portrait->Set(SpriteOf(fort->atlasName, fort->portraitNameInAtlas));
    fortButtonUi.name->SetText(BaseText(fort->nameAlias));
    stage().OnSelectedBase(fort->id);
  }
}

void SelectUi::ShowPage(Node& page) {
  // A page that is already up is left alone, so its fade does not start again.
  if (page.activeSelf()) return;
  // Switches the direct children of this screen, so a page must be one of them; the rest are
  // turned off.
  for (Node* each : node()->children()) each->SetActive(each == &page);
  page.GetOrAdd<ui::Group>()->FadeTo(1, 0.25f).From(0.0f);
}

void SelectUi::OpenPanel(Component& panel, PreviewStage::View view) {
  ShowPage(*panel.node());
  stage().CloseEmoticon();
  stage().LookAt(view);
  // The hero can be turned and tapped only while it is the hero that is being chosen.
  stage().touchEnable = view == PreviewStage::View::HeroView;
  // On leaving the hero view, a hero that was turned by touch goes back to its resting position.
  if (!stage().touchEnable) stage().CurrentCharacterPositionReset();
  PlaySFX("CardSlide");
}

// Commit comes before Refresh, because Refresh reads the committed choices. With neither panel
// open it returns false and changes nothing, which leaves the caller free to treat the request as
// something else.
bool SelectUi::ClosePanel() {
  if (selectCharacterUi->activeSelf()) {
    selectCharacterUi->Commit();
    stage().CurrentCharacterPositionReset();
  } else if (fortSelectUi->activeSelf()) {
    fortSelectUi->Commit();
  } else {
    return false;
  }
  stage().touchEnable = false;
  ShowPage(*m_home->node());
  Refresh();
  stage().LookAt(PreviewStage::View::Idle);
  PlaySFX("CardSelect");
  return true;
}

void SelectUi::OnShownSkinChanged(const tables::CharacterSkin& skin) {
  stage().OnSelectedCharacter(skin);
  stage().ShowEmoticon(1);
}

void SelectUi::ShowMatchingUi(bool show) {
  ShowPage(*(show ? playerMatchingUi->node() : m_home->node()));
  if (show) playerMatchingUi->Show();
}

void SelectUi::ShowFriendReady(int32_t waitTime) {
  ShowPage(*playerMatchingUi->node());
  playerMatchingUi->FriendMatchShow(waitTime);
}

bool SelectUi::IsShowingMatchingUi() const { return playerMatchingUi->active(); }

void SelectUi::OnEnabled() {
  EventAggregator::Subscribe<::orvane::events::UpdateProfile>(
      this, [this](const ::orvane::events::UpdateProfile&) { OnUpdateProfile(); });
}

void SelectUi::OnDisabled() { EventAggregator::Unsubscribe<::orvane::events::UpdateProfile>(this); }

// The emoticon pack and dice are noted before the dialog opens, so that OnUpdateProfile has
// something to compare with. Without a chosen skin, the account's current hero is used.
void SelectUi::OpenCustomisation(int32_t tab) {
  const tables::CharacterSkin* skin = chosenSkin();
  const uint32_t heroId = skin ? skin->characterid : UserData().currentCharacterId();
  const UserCharacterItemPtr hero = MyCollection().FindCharacterItemWithID(heroId);
  _selectedEmoticonPack = hero ? hero->SelectEmoticonID : 0;
  _selectedDiceSkin = UserData().UserDiceSkin.SelectedID;
  ProfileInfoChange::DoModal(tab, heroId);
}

// What the hero now wears shows on the stand at once: a new pack in its bubble, new dice beside it.
void SelectUi::OnUpdateProfile() {
  const tables::CharacterSkin* skin = chosenSkin();
  const UserCharacterItemPtr hero = skin ? MyCollection().FindCharacterItemWithID(skin->characterid) : nullptr;
  // The exchange stores the new id and returns the old one, so one test both detects and records a
  // change. With 3 remembered and 7 now worn, the bubble shows and 7 is kept; another event with 7
  // does nothing.
  if (hero && hero->SelectEmoticonID != std::exchange(_selectedEmoticonPack, hero->SelectEmoticonID)) {
    stage().ShowEmoticon(0);
  }
  const uint32_t dice = UserData().UserDiceSkin.SelectedID;
  if (dice != std::exchange(_selectedDiceSkin, dice)) stage().UpdateDiceSkin();
}

// Friend and Wanted matches launch directly. A ranked match first offers practice to an account
// whose points still equal kNewcomersPoints, and the dialog's two callbacks lead on to the match
// or to training.
void SelectUi::OnClickPvp() {
  if (!isRanked()) {
    return Launch(SelectCharacterScene->matchSceneType() == MatchSceneType::FriendMatch ? GameMode::Friend
                                                                                        : GameMode::Wanted);
  }
  if (UserData().UserRank.RankPoint != kNewcomersPoints) return DoRandomMatch();
  PracticeDialog::DoModal({this, &SelectUi::DoRandomMatch}, {this, &SelectUi::DoTraining});
}

void SelectUi::DoRandomMatch() {
  // The first press with an empty deck shows the dialog and stops; the flag then lets the next
  // press through. Random play skips this check.
  if (!isPopupedDeckDialog && !ClientData::Instance().IsRandomPlay() && UserData().IsNoticeEmptyCurrentDeck()) {
    DeckDialog::DoModal();
    isPopupedDeckDialog = true;
    return;
  }
  const char* warningKey = BadgeWarningKey();
  if (!warningKey) return Launch(GameMode::Pvp);
  // The launch waits in the dialog's callback, so a badge warning holds the match back until it is
  // answered.
  MessageDialog::DoModal(Etc(warningKey), "", BtnType::OkCancel, {this, [this] { Launch(GameMode::Pvp); }});
}

void SelectUi::DoTraining() {
  TrainerListDialog::DoModal({this, [this](uint32_t heroId) {
                                // Stored before Launch, so that the trainer is known by the time
                                // OnSelectDone runs.
                                MainController::Instance().SelectedTrainerID = heroId;
                                Launch(GameMode::Training);
                              }});
}

// The mode is set before the scene is told, and the buttons go off in between so that a second
// press cannot start another launch.
void SelectUi::Launch(GameMode mode) {
  MainController::Instance().GameModeChange(mode);
  ButtonEnable(false);
  SelectCharacterScene->OnSelectDone(chosenSkin());
}

void SelectUi::OnClickRandom() {
  ClientData& client = ClientData::Instance();
  if (client.IsRandomPlay()) {
    client.RandomCharacters.clear();
  } else if (CanPlayAtRandom()) {
    RandomPlayDialog::DoModal({this, &SelectUi::Refresh});
  } else {
    MessageDialog::DoModal(Etc("RandomPlayWarningPopup", RandomPlayGrade()), "");
  }
  // Puts the switch back in line with ClientData, since a press may have flipped it although
  // random play was refused or is still being set up in the dialog, which calls Refresh itself
  // later.
  Refresh();
}

}  // namespace orvane::lobby
