/*
 * Builds the dice of the HUD out of flat pictures and rolls them onto a number that is already
 * known. DiceForCard picks the player's own die or the reverse one, puts the number on the front
 * side and plays a throw chosen by card and situation. The throws end with the cube unturned, so
 * the front side is the result. Meanwhile DiceItem shades the sides every frame, and DiceSound
 * turns the collide events of the clips into knocks.
 */
#include "match/avatar/cards/dice_for_card.h"

#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/theme/style.h"
#include "engine/scene/template.h"
#include "match/scene/game_modes.h"
#include "tables/lobby/dice_table.h"

namespace orvane::match {
namespace {

constexpr float kDieSide = 128;
constexpr int kDieSides = 6;
/// A square core fills the gaps between the rounded faces.
constexpr float kDieCoreShare = 0.84f;
/// The cube is pressed flat onto the HUD, which has no depth.
constexpr Vec3 kDieFlattening{1, 1, 0.001f};
/// It comes to rest a little askew, so that it is seen to be a cube.
constexpr Vec3 kDieRestTilt{-14, 16, 0};
// The light on a side seen edge-on; one that squarely faces the viewer gets 1.
constexpr float kDieShade = 0.5f;
/// The throw that puts a die of one number down.
constexpr std::string_view kSingleThrow = "Single";

/// The turns that bring the front to each side. Opposite sides are as far from either end.
constexpr Vec3 kDieSideTurns[kDieSides] = {{0, 0, 0}, {0, 90, 0}, {90, 0, 0}, {-90, 0, 0}, {0, -90, 0}, {0, 180, 0}};

/// A die of one number is put down rather than thrown.
Clip DieDrop() {
  return Clip(0.7f)
      .Grow("Throw", {{0, 2.2f}, {0.2f, 1, Ease::kInQuad}, {0.27f, 1.1f}, {0.36f, 1}})
      .Rotate("Spin", {{0, {0, 0, 40}}, {0.2f, kZero3, Ease::kInQuad}})
      .Event(0.2f, "OnDiceCollide", 1);
}

// The keys are in seconds, so a longer clip only adds rest at the end. The die touches down at
// 0.25, 0.55 and 0.75 s, where its height is 0, and the events sit at those same times: move one
// and the other must follow. The spin has to end at zero, since that is what leaves the chosen
// number in front.
Clip DieThrow(float seconds) {
  constexpr Ease kRise = Ease::kOutQuad;
  constexpr Ease kFall = Ease::kInQuad;
  return Clip(seconds)
      .Move("Throw", {{0, {-260, 260, 0}},
                      {0.25f, {-130, 0, 0}, kFall},
                      {0.4f, {-80, 90, 0}, kRise},
                      {0.55f, {-35, 0, 0}, kFall},
                      {0.65f, {-15, 26, 0}, kRise},
                      {0.75f, kZero3, kFall}})
      .Grow("Throw", {{0, 0.5f}, {0.25f, 1}})
      .Rotate("Spin", {{0, {450, -630, 200}}, {0.8f, kZero3, kRise}})
      .Event(0.25f, "OnDiceCollide", 1)
      .Event(0.55f, "OnDiceCollide", 2)
      .Event(0.75f, "OnDiceCollide", 3);
}

// The factor pops up at 0.85 s, just after the spin stops at 0.8 s, and is full size at 1.1 s,
// which leaves half a second to read it.
Clip MultipliedDieThrow(const std::string& factorLabel) {
  return DieThrow(1.6f).Grow(factorLabel, {{0.85f, 0}, {1.1f, 1, Ease::kOutBack}}).Show(0.85f, factorLabel);
}

// The names must match the states that DiceItem::Build adds. A RollDiceDnR card, for instance,
// plays "DoubleRandom", but "Random" in a monster attack.
const char* ThrowOf(const tables::ActionCardData& card, UseCardSituation situation) {
  using enum tables::CardAction;
  // A monster is fought with the bare number.
  const bool multiplies = situation != UseCardSituation::SelectedInMonsterAttack;
  if (card.action == RollDiceDouble || card.action == RollDiceDnR) return multiplies ? "DoubleRandom" : "Random";
  if (card.action == RollDiceTriple) return multiplies ? "TripleRandom" : "Random";
  return card.IsSingleNumberDice() ? "Single" : "Random";
}

}  // namespace

void DiceItem::Build(ui::Builder& ui, Color body, Color pips) {
  m_body = body;
  m_pips = pips;
  ui.Root().Size(kDieSide).At(0, 0).Hidden();
  ui.Area([&] { BuildCube(ui); }).Name("Throw").At(0, 0);
  ui.Label(theme::kBanner, "×2").Name("Double").At(0, kDieSide).Hidden();
  ui.Label(theme::kBanner, "×3").Name("Triple").At(0, kDieSide).Hidden();

  AnimatorController throws;
  throws.State(std::string(kSingleThrow), DieDrop());
  throws.State("Random", DieThrow(1.2f));
  throws.State("DoubleRandom", MultipliedDieThrow("Double"));
  throws.State("TripleRandom", MultipliedDieThrow("Triple"));
  // A throw first hides both factors, or the label of an earlier multiplied throw would stay on.
  // They go in front of the clip's own switches, which show a label later.
  for (AnimatorState& state : throws.states)
    state.clip.switches.insert(state.clip.switches.begin(), {{0, "Double", false}, {0, "Triple", false}});
  diceAnimator = node()->Add<Animator>(std::move(throws));
  // Added after the animator, which DiceSound looks up on this node when it is created; without
  // one it stays mute.
  node()->Add<DiceSound>();
}

// Nested areas keep the transforms apart, from the outside in: flattening, resting tilt, animated
// spin, and the turn of a side. Flattening must stay outermost, so that it presses the cube after
// it has been turned.
void DiceItem::BuildCube(ui::Builder& ui) {
  const auto addSide = [&](Sprite sprite, float size, Vec3 turn) -> Ref<ui::Image> {
    Ref<ui::Image> image;
    ui.Area([&] { image = ui.Image(std::move(sprite)).Size(size).At(0, 0); }).At(0, 0).node()->SetLocalEuler(turn);
    // Pushed out by half its own size before the area turns it, so six of them close into a cube:
    // faces sit 64 from the centre, the smaller cores 53.76.
    image->node()->SetLocalPosition(-kForward * size / 2.0f);
    return image;
  };
  const auto addSides = [&] {
    for (const Vec3& turn : kDieSideTurns)
      m_sides.push_back({.core = addSide(Sprite::Square(), kDieSide * kDieCoreShare, turn), .face = {}});
    for (int i = 0; i < kDieSides; ++i) m_sides[i].face = addSide({}, kDieSide, kDieSideTurns[i]);
  };
  const auto addTilted = [&] {
    ui.Area([&] { ui.Area(addSides).Name("Spin").At(0, 0); }).At(0, 0).node()->SetLocalEuler(kDieRestTilt);
  };
  ui.Area(addTilted).At(0, 0).node()->SetLocalScale(kDieFlattening);
}

// The other sides count on from the front and wrap after 6: for 3 they get 4, 5, 6, 1 and 2. The
// front takes the number as it is, because the formula would fold one outside 1 to 6 back into
// that range, 8 into 2.
void DiceItem::SetNumber(int diceNumber) {
  for (int i = 0; i < kDieSides; ++i) {
    const int pips = i == 0 ? diceNumber : (diceNumber + i + kDieSides - 1) % kDieSides + 1;
    m_sides[i].face->SetSprite(Sprite::DieFace(pips, m_body, m_pips));
  }
}

void DiceItem::OnLateFrame() {
  for (const Side& side : m_sides) {
    // 1 when the side looks straight at the viewer, 0 edge-on, negative when turned away. At rest
    // the tilt leaves the front at about 0.93, hence a light of about 0.97.
    const float facing = (side.face->node()->rotation() * kForward).z;
    const float light = Lerp(kDieShade, 1.0f, facing);
    // Sides turned away become transparent, since a flattened cube has no depth to hide them.
    const Color shade{light, light, light, facing > 0 ? 1.0f : 0.0f};
    side.face->SetColor(shade);
    side.core->SetColor(m_body * shade);
  }
}

void DiceSound::OnCreated() {
  if (Animator* animator = node()->Get<Animator>()) animator->On("OnDiceCollide", this, &DiceSound::OnDiceCollide);
}

void DiceSound::OnDiceCollide(float count) const {
  const Animator* animator = node()->Get<Animator>();
  const bool isPutDown = animator && animator->currentState().name == kSingleThrow;
  // With the default decrease of 0.15, the three knocks of a thrown die play at 1, 0.85 and 0.7.
  PlaySFX(isPutDown ? DICE_COLLISON_IMPACT_SFX_KEY : DICE_COLLISON_SFX_KEY, 1 - decreaseVolumeRate * (count - 1));
}

void DiceForCard::Build(ui::Builder& ui) {
  ui.Root().Size(kDieSide).At(0, 0).PassThrough();
  DiceParent = ui.Area().At(0, 0).Hidden().node();
  reverseDice = Instantiate<DiceItem>(ReverseDicePath, DiceParent);
}

// May be called again to change the skin: the former die is destroyed, while the reverse die from
// Build is kept.
void DiceForCard::InitDice(uint32_t diceID) {
  const tables::DiceTable& dice = Tables().diceTable();
  // The computer and a new account have chosen none.
  const tables::DiceSkin* skin = dice.FindDiceSkin(diceID);
  if (!skin) skin = dice.FindDiceSkin(dice.GetSkinIDs().front());
  if (basicDice) basicDice->node()->Destroy();
  const bool isEventMode = CurrentGameMode() == GameMode::DidezovUraz;
  basicDice = Instantiate<DiceItem>(isEventMode ? skin->eventmodeprefabPath : skin->prefabPath, DiceParent);
}

// Clears the last roll too. SetDiceInfo turns one die on but never the other off, so call this
// before each roll. InitDice may not have run yet, hence the check.
void DiceForCard::Show(bool show) {
  if (basicDice) basicDice->SetActive(false);
  reverseDice->SetActive(false);
  DiceParent->SetActive(show);
}

void DiceForCard::SetDiceInfo(const tables::ActionCardData* cardInfo, int diceNumber,
                              UseCardSituation useCardSituation) {
  using enum tables::CardAction;
  // The sign only chooses the die: -4 rolls the reverse die onto 4. That die also stands in when
  // InitDice has made no other.
  const bool isReverse = diceNumber < 0 || cardInfo->action == RollDiceReverse || cardInfo->action == RollDiceDnR;
  DiceItem& die = isReverse || !basicDice ? *reverseDice : *basicDice;
  die.SetActive(true);
  die.SetNumber(std::abs(diceNumber));
  diceAnimator = die.diceAnimator;
  diceAnimator->Play(ThrowOf(*cardInfo, useCardSituation));
}

void AddDiceTemplates() {
  const auto addDie = [](const char* path, Color body, Color pips) {
    // The colours are captured by value, because the template is built after this function has
    // returned.
    AddTemplate(path, [=](Node& root) { ui::BuildAs<DiceItem>(root, body, pips); });
  };
  addDie("Prefabs/Dice/Ivory", theme::kPaperColor, theme::kInkColor);
  addDie("Prefabs/Dice/Ruby", theme::kOtherColor, kWhite);
  addDie("Prefabs/Dice/Sapphire", theme::kOwnColor, kWhite);
  addDie("Prefabs/Dice/Golden", theme::kActionColor, theme::kInkColor);
  addDie(DiceForCard::ReverseDicePath, theme::kMagicColor, kWhite);
  AddTemplate(DiceForCard::kPath, ui::BuildAs<DiceForCard>);
}

}  // namespace orvane::match
