// What is drawn is where it works: a player standing anywhere on a drawn disc (a drop-off's pad,
// a spot that fires when the player comes near) is where that disc's trigger takes it. Read from
// every level scene of the build, stages placed as they are played.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "bundled_launch.h"
#include "interaction/distance_checker.h"
#include "platform/physics/collider_shapes.h"
#include "platform/render/scene/mesh.h"
#include "platform/render/scene/mesh_renderer.h"
#include "player/transfer_object.h"
#include "support/read_file.h"

namespace lifetrail {
namespace {

struct Disc {
    Vector3 middle;
    float radius;
};

/// A flat cylinder drawn on the object: a disc on the ground.
std::optional<Disc> DiscOn(const GameObject& object) {
    const MeshFilter* filter = object.GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh || filter->sharedMesh->name() != "Cylinder") return std::nullopt;
    const Vector3 scale = object.transform().lossyScale();
    if (scale.y > 0.05f) return std::nullopt;
    return Disc{object.transform().position(), std::min(scale.x, scale.z) / 2};
}

/// Whether the world point lies inside the trigger (boxes, spheres and upright capsules).
bool InsideTrigger(const Collider& collider, Vector3 point) {
    if (!collider.isTrigger()) return false;
    const Vector3 local = collider.transform().InverseTransformPoint(point);
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const Vector3 d = local - box->center();
        return std::abs(d.x) <= box->size().x / 2 && std::abs(d.y) <= box->size().y / 2 && std::abs(d.z) <= box->size().z / 2;
    }
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        return Magnitude(local - sphere->center()) <= sphere->radius();
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        if (capsule->direction() != CapsuleCollider::kY) return false;
        Vector3 d = local - capsule->center();
        const float half = std::max(capsule->height() / 2 - capsule->radius(), 0.0f);
        d.y -= std::clamp(d.y, -half, half);
        return Magnitude(d) <= capsule->radius();
    }
    return false;
}

/// Points over the disc, at a player's waist height: the middle and around the rim.
std::vector<Vector3> PointsOver(const Disc& disc) {
    std::vector<Vector3> points = {disc.middle + Vector3(0, 0.9f, 0)};
    for (int i = 0; i < 12; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / 6;
        points.push_back(disc.middle + Vector3(std::cos(angle) * disc.radius * 0.95f, 0.9f, std::sin(angle) * disc.radius * 0.95f));
    }
    return points;
}

void Visit(GameObject& object, const std::function<void(GameObject&)>& visit) {
    visit(object);
    for (Transform* child : object.transform().children()) Visit(child->gameObject(), visit);
}

class DropOffReachTest : public test::BundledLaunch {
protected:
    /// Runs `check` on every object of every level scene of the build, with the scene's name.
    void ForEachLevelObject(const std::function<void(const std::string&, GameObject&)>& check) {
        const nlohmann::json build =
            nlohmann::json::parse(lt::test::ReadFile(test::kContent / "build.json"), nullptr, false, true);
        ASSERT_TRUE(build.is_object());
        for (size_t i = 3; i < build["scenes"].size(); ++i) {
            const std::string path = build["scenes"][i].get<std::string>();
            PreparedScene prepared = PrepareScene(path);
            for (Transform* root : prepared.scene->roots())
                Visit(root->gameObject(), [&](GameObject& object) { check(path, object); });
            launch.engine.UnloadScene(*prepared.scene);
        }
    }
};

TEST_F(DropOffReachTest, EveryPointOfADropOffsPadLiesInItsTrigger) {
    int pads = 0;
    ForEachLevelObject([&](const std::string& scene, GameObject& object) {
        if (!object.GetComponent<TransferObject>()) return;
        std::vector<Collider*> triggers;
        object.GetComponents(triggers);
        Visit(object, [&](GameObject& part) {
            const std::optional<Disc> pad = DiscOn(part);
            if (!pad) return;
            ++pads;
            for (const Vector3& point : PointsOver(*pad)) {
                bool inside = false;
                for (const Collider* trigger : triggers) inside = inside || InsideTrigger(*trigger, point);
                EXPECT_TRUE(inside) << scene << ": " << part.Path() << ": (" << point.x << ", " << point.z
                                    << ") is drawn but out of the drop-off's reach";
            }
        });
    });
    EXPECT_GT(pads, 4) << "the levels' drop-offs were found";
}

TEST_F(DropOffReachTest, ASpotThatFiresNearThePlayerFiresAllOverItsDisc) {
    int spots = 0;
    ForEachLevelObject([&](const std::string& scene, GameObject& object) {
        const DistanceChecker* checker = object.GetComponent<DistanceChecker>();
        const std::optional<Disc> disc = DiscOn(object);
        if (!checker || !disc) return;
        ++spots;
        EXPECT_GE(checker->triggerDistance(), disc->radius)
            << scene << ": " << object.Path() << " is drawn " << disc->radius << " wide but fires within "
            << checker->triggerDistance();
    });
    EXPECT_GT(spots, 4) << "the levels' spots were found";
}

}  // namespace
}  // namespace lifetrail
