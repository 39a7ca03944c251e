#pragma once

/// The sounds and effects that are the same in every match.
namespace orvane::match::OrvaneGameConstData {

inline constexpr const char* ROUND_START_SFX_KEY = "Whoosh";
inline constexpr const char* ROUND_STAGE_SFX_KEY = "RoundStage";
inline constexpr const char* characterDieHitSoundKey = "HitHeavy";
inline constexpr const char* blockBaseSoundKey = "Debuff";

inline constexpr const char* penaltyEffect = "Prefabs/Effects/Penalty";
inline constexpr const char* captureLocalEffectPath = "Prefabs/Effects/CaptureLocal";
inline constexpr const char* captureEnemyEffectPath = "Prefabs/Effects/CaptureEnemy";

}  // namespace orvane::match::OrvaneGameConstData
