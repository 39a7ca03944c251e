/*
 * Names the kinds of effect that have not been noted, among those that could have been. Unreached
 * calls ListUnreached once for each enum, with a prefix for the names and a test that leaves out
 * kinds without an effect to show; the rest are compared with the bits that Note has set.
 */
#include "sim/selfplay/coverage.h"

#include <fmt/format.h>

#include "core/lists.h"
#include "rules/effects/effect_registry.h"
#include "tables/data_table.h"

namespace orvane::selfplay {
namespace {

/// No answer can show AddMP, whose gain is booked together with the costs, nor the jobs that have no action.
bool CanShowInAnswer(tables::SkillJob job) {
  using enum tables::SkillJob;
  static constexpr tables::SkillJob kUnseen[] = {
      AddMP,       CombineOtherSkill,          AppendBSToPlayer, InstallBSToTarget, StatusEffectCancelWithAddAP,
      OwlGiveCard, EngineerCubeEnhanceTeleport};
  return !Contains(kUnseen, job);
}

/// No rule reads the others.
bool StatusJobActs(tables::StatusJob job) {
  using enum tables::StatusJob;
  return job != None && job != Heal && job != ReflectDamage && job != SubtractAPPercent;
}

// One passive card with the action is enough. Unreached needs this beside HasCardEffect, so that
// an action whose cards work passively is expected too.
bool IsPassiveCardAction(tables::CardAction action, const tables::DataTable& tables) {
  return FindIf(tables.actionCardDataTable().records_ActionCardData,
                [&](const tables::ActionCardData& card) { return card.action == action && card.isPassiveCard(); });
}

}  // namespace

template <class Kind>
void Coverage::ListUnreached(std::vector<std::string>& names, std::string_view prefix, auto hasEffect) const {
  for (const Kind kind : EnumValues<Kind>()) {
    // The enum's value is the bit's index and must stay below 256: Note's set throws beyond that,
    // but this operator[] does not check.
    if (hasEffect(kind) && !std::get<Seen<Kind>>(m_seen).members[static_cast<size_t>(kind)])
      names.push_back(fmt::format("{}:{}", prefix, EnumName(kind)));
  }
}

std::vector<std::string> Coverage::Unreached(const tables::DataTable& tables) const {
  const auto always = [](auto) { return true; };
  std::vector<std::string> names;
  ListUnreached<tables::CardAction>(names, "card", [&](tables::CardAction action) {
    return rules::HasCardEffect(action) || IsPassiveCardAction(action, tables);
  });
  ListUnreached<tables::SkillJob>(names, "skill", CanShowInAnswer);
  ListUnreached<tables::StatusJob>(names, "status", StatusJobActs);
  ListUnreached<tables::MagicType>(names, "magic", always);
  ListUnreached<tables::FortJob>(names, "fort", [](tables::FortJob job) { return job != tables::FortJob::None; });
  ListUnreached<tables::BlockStuffDataTable::ActionType>(names, "object", always);
  return names;
}

}  // namespace orvane::selfplay
