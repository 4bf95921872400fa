#pragma once
// InternetConnectionChecker: one per level scene (GameManager's InternetChecker). Each segment
// start probes the connection; while there is none the no-connection overlay covers the game and
// the game is paused. No timer, no retry: only CheckConnection probes. Checks may overlap; the
// last one to finish decides. Nothing is logged.

#include <memory>
#include <string>

#include "shell/connection_check.h"

namespace lt {
class WebClient;
}

namespace lifetrail {

class InternetConnectionChecker : public ConnectionCheck {
    LT_REFLECT(InternetConnectionChecker);

public:
    InternetConnectionChecker();
    ~InternetConnectionChecker() override;

    bool IsConnectedToInternet = false;  // the last check's result
    Event<bool> OnConnectionCheckFinished;
    std::string ConnectionCheckingAddress;  // designer-set: answers a plain GET; empty: the build's probe
    Ref<GameObject> NoConnectionCanvas;     // designer-set: the overlay
    /// The device's reachability override ("reachable", "not-reachable"); empty: the machine's.
    std::string ReachabilityOverride;
    /// Probe time limit, real seconds.
    float ProbeTimeoutSeconds = 10;

    void CheckConnection() override;
    void OpenNoConnectionCanvas();
    void CloseNoConnectionCanvas();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ConnectionCanvasUpdate(bool connection);
    Routine CheckInternetConnection();
    void Finish(bool connected);

    std::unique_ptr<WebClient> _web;
};

}  // namespace lifetrail
