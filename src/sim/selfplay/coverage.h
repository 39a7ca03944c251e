#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "core/enum.h"
#include "rules/fwd.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/base_skill_table.h"
#include "tables/match/block_stuff_data_table.h"
#include "tables/match/magic_data_table.h"
#include "tables/match/skill_data_table.h"
#include "tables/match/status_effect_table.h"

namespace orvane::selfplay {

/// Which kinds of effect have shown in an answer.
class Coverage {
 public:
  template <class Kind>
  void Note(Kind kind) {
    std::get<Seen<Kind>>(m_seen).members.set(static_cast<size_t>(kind));
  }

  /// The kinds that have an effect and never showed it, such as "card:Swap" or "magic:Meteor".
  std::vector<std::string> Unreached(const tables::DataTable& tables) const;

 private:
  template <class Kind>
  struct Seen {
    std::bitset<256> members;
  };

  template <class Kind>
  void ListUnreached(std::vector<std::string>& names, std::string_view prefix, auto hasEffect) const;

  std::tuple<Seen<tables::CardAction>, Seen<tables::SkillJob>, Seen<tables::StatusJob>, Seen<tables::MagicType>,
             Seen<tables::FortJob>, Seen<tables::BlockStuffDataTable::ActionType>>
      m_seen;
};

}  // namespace orvane::selfplay
