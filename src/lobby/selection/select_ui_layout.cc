/*
 * Builds the widgets of the selection screen and ties their clicks to the methods of SelectUi.
 * Build lays out a home page with head, choices, badges and start buttons, and places the hero
 * panel, fort panel and matching page beside it as siblings. The refs filled here are what Init,
 * Refresh and ShowPage work on later, so the layout has to be complete before they run. Texts and
 * visibility that depend on the kind of match are left to ShowPurpose and Refresh.
 */
#include "client/theme/texts.h"
#include "lobby/collection/nft_dialogs.h"
#include "lobby/selection/fort_select_ui.h"
#include "lobby/selection/observer_dialog.h"
#include "lobby/selection/player_matching_ui.h"
#include "lobby/selection/quest_badge.h"
#include "lobby/selection/select_character.h"
#include "lobby/selection/select_character_ui.h"
#include "lobby/selection/select_deck_ui.h"
#include "lobby/selection/select_ui.h"

namespace orvane::lobby {
namespace {

// Shared by the choices, the badges and the start buttons, so that the columns on both sides stay
// equally wide.
constexpr float kSideColumnWidth = 450;
// The tabs of the customisation that the selection opens.
constexpr int32_t kEmoticonTab = 3;
constexpr int32_t kDiceSkinTab = 4;
/// From the top of the screen to what lies below its head.
constexpr float kBelowHead = 2 * theme::kMargin + theme::kControlHeight;

}  // namespace

void SelectUi::Build(theme::Kit& ui) {
  using theme::kMargin;
  ui.Root().Fill();
  // The group around the whole page lets ButtonEnable switch its buttons off together, and
  // ShowPage fades it in.
  ui.Area().Name("Home").Fill().With<ui::Group>().Into(m_home).Holds([&] {
    BuildHead(ui);
    BuildChoices(ui);
    ui.Column().Anchor(ui::kTopRight, -kMargin, -kBelowHead).Width(kSideColumnWidth).Gap(theme::kGap).Holds([&] {
      m_heroPass = ui.Embed<QuestBadge>("🎟️", LobbySceneOpenType::HeroPass);
      m_seasonQuest = ui.Embed<QuestBadge>("📜", LobbySceneOpenType::SeasonQuest);
      m_equipNFT = ui.Embed<EquipNFT>();
    });
    // The deck and the random play description share this corner. Refresh shows the deck without
    // random play and the description with it in a ranked match, so the two do not overlap.
    selectDeckUi = ui.Embed<SelectDeckUi>().Anchor(ui::kBottomLeft, kMargin, kMargin);
    m_randomDescriptionRoot = ui.Panel().Anchor(ui::kBottomLeft, kMargin, kMargin).Padding(kMargin).Holds([&] {
      m_randomDescription = ui.Label(theme::Left(theme::kBody));
    });
    BuildStartButtons(ui);
  });

  // Both panels start hidden and are shown by OpenPanel. ClosePanel relies on their active state
  // to tell which one to commit.
  selectCharacterUi = ui.Embed<SelectCharacterUi>().Name("HeroPanel").Hidden();
  fortSelectUi = ui.Embed<FortSelectUi>().Name("FortPanel").Hidden();
  playerMatchingUi = ui.Embed<PlayerMatchingUi>().Name("Matching");
}

// The handlers read the scene when pressed, so the head can be built before Init has stored it.
void SelectUi::BuildHead(theme::Kit& ui) {
  ui.Row().Anchor(ui::kTop, 0, -theme::kMargin).FillWidth(theme::kMargin).Gap(theme::kMargin).Holds([&] {
    ui.ArrowButton(false).Name("Back").OnClick(this, [this] { SelectCharacterScene->Leave(); });
    m_title = ui.Label(theme::Left(theme::kTitle)).OneLine().Grow();
    RoomGuid = ui.Label(theme::Colored(theme::kStrong, theme::kMutedColor)).Literal();
    m_watchButton = ui.Button(Etc("SelectUiWatch"), theme::kQuiet).Name("Watch").OnClick(this, [this] {
      ObserverDialog::Open(*SelectCharacterScene);
    });
  });
}

void SelectUi::BuildChoices(theme::Kit& ui) {
  ui::Item column = ui.Column().Anchor(ui::kTopLeft, theme::kMargin, -kBelowHead).Width(kSideColumnWidth);
  // Kept as one node so that Refresh can hide all the choices at once under random play.
  column.Gap(theme::kGap).Into(m_choices).Holds([&] {
    heroButtonUi.Build(ui, Etc("SelectUiHero")).Name("ChooseHero").OnClick(this, [this] {
      OpenPanel(*selectCharacterUi, PreviewStage::View::HeroView);
    });
    fortButtonUi.Build(ui, Etc("SelectUiFort")).Name("ChooseFort").OnClick(this, [this] {
      OpenPanel(*fortSelectUi, PreviewStage::View::BaseView);
    });
    // The chosen hero's emoticons and dice, in the profile's customisation.
    ui.Row().Gap(theme::kGap).Holds([&] {
      ui.Button(Etc("ProfileTabEmoticon"), theme::kQuiet).Name("ChooseEmoticon").Grow().OnClick(this, [this] {
        OpenCustomisation(kEmoticonTab);
      });
      ui.Button(Etc("ProfileTabDiceSkin"), theme::kQuiet).Name("ChooseDiceSkin").Grow().OnClick(this, [this] {
        OpenCustomisation(kDiceSkinTab);
      });
    });
  });
}

// Fills the portrait and name refs, which ShowChoices sets later, and returns the button so that
// the caller can add its name and click handler.
ui::Item<ui::Button> SelectUi::ChoiceButton::Build(theme::Kit& ui, std::string_view caption) {
  return ui.Button(theme::kPanel).Padding(theme::kGap).Gap(theme::kGap).Holds([&] {
    portrait = ui.Portrait(108);
    ui.Column().Grow().Gap(4).Holds([&] {
      ui.Label(theme::Left(theme::kSmall), caption);
      name = ui.Label(theme::Left(theme::kHeading)).OneLine();
      ui.Label(theme::Left(theme::Colored(theme::kSmall, theme::kActionColor)), Etc("SelectUiChange"));
    });
  });
}

void SelectUi::BuildStartButtons(theme::Kit& ui) {
  ui::Item column = ui.Column().Anchor(ui::kBottomRight, -theme::kMargin, theme::kMargin + 9).Width(kSideColumnWidth);
  column.Gap(24).Holds([&] {
    ui.Panel().Padding(24, 12).Holds([&] {
      // The new value is ignored, because OnClickRandom decides from ClientData whether random
      // play is on.
      m_randomButton =
          ui.Switch(Etc("SelectUiRandomPlay")).Name("RandomPlay").OnChanged(this, [this](bool) { OnClickRandom(); });
    });
    // ShowPurpose shows this row for friendly matches only, and ShowReadyTime writes the seconds
    // into it.
    TimeBack = ui.Row().Background(theme::kPanel).Height(theme::kControlHeight).Padding(24, 0).Holds([&] {
      ui.Label(theme::Left(theme::kBody), Etc("SelectUiStartsIn")).Grow();
      TimeText = ui.Label(theme::Colored(theme::kTitle, theme::kActionColor));
    });
    TrainingButton =
        ui.Button(Etc("SelectUiTraining"), theme::kInfo).Name("Training").OnClick(this, &SelectUi::DoTraining);
    // The label starts empty; ShowPurpose fills it through matchText to suit the match.
    selectButtonUi = ui.BigButton("").Name("StartBattle").LabelInto(matchText).OnClick(this, &SelectUi::OnClickPvp);
  });
}

}  // namespace orvane::lobby
