#include "sim/world/label_crossings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <typeinfo>

#include "client/app/scene_manager.h"
#include "core/lists.h"
#include "core/log.h"
#include "core/numbers.h"
#include "engine/platform/display.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sim/world/world.h"

namespace orvane::sim {
namespace {

/// Fainter than this, a text or a picture is fading in or out, and nobody reads it yet.
constexpr float kSeenAlpha = 0.5f;
/// A panel at least this opaque hides what lies under it.
constexpr float kOpaqueAlpha = 0.9f;
/// Pictures larger than this on both sides are backdrops, not icons.
constexpr float kLargestIcon = 160;
/// A panel smaller than this on either side is a bar or a badge, not a box that may cut a text.
constexpr float kSmallestPanel = 48;
/// Crossings of a pixel or two are the antialiased edges of glyphs.
constexpr float kTouch = 2;
/// A line's box holds the air above and below its glyphs.
constexpr float kLineAir = 0.2f;
/// A panel that covers more of the screen than this is a dialog over the match, and may hide whatever it likes.
constexpr float kLargestPanelShare = 0.3f;
/// Frames between two looks.
constexpr int kFramesBetweenLooks = 6;
/// Looks in a row that must see a crossing stand still before it counts: a banner that sweeps over the names, or a
/// card that is shown and put away, is gone within a second, and it is what stays that a player cannot read.
constexpr int kStillLooks = 10;
/// Two pieces whose nearest common node is no larger than this many times both of them together are one small
/// widget's design, as a count on its icon or a title over its picture.
constexpr float kOneDesignShare = 4;
/// Enough for a report of what was seen.
constexpr size_t kLongestName = 24;

/// Whether a component belongs to the engine, which knows nothing of the game and so makes no widget of its own.
bool IsEngineComponent(const Component& component) {
  return std::strstr(typeid(component).name(), "6engine") != nullptr;
}

Rect ScreenRect(const Node& node, const Rect& local) {
  const Vec2 a = ui::LocalToScreen(node, local.min());
  const Vec2 b = ui::LocalToScreen(node, local.max());
  return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

/// The widgets of the game that a node lies in, as far as they are small: a screen's root is no one widget's design.
std::vector<const void*> WidgetsOf(const Node& node) {
  std::vector<const void*> widgets;
  const Vec2 screen = Screen::Current().size;
  for (const Node* above = &node; above; above = above->parent()) {
    const auto* box = above->Get<ui::Box>();
    if (!box ||
        std::ranges::all_of(above->components(), [](const Component* each) { return IsEngineComponent(*each); }))
      continue;
    const Rect rect = ScreenRect(*above, box->rect());
    if (rect.width * rect.height > kLargestPanelShare * screen.x * screen.y) break;
    widgets.push_back(above);
  }
  return widgets;
}

/// The lines of a text as far as their characters reach, and between the tops and bottoms of their glyphs.
Rect InkOf(const ui::Label& label) {
  const ui::TextLayout& layout = label.layout();
  Rect ink;
  bool any = false;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const ui::TextLayout::Line& line = layout.lines[i];
    const size_t end = i + 1 < layout.lines.size() ? static_cast<size_t>(layout.lines[i + 1].firstCharacter)
                                                   : layout.characters.size();
    float left = std::numeric_limits<float>::infinity();
    float right = -left;
    for (size_t c = static_cast<size_t>(line.firstCharacter); c < end; ++c) {
      const ui::TextLayout::Character& character = layout.characters[c];
      if (character.width <= 0) continue;
      left = std::min(left, character.x);
      right = std::max(right, character.x + character.width);
    }
    if (left >= right) continue;
    const float air = line.height * kLineAir;
    const Rect box = Rect::FromCorners({left, line.top - line.height + air}, {right, line.top - air});
    ink = any ? ink.Union(box) : box;
    any = true;
  }
  return any ? ink : Rect{};
}

std::string Shortened(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  if (text.size() > kLongestName) text = text.substr(0, kLongestName) + "...";
  return text;
}

/// Walks a canvas's tree in drawing order, as far as it is shown.
class Walk {
 public:
  explicit Walk(std::vector<ShownPiece>& pieces) : m_pieces(pieces) {}

  void Visit(const Node& node, float alpha, std::optional<Rect> clip) {
    if (!node.active()) return;
    for (const Component* component : node.components()) {
      if (!component->enabled()) continue;
      if (const auto* group = dynamic_cast<const ui::Group*>(component)) alpha *= group->color().a;
    }
    if (alpha < kSeenAlpha) return;
    const auto* box = node.Get<ui::Box>();
    if (box && node.Get<ui::Mask>()) {
      const Rect mine = ScreenRect(node, box->rect());
      clip = clip ? clip->Intersection(mine) : mine;
      if (clip->empty()) return;
    }
    if (box) AddPieces(node, alpha, clip);
    for (const Node* child : node.children()) Visit(*child, alpha, clip);
  }

 private:
  void AddPieces(const Node& node, float alpha, const std::optional<Rect>& clip) {
    for (const Component* component : node.components()) {
      if (!component->enabled()) continue;
      if (const auto* label = dynamic_cast<const ui::Label*>(component)) {
        const std::string text = label->ShownText();
        if (text.find_first_not_of(" \t\n") == std::string::npos || label->alpha() * alpha < kSeenAlpha) continue;
        Add(node, ShownPiece::Kind::Text, fmt::format("\"{}\"", Shortened(text)), ScreenRect(node, InkOf(*label)),
            clip);
      }
      if (const auto* image = dynamic_cast<const ui::Image*>(component)) {
        if (image->alpha() * alpha < kSeenAlpha) continue;
        const Rect rect = ScreenRect(node, image->box().rect());
        const bool isIcon = image->sprite() && std::min(rect.width, rect.height) <= kLargestIcon;
        const std::string name = node.parent() ? node.parent()->name + "/" + node.name : node.name;
        if (isIcon) Add(node, ShownPiece::Kind::Picture, name, rect, clip);
        // A shade across the screen dims the match behind a moment of its own, as the panels of a dialog hide it.
        const Vec2 screen = Screen::Current().size;
        const bool isShade = rect.width * rect.height > kLargestPanelShare * screen.x * screen.y;
        const float opaque = isShade ? kSeenAlpha : kOpaqueAlpha;
        const bool isPanel = image->panel && image->alpha() * alpha * image->panel->fill.a >= opaque &&
                             std::min(rect.width, rect.height) >= kSmallestPanel;
        if (isPanel) Add(node, ShownPiece::Kind::Panel, name, rect, clip);
      }
    }
  }

  void Add(const Node& node, ShownPiece::Kind kind, std::string name, Rect rect, const std::optional<Rect>& clip) {
    if (clip) rect = rect.Intersection(*clip);
    if (rect.empty()) return;
    ShownPiece piece{.kind = kind, .name = std::move(name), .rect = rect, .whole = rect, .widgets = WidgetsOf(node)};
    for (const Node* above = &node; above; above = above->parent()) piece.line.push_back(above);
    m_pieces.push_back(std::move(piece));
  }

  std::vector<ShownPiece>& m_pieces;
};

bool IsAbove(const ShownPiece& piece, const ShownPiece& other) {
  return std::ranges::find(other.line, piece.line.front()) != other.line.end();
}

/// Pieces of one widget, or one inside the other, are laid out together on purpose.
bool AreOneDesign(const ShownPiece& a, const ShownPiece& b) {
  const bool shareAWidget = std::ranges::any_of(
      a.widgets, [&](const void* widget) { return std::ranges::find(b.widgets, widget) != b.widgets.end(); });
  if (shareAWidget || IsAbove(a, b) || IsAbove(b, a)) return true;
  const auto common =
      std::ranges::find_if(a.line, [&](const void* node) { return std::ranges::find(b.line, node) != b.line.end(); });
  if (common == a.line.end()) return false;
  const auto* node = static_cast<const Node*>(*common);
  const auto* box = node->Get<ui::Box>();
  if (!box) return false;
  const Rect rect = ScreenRect(*node, box->rect());
  const auto area = [](const Rect& each) { return each.width * each.height; };
  return area(rect) <= kOneDesignShare * (area(a.rect) + area(b.rect));
}

bool Cross(const Rect& a, const Rect& b) {
  const Rect both = a.Intersection(b);
  return both.width > kTouch && both.height > kTouch;
}

bool IsStill(const Rect& before, const Rect& now) {
  return glm::all(glm::lessThanEqual(glm::abs(before.min() - now.min()), Vec2(kTouch))) &&
         glm::all(glm::lessThanEqual(glm::abs(before.max() - now.max()), Vec2(kTouch)));
}

bool Covers(const Rect& outer, const Rect& inner) { return outer.Intersection(inner) == inner; }

/// What a panel leaves seen of a rectangle: nothing when it covers it, the rest when it covers one side of it whole,
/// and else all of it, so that a crossing is rather reported than missed.
Rect Uncovered(const Rect& shown, const Rect& panel) {
  if (Covers(panel, shown)) return {};
  const Rect both = shown.Intersection(panel);
  if (both.empty()) return shown;
  Rect rest = shown;
  if (both.height == shown.height && both.x == shown.x) rest = Rect::FromCorners({both.max().x, shown.y}, shown.max());
  if (both.height == shown.height && both.max().x == shown.max().x)
    rest = Rect::FromCorners(shown.min(), {both.x, shown.max().y});
  if (both.width == shown.width && both.y == shown.y) rest = Rect::FromCorners({shown.x, both.max().y}, shown.max());
  if (both.width == shown.width && both.max().y == shown.max().y)
    rest = Rect::FromCorners(shown.min(), {shown.max().x, both.y});
  return rest;
}

bool IsInMatch() {
  using enum SceneType;
  const SceneType scene = OrvaneSceneManager::Instance().currentSceneType();
  return scene == InGame || scene == DidezovUraz || scene == HeroJack || scene == GuildBossRaid;
}

}  // namespace

std::vector<ShownPiece> ShownPieces() {
  std::vector<ShownPiece> pieces;
  std::vector<ui::Canvas*> canvases = ui::Canvas::All();
  std::erase_if(canvases, [](const ui::Canvas* canvas) { return &canvas->root() != canvas; });
  StableSortBy(canvases, [](const ui::Canvas* canvas) { return canvas->sortingOrder; });
  Walk walk(pieces);
  for (const ui::Canvas* canvas : canvases) walk.Visit(*canvas->node(), 1, std::nullopt);
  // What a panel drawn later hides, as a dialog hides the match behind it, is not seen.
  for (size_t later = 0; later < pieces.size(); ++later) {
    if (pieces[later].kind != ShownPiece::Kind::Panel) continue;
    for (size_t earlier = 0; earlier < later; ++earlier) {
      if (!IsAbove(pieces[later], pieces[earlier]))
        pieces[earlier].rect = Uncovered(pieces[earlier].rect, pieces[later].rect);
    }
  }
  std::erase_if(pieces, [](const ShownPiece& piece) { return piece.rect.empty(); });
  return pieces;
}

LabelCrossings::LabelCrossings() = default;
LabelCrossings::~LabelCrossings() = default;

void LabelCrossings::Watch(World& world, Client& client, std::filesystem::path pictures) {
  std::filesystem::create_directories(pictures);
  m_pictures = std::move(pictures);
  const Vec2 screen = client.Do([] { return Screen::Current().size; });
  m_display = std::make_unique<Display>(
      client.app(), Window::Options{.size = {RoundHalfAway(screen.x), RoundHalfAway(screen.y)}, .offscreen = true});
  Watch(world, client);
}

void LabelCrossings::Watch(World& world, Client& client) {
  world.onStep.Add(kNoOwner, [this, &world, &client, frame = 0, start = world.now()]() mutable {
    if (++frame % kFramesBetweenLooks != 0 || !client.IsRunning()) return;
    const double seconds = std::chrono::duration<double>(world.now() - start).count();
    client.Do([&] {
      if (IsInMatch()) Look(seconds);
    });
  });
}

void LabelCrossings::Look(double seconds) {
  ++m_framesLooked;
  const std::vector<ShownPiece> pieces = ShownPieces();
  std::map<std::string, std::pair<Rect, Rect>> crossings;
  const auto note = [&](const ShownPiece& text, const std::string& how, const ShownPiece& other) {
    crossings.try_emplace(text.name + how + other.name, text.whole, other.whole);
  };
  using enum ShownPiece::Kind;
  const Vec2 screen = Screen::Current().size;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const ShownPiece& first = pieces[i];
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      const ShownPiece& later = pieces[j];
      if (first.kind != Text && later.kind != Text) continue;
      if (AreOneDesign(first, later)) continue;
      const ShownPiece& text = first.kind == Text ? first : later;
      const ShownPiece& other = first.kind == Text ? later : first;
      if (other.kind == Text && Cross(text.rect, other.rect)) note(text, " on ", other);
      if (other.kind == Picture && Cross(text.rect, other.rect)) note(text, " on picture ", other);
      // A text that a box drawn later cuts in part is read in part. A dialog over the match may cut what it likes.
      const bool isDialog = later.whole.width * later.whole.height > kLargestPanelShare * screen.x * screen.y;
      const bool isCut = Cross(first.whole, later.whole) && !Covers(later.whole, first.whole);
      if (other.kind == Panel && &other == &later && !isDialog && isCut) note(text, " cut by ", other);
    }
  }
  // What passes over another on its way, as a card dealt over the names, is not there to be read; what stays is.
  std::map<std::string, int> stillFor;
  for (const auto& [kind, rects] : crossings) {
    const auto before = m_lastCrossings.find(kind);
    const bool isStill = before != m_lastCrossings.end() && IsStill(before->second.first, rects.first) &&
                         IsStill(before->second.second, rects.second);
    const int looks = stillFor[kind] = isStill ? m_stillFor[kind] + 1 : 0;
    if (looks < kStillLooks || m_kinds[kind]++ > 0) continue;
    const auto& [text, other] = rects;
    m_firstSeen[kind] =
        fmt::format("{:.1f} s, {:.0f},{:.0f} {:.0f}x{:.0f} against {:.0f},{:.0f} {:.0f}x{:.0f}", seconds, text.x,
                    text.y, text.width, text.height, other.x, other.y, other.width, other.height);
    if (m_display) m_firstSeen[kind] += ", in " + Photograph(seconds).string();
  }
  m_stillFor = std::move(stillFor);
  m_lastCrossings = std::move(crossings);
}

std::filesystem::path LabelCrossings::Photograph(double seconds) {
  const std::filesystem::path file = m_pictures / fmt::format("{:07.1f}.png", seconds);
  // Kinds that first count at one look share its picture.
  if (!std::filesystem::exists(file) && !m_display->Capture().SavePng(file)) LogError("Cannot write {}", file.string());
  return file;
}

}  // namespace orvane::sim
