/*
 * Fills a card with the step that the player has reached in a chain of quests, either a hero's
 * pass or the season's. Both ways in hide the card first and reach Show, which brings it back,
 * only once their lookups succeed, so an early return leaves it hidden. The quest that completes
 * the whole chain is looked up first, and its GoalStatus serves as the index of the step to show.
 */
#include "lobby/selection/quest_badge.h"

#include <algorithm>

#include "client/account/user_data_manager.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "lobby/selection/choices.h"
#include "tables/lobby/hero_pass_table.h"
#include "tables/lobby/quest_info_table.h"

namespace orvane::lobby {

void QuestBadge::Build(theme::Kit& ui, std::string_view emoji, LobbySceneOpenType page) {
  ui.Root().Hidden().OnClick(this, [page] {
    OrvaneSceneManager::Instance().ChangeScene(SceneType::Lobby, std::make_shared<OrvaneLobbySceneOpenType>(page));
  });
  ui.Row().Background(theme::kPanel).Padding(theme::kGap).Gap(theme::kGap).Holds([&] {
    ui.Emoji(emoji, 56);
    ui.Column().Grow().Gap(8).Holds([&] {
      m_questDescription = ui.Label(theme::Left(theme::kSmall));
      m_questProgress = ui.ProgressBar(theme::kAmberColor).LabelInto(m_questProgressText);
    });
    m_hasReward = ui.Badge();
  });
}

void QuestBadge::ShowHeroPass(uint32_t heroId) {
  SetActive(false);
  const UserQuestList& quests = UserData().questListData;
  const auto steps = Tables().heroPassTable().GetPremiumPassLists(heroId);
  // The last step stands for the whole pass. An empty list gives null here, and the return below
  // then keeps clamp from an upper bound of -1.
  const UserHeroPassQuestPtr whole = steps.empty() ? nullptr : quests.FindHeroPassQuest(steps.back()->clearQuest);
  if (GradeOfHero(heroId) < 1 || !whole || whole->IsRewarded) return;

  const int32_t lastStep = Count(steps) - 1;
  // With 5 steps, a GoalStatus of 2 picks the third. A GoalStatus of 5 is held to index 4, the
  // last, which gets the final reward's title.
  const int32_t step = std::clamp(whole->GoalStatus, 0, lastStep);
  const UserHeroPassQuestPtr quest = quests.FindHeroPassQuest(steps[step]->clearQuest);
  if (!quest) return;
  Show(*quest, quest->IsRewarded,
       step < lastStep ? QuestText(quest->QuestList->description) : Etc("HeroPassFinalRewardTitle"));
}

void QuestBadge::ShowSeasonQuest() {
  SetActive(false);
  const UserQuestList& quests = UserData().questListData;
  const UserSeasonQuestPtr whole =
      FirstOrDefault(quests.seasonQuests, [](const auto& q) { return q->CompletesGroup(); });
  if (!whole || whole->IsRewarded) return;

  const auto steps = Tables().questinfoTable().GetQuestListsByGroupID(whole->QuestList->checkId);
  // When GoalStatus has run past the group's list, the completing quest itself is shown.
  const tables::QuestList* step = ValueAt(steps, whole->GoalStatus, whole->QuestList);
  if (const auto quest = quests.FindSeasonQuest(step->questId))
    Show(*quest, quest->IsRewarded, QuestText(step->description));
}

void QuestBadge::Show(const QuestParent& quest, bool isRewarded, std::string_view description) {
  m_hasReward->SetActive(quest.IsComplete() && !isRewarded);
  m_questDescription->SetText(description);
  m_questProgress->SetValue(quest.Progress);
  m_questProgressText->SetText(Format("{0} / {1}", quest.GoalStatus, quest.QuestList->lastGoal));
  SetActive(true);
}

}  // namespace orvane::lobby
