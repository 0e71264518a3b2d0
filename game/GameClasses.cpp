#include "GameClasses.h"

#include "ItemMc.h"
#include "ItemSubmc.h"
#include "ItemsBar.h"
#include "MainGame.h"
#include "Viewmc.h"
#include "gameScene.h"
#include "mcMenu.h"
#include "mc_charpter1.h"
#include "mc_levels.h"
#include "msgmc.h"

namespace fc {

namespace {

std::vector<ClassNeed> rootNeeds() {
    std::vector<ClassNeed> n = {
        {"startbtn", "2"}, {"btnmore1", "2"},  {"showddd", "2"},
        {"btnexit", "2"},  {"mc_levels", "3"}, {"mg", "10"},
        {"score", "80"},   {"usedtime", "80"}, {"playagain", "80"},
    };
    for (int frame = 10; frame <= 13; ++frame)
        for (const char* overlay :
             {"itemsbar", "viewmc", "msgmc", "msgmc/msg/msgtxt", "menumc", "menubtn", "transmc"})
            n.push_back({overlay, std::to_string(frame)});
    return n;
}

}  // namespace

void registerGameClasses(ClassRegistry& r) {
    r.add<MainGame>("MainGame", rootNeeds());
    r.add<msgmc>("msgmc", {{"msg/msgtxt", "1"}, {"msg/msgtxt", "75"}});
    r.add<mcMenu>("mcMenu", {{"btn_resume", ""}, {"backbtn", ""}, {"loadbtn", ""}, {"mubtn", ""}});
    r.add<mc_levels>(
        "mc_levels",
        {{"l1", ""}, {"l2", ""}, {"l3", ""}, {"l4", ""}, {"backbtn", ""}, {"delsave", ""}});
    r.add<mc_charpter1>("mc_charpter1");
    r.add<ItemsBar>("ItemsBar",
                    {{"logourl", ""}, {"wklink", ""}, {"selframe", ""}, {"zoomin", ""}});
    r.add<ItemMc>("ItemMc");
    r.add<Viewmc>("Viewmc", {{"closebtn", ""}, {"itemsmc", ""}});
    r.add<ItemSubmc>("ItemSubmc");
    r.add<gameScene>("gameScene", SceneBase::needsOf(gameScene::levelMap()));
}

}  // namespace fc
