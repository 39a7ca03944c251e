#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"

namespace orvane::inline engine {
class Display;
}

namespace orvane::sim {

class Client;
class World;

/// Watches a client's screen for texts that a player cannot read whole: a text on another text, a text on a picture
/// that is not its own, a widget's or one that stands in the scene, and a text that a panel drawn later cuts in part.
/// Texts and pictures of one small widget, such as a count on its icon or a title on its panel, are the widget's own
/// design and pass.
class LabelCrossings {
 public:
  LabelCrossings();
  ~LabelCrossings();
  LabelCrossings(const LabelCrossings&) = delete;
  LabelCrossings& operator=(const LabelCrossings&) = delete;

  /// Looks at a client's screen every few frames of the world from now on, while the client runs and is in a match.
  void Watch(World& world, Client& client);
  /// The same, and saves a picture of the screen into this folder as each kind first counts, so that one can see
  /// whether a player would stumble on it. Only one client of a process can be photographed at a time.
  void Watch(World& world, Client& client, std::filesystem::path pictures);
  /// Looks at the screen of the current App once, at a time that the report gives.
  void Look(double seconds);

  /// Each kind of crossing, as the two texts or the text and the picture's name, with the looks that saw it after it
  /// had stood still for a second.
  const std::map<std::string, int>& kinds() const { return m_kinds; }
  /// Where each kind was first seen.
  const std::map<std::string, std::string>& firstSeen() const { return m_firstSeen; }
  int framesLooked() const { return m_framesLooked; }

 private:
  /// Saves the screen as it is at this time of the watch, and tells where.
  std::filesystem::path Photograph(double seconds);

  /// What the look before saw crossing, and where.
  std::map<std::string, std::pair<Rect, Rect>> m_lastCrossings;
  /// For how many looks before each crossing has stood where it is now.
  std::map<std::string, int> m_stillFor;
  std::map<std::string, int> m_kinds;
  std::map<std::string, std::string> m_firstSeen;
  int m_framesLooked = 0;
  std::filesystem::path m_pictures;
  std::unique_ptr<Display> m_display;
};

/// What is seen of one text or picture on the screen, in screen pixels.
struct ShownPiece {
  /// A backing is an opaque panel too small to cut a text, as a badge or a speech bubble, which still hides the scene.
  enum class Kind : uint8_t { Text, Picture, Panel, Backing };

  Kind kind = Kind::Text;
  std::string name;
  /// What panels drawn later leave of it.
  Rect rect;
  /// All of it, as if nothing were drawn over it.
  Rect whole;
  /// The widgets that the piece belongs to, the smallest first: pieces of one widget may lie on one another.
  std::vector<const void*> widgets;
  /// The node of the piece, and of each node above it, up to the root of the scene.
  std::vector<const void*> line;
  /// The nodes of the scene that the widgets of a text or a picture follow on the screen.
  std::vector<const void*> followed;
  /// For a picture of the scene, which leaves room round its outline, whether it is opaque in more than a touch of a
  /// part of the screen; unset for what fills its rectangle.
  std::function<bool(const Rect&)> isInkedIn;
};

/// The texts, pictures and opaque panels of the current App's screen as they are drawn, in their order.
std::vector<ShownPiece> ShownPieces();

}  // namespace orvane::sim
