#pragma once

#include <memory>

#include "rules/effects/forts/base_skill_element.h"

// The families of fort skills. Each answers null for a job that is not its own.

namespace orvane::rules {

std::unique_ptr<BaseSkillElement> CreateSupportFort(tables::FortJob job);
std::unique_ptr<BaseSkillElement> CreateAssaultFort(tables::FortJob job);
std::unique_ptr<BaseSkillElement> CreateGuardFort(tables::FortJob job);
std::unique_ptr<BaseSkillElement> CreateTradeFort(tables::FortJob job);

}  // namespace orvane::rules
