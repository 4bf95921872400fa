/*
 * Offers two ways to start again. The panel loads the active scene by its name, while the button
 * wires its own click in Awake and hands the restart to the scene system.
 */
#include "screens/restart_panel.h"

#include <string>

#include "platform/data/scene_manager.h"
#include "platform/ui/image.h"
#include "shell/scene_instance.h"
#include "shell/scene_system.h"

namespace lifetrail {

void RestartPanel::EnableRestartPanel() {
    // The panel's own object is not activated here, only its Image and its first child, so the
    // order of the children in the scene matters.
    Required(GetComponent<Image>(), *this, "Image on the restart panel").SetEnabled(true);
    transform().GetChild(0).gameObject().SetActive(true);
}

void RestartPanel::RestartScene() {
    SceneManager& scenes = Engine::Current().GetSystem<SceneManager>();
    const std::string active = scenes.activeSceneName();
    scenes.LoadScene(active);
}

void RestartButton::Awake() {
    _restartButton = GetComponent<Button>();
    // The listener holds a Ref and tests it, so a click after this component is gone does nothing.
    Ref<RestartButton> self = this;
    _restartButton->onClick().AddListener([self] {
        if (self) self->RestartLevel();
    });
}

void RestartButton::RestartLevel() { SceneInstance<SceneSystem>::Require(*this).RestartGame(); }

LT_REGISTER_COMPONENT(RestartPanel, Component) {
    method("EnableRestartPanel", &RestartPanel::EnableRestartPanel);
    method("RestartScene", &RestartPanel::RestartScene);
}

LT_REGISTER_COMPONENT(RestartButton, Component) { method("RestartLevel", &RestartButton::RestartLevel); }

}  // namespace lifetrail
