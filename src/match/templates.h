#pragma once

namespace orvane::match {

/// Registers the object templates of the match with the current App.
void AddMatchTemplates();
/// The same, and the match scene. Call it after `RegisterClient`.
void RegisterMatch();

}  // namespace orvane::match
