#pragma once

#include "sdk/nativeextensions/sdk/helpers/EntityAmount.h"

namespace nativeextensions::sdk::helpers::promotions {

// A price that a promotion sets in place of the usual one.
class PriceOverride : public EntityAmount {
public:
    using EntityAmount::EntityAmount;
};

}  // namespace nativeextensions::sdk::helpers::promotions
