#pragma once

#include <cstdint>
#include <string>

#include "client/app/scene_type.h"
#include "client/theme/kit.h"
#include "lobby/rewards/select_desc_popup.h"
#include "lobby/selection/preview_stage.h"

namespace orvane::lobby {

class EquipNFT;
class FortSelectUi;
class PlayerMatchingUi;
class QuestBadge;
class SelectCharacter;
class SelectCharacterUi;
class SelectDeckUi;

/// The screen of the hero selection. It shows one of four things: its main buttons, the hero panel, the fort panel, or
/// the wait for a match.
class SelectUi final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/MatchWait/SelectUi";

  void Init(SelectCharacter& scene, uint32_t skinId, uint32_t fortId);

  const tables::CharacterSkin* chosenSkin() const;
  uint32_t chosenFortId() const;

  /// The buttons are off from the start of a match's preparation until it fails.
  void ButtonEnable(bool enabled) { m_home->SetInteractable(enabled); }
  /// Answers whether a panel was open.
  bool ClosePanel();

  void ShowMatchingUi(bool show);
  bool IsShowingMatchingUi() const;

  // For a friendly match.
  void ShowFriendReady(int32_t waitTime);
  void ShowReadyTime(int32_t seconds) { TimeText->SetText(seconds); }
  void AllowBattle(bool allowed) { selectButtonUi->SetInteractable(allowed); }
  /// Shows the battle id, for the player to pass on to spectators.
  void RoomGuidSet(const std::string& roomGuid);

  void Build(theme::Kit& ui);

 private:
  /// The button that shows a choice and opens its panel.
  struct ChoiceButton {
    Ref<theme::Portrait> portrait;
    Ref<ui::Label> name;

    ui::Item<ui::Button> Build(theme::Kit& ui, std::string_view caption);
  };

  void BuildHead(theme::Kit& ui);
  void BuildChoices(theme::Kit& ui);
  void BuildStartButtons(theme::Kit& ui);
  void ConnectPanels();
  void OnSelectDescPopup(SelectDescPopup::SelectType type, int32_t slotIndex) const;
  void ShowPurpose();

  void Refresh();
  void ShowChoices();
  void OpenPanel(Component& panel, PreviewStage::View view);
  void ShowPage(Node& page);
  void OnShownSkinChanged(const tables::CharacterSkin& skin);

  void OnEnabled() override;
  void OnDisabled() override;
  /// Opens the chosen hero's customisation on this tab, remembering what it wears so that a change shows on the stand.
  void OpenCustomisation(int32_t tab);
  void OnUpdateProfile();

  void OnClickPvp();
  void DoRandomMatch();
  void DoTraining();
  void Launch(GameMode mode);
  void OnClickRandom();

  bool isRanked() const;
  PreviewStage& stage() const;

  Ref<SelectCharacter> SelectCharacterScene;
  Ref<ui::Group> m_home;
  Ref<SelectCharacterUi> selectCharacterUi;
  Ref<FortSelectUi> fortSelectUi;
  Ref<PlayerMatchingUi> playerMatchingUi;

  Ref<ui::Label> m_title;
  Ref<Node> m_watchButton;
  Ref<Node> m_choices;
  ChoiceButton heroButtonUi;
  ChoiceButton fortButtonUi;
  Ref<SelectDeckUi> selectDeckUi;
  Ref<ui::Toggle> m_randomButton;
  Ref<Node> m_randomDescriptionRoot;
  Ref<ui::Label> m_randomDescription;
  Ref<QuestBadge> m_heroPass;
  Ref<QuestBadge> m_seasonQuest;
  Ref<EquipNFT> m_equipNFT;
  Ref<ui::Button> selectButtonUi;
  Ref<ui::Label> matchText;
  Ref<Node> TrainingButton;
  Ref<Node> TimeBack;
  Ref<ui::Label> TimeText;
  Ref<ui::Label> RoomGuid;
  /// The warning about an empty deck is given once a visit.
  bool isPopupedDeckDialog = false;
  /// What the hero wore when its customisation was opened.
  uint32_t _selectedEmoticonPack = 0;
  uint32_t _selectedDiceSkin = 0;
};

}  // namespace orvane::lobby
