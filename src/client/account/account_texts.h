#pragma once

#include <cstdint>
#include <string>

namespace orvane::inline client {

// The labels that several screens share. An unknown id gives an empty text.

std::string GetRankPointText(int32_t point);
std::string GetWinsText(int32_t wins);
std::string GetGuildMissionPointText(int64_t point);
std::string GetGuildTotalPointText(int32_t point);
std::string GetPlayerTitleText(uint32_t titleId);
std::string GetPlayerTitleDesc(uint32_t titleId);
std::string GetSeasonText(bool isPreseason, int32_t seasonNumber);
/// The name of any kind of item.
std::string ItemNameReturn(uint32_t itemId);
/// Opens the dialog that describes the item, if its kind has one.
void ShowItemInfoPopup(uint32_t itemId);

}  // namespace orvane::inline client
