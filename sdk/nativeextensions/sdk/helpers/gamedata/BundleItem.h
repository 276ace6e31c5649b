#pragma once

#include "sdk/nativeextensions/sdk/helpers/EntityAmount.h"

namespace nativeextensions::sdk::helpers::gamedata {

// One part of a bundle's contents. The constructor takes (id, type, amount)
// while the record lists id, amount, type.
class BundleItem : public EntityAmount {
public:
    using EntityAmount::EntityAmount;
};

}  // namespace nativeextensions::sdk::helpers::gamedata
