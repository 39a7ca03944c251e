#pragma once

namespace orvane::match {

void AddHudTemplates();

}  // namespace orvane::match
