/*
 * Builds the tiles, grade tags and skill slots that the pickers are made of. The widgets hold no
 * rules about ownership or choice: callers pass in grades and flags, and the widgets turn them
 * into frames, greyed pictures and locks. Taps go back through callbacks with the tile's id or the
 * slot's index.
 */
#include "lobby/selection/picker_parts.h"

#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/format.h"

namespace orvane::lobby {
namespace {

constexpr BoxStyle kTileAtRest = theme::Edged(theme::kWell, theme::kEdgeColor);
constexpr BoxStyle kTileSelected = theme::Glowing(theme::Edged(theme::kOwnWell, theme::kActionColor, 4));

// Sets both the grey effect and the tint on every call, so a call with false fully undoes one with
// true.
void GreyOut(ui::Image& image, bool isGrey) {
  image.SetGrey(isGrey ? 1 : 0);
  image.SetColor(isGrey ? kGrey : kWhite);
}

}  // namespace

void GradeTag::Build(theme::Kit& ui, float textSize) {
  constexpr Color kLozenge = theme::kRaisedColor;
  ui.Root()
      .Name("Grade")
      .Background(theme::Edged(theme::Solid(kLozenge, theme::kFullyRound), theme::kEdgeColor, 2))
      .Padding(textSize / 2, textSize / 6)
      .PassThrough()
      .Hidden();
  m_text = ui.Label(theme::Colored(theme::Sized(theme::kHeading, textSize), theme::kActionColor)).OneLine();
}

void GradeTag::Show(int32_t grade) {
  // A negative grade hides the tag just as 0 does.
  SetActive(grade > 0);
  m_text->SetText(Etc("MainMenuProfileLevelText", grade));
}

ChoiceTile& ChoiceTile::AddTo(NodeArg parent, std::string_view kind, uint32_t id, Sprite picture, std::string_view name,
                              Callback<void(uint32_t)> onTap) {
  // `Build` has run when this returns, so the picture and label can be filled in below.
  Node* root = Node::Create(Format("{0}{1}", kind, id), parent, ui::BuildAs<ChoiceTile>);
  ChoiceTile& tile = *root->Get<ChoiceTile>();
  tile.m_id = id;
  tile.m_onTap = std::move(onTap);
  tile.m_picture->SetSprite(std::move(picture));
  tile.m_name->SetText(name);
  return tile;
}

void ChoiceTile::Build(theme::Kit& ui) {
  constexpr float kNameSize = 19;
  constexpr ui::TextStyle kName{.size = kNameSize,
                                .color = theme::kTextColor,
                                .font = {FontWeight::SemiBold},
                                .overflow = ui::TextOverflow::Shrink,
                                .effects = {.outlineWidth = 2, .outline = theme::kWellColor}};
  // The id and the callback are looked up at the tap, because `AddTo` sets them only after the
  // tile is built.
  m_frame = ui.Root().Size(kSize).Background(kTileAtRest).OnClick(this, [this] { m_onTap(m_id); });
  m_picture = ui.Icon(kSize * 0.62f).Anchor(ui::kTop, 0, -9);
  m_name = ui.Label(kName).OneLine().Anchor(ui::kBottom, 0, 6).FillWidth(8);
  m_grade = ui.Embed<GradeTag>(17.0f).Anchor(ui::kTopRight, -4, -4);
  m_boost = ui.Emoji("⚡", 32).Anchor(ui::kTopLeft, 7, -7).Hidden();
}

void ChoiceTile::SetSelected(bool selected) { m_frame->panel = selected ? kTileSelected : kTileAtRest; }

void ChoiceTile::SetGrade(int32_t grade) {
  m_grade->Show(grade);
  // Locking only greys the picture. The tile still takes taps, which lets a picker show something
  // that is not owned.
  SetLocked(grade < 1);
}

void ChoiceTile::SetLocked(bool locked) { GreyOut(*m_picture, locked); }

void ChoiceTile::ShowBoost(bool isBoosted, bool canBeBoosted) {
  // A running boost shows in colour, a possible one in grey, and with neither the mark is hidden.
  // When both hold, the colour wins.
  m_boost->SetActive(isBoosted || canBeBoosted);
  GreyOut(*m_boost, !isBoosted);
}

void SelectOnly(const ChoiceTiles& tiles, uint32_t id) {
  // An id that no tile has leaves them all unselected.
  for (const Ref<ChoiceTile>& tile : tiles) tile->SetSelected(tile->id() == id);
}

ui::Item<ui::Layout> AddTileGrid(theme::Kit& ui, int columns) {
  // The dialogs with hero grids size themselves by this gap and padding, so a change here has to
  // be carried over to them.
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
  // The lock and the caption sit in the same corner, so a locked slot drops its caption.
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
      // The callback and the index are captured by value, since both are gone by the time of a
      // tap. Names count from 1 and indices from 0, so a tap on "Skill1" reports 0.
      slot.OnClick(slot.node(), [onTap, index] { onTap(index); });
    }
  });
  return slots;
}

}  // namespace orvane::lobby
