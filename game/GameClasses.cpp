/*
 * Fills a class registry that pairs each class name, given as text, with a C++ class and, for many
 * of them, a list of named children with a frame for each. The root's list is long enough to be
 * built by a helper; the others are written in place or derived from tables. The same registry
 * then passes through the four levels' own functions, and last the levels fill a second, separate
 * table of thing states.
 */
#include "GameClasses.h"

#include "ChamberWait.h"
#include "ClickMarks.h"
#include "ItemCatalogue.h"
#include "ItemMc.h"
#include "ItemSubmc.h"
#include "ItemsBar.h"
#include "Level1Classes.h"
#include "Level2Classes.h"
#include "Level3Classes.h"
#include "Level4Classes.h"
#include "MainGame.h"
#include "Thing.h"
#include "ThingStates.h"
#include "Viewmc.h"
#include "WordlessNo.h"
#include "g1_vm_bangtou.h"
#include "g1_vm_salun.h"
#include "g1_vm_stick.h"
#include "gameScene.h"
#include "hints/HintButton.h"
#include "mcMenu.h"
#include "mc_charpter1.h"
#include "mc_levels.h"
#include "msgmc.h"
#include "vm_g1_key1.h"
#include "vm_g1_metalpiece.h"

namespace fc {

namespace {

// Builds the root's list in steps, since many names repeat over frames 10 to 13: nine overlays on
// four frames give 36 entries, and the hint button adds four more.
std::vector<ClassNeed> rootNeeds() {
    std::vector<ClassNeed> n = {
        {"startbtn", "2"}, {"btnmore1", "2"},  {"showddd", "2"},
        {"btnexit", "2"},  {"mc_levels", "3"}, {"mg", "10"},
        {"score", "80"},   {"usedtime", "80"}, {"playagain", "80"},
    };
    // This frame comes from the constant in MainGame, so it follows a change there; the other
    // frames are literals and have to be edited by hand.
    n.push_back({"chamberwait", std::to_string(MainGame::kChamberWaitFrame)});
    for (int frame = 10; frame <= 13; ++frame)
        for (const char* overlay : {"itemsbar", "viewmc", "msgmc", "msgmc/msg/msgtxt", "menumc",
                                    "menubtn", "transmc", "clickmarks", "wordlessno"})
            n.push_back({overlay, std::to_string(frame)});
    // The hint button on the chambers' frames, and the hints used on the results.
    for (int frame = 10; frame <= 13; ++frame) n.push_back({"hintbtn", std::to_string(frame)});
    n.push_back({"hintsused", "80"});
    return n;
}

}  // namespace

// The quoted name and the template type are independent, so renaming a C++ class does not change
// the name it is registered under.
void registerGameClasses(ClassRegistry& r) {
    r.add<MainGame>("MainGame", rootNeeds());
    // A path may appear more than once: the same text field is listed for frame 1 and again for
    // frame 75.
    r.add<msgmc>("msgmc", {{"msg/msgtxt", "1"}, {"msg/msgtxt", "75"}});
    r.add<mcMenu>("mcMenu", {{"btn_resume", ""}, {"backbtn", ""}, {"loadbtn", ""}, {"mubtn", ""}});
    r.add<mc_levels>(
        "mc_levels",
        {{"l1", ""}, {"l2", ""}, {"l3", ""}, {"l4", ""}, {"backbtn", ""}, {"delsave", ""}});
    r.add<mc_charpter1>("mc_charpter1");
    r.add<HintButton>("HintButton");
    r.add<ChamberWait>("ChamberWait", {{"title", ""},
                                       {"backbtn", ""},
                                       {"coming", ""},
                                       {"coming/fill", ""},
                                       {"failed", ""},
                                       {"failed/retrybtn", ""}});
    r.add<ClickMarks>("ClickMarks", {{"marks", ""}, {"marksbtn", ""}});
    r.add<WordlessNo>("WordlessNo");
    std::vector<ClassNeed> bar = {
        {"logourl", ""}, {"wklink", ""}, {"selframe", ""}, {"zoomin", ""}};
    // One entry per catalogue item, so an item added to the catalogue is also expected in the bar
    // without an edit here.
    for (auto& item : kItemCatalogue) bar.push_back({std::string(item.name), ""});
    r.add<ItemsBar>("ItemsBar", bar);
    r.add<ItemMc>("ItemMc");
    r.add<Viewmc>("Viewmc", {{"closebtn", ""}, {"itemsmc", ""}});
    // The second value here is a name rather than a number, and it can differ from the child's:
    // "stick" goes with "g1_stick".
    r.add<ItemSubmc>("ItemSubmc", {{"g1_salun", "g1_salun"},
                                   {"g1_key1", "g1_key1"},
                                   {"g1_bangtou", "g1_bangtou"},
                                   {"stick", "g1_stick"},
                                   {"g1_metalpiece", "g1_metalpiece"}});
    r.add<g1_vm_salun>("g1_vm_salun");
    r.add<vm_g1_key1>("vm_g1_key1");
    r.add<g1_vm_bangtou>("g1_vm_bangtou");
    r.add<g1_vm_stick>("g1_vm_stick");
    r.add<vm_g1_metalpiece>("vm_g1_metalpiece");
    r.add<gameScene>("gameScene", SceneBase::needsOf(gameScene::levelMap()));
    registerLevel1Classes(r);
    registerLevel2Classes(r);
    registerLevel3Classes(r);
    registerLevel4Classes(r);
    r.add<Thing>("Thing");
    // Held by reference, so all four calls add to the one table that thingStates() hands out.
    ThingStates& things = thingStates();
    registerLevel1Things(things);
    registerLevel2Things(things);
    registerLevel3Things(things);
    registerLevel4Things(things);
}

}  // namespace fc
