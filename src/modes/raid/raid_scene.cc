/*
 * Runs a guild boss raid from the loading of its scene to the result, and registers the templates
 * it is built from. InitializeGame sets up the stage, boss, HUD and heroes over several frames,
 * then starts the heroes' entrance and the intro side by side; the battle begins once every hero
 * has finished arriving. From then on the heroes' hits come in through OnHeroHit and the boss's
 * through OnHitByMonster, and either may end the battle. The first outcome to be decided is
 * reported to the server, and the result appears only when both the closing scene and the reply
 * are there.
 */
#include "modes/raid/raid_scene.h"

#include <algorithm>
#include <array>
#include <string>

#include "client/account/social/guild_boss_raid_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/effects/one_shot_effects.h"
#include "client/net/event_mode_errors.h"
#include "client/net/network_manager.h"
#include "client/theme/templates.h"
#include "client/theme/texts.h"
#include "client/toolbox/timed_calls.h"
#include "client/widgets/resource_manager.h"
#include "client/widgets/ui_root.h"
#include "core/lists.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/clip.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/scene/chance.h"
#include "match/avatar/game_player.h"
#include "match/board/game_block_monster.h"
#include "match/hud/widgets/slots.h"
#include "match/view/followers.h"
#include "modes/jack/vadoruv_define.h"
#include "modes/raid/raid_fighter.h"
#include "modes/raid/raid_hud.h"
#include "modes/uraz/uraz_templates.h"
#include "tables/events/event_mode_table.h"
#include "tables/guild/guild_boss_raid_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::modes {
namespace {

using RaidConsts = GuildBossRaidConsts;

// For table values kept as whole hundredths: a scale of 150 becomes 1.5 and a delay of 250 becomes
// 2.5.
constexpr float kScenePercent = 0.01f;
// The load screen stays up this long after it shows the battle as ready.
constexpr float kRaidReadyHold = 1.5f;
// Counted from the fall of the last hero. It is both the wait for the result and the longest wait
// for blows still to land.
constexpr float kRaidDefeatHold = 2;
constexpr const char* kRaidHeroHitEffect = "Effects/FX_Hit_Hero_Common";
// The small font serves normal hits and the damage that heroes take, the big one criticals.
constexpr int kRaidSmallFont = 1;
constexpr int kRaidBigFont = 2;

// Melee heroes fill the front from the left, ranged ones the back from the right. The back row stands in the gaps of
// the front one, so that no hero hides another from the camera.
constexpr std::array<Vec3, RaidConsts::PLAYERCOUNT_MAX> kRaidSlots{{{-4.5f, 0, 1.2f},
                                                                    {-1.5f, 0, 0.8f},
                                                                    {1.5f, 0, 0.8f},
                                                                    {4.5f, 0, 1.2f},
                                                                    {-6, 0, 4},
                                                                    {-3, 0, 3.8f},
                                                                    {3, 0, 3.8f},
                                                                    {6, 0, 4}}};
// The boss stands at negative z, with the heroes between it and the camera, which looks from
// positive z.
constexpr Vec3 kRaidBossPlace{0, 0, -3.6f};
// Scales the slot and so multiplies with the boss's own scale: a record of 150 gives 1.5 in a slot
// of 3.4, or 5.1 in all.
constexpr float kRaidBossSize = 3.4f;
constexpr Vec3 kRaidCameraPlace{0, 8.5f, 15};
constexpr Vec3 kRaidCameraAim{0, 1.4f, -0.5f};
constexpr std::string_view kRaidStagePath = "Prefabs/Map/GuildBossRaidStage";

// The camera sweeps in and shows the boss halfway (event 0); at a victory it closes in on the fallen boss.
AnimatorController RaidCameraStates() {
  // The event fires at 0.7 s. InitializeGame ties its number, 0, to the boss's Generate, so the
  // two must stay in step.
  constexpr float kIntro = 1.4f;
  constexpr float kWin = 1.6f;
  AnimatorController states;
  states.State("Idle");
  states
      .State("Intro", Clip(kIntro)
                          .Move("Shaker", {{0, {0, 4, 8}}, {kIntro, kZero3, Ease::kOutCubic}})
                          .Event(kIntro / 2, kCameraListenerEvent, 0))
      .OnTrigger()
      .Then("Idle");
  // Has no following state, so the camera stays close to the boss while the result is shown.
  states.State("Win", Clip(kWin).Move("Shaker", {{0, kZero3}, {kWin, {0, -1.5f, -3}, Ease::kInOutCubic}})).OnTrigger();
  return states;
}

AnimatorController RaidShakeStates() {
  // Each swing is smaller than the one before, and the last key is zero, so shakes in a row do not
  // shift the camera.
  constexpr float kShake = 0.3f;
  AnimatorController states;
  states.State("Idle");
  states
      .State("Shake1", Clip(kShake).Move("GameCamera", {{0, kZero3},
                                                        {0.05f, {0.3f, 0.12f, 0}},
                                                        {0.12f, {-0.25f, -0.1f, 0}},
                                                        {0.2f, {0.12f, 0.05f, 0}},
                                                        {kShake, kZero3}}))
      .OnTrigger()
      .Then("Idle");
  return states;
}

// Makes the places and the camera that GuildBossRaidGame fills and drives. The slots keep the
// order of kRaidSlots, because CorCreatePlayers hands them out from both ends.
void BuildRaidLoader(Node& root) {
  auto& loader = *root.Add<GuildBossRaidLoader>();
  loader.mapSlotTm = root.AddChild("MapSlot");
  for (size_t slot = 0; slot < kRaidSlots.size(); ++slot) {
    Node* place = root.AddChild("PlayerSlot" + std::to_string(slot));
    place->SetLocalPosition(kRaidSlots[slot]);
    loader.playerSlotTms.emplace_back(place);
  }
  Node* boss = root.AddChild("MonsterSlot");
  boss->SetLocalPosition(kRaidBossPlace);
  // Turned towards the heroes' side until BossLookRandomPlayer picks someone to face.
  boss->Face({0, 0, 8});
  boss->SetLocalScale(kRaidBossSize);
  loader.monsterSlotTm = boss;
  root.AddChild("Sun")->Add<Light>()->node()->SetEuler({55, 30, 0});
  // Three nested nodes: the rig holds the sweep's animator and moves the shaker, and the shaker
  // holds the shake's animator and moves the camera. Each motion has a node of its own, so a shake
  // during a sweep does not overwrite it.
  Node* rig = root.AddChild("CameraRig");
  loader.camAnimator = rig->Add<Animator>(RaidCameraStates());
  Node* shaker = rig->AddChild("Shaker");
  loader.shakingCamAnim = shaker->Add<Animator>(RaidShakeStates());
  Node* eye = shaker->AddChild("GameCamera");
  eye->SetLocalPosition(kRaidCameraPlace);
  eye->Face(kRaidCameraAim);
  auto* camera = eye->Add<Camera>();
  camera->layerMask = kSceneLayers;
  loader.gameCamera = camera;
}

// A slab of dark stone in a cave, lit by torches.
void BuildRaidStage(Node& root) {
  const Color ground = Color::Hex(0x4a4560);
  root.AddChild("Sky")->Add<Backdrop>(Color::Hex(0x39456f), Color::Hex(0x141a2e));
  Node* floor = root.AddChild("Ground");
  floor->SetLocalPosition({0, -0.5f, 0});
  floor->Add<MeshRenderer>(Mesh::Box({22, 0.5f, 16}), Material::Lit(ground));
  constexpr std::array<Vec3, 6> kScenery{
      {{-9, 0, -5}, {9, 0, -5}, {-7.5f, 0, -7.5f}, {7.5f, 0, -7.5f}, {-10, 0, 1}, {10, 0, 1}}};
  constexpr std::array<std::string_view, 3> kGlyphs{"🔥", "🪨", "🦴"};
  // The glyphs repeat after three, so each of them stands in two of the six places.
  for (size_t index = 0; index < kScenery.size(); ++index) {
    Node* prop = root.AddChild("Scenery");
    prop->SetLocalPosition(kScenery[index]);
    prop->Add<Picture>(Sprite::Emoji(kGlyphs[index % kGlyphs.size()]), 1.8f)->materials = {Material::Lit()};
  }
}

}  // namespace

// Returns null if the prefab cannot be made or carries no GameBlockMonster; the rest of the battle
// checks for a missing boss.
match::GameBlockMonster* GuildBossRaidLoader::CreateBoss(std::string_view prefabPath,
                                                         const tables::BossInfo& bossInfo) {
  Node* boss = ResourceManager::CreateGameObject(prefabPath, monsterSlotTm.Get(), RSCTAG_COMMON);
  BossMonster = boss ? boss->Get<match::GameBlockMonster>() : nullptr;
  if (!boss) return nullptr;
  boss->SetLocalScale(static_cast<float>(bossInfo.mobScale) * kScenePercent);
  // The height is local to the scaled slot, so it grows with it: 50 becomes 0.5 here and 1.7 in
  // the world.
  boss->SetLocalPosition(kUp * (static_cast<float>(bossInfo.mobHeight) * kScenePercent));
  return BossMonster.Get();
}

// The UI root has to be stored before the routine starts, since the HUD is created under it.
void GuildBossRaidGame::OnSceneEnabled(const Entry& entry) {
  uiRootTm = entry.uiRootTm;
  StartRoutine(InitializeGame(), "Initialize");
}

// The order matters: the map gives the slots for the boss and heroes, the HUD must exist before
// the heroes get their panels, and InitUI needs the number of heroes.
Routine GuildBossRaidGame::InitializeGame() {
  // Loaded before anything else, as the heroes' skin bonuses are read from it.
  ClientTables::Instance().data().LoadEventModeTable();
  Node* loaderNode = Instantiate(mapLoaderPrefab, node());
  mapLoader = loaderNode ? loaderNode->Get<GuildBossRaidLoader>() : nullptr;
  co_await NextFrame();

  GuildBossRaidDataManager& raid = GuildBossRaidDataManager::Instance();
  bossInfo = raid.BossInfo();
  GuildBossRaidLoader* loader = mapLoader.Get();
  if (loader && bossInfo) {
    ResourceManager::CreateGameObject(bossInfo->mapPrefabPath, loader->mapSlotTm.Get(), RSCTAG_COMMON);
    bossMonster = loader->CreateBoss(raid.BossPrefabPath, *bossInfo);
  }
  if (loader && bossMonster) {
    // Passes the camera clip's numbered events on to the boss. It must be in place before
    // CorGameStart triggers the intro, or the boss would miss its cue.
    auto* listener = loader->camAnimator->node()->GetOrAdd<match::ListenerHelper>();
    listener->RegistListener(0, {bossMonster.Get(), &match::GameBlockMonster::Generate});
    loader->camAnimator->eventRaised.Add(listener, [listener](const ClipEvent& event) {
      if (event.name == kCameraListenerEvent) listener->ExecuteEvent(static_cast<int>(event.number));
    });
  }
  co_await NextFrame();

  gameUI = Instantiate<GuildBossRaidUI>(sceneUIPrefab, uiRootTm.Get());
  InitMonster();
  co_await CorCreatePlayers();

  InitUI();
  if (gameUI && bossMonster && loader) gameUI->InitBossInfo3D(bossMonster->node(), loader->gameCamera.Get());
  Loading::Instance().SetReadyGuildBossRaidLoadUI();
  co_await Seconds(kRaidReadyHold);

  Loading::Instance().HideEtcModeLoadingUIs();
  MainController::Instance().BackSpaceCheck(true);
  // Both run at once: one brings the heroes in, the other plays the intro and waits for them.
  StartRoutine(StartPlayerSpawn(playerSpawnInterval), "Spawn");
  StartRoutine(CorGameStart(), "GameStart");
}

// The boss starts from the health it was left with, not from the full health in its record. The
// health is set even when there is no boss to show, as the HUD needs it.
void GuildBossRaidGame::InitMonster() {
  bossHp = GuildBossRaidDataManager::Instance().BossLastHp;
  match::GameBlockMonster* boss = bossMonster.Get();
  if (!boss) return;
  boss->node()->SetActive(true);
  boss->Initialize();
  // The boss decides when its blow lands; OnHitByMonster decides whom it hits and how hard.
  boss->onHitPlayers.Add(this, [this] { OnHitByMonster(); });
  boss->onShakeCamEvent = {this, [this](match::ShakeType type) {
                             if (GuildBossRaidLoader* loader = mapLoader.Get())
                               loader->ShakingCamera(ToUnderlying(type));
                           }};
}

// Works in two passes: the first turns each selected hero's avatar into a fighter and adds up its
// skin bonuses, the second gives it a slot, a panel and its stats. The waits between steps spread
// the load over many frames.
Routine GuildBossRaidGame::CorCreatePlayers() {
  // A copy, so that the list stays the same over all the frames this routine takes.
  const std::vector<HeroCollectionDataPtr> selected = UserData().GuildBossRaidUserData.SelectedHeroDatas;
  const tables::EventModeTable* modes = Tables().eventModeTable();
  // The record of each fighter, in the fighters' order: a hero whose avatar cannot be built has no fighter.
  std::vector<HeroCollectionDataPtr> records;
  for (const HeroCollectionDataPtr& hero : selected) {
    const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(hero->skinId);
    Node* avatar = skin ? AssetManager::CreateGameObject(skin->prefabPath) : nullptr;
    auto* board = avatar ? avatar->Get<match::GamePlayer>() : nullptr;
    co_await NextFrame();
    if (!board) continue;
    auto* fighter = avatar->Add<GuildBossRaidPlayer>();
    fighter->TransitionFromGamePlayer(*board);
    gbrPlayers.emplace_back(fighter);
    // Added only together with a fighter, so both lists keep the same index even when a hero is
    // skipped.
    records.push_back(hero);
    co_await NextFrame();
    // Every skin of the hero that the player owns quickens it, not only the one it wears.
    int32_t speed = 0;
    int32_t critical = 0;
    const UserCharacterItemPtr owned = MyCollection().FindCharacterItemWithID(hero->charId);
    // Owned skins that grant 5 and 10 attack speed give 15. A skin that has no record, or whose
    // grade has no stat, adds nothing.
    for (const uint32_t skinId : owned ? owned->skinID : std::vector<uint32_t>{}) {
      const tables::CharacterSkin* each = Tables().characterSkinTable().FindCharacterSkin(skinId);
      const tables::SkinGradeStat* stat = each && modes ? modes->records_SkinGradeStat.Find(each->grade) : nullptr;
      if (!stat) continue;
      speed += stat->increaseAtkSPD;
      critical += stat->increaseCriRate;
    }
    fighter->SetAttackSkinData(speed, critical);
    co_await NextFrame();
  }

  GuildBossRaidLoader* loader = mapLoader.Get();
  const int32_t slotCount = loader ? Count(loader->playerSlotTms) : 0;
  // Melee heroes count up from slot 0 and ranged ones down from the last: with eight slots, three
  // melee heroes take 0, 1 and 2, and two ranged ones 7 and 6. The two counts cannot meet while
  // there are no more heroes than slots, and a fifth melee hero moves on to the back row.
  int32_t melee = 0;
  int32_t range = slotCount - 1;
  for (size_t index = 0; index < gbrPlayers.size(); ++index) {
    GuildBossRaidPlayer& fighter = *gbrPlayers[index];
    const HeroCollectionData& hero = *records[index];
    const tables::HeroInfo* info = Tables().guildBossRaidTable().GetHeroInfo(fighter.CharId);
    if (!info || !loader) continue;
    const bool isRange = info->atkType == tables::GuildBossRaidTable::HeroAttackRangeType::Range;
    const int32_t slot = isRange ? range-- : melee++;
    fighter.node()->SetParent(loader->playerSlotTms.at(static_cast<size_t>(slot)).Get(), Keep::kLocal);
    fighter.node()->SetLocalPosition(kZero3);
    // Only after the hero has been placed, since the direction depends on where it stands.
    if (bossMonster) fighter.LookAt(bossMonster->node()->position());
    fighter.Initialize();
    GuildBossRaidPlayerInfo3D* panel = gameUI ? gameUI->CreatePlayerInfo3D() : nullptr;
    if (panel) {
      panel->headFollowTransform2D->ChangeWorldCam(loader->gameCamera.Get());
      panel->fixedHeadFollowowTm2D->ChangeWorldCam(loader->gameCamera.Get());
      // An avatar without a head anchor has its panel follow the hero's own node.
      panel->headFollowTransform2D->target = fighter.HeadTm ? fighter.HeadTm.Get() : fighter.node();
      fighter.InitInfoUI(*panel);
    }
    fighter.InitHP(hero.hpSum);
    fighter.SetAP(hero.apSum);
    fighter.SetAttackHeroInfoData(*info);
    // Stays hidden until its turn in StartPlayerSpawn.
    fighter.Hide();
    co_await NextFrame();
  }
}

void GuildBossRaidGame::InitUI() {
  if (!gameUI) return;
  const tables::CharacterInfo* monster =
      bossInfo ? Tables().characterInfoTable().FindMonsterInfo(bossInfo->mobId) : nullptr;
  if (monster) gameUI->SetBossName(HeroText(monster->nameAlias));
  // Without a boss record the remaining health also stands in for the full one, so the bar can
  // still be divided into lines.
  gameUI->InitMonsterHp(bossHp, bossInfo ? bossInfo->hp : bossHp);
  gameUI->InitTotalDamage();
  playerDamageFontPool = match::DamageFontPool::Create(match::DamageFontUI::kRaidPlayerPath, RSCTAG_COMMON,
                                                       gameUI->playerInfo3DParentTm, 4);
  // One number for each fighter to begin with, so this has to come after the heroes are made.
  bossDamageFontPool = match::DamageFontPool::Create(match::DamageFontUI_Rise::kPath, RSCTAG_COMMON,
                                                     gameUI->bossInfo3DParentTm->node(), Count(gbrPlayers));
}

// Brings the heroes in one by one, with the interval after each; a missing fighter costs no time.
Routine GuildBossRaidGame::StartPlayerSpawn(float interval) {
  for (const Ref<GuildBossRaidPlayer>& fighter : gbrPlayers) {
    if (!fighter) continue;
    fighter->Show();
    fighter->StartAnimation();
    co_await Seconds(interval);
  }
}

Routine GuildBossRaidGame::CorGameStart() {
  if (GuildBossRaidLoader* loader = mapLoader.Get()) loader->camAnimator->SetTrigger("Intro");
  if (gameUI) gameUI->StartGameAnim();
  co_await NextFrame();
  PlaySFX("RoundStage");
  SoundManager::Instance().PlayBGM(SceneType::DidezovUraz, 2, true);
  // A missing fighter counts as ready, and with no fighters at all the wait ends at once.
  co_await Until([this] {
    return std::ranges::all_of(
        gbrPlayers, [](const Ref<GuildBossRaidPlayer>& fighter) { return !fighter || fighter->IsDoneStartGame; });
  });
  StartBattle();
}

void GuildBossRaidGame::StartBattle() {
  if (match::GameBlockMonster* boss = bossMonster.Get()) {
    const float delay = static_cast<float>(bossInfo ? bossInfo->atkDelay : 0) * kScenePercent;
    // The boss's loop is given two callbacks: one turns it to a hero, the other tells it whether
    // all heroes are dead.
    StartRoutine(boss->CorAttackRecursive({this, [this] { BossLookRandomPlayer(); }},
                                          {this, [this] { return IsDeathAllPlayers; }}, delay),
                 "BossAttacks");
  }
  isBossKilled = false;
  for (const Ref<GuildBossRaidPlayer>& fighter : gbrPlayers) {
    if (!fighter) continue;
    if (GuildBossRaidPlayerInfo3D* panel = fighter->guildBossRaidPlayerInfo3D.Get()) panel->SetActiveInfo(true);
    GuildBossRaidPlayer* self = fighter.Get();
    // Each loop's callback carries its own fighter, so that OnFighterHit can tell whose damage to
    // take.
    StartRoutine(fighter->CorAttackLoop({this, [this, self](bool isCritical) { OnFighterHit(*self, isCritical); }}),
                 "HeroAttacks");
  }
}

void GuildBossRaidGame::OnFighterHit(const GuildBossRaidPlayer& fighter, bool isCritical) {
  OnHeroHit(isCritical, isCritical ? fighter.CriticalStrikeDamage : fighter.AP);
}

// Hits that land after the kill still count in the total that is shown; the report keeps the total at the kill.
void GuildBossRaidGame::OnHeroHit(bool isCritical, int32_t damage) {
  // The total takes the whole hit even when less health is left: a hit of 500 on 300 health leaves
  // 0 and adds 500. It is added before the kill is checked, so the report includes the killing
  // blow.
  bossHp -= damage;
  totalDamage += damage;
  if (bossHp < 1) {
    bossHp = 0;
    // Later hits bring the health below 1 again, and the flag keeps them from starting the victory
    // a second time.
    if (!isBossKilled) {
      isBossKilled = true;
      StopPlayersAttack();
      HandleVictory();
    }
  }
  // Comes after the health has been held at 0, so the bar never gets a negative value.
  if (gameUI) {
    gameUI->SetBossHp(bossHp);
    gameUI->SetTotalDamage(totalDamage);
    if (match::DamageFontUI_Rise* font = bossDamageFontPool.GetRise(gameUI->bossInfo3DParentTm->node(),
                                                                    isCritical ? kRaidBigFont : kRaidSmallFont)) {
      font->Show(-damage);
    }
  }
  if (match::GameBlockMonster* boss = bossMonster.Get()) {
    boss->BlinkOnHit();
    StartParticlePlayerOnceWithPrefabPath(boss->MonsterHitPrefab, boss->node()->position());
  }
}

// Only turns the boss. The heroes its blow hits are drawn separately in OnHitByMonster, so the one
// it faces need not be among them.
void GuildBossRaidGame::BossLookRandomPlayer() {
  std::vector<GuildBossRaidPlayer*> living;
  for (const Ref<GuildBossRaidPlayer>& fighter : gbrPlayers) {
    if (fighter && !fighter->IsDeath) living.push_back(fighter.Get());
  }
  match::GameBlockMonster* boss = bossMonster.Get();
  if (living.empty() || !boss) return;
  const int32_t pick = RandomInt(0, Count(living));
  const Vec3 from = boss->node()->position();
  const Vec3 target = living[static_cast<size_t>(pick)]->node()->position();
  // A hero straight above or below gives no direction to turn to. The boss's own height is used
  // for the target, which keeps it upright.
  if (target.x != from.x || target.z != from.z) boss->node()->Face({target.x, from.y, target.z});
}

// Every target is drawn before any damage, without repeating one.
void GuildBossRaidGame::OnHitByMonster() {
  std::vector<int32_t> candidates;
  for (int32_t index = 0; index < Count(gbrPlayers); ++index) {
    if (gbrPlayers[static_cast<size_t>(index)] && !gbrPlayers[static_cast<size_t>(index)]->IsDeath) {
      candidates.push_back(index);
    }
  }
  const int32_t living = Count(candidates);
  const int32_t hits = std::min(living, RaidConsts::HITCOUNT_BOSS);
  // Sized at the first blow and big enough for all later ones, since the living only become fewer.
  // With fewer hits than entries, the loops use just the first ones.
  if (hitPlayerIndexs.empty()) hitPlayerIndexs.resize(static_cast<size_t>(hits));
  for (int32_t draw = 0; draw < hits; ++draw) {
    // The chosen index leaves the candidates, so no hero is hit twice by one blow.
    const int32_t pick = RandomInt(0, Count(candidates));
    hitPlayerIndexs[static_cast<size_t>(draw)] = candidates[static_cast<size_t>(pick)];
    candidates.erase(candidates.begin() + pick);
  }
  // Everyone who is not living counts here, missing fighters included. With five fighters and two
  // living it starts at 3, and felling both makes 5.
  int32_t dead = Count(gbrPlayers) - living;
  for (int32_t draw = 0; draw < hits; ++draw) {
    GuildBossRaidPlayer& fighter = *gbrPlayers[static_cast<size_t>(hitPlayerIndexs[static_cast<size_t>(draw)])];
    // The upper bound is exclusive, so the 1 is added to let the highest attack come up as well.
    const int32_t damage = bossInfo ? RandomInt(bossInfo->minAtk, bossInfo->maxAtk + 1) : 0;
    int32_t hp = fighter.HP - damage;
    if (hp < 1) {
      fighter.HandleDeath();
      hp = 0;
      ++dead;
    }
    fighter.SetHP(hp);
    fighter.BlinkOnHit();
    if (GuildBossRaidPlayerInfo3D* panel = fighter.guildBossRaidPlayerInfo3D.Get()) {
      if (match::DamageFontUI* font = playerDamageFontPool.Get(panel->damageFontBorn.Get(), kRaidSmallFont)) {
        font->Show(-damage);
        // Moves the new number clear of the others in the pool, as several heroes may be hit at
        // once.
        playerDamageFontPool.KeepApart(*font);
      }
    }
    ResourceManager::CreateGameObject(kRaidHeroHitEffect, fighter.HeadTm ? fighter.HeadTm.Get() : fighter.node());
  }
  if (dead >= Count(gbrPlayers)) {
    // Ends the boss's attack loop, which asks for this flag.
    IsDeathAllPlayers = true;
    HandleDefeat();
  }
  if (GuildBossRaidLoader* loader = mapLoader.Get()) loader->ShakingCamera(ToUnderlying(match::ShakeType::Small));
}

// Only raises a flag in each fighter; a swing already under way may still land its blows.
void GuildBossRaidGame::StopPlayersAttack() {
  for (const Ref<GuildBossRaidPlayer>& fighter : gbrPlayers) {
    if (fighter) fighter->StopAttack();
  }
}

// The first outcome stands: a boss's blow already under way may still fell the last heroes after the kill.
void GuildBossRaidGame::HandleVictory() {
  if (std::exchange(isResultDecided, true)) return;
  // Sent before the boss's death plays, so that the reply can arrive in the meantime.
  RequestGameResult(true);
  if (match::GameBlockMonster* boss = bossMonster.Get()) {
    // The result waits for the end of the death; with no boss it follows at once.
    boss->Death({this, &GuildBossRaidGame::ExecuteGameResult});
    return;
  }
  ExecuteGameResult();
}

// A hero felled in the middle of its swing still lands the swing's blows, as its fall begins in the frame after and
// cuts the swing short. The defeat is reported once they have landed, so that the server takes off the boss all that
// the battle shows; should they bring the boss down, the victory stands instead. The result comes 2 s after the fall,
// or with the reply.
void GuildBossRaidGame::HandleDefeat() {
  // Does nothing once an outcome stands or a defeat is already being held, so further calls start
  // no second wait.
  if (isResultDecided || std::exchange(isDefeatHeld, true)) return;
  if (!IsAnyBlowUnderWay()) return ReportDefeat(kRaidDefeatHold);
  StartRoutine(CorHoldDefeat(), "HoldDefeat");
}

bool GuildBossRaidGame::IsAnyBlowUnderWay() const {
  return std::ranges::any_of(
      gbrPlayers, [](const Ref<GuildBossRaidPlayer>& fighter) { return fighter && fighter->HasBlowToLand(); });
}

// Held no longer than the result waits, should a motion never end.
Routine GuildBossRaidGame::CorHoldDefeat() {
  // The time of the fall, from which both the longest wait and the rest of the hold are counted.
  const float fellAt = GameTime();
  co_await Until([this, fellAt] { return !IsAnyBlowUnderWay() || GameTime() - fellAt >= kRaidDefeatHold; });
  // One of the late blows may have killed the boss, and HandleVictory has then sent its own
  // report.
  if (isResultDecided) co_return;
  // Takes off the time already waited: blows that land 0.5 s after the fall leave 1.5 s. The lower
  // bound covers a wait that ran slightly over.
  ReportDefeat(std::max(0.0f, kRaidDefeatHold - (GameTime() - fellAt)));
}

void GuildBossRaidGame::ReportDefeat(float resultHold) {
  // Set before the report goes out; from here on HandleVictory turns back, even if a later hit
  // empties the boss's health.
  isResultDecided = true;
  RequestGameResult(false);
  CallFuncAfterTime(this, resultHold, {this, &GuildBossRaidGame::ExecuteGameResult});
}

// Fixes the outcome and the damage at this moment, so that SendFinish can be repeated with the
// same values while totalDamage goes on growing.
void GuildBossRaidGame::RequestGameResult(bool isVictory) {
  if (isApplyResult) return;
  isVictoryDefeat = isVictory;
  reportedDamage = totalDamage;
  SendFinish();
}

void GuildBossRaidGame::SendFinish() {
  if (!NetworkManager::socketNetworkInstance()) return;
  GameServer().RequestBossRaidFinish({.damage = reportedDamage, .kill = isVictoryDefeat},
                                     {this, &GuildBossRaidGame::OnRequestBossRaidFinish});
}

void GuildBossRaidGame::OnRequestBossRaidFinish(const Response<protocol::SC_BOSSRAID_FINISH>& response) {
  // Let go unsent behind a request that failed: the damage has not been reported yet, and the server counts it once.
  if (response.result == SocketResultType::Canceled) return SendFinish();
  // Set in the same call as the response: CorShowResult waits for this flag, and ApplyFinish then
  // reads the response without a check.
  isApplyResult = true;
  m_finish = response;
}

void GuildBossRaidGame::ExecuteGameResult() { StartRoutine(CorShowResult(), "ShowResult"); }

// Starts when the closing scene is over, and covers the screen for as long as the reply is still
// on its way.
Routine GuildBossRaidGame::CorShowResult() {
  Loading::Instance().Show(Loading::LoadingType::Data);
  co_await Until([this] { return isApplyResult; });
  SoundManager::Instance().StopBGM();
  ApplyFinish();
}

void GuildBossRaidGame::ApplyFinish() {
  Loading::Instance().Hide();
  const Response<protocol::SC_BOSSRAID_FINISH>& response = *m_finish;
  // Both kinds of error lead back to the lobby through this, once the player has closed the
  // message.
  const Action exit = {this, [this] {
                         if (gameUI) gameUI->ExitToLobby();
                       }};
  // The request itself failed; the check after it is for a reply in which the server reports an
  // error.
  if (!response.ok()) {
    MessageDialog::DoModal(GenericErrorText(EnumName(response.result)), "", MessageDialog::BtnType::Ok, exit);
    return;
  }
  if (response.reply.errorCode != protocol::BossRaidErrorCode::Success) {
    EventModeErrorHandler::HandleGuildBossRaidError(response.reply.errorCode, exit);
    return;
  }
  const auto& rewards = Tables().guildBossRaidTable().records_BattleReward;
  // The reply has no separate figure for the kill, so it comes from the first reward record, and
  // is 0 after a defeat.
  const int32_t killPoints = isVictoryDefeat && !rewards.empty() ? rewards.front().killGp : 0;
  const protocol::SC_BOSSRAID_FINISH& reply = response.reply;
  if (!gameUI) return;
  // The reply's guild points include the bonus and the kill: of 200 with a bonus of 30 and 50 for
  // the kill, 120 are left for the battle. The HUD adds the three up to 200 again.
  gameUI->SetResultData(reply.gainGuildPoint - reply.gainBonusGuildPoint - killPoints, reply.gainBonusGuildPoint,
                        reply.gainGuildCoin, killPoints, totalDamage, reply.gainBattlePoint);
  // A victory first shows the banner, whose button opens the result; a defeat opens it directly.
  if (isVictoryDefeat) {
    PlaySFX("ResultWin");
    if (GuildBossRaidLoader* loader = mapLoader.Get()) loader->camAnimator->SetTrigger("Win");
    gameUI->ShowWin();
    return;
  }
  PlaySFX("ResultLose");
  gameUI->ShowResult();
}

void GuildBossRaidGame::OnSceneDisabled(SceneType /*nextSceneType*/) {
  // The HUD hangs under the UI root that was passed in, not under this scene, so it has to be
  // destroyed by hand.
  if (GuildBossRaidUI* hud = gameUI.Get()) hud->node()->Destroy();
  gameUI = nullptr;
  // The heroes go before the loader, whose slots they stand in.
  for (const Ref<GuildBossRaidPlayer>& fighter : gbrPlayers) {
    if (fighter) fighter->node()->Destroy();
  }
  gbrPlayers.clear();
  playerDamageFontPool.Release();
  bossDamageFontPool.Release();
  if (GuildBossRaidLoader* loader = mapLoader.Get()) loader->node()->Destroy();
  mapLoader = nullptr;
}

// Makes the raid's prefabs known by path. The stage is not named by the game itself; the boss's
// record gives the path of the map to load.
void RegisterRaid() {
  AddTemplates({
      {GuildBossRaidUI::kPath, ui::BuildAs<GuildBossRaidUI>},
      {GuildBossRaidPlayerInfo3D::kPath, ui::BuildAs<GuildBossRaidPlayerInfo3D>},
      {RaidLoadScreen::kPath, ui::BuildAs<GuildBossRaidLoadUI>},
  });
  AddTemplate(GuildBossRaidLoader::kPath, BuildRaidLoader);
  AddTemplate(std::string(kRaidStagePath), BuildRaidStage);
  AddTemplate(GuildBossRaidGame::kPath, [](Node& root) {
    auto& scene = *root.Add<GuildBossRaidGame>();
    // Looked up when the scene is built, by which time the loader and HUD above have been
    // registered.
    scene.mapLoaderPrefab = FindTemplate(GuildBossRaidLoader::kPath);
    scene.sceneUIPrefab = FindTemplate(GuildBossRaidUI::kPath);
  });
  RegisterScene({.sceneType = SceneType::GuildBossRaid, .sceneObjPath = GuildBossRaidGame::kPath});
}

}  // namespace orvane::modes
