#include "engine/Sprite.h"

namespace engine {

Sprite::~Sprite() = default;

}  // namespace engine
