// Puts a level into its solved state at once, as if the player had done everything: every
// item of the level found and used up, every puzzle field at its solution. Used to render and
// check the solved look of every view.
#pragma once

namespace fc {

class MainGame;

// Marks every item whose name starts with "g<level>_" found and used up.
void useUpLevelItems(MainGame& root, int level);
// A state between the start and the end: every item of the level found (taken from where it
// lay) and none used up; the puzzle fields stay as they are.
void findLevelItems(MainGame& root, int level);
// The whole solved state of a level (1 to 4); other numbers do nothing.
void solveLevel(MainGame& root, int level);

// One per level, each in a file of its own.
void solveLevel1(MainGame& root);
void solveLevel2(MainGame& root);
void solveLevel3(MainGame& root);
void solveLevel4(MainGame& root);

}  // namespace fc
