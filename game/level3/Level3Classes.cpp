#include "Level3Classes.h"

namespace fc {

void registerLevel3Classes(ClassRegistry& /*r*/) {}

}  // namespace fc
