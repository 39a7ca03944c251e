/*
 * Builds a small island scene with its own camera and light, and swaps the hero, the fort and the
 * dice on it as the choices change. Each frame refits the camera, refreshes the fort's boost and,
 * while touches are on, hands the pointer to the touch handlers. Drags turn the hero, while taps
 * and skill slots play motions under one busy flag, which the end of the motion or the removal of
 * the hero clears. Build must come first, since the frame update and the selection methods use its
 * nodes and camera unchecked.
 */
#include "lobby/selection/preview_stage.h"

#include <array>

#include "client/account/account_sprites.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/effects/one_shot_effects.h"
#include "client/theme/sprites.h"
#include "client/theme/style.h"
#include "client/widgets/ui_root.h"
#include "core/lists.h"
#include "core/parse.h"
#include "engine/animation/tween.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "lobby/rewards/showcase.h"
#include "lobby/selection/choices.h"
#include "match/art/figure_clips.h"
#include "match/avatar/forts/game_base_camp.h"
#include "match/avatar/game_player.h"
#include "match/board/templates/builders.h"
#include "tables/lobby/dice_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/block_stuff_data_table.h"
#include "tables/match/character_skin_table.h"
#include "tables/match/skill_data_table.h"

namespace orvane::lobby {
namespace {

using match::AddNodeAt;
using match::MotionType;
using Career = tables::CharacterInfoTable::CareerDataType;

constexpr Color kLawnColor = Color::Hex(0x437f5c);
constexpr Vec3 kIslandSize{5.4f, 0.55f, 5.4f};
constexpr Vec3 kHeroSpot{0.25f, 0, -1.1f};
constexpr Vec3 kFortSpot{-1.6f, 0, 0.7f};
constexpr Vec3 kStageAngles{24, 0, 0};
constexpr float kCameraGlide = 0.4f;
constexpr float kPointsPerDegree = 3;
/// The side of the square around a press within which its release is a tap.
constexpr float kTapSquare = 20;

/// The field of view from a ratio of the screen on: the narrower it is, the more it needs to keep the island in.
struct FovStep {
  float fromRatio;
  float degrees;
};
// Ordered from the widest ratio down, because the first step that fits wins. The last starts at 0,
// so there is a step for narrow screens too. A ratio of 1.78 fails 1.99, passes 1.65 and gets 31
// degrees.
constexpr std::array<FovStep, 4> CamDisplayFov{{{1.99f, 30}, {1.65f, 31}, {1.59f, 34}, {0, 40}}};

Vec3 CameraSpotFor(PreviewStage::View view) {
  // The camera keeps one angle and only moves. Backing off along its own line of sight puts the
  // point 0.9 above the spot in the middle of the picture, at the given distance.
  const auto seeing = [](Vec3 spot, float distance) {
    return spot + kUp * 0.9f - FromEuler(kStageAngles) * kForward * distance;
  };
  if (view == PreviewStage::View::HeroView) return seeing(kHeroSpot + kRight * 0.2f, 15);
  // Idle aims at a height of 0.9 - 1.45 = -0.55, below the lawn's figures, which lifts the island
  // in the picture.
  return view == PreviewStage::View::BaseView ? seeing(kFortSpot + Vec3(0.6f, -0.5f, 0), 16) : seeing(kUp * -1.45f, 16);
}

// Relies on the motions of a family having consecutive values in slot order: index 2 from
// Skill_Attack_1 has to land on Skill_Attack_3.
MotionType MotionOfSlot(MotionType first, int32_t index) {
  return static_cast<MotionType>(static_cast<int32_t>(first) + index);
}

/// The attack of the slot, or for a skill that is none, how the hero heals or defends with it.
MotionType SkillMotionOf(const match::GamePlayer& hero, const tables::SkillProp& skill, int32_t index) {
  const bool heals = skill.applyTimingType == tables::SkillTiming::OnHeal ||
                     skill.applyProcess == tables::SkillDataTable::ApplyProcessType::Heal;
  const MotionType own = MotionOfSlot(heals ? MotionType::Special_1 : MotionType::Skill_Attack_1, index);
  // Without a motion of its own the skill falls back to the hit motion of the same slot, so index
  // 1 ends at Skill_Hit_2. A Swordman's first slot has a fallback of its own, which must be tested
  // before the general one.
  if (hero.playerMotion->IsAvailableMotionPlay(own)) return own;
  if (hero.CharacterType == Career::Swordman && index == 0) return MotionType::Skill_MonsterHunt_Buff_1;
  return MotionOfSlot(MotionType::Skill_Hit_1, index);
}

// Goes by the motion and not by the slot, so a skill that ended up with a heal or hit motion
// places nothing.
bool PlacesAnObject(Career career, MotionType motion) {
  if (motion == MotionType::Skill_Attack_1) return career == Career::Dwarf || career == Career::Engineer;
  return motion == MotionType::Skill_Attack_2 && (career == Career::Dwarf || career == Career::FireFox);
}

std::string VanishingEffectOf(const tables::BlockStuffPresetData& look, Career career) {
  std::vector<std::string> special;
  if (career == Career::Engineer) ParseStringToPrimitiveValues(look.specialPrefabFile, special);
  // The second entry of an Engineer's special list wins. For the other careers the list stays
  // empty, so they get the preset's destroy effect, as does an Engineer whose list is too short.
  return ValueAt(special, 1, look.destroyEffectFile_Me);
}

Sprite SpeechBubble() {
  // The static keeps the bubble from being drawn again for each stage that is built.
  static const Sprite sprite = Sprite::Drawn({160, 160}, [](Painter& painter) {
    painter.Disc({84, 86}, 68, theme::kPaperColor);
    painter.Shape({{8, 6}, {70, 30}, {32, 66}}, theme::kPaperColor);
  });
  return sprite;
}

}  // namespace

void PreviewStage::Build() {
  cam = AddNodeAt(*node(), "Camera", CameraSpotFor(View::Idle))->Add<Camera>();
  cam->node()->SetLocalEuler(kStageAngles);
  cam->layerMask = kSceneLayers;
  node()->AddChild("Sun")->Add<Light>()->node()->SetLocalEuler({65, 60, 0});

  BuildIsland();
  BuildEmoticon();
}

void PreviewStage::BuildIsland() {
  m_island = node()->AddChild("Island");
  Node* lawn = m_island->AddChild("Lawn");
  // Only the lawn is turned, so that a corner of it faces the camera. The figures are its
  // siblings, and their spots stay in the island's straight axes.
  lawn->SetLocalEuler({0, 45, 0});
  lawn->Add<MeshRenderer>(Mesh::Slab(kIslandSize, 0.25f), Material::Lit(kLawnColor));
  AddNodeAt(*m_island, "Tree", {1.9f, 0, 0.9f})->Add<Picture>(Sprite::Emoji("🌲"), 1.6f);
  m_dice = AddNodeAt(*m_island, "Dice", {2.1f, 0, -0.75f})->Add<Picture>(Sprite(), 0.62f);

  HeroPosition = AddNodeAt(*m_island, "HeroPosition", kHeroSpot);
  // So that the hero strikes to the side, where it shows.
  HeroPosition->SetLocalEuler({0, 105, 0});
  // Works out at (1.45, 0, -1.9), beside the hero and nearer the camera. It hangs on the island,
  // so an object placed there does not turn with a dragged hero.
  EffectPosition = AddNodeAt(*m_island, "EffectPosition", kHeroSpot + Vec3(1.2f, 0, -0.8f));
  BasePosition = AddNodeAt(*m_island, "BasePosition", kFortSpot);
  BasePosition->SetLocalScale(1.2f);

  RandomObject = AddNodeAt(*m_island, "RandomModel", {0, 0, -0.4f});
  match::figure::AddBody(*RandomObject, Sprite::Emoji("❓"), 2.4f);
  AnimatorController swaying;
  swaying.State("Idle", match::figure::Sway(2.4f));
  RandomObject->Add<Animator>(std::move(swaying));
  RandomObject->SetActive(false);
}

void PreviewStage::BuildEmoticon() {
  m_bubble = AddNodeAt(*node(), "HeroSelectEmo", kHeroSpot + Vec3(1.25f, 2.4f, -0.2f));
  const auto addCentred = [&](const char* name, Vec3 position, Sprite sprite, float height) {
    auto* picture = AddNodeAt(*m_bubble, name, position)->Add<Picture>(std::move(sprite), height);
    // With the pivot in the middle, the bubble grows and shrinks around its centre when
    // CorEmoticon scales the parent node.
    picture->pivot = {0.5f, 0.5f};
    picture->shadowWidth = 0;
    return picture;
  };
  addCentred("Bubble", kZero3, SpeechBubble(), 1.1f);
  // The -0.1 brings the emoticon nearer the camera than the bubble, which would otherwise cover
  // it.
  m_emoticon = addCentred("Emoticon", {0.02f, 0.08f, -0.1f}, {}, 0.66f);
  m_bubble->SetActive(false);
}

// Leaves the dice, the mystery figure and a bubble that is showing as they are.
void PreviewStage::Clear() {
  RemoveHero();
  RemoveFort();
}

match::GamePlayer* PreviewStage::CurrentCharacter() const { return m_hero.Get(); }

void PreviewStage::OnFrame() {
  UpdateCameraFovByResolution();
  // Asked again on each frame, so that a boost which ends while the fort is on show is switched
  // off.
  if (m_fort) m_fort->EnableBoost(BoostEndOfFort(m_fortId).has_value());
  if (touchEnable && m_hero) FollowPointer();
}

void PreviewStage::FollowPointer() {
  FollowFigureTouch({.press = [this](Vec2 point) { TouchBegin(point); },
                     .cancel =
                         [this] {
                           // A cancelled press forgets the drag point as well as the tap square,
                           // so moves do nothing until the next press.
                           TouchPosition = Vec2(0);
                           TouchRect = {};
                         },
                     .held = [this](Vec2 point) { TouchMove(point); },
                     .release = [this](Vec2 point) { TouchEnd(point); }});
}

void PreviewStage::TouchBegin(Vec2 position) {
  TouchPosition = position;
  // A press at (100, 200) gives the square from (90, 190) to (110, 210), so a release less than 10
  // points away on both axes is a tap.
  TouchRect = {position.x - kTapSquare / 2, position.y - kTapSquare / 2, kTapSquare, kTapSquare};
}

void PreviewStage::TouchMove(Vec2 position) {
  // Outside the area the last point is kept, so a drag that comes back in turns the hero by the
  // whole distance at once.
  if (!m_hero || !m_characterTouchRect.Contains(position) || TouchPosition == Vec2(0)) return;
  Node& hero = *m_hero->node();
  // Dragging 30 points to the left adds 30 / 3 = 10 degrees. The last point then moves along, so
  // that each move adds only its own step.
  hero.SetLocalEuler({0, hero.localEuler().y + (TouchPosition.x - position.x) / kPointsPerDegree, 0});
  TouchPosition = position;
}

void PreviewStage::TouchEnd(Vec2 position) {
  if (!m_characterTouchRect.Contains(position)) return;
  // Moves leave the tap square alone, so a drag that ends where it began also counts as a tap.
  if (TouchRect.Contains(position)) PlayAttack();
  TouchPosition = Vec2(0);
}

void PreviewStage::CurrentCharacterPositionReset() {
  // Undoes the drags only: HeroPosition, under which the hero stands, keeps its 105 degrees.
  if (m_hero) m_hero->node()->SetLocalRotation(kNoRotation);
}

void PreviewStage::UpdateCameraFovByResolution() {
  const auto fits = [](const FovStep& step) { return UIRoot::ScreenRate() >= step.fromRatio; };
  if (const FovStep* step = FindIf(CamDisplayFov, fits)) cam->fieldOfView = step->degrees;
}

void PreviewStage::OnSelectedCharacter(const tables::CharacterSkin& skin) {
  RandomObject->SetActive(false);
  UpdateDiceSkin();
  // Skins are compared by address and the address is kept, so the caller must pass one that
  // outlives its use here, not a temporary. Testing m_hero as well lets the same skin load again
  // after Clear.
  if (m_hero && m_skin == &skin) return;

  RemoveHero();
  m_skin = &skin;
  m_hero = Instantiate<match::GamePlayer>(skin.prefabPath, HeroPosition);
  if (!m_hero) return;
  m_hero->Initialize();
  m_hero->PlayMotion(MotionType::Start);
}

void PreviewStage::OnSelectedBase(uint32_t fortId) {
  const tables::BaseInfo* fort = Tables().baseInfoTable().FindBaseInfo(fortId);
  // An unknown id leaves the present fort standing. m_fortId outlives the fort, so m_fort is
  // tested too, or the same fort could not return after ShowRandomModel.
  if (!fort || (m_fort && m_fortId == fortId)) return;

  RemoveFort();
  m_fortId = fortId;
  m_fort = Instantiate<match::GameBaseCamp>(fort->prefabFile, BasePosition);
  if (m_fort) m_fort->SetTrigger("Levelup");
}

void PreviewStage::ShowRandomModel() {
  Clear();
  UpdateDiceSkin();
  RandomObject->SetActive(true);
}

void PreviewStage::UpdateDiceSkin() {
  const tables::DiceSkin* dice = Tables().diceTable().FindDiceSkin(UserData().UserDiceSkin.SelectedID);
  m_dice->sprite = dice ? SpriteOf(dice->AtlasName, dice->ImageNameInAtlas) : Sprite();
}

void PreviewStage::RemoveHero() {
  // The motion's end may not be reported once the hero is gone, so the flag is cleared here, or
  // the next hero would ignore input. The state timer uses m_hero unchecked and must stop before
  // the hero goes.
  TouchSkillEvent = false;
  m_stateRoutine.Stop();
  if (!m_hero) return;
  m_hero->Clear();
  // Empties the member before the node is destroyed, so nothing that runs during Destroy can reach
  // the old hero through it.
  std::exchange(m_hero, nullptr)->node()->Destroy();
}

void PreviewStage::RemoveFort() {
  if (m_fort) std::exchange(m_fort, nullptr)->node()->Destroy();
}

void PreviewStage::LookAt(View view) { MoveLocalTo(cam, CameraSpotFor(view), kCameraGlide).SetEase(Ease::kInOutCubic); }

void PreviewStage::PlayAttack() {
  // The flag is tested and raised in one step, and only when there is a hero, so a tap on an empty
  // stage cannot leave it raised.
  if (!m_hero || std::exchange(TouchSkillEvent, true)) return;
  m_hero->PlayMotion(MotionType::Attack, {this, [this] { TouchSkillEvent = false; }});
}

void PreviewStage::OnSelectSkill(int32_t index) {
  constexpr float kSuitSeconds = 5;
  if (!m_hero || TouchSkillEvent) return;
  const auto* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(m_skin->characterid);
  const tables::SkillData* skill = hero ? hero->FindSkillBySlot(index + 1) : nullptr;
  const tables::SkillProp* prop = skill ? skill->GetDefaultProp() : nullptr;
  // A null from one lookup passes through the next, so one test is enough. It comes before the
  // flag is raised, so a slot without a skill does not leave the hero busy.
  if (!prop) return;

  const Career career = m_hero->CharacterType;
  const MotionType motion = SkillMotionOf(*m_hero, *prop, index);
  // HoldState may have left State at 1 from the Ninja's second attack, so the next skill starts by
  // putting it back.
  if (career == Career::Ninja) m_hero->SetAnimIntCondition("State", 0);
  // The Engineer's state is held from the start of the motion, whereas the Ninja's waits for the
  // OnUseSkill event.
  if (career == Career::Engineer && motion == MotionType::Skill_Attack_3) HoldState(kSuitSeconds);

  // The event comes after this method has returned, so the skill and the motion are captured by
  // value.
  const auto onEvent = [this, prop, motion](match::CharacterAnimEvent::EffectType type, const auto&...) {
    if (type == match::CharacterAnimEvent::EffectType::OnUseSkill) OnSkillUsed(*prop, motion);
  };
  // Raised before PlayMotion, so that an end reported from within that call would not be
  // overwritten.
  TouchSkillEvent = true;
  m_hero->PlayMotion(motion, {this, [this] { TouchSkillEvent = false; }}, {this, onEvent});
}

void PreviewStage::OnSkillUsed(const tables::SkillProp& skill, MotionType motion) {
  const Career career = m_hero->CharacterType;
  if (PlacesAnObject(career, motion)) StartRoutine(ProcessTrapSkillMotionBlockStuff(&skill));
  if (career == Career::Ninja && motion == MotionType::Skill_Attack_2) HoldState(1);
}

void PreviewStage::HoldState(float seconds) {
  m_hero->SetAnimIntCondition("State", 1);
  // Drops the earlier timer, so State falls back the given time after the latest call and not
  // after the first.
  m_stateRoutine.Stop();
  m_stateRoutine = CallAfter(seconds, {this, [this] { m_hero->SetAnimIntCondition("State", 0); }});
}

Routine PreviewStage::ProcessTrapSkillMotionBlockStuff(const tables::SkillProp* skill) {
  const tables::BlockStuffPresetData* look = LookOfPlacedObject(*skill, m_skin->skinid);
  if (!look) co_return;
  // Worked out before the wait, because the hero may be gone a second later. After it only the
  // object and the stage's own node are used.
  const std::string vanishing = VanishingEffectOf(*look, m_hero->CharacterType);
  const Ref<Node> object = Instantiate(look->prefabFile_Me, EffectPosition);
  co_await Seconds(1);
  if (object) object->Destroy();
  StartParticlePlayerOnceWithPrefabPath(vanishing, EffectPosition->position());
}

void PreviewStage::ShowEmoticon(float delay) {
  // Stops the run before it, which could otherwise hide the new bubble halfway through.
  CloseEmoticon();
  m_emoticonRoutine = StartRoutine(CorEmoticon(delay));
}

void PreviewStage::CloseEmoticon() {
  m_emoticonRoutine.Stop();
  m_bubble->SetActive(false);
}

Routine PreviewStage::CorEmoticon(float delay) {
  constexpr float kShownSeconds = 2;
  co_await Seconds(delay);
  const std::vector<uint32_t> pack = UserData().UserEmoticon.GetUsingEmoticonPack();
  if (pack.empty()) co_return;

  m_emoticon->sprite = GetEmoticonSprite(pack.front());
  m_bubble->SetActive(true);
  ScaleTo(m_bubble, 1.0f, 0.3f).From(0.0f).SetEase(Ease::kOutBack);
  // The growth is not awaited, so its 0.3 seconds are part of these 2 and the bubble stands at
  // full size for about 1.7. Only the shrinking is awaited, so that the node is hidden after it
  // ends.
  co_await Seconds(kShownSeconds);
  co_await ScaleTo(m_bubble, 0.0f, 0.2f);
  m_bubble->SetActive(false);
}

}  // namespace orvane::lobby
