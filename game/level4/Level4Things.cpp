// The things of chamber IV and the state each shows (see Thing.h). The close-ups that forget
// a press when they are left tell it through the visit (VisitState.h).
#include "MainGame.h"
#include "ThingStates.h"

namespace fc {

void registerLevel4Things(ThingStates& t) {
    // Lifted in its close-up until it is left; stays lifted once the star plate under it is
    // taken.
    t.add("g4_floorlid", [](const MainGame& r) {
        if (r.found("g4_stars") || r.visit().did("g4_r1floor", "lifted")) return "open";
        return r.usedUp("g4_mallet") ? "broken" : "bolted";
    });
    // Raised by the chest's button in its close-up until it is left; every visit finds it down.
    t.add("g4_codepanel", [](const MainGame& r) {
        return r.visit().did("g4_r2tanin", "raised") ? "raised" : "down";
    });
    t.add("g4_owlwing", [](const MainGame& r) { return r.usedUp("g4_wing") ? "open" : "closed"; });
    // The pick frees the stone and is used up in the same click.
    t.add("g4_nook", [](const MainGame& r) { return r.found("g4_stone") ? "empty" : "stone"; });
    t.add("g4_owlstick",
          [](const MainGame& r) { return r.usedUp("g4_yhandle") ? "stick" : "hole"; });
    // Opened by the owl's moves during a visit (its compartment shown); open for good once
    // the metal stick is out of it.
    t.add("g4_owlplaque", [](const MainGame& r) {
        return r.found("g4_metalstick") || r.visit().did("g4_r2chick", "open") ? "open" : "closed";
    });
    t.add("g4_codebox", [](const MainGame& r) { return r.g4_r3ctop == 1 ? "open" : "closed"; });
    // Pressed in its close-up until it is left; the drawer stays out once the wing is taken.
    t.add("g4_desk", [](const MainGame& r) {
        if (r.found("g4_wing")) return "open";
        if (!r.usedUp("g4_halfy")) return "empty";
        return r.visit().did("g4_r3xdesk", "pressed") ? "open" : "placed";
    });
    // Pressed in its close-up until it is left, and every visit finds the figure standing
    // again, until the key is out of the tile box: then the figure stays down and the door
    // open in every view.
    t.add("g4_pedestal", [](const MainGame& r) {
        if (!r.usedUp("g4_man")) return "empty";
        if (r.found("g4_doorkey")) return "open";
        return r.visit().did("g4_r3tai", "pressed") ? "open" : "placed";
    });
    t.add("g4_cabinet", [](const MainGame& r) { return r.usedUp("g4_key1") ? "open" : "closed"; });
    // Pressed in its close-up until it is left; the drawer stays out once the semicircle is
    // taken from it.
    t.add("g4_wallsafe", [](const MainGame& r) {
        if (r.found("g4_halfy")) return "open";
        if (!r.usedUp("g4_cube")) return "empty";
        return r.visit().did("g4_r4wallbox", "pressed") ? "open" : "placed";
    });
    // Pressed in its close-up until it is left; open for good once the knob is taken.
    t.add("g4_starbox", [](const MainGame& r) {
        if (r.found("g4_handle")) return "open";
        if (!r.usedUp("g4_stars")) return "empty";
        return r.visit().did("g4_r4box", "pressed") ? "open" : "placed";
    });
    t.add("g4_wheel", [](const MainGame& r) {
        if (!r.usedUp("g4_stone")) return "running";
        return r.found("g4_yhandle") ? "taken" : "stopped";
    });
    // The press is remembered at once: the box shows the figure's niche opening.
    t.add("g4_stickbox", [](const MainGame& r) {
        if (!r.usedUp("g4_metalstick")) return "empty";
        return r.g4mtk_click == 1 ? "open" : "stick";
    });
    t.add("g4_cabinetknob",
          [](const MainGame& r) { return r.usedUp("g4_handle") ? "knob" : "empty"; });
}

}  // namespace fc
