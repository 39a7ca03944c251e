#include "server/draws.h"

#include <array>
#include <vector>

namespace orvane::server {

std::string DrawNickname(IRandomNumbers& random, std::span<const std::string> taken) {
  static constexpr std::array kTraits{"Amber",  "Bold",  "Brisk",  "Clever", "Dapper", "Dusky", "Eager",
                                      "Frosty", "Grand", "Hasty",  "Jolly",  "Lucky",  "Merry", "Nimble",
                                      "Plucky", "Quiet", "Rustic", "Sly",    "Stout",  "Witty"};
  static constexpr std::array kCreatures{"Badger", "Beetle", "Crane",  "Ferret", "Finch", "Fox",   "Hare",
                                         "Heron",  "Lynx",   "Magpie", "Marten", "Mole",  "Moth",  "Newt",
                                         "Otter",  "Owl",    "Raven",  "Stoat",  "Toad",  "Wombat"};
  const std::string trait = DrawOne(random, kTraits);
  std::string name = trait + ' ' + DrawOne(random, kCreatures);
  if (!Contains(taken, name)) return name;
  // Two of one name in a room could not be told apart. A name that is taken is drawn again among those still free,
  // which leaves each of them as likely as the others, and every draw of a room without a clash as it was.
  std::vector<std::string> free;
  for (const char* other : kTraits) {
    for (const char* creature : kCreatures) {
      std::string each = std::string(other) + ' ' + creature;
      if (!Contains(taken, each)) free.push_back(std::move(each));
    }
  }
  return free.empty() ? name : DrawOne(random, free);
}

}  // namespace orvane::server
