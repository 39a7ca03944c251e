#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace orvane::inline engine {

/// A recipe for a subtree. `build` gets the new root, and no component wakes until it returns.
struct Template {
  std::string path;
  std::function<void(Node& root)> build;

  /// The last part of the path, which every copy is named after.
  std::string name() const;
};

/// Templates are compared by identity, as with `node->source() == rowTemplate`.
using TemplatePtr = std::shared_ptr<const Template>;

/// A template that is not registered, such as the row of one list.
TemplatePtr MakeTemplate(std::string path, std::function<void(Node& root)> build);
/// Registers a template with the current App, in the place of any under the same path.
TemplatePtr AddTemplate(std::string path, std::function<void(Node& root)> build);
/// The template under that path, in any case, or none.
TemplatePtr FindTemplate(std::string_view path);

/// Builds a copy as the last child of `parent`; none for no template. To copy a live row, pass its `source()`.
Node* Instantiate(const TemplatePtr& source, NodeArg parent = {});
/// The same by path. A missing template is logged.
Node* Instantiate(std::string_view path, NodeArg parent = {});

/// Builds a copy and gives the `T` on its root: `Instantiate<RewardCell>(m_cell, m_grid)`.
template <class T, class Source>
T* Instantiate(const Source& source, NodeArg parent = {}) {
  Node* root = Instantiate(source, parent);
  return root ? root->Get<T>() : nullptr;
}

/// A look-up for loaders that poll or await it; it is done in the next frame.
class TemplateLoad {
 public:
  explicit TemplateLoad(std::string_view path);

  bool isDone() const;
  TemplatePtr result() const { return isDone() ? m_found : nullptr; }

 private:
  TemplatePtr m_found;
  int64_t m_askedInFrame;
};

}  // namespace orvane::inline engine
