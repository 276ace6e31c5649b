#include "engine/TextField.h"

namespace engine {

TextField::~TextField() = default;

}  // namespace engine
