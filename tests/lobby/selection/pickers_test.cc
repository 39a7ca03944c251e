/*
 * Exercises the pickers of the hero selection: heroes, forts, the preview stage, random play and
 * the invitation dialog. Tests built on PickersTest start in the selection scene, since its
 * constructor joins. They tap tiles and then compare two things that may differ: what the stage
 * previews, and what ClientData has saved as the choice. Account data such as grades and decks is
 * changed directly, before the taps that depend on it.
 */
#include <gmock/gmock.h>

#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "engine/render/screen.h"
#include "lobby/selection/choices.h"
#include "lobby/selection/invite_party_dialog.h"
#include "lobby/selection/preview_stage.h"
#include "lobby/selection/select_character.h"
#include "lobby/selection/selection_fixture.h"
#include "match/avatar/game_player.h"
#include "tables/lobby/ranking_mode_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::test {
namespace {

using ui::Driver;

class PickersTest : public SelectionTest {
 protected:
  PickersTest() { Join(); }

  // The cast to a reference throws if the scene is of another type, so this works only while the
  // selection scene exists.
  static lobby::PreviewStage& stage() {
    return dynamic_cast<lobby::SelectCharacter&>(*scenes().GetScene(SceneType::SelectCharacter)).stage();
  }
  static std::vector<uint32_t>& drawn() { return ClientData::Instance().RandomCharacters; }
  /// Between the hero's facts and the list of heroes, where nothing else is.
  static Vec2 HeroSpot() { return Screen::Current().size / 2.0f; }
  static float HeroYaw() { return stage().CurrentCharacter()->node()->localEuler().y; }
  static bool IsAttacking() {
    return stage().CurrentCharacter()->playerMotion->currentMotionType() == match::MotionType::Attack;
  }
};

TEST_F(PickersTest, OnlyTwoTapsInARowConfirmAHero) {
  // Morwen is tapped twice here, but the dwarf comes between, so nothing is confirmed. The single
  // tap further down follows directly on the last one and makes the pair.
  Tap({"ChooseHero", HeroTile(kMorwen), HeroTile(kDwarf), HeroTile(kMorwen)});
  EXPECT_TRUE(Driver::Shows("HeroPanel"));

  Tap({HeroTile(kMorwen)});
  EXPECT_TRUE(IsBackAtChoosing());
  EXPECT_EQ(ClientData::Instance().saveSkinID, kMorwensSkin);
}

TEST_F(PickersTest, WhatIsLockedCanBeLookedAtButNotChosen) {
  // A grade of 0 means locked.
  MyCollection().FindCharacterItemWithID(kMorwen)->grade = 0;
  MyCollection().FindBaseItemWithID(kCrypt)->grade = 0;
  const uint32_t ownFort = stage().DefaultBaseID();

  // Two taps in a row would confirm an unlocked hero; here they change only the preview, and going
  // back restores Aldric on the stage and in the saved choice.
  Tap({"ChooseHero", HeroTile(kMorwen), HeroTile(kMorwen)});
  EXPECT_EQ(stage().CurrentCharacter()->CharacterType, match::GamePlayer::CareerDataType::Vampire);
  hand.Back();
  EXPECT_EQ(stage().CurrentCharacter()->CharacterType, match::GamePlayer::CareerDataType::Paladin);
  EXPECT_EQ(ClientData::Instance().saveSkinID, kAldricsSkin);

  Tap({"ChooseFort", "Fort10400002"});
  EXPECT_EQ(stage().DefaultBaseID(), kCrypt);
  Tap({"ClosePanel"});
  // Closing the panel undoes the preview of the locked fort, so the stage agrees with the saved
  // fort again.
  EXPECT_EQ(stage().DefaultBaseID(), ownFort);
  EXPECT_EQ(ClientData::Instance().SaveBaseID, ownFort);

  hand.Back();
  EXPECT_TRUE(Reaches(SceneType::Lobby));
}

TEST_F(PickersTest, EveryHeroShowsItsAttackAndSkills) {
  Tap({"ChooseHero"});
  for (const tables::CharacterInfo* hero : lobby::HeroesToChooseFrom()) {
    Tap({HeroTile(hero->id)});
    hand.TapAt(HeroSpot());
    // The first pause lets the attack from the tap play, the later ones the skills. The check
    // after the loop comes one second into the last skill, when the attack motion must be gone.
    for (int32_t slot = 0; slot < 3; ++slot) {
      world.Run(2.5);
      stage().OnSelectSkill(slot);
    }
    world.Run(1);
    EXPECT_NE(stage().CurrentCharacter()->playerMotion->currentMotionType(), match::MotionType::Attack) << hero->id;
  }
}

TEST_F(PickersTest, EveryTileOfTheGridsNamesItsHeroOrFortAndWritesItsGrade) {
  const auto labelsOf = [](const std::string& tile) {
    std::vector<std::string> texts;
    // Gathers the texts of the labels below the tile. A tile may carry others as well, which is
    // why the checks ask for a superset.
    for (const ui::Label* label : Driver::Find(tile)->FindAllBelow<ui::Label>()) texts.push_back(label->text());
    return texts;
  };
  MyCollection().FindBaseItemWithID(kCrypt)->grade = 2;
  Tap({"ChooseHero"});
  const tables::CharacterInfo* morwen = Tables().characterInfoTable().FindPlayerCharacterInfo(kMorwen);
  EXPECT_THAT(labelsOf(HeroTile(kMorwen)),
              testing::IsSupersetOf(
                  {HeroText(morwen->nameAlias), Etc("MainMenuProfileLevelText", lobby::GradeOfHero(kMorwen))}));
  Tap({"ClosePanel", "ChooseFort"});
  const tables::BaseInfo* crypt = Tables().baseInfoTable().FindBaseInfo(kCrypt);
  EXPECT_THAT(labelsOf("Fort" + std::to_string(kCrypt)),
              testing::IsSupersetOf({BaseText(crypt->nameAlias), Etc("MainMenuProfileLevelText", 2)}));
}

TEST_F(PickersTest, TheHeroTurnsWithADragAndAttacksAtATap) {
  struct Case {
    const char* what;
    Vec2 press, release;
    float yaw;
    bool attacks;
  };
  Tap({"ChooseHero"});
  const Vec2 spot = HeroSpot();
  const Vec2 onTheList = Driver::PointOn(HeroTile(kDwarf));
  const auto touch = [&](Vec2 press, Vec2 release) {
    // Each case starts from the front, so that the yaw of the case before does not add to it.
    stage().CurrentCharacterPositionReset();
    hand.Press(press);
    // Moves in four equal steps, as a finger would, and not in one jump.
    for (int step = 1; step <= 4; ++step) hand.MoveTo(press + (release - press) * (static_cast<float>(step) / 4));
    hand.Release();
    world.Step();
  };
  // The attack goes on after its motion, so the tap comes last.
  for (const Case& each : {Case{"drag", spot, spot + Vec2(60, 0), -20, false},
                           {"drag from the list", onTheList, spot, 0, false},
                           {"tap", spot, spot + Vec2(6, -6), -2, true}}) {
    SCOPED_TRACE(each.what);
    touch(each.press, each.release);
    // Angles are compared modulo a full turn: a yaw of 340 against -20 differs by 360, whose
    // remainder is 0. The hero turns by a third of a degree per unit, against the drag: 60 across
    // gives -20, and the 6 of the tap gives -2.
    EXPECT_NEAR(std::remainder(HeroYaw() - each.yaw, 360.0f), 0, 0.01f);
    EXPECT_EQ(IsAttacking(), each.attacks);
  }

  // Once the hero is chosen it faces the front again, and can no longer be turned.
  Tap({"ClosePanel"});
  EXPECT_NEAR(std::remainder(HeroYaw(), 360.0f), 0, 0.01f);
  touch(spot, spot + Vec2(60, 0));
  EXPECT_NEAR(std::remainder(HeroYaw(), 360.0f), 0, 0.01f);
}

TEST_F(PickersTest, AnEmptyDeckIsPointedOutOnceAVisit) {
  UserData().characterData.userAccountData.level = 4;
  auto& deck = MyCollection().FindCharacterItemWithID(UserData().currentCharacterId())->cardArray;
  // A card id of 0 is an empty slot.
  std::ranges::fill(deck, 0);
  Tap({"StartBattle"});
  EXPECT_TRUE(Sees(Etc("DeckEmptyTitle")));
  EXPECT_FALSE(Driver::Shows("CancelMatching"));

  // The same deck is still empty, but the hint was already given on this visit, so the search
  // begins.
  Tap({Etc("ButtonInfoConfirm"), "StartBattle"});
  EXPECT_TRUE(Sees("CancelMatching"));
}

TEST_F(PickersTest, RandomPlayNeedsEnoughHeroesAndAConfirmation) {
  // Two heroes are too few to confirm, and going back drops them instead of keeping them for the
  // next opening.
  Tap({"RandomPlay", HeroTile(kMorwen), HeroTile(kAldric)});
  EXPECT_FALSE(Driver::CanTap("Confirm"));
  hand.Back();
  EXPECT_TRUE(drawn().empty());

  Tap({"RandomPlay", HeroTile(kMorwen), HeroTile(kAldric), HeroTile(kDwarf), "Confirm"});
  world.Step();
  // The draw keeps the heroes in the order in which they were tapped.
  EXPECT_THAT(drawn(), testing::ElementsAre(kMorwen, kAldric, kDwarf));
  EXPECT_FALSE(Driver::Shows("ChooseHero"));
  // The stage is empty, since the hero is not known until the match seats one of the three.
  EXPECT_EQ(stage().CurrentCharacter(), nullptr);

  Tap({"StartBattle"});
  ASSERT_TRUE(Reaches(SceneType::InGame));
  EXPECT_THAT(drawn(), testing::Contains(room().FindLocalPlayer()->characterId));
  EXPECT_TRUE(room().FindLocalPlayer()->IsRandom);
}

TEST_F(PickersTest, RandomPlayIsRefusedWhileAFortIsLocked) {
  // One locked fort is enough for a refusal, though all heroes are unlocked.
  MyCollection().FindBaseItemWithID(kCrypt)->grade = 0;
  Tap({"RandomPlay"});
  EXPECT_TRUE(Sees(Etc("RandomPlayWarningPopup", 1)));
  EXPECT_TRUE(drawn().empty());
}

TEST_F(PickersTest, TheRandomBonusLosesNothingToRounding) {
  drawn().resize(4);
  UserData().UserWallet.RandomBonusDiamond = 25;
  // The signs around the number pin it down, so that neither 9 nor 110 would match.
  EXPECT_THAT(lobby::RandomPlayBonusText(), testing::HasSubstr(">10</color> more diamonds"));
}

TEST(RandomPlayShareTest, CountsTheDrawnHeroesUpToTheMostAndNeedsAMost) {
  struct Case {
    int32_t drawn, whole, most, share;
  };
  // The share is drawn * whole / most, cut towards zero: 3 * 25 / 10 is 7.5 and gives 7. Twelve
  // heroes count as ten and give the whole 25, a negative whole gives a negative share, and a most
  // of 0 or below gives 0.
  for (const Case& each :
       {Case{4, 25, 10, 10}, {3, 25, 10, 7}, {12, 25, 10, 25}, {4, -15, 10, -6}, {4, 25, 0, 0}, {4, 25, -1, 0}}) {
    EXPECT_EQ(lobby::RandomPlayShare(each.drawn, each.whole, each.most), each.share)
        << each.drawn << " of " << each.most;
  }
}

TEST_F(PickersTest, AnInvitationCanBeChangedAndDismissedOnlyUntilItIsSent) {
  std::optional<bool> sentOption;
  int cancels = 0;
  const Ref<lobby::InvitePartyDialog> dialog = lobby::InvitePartyDialog::CreateInviteArena_Send(
      "Wren", {kNoOwner, [&](bool option) { sentOption = option; }}, {kNoOwner, [&] { ++cancels; }});
  Tap({"Checkbox", Etc("ButtonNameApply")});
  // An empty optional does not equal true, so this also fails if the callback never came.
  EXPECT_EQ(sentOption, true);

  dialog->SendArenaInvite("Wren");
  // Beside the dialog, where a tap must not dismiss an invitation that is already sent; the single
  // cancel counted below comes from the back key.
  hand.TapAt({20, 20});
  EXPECT_FALSE(Driver::CanTap("Checkbox"));
  EXPECT_TRUE(Sees("01:00", 65));
  hand.Back();
  world.Step();
  EXPECT_EQ(cancels, 1);
  // The reference turns empty once the dialog is destroyed.
  EXPECT_FALSE(dialog);
}

}  // namespace
}  // namespace orvane::test
