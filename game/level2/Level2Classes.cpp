#include "Level2Classes.h"

namespace fc {

void registerLevel2Classes(ClassRegistry& /*r*/) {}

}  // namespace fc
