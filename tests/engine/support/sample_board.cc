/*
 * Builds a fixed scene to draw: a ring of 24 blocks round a lawn, with heroes, text, particles, a
 * line and a camera. AddBlocks returns the blocks in ring order and AddEffects picks its places
 * from them by index, so a change to their number or order moves the effects. All but the camera
 * hangs below one board node, and NodeAt places things relative to their parent.
 */
#include "engine/support/sample_board.h"

#include "engine/animation/particles.h"
#include "engine/render/backdrop.h"
#include "engine/render/lighting.h"
#include "engine/render/lines.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/render/world_text.h"

namespace orvane::test {
namespace {

constexpr int kBlocksPerSide = 6;
// The slabs are 1.9 wide, so this leaves a gap of 0.1 between neighbours.
constexpr float kBlockPitch = 2;
constexpr float kBlockHeight = 0.4f;
constexpr Color kSparkGold = Color::Hex(0xffd166);

struct SampleBlock {
  uint32_t color;
  const char* emoji;
};

// Half the ring; the other half repeats it.
constexpr std::array<SampleBlock, 2 * kBlocksPerSide> kSampleBlocks{{{0x4f9cf0, "🏰"},
                                                                     {0x6cc48c, "🍖"},
                                                                     {0xe89a55, "🎩"},
                                                                     {0x8d9c6c, "🐺"},
                                                                     {0x7d8298, "🕸"},
                                                                     {0xe9bd55, "🎁"},
                                                                     {0x58d0dc, "🌀"},
                                                                     {0xd9cfb5, ""},
                                                                     {0x9d7be0, ""},
                                                                     {0xe0685f, "⚔"},
                                                                     {0x6cc48c, "🍖"},
                                                                     {0xe89a55, "🎩"}}};

Node* NodeAt(Node* parent, const char* name, Vec3 position) {
  Node* node = parent->AddChild(name);
  node->SetLocalPosition(position);
  return node;
}

// Each side is laid out along the same edge and then turned about the centre by -90 degrees times
// its number. Its six places run from -6 to 4 and leave the corner at 6 to another side, so no two
// blocks share a place. Block 14, for example, is place 2 of side 2: it starts at (-2, 0, -6) and
// turns to (2, 0, 6).
std::vector<Node*> AddBlocks(Node* board) {
  const MeshPtr slab = Mesh::Slab({1.9f, kBlockHeight, 1.9f}, 0.14f, 0.06f);
  const float half = kBlocksPerSide * kBlockPitch / 2;
  std::vector<Node*> blocks;
  for (int i = 0; i < 4 * kBlocksPerSide; ++i) {
    const SampleBlock& kind = kSampleBlocks[i % kSampleBlocks.size()];
    const int sideIndex = i / kBlocksPerSide;
    const Quat side = AboutAxis(kUp, -90.0f * static_cast<float>(sideIndex));
    Node* block = NodeAt(board, "Block", side * Vec3(-half + kBlockPitch * (i % kBlocksPerSide), 0, -half));
    block->Add<MeshRenderer>(slab, Material::Lit(Color::Hex(kind.color)));
    // Place 0 of a side is a corner of the ring, which gets the larger picture.
    block->Add<Picture>(Sprite::Emoji(kind.emoji), i % kBlocksPerSide == 0 ? 1.7f : 1.15f);
    blocks.push_back(block);
  }
  return blocks;
}

// Gives the picture back so that the caller can set overrides on it. The showcase finds its
// close-up by the node name used here.
Picture* AddHero(Node* block, const char* emoji, Color side) {
  Node* hero = block->AddChild("Hero");
  hero->Add<MeshRenderer>(Mesh::Disc(0.85f), Material::Unlit(side));
  hero->Add<MeshRenderer>(Mesh::Ring(0.9f, 0.07f), Material::Unlit());
  return hero->Add<Picture>(Sprite::Emoji(emoji), 2.1f);
}

// Needs all 24 blocks, as 23 is the highest index used, and block 15 must already have the Picture
// that AddBlocks gives it.
void AddEffects(Node* board, const std::vector<Node*>& blocks) {
  AddHero(blocks[20], "🧙", Color::Hex(0x4f9cf0))->overrides.Set(property::kRimColor, kSparkGold);
  AddHero(blocks[8], "🧛", Color::Hex(0xef5d6c));
  NodeAt(blocks[8], "Damage", {0, 3, 0})->Add<WorldText>("−18", 0.9f, Color::Hex(0xff8a80));
  blocks[23]->Add<MeshRenderer>(Mesh::Frame({1.9f, 1.9f}, 0.14f, 0.14f), Material::Unlit());
  blocks[15]->Get<Picture>()->overrides.Set(property::kDissolve, 0.45f);

  auto* sparks = NodeAt(blocks[5], "Sparks", {0, 0.6f, 0})
                     ->Add<ParticleSystem>(ParticleStyle{.sprite = Sprite::Sparkle(),
                                                         .burst = 0,
                                                         .rate = 24,
                                                         .spread = 60,
                                                         .size = {0.25f, 0.5f},
                                                         .color = kSparkGold,
                                                         .additive = true});
  sparks->loop = true;

  auto* arc = board->Add<LineStrip>();
  arc->SetColor(kSparkGold.WithAlpha(0.8f));
  arc->width = 0.06f;
  // A step of 1/16 is exact in binary, so t ends at exactly 1 and the strip gets 17 points, both
  // ends included. The added height, 8t(1 - t), is 0 at the ends and 2 halfway.
  for (float t = 0; t <= 1; t += 1.0f / 16)
    arc->points.push_back(Mix(blocks[21]->position(), blocks[23]->position(), t) + kUp * (8 * t * (1 - t)));
}

}  // namespace

Camera* BuildSampleBoard() {
  Node* board = Node::Create("Board");
  board->Add<Backdrop>(Color::Hex(0x2f4c7a), Color::Hex(0x141a2e));
  board->AddChild("Sun")->Add<Light>()->node()->SetEuler({55, 75, 0});

  Node* lawn = NodeAt(board, "Lawn", {0, -kBlockHeight, 0});
  lawn->Add<MeshRenderer>(Mesh::Slab({15, 0.7f, 15}, 0.3f, 0.08f), Material::Lit(Color::Hex(0x417c5b)));
  NodeAt(lawn, "Tree", {-1.5f, 0, 1.6f})->Add<Picture>(Sprite::Emoji("🌲"), 1.6f);
  NodeAt(lawn, "Tree", {2.4f, 0, 2.6f})->Add<Picture>(Sprite::Emoji("🌲"), 1.4f);
  NodeAt(lawn, "Tree", {2.6f, 0, -0.8f})->Add<Picture>(Sprite::Emoji("🌳"), 1.5f);
  NodeAt(lawn, "Die", {-1.5f, 0, -2.4f})->Add<Picture>(Sprite::DieFace(5, kWhite, Color::Hex(0x1d2440)), 1.0f);
  AddEffects(board, AddBlocks(board));

  auto* camera = Node::Create("Camera")->Add<Camera>();
  camera->fieldOfView = 20;
  camera->layerMask = LayerBit(0);
  camera->node()->SetEuler({30, 45, 0});
  // The rotation has to be set first, as forward() follows from it. Backing off 43 units along the
  // view keeps (0, -0.6, 0) in the centre of the picture.
  camera->node()->SetPosition(Vec3(0, -0.6f, 0) - camera->node()->forward() * 43.0f);
  return camera;
}

}  // namespace orvane::test
