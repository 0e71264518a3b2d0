/*
 * Builds the table that ties each kept puzzle field of the root to a name, a chamber and its
 * bounds. The entries point straight into the root, so RunState reads, checks and sets the live
 * fields through them, and a table is good only while its root lives. The names are also the keys
 * in the saved run: after a rename the stored value is no longer found and the field starts fresh.
 */
#include "RunFields.h"

#include "MainGame.h"

namespace fc {

namespace {
constexpr const char* kButtonNames[16] = {
    "r4g_b1", "r4g_b2",  "r4g_b3",  "r4g_b4",  "r4g_b5",  "r4g_b6",  "r4g_b7",  "r4g_b8",
    "r4g_b9", "r4g_b10", "r4g_b11", "r4g_b12", "r4g_b13", "r4g_b14", "r4g_b15", "r4g_b16"};
// Dials turn by quarters from angles in -180..180, so a kept angle lies within a turn and
// a half either way.
constexpr int kAngleLimit = 270;
// The symbol pad only looks at the end of what was pressed; a longer tail is cut when kept.
constexpr int kSymbolsKept = 32;
}  // namespace

std::vector<RunField> runFields(MainGame& r) {
    using K = RunField::Kind;
    std::vector<RunField> f;
    f.reserve(96);
    // The helpers fill an entry only as far as its own pointer and leave the others null;
    // RunState::sameAsLastEvent goes by which pointer is set, so exactly one must be.
    auto number = [&](const char* name, int level, int& v, int lo, int hi) {
        f.push_back({name, level, K::Number, lo, hi, &v});
    };
    auto flag = [&](const char* name, int level, int& v) { number(name, level, v, 0, 1); };
    // The lower bound is fixed at 1, so a stored 0 is refused here, while a plain number such as
    // box_t1 may well be 0.
    auto code = [&](const char* name, int level, int& v, int hi) {
        f.push_back({name, level, K::Code, 1, hi, &v});
    };
    // A dial standing at 180 and turned by another 90 holds 270, not -90, and has to pass the
    // check as it is.
    auto angle = [&](const char* name, int level, double& v) {
        f.push_back({name, level, K::Angle, -kAngleLimit, kAngleLimit, nullptr, &v});
    };

    number("arr_i1", 1, r.arr_i1, 1, 4);
    number("arr_i2", 1, r.arr_i2, 1, 4);
    number("arr_i3", 1, r.arr_i3, 1, 4);
    number("arr_i4", 1, r.arr_i4, 1, 4);
    flag("g1r3gui_op", 1, r.g1r3gui_op);
    // The names count from 1 and the array from 0: r4g_b[0] is kept as "r4g_b1", r4g_b[15] as
    // "r4g_b16".
    for (int i = 0; i < 16; ++i) number(kButtonNames[i], 1, r.r4g_b[i], 1, 2);
    flag("g1r4gui_op", 1, r.g1r4gui_op);
    number("scr_i1", 1, r.scr_i1, 1, 6);
    number("scr_i2", 1, r.scr_i2, 1, 6);
    number("scr_i3", 1, r.scr_i3, 1, 6);
    number("scr_i4", 1, r.scr_i4, 1, 6);
    flag("stone_op", 1, r.stone_op);
    number("hn_1", 1, r.hn_1, 1, 4);
    number("hn_2", 1, r.hn_2, 1, 4);
    number("hn_3", 1, r.hn_3, 1, 4);
    flag("r3j_op", 1, r.r3j_op);
    flag("handle_click", 1, r.handle_click);

    flag("g2_r2top", 2, r.g2_r2top);
    number("b1_i", 2, r.b1_i, 1, 12);
    number("b2_i", 2, r.b2_i, 1, 12);
    number("b3_i", 2, r.b3_i, 1, 12);
    number("b4_i", 2, r.b4_i, 1, 12);
    number("b5_i", 2, r.b5_i, 1, 12);
    flag("sbox_lt", 2, r.sbox_lt);
    number("box_t1", 2, r.box_t1, 0, 9);
    number("box_t2", 2, r.box_t2, 0, 9);
    number("box_t3", 2, r.box_t3, 0, 9);
    number("box_t4", 2, r.box_t4, 0, 9);
    code("box_p1", 2, r.box_p1, 9);
    code("box_p2", 2, r.box_p2, 9);
    code("box_p3", 2, r.box_p3, 9);
    code("box_p4", 2, r.box_p4, 9);
    flag("g2r4box_op", 2, r.g2r4box_op);
    number("bilu_c1", 2, r.bilu_c1, 1, 10);
    number("bilu_c2", 2, r.bilu_c2, 1, 10);
    number("bilu_c3", 2, r.bilu_c3, 1, 10);
    code("bilu_p1", 2, r.bilu_p1, 10);
    code("bilu_p2", 2, r.bilu_p2, 10);
    code("bilu_p3", 2, r.bilu_p3, 10);
    flag("g2st_op", 2, r.g2st_op);

    angle("g3_y1", 3, r.g3_y1);
    angle("g3_y2", 3, r.g3_y2);
    angle("g3_y3", 3, r.g3_y3);
    angle("g3_y4", 3, r.g3_y4);
    flag("g3_r1panop", 3, r.g3_r1panop);
    // The two nulls skip number and angle to reach text, and the upper bound is a length here.
    // RunState::sameAsLastEvent has room for one text only, so a second Symbols field would need
    // its own place there.
    f.push_back({"g3_sybs", 3, K::Symbols, 0, kSymbolsKept, nullptr, nullptr, &r.g3_sybs});
    flag("g3_btn_lt", 3, r.g3_btn_lt);
    flag("g3_shovelst", 3, r.g3_shovelst);
    flag("g3_zuop", 3, r.g3_zuop);
    code("eye_p1", 3, r.eye_p1, 9);
    code("eye_p2", 3, r.eye_p2, 9);
    code("eye_p3", 3, r.eye_p3, 9);
    flag("g3_teng1", 3, r.g3_teng1);
    flag("g3_teng2", 3, r.g3_teng2);
    number("teng_i", 3, r.teng_i, 0, 2);

    number("g4ct_1", 4, r.g4ct_1, 0, 9);
    number("g4ct_2", 4, r.g4ct_2, 0, 9);
    number("g4ct_3", 4, r.g4ct_3, 0, 9);
    number("g4ct_4", 4, r.g4ct_4, 0, 9);
    code("g4guict_p1", 4, r.g4guict_p1, 9);
    code("g4guict_p2", 4, r.g4guict_p2, 9);
    code("g4guict_p3", 4, r.g4guict_p3, 9);
    code("g4guict_p4", 4, r.g4guict_p4, 9);
    flag("g4_r3ctop", 4, r.g4_r3ctop);
    angle("g4_y1", 4, r.g4_y1);
    angle("g4_y2", 4, r.g4_y2);
    angle("g4_y3", 4, r.g4_y3);
    flag("g4_r2guiop", 4, r.g4_r2guiop);
    flag("g4mtk_click", 4, r.g4mtk_click);
    return f;
}

}  // namespace fc
