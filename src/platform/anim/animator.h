#pragma once
// Animator: plays an AnimatorController on the transforms below its object. The AnimationSystem
// evaluates every enabled Animator once a frame, after Update and the tweens: parameter changes
// made in Update take effect in that frame's evaluation.
//
// Parameters are set and read by name or by StringToHash(name). A trigger stays set until a
// transition that tests it fires; ResetTrigger clears it. While the Animator is not playing (its
// object inactive, the component disabled, or no controller) a Set / Play call logs a warning and
// the value is lost; deactivation clears the state (parameters, states and layer weights go back
// to the controller's defaults), so owners re-apply parameters in their OnEnable.
//
// A transition's cross-fade starts in the evaluation that fires it (the target weighs 0 there)
// and ends after its duration in scaled seconds; no transition interrupts another.

#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/animator_controller.h"
#include "platform/core/component.h"
#include "platform/data/reflect.h"

namespace lt {

struct AnimatorStateInfo {
    std::string_view name;  // empty when there is no such state (no controller, no next state)
    int nameHash = 0;
    float normalizedTime = 0;  // 1 per play through; keeps growing past 1
    float length = 0;          // seconds of one play through at speed 1
    float speed = 1;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator : public Component {
    LT_REFLECT(Animator);

public:
    Animator();
    ~Animator() override;

    /// A stable hash of a parameter or state name, for the by-hash calls.
    static int StringToHash(std::string_view name);

    // ---- Controller ----
    /// Plays the controller from its defaults; one that fails Validate is refused with an error
    /// line and the Animator is left without one.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }
    /// Looks the animated paths up again (after the hierarchy below changed).
    void Rebind();

    // ---- Parameters ----
    // A parameter that does not exist or has another type logs a warning and is left alone.
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int hash, float value, std::string_view nameForLog = {});
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name), name); }
    float GetFloat(int hash, std::string_view nameForLog = {}) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
    void SetInteger(int hash, int value, std::string_view nameForLog = {});
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name), name); }
    int GetInteger(int hash, std::string_view nameForLog = {}) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int hash, bool value, std::string_view nameForLog = {});
    /// Also reads a trigger: whether it is set.
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name), name); }
    bool GetBool(int hash, std::string_view nameForLog = {}) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name); }
    void SetTrigger(int hash, std::string_view nameForLog = {});
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name), name); }
    void ResetTrigger(int hash, std::string_view nameForLog = {});

    // ---- Layers ----
    int layerCount() const;
    /// -1 when there is no such layer.
    int GetLayerIndex(std::string_view layerName) const;
    /// Clamped to 0..1; the first layer stays at 1, a layer that does not exist is left alone.
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    // ---- States ----
    /// Jumps to the state now, ending any transition; layer -1 is the first layer that has it.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
    /// Cross-fades to the state over the given scaled seconds, as a transition would.
    void CrossFade(std::string_view stateName, float seconds, int layer = -1);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The state a transition is heading to; empty outside a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    /// Multiplies every state's speed; 0 holds the pose.
    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// Advances the state machines by dt scaled seconds and writes the pose. The AnimationSystem
    /// calls it; a disabled Animator does nothing.
    void Evaluate(float dt);

protected:
    /// Starts the controller a scene file or Instantiate gave.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Runtime;

    bool IsPlaying() const;
    /// Logs the not-playing warning and returns false when a call cannot be applied now.
    bool CheckPlaying(const char* call, std::string_view what) const;
    /// The same for a parameter call, named as ParameterLabel names it.
    bool CheckPlaying(const char* call, int hash, std::string_view name) const {
        return IsPlaying() || CheckPlaying(call, ParameterLabel(hash, name));
    }
    /// How a parameter reads in a log line: the name it was called by, else the controller's
    /// name for the hash, else "#hash".
    std::string ParameterLabel(int hash, std::string_view name) const;
    /// The parameter's slot, or -1 after a warning (unknown, or of another type).
    int FindParameter(int hash, std::string_view name, const char* call, AnimatorParameterType type,
                      bool triggerToo = false) const;
    void ResetToDefaults();
    std::string Owner() const;

    std::shared_ptr<const AnimatorController> _controller;
    std::unique_ptr<Runtime> _runtime;
    float _speed = 1;
};

}  // namespace lt
