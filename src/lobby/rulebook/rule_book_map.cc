/*
 * Builds the rule book's small board from a table: a ground slab and a centred row of blocks along
 * the x axis. The `RuleBookGameBlock` on each place carries a state, by which
 * `RuleBookCategoryBattle::SetUp` finds the blocks it needs. Changing a state in the table
 * therefore changes where the heroes stand and fight.
 */
#include "lobby/rulebook/rule_book_map.h"

#include "client/theme/style.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "lobby/rulebook/rule_book_category.h"

namespace orvane::lobby {
namespace {

using BlockType = tables::BlockPropertyTable::BlockType;
using State = RuleBookGameBlock::GameBlockState;

constexpr Vec3 kBlockSize{1.8f, 0.4f, 1.8f};
// From centre to centre: with blocks 1.8 wide, this leaves gaps of 0.3.
constexpr float kPitch = 2.1f;

struct BlockPlan {
  BlockType type{};
  State state{};
  Color color;
  const char* decoration = nullptr;
};

// From the player's fort to the enemy's. The player jumps down next to the enemy; the tip block is a food block.
constexpr BlockPlan kBlocks[] = {
    {BlockType::BaseCamp, State::MyPlayerBase, theme::kOwnColor, "🏰"},
    {BlockType::Basic, State::None, kRuleBookRoad, nullptr},
    {BlockType::Portal, State::None, theme::kMagicColor, "🌀"},
    {BlockType::AddHP, State::Tip, theme::kHealthColor, "🍖"},
    {BlockType::ItemBox, State::MyPlayerJumpDown, theme::kAmberColor, "🪙"},
    {BlockType::BaseCamp, State::EnemyPlayerBase, theme::kOtherColor, "🏯"},
};

}  // namespace

void BuildRuleBookMap(Node& root) {
  constexpr auto kCount = static_cast<float>(std::size(kBlocks));
  Node* ground = root.AddChild("Ground");
  ground->SetLocalPosition({0, -kBlockSize.y - 0.3f, 0});
  // Six blocks make the ground 2.1 * 6 + 1.5 = 14.1 long.
  ground->Add<MeshRenderer>(Mesh::Slab({kPitch * kCount + 1.5f, 0.6f, 5.5f}, 0.4f, 0.08f),
                            Material::Lit(kRuleBookLawn));

  Node* blocks = root.AddChild("Blocks");
  for (size_t i = 0; i < std::size(kBlocks); ++i) {
    const BlockPlan& plan = kBlocks[i];
    Node* place = blocks->AddChild("Block" + std::to_string(i + 1));
    // Centres the row on the root: the first of six lies at 2.1 * (0 - 2.5) = -5.25 and the last
    // at 5.25.
    place->SetLocalPosition({kPitch * (static_cast<float>(i) - (kCount - 1) / 2), 0, 0});
    Node* slab = place->AddChild("Slab");
    slab->SetLocalPosition(kUp * -kBlockSize.y);
    auto* mesh = slab->Add<MeshRenderer>(Mesh::Slab(kBlockSize, 0.15f, 0.06f), Material::Lit());
    mesh->SetColor(plan.color);

    // Sits on the place and not on the lowered slab, because heroes are set at the position of
    // this component's node.
    auto& block = *place->Add<RuleBookGameBlock>();
    block.blockNumber = static_cast<int32_t>(i + 1);
    block.blockType = plan.type;
    block.gameBlockState = plan.state;
    block.meshData = mesh;
    block.baseColor = plan.color;
    // A plain block ends here and keeps `decoration` empty.
    if (!plan.decoration) continue;
    Node* decoration = place->AddChild("Decoration");
    decoration->SetLocalPosition({0.55f, 0, 0.45f});
    decoration->Add<Picture>(Sprite::Emoji(plan.decoration), 0.7f);
    block.decoration = decoration;
  }
}

}  // namespace orvane::lobby
