/*
 * Reacts to the character entering a trigger that carries a Tree, and lets the number of trees
 * planted so far choose between planting and oil. Both ways go through Dig, which stops the
 * player, turns and animates the character and books the walk onwards. StrikeOil adds the particle
 * effects on top of that dig.
 */
#include "scenario/minigames/farmer.h"

#include "platform/data/content_library.h"
#include "platform/data/instantiate.h"
#include "platform/physics/collider_shapes.h"
#include "platform/render/scene/particle_system.h"
#include "player/player_movement.h"
#include "scenario/minigames/tree.h"
#include "shell/extension_methods.h"
#include "shell/owned_tween.h"

namespace lifetrail {
namespace {
constexpr float kTurnTime = 0.3f;
constexpr float kWalkOnDelay = 1;
constexpr float kOilDelay = 0.5f;
const Vector3 kMoneyHeight{0, 3, 0};

void PlayParticle(GameObject& made) { Ref<ParticleSystem>(made.GetComponent<ParticleSystem>())->Play(); }
}  // namespace

void Farmer::Awake() {
    _animator = GetComponent<Animator>();
    _playerMovement = GetComponent<PlayerMovement>();
}

void Farmer::OnTriggerEnter(Collider& other) {
    Tree* tree = other.gameObject().GetComponent<Tree>();
    if (!tree) return;
    FireCallback();
    // The first four spots find counts 0 to 3 and are planted; the fifth finds 4 and gives oil.
    // The count stays at 4 from then on. The oil spot's box is switched off so that walking over
    // it again can't set it off twice.
    if (_plantedTreeCount == kTreesToPlant) {
        Ref<Collider>(other.gameObject().GetComponent<BoxCollider>())->SetEnabled(false);
        StartRoutine(StrikeOil(&tree->transform()));
        return;
    }
    ++_plantedTreeCount;
    Dig(tree->transform());
    tree->GrowTree();
}

void Farmer::Dig(const Transform& spot) {
    // Movement stops before the turn, so that the player's steering doesn't work against the
    // tween. The turn takes 0.3 s and is over well before the character walks on after 1 s.
    _playerMovement->DisableMovementTemporary();
    OwnedBy(*this, Tween::LookAt(transform(), spot.position(), kTurnTime));
    _animator->SetTrigger("DigTrigger");
    ExtensionMethods::WaitAndInvokeAction(*this, [this] { EnableMovement(); }, kWalkOnDelay);
}

// Holds a Ref because the spot is used again after the wait. The effects start halfway through the
// 1 s stop.
Routine Farmer::StrikeOil(Ref<Transform> spawnPoint) {
    Dig(*spawnPoint);
    co_await Seconds(kOilDelay);
    ContentLibrary& content = Content();
    // The gush hangs under the root of the hierarchy at the spot's position, while the money is a
    // child of the character, 3 units above it, and so moves along with it.
    PlayParticle(Instantiate(content.LoadTemplate(_petrolParticle), spawnPoint->position(), Euler(-90, 0, 0),
                             &transform().root()));
    PlayParticle(Instantiate(content.LoadTemplate(_moneyParticle), transform().position() + kMoneyHeight, Identity(),
                             &transform()));
}

void Farmer::EnableMovement() {
    _animator->SetTrigger("MoveTrigger");
    _playerMovement->EnableMovement();
}

LT_REGISTER_COMPONENT(Farmer, ConditionOutput) {
    field("_petrolParticle", &Farmer::_petrolParticle).doc("template: the oil gush");
    field("_moneyParticle", &Farmer::_moneyParticle).doc("template: the money rain");
    method("EnableMovement", &Farmer::EnableMovement);
}

}  // namespace lifetrail
