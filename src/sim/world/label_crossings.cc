#include "sim/world/label_crossings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <set>
#include <span>
#include <typeinfo>

#include "client/app/scene_manager.h"
#include "client/widgets/scene_follower.h"
#include "core/lists.h"
#include "core/log.h"
#include "core/numbers.h"
#include "engine/platform/display.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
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
/// A text that follows a part of a figure in the scene, as a name its hero's head, is that figure's own: its picture
/// hangs no more than this many nodes below the part of the figure that both have in common.
constexpr size_t kLevelsOfAFigure = 3;
/// A picture of the scene is a figure of the game, as a hero, a fort or a block's piece, when the game's own
/// components stand on it or no more than this many nodes above it; the rest, as the plants and the clouds round the
/// board, is scenery.
constexpr size_t kLevelsToTheFigure = 2;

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

/// The nodes of the scene that a widget or one of the widgets round it follows on the screen.
std::vector<const void*> FollowedBy(const Node& node) {
  std::vector<const void*> followed;
  for (const Node* above = &node; above; above = above->parent()) {
    for (const Component* component : above->components()) {
      const auto* follower = dynamic_cast<const SceneFollower*>(component);
      if (follower && component->enabled() && follower->followed()) followed.push_back(follower->followed());
    }
  }
  return followed;
}

/// Which pixels of a sprite are opaque, at a size that tells an emoji's outline from the room round it.
class InkMask {
 public:
  static std::shared_ptr<const InkMask> Of(const Sprite& sprite) {
    // The sources are kept with their masks, so that no other sprite comes to stand at the address of one.
    static std::map<std::shared_ptr<const Sprite::Source>, std::shared_ptr<const InkMask>> known;
    auto& mask = known[sprite.source()];
    if (!mask) mask = std::make_shared<const InkMask>(sprite);
    return mask;
  }

  explicit InkMask(const Sprite& sprite) {
    constexpr int kRows = 64;
    constexpr uint8_t kOpaque = 128;
    // What a camera draws into has no pixels of its own to read, and counts as filled.
    if (!sprite.source()->rasterize) {
      m_size = glm::ivec2(1);
      m_opaque = {true};
      m_ink = Rect::FromCorners(Vec2(0), Vec2(1));
      return;
    }
    const Bitmap pixels = sprite.source()->rasterize(std::max(1, RoundHalfAway(kRows * sprite.aspect())), kRows);
    m_size = {pixels.width, pixels.height};
    m_opaque.resize(pixels.pixels.size());
    glm::ivec2 low = m_size;
    glm::ivec2 high(-1);
    for (int row = 0; row < m_size.y; ++row) {
      for (int column = 0; column < m_size.x; ++column) {
        if (pixels.At(column, row).a < kOpaque) continue;
        // Rows of pixels run from the top, the fractions from the bottom.
        const glm::ivec2 place(column, m_size.y - 1 - row);
        m_opaque[Index(place)] = true;
        low = glm::min(low, place);
        high = glm::max(high, place);
      }
    }
    if (high.x >= 0) m_ink = Rect::FromCorners(Vec2(low) / Vec2(m_size), Vec2(high + 1) / Vec2(m_size));
  }

  /// The opaque part, in fractions of the width and the height from the bottom left.
  const Rect& ink() const { return m_ink; }

  /// Whether more than a glyph's antialiased edge of the sprite, drawn over `whole`, is opaque in `part`.
  bool IsInkedIn(const Rect& whole, const Rect& part) const {
    const Vec2 pixel = whole.size() / Vec2(m_size);
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor((part.min() - whole.min()) / pixel)), glm::ivec2(0));
    const glm::ivec2 last = glm::min(glm::ivec2(glm::ceil((part.max() - whole.min()) / pixel)), m_size);
    int opaque = 0;
    for (int y = first.y; y < last.y; ++y) {
      for (int x = first.x; x < last.x; ++x) opaque += m_opaque[Index({x, y})] ? 1 : 0;
    }
    return static_cast<float>(opaque) * pixel.x * pixel.y > kTouch * kTouch;
  }

 private:
  size_t Index(glm::ivec2 place) const { return static_cast<size_t>(place.y) * m_size.x + place.x; }

  glm::ivec2 m_size{0};
  std::vector<bool> m_opaque;
  Rect m_ink;
};

/// Where a picture of the scene stands on the screen, all its square, as the first camera that shows it draws it.
std::optional<Rect> ScreenRectOf(const Picture& picture) {
  const Vec2 size = Vec2(picture.node()->worldScale()) * Vec2(picture.height * picture.sprite.aspect(), picture.height);
  for (const Camera* camera : Camera::All()) {
    if (camera->target || !picture.ShownBy(camera)) continue;
    const Node& eye = *camera->node();
    const float lean = ToRadians(picture.node()->localEuler().z);
    const Vec3 across = (eye.right() * std::cos(lean) + eye.up() * std::sin(lean)) * size.x;
    const Vec3 along = (eye.up() * std::cos(lean) - eye.right() * std::sin(lean)) * size.y;
    const Vec3 corner = picture.node()->position() - across * picture.pivot.x - along * picture.pivot.y;
    Vec2 low(std::numeric_limits<float>::infinity());
    Vec2 high = -low;
    for (const Vec3& point : {corner, corner + across, corner + along, corner + across + along}) {
      const Vec3 seen = camera->WorldToScreen(point);
      if (seen.z <= 0) return std::nullopt;
      low = glm::min(low, Vec2(seen));
      high = glm::max(high, Vec2(seen));
    }
    return Rect::FromCorners(low, high);
  }
  return std::nullopt;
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
        const bool isOpaque = image->panel && image->alpha() * alpha * image->panel->fill.a >= opaque;
        if (!isOpaque) continue;
        const bool isPanel = std::min(rect.width, rect.height) >= kSmallestPanel;
        Add(node, isPanel ? ShownPiece::Kind::Panel : ShownPiece::Kind::Backing, name, rect, clip);
      }
    }
  }

  void Add(const Node& node, ShownPiece::Kind kind, std::string name, Rect rect, const std::optional<Rect>& clip) {
    if (clip) rect = rect.Intersection(*clip);
    if (rect.empty()) return;
    ShownPiece piece{.kind = kind,
                     .name = std::move(name),
                     .rect = rect,
                     .whole = rect,
                     .widgets = WidgetsOf(node),
                     .followed = FollowedBy(node)};
    for (const Node* above = &node; above; above = above->parent()) piece.line.push_back(above);
    m_pieces.push_back(std::move(piece));
  }

  std::vector<ShownPiece>& m_pieces;
};

bool IsFigure(const Picture& picture) {
  const Node* above = picture.node();
  for (size_t level = 0; level <= kLevelsToTheFigure && above; ++level, above = above->parent()) {
    const auto isGames = [](const Component* each) { return !IsEngineComponent(*each); };
    if (std::ranges::any_of(above->components(), isGames)) return true;
  }
  return false;
}

/// The small pictures that stand in the scene, as the icons of the board's blocks, which the cameras draw before any
/// widget.
void AddScenePictures(std::vector<ShownPiece>& pieces) {
  for (Component* component : Scene::Current().FindAllDrawn()) {
    const auto* picture = dynamic_cast<const Picture*>(component);
    if (!picture || !picture->activeAndEnabled() || !picture->sprite || !IsFigure(*picture)) continue;
    const Surface surface =
        Surface::Of(picture->materials.empty() ? nullptr : picture->materials.front().get(), picture->overrides);
    const float alpha = surface.color.a * picture->color().a * (1 - surface.dissolve);
    if (surface.additive || alpha < kSeenAlpha) continue;
    const std::optional<Rect> whole = ScreenRectOf(*picture);
    if (!whole) continue;
    const std::shared_ptr<const InkMask> mask = InkMask::Of(picture->sprite);
    const Rect& ink = mask->ink();
    const Rect rect =
        Rect::FromCorners(whole->min() + ink.min() * whole->size(), whole->min() + ink.max() * whole->size())
            .Intersection(Rect::FromCorners({0, 0}, Screen::Current().size));
    if (rect.empty() || std::max(rect.width, rect.height) > kLargestIcon) continue;
    ShownPiece piece{.kind = ShownPiece::Kind::Picture,
                     .rect = rect,
                     .whole = rect,
                     .isInkedIn = [mask, whole = *whole](const Rect& part) { return mask->IsInkedIn(whole, part); }};
    for (const Node* above = picture->node(); above; above = above->parent()) piece.line.push_back(above);
    const Node* object = picture->node();
    for (size_t level = 0; level < kLevelsToTheFigure && object->parent(); ++level) object = object->parent();
    piece.name = "scene " + object->name + "/" + picture->node()->name;
    pieces.push_back(std::move(piece));
  }
}

bool IsAbove(const ShownPiece& piece, const ShownPiece& other) {
  return std::ranges::find(other.line, piece.line.front()) != other.line.end();
}

/// Whether a widget follows the figure of the scene that a picture is part of.
bool FollowsTheFigureOf(const ShownPiece& widget, const ShownPiece& picture) {
  const auto figure = std::span(picture.line).first(std::min(picture.line.size(), kLevelsOfAFigure + 1));
  return std::ranges::any_of(widget.followed, [&](const void* target) {
    for (const Node* above = static_cast<const Node*>(target); above; above = above->parent()) {
      if (std::ranges::find(figure, above) != figure.end()) return true;
    }
    return false;
  });
}

/// Pieces of one widget, or one inside the other, are laid out together on purpose; and a text that follows a figure
/// of the scene stands over that figure's pictures.
bool AreOneDesign(const ShownPiece& a, const ShownPiece& b) {
  if (FollowsTheFigureOf(a, b) || FollowsTheFigureOf(b, a)) return true;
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

/// Whether a picture shows under a text where the two cross. One of the scene does only where it has ink, and not
/// under a widget's panel, which every widget is drawn over. A text fixed on the screen stands over the scene by
/// design, as a notice over the board; one that follows the scene, as a name its hero, meets the figures round it as
/// they move.
bool IsSeenUnder(const ShownPiece& text, const ShownPiece& picture, const std::vector<ShownPiece>& pieces) {
  if (!picture.isInkedIn) return true;
  if (text.followed.empty()) return false;
  const Rect both = text.rect.Intersection(picture.rect);
  const auto hides = [&](const ShownPiece& each) {
    return (each.kind == ShownPiece::Kind::Panel || each.kind == ShownPiece::Kind::Backing) && Covers(each.whole, both);
  };
  return picture.isInkedIn(both) && std::ranges::none_of(pieces, hides);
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
  AddScenePictures(pieces);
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
      if (other.kind == Picture && Cross(text.rect, other.rect) && IsSeenUnder(text, other, pieces))
        note(text, " on picture ", other);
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
