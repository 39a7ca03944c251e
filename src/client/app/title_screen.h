#pragma once

#include <string_view>

#include "client/app/events.h"
#include "client/theme/kit.h"
#include "tables/preload_table.h"

namespace orvane::inline client {

/// What the player sees while the game starts: a picture, the name, and how far it has come.
class TitleScreen final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/TitleScreen";

  /// Takes a picture from the downloaded tables, or else a built-in one.
  void UpdateTitleImage();
  void SetProgress(float fraction);
  /// Names a service other than the live one after the version.
  void MarkService(std::string_view serviceName);

  void Build(theme::Kit& ui);

 private:
  void OnEnabled() override;
  void OnFrame() override;

  void BuildBoard(theme::Kit& ui);
  void OnGameInitialize(const events::GameInitialize& event);
  bool TryPatchTitleImage();
  bool SetTitleImage(const tables::SplashImageData* splash);

  Ref<ui::Box> _title;
  Ref<ui::Box> m_art;
  Ref<ui::Image> _backGround;
  std::vector<Ref<ui::Box>> m_blocks;
  Ref<ui::Slider> m_bar;
  Ref<ui::Label> _loading;
  Ref<ui::Label> _initializeProgress;
  Ref<ui::Label> _version;
};

}  // namespace orvane::inline client
