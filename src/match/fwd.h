/*
 * Declares the match classes by name, so that headers can hold pointers and references to them
 * without including their definitions. Code that touches their members still needs the full
 * header. One small enum is defined in full.
 */
#pragma once

#include <cstdint>

#include "rules/fwd.h"

namespace orvane::match {

class AppliedSkillInfo;
class BaseSkillProcessor;
class GameBaseCamp;
class GameBlock;
class GameBlockStuffManager;
class GameCardOwnFuncManager;
class GamePlayer;
class GamePlayerInfo2D;
class GamePlayerInfo3D;
class GamePlayerMotion;
class GamePlayerMotionHelper;
class GamePlayerUICardEvent;
class GamePlayerUIEvent;
class GamePrison;
class GamePrisonManager;
class GameStateManager;
class InGameCamera;
class InGameUi;
class MagicCardEffectPreViewer;
class MapLoader;
class OrvaneGame;
class OrvaneGameLogic;
class SkillJobManager;
struct ProcessInfo;
struct SkillInfo;
template <class T>
class Reply;

/// The colour in which the blocks on offer are marked.
enum class SelectEffectType { Green, Red, Max };

}  // namespace orvane::match
