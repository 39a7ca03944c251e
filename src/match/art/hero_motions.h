#pragma once

#include <vector>

#include "engine/animation/animator_controller.h"
#include "match/view/motion_info.h"
#include "tables/art_table.h"

namespace orvane::match {

/// The states of a hero's animator, with every event that the match waits for.
AnimatorController HeroStates(const tables::HeroArt& art, bool huntsWithSpecial);
/// Every motion that is asked of a hero, with its effects.
std::vector<MotionPlay> HeroMotions(const tables::HeroArt& art);

}  // namespace orvane::match
