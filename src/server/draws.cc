#include "server/draws.h"

#include <array>

namespace orvane::server {

std::string DrawNickname(IRandomNumbers& random) {
  static constexpr std::array kTraits{"Amber",  "Bold",  "Brisk",  "Clever", "Dapper", "Dusky", "Eager",
                                      "Frosty", "Grand", "Hasty",  "Jolly",  "Lucky",  "Merry", "Nimble",
                                      "Plucky", "Quiet", "Rustic", "Sly",    "Stout",  "Witty"};
  static constexpr std::array kCreatures{"Badger", "Beetle", "Crane",  "Ferret", "Finch", "Fox",   "Hare",
                                         "Heron",  "Lynx",   "Magpie", "Marten", "Mole",  "Moth",  "Newt",
                                         "Otter",  "Owl",    "Raven",  "Stoat",  "Toad",  "Wombat"};
  const std::string trait = DrawOne(random, kTraits);
  return trait + ' ' + DrawOne(random, kCreatures);
}

}  // namespace orvane::server
