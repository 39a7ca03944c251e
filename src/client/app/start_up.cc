/*
 * Connects this layer to the engine: it binds template paths to the functions that build them,
 * registers the engine scenes, and starts, restarts or quits the game. RegisterClient has to run
 * before StartGame, which loads the preload scene by its name; the node of that scene carries the
 * GameInitializer that takes over. SoftRestart comes back in through StartGame. PublishProgress
 * sends short codes through the EventAggregator, to which the title screen subscribes.
 */
#include "client/app/start_up.h"

#include <algorithm>
#include <filesystem>

#include "client/app/game_initializer.h"
#include "client/app/game_scene.h"
#include "client/app/title_screen.h"
#include "client/dialogs/dialog_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/dialogs/notices.h"
#include "client/dialogs/small_dialogs.h"
#include "client/dialogs/support_dialog.h"
#include "client/net/dialogs/account_dialog.h"
#include "client/net/dialogs/preload_login_dialog.h"
#include "client/theme/templates.h"
#include "client/widgets/ui_root.h"
#include "core/event_aggregator.h"
#include "core/text.h"
#include "engine/render/backdrop.h"
#include "engine/scene/app.h"
#include "engine/scene/scene.h"

namespace orvane::inline client {
namespace {

/// The bare table, with a camera of its own behind all others.
void BuildTableBackground(Node& root) {
  constexpr float kBehindAllOthers = -100;
  root.layer = kBackgroundLayer;
  root.Add<Backdrop>(theme::kGroundLightColor, theme::kGroundColor);
  auto* camera = root.Add<Camera>();
  camera->layerMask = LayerBit(kBackgroundLayer);
  camera->depth = kBehindAllOthers;
}

void BuildClickBlocker(Node& root) {
  theme::Kit ui(root);
  ui.Root().Fill();
  ui.Scrim();
}

/// "Initialize" from "void orvane::GameInitializer::Initialize()", and "TryLoadTables" from
/// "bool orvane::(anonymous namespace)::TryLoadTables()".
std::string MemberName(std::string_view signature) {
  // The marker holds a parenthesis of its own, so it has to go before the cut at the first one.
  // Otherwise "bool orvane::(anonymous namespace)::TryLoadTables()" would shrink to "bool
  // orvane::" and give an empty name.
  std::string plain = ReplaceAll(signature, "(anonymous namespace)::", "");
  plain.resize(std::min(plain.find('('), plain.size()));
  // With neither colon nor space, npos + 1 wraps to 0 and the whole text is the name.
  return plain.substr(plain.find_last_of(": ") + 1);
}

}  // namespace

void RegisterClient() {
  AddTemplates({
      {TitleScreen::kPath, ui::BuildAs<TitleScreen>},
      {DialogManager::kClickBlockerPath, BuildClickBlocker},
      {MessageDialog::kPath, ui::BuildAs<MessageDialog>},
      {MessageDialogPrice::kPath, ui::BuildAs<MessageDialogPrice>},
      {MessageWarningDialog::kPath, ui::BuildAs<MessageWarningDialog>},
      {MessageDialogInquire::kPath, ui::BuildAs<MessageDialogInquire>},
      {PopupDialog::kPath, ui::BuildAs<PopupDialog>},
      {ExceptionDialog::kPath, ui::BuildAs<ExceptionDialog>},
      {AccountDialog::kPath, ui::BuildAs<AccountDialog>},
      {PreloadLoginDialog::kPath, ui::BuildAs<PreloadLoginDialog>},
      {NoticeItem::kPath, ui::BuildAs<NoticeItem>},
      {NoticeLiveItem::kPath, ui::BuildAs<NoticeLiveItem>},
  });
  AddTemplate(BackgroundPath(1), BuildTableBackground);

  Scene::Current().Register(std::string(kPreloadScene), [] { Node::Create("Preload")->Add<GameInitializer>(); });
  Scene::Current().Register(std::string(kMainScene), [] { Node::Create("Game"); });
}

void StartGame() { Scene::Current().Load(std::string(kPreloadScene)); }

void SoftRestart() {
  // The register of singletons is the one thing that a restart leaves standing.
  SingleTonManager& singletons = SingleTonManager::Instance();
  // The stop comes before the queueing, so a restart that is already waiting is dropped and the
  // new one takes its place.
  singletons.StopRoutines();
  // The reset is left to a callback of the register, because the caller may belong to a singleton
  // that the reset destroys.
  singletons.CallAfter(0, {&singletons, [&singletons] {
                             singletons.ResetSingleTonData();
                             StartGame();
                           }});
}

Action QuitAction() {
  return {kNoOwner, [] { App::Current().Quit(); }};
}

void PublishProgress(events::GameInitialize::Type type, std::source_location place) {
  // Indexed by the value of the type, so the order must follow that of the enumerators.
  constexpr const char* kLetterOfType[] = {"", "N", "R", "D"};
  const std::string file = std::filesystem::path(place.file_name()).filename().string();
  EventAggregator::Publish(events::GameInitialize{
      .ProgressText = fmt::format("{}{}{}{}", kLetterOfType[ToUnderlying(type)], ToUpper(file.substr(0, 2)),
                                  ToLower(MemberName(place.function_name()).substr(0, 2)), place.line())});
}

}  // namespace orvane::inline client
