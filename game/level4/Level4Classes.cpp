#include "Level4Classes.h"

namespace fc {

void registerLevel4Classes(ClassRegistry& /*r*/) {}

}  // namespace fc
