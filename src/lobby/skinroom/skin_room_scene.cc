/*
 * Shows a hero model on a podium, where the player can turn it, tap it through its motions and see
 * a purchase celebrated. OnSceneEnabled works out where to go back to and creates the page, which
 * reports the skin to show through CharacterSpawn. That replaces the old model, and the new one
 * moves onto the podium a frame later. OnFrame feeds touches to the press, drag and tap handlers,
 * which share TouchPosition, TouchRect and TouchEventCheck. m_currentCharacter can be null, so
 * CorAppear and OnSkillEvent, which run later, test it again.
 */
#include "lobby/skinroom/skin_room_scene.h"

#include "client/account/client_data.h"
#include "client/app/loading.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/effects/one_shot_effects.h"
#include "client/theme/style.h"
#include "engine/ui/canvas.h"
#include "lobby/rewards/showcase.h"
#include "lobby/selection/choices.h"
#include "lobby/skinroom/skin_room_ui.h"
#include "match/avatar/game_player.h"
#include "match/view/anim_events.h"
#include "tables/match/block_stuff_data_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"
#include "tables/match/skill_data_table.h"

namespace orvane::lobby {
namespace {

using match::MotionType;
using Career = tables::CharacterInfoTable::CareerDataType;

/// The side of the square around a press within which its release is a tap.
constexpr float kTapSquare = 20;
// Dragging 100 points to the left adds 25 degrees of yaw; to the right it takes 25 away.
constexpr float kDegreesPerPoint = 0.25f;
/// Where a new model waits, out of sight, for its first frame.
constexpr Vec3 kBackstage{0, -100, 0};
// Taps run through counts 0 to 4: the attack, three skill slots and the win motion.
constexpr int32_t kTapMotions = 5;

// Slots count from 1, so slot 1 gives the first motion itself and slot 3 the one two places on.
// This relies on the motions of a family standing next to each other in the enum.
MotionType SkillMotionOfSlot(MotionType first, int32_t slot) {
  return static_cast<MotionType>(static_cast<int32_t>(first) + slot - 1);
}

ParticleStyle UnlockBurst() {
  return {.sprite = Sprite::Sparkle(),
          .duration = 0.6f,
          .burst = 40,
          .lifetime = {0.6f, 1.2f},
          .area = {0.6f, 0.6f, 0.6f},
          .spread = 180,
          .speed = {3, 7},
          .size = {0.25f, 0.6f},
          .color = theme::kActionColor};
}

}  // namespace

void SkinRoomScene::Build(Node& root) {
  AddShowcaseCamera(root);
  auto* scene = root.Add<SkinRoomScene>();
  // Looked up by name, so the root must have a child called Camera by now.
  scene->worldCamera = root.FindChild("Camera")->Get<Camera>();
  Node* podium = AddPodium(root, 1.5f, theme::kRaisedColor);
  podium->SetLocalPosition({0, -0.2f, 0});
  podium->SetLocalScale(1.25f);
  scene->HeroPosition = podium->AddChild("HeroPosition");
  scene->EffectPosition = podium->AddChild("EffectPosition");
  // A child of the podium shares its scale, so 2.2 here comes to 2.2 * 1.25 = 2.75 units to the
  // side.
  scene->EffectPosition->SetLocalPosition({2.2f, 0, -0.6f});
  Node* burst = podium->AddChild("UnlockBoom");
  burst->SetLocalPosition(kUp * 1.6f);
  scene->unlockBoomParticle = burst->Add<ParticleSystem>(UnlockBurst());
  // The burst waits until OnBuySkinItem plays it.
  scene->unlockBoomParticle->playOnAwake = false;
}

match::GamePlayer* SkinRoomScene::currentCharacter() const { return m_currentCharacter.Get(); }

void SkinRoomScene::OnSceneEnabled(const Entry& entry) {
  Loading::Instance().Hide();
  const auto parameter = entry.Parameter<OrvaneSceneParameterSkinRoom>();
  // Without a parameter the room opens with skin id 0 and no hero popup, and goes back to the
  // scene that came before it.
  const uint32_t skinId = parameter ? parameter->skinID : 0;
  CharacterPopup = parameter ? parameter->CharacterUpgradeData : nullptr;
  m_saveScene = parameter ? parameter->sceneSave : entry.prevSceneType;

  // The way back is prepared on entry, so OnSceneChange only has to ask for the previous scene.
  // LeaveForShop puts other return data in its place.
  OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
  scenes.returnSaveScene = m_saveScene;
  auto way = std::make_shared<OrvaneLobbySceneOpenType>(LobbySceneOpenType::ReturnScene);
  way->ReturnActiveDialog = CharacterPopup;
  scenes.returnParamData = std::move(way);

  _skinRoomUi = AssetManager::CreateObject<SkinRoomUi>(SkinRoomUi::kPath, entry.uiRootTm);
  _skinRoomUi->Init(skinId, *worldCamera, HeroPosition->position(), {this, &SkinRoomScene::CharacterSpawn}, this);

  ui::Box& area = *_skinRoomUi->touchTransform;
  // The page has only just been created. Laying it out now makes sure that the corners read below
  // are the final ones.
  ui::Box::Of(*_skinRoomUi->node()).LayoutNow();
  m_characterTouchRect = Rect::FromCorners(ui::LocalToScreen(*area.node(), area.rect().min()),
                                           ui::LocalToScreen(*area.node(), area.rect().max()));
  // The area serves only to measure the touch rectangle, which is kept in screen coordinates for
  // the whole visit, so its node can be switched off.
  area.node()->SetActive(false);
}

void SkinRoomScene::OnSceneDisabled(SceneType /*nextSceneType*/) {
  AssetManager::DestroyGameObject(_skinRoomUi);
  RemoveCharacter();
  m_selectedCharacterInfo = nullptr;
}

void SkinRoomScene::CharacterSpawn(const tables::CharacterSkin* skin, bool isInit) {
  // The end of a tap motion may never be reported once its hero is replaced, so the new hero has
  // to start out ready for taps.
  TouchEventCheck = false;
  if (!skin) return;
  m_selectedCharacterInfo = skin;
  if (isInit) return LoadCharacter(*skin);
  // Drops a request that arrives while another is still being carried out, such as one raised by
  // the loading itself.
  if (m_isCharacterLoading) return;
  m_isCharacterLoading = true;
  RemoveCharacter();
  LoadCharacter(*skin);
  m_isCharacterLoading = false;
}

void SkinRoomScene::RemoveCharacter() {
  // Stopped first, so that a waiting CorAppear does not act on a hero that is being removed.
  m_appearRoutine.Stop();
  if (!m_currentCharacter) return;
  m_currentCharacter->Clear();
  // The member is emptied before the node is destroyed, so code that runs during the destruction
  // already finds no hero.
  std::exchange(m_currentCharacter, nullptr)->node()->Destroy();
}

void SkinRoomScene::LoadCharacter(const tables::CharacterSkin& skin) {
  m_currentCharacter = Instantiate<match::GamePlayer>(skin.prefabPath, HeroPosition);
  // Without a model the room stays usable, but OnFrame follows no touches until another skin
  // loads.
  if (!m_currentCharacter) return;
  m_currentCharacter->Initialize();
  Node& model = *m_currentCharacter->node();
  model.SetLocalRotation(kNoRotation);
  model.SetLocalPosition(kBackstage);
  m_appearRoutine = StartRoutine(CorAppear());
}

// Gives the model one frame at its waiting place before it is moved to the podium and its motion
// is set.
Routine SkinRoomScene::CorAppear() {
  co_await NextFrame();
  if (!m_currentCharacter) co_return;
  m_currentCharacter->node()->SetLocalPosition(kZero3);
  m_currentCharacter->PlayMotion(MotionType::None);
}

void SkinRoomScene::OnSceneChange() { OrvaneSceneManager::Instance().ChangeToPrevScene(); }

// Leads to the lobby from wherever the room was opened. If the lobby is the saved scene, the room
// returns to it with new return data; otherwise it changes to the lobby directly.
void SkinRoomScene::LeaveForShop() {
  ClientData::Instance().sceneType = OpenSceneType::Gold;
  // The popup is closed and also missing from the new return data, so the lobby is not asked to
  // show it again.
  if (CharacterPopup) CharacterPopup->Close();
  auto way = std::make_shared<OrvaneLobbySceneOpenType>(LobbySceneOpenType::ReturnScene);
  OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
  if (m_saveScene != SceneType::Lobby) return scenes.ChangeScene(SceneType::Lobby, std::move(way));
  scenes.returnSaveScene = SceneType::Lobby;
  scenes.returnParamData = std::move(way);
  scenes.ChangeToPrevScene();
}

void SkinRoomScene::OnBuySkinItem() {
  if (!m_currentCharacter) return;
  m_currentCharacter->StopRoutines();
  m_currentCharacter->PlayMotion(MotionType::Win);
  // A second purchase may come while the last burst is still in the air, so the old sparkles are
  // cleared and the burst starts afresh.
  if (unlockBoomParticle->isEmitting() || unlockBoomParticle->isPlaying()) {
    unlockBoomParticle->Stop();
    unlockBoomParticle->Clear();
  }
  unlockBoomParticle->Play();
}

void SkinRoomScene::OnFrame() {
  // Drag and the tap methods use the hero without testing it and depend on this check.
  if (!m_currentCharacter) return;
  FollowFigureTouch({.press = [this](Vec2 point) { TouchBegin(point); },
                     .cancel =
                         [this] {
                           // A zero position stands for no press, and Drag ignores movement until
                           // TouchBegin sets a new one.
                           TouchPosition = Vec2(0);
                           TouchRect = {};
                         },
                     .held = [this](Vec2 point) { Drag(point); },
                     .release = [this](Vec2 point) { TapCheck(point); }});
}

void SkinRoomScene::TouchBegin(Vec2 position) {
  TouchPosition = position;
  // A press at (300, 400) gives a square from 290 to 310 across and 390 to 410 down. It stays
  // there while Drag moves TouchPosition along.
  TouchRect = {position.x - kTapSquare / 2, position.y - kTapSquare / 2, kTapSquare, kTapSquare};
}

void SkinRoomScene::Drag(Vec2 position) {
  if (!m_characterTouchRect.Contains(position) || TouchPosition == Vec2(0)) return;
  Node& model = *m_currentCharacter->node();
  // Brings a negative angle into the range from 0 to 360: -90 becomes 270, and 270 stays 270.
  const float yaw = std::fmod(model.localEuler().y + 360.0f, 360.0f);
  model.SetLocalEuler({0, yaw + (TouchPosition.x - position.x) * kDegreesPerPoint, 0});
  // Moved along, so that the next call turns the model only by the distance covered since this
  // one.
  TouchPosition = position;
}

void SkinRoomScene::TapCheck(Vec2 position) {
  if (!m_characterTouchRect.Contains(position)) return;
  // A release outside the square ends a drag, not a tap. A finger that wandered off but came back
  // into the square still taps.
  if (!TouchRect.Contains(position)) {
    TouchPosition = Vec2(0);
    return;
  }
  // One tap motion at a time: further taps are ignored until the end callback in PlayTapMotion
  // clears the flag.
  if (TouchEventCheck) return;
  TouchEventCheck = true;
  PlayTapMotion();
  // Advanced only after playing, because PlayTapMotion and TapMotion read the current count. After
  // 4 comes (4 + 1) % 5 = 0, the attack again.
  m_toucheCount = (m_toucheCount + 1) % kTapMotions;
  TouchPosition = Vec2(0);
}

MotionType SkinRoomScene::TapMotion() const {
  if (m_toucheCount == 0) return MotionType::Attack;
  if (m_toucheCount == kTapMotions - 1) return MotionType::Win;
  // Counts 1 to 3 are used as skill slots. Count 2 tries the second attack skill and, if the hero
  // cannot play it, falls back to the second hit skill; a Swordman has a fallback of its own in
  // slot 1.
  const MotionType own = SkillMotionOfSlot(MotionType::Skill_Attack_1, m_toucheCount);
  if (m_currentCharacter->playerMotion->IsAvailableMotionPlay(own)) return own;
  if (m_toucheCount == 1 && m_currentCharacter->CharacterType == Career::Swordman) {
    return MotionType::Skill_MonsterHunt_Buff_1;
  }
  return SkillMotionOfSlot(MotionType::Skill_Hit_1, m_toucheCount);
}

void SkinRoomScene::PlayTapMotion() {
  match::GamePlayer& hero = *m_currentCharacter;
  hero.StopRoutines();
  const MotionType motion = TapMotion();
  const bool isSkill = m_toucheCount > 0 && m_toucheCount < kTapMotions - 1;
  // The motion is captured by value, because the events arrive after this method has returned and
  // the count has moved on.
  const auto onEvent = [this, motion](match::CharacterAnimEvent::EffectType type, int, bool, const auto&) {
    if (type == match::CharacterAnimEvent::EffectType::OnUseSkill) OnSkillEvent(motion);
  };
  hero.PlayMotion(motion, {this, [this] { TouchEventCheck = false; }},
                  isSkill ? match::AnimEventAction(this, onEvent) : match::AnimEventAction());
}

// The heroes whose skills build something on a block show it beside them.
void SkinRoomScene::OnSkillEvent(MotionType motion) {
  // The event arrives during the motion, when the hero may already be gone. The tests below name
  // attack skills only, so TapMotion's fallbacks place no object.
  if (!m_currentCharacter) return;
  const Career career = m_currentCharacter->CharacterType;
  if (career == Career::Dwarf && motion == MotionType::Skill_Attack_1) StartRoutine(CorSkillObject(1));
  if ((career == Career::Dwarf || career == Career::FireFox) && motion == MotionType::Skill_Attack_2) {
    StartRoutine(CorSkillObject(2));
  }
}

// Each lookup passes null on to the next, so a missing hero entry, skill, prop or look ends the
// routine with nothing shown. The hero is read only before the wait.
Routine SkinRoomScene::CorSkillObject(int32_t slot) {
  const auto* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(m_currentCharacter->CharacterType);
  const tables::SkillData* skill = hero ? hero->FindSkillBySlot(slot) : nullptr;
  const tables::SkillProp* prop = skill ? skill->GetDefaultProp() : nullptr;
  const uint32_t skinId = m_selectedCharacterInfo ? m_selectedCharacterInfo->skinid : 0;
  const tables::BlockStuffPresetData* look = prop ? LookOfPlacedObject(*prop, skinId) : nullptr;
  if (!look) co_return;
  // Copied before the wait, so that the last step needs neither the table row nor the object.
  const std::string vanishing = look->destroyEffectFile_Me;
  const Ref<Node> object = Instantiate(look->prefabFile_Me, EffectPosition);
  co_await Seconds(1);
  // The object may not have been created, or may be gone after the second. The vanishing effect is
  // started either way.
  if (object) object->Destroy();
  StartParticlePlayerOnceWithPrefabPath(vanishing, EffectPosition->position());
}

}  // namespace orvane::lobby
