#include "match/templates.h"

#include "match/art/art_templates.h"

namespace orvane::match {

void AddMatchTemplates() { AddArtTemplates(); }

}  // namespace orvane::match
