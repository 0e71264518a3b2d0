/*
 * Ties each level 1 clip class to a name and to the children its code reaches by string. An entry
 * pairs a child's path with a second string; in close-ups such as g1r2dun, g1r2metal and g1_r3box,
 * that is the number of the frame where the child is used. One call puts the whole set into the
 * registry passed in, and nothing is kept here.
 */
#include "Level1Classes.h"

#include "R2guitop2.h"
#include "brickmove.h"
#include "g1_r3box.h"
#include "g1r1.h"
#include "g1r1doorfront.h"
#include "g1r1frame.h"
#include "g1r1frameop.h"
#include "g1r1stone.h"
#include "g1r2dun.h"
#include "g1r2metal.h"
#include "g1r2top2.h"
#include "g1r33jiao.h"
#include "g1r3gui.h"
#include "g1r4gui.h"
#include "g1r4wb.h"
#include "g1rdoorin.h"
#include "g1rtopwin.h"
#include "mc_r2_tongs.h"
#include "mcr2press.h"
#include "mcr33jop.h"
#include "mctongfenggaimv.h"
#include "r2gui.h"
#include "r2guice.h"
#include "r33jopct.h"
#include "r3guitop.h"
#include "r4guict.h"
#include "stoneop.h"

namespace fc {

// Each name string repeats its template argument letter for letter, and the child strings have to
// agree with those the class passes to at, showIf or useItemOn. A mismatch still compiles, because
// these are plain text.
void registerLevel1Classes(ClassRegistry& r) {
    r.add<g1r1>("g1r1", {{"doorwu", ""}, {"doorop", ""}});
    // A slash steps down into a child: sz/area1 is area1 inside sz. The class builds the dial
    // paths as "scr/s" plus 1 to 4, so a renamed dial must change in both places.
    r.add<g1r1stone>("g1r1stone", {{"sz", ""},
                                   {"sz/area1", ""},
                                   {"scr", ""},
                                   {"scr/s1", ""},
                                   {"scr/s2", ""},
                                   {"scr/s3", ""},
                                   {"scr/s4", ""},
                                   {"ct", ""}});
    r.add<stoneop>("stoneop", {{"g1_huaniu", ""}});
    r.add<g1r1frame>("g1r1frame", {{"area1", "1"},
                                   {"btn1", "2"},
                                   {"btn2", "2"},
                                   {"btn3", "2"},
                                   {"btn4", "2"},
                                   {"r1frameop", "2"}});
    r.add<g1r1frameop>("g1r1frameop", {{"g1_metalpiece", ""}});
    r.add<g1r1doorfront>("g1r1doorfront", {{"area1", "1"}, {"area2", "2"}, {"area3", "3"}});
    r.add<g1rdoorin>("g1rdoorin", {{"doorop", ""}, {"lockarea", ""}, {"brick", ""}});
    r.add<brickmove>("brickmove", {{"area1", "1"}, {"g1_doorkey", "2"}});
    r.add<R2guitop2>("R2guitop2", {{"g1_key1", "1"}});
    r.add<r2gui>("r2gui", {{"guiHandle", "1"}, {"guice", "1"}, {"stickend", ""}});
    r.add<r2guice>("r2guice", {{"g1_stick", "1"}});
    // A child may be listed more than once with different second strings, as far_wheel is here
    // with 1 and 5.
    r.add<mc_r2_tongs>("mc_r2_tongs", {{"area1", ""},
                                       {"area2", ""},
                                       {"area1", "6"},
                                       {"area2", "6"},
                                       {"g1_salun", "6"},
                                       {"far_wheel", "1"},
                                       {"far_wheel", "5"}});
    // 60 is kBroken in g1r2dun, the frame the broken shield rests on; if that animation's end
    // moves, both numbers change.
    r.add<g1r2dun>("g1r2dun", {{"dun", "1"}, {"g1_arrow", "60"}});
    // 17 is likewise kPressed in g1r2metal, where the flattened sheet is offered.
    r.add<g1r2metal>("g1r2metal",
                     {{"area1", "1"}, {"area2", "1"}, {"handle", "1"}, {"g1_metalpiece2", "17"}});
    r.add<mcr2press>("mcr2press", {{"g1_metalpiece2", ""}});
    r.add<g1rtopwin>(
        "g1rtopwin",
        {{"area1", "1"}, {"area2", "2"}, {"area3", "3"}, {"area4", "4"}, {"ledge_bricks", "3"}});
    r.add<g1r2top2>("g1r2top2", {{"g1_bricks", ""}});
    r.add<mcr33jop>("mcr33jop", {{"g1_wuqi", ""}});
    r.add<g1r3gui>("g1r3gui", {{"a1", ""},
                               {"a2", ""},
                               {"a3", ""},
                               {"a4", ""},
                               {"area1", "1"},
                               {"area1", "2"},
                               {"g1_wood", "2"}});
    r.add<r3guitop>("r3guitop", {{"arr1", ""}, {"arr2", ""}, {"arr3", ""}, {"arr4", ""}});
    r.add<g1r33jiao>("g1r33jiao", {{"h1", ""}, {"h2", ""}, {"h3", ""}, {"area1", ""}, {"ct", ""}});
    r.add<r33jopct>("r33jopct", {{"g1_wuqi", ""}});
    // The frame 2 children are reached from that frame's script, after the polished key has opened
    // the lock.
    r.add<g1_r3box>("g1_r3box", {{"lock", "1"}, {"g1_bangtou", "2"}, {"lock2", "2"}});
    // Sixteen buttons, as many as the r4g_b entries that registerLevel1Things shows as
    // g1_cab_button things.
    r.add<g1r4gui>("g1r4gui", {{"btn1", ""},
                               {"btn2", ""},
                               {"btn3", ""},
                               {"btn4", ""},
                               {"btn5", ""},
                               {"btn6", ""},
                               {"btn7", ""},
                               {"btn8", ""},
                               {"btn9", ""},
                               {"btn10", ""},
                               {"btn11", ""},
                               {"btn12", ""},
                               {"btn13", ""},
                               {"btn14", ""},
                               {"btn15", ""},
                               {"btn16", ""},
                               {"ct", ""}});
    r.add<r4guict>("r4guict", {{"g1_shizi", ""}});
    r.add<g1r4wb>("g1r4wb", {{"area1", "1"}, {"wq", "1"}, {"g1_pick", "2"}});
    r.add<mctongfenggaimv>("mctongfenggaimv", {{"area1", "1"}, {"g1_handle", "55"}});
}

}  // namespace fc
