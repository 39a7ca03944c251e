#include "sim/screens/screens_command.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "client/account/client_data.h"
#include "core/lists.h"
#include "core/log.h"
#include "core/parse.h"
#include "core/text.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "engine/render/bitmap.h"
#include "engine/render/screen.h"
#include "sim/screens/match_moments.h"
#include "sim/screens/screen_list.h"
#include "sim/screens/served_screens.h"
#include "sim/screens/untranslated_texts.h"

namespace orvane::sim {
namespace {

/// Long enough for whatever a screen does as it opens.
constexpr double kSettleSeconds = 1;

/// Screens whose pictures are the same by design, each pair one state reached or named in two ways. Any other two
/// pictures that are the same tell of a screen that did not reach what its name says.
constexpr std::array<std::array<std::string_view, 2>, 2> kMeantToLookAlike = {{
    {"lobby", "eventmode_entry_closed"},            // no event runs in the plain lobby
    {"notice_popup", "notice_popup_at_the_lobby"},  // the lobby opens its notices by itself
}};

bool IsMeantToLookAlike(const std::vector<std::string>& names) {
  return std::ranges::any_of(kMeantToLookAlike, [&](const auto& alike) {
    return std::ranges::all_of(names, [&](const std::string& name) { return Contains(alike, name); });
  });
}

/// The groups of pictures that are the same although nothing says that they should be.
std::vector<std::string> UnexpectedLookAlikes(const std::map<size_t, std::vector<std::string>>& namesByPicture) {
  std::vector<std::string> alike;
  for (const auto& [picture, names] : namesByPicture) {
    if (names.size() > 1 && !IsMeantToLookAlike(names)) alike.push_back(Join(names, " = "));
  }
  return alike;
}

/// The theme's own sample screens, which show its parts with words of no language of the game.
bool IsInEnglishByDesign(std::string_view screen) { return screen.starts_with("kit_"); }

size_t ChecksumOf(const Bitmap& picture) {
  const std::string_view bytes(reinterpret_cast<const char*>(picture.pixels.data()),
                               picture.pixels.size() * sizeof(Bitmap::Pixel));
  return std::hash<std::string_view>{}(bytes);
}

struct ScreensArguments {
  std::filesystem::path folder;
  std::string filter;
  std::pair<int, int> size{1280, 720};
  /// This run takes every `count`-th screen from the `index`-th on, so that several runs can share the list.
  std::pair<int, int> shard{0, 1};
  /// ISO 639 code of the language that the game is shown in.
  std::string language = "en";
};

void Photograph(const ScreenRecipe& screen, glm::ivec2 size, const PictureSink& save) {
  Stage stage(size);
  Display display(stage.app, {.size = size, .offscreen = true});
  screen.open(stage);
  stage.Wait(kSettleSeconds);
  save(screen.name, display.Capture());
}

void RunScreensCommand(const ScreensArguments& arguments) {
  const auto [shard, shards] = arguments.shard;
  if (shards < 1 || shard < 0 || shard >= shards) throw CLI::ValidationError("--shard", "expected K/N with 0 <= K < N");
  std::set<std::string> missing;
  int errors = 0;
  const LogObserver problems([&](LogLevel level, std::string_view message) {
    if (level == LogLevel::Missing) missing.emplace(message);
    if (level > LogLevel::Missing) ++errors;
  });

  Device::SetHeadlessLanguage(arguments.language);
  std::filesystem::create_directories(arguments.folder);
  const glm::ivec2 size(arguments.size.first, arguments.size.second);
  int taken = 0;
  std::optional<UntranslatedTexts> untranslated;
  std::set<std::string> english;
  std::map<size_t, std::vector<std::string>> namesByPicture;
  // The match's moments come first, as one piece, since they are watched in whole matches.
  size_t piece = 0;
  const auto ours = [&] { return static_cast<int>(piece++ % shards) == shard; };
  const PictureSink save = [&](std::string_view name, const Bitmap& picture) {
    // A screen that put nothing on the stage, or that the stage could not draw, comes out as one flat colour.
    if (std::ranges::all_of(picture.pixels,
                            [&](const Bitmap::Pixel& pixel) { return pixel == picture.pixels.front(); }))
      throw std::runtime_error(fmt::format("{} shows nothing but one colour", name));
    const std::filesystem::path file = arguments.folder / fmt::format("{}.png", name);
    if (!picture.SavePng(file)) throw std::runtime_error("Cannot write " + file.string());
    std::cout << file.string() << '\n';
    namesByPicture[ChecksumOf(picture)].emplace_back(name);
    if (arguments.language != "en" && !IsInEnglishByDesign(name)) {
      if (!untranslated) untranslated.emplace(ClientData::Instance().currentLanguage());
      for (const std::string& text : untranslated->OnScreen()) english.insert(fmt::format("{}: {}", name, text));
    }
    ++taken;
  };
  if (ours()) Guarded([&] { PhotographMatchMoments(arguments.filter, size, save); });
  for (const ScreenRecipe& screen : AllScreens()) {
    if (screen.name.find(arguments.filter) == std::string::npos || !ours()) continue;
    if (!Guarded([&] { Photograph(screen, size, save); })) std::cerr << screen.name << " failed\n";
  }
  PhotographServedScreens(arguments.filter, ours, size, save);
  const std::vector<std::string> alike = UnexpectedLookAlikes(namesByPicture);
  for (const std::string& group : alike) std::cerr << group << " look alike\n";

  std::cout << nlohmann::ordered_json{{"screens", taken},
                                      {"missing", missing},
                                      {"errors", errors},
                                      {"alike", alike},
                                      {"english", english}}
            << '\n';
  if (taken == 0 || errors > 0 || !missing.empty() || !alike.empty() || !english.empty())
    throw CLI::RuntimeError(EXIT_FAILURE);
}

}  // namespace

void DefineScreensCommand(CLI::App& command) {
  const auto arguments = std::make_shared<ScreensArguments>();
  command.description("Opens every screen and dialog, saves a picture of each, and reports what was missing as JSON.");
  command.add_option("folder", arguments->folder, "Where the pictures go")->required();
  command.add_option("filter", arguments->filter, "Only the screens whose name contains this");
  command.add_option("--size", arguments->size, "Of the pictures, such as 1920x1080")
      ->delimiter('x')
      ->check(CLI::Range(64, 8192));
  command.add_option("--shard", arguments->shard, "Only this share of the screens, such as 2/4 for the third of four")
      ->delimiter('/');
  command.add_option("--language", arguments->language,
                     "Of the game, as a two-letter code such as ja; in any but en, `english` lists each text on a "
                     "screen that is a key's English text and none of that language's");
  command.callback([arguments] { RunScreensCommand(*arguments); });
}

}  // namespace orvane::sim
