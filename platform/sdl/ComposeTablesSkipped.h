// The game takes no typed text, only clicks and a few keys, yet X's input method reads the
// locale's compose tables (thousands of lines, some 5 ms of parsing) while SDL starts and the
// first frame waits. While this lives they are read from an empty file instead, unless the
// player named a file of their own (XCOMPOSEFILE); after, the environment is as it was, so
// what the game starts (the browser for a link) keeps the player's compose keys. Make it
// before SDL starts its video and before other threads run, and let it go once threads that
// read the environment meanwhile are done: changing the environment is not thread safe.
#pragma once

namespace fc {

class ComposeTablesSkipped {
  public:
    ComposeTablesSkipped();
    ~ComposeTablesSkipped();
    ComposeTablesSkipped(const ComposeTablesSkipped&) = delete;
    ComposeTablesSkipped& operator=(const ComposeTablesSkipped&) = delete;

  private:
    bool set_ = false;  // the variable was set here, and is taken away again
};

}  // namespace fc
