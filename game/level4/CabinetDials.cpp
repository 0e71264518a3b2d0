/*
 * Copies the root's three stored angles onto the dial clips in path order, skipping a path that
 * finds no clip.
 */
#include "CabinetDials.h"

#include "Clip.h"
#include "MainGame.h"

namespace fc {

void showCabinetDials(Clip& view, const MainGame& root, const std::array<std::string, 3>& paths) {
    const std::array<double, 3> angles = {root.g4_y1, root.g4_y2, root.g4_y3};
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (Clip* dial = view.find(paths[i])) dial->setRotation(angles[i]);
}

}  // namespace fc
