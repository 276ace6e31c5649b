/*
 * Builds an achievement from one JSON element, reading each field through GPGPayloadReader, so one
 * missing or mistyped entry falls back alone and the others are still read.
 */
#include "sdk/nativeextensions/gpg/GPGAchievement.h"

#include "sdk/nativeextensions/gpg/GPGPayloadReader.h"

namespace nativeextensions::gpg {

GPGAchievement GPGAchievement::fromJson(const engine::json::Value& element) {
    using R = GPGPayloadReader;
    GPGAchievement a;
    a.achievementId = R::text(element, "achievementId");
    a.currentSteps = R::integer(element, "currentSteps");
    a.description = R::text(element, "description");
    // Times come in milliseconds, beyond 32 bits; the field keeps the wrapped value.
    a.lastUpdated = engine::toInt32(R::number(element, "lastUpdated"));
    a.name = R::text(element, "name");
    // Any 32-bit whole number is kept here, even one outside the GPGAchievementState constants.
    a.state = R::integer(element, "state");
    a.totalSteps = R::integer(element, "totalSteps");
    a.type = R::integer(element, "type");
    return a;
}

}  // namespace nativeextensions::gpg
