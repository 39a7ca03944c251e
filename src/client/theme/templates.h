#pragma once

#include <initializer_list>

#include "engine/scene/template.h"

namespace orvane::inline client {

/// One line of a table of object templates.
struct TemplateRow {
  const char* path;
  void (*build)(Node& root);
};

/// Registers a table with the current App. Each folder that has templates keeps one, and its layer calls them all:
///
///     AddTemplates({
///         {"Prefabs/UI/Dialog/MessageDialog", ui::BuildAs<MessageDialog>},
///     });
inline void AddTemplates(std::initializer_list<TemplateRow> rows) {
  for (const TemplateRow& row : rows) AddTemplate(row.path, row.build);
}

}  // namespace orvane::inline client
