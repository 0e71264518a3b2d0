// What the pictures of the item viewer share: combining the viewed item with the item
// selected in the bar.
#pragma once

#include <string>

#include "Clip.h"

namespace fc {

class MainGame;

class ViewerPicture : public Clip {
  protected:
    MainGame& root() const;
    // This picture is the ingredient: clicked with `kept` selected, it goes into `kept` and
    // the viewer turns to `kept`.
    void asIngredient(const std::string& self, const std::string& kept, int lang);
    // This picture is the kept item: clicked with `ingredient` selected, it takes it in and
    // shows its second look; once combined it shows that look and takes no clicks.
    void asKept(const std::string& self, const std::string& ingredient, int lang);
    // Uses up `ingredient` into `kept`: the kept item takes its second look in the bar and
    // `lang` is shown.
    void combine(const std::string& kept, const std::string& ingredient, int lang);
    // Shows the picture's second look and takes no more clicks.
    void showCombined();
    void openInViewer(const std::string& item);
};

}  // namespace fc
