#pragma once

#include "sdk/nativeextensions/sdk/helpers/EntityAmount.h"

namespace nativeextensions::sdk::helpers::promotions {

// Something a promotion gives on top.
class ExtraEntity : public EntityAmount {
public:
    using EntityAmount::EntityAmount;
};

}  // namespace nativeextensions::sdk::helpers::promotions
