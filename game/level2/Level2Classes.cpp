/*
 * Ties level 2 class names to their C++ types, together with the child paths and frames that the
 * code of those classes looks up. The helpers numbered() and plus() build the longer lists, and
 * registerLevel2Classes() hands them to the registry. Many frames repeat numbers held in the
 * clips' own sources, so a frame or child name changed there has to be matched here.
 */
#include "Level2Classes.h"

#include "g2_hoemv.h"
#include "g2_mc_sword.h"
#include "g2_r1mo.h"
#include "g2_r1pan.h"
#include "g2_r2.h"
#include "g2_r2jiujia.h"
#include "g2_r3desk.h"
#include "g2_r4zutai.h"
#include "g2_stonecode.h"
#include "g2bilu_turn.h"
#include "g2mc_brick.h"
#include "g2mct_mv.h"
#include "g2r1bilu.h"
#include "g2r1biluce.h"
#include "g2r1st.h"
#include "g2r1topge.h"
#include "g2r1topgeop.h"
#include "g2r2box.h"
#include "g2r2t1.h"
#include "g2r2t2.h"
#include "g2r2win.h"
#include "g2r3jin.h"
#include "g2r4.h"
#include "g2r4box.h"
#include "g2r4floor.h"
#include "g2r4sbox.h"
#include "gameScene2.h"

namespace fc {

namespace {
// `prefix`1 .. `prefix`n on a frame, each optionally with a child `sub`.
std::vector<ClassNeed> numbered(const std::string& prefix, int n, const std::string& frame,
                                const std::string& sub = "") {
    // With prefix "z", n 4 and sub "area" this yields eight entries: z1, z1/area, z2, z2/area and
    // so on up to z4/area.
    std::vector<ClassNeed> needs;
    for (int i = 1; i <= n; ++i) {
        std::string path = prefix + std::to_string(i);
        needs.push_back({path, frame});
        if (!sub.empty()) needs.push_back({path + "/" + sub, frame});
    }
    return needs;
}
// The first list is taken by value, so the caller's own stays as it was; the entries of b follow
// in order, duplicates included.
std::vector<ClassNeed> plus(std::vector<ClassNeed> a, const std::vector<ClassNeed>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
}  // namespace

void registerLevel2Classes(ClassRegistry& r) {
    r.add<gameScene2>("gameScene2", plus(SceneBase::needsOf(gameScene2::levelMap()),
                                         {{"g2r4box", "r4box"}, {"g2r4f", "r4floor"}}));
    // Frame 3 is where g2_r1mo chooses between hatch and holeopen, and 25 is its kTurned, the
    // frame passed to placeThenPlay() with g2_maya.
    r.add<g2_r1mo>(
        "g2_r1mo",
        {{"area1", "1"}, {"area2", "2"}, {"hatch", "3"}, {"holeopen", "3"}, {"g2_maya", "25"}});
    r.add<g2r1bilu>("g2r1bilu", {{"area1", "1"}, {"tn", "2"}});
    r.add<g2bilu_turn>("g2bilu_turn", {{"area2", "1"}, {"g2_5leng", "33"}});
    r.add<g2r1biluce>("g2r1biluce", {{"area1", "1"}, {"slab", ""}});
    r.add<g2_stonecode>("g2_stonecode", numbered("t", 3, ""));
    r.add<g2r1st>("g2r1st", plus(numbered("t", 3, ""), {{"sword", ""}}));
    r.add<g2_mc_sword>("g2_mc_sword", {{"sword1", "1"}, {"blade", "2"}, {"g2_sword", "20"}});
    r.add<g2_r1pan>("g2_r1pan", {{"keyarea", "1"}, {"g2_t", "2"}});
    r.add<g2r1topge>("g2r1topge", plus({{"area5", ""}, {"ct", ""}}, numbered("z", 4, "", "area")));
    r.add<g2r1topgeop>("g2r1topgeop", {{"g2_bang", ""}});
    r.add<g2_r2>("g2_r2", {{"g2_tongs", ""}});
    // An entry names a single frame, so a child needed on two frames is listed twice.
    r.add<g2r2t1>("g2r2t1", {{"area", "1"}, {"t", "1"}, {"t", "2"}});
    r.add<g2mct_mv>("g2mct_mv", {{"area1", "1"}});
    r.add<g2r2t2>("g2r2t2", {{"g2_hand", "2"}});
    r.add<g2r2win>("g2r2win", {{"area1", "1"}, {"area2", "2"}, {"pwd1", "2"}});
    r.add<g2r2box>("g2r2box",
                   {{"area1", "1"}, {"area2", "2"}, {"g2_brick", "10"}, {"g2_brick", "20"}});
    r.add<g2_r2jiujia>("g2_r2jiujia", {{"qian", ""}, {"g2_tongs", ""}});
    r.add<g2r3jin>("g2r3jin", {{"area1", "1"}, {"area2", "2"}, {"g2_chalk", "10"}});
    std::vector<ClassNeed> desk = {{"ctclose", "2"}, {"g2_wood", "5"}};
    for (int f = 1; f <= 7; ++f)
        for (int n = 1; n <= 6; ++n) {
            int open = f - 1;  // the drawer open on this frame, 0 for none
            // With drawer 1 to 4 open, the front two numbers further on is left out as well. Frame
            // 2 has drawer 1 open and lacks ct3, leaving ct2, ct4, ct5 and ct6; frame 6 lacks only
            // ct5. The loop in g2_r3desk tests child() for null and so passes over these gaps.
            bool hidden = open >= 1 && open <= 4 && n == open + 2;
            if (n != open && !hidden) desk.push_back({"ct" + std::to_string(n), std::to_string(f)});
        }
    r.add<g2_r3desk>("g2_r3desk", desk);
    r.add<g2r4>("g2r4", {{"area1", ""}, {"doorop", ""}});
    r.add<g2_r4zutai>("g2_r4zutai", {{"area1", "1"}, {"area2", "2"}, {"g2_key1", "3"}});
    r.add<g2r4sbox>("g2r4sbox", plus({{"area1", "1"}, {"area2", "2"}}, numbered("b", 5, "2")));
    r.add<g2r4box>("g2r4box", plus(numbered("t", 4, "1", "t"), {{"g2_hole", "2"}}));
    r.add<g2r4floor>("g2r4floor", {{"area1", "1"}, {"hoemv", "1"}, {"g2_gin", "2"}});
    r.add<g2_hoemv>("g2_hoemv");
    r.add<g2mc_brick>("g2mc_brick",
                      {{"area1", "1"}, {"g2_doorkey", "25"}, {"keyhole", ""}, {"doorop", ""}});
}

}  // namespace fc
