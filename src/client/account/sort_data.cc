/*
 * Maps a sort order to the localized label of its button through a single switch over text keys.
 */
#include "client/account/sort_data.h"

#include "client/theme/texts.h"

namespace orvane::inline client {

std::string SortText(SortData type) {
  switch (type) {
    case SortData::Grade: return Etc("MainMenuSortUiTextGrade");
    case SortData::New: return Etc("MainMenuSortUiTextNew");
    // The key names differ from the enumerators here: `Yet` takes the Daily text, `Add` the Unlock
    // text and `Missing` the Lock text.
    case SortData::Yet: return Etc("MainMenuSortUiTextDaily");
    case SortData::Add: return Etc("MainMenuSortUiTextUnlock");
    case SortData::Missing: return Etc("MainMenuSortUiTextLock");
    case SortData::Attack: return Etc("MainMenuSortUiTextAP");
    case SortData::Health: return Etc("MainMenuSortUiTextHP");
    case SortData::Level: return Etc("MainMenuSortUiTextLevel");
    case SortData::Percent: return Etc("MainMenuSortUiTextProgressive");
    case SortData::CardCostUp: return Etc("CardSortUiTextCostUp");
    case SortData::CardCostDown: return Etc("CardSortUiTextCostDown");
    case SortData::CardGradeUp: return Etc("CardSortUiTextGradeUp");
    // `Default` and `Name` have no case of their own and end here, sharing the default label.
    default: return Etc("MainMenuSortUiTextDefultText");
  }
}

}  // namespace orvane::inline client
