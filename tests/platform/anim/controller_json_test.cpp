// Reading controllers from JSON: a full controller plays on the standard rig; bad documents name
// the place of their first problem.

#include <gtest/gtest.h>

#include "platform/anim/anim.h"
#include "platform/core/core.h"

namespace lt {
namespace {

// A JSON text is parsed into a controller, which is then either played on a rig or refused with
// one exact message. The first test steps an animator through walking, a triggered jump and the
// way back, reading bone rotations and state names. The second feeds short faulty texts to the
// same parser. Faults in a single value are reported by their path in the document, while a
// transition's unknown target or unsuitable condition is reported by layer and state name.
constexpr const char* kCharacter = R"({
  // comments are allowed
  "name": "Character",
  "parameters": [ { "name": "Blend", "type": "float", "default": 0.5 }, { "name": "Jump", "type": "trigger" } ],
  "clips": { "Nod": { "length": 1, "loop": true,
                      "tracks": [ { "path": "Hips/Spine/Chest/Neck/Head", "property": "rotation",
                                    "keys": [ [0, 0, 0, 0], [0.5, 20, 0, 0], [1, 0, 0, 0] ] } ] } },
  "layers": [
    { "name": "Base", "default": "Move",
      "states": [ { "name": "Move", "blend": { "parameter": "Blend", "motions": [ [0, "Idle"], [0.5, "Walk"], [1, "Run"] ] } },
                  { "name": "Jump", "clip": "Jump", "transitions": [ { "to": "Move", "exitTime": 0.9, "duration": 0.2 } ] } ],
      "anyState": [ { "to": "Jump", "duration": 0.1, "conditions": [ { "parameter": "Jump", "mode": "if" } ] } ] },
    { "name": "Head", "weight": 1, "states": [ { "name": "Nod", "clip": "Nod" } ] } ]
})";

TEST(ControllerJsonTest, AFullControllerPlaysOnTheStandardRig) {
    Engine engine;
    ControllerParseResult parsed = ParseAnimatorController(kCharacter, "anims/character.json");
    ASSERT_NE(parsed.controller, nullptr) << parsed.error;
    GameObject& hero = GameObject::Create("Hero");
    BuildStandardRig(hero.transform());
    auto& animator = hero.AddComponent<Animator>();
    animator.SetController(parsed.controller);
    EXPECT_FLOAT_EQ(animator.GetFloat("Blend"), 0.5f);
    // After 0.1 s the nod is a fifth of the way in time to its 20 degree key at 0.5 s, so the head
    // is asked for little more than 1 degree.
    engine.Step(0.1f);
    EXPECT_GT(Angle(hero.transform().Find("Hips/LegL")->localRotation(), Identity()), 5.0f);  // walking
    EXPECT_GT(Angle(hero.transform().Find("Hips/Spine/Chest/Neck/Head")->localRotation(), Identity()), 1.0f);  // nodding
    animator.SetTrigger("Jump");
    // Half of the 0.1 s blend into Jump, so Jump is still the next state and not yet the current
    // one.
    engine.Step(0.05f);
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Jump"));
    // These bring the time since the trigger to 0.25 s, well past the 0.1 s blend.
    for (int i = 0; i < 4; ++i) engine.Step(0.05f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    // The way back has an exit time and no condition, so letting time pass is enough to return to
    // Move.
    for (int i = 0; i < 20; ++i) engine.Step(0.05f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Move"));
}

TEST(ControllerJsonTest, BadDocumentsNameTheirFirstProblem) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Two texts depend on more than the fault itself. Parameter F gives no type and is then
    // refused the mode "if", which a trigger accepts above. Where both the layer and its state
    // have a speed of the wrong type, the state's is the one reported.
    const Case cases[] = {
        {"{ \"layers\": [ ", "anim: a.json: not valid JSON"},
        {R"({"layers":[{"name":"Base","states":[{"name":"A","clip":"Wlk"}]}]})",
         "anim: a.json: document.layers[0].states[0].clip: unknown clip 'Wlk'"},
        {R"({"parameters":[{"name":"X","type":"double"}]})", "anim: a.json: document.parameters[0]: unknown parameter type 'double'"},
        {R"({"parameters":[{"name":"X","type":"bool"}],"layers":[{"name":"Base","states":[{"name":"A",
            "transitions":[{"to":"A","conditions":[{"parameter":"X","mode":"iff"}]}]}]}]})",
         "anim: a.json: document.layers[0].states[0].transitions[0].conditions[0]: unknown condition mode 'iff'"},
        {R"({"clips":{"C":{"tracks":[{"path":"A","keys":[[0,1,2]]}]}}})",
         "anim: a.json: document.clips.C.tracks[0].keys[0]: must be [time, x, y, z]"},
        {R"({"layers":[{"name":"Base","states":[{"name":"A","transitions":[{"to":"B","exitTime":1}]}]}]})",
         "anim: a.json: layer 'Base': state 'A': transition to unknown state 'B'"},
        {R"({"parameters":[{"name":"F"}],"layers":[{"name":"Base","states":[{"name":"A",
            "transitions":[{"to":"A","conditions":[{"parameter":"F","mode":"if"}]}]}]}]})",
         "anim: a.json: layer 'Base': state 'A': transition to 'A': condition does not suit parameter 'F'"},
        {R"({"layers":[{"name":"Base","speed":"fast","states":[{"name":"A","speed":"fast"}]}]})",
         "anim: a.json: document.layers[0].states[0].speed: has the wrong type"},
        {R"({"layers":[]})", "anim: a.json: no layers"},
    };
    for (const Case& c : cases) {
        ControllerParseResult parsed = ParseAnimatorController(c.json, "a.json");
        EXPECT_EQ(parsed.controller, nullptr) << c.json;
        EXPECT_EQ(parsed.error, c.error);
    }
}

}  // namespace
}  // namespace lt
