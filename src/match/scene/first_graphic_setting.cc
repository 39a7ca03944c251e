/*
 * Chooses a graphics quality by counting the frames drawn in three real seconds. The frame cap is
 * raised meanwhile and put back afterwards, because a cap of 30 would hide any faster speed.
 */
#include "match/scene/first_graphic_setting.h"

#include "client/effects/graphics_quality.h"
#include "engine/render/screen.h"
#include "engine/scene/clock.h"

namespace orvane::match {
namespace {

constexpr double kMeasuredSeconds = 3;
constexpr int kMeasuringFrameCap = 300;

int QualityFor(double framesPerSecond) {
  if (framesPerSecond >= 55) return PostprocessController::kUltraQuality;
  if (framesPerSecond >= 30) return PostprocessController::kHighQuality;
  if (framesPerSecond >= 20) return PostprocessController::kMidQuality;
  return PostprocessController::kLowQuality;
}

}  // namespace

Routine InitializeFirstGraphicSetting() {
  PostprocessController::UpdateGraphicStates();
  const int frameCap = std::exchange(Screen::Current().frameCap, kMeasuringFrameCap);
  co_await EndOfFrame();

  const double start = AppClock().realTime();
  const int64_t firstFrame = FrameCount();
  co_await RealSeconds(kMeasuredSeconds);

  Screen::Current().frameCap = frameCap;
  PostprocessController::qualityLevel() =
      QualityFor(static_cast<double>(FrameCount() - firstFrame) / (AppClock().realTime() - start));
  PostprocessController::UpdateGraphicStates();
}

}  // namespace orvane::match
