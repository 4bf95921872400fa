/*
 * Checks the connection on request and turns the result into an overlay and a pause.
 * CheckConnection fails at once when the device reports no network; otherwise a routine sends a
 * web request and waits for its answer. Both paths meet in Finish, which raises
 * OnConnectionCheckFinished. The component listens to its own event to show or hide the overlay,
 * so Awake has to run before a check can have a visible effect.
 */
#include "services/connectivity/internet_connection_checker.h"

#include <chrono>

#include "platform/net/reachability.h"
#include "platform/net/web_client.h"
#include "services/game_pause.h"
#include "services/outside_services.h"

namespace lifetrail {

// Defined here because the unique_ptr member needs the complete WebClient type to destroy it, and
// the header only forward-declares that class.
InternetConnectionChecker::InternetConnectionChecker() = default;
InternetConnectionChecker::~InternetConnectionChecker() = default;

void InternetConnectionChecker::Awake() {
    // Subscribed at creation rather than on the first frame, so that a segment starting earlier
    // in the scene's first frame still gets the overlay.
    OnConnectionCheckFinished.Add(this, &InternetConnectionChecker::ConnectionCanvasUpdate);
}

void InternetConnectionChecker::OnDestroy() {
    OnConnectionCheckFinished.Remove(this, &InternetConnectionChecker::ConnectionCanvasUpdate);
    // Leaving the scene with the overlay up must not leave the next scene frozen.
    if (GamePause::IsHeld(PauseReason::NoConnection)) GamePause::Release(PauseReason::NoConnection);
}

void InternetConnectionChecker::CheckConnection() {
    if (CurrentReachability(ReachabilityOverride) == Reachability::NotReachable) {
        Finish(false);
        return;
    }
    StartRoutine(CheckInternetConnection());
}

Routine InternetConnectionChecker::CheckInternetConnection() {
    // The client is created by the first probe and reused by later ones.
    if (!_web) _web = std::make_unique<WebClient>();
    // Shared with the request's callback, which a stopped routine must not leave dangling.
    struct Probe {
        bool done = false;
        bool connected = false;
    };
    auto probe = std::make_shared<Probe>();
    WebRequest request;
    request.url = ConnectionCheckingAddress;
    if (request.url.empty()) {  // the build's probe, which may be a bundled file
        request.url = CurrentBuildSettings().probeAddress;
        request.fileRoot = CurrentBuildSettings().probeFileRoot;
    }
    // Converts seconds to whole milliseconds: 10 becomes 10000 and 0.25 becomes 250.
    request.timeout = std::chrono::milliseconds(static_cast<long long>(ProbeTimeoutSeconds * 1000));
    _web->Get(request, [probe](const WebResponse& response) {
        probe->done = true;
        probe->connected = response.Succeeded();
    });
    // Each test polls the client before reading the flag, so an answer delivered by that poll ends
    // the wait in the same test.
    auto answered = [this, probe] {
        _web->Poll();
        return probe->done;
    };
    co_await Until(answered);
    Finish(probe->connected);
}

void InternetConnectionChecker::Finish(bool connected) {
    // Stored before the event is raised, so a listener that reads the field sees the new result.
    IsConnectedToInternet = connected;
    OnConnectionCheckFinished.Invoke(connected);
}

void InternetConnectionChecker::ConnectionCanvasUpdate(bool connection) {
    if (connection)
        CloseNoConnectionCanvas();
    else
        OpenNoConnectionCanvas();
}

void InternetConnectionChecker::OpenNoConnectionCanvas() {
    NoConnectionCanvas->SetActive(true);
    GamePause::Hold(PauseReason::NoConnection);
}

void InternetConnectionChecker::CloseNoConnectionCanvas() {
    NoConnectionCanvas->SetActive(false);
    GamePause::Release(PauseReason::NoConnection);
}

LT_REGISTER_COMPONENT(InternetConnectionChecker, ConnectionCheck) {
    field("ConnectionCheckingAddress", &InternetConnectionChecker::ConnectionCheckingAddress)
        .doc("answers a plain GET; empty: the build's probe");
    field("NoConnectionCanvas", &InternetConnectionChecker::NoConnectionCanvas).doc("the overlay shown while offline");
    field("ReachabilityOverride", &InternetConnectionChecker::ReachabilityOverride);
    field("ProbeTimeoutSeconds", &InternetConnectionChecker::ProbeTimeoutSeconds).range(0.1, 120).unit("s")
        .doc("a probe with no answer by then counts as offline");
    method("CheckConnection", &InternetConnectionChecker::CheckConnection);
    method("OpenNoConnectionCanvas", &InternetConnectionChecker::OpenNoConnectionCanvas);
    method("CloseNoConnectionCanvas", &InternetConnectionChecker::CloseNoConnectionCanvas);
}

}  // namespace lifetrail
