/*
 * Builds the text panels under the rule book's demonstration and the pictures that go with each
 * page. `Build` makes the widgets, `Initialize` ties a panel to its chapter and hides it,
 * `UpdateTab` fades in the background, and `UpdateStep` fills in a page and fades in its text.
 * Derived panels call the base `UpdateStep` first and then switch their own pictures by page
 * index, counted from 0. Values reach the widgets through the view model, while fades run as
 * routines that are stopped before they start anew.
 */
#include "lobby/rulebook/rule_book_panels.h"

#include "client/account/account_sprites.h"
#include "client/assets/client_tables.h"
#include "client/binding/data_bindings.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "engine/animation/clip.h"
#include "engine/animation/tween.h"
#include "lobby/rulebook/rule_book_map.h"
#include "lobby/rulebook/rule_book_ui.h"
#include "lobby/rulebook/rule_book_view_models.h"
#include "match/hud/cards/player_action_card_ui_minor.h"
#include "tables/lobby/ranking_mode_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"
#include "tables/match/equipment_table.h"
#include "tables/match/skill_data_table.h"

namespace orvane::lobby {
namespace {

using TabType = tables::RulebookTable::TabType;

constexpr float kFadeSeconds = 0.5f;
constexpr float kPanelHeight = 330;
constexpr float kDemoWidth = 500;
constexpr float kStageScale = 2;
constexpr float kStageHeight = 560;
// Gap between the stage and the page: the stage is anchored 24 + 560 = 584 up, and 560 of that is
// its own height.
constexpr float kStageLift = 24;
constexpr float kStageRaise = 60;
constexpr float kCardWidth = 112;
constexpr float kPointerWait = 1, kPointerFade = 1;
constexpr uint32_t kShownHero = 10100002;  // The demonstration's own hero, Aldric.
constexpr uint32_t kStrikeCard = 30301001;

/// A picture over a caption, for the things that a page points at.
void AddExhibit(theme::Kit& ui, std::string_view emoji, std::string_view caption) {
  ui.Column().Gap(6).AlignItems(ui::Align::Center).Width(150).Holds([&] {
    ui.Emoji(emoji, 72);
    ui.Label(theme::Sized(theme::kSmall, 20), caption).OneLine();
  });
}

/// Shows the one of the list that the page names, and hides the others.
void ShowOnly(const std::vector<Ref<Node>>& objects, int32_t stepIndex) {
  // An index outside the list matches nothing and hides them all.
  for (int32_t i = 0; i < Count(objects); ++i) objects[i]->SetActive(i == stepIndex);
}

/// Fades the node in once the wait is over.
Routine FadeAfter(Ref<Node> target, float wait, float seconds) {
  // The node comes in as a `Ref` by value because the routine outlives the call, and it is tested
  // after the wait because it may be gone by then.
  co_await Seconds(wait);
  if (target) co_await FadeTo(target.Get(), 1, seconds);
}

/// The card chapter's pages are all of the card sheet.
const tables::RulebookCard* CardPageAt(const RuleBookCategoryData& category, int32_t stepIndex) {
  // The cast below is unchecked and holds just for this chapter's pages, so other chapters have to
  // leave here.
  if (category.tabType != TabType::TabCard) return nullptr;
  return static_cast<const tables::RulebookCard*>(ValueAt(category.rulebookPageTableData, stepIndex, nullptr));
}

}  // namespace

// A card

void RuleBookCardUI::Build(theme::Kit& ui, float width) { m_card = ui.Embed<match::PlayerActionCardUiMinor>(width); }

void RuleBookCardUI::MakeCardFromCardID(uint32_t id) {
  // An id that the table does not know leaves the card as it was.
  if (const tables::ActionCardData* card = Tables().actionCardDataTable().FindCard(id)) m_card->SetCardData(card);
}

// The base of the panels

void RuleBookCategoryUI::BuildFrame(theme::Kit& ui, const ui::Children& demonstration, DemoPlace place) {
  // The strings given to the bindings name fields of the view model and have to change together
  // with them. Background and text have separate alphas, since one fades by chapter and the other
  // by page.
  m_viewModel = ui.Root().Height(kPanelHeight).With<RuleBookCategoryUIViewModel>();
  ui.Panel().Fill().With<CanvasGroupAlphaBinding>("backgroundAlpha");
  ui.Row().Fill(theme::kMargin).Gap(theme::kMargin).Holds([&] {
    ui.Column().Grow().Gap(12).With<CanvasGroupAlphaBinding>("textAlpha").Holds([&] {
      ui.Label(theme::Left(theme::kHeading))
          .OneLine()
          .Name("PageTitle")
          .With<TextBinding>("titleText")
          .With<ActiveBinding>("enableTitleText");
      ui.Label(theme::TopLeft(theme::kBody)).Name("PageText").With<TextBinding>("descText");
      ui.Label(theme::TopLeft(theme::kSmall)).With<TextBinding>("additionalDescText");
    });
    if (place == DemoPlace::BesideTheText) ui.Stack().Width(kDemoWidth).Holds(demonstration);
  });
  if (place != DemoPlace::AboveThePage) return;
  // Where the scene shows nothing, the page's things stand large over it, clear of the reward above the page's corner.
  ui.Stack()
      .Name("Demonstration")
      .Anchor(ui::kTop, 0, kStageLift + kStageHeight)
      .Size(kDemoWidth * kStageScale, kStageHeight)
      .Holds([&] {
        // Laid out at 500 wide and drawn at scale 2, which fills the 1000 of the stage around it.
        ui.Stack()
            .Width(kDemoWidth)
            .AlignItems(ui::Align::Center)
            .At(0, kStageRaise)
            .Scale(kStageScale)
            .Holds(demonstration);
      });
}

// Needs `Build` to have made the view model. The chapter is kept by address, so it has to outlive
// the panel.
void RuleBookCategoryUI::Initialize(RuleBookUI& ruleBookUI, const RuleBookCategoryData& category) {
  m_categoryData = &category;
  m_ruleBookUI = &ruleBookUI;
  m_viewModel->Initialize();
  m_rewardTransform = ruleBookUI.GetRewardTransform();
  node()->name = "Panel" + std::string(EnumName(category.tabType));
  SetActive(false);
}

// Belongs before `UpdateStep`: called after it, this would hide the reward that page 0 has just
// shown.
void RuleBookCategoryUI::UpdateTab() {
  // The old fade has to end before the alpha is set, or two routines would write it in turn.
  m_backgroundFade.Stop();
  m_viewModel->backgroundAlpha.SetValue(0);
  m_backgroundFade = StartRoutine(CorFadeBackground());
  if (m_ruleBookUI) m_ruleBookUI->HideReward();
}

Routine RuleBookCategoryUI::CorFadeBackground() {
  for (float elapsed = 0; elapsed < kFadeSeconds; elapsed += DeltaTime()) {
    m_viewModel->backgroundAlpha.SetValue(elapsed / kFadeSeconds);
    co_await NextFrame();
  }
  // The loop ends at the first frame past 0.5 seconds, with the last value it wrote still below 1,
  // so the end value is set here.
  m_viewModel->backgroundAlpha.SetValue(1);
}

void RuleBookCategoryUI::UpdateStep(int32_t stepIndex) {
  m_textFade.Stop();
  // A negative index, or a panel without a chapter, stops the text fade and changes nothing else.
  if (stepIndex < 0 || !m_categoryData) return;
  // Null past the last page. The texts below then become empty and stay transparent, as no fade is
  // started.
  const tables::RulebookPage* page = ValueAt(m_categoryData->rulebookPageTableData, stepIndex, nullptr);
  m_viewModel->textAlpha.SetValue(0);
  m_viewModel->enableTitleText.SetValue(page && !page->title.empty());
  // Empty keys are not looked up; they give empty text, and for a title the label is switched off
  // as well.
  m_viewModel->titleText.SetValue(page && !page->title.empty() ? Etc(page->title) : std::string());
  m_viewModel->descText.SetValue(page && !page->desc.empty() ? Etc(page->desc) : std::string());
  m_viewModel->additionalDescText.SetValue({});
  if (page) m_textFade = StartRoutine(CorFadeText(page->delaySeconds));

  // The panels share the one reward widget of the rule book, so the panel that shows it first
  // moves it under its own anchor.
  RuleBookRewardUI* reward = m_ruleBookUI ? m_ruleBookUI->rewardUI() : nullptr;
  if (!reward) return;
  const tables::ItemList* item = m_categoryData->rewardItemData;
  // The reward goes with the first page, and just while the chapter still offers one.
  if (stepIndex != 0 || !m_categoryData->isShowReward || !item) return reward->HideRewardUI();
  reward->node()->SetParent(m_rewardTransform);
  reward->node()->ResetPlacement();
  reward->ShowRewardUI(m_categoryData->rewardItemAmount, item->type);
}

Routine RuleBookCategoryUI::CorFadeText(float delay) {
  // The page sets how long its text stays invisible; the half second of fading comes on top of
  // that.
  co_await Seconds(delay);
  for (float elapsed = 0; elapsed < kFadeSeconds; elapsed += DeltaTime()) {
    m_viewModel->textAlpha.SetValue(elapsed / kFadeSeconds);
    co_await NextFrame();
  }
  m_viewModel->textAlpha.SetValue(1);
}

// The story: from one fort round the ring to the other.

namespace {

constexpr int32_t kRingColumns = 6, kRingRows = 4;
constexpr float kRingPitch = 110;
constexpr float kRingBlock = 96;
// How far the darker side of a block shows below its face.
constexpr float kRingThickness = 12;
constexpr float kRingSideShade = 0.7f;
constexpr float kRingLift = 24;  // Between the picture and the page under it.

/// One block of the story's ring: its colour and what stands on it.
struct RingBlock {
  Color color;
  const char* decoration = nullptr;
};

// Each side's half of the ring, clockwise from its fort: the player's in the lower left corner, the enemy's in the
// upper right.
constexpr RingBlock kHalfRing[] = {
    {theme::kOwnColor, "🏰"},
    {kRuleBookRoad},
    {theme::kHealthColor, "🍖"},
    {kRuleBookRoad},
    {theme::kMagicColor, "🌀"},
    {theme::kAmberColor, "🎁"},
    {kRuleBookRoad},
    {kRuleBookRoad},
};
constexpr RingBlock kEnemyFort{theme::kOtherColor, "🏯"};
constexpr int32_t kRingLength = 2 * static_cast<int32_t>(std::size(kHalfRing));
// The blocks must close the ring exactly: 6 + 4 counted twice, less the four corners counted
// double, is 16, and two halves of 8 make the same.
static_assert(kRingLength == 2 * (kRingColumns + kRingRows) - 4);

// Both halves use one list: block 10 takes entry 2. Block 8 would repeat the player's fort, so the
// enemy's stands in for it.
RingBlock RingBlockAt(int32_t index) {
  return index == kRingLength / 2 ? kEnemyFort : kHalfRing[index % (kRingLength / 2)];
}

/// Where block `index` of the ring lies, from the middle of the board, in whole blocks.
Vec2 RingPlace(int32_t index) {
  // Puts the origin in the middle of the board: columns 0 to 5 become -2.5 to 2.5, and rows 0 to 3
  // become -1.5 to 1.5.
  const auto place = [](int32_t column, int32_t row) {
    return Vec2(static_cast<float>(column) - (kRingColumns - 1) / 2.0f,
                static_cast<float>(row) - (kRingRows - 1) / 2.0f);
  };
  // Walks the four sides, taking off the length of each one passed. Blocks 0 to 5 fill row 0, 6
  // and 7 the last column, 8 to 13 row 3 backwards, and 14 and 15 column 0 on the way back. The
  // corners belong to the rows, which leaves two blocks for each column.
  if (index < kRingColumns) return place(index, 0);
  index -= kRingColumns;
  if (index < kRingRows - 2) return place(kRingColumns - 1, index + 1);
  index -= kRingRows - 2;
  if (index < kRingColumns) return place(kRingColumns - 1 - index, kRingRows - 1);
  index -= kRingColumns;
  return place(0, kRingRows - 2 - index);
}

/// A hero standing on block `index`, on a disc of its side's colour.
void AddRingHero(theme::Kit& ui, int32_t index, std::string_view emoji, Color side) {
  // Disc and figure are shifted by different amounts from the block's centre, so that the figure
  // seems to stand on the disc.
  const Vec2 at = RingPlace(index) * kRingPitch;
  ui.Panel(theme::Solid(side, theme::kFullyRound)).Size(kRingBlock * 0.8f, kRingBlock * 0.4f).At(at.x, at.y - 26);
  ui.Emoji(emoji, 104).At(at.x, at.y + 22);
}

}  // namespace

void RuleBookCategoryUIScenario::Build(theme::Kit& ui) {
  BuildFrame(ui, [&] {
    ui.Row().Gap(10).Centered().Holds([&] {
      for (const char* step : {"🏰", "🎲", "➡️", "⚔️", "➡️", "🏯"}) ui.Emoji(step, 64);
    });
  });
  // Above the page, the whole ring that the story tells of, with both heroes on their way.
  constexpr float kBoardWidth = kRingColumns * kRingPitch + 60, kBoardHeight = kRingRows * kRingPitch + 60;
  // The board measures 6 * 110 + 60 = 720 by 4 * 110 + 60 = 500. As with the stage of
  // `BuildFrame`, its height is part of the offset, which leaves `kRingLift` free below it.
  ui.Stack().Name("StoryRing").Anchor(ui::kTop, 0, kRingLift + kBoardHeight).Size(kBoardWidth, kBoardHeight).Holds([&] {
    ui.Panel(theme::Solid(kRuleBookLawn, theme::kRadius)).Fill();
    for (int32_t i = 0; i < kRingLength; ++i) {
      const RingBlock block = RingBlockAt(i);
      const Vec2 at = RingPlace(i) * kRingPitch;
      // The shaded copy comes first and 12 lower, so the face laid over it leaves a rim that looks
      // like thickness.
      ui.Panel(theme::Solid(block.color.Shaded(kRingSideShade), theme::kSmallRadius))
          .Size(kRingBlock)
          .At(at.x, at.y - kRingThickness);
      ui.Panel(theme::Solid(block.color, theme::kSmallRadius)).Size(kRingBlock).At(at.x, at.y);
      if (block.decoration) ui.Emoji(block.decoration, 64).At(at.x, at.y);
    }
    ui.Emoji("🎲", 150).At(0, 0);
    ui.Emoji("🌲", 76).At(-190, 30);
    ui.Emoji("🌳", 76).At(190, -30);
    // Added after the blocks, to lie over them. Blocks 2 and 10 are opposite each other, at (-55,
    // -165) and (55, 165).
    AddRingHero(ui, 2, "🧙", theme::kOwnColor);
    AddRingHero(ui, 10, "🧛", theme::kOtherColor);
  });
}

// Battle

void RuleBookCategoryUIBattle::Build(theme::Kit& ui) {
  BuildFrame(ui, [&] {
    // Built hidden and filled once with a fixed card; `UpdateStep` just switches it on and off.
    m_cardObject = ui.Stack().Hidden().Holds([&] {
      ui.Embed<match::PlayerActionCardUiMinor>(kCardWidth * 1.3f)
          ->SetCardData(Tables().actionCardDataTable().FindCard(kStrikeCard));
      m_cardFinger = ui.Emoji("👆", 80).Anchor(ui::kBottomRight, 20, -30);
    });
    m_tipFinger = ui.Emoji("👇", 80).Anchor(ui::kTop, -120, 0).Hidden();
    m_tipPopup =
        ui.Panel(theme::kReadout).Padding(18, 12).Anchor(ui::kBottom, 40, 20).Hidden().With<ui::Group>().Holds([&] {
          ui.Label(theme::kStrong, Etc("RuleBookTipPopup")).Width(380);
        });
  });
}

void RuleBookCategoryUIBattle::UpdateStep(int32_t stepIndex) {
  RuleBookCategoryUI::UpdateStep(stepIndex);
  // Stopped before the alphas are cleared, or a fade from the page before would bring its pointer
  // back up.
  m_pointerFade.Stop();
  for (Node* object : {m_cardObject.Get(), m_cardFinger->node(), m_tipFinger.Get(), m_tipPopup->node()}) {
    object->SetActive(false);
  }
  // Page 3 and page 5 fade these two in, so both start out transparent on each page.
  m_cardFinger->SetColor(kWhite.WithAlpha(0));
  m_tipPopup->SetAlpha(0);
  // The card is there at once, and its finger fades in between 1 and 2 seconds later.
  if (stepIndex == 3) {
    m_cardObject->SetActive(true);
    m_cardFinger->SetActive(true);
    m_pointerFade = StartRoutine(FadeAfter(m_cardFinger->node(), kPointerWait, kPointerFade));
  }
  // This is the page on which `RuleBookCategoryBattle` makes the tip block glow strongly. The
  // finger shows at once and the popup follows after the wait.
  if (stepIndex == 5) {
    m_tipFinger->SetActive(true);
    m_tipPopup->SetActive(true);
    m_pointerFade = StartRoutine(FadeAfter(m_tipPopup->node(), kPointerWait, kPointerFade));
  }
}

// Heroes

void RuleBookCategoryUIHero::Build(theme::Kit& ui) {
  // May be null; the exhibits are then built with empty captions, so the list of pages keeps its
  // length.
  const tables::CharacterInfo* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(kShownHero);
  BuildFrame(ui, [&] {
    // The order in which these rows are added is the order of the pages: values on 0, skills on 1,
    // equipment on 2. `ShowOnly` relies on that.
    ui.Row().Gap(theme::kGap).Into(m_pageObjects).Holds([&] {
      AddExhibit(ui, "⚔️", hero ? std::to_string(hero->ap) : "");
      AddExhibit(ui, "❤️", hero ? std::to_string(hero->hp) : "");
      AddExhibit(ui, "🪙", hero ? std::to_string(hero->defaultCoin) : "");
    });
    ui.Row().Gap(theme::kGap).Into(m_pageObjects).Holds([&] {
      for (int32_t slot = 1; slot <= 3; ++slot) {
        const tables::SkillData* skill = hero ? hero->FindSkillBySlot(slot) : nullptr;
        AddExhibit(ui, "✨", skill ? HeroText(skill->nameAlias) : "");
      }
    });
    ui.Row().Gap(theme::kGap).Into(m_pageObjects).Holds([&] {
      // Slots count from 1 here, as they do for the skills above.
      for (uint32_t slot = 1; slot <= 3; ++slot) {
        const tables::EquipmentInfo* piece = Tables().equipmentTable().FindEquipInfo(kShownHero, slot);
        AddExhibit(ui, "🛡️", piece ? EquipText(piece->nameAlias) : "");
      }
    });
  });
}

void RuleBookCategoryUIHero::UpdateStep(int32_t stepIndex) {
  RuleBookCategoryUI::UpdateStep(stepIndex);
  ShowOnly(m_pageObjects, stepIndex);
}

// Forts

void RuleBookCategoryUIBase::Build(theme::Kit& ui) {
  const tables::BaseInfo* fort = Tables().baseInfoTable().FindBaseInfo(tables::BaseInfoTable::CareerDataType::Basic);
  BuildFrame(ui, [&] {
    m_skillObject = ui.Row().Gap(theme::kGap).Holds([&] {
      // Leaves just this inner function: the row exists but is empty, so `UpdateStep` can still
      // switch it.
      if (!fort) return;
      for (const std::string* title : {&fort->skill1title, &fort->skill2title, &fort->skill3title}) {
        AddExhibit(ui, "🏰", BaseText(*title));
      }
    });
    ui.Row().Gap(theme::kGap).Holds([&] {
      m_craftObject = ui.Emoji("⚒️", 90).node();
      m_heroObject = ui.Row().Gap(8).Holds([&] {
        for (const tables::CharacterInfo* hero : Tables().characterInfoTable().characterInfoView) {
          // Limits the row to heroes with a `Sort` of 3 or less.
          if (hero->Sort > 3) continue;
          ui.Portrait(90, SpriteOf(hero->atlasName, hero->portraitNameInAtlas));
        }
      });
    });
  });
}

// Page 0 shows the skills, page 1 the tools together with the heroes, and other pages neither.
void RuleBookCategoryUIBase::UpdateStep(int32_t stepIndex) {
  RuleBookCategoryUI::UpdateStep(stepIndex);
  m_skillObject->SetActive(stepIndex == 0);
  m_craftObject->SetActive(stepIndex == 1);
  m_heroObject->SetActive(stepIndex == 1);
}

// Cards

void RuleBookCategoryUICard::Build(theme::Kit& ui) {
  BuildFrame(
      ui,
      [&] {
        // Both triggered states grow a row from 0.6 to full size in 0.4 seconds, overshooting a
        // little, and then rest. They find the rows by the names "Cards" and "Deck", which have to
        // match those given below.
        AnimatorController states;
        states.State("Rest", Clip(1));
        states.State("ShowCards", Clip(0.4f).Grow("Cards", {{0, 0.6f}, {0.4f, 1, Ease::kOutBack}}))
            .OnTrigger()
            .Then("Rest");
        states.State("ShowDeck", Clip(0.4f).Grow("Deck", {{0, 0.6f}, {0.4f, 1, Ease::kOutBack}}))
            .OnTrigger()
            .Then("Rest");
        m_animator = ui.Current().With<Animator>(std::move(states));
        m_cardPanel = ui.Row().Name("Cards").Gap(12).Hidden().Holds([&] {
          for (int32_t i = 0; i < kCardViews; ++i) ui.Embed<RuleBookCardUI>(kCardWidth * 1.2f).Into(m_cardViews);
        });
        m_basicCards = ui.Row().Name("Deck").Gap(6).Hidden().Holds([&] {
          for (int32_t i = 0; i < kDeckViews; ++i) ui.Embed<match::PlayerActionCardUiMinor>(88.0f).Into(m_deckViews);
        });
        // Has no name and no state of its own, so this row appears without growing.
        m_craftCards = ui.Row().Gap(10).Hidden().Holds([&] {
          ui.Emoji("🔮", 64);
          for (int32_t i = 0; i < kCardViews; ++i)
            ui.Embed<match::PlayerActionCardUiMinor>(kCardWidth).Into(m_craftViews);
        });
      },
      DemoPlace::AboveThePage);
}

void RuleBookCategoryUICard::Initialize(RuleBookUI& ruleBookUI, const RuleBookCategoryData& category) {
  RuleBookCategoryUI::Initialize(ruleBookUI, category);
}

void RuleBookCategoryUICard::ShowCards(const std::vector<Ref<match::PlayerActionCardUiMinor>>& views,
                                       int32_t stepIndex) {
  const tables::RulebookCard* page = CardPageAt(*m_categoryData, stepIndex);
  if (!page) return;
  // The shorter list sets the limit, so neither a page with many cards nor a row with many views
  // runs past its end.
  for (size_t i = 0; i < std::min(views.size(), page->cardIDsInPage.size()); ++i) {
    const tables::ActionCardData* card = Tables().actionCardDataTable().FindCard(page->cardIDsInPage[i]);
    views[i]->SetCardData(card);
    views[i]->SetActive(true);
  }
}

void RuleBookCategoryUICard::UpdateStep(int32_t stepIndex) {
  RuleBookCategoryUI::UpdateStep(stepIndex);
  // Everything goes off first, so a page index outside 0 to 5 shows no cards.
  for (const Ref<Node>& object : {m_cardPanel, m_basicCards, m_craftCards}) object->SetActive(false);
  if (!m_categoryData) return;
  const tables::RulebookCard* page = CardPageAt(*m_categoryData, stepIndex);
  if (stepIndex >= 0 && stepIndex <= 3) {
    if (page) {
      // These views serve four pages with different numbers of cards: for a page with 2, views 0
      // and 1 stay and the rest are hidden.
      for (int32_t i = 0; i < kCardViews; ++i) m_cardViews[i]->SetActive(i < Count(page->cardIDsInPage));
      for (size_t i = 0; i < std::min(m_cardViews.size(), page->cardIDsInPage.size()); ++i) {
        m_cardViews[i]->MakeCardFromCardID(page->cardIDsInPage[i]);
      }
    }
    // Switched on whether or not the page was found; the trigger then plays its growth.
    m_cardPanel->SetActive(true);
    m_animator->SetTrigger("ShowCards");
  } else if (stepIndex == 4) {
    ShowCards(m_deckViews, stepIndex);
    m_basicCards->SetActive(true);
    m_animator->SetTrigger("ShowDeck");
  } else if (stepIndex == 5) {
    ShowCards(m_craftViews, stepIndex);
    m_craftCards->SetActive(true);
  }
}

// Leagues

void RuleBookCategoryUILeague::Build(theme::Kit& ui) {
  BuildFrame(
      ui,
      [&] {
        ui.Row().Gap(12).Holds([&] {
          // One icon and one label are added in each round, so the same index in both lists means
          // the same column. They stay empty until `Initialize` reads the ranks.
          for (int32_t i = 0; i < 5; ++i) {
            ui.Column().Gap(6).AlignItems(ui::Align::Center).Holds([&] {
              ui.Icon(72).Into(m_leagueImages);
              ui.Label(theme::kStrong).OneLine().Into(m_scoreTexts);
            });
          }
        });
      },
      DemoPlace::AboveThePage);
}

void RuleBookCategoryUILeague::Initialize(RuleBookUI& ruleBookUI, const RuleBookCategoryData& category) {
  RuleBookCategoryUI::Initialize(ruleBookUI, category);
  std::vector<int32_t> starts;
  for (const tables::Rank& rank : Tables().rankModeTable().records_Rank) {
    // Ranks whose `rankLeagueValue` is 0 are left out; of the others, the lowest score is kept.
    if (rank.rankLeagueValue) starts.push_back(rank.rankMin);
  }
  // Puts the lowest league on the left, whatever the order of the table.
  StableSort(starts);
  // Stops at five columns or at the last league. With three leagues, the last two columns stay
  // blank.
  for (size_t i = 0; i < std::min(starts.size(), m_scoreTexts.size()); ++i) {
    m_scoreTexts[i]->SetText(Etc("RuleBookLeaguePoints", starts[i]));
    m_leagueImages[i]->SetSprite(RankImage(starts[i], false));
  }
}

// Chests

void RuleBookCategoryUIChest::Build(theme::Kit& ui) {
  BuildFrame(
      ui,
      [&] {
        m_victoryChest = ui.Emoji("🎁", 150).node();
        m_keyObject = ui.Row().Gap(8).Holds([&] {
          // Three keys, as many as a full streak has on the win streak button.
          for (int32_t key = 0; key < 3; ++key) ui.Emoji("🗝️", 90);
        });
      },
      DemoPlace::AboveThePage);
}

// Page 0 shows the chest and page 1 the keys; a page after those has neither.
void RuleBookCategoryUIChest::UpdateStep(int32_t stepIndex) {
  RuleBookCategoryUI::UpdateStep(stepIndex);
  m_victoryChest->SetActive(stepIndex == 0);
  m_keyObject->SetActive(stepIndex == 1);
}

// Event modes

void RuleBookCategoryUIEventMode::Build(theme::Kit& ui) {
  BuildFrame(
      ui,
      [&] {
        m_mainObject = ui.Stack().Holds([&] {
          m_didezovUrazBackground = ui.Emoji("👹", 150).node();
          m_ruzuDazaBackground = ui.Emoji("⚔️", 150).node();
        });
        m_skillObject = ui.Row().Gap(8).Holds([&] {
          for (const char* skill : {"☄️", "🌪️", "🔮"}) ui.Emoji(skill, 90);
        });
      },
      DemoPlace::AboveThePage);
}

void RuleBookCategoryUIEventMode::UpdateStep(int32_t stepIndex) {
  RuleBookCategoryUI::UpdateStep(stepIndex);
  // Outside pages 0 to 2 the pictures stay as they were, where other panels would hide theirs.
  if (stepIndex < 0 || stepIndex > 2) return;
  // The stack holds the pictures of pages 0 and 1, so it has to be on for both, and the two lines
  // below choose between them.
  m_mainObject->SetActive(stepIndex < 2);
  m_didezovUrazBackground->SetActive(stepIndex == 0);
  m_ruzuDazaBackground->SetActive(stepIndex == 1);
  m_skillObject->SetActive(stepIndex == 2);
}

// Builds the panel for a chapter and returns it through its base class. A new chapter needs a case
// here; without one the result is null. The panel still has to be given its chapter with
// `Initialize`.
Ref<RuleBookCategoryUI> AddCategoryUI(theme::Kit& ui, TabType tabType) {
  switch (tabType) {
    case TabType::TabScenario: return &*ui.Embed<RuleBookCategoryUIScenario>();
    case TabType::TabBattle: return &*ui.Embed<RuleBookCategoryUIBattle>();
    case TabType::TabHero: return &*ui.Embed<RuleBookCategoryUIHero>();
    case TabType::TabBase: return &*ui.Embed<RuleBookCategoryUIBase>();
    case TabType::TabCard: return &*ui.Embed<RuleBookCategoryUICard>();
    case TabType::TabLeague: return &*ui.Embed<RuleBookCategoryUILeague>();
    case TabType::TabChest: return &*ui.Embed<RuleBookCategoryUIChest>();
    case TabType::TabEventMode: return &*ui.Embed<RuleBookCategoryUIEventMode>();
  }
  return nullptr;
}

}  // namespace orvane::lobby
