/*
 * Keeps each App's templates under their lower-cased paths and builds nodes from them. Both forms
 * of Instantiate end in Node::Create, which is handed the recipe to run on the new root.
 */
#include "engine/scene/template.h"

#include <unordered_map>

#include "core/log.h"
#include "core/per_app.h"
#include "core/text.h"
#include "engine/scene/clock.h"

namespace orvane::inline engine {
namespace {

PerApp<std::unordered_map<std::string, TemplatePtr>> templatesByPath;

}  // namespace

// "ui/rows/Cell" gives "Cell"; a path without a slash is returned whole.
std::string Template::name() const { return path.substr(path.rfind('/') + 1); }

TemplatePtr MakeTemplate(std::string path, std::function<void(Node& root)> build) {
  return std::make_shared<const Template>(Template{std::move(path), std::move(build)});
}

TemplatePtr AddTemplate(std::string path, std::function<void(Node& root)> build) {
  const TemplatePtr added = MakeTemplate(std::move(path), std::move(build));
  (*templatesByPath)[ToLower(added->path)] = added;
  return added;
}

TemplatePtr FindTemplate(std::string_view path) {
  const auto found = templatesByPath->find(ToLower(path));
  return found == templatesByPath->end() ? nullptr : found->second;
}

Node* Instantiate(const TemplatePtr& source, NodeArg parent) {
  if (!source) return nullptr;
  // The closure holds its own reference, so the recipe outlives being replaced in the register
  // while it runs.
  return Node::Create(source->name(), parent, [source](Node& root) {
    root.m_source = source;
    source->build(root);
  });
}

Node* Instantiate(std::string_view path, NodeArg parent) {
  const TemplatePtr source = FindTemplate(path);
  if (!source) LogMissing("template", path);
  return Instantiate(source, parent);
}

// Looked up once, here, so a template registered later under this path is not picked up. Asked in
// frame 10, it is done from frame 11.
TemplateLoad::TemplateLoad(std::string_view path) : m_found(FindTemplate(path)), m_askedInFrame(FrameCount()) {}

bool TemplateLoad::isDone() const { return FrameCount() > m_askedInFrame; }

}  // namespace orvane::inline engine
