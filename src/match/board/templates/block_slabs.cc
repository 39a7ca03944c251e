/*
 * Builds the block templates of a map: plain and coloured slabs, camps and portals.
 * AddBlockTemplates hands them to the MapLoader as builders to run later, and each of these ends
 * in BuildSlab, which sets up the GameBlock, its hit volume, mesh, star face, stand and animator.
 * At run time BlockFace redraws the stars whenever the block reports new info, and MakeWay shifts
 * the stand while a hero is near.
 */
#include "client/theme/sprites.h"
#include "client/theme/style.h"
#include "client/widgets/mouse_down_event_checker.h"
#include "core/lists.h"
#include "engine/animation/tween.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/hit_test.h"
#include "match/avatar/game_player.h"
#include "match/board/environment.h"
#include "match/board/in_game_camera.h"
#include "match/board/map_loader.h"
#include "match/board/templates/builders.h"

namespace orvane::match {
namespace {

using tables::BlockType;

constexpr float kSlabWidth = 1.9f;
constexpr float kSlabCorner = 0.16f;
constexpr Color kPortalColor = Color::Hex(0x58d0dc);

struct KindColor {
  BlockType kind;
  uint32_t rgb;
};
constexpr std::array<KindColor, 7> kKindColors{{{BlockType::Attack, 0xe0625a},
                                                {BlockType::AddHP, 0x6ccb90},
                                                {BlockType::MagicCircle, 0x9d7be0},
                                                {BlockType::ItemBox, 0xefc455},
                                                {BlockType::MonsterNest, 0x94a265},
                                                {BlockType::Trap, 0x6f7590},
                                                {BlockType::Dealer, 0xec9a55}}};

/// Shows a block's level as stars, and turns it to road when it has been used.
class BlockFace final : public Component {
 public:
  BlockFace(GameBlock& block, Color road) : m_block(block), m_road(road) {
    block.onInfoChanged.Add(this, &BlockFace::Refresh);
  }

 private:
  void Refresh() {
    // Clears the old stars first, or each change would add another row.
    node()->DestroyChildren();
    const tables::BlockProperty& property = *m_block->BlockInfo()->blockProp;
    // The addresses are compared: once the record points to a property other than the block's own,
    // the slab fades to the road colour.
    if (&property != m_block->blockProperty()) ColorTo(m_block->mainBlockRenderer.front(), m_road, 0.4f);
    if (HasLevels(property.block)) AddStars(property.level);
  }

  static bool HasLevels(BlockType kind) {
    using enum BlockType;
    return Contains(std::array{AddHP, MagicCircle, ItemBox, MonsterNest, Trap}, kind);
  }

  void AddStars(uint32_t count) {
    constexpr float kStarSize = 0.36f;
    for (uint32_t i = 0; i < count; ++i) {
      // Centres the row: three stars sit at -0.36, 0 and 0.36, two at -0.18 and 0.18.
      const float place = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
      Picture* star = Lit(
          AddNodeAt(*node(), "Star", SeenAt(place * kStarSize, -0.85f))->Add<Picture>(Sprite::Emoji("⭐"), kStarSize));
      star->shadowWidth = 0;
      star->overrides.Set(property::kRimColor, theme::kInkColor);
      star->overrides.Set(property::kRimStrength, 2.0f);
    }
  }

  Ref<GameBlock> m_block;
  Color m_road;
};

/// Moves what stands on a block aside while a hero is there, so that both can be seen.
class MakeWay final : public Component {
 public:
  explicit MakeWay(Node* stars) : m_stars(stars) {}

 private:
  void OnFrame() override {
    constexpr float kSeconds = 0.18f;
    // Runs from 0, in place, to 1, fully aside, and takes 0.18 seconds for the whole way. If the
    // hero leaves midway it turns back from where it is.
    const float aside = StepTowards(m_aside, IsBlockTaken() ? 1.0f : 0.0f, DeltaTime() / kSeconds);
    if (aside == m_aside) return;
    m_aside = aside;
    node()->SetLocalPosition(SeenAt(1.2f, 0.35f) * Eased(Ease::kInOutSine, aside));
    node()->SetLocalScale(Mix(1.0f, 0.8f, aside));
    // The stars go only once the stand is fully aside, and return with the first step back.
    m_stars->SetActive(aside < 1);
  }

  bool IsBlockTaken() {
    if (!m_map) m_map = node()->FindAbove<MapLoader>();
    if (!m_map) return false;
    // Measured from the parent, because this node moves aside itself and would shift its own test.
    const Vec3 middle = node()->parent()->position();
    return std::ranges::any_of(m_map->avatars(), [&](const Ref<GamePlayer>& hero) {
      // That is 0.8, less than half the pitch of 2, so a hero never counts for two blocks at once.
      return hero && hero->active() && Distance(hero->node()->position(), middle) < kBlockPitch * 0.4f;
    });
  }

  Ref<Node> m_stars;
  Ref<MapLoader> m_map;
  float m_aside = 0;
};

AnimatorController SlabStates() {
  constexpr float kPulse = 0.3f;
  AnimatorController states;
  // The match waits for the state that is playing at an arrival, so the resting one takes no time.
  states.State("Idle", Clip(0.01f));
  // Widens to 1.07 after 0.1 seconds and is back by 0.3, with the height left alone.
  states.State("Active", Clip(kPulse).Scale("Slab", {{0, kOne3}, {kPulse / 3, {1.07f, 1, 1.07f}}, {kPulse, kOne3}}))
      .OnTrigger()
      .Then("Idle");
  return states;
}

GameBlock& BuildSlab(Node& root, Color color, Color road) {
  // Static, so that all slabs share one pair of meshes.
  static const MeshPtr kSlab = Mesh::Slab({kSlabWidth, kSlabHeight, kSlabWidth}, kSlabCorner, 0.06f);
  static const MeshPtr kInlay = Mesh::Frame(Vec2(kSlabWidth - 0.24f), 0.05f, kSlabCorner);
  root.layer = kBlockLayer;
  auto& block = *root.Add<GameBlock>();
  // Centred half a slab down, so the volume spans -0.4 to 0 and its top is the ground.
  root.Add<ui::HitVolume>(Vec3(kSlabWidth, kSlabHeight, kSlabWidth), kUp * (-kSlabHeight / 2));
  block.mainBlockTm = root.AddChild("Slab");
  auto* slab = block.mainBlockTm->Add<MeshRenderer>(kSlab, Material::Lit());
  slab->SetColor(color);
  block.mainBlockRenderer = {slab};
  auto* inlay = block.mainBlockTm->AddChild("Inlay")->Add<MeshRenderer>(kInlay, Material::Lit(kWhite.WithAlpha(0.2f)));
  root.Add<ArtEnvironmentControllerBlock>()->rdrs = {inlay};
  const auto* face = root.AddChild("Face")->Add<BlockFace>(block, road);
  block.decoBlockParentTm = root.AddChild("Stand");
  // Takes the face's node, so the face has to be built before.
  block.decoBlockParentTm->Add<MakeWay>(face->node());
  block.blockActiveAnim = root.Add<Animator>(SlabStates());
  block.showEffectPrefab = FindTemplate("Effects/BlockChange");
  return block;
}

void BuildCamp(Node& root, Color side) {
  // Own colour and road colour are the same here, so the fade in BlockFace changes nothing.
  GameBlock& block = BuildSlab(root, side, side);
  Node& touch = *root.AddChild("Touch");
  // No higher than the fort's foot, or it would take the taps meant for the blocks behind it.
  constexpr float kTouchHeight = 0.8f;
  // Spans 0 to 0.8, right above the slab's own volume.
  touch.Add<ui::HitVolume>(Vec3(kSlabWidth, kTouchHeight, kSlabWidth), kUp * (kTouchHeight / 2));
  touch.Add<MouseDownEventChecker>()->pushEvent.Add(&block, &GameBlock::OnSelectBasecamp);
}

void BuildPortal(Node& root) {
  constexpr float kSwirlSize = 1.6f;
  constexpr float kTurnSeconds = 5;
  Node& stand = *BuildSlab(root, kPortalColor, kPortalColor).decoBlockParentTm;
  Picture* swirl =
      Lit(AddNodeAt(stand, "Swirl", kUp * (kSwirlSize / 2))->Add<Picture>(SpriteOf("Block", "Portal"), kSwirlSize));
  // The middle as pivot makes the swirl turn in place; the lift of 0.8 above keeps its lower edge
  // on the ground.
  swirl->pivot = {0.5f, 0.5f};
  swirl->ground = &stand;
  AnimatorController states;
  // A steady 360 degrees ends where it began, so the loop shows no jump.
  states.State("Turn",
               Clip(kTurnSeconds).Loop().Rotate("Swirl", {{0, kZero3}, {kTurnSeconds, {0, 0, 360}, Ease::kLinear}}));
  stand.Add<Animator>(std::move(states));
}

}  // namespace

void AddBlockTemplates(MapLoader& map, const tables::MapArt& art) {
  const Color road = ColorOfArt(art.road);
  const auto slabOf = [road](Color color) {
    // Copies both colours, because the builder can run after this function has returned.
    return MakeTemplate("Block", [=](Node& root) { BuildSlab(root, color, road); });
  };
  const auto campOf = [](Color side) { return MakeTemplate("Camp", [=](Node& root) { BuildCamp(root, side); }); };
  map.emptyBlockPrefabs = {slabOf(road), slabOf(road.Shaded(0.93f))};
  for (const auto& [kind, rgb] : kKindColors) map.mapBlockPrefabs[kind] = {slabOf(Color::Hex(rgb))};
  map.portalBlockPrefabs = {MakeTemplate("Portal", BuildPortal)};
  map.baseBlockPrefabs = {campOf(theme::kOwnColor), campOf(theme::kOtherColor)};
}

}  // namespace orvane::match
