/*
 * Registers each clip class of level 3 with the paths of the children its code looks up. For the
 * close-ups the second string of a need matches the frame on which the code reaches for that
 * child, so moving a frame script or renaming a child there means changing the entry here too. The
 * scene's list starts from its level map, while the puzzle clips' lists are written out or built
 * in loops.
 */
#include "Level3Classes.h"

#include "g3_axemv.h"
#include "g3_mcr4ston.h"
#include "g3_mcr4stonct.h"
#include "g3_puz1mc.h"
#include "g3_r1.h"
#include "g3_r1pan.h"
#include "g3_r1panct.h"
#include "g3_r1wall.h"
#include "g3_r1wallbox.h"
#include "g3_r1zu.h"
#include "g3_r2.h"
#include "g3_r2desk.h"
#include "g3_r2floor.h"
#include "g3_r2house.h"
#include "g3_r2housedown.h"
#include "g3_r3.h"
#include "g3_r3box.h"
#include "g3_r3ciqi.h"
#include "g3_r3wall.h"
#include "g3_r3wallct.h"
#include "g3_r4.h"
#include "g3_r4book.h"
#include "g3_r4doorfront.h"
#include "g3_r4guan.h"
#include "g3_r4st.h"
#include "gameScene3.h"

namespace fc {

void registerLevel3Classes(ClassRegistry& r) {
    std::vector<ClassNeed> scene = SceneBase::needsOf(gameScene3::levelMap());
    // These are added to what the level map yields. The last two are fetched by name: g3_axemv, at
    // its end frame, asks the scene for "g3_r4st" or "r4df" to move it on.
    scene.push_back({"g3r3wall", "r3-wallbox"});
    scene.push_back({"g3_r4st", "r4-st"});
    scene.push_back({"r4df", "r4-doorfront"});
    r.add<gameScene3>("gameScene3", scene);

    std::vector<ClassNeed> dials;
    // One list serves two classes. The wall's copy, prefixed with "pan/", is made before "ct"
    // joins, because g3_r1 turns only the dials and never touches the compartment.
    for (const char* q : {"q1", "q2", "q3", "q4"}) dials.push_back({q, ""});
    std::vector<ClassNeed> wall1;
    for (auto& d : dials) wall1.push_back({"pan/" + d.path, ""});
    r.add<g3_r1>("g3_r1", wall1);
    dials.push_back({"ct", ""});
    r.add<g3_r1pan>("g3_r1pan", dials);
    r.add<g3_r1panct>("g3_r1panct", {{"g3_axe", ""}});
    r.add<g3_r1wall>("g3_r1wall", {{"area1", "1"}, {"szbtn", "2"}, {"g3_moon", "3"}});
    r.add<g3_r1wallbox>("g3_r1wallbox", {{"area1", "1"}, {"area2", "2"}, {"g3_ying", "3"}});
    r.add<g3_r1zu>("g3_r1zu", {{"c1", "1"}, {"c2", "1"}, {"c3", "1"}, {"g3_key1", "2"}});

    r.add<g3_r2>("g3_r2", {{"g3_star", ""}});
    r.add<g3_r2house>("g3_r2house", {{"area1", "1"}, {"area2", "2"}, {"g3_eye", "25"}});
    r.add<g3_r2desk>("g3_r2desk", {{"area1", "1"},
                                   {"area2", "2"},
                                   {"eyeshow", "2"},
                                   {"eyeshow/p1", "2"},
                                   {"eyeshow/p2", "2"},
                                   {"eyeshow/p3", "2"}});
    r.add<g3_r2housedown>("g3_r2housedown", {{"nail", ""}, {"g3_nail", ""}});
    r.add<g3_r2floor>("g3_r2floor", {{"g3_star", ""}});

    r.add<g3_r3ciqi>("g3_r3ciqi", {{"area1", "1"}, {"g3_shovel", "2"}});
    r.add<g3_r3box>("g3_r3box", {{"area1", "1"}, {"g3_nailtool", "2"}});
    std::vector<ClassNeed> symbolWall = {{"ct", ""}};
    // Has to spell the paths as g3_r3wall::numberButtons does, which skips a label it cannot find
    // without any error.
    for (int b = 1; b <= 12; ++b) symbolWall.push_back({"c" + std::to_string(b) + "/t/tt", ""});
    r.add<g3_r3wall>("g3_r3wall", symbolWall);
    // Relies on "ct" being the first entry.
    symbolWall.erase(symbolWall.begin());  // the wall shows the buttons, not the compartment
    r.add<g3_r3>("g3_r3", symbolWall);
    r.add<g3_puz1mc>("g3_puz1mc", {{"area1", "1"}});
    r.add<g3_r3wallct>("g3_r3wallct", {{"g3_bookpage", ""}});

    r.add<g3_r4>("g3_r4", {{"lock", "1"}, {"doorop", "2"}, {"g3_statue", ""}});
    // The sun is listed twice because g3_r4guan handles it on both kWheelRises (17) and kOpen
    // (20).
    r.add<g3_r4guan>(
        "g3_r4guan",
        {{"area1", "1"}, {"area2", "2"}, {"g3_statue", ""}, {"g3_sun", "17"}, {"g3_sun", "20"}});
    r.add<g3_r4book>(
        "g3_r4book",
        {{"area1", "1"}, {"area2", "2"}, {"area3", "3"}, {"lineshow", "3"}, {"g3_szbtn", "4"}});
    // The statue is offered before setup may jump to frame 2, so both frames list it. The "ct"
    // entry is reached from g3_mcr4ston through its parent.
    r.add<g3_r4st>("g3_r4st", {{"g3_statue", "1"},
                               {"g3_statue", "2"},
                               {"area", "1"},
                               {"axemv", "1"},
                               {"star/area", "2"},
                               {"sun/area", "2"},
                               {"moon/area", "2"},
                               {"szbtn", "2"},
                               {"ct", "2"}});
    r.add<g3_mcr4ston>("g3_mcr4ston", {{"area", "1"}});
    r.add<g3_mcr4stonct>("g3_mcr4stonct", {{"g3_doorkey", "2"}});
    r.add<g3_axemv>("g3_axemv");
    r.add<g3_r4doorfront>("g3_r4doorfront",
                          {{"area1", "1"}, {"axemv", "1"}, {"lock", "2"}, {"doorop", "3"}});
}

}  // namespace fc
