#pragma once
// A small scene built in code that exercises the engine core: hooks, routines, copies,
// timed destroys and persistent objects. Played until the game's own world exists.
namespace engine {
class SceneManager;
}

void RegisterDemoScene(engine::SceneManager& scenes);
