/*
 * Checks the sounds of the card dice by rolling one die in a scene and listening frame by frame.
 * Each roll becomes a list of clip names and volumes, so that the order of the knocks and their
 * softening can both be compared. The same die serves every roll of the test, the reverse one
 * included.
 */
#include "match/avatar/cards/dice_for_card.h"

#include <gmock/gmock.h>

#include <set>

#include "client/assets/client_tables.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/scene.h"
#include "match/support/art_fixture.h"

namespace orvane::match {
namespace {

class DiceForCardTest : public test::ArtTest {
 protected:
  static constexpr uint32_t kThree = 30300003;
  static constexpr uint32_t kAnyRoll = 30300007;

  DiceForCardTest() {
    dice.InitDice(0);
    dice.Show(true);
  }

  /// The knocks that a roll of that card makes, with their volumes, in the order they are heard.
  std::vector<std::pair<std::string, float>> KnocksOf(uint32_t cardID, int diceNumber) {
    dice.SetDiceInfo(Tables().actionCardDataTable().FindCard(cardID), diceNumber,
                     UseCardSituation::SelectedInTurnStart);
    std::vector<std::pair<std::string, float>> knocks;
    std::set<const SoundSource*> before;
    // The window must outlast the roll: a source still playing at the next call would be counted
    // there as a new knock, since that call begins with an empty set.
    for (int frame = 0; frame < 150; ++frame) {
      StepFrames();
      std::set<const SoundSource*> playing;
      for (const SoundSource* source : Scene::Current().FindAll<SoundSource>()) {
        if (!source->isPlaying()) continue;
        playing.insert(source);
        // A knock is noted on the frame its source starts, so a clip heard over ten frames gives
        // one entry.
        if (!before.contains(source)) knocks.emplace_back(source->clip->name(), source->volume);
      }
      before = std::move(playing);
    }
    return knocks;
  }

  DiceForCard& dice = *Instantiate<DiceForCard>(DiceForCard::kPath, UIRoot::DefaultPanel());
};

TEST_F(DiceForCardTest, ADieOfOneNumberIsPutDownWithAKnockOfItsOwnAndAThrownOneBouncesEverSofter) {
  using testing::ElementsAre;
  using testing::FloatEq;
  using testing::Pair;
  EXPECT_THAT(KnocksOf(kThree, 3), ElementsAre(Pair("DiceImpact", FloatEq(1))));
  EXPECT_THAT(KnocksOf(kAnyRoll, 5), ElementsAre(Pair("DiceLand", FloatEq(1)), Pair("DiceLand", FloatEq(0.85f)),
                                                 Pair("DiceLand", FloatEq(0.7f))));
  // The reverse die knocks the same way.
  EXPECT_THAT(KnocksOf(kThree, -3), ElementsAre(Pair("DiceImpact", FloatEq(1))));
}

}  // namespace
}  // namespace orvane::match
