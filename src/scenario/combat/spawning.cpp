/*
 * Instantiates a content template at the spawn point's position under the shooter's root; the
 * rotation comes from the caller, not from the spawn point.
 */
#include "scenario/combat/spawning.h"

#include "platform/data/content_library.h"
#include "platform/data/instantiate.h"

namespace lifetrail {

GameObject& SpawnForStage(const std::string& templatePath, const Transform& spawnPoint, Quaternion rotation,
                          Transform& shooter) {
    return Instantiate(Content().LoadTemplate(templatePath), spawnPoint.position(), rotation, &shooter.root());
}

}  // namespace lifetrail
