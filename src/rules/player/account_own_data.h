#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace orvane::tables {
struct BaseUpgrade;
struct CharacterUpgrade;
}  // namespace orvane::tables

namespace orvane::rules {

/// What a seat brings into a match from its account: upgrades, equipment and decks.
struct AccountOwnData {
  /// One equipped piece and how far it is upgraded.
  struct GradeData {
    uint32_t dataID = 0;
    int16_t grade = 0;
  };

  uint32_t baseLevel = 0;  // The level of the fort's skill, not the fort's grade.
  const tables::BaseUpgrade* baseUpgrade = nullptr;
  bool IsBaseBoost = false;
  uint32_t characterLevel = 0;
  const tables::CharacterUpgrade* characterUpgrade = nullptr;
  std::vector<GradeData> equipCollection;
  std::vector<uint32_t> deckCardData;        // Everything that is dealt.
  std::vector<uint32_t> deckCardDataCustom;  // The part that the player composed, for display.
  int numCustomDeckCards = 0;
  int WantedModeLevel = 0;  // Above 0 for the scripted opponent of the Wanted mode.
  bool IsTeamBattleBoss = false;

  void CountNumCustomDeckCardsSet(std::span<const uint32_t> customDeck);

  /// In a composed deck an empty slot (id 0) becomes `defaultCardID`, or is dropped when that is 0 too.
  void AppendDeckCardData(std::span<const uint32_t> cards, bool isBasicDeckData, uint32_t defaultCardID);
  void AppendDeckCardData_Wanted(std::span<const uint32_t> dealtCards, std::span<const uint32_t> shownCards);
};

}  // namespace orvane::rules
