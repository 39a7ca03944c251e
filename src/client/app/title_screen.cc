/*
 * Lays out the start-up screen and keeps it moving. Build makes the board, the name, the loading
 * bar and the corner labels, and keeps references to the parts that change later. After that
 * OnFrame turns the ring of blocks, and OnGameInitialize rewrites labels as progress events
 * arrive. The public methods for the picture, the bar and the service name work on those
 * references, so Build has to come first.
 */
#include "client/app/title_screen.h"

#include <cmath>
#include <numbers>

#include "client/assets/bundle_loaders.h"
#include "client/assets/client_tables.h"
#include "core/event_aggregator.h"
#include "core/version.h"
#include "engine/scene/chance.h"
#include "tables/format/table_error.h"

namespace orvane::inline client {
namespace {

struct TitleBlock {
  const char* emoji = nullptr;
  Color color;
};

// OnFrame spaces the blocks evenly whatever their number; these ten stand 36 degrees apart.
constexpr TitleBlock kTitleBlocks[] = {
    {"⚔️", theme::kOtherColor},  {"🌿", theme::kHealthColor}, {"🔮", theme::kMagicColor},  {"🎁", theme::kAmberColor},
    {"🗝️", theme::kOwnColor},   {"🐲", theme::kOtherColor},  {"💖", theme::kHealthColor}, {"✨", theme::kMagicColor},
    {"🪙", theme::kAmberColor}, {"🛡️", theme::kOwnColor},
};

}  // namespace

void TitleScreen::Build(theme::Kit& ui) {
  using namespace theme;
  ui.Root().Fill();
  ui.Backdrop();
  // The board and the title start where SetTitleImage puts them for an upper left corner, at (420,
  // 60) and (-470, 160), so the numbers there and here belong together.
  m_art = ui.Area().Size(800).At(420, 60).Holds([&] { BuildBoard(ui); });
  _title = ui.Column().Width(760).Gap(10).At(-470, 160).Holds([&] {
    ui.Row().Gap(22).Centered().Holds([&] {
      ui.Icon(104, Sprite::DieFace(5, kPaperColor, kInkColor)).Rotate(14);
      ui.Icon(84, Sprite::DieFace(3, kOwnColor, kWhite)).Rotate(-18);
    });
    ui.Label(Colored(Sized(kBanner, 168), kActionColor), "Orvane");
    ui.Label(Colored(kHeading, kMutedColor), PreloadText("TitleMotto"));
  });

  ui.Column().Width(760).Gap(14).Anchor(ui::kBottom, 0, 56).Holds([&] {
    _loading = ui.Label(kStrong, PreloadText("Loading"));
    m_bar = ui.ProgressBar(kAmberColor, 20);
  });
  _initializeProgress = ui.Label(kSmall).Anchor(ui::kBottomLeft, kMargin, kMargin);
  _version = ui.Label(kSmall, fmt::format("v : {}", kAppVersion)).Anchor(ui::kBottomRight, -kMargin, kMargin);
}

void TitleScreen::BuildBoard(theme::Kit& ui) {
  ui.Icon(760, Sprite::SoftDot()).Tint(theme::kOwnColor.WithAlpha(0.35f)).At(0, 0);
  _backGround = ui.Icon(340).At(0, 10);
  for (const TitleBlock& block : kTitleBlocks) {
    const BoxStyle slab = theme::KeyCap(block.color, block.color.Shaded(0.8f), kWhite).box;
    // All blocks start in the centre, since OnFrame places them by their order in m_blocks.
    ui.Panel(slab, [&] { ui.Emoji(block.emoji, 62); }).Size(108).At(0, 0).Into(m_blocks);
  }
}

void TitleScreen::OnEnabled() { EventAggregator::Subscribe(this, &TitleScreen::OnGameInitialize); }

void TitleScreen::OnFrame() {
  constexpr float kRingRadius = 315;
  constexpr float kRadiansPerSecond = 0.12f;
  // Taken from the clock and not added up, so the speed does not hang on the frame rate. A full
  // turn takes about 52 seconds.
  float angle = -RealTime() * kRadiansPerSecond;
  for (const Ref<ui::Box>& block : m_blocks) {
    block->SetAnchoredPosition(kRingRadius * Vec2(std::cos(angle), std::sin(angle)));
    angle += 2 * std::numbers::pi_v<float> / static_cast<float>(m_blocks.size());
  }
}

void TitleScreen::OnGameInitialize(const events::GameInitialize& event) {
  switch (event.Progress) {
    using enum events::GameInitialize::InitializeProgress;
    case Progress: return _initializeProgress->SetText(fmt::format("Initializing [{}]", event.ProgressText));
    case Download:
      return _initializeProgress->SetText(Format("{0} {1:P0}", event.DownloadName, event.DownloadProgress));
    // Nothing in this class shows the progress label again, so later events change a text that
    // stays hidden.
    case Complete: _initializeProgress->SetActive(false); return _loading->SetText(PreloadText("Ready"));
  }
}

void TitleScreen::SetProgress(float fraction) { m_bar->SlideTo(fraction, 0.25f); }

void TitleScreen::MarkService(std::string_view serviceName) {
  // Adds to the text already shown, so a second call puts a second name behind the first.
  _version->SetText(fmt::format("{}<{}>", _version->text(), serviceName));
}

void TitleScreen::UpdateTitleImage() {
  if (TryPatchTitleImage()) return;
  SetTitleImage(PreloadTableObject::Instance().table().GetRandomEnableSplashImage(AppRandom()));
}

bool TitleScreen::TryPatchTitleImage() try {
  // LoadAssetBundle needs no recorded name, so tables kept from an earlier run can give a picture
  // before this run's index arrives. The bundle closes with this pointer.
  const auto bundle = AssetBundleLoader::Instance().cache().LoadAssetBundle(ClientTables::kBundleName);
  const std::optional<std::string> file = bundle ? bundle->Read("ColorTable") : std::nullopt;
  if (!file) return false;
  tables::ColorTable colors;
  colors.LoadTable(*file);
  // False here too, when the table has no usable picture, sends UpdateTitleImage on to the
  // built-in table.
  return SetTitleImage(colors.GetRandomEnableSplashImage(AppRandom()));
} catch (const tables::TableError&) {
  // The download that follows may yet replace it.
  return false;
}

bool TitleScreen::SetTitleImage(const tables::SplashImageData* splash) {
  using enum tables::PreloadTable::SplashPosType;
  const Sprite picture = splash ? FindSprite(splash->atlasName, splash->portraitNameInAtlas) : Sprite();
  // Nothing has been moved yet, so a null splash or an unknown sprite leaves the screen as it was.
  if (!picture) return false;
  _backGround->SetSprite(picture);

  // The name takes its corner, and the picture the other side.
  const auto corner = splash->splashPosEnum;
  // LOWERRIGHT gives side 1, which puts the title at (470, -100) and the art at (-420, 60). A
  // corner not named in these two lines counts as upper left.
  const float side = corner == UPPERRIGHT || corner == LOWERRIGHT ? 1 : -1;
  _title->SetAnchoredPosition({470 * side, corner == LOWERLEFT || corner == LOWERRIGHT ? -100 : 160});
  m_art->SetAnchoredPosition({-420 * side, 60});
  return true;
}

}  // namespace orvane::inline client
