/*
 * Loads the art table on first use and registers, for each effect and hero row, a template that
 * builds a node from it.
 */
#include "match/art/art_templates.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/scene/template.h"
#include "match/art/effect_builders.h"
#include "match/art/hero_rig.h"

namespace orvane::match {

const tables::ArtTable& BuiltInArt() {
  // Loaded once; if loading throws, the static stays unset and the next call tries again.
  static const auto kArt = [] {
    const std::optional<std::string> bytes = ReadResource(fmt::format("Tables/{}", tables::ArtTable::kAssetName));
    if (!bytes) throw std::runtime_error("The art table is missing");
    auto table = std::make_unique<tables::ArtTable>();
    table->LoadTable(*bytes);
    return table;
  }();
  return *kArt;
}

void AddArtTemplates() {
  for (const tables::EffectArt& art : BuiltInArt().records_EffectArt) {
    // Capturing the row by reference works because the static table outlives the call.
    AddTemplate(art.path, [&art](Node& root) { BuildEffect(root, art); });
  }
  for (const tables::HeroArt& art : BuiltInArt().records_HeroArt) {
    AddTemplate(art.path, [&art](Node& root) { BuildHero(root, art); });
  }
}

}  // namespace orvane::match
