#pragma once

namespace orvane::match {

/// Registers a template for each row of the effect sheet, and for each hero skin. The tables must be loaded.
void AddArtTemplates();

}  // namespace orvane::match
