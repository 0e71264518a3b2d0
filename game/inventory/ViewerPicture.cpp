/*
 * Combines two items through a click in the viewer, whichever of the two is on show. asIngredient
 * and asKept set the click handler for their side, and both finish through combine.
 */
#include "ViewerPicture.h"

#include "ItemMc.h"
#include "Langs.h"
#include "MainGame.h"

namespace fc {

MainGame& ViewerPicture::root() const {
    return stage().rootAs<MainGame>();
}

void ViewerPicture::combine(const std::string& kept, const std::string& ingredient, int lang) {
    MainGame& r = root();
    if (ItemMc* k = r.item(kept)) {
        k->curState = 0;
        k->gotoAndStop(2);
    }
    r.consume_item(ingredient);
    r.showmsg(Langs::text(lang));
}

void ViewerPicture::showCombined() {
    gotoAndStop(2);
    setOnClick(nullptr);
}

void ViewerPicture::asIngredient(const std::string& self, const std::string& kept, int lang) {
    setOnClick([this, self, kept, lang] {
        if (!root().isSelected(kept)) return;
        combine(kept, self, lang);
        openInViewer(kept);
    });
}

void ViewerPicture::asKept(const std::string& self, const std::string& ingredient, int lang) {
    // Already combined earlier: restore the second look without using anything up again.
    if (root().usedUp(ingredient)) {
        showCombined();
        return;
    }
    gotoAndStop(1);
    setOnClick([this, self, ingredient, lang] {
        // Tested again at the click, because the ingredient can be used up after this handler was
        // set.
        if (root().usedUp(ingredient) || !root().isSelected(ingredient)) return;
        combine(self, ingredient, lang);
        showCombined();
    });
}

void ViewerPicture::openInViewer(const std::string& item) {
    // The item's name serves as the frame label in the parent clip.
    if (Clip* pictures = parent()) pictures->gotoAndStop(item);
}

}  // namespace fc
