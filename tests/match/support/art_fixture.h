#pragma once

#include "client/support/screen_fixture.h"
#include "match/avatar/game_player.h"
#include "match/templates.h"

namespace orvane::test {

/// A fixture with the match's templates, but no match.
class ArtTest : public ScreenTest {
 protected:
  ArtTest() { match::AddMatchTemplates(); }
  explicit ArtTest(tables::TableSource tables) : ScreenTest(std::move(tables)) { match::AddMatchTemplates(); }

  match::GamePlayer& Hero(std::string_view path = "Heroes/Paladin") {
    auto& hero = *Instantiate<match::GamePlayer>(path);
    hero.Initialize();
    return hero;
  }

  /// Counts its calls into `count`.
  static Action Counting(int& count) {
    return {kNoOwner, [&count] { ++count; }};
  }
};

}  // namespace orvane::test
