#pragma once
// SceneTypes: the role of a scene, which its SceneSystem acts on at the scene's first frame.

namespace lifetrail {

enum class SceneTypes { None = 0, Logo = 1, Loading = 2, Game = 3, Map = 4 };

}  // namespace lifetrail
