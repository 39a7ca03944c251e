#pragma once

namespace orvane::match {

/// Registers the object templates of the match with the current App.
void AddMatchTemplates();

}  // namespace orvane::match
