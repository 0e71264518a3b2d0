// The fixed message table: texts 1 to 170, shown only through MainGame::showmsg.
#pragma once

namespace fc {

struct Langs {
    static constexpr int kCount = 170;
    // Text number n (1 to 170); an empty text for numbers outside the table.
    static const char* text(int n);
};

}  // namespace fc
