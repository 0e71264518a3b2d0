// What the stage shows, seen from the desktop backend: the level scene on screen, and the
// frames (views) one click away from it whose pictures are worth preparing ahead.
#pragma once

#include <string>
#include <vector>

#include "FramePictures.h"
#include "SceneBase.h"
#include "Stage.h"

namespace fc {

// The name of the scene symbol of a chamber ("gameScene", "gameScene2", ...).
std::string sceneSymbolOf(int level);

// The level scene being shown, or nullptr.
SceneBase* shownScene(const Stage& stage);

// Fills `out` with the frames one click away from the screen shown (the side walls, the
// close-ups and the way back of a level view; the level select from the title) and returns
// a name for that screen, which changes whenever the answer may.
std::string viewsOneClickAway(const Stage& stage, std::vector<FrameRef>& out);

}  // namespace fc
