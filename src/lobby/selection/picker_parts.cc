#include "lobby/selection/picker_parts.h"

#include "client/theme/sprites.h"
#include "core/format.h"

namespace orvane::lobby {
namespace {

constexpr BoxStyle kTileAtRest = theme::Edged(theme::kWell, theme::kEdgeColor);
constexpr BoxStyle kTileSelected = theme::Glowing(theme::Edged(theme::kOwnWell, theme::kActionColor, 4));

void GreyOut(ui::Image& image, bool isGrey) {
  image.grey = isGrey ? 1 : 0;
  image.SetColor(isGrey ? kGrey : kWhite);
}

}  // namespace

ChoiceTile& ChoiceTile::AddTo(NodeArg parent, std::string_view kind, uint32_t id, Sprite picture,
                              Callback<void(uint32_t)> onTap) {
  Node* root = Node::Create(Format("{0}{1}", kind, id), parent, ui::BuildAs<ChoiceTile>);
  ChoiceTile& tile = *root->Get<ChoiceTile>();
  tile.m_id = id;
  tile.m_onTap = std::move(onTap);
  tile.m_picture->SetSprite(std::move(picture));
  return tile;
}

void ChoiceTile::Build(theme::Kit& ui) {
  m_frame = ui.Root().Size(kSize).Background(kTileAtRest).OnClick(this, [this] { m_onTap(m_id); });
  m_picture = ui.Icon(kSize * 0.74f);
  m_grade = ui.Icon(32).Anchor(ui::kBottomRight, -7, 7).Hidden();
  m_boost = ui.Emoji("⚡", 32).Anchor(ui::kTopLeft, 7, -7).Hidden();
}

void ChoiceTile::SetSelected(bool selected) { m_frame->panel = selected ? kTileSelected : kTileAtRest; }

void ChoiceTile::SetGrade(int32_t grade) {
  ShowGradeIcon(*m_grade, grade);
  SetLocked(grade < 1);
}

void ChoiceTile::SetLocked(bool locked) { GreyOut(*m_picture, locked); }

void ChoiceTile::ShowBoost(bool isBoosted, bool canBeBoosted) {
  m_boost->SetActive(isBoosted || canBeBoosted);
  GreyOut(*m_boost, !isBoosted);
}

void SelectOnly(const ChoiceTiles& tiles, uint32_t id) {
  for (const Ref<ChoiceTile>& tile : tiles) tile->SetSelected(tile->id() == id);
}

ui::Item<ui::Layout> AddTileGrid(theme::Kit& ui, int columns) {
  return ui.Grid(Vec2(ChoiceTile::kSize)).Columns(columns).Gap(12).Padding(8);
}

void AbilitySlot::Build(theme::Kit& ui) {
  ui.Root().Height(120).Grow().Background(kTileAtRest);
  m_icon = ui.Icon(76);
  m_lock = ui.Emoji("🔒", 34).Anchor(ui::kBottomRight, -10, 10);
  m_caption = ui.Label(theme::kOutlined).Anchor(ui::kBottomRight, -12, 8);
}

void AbilitySlot::Set(Sprite icon, bool isOpen, std::string_view caption) {
  m_icon->SetSprite(std::move(icon));
  GreyOut(*m_icon, !isOpen);
  m_lock->SetActive(!isOpen);
  m_caption->SetText(isOpen ? caption : "");
}

AbilitySlots AddAbilitySlots(theme::Kit& ui, std::string_view heading, std::string_view name,
                             Callback<void(int32_t)> onTap) {
  constexpr int32_t kSlotCount = 3;
  AbilitySlots slots;
  ui.Section(heading);
  ui.Row().Gap(theme::kGap).Holds([&] {
    for (int32_t index = 0; index < kSlotCount; ++index) {
      ui::Item slot = ui.Embed<AbilitySlot>().Name(Format("{0}{1}", name, index + 1)).Into(slots);
      slot.OnClick(slot.node(), [onTap, index] { onTap(index); });
    }
  });
  return slots;
}

void ShowGradeIcon(ui::Image& image, int32_t grade) {
  image.SetActive(grade > 0);
  if (grade > 0) image.SetSprite(SpriteOf("Level", Format("Icon_Level{0}", grade)));
}

}  // namespace orvane::lobby
