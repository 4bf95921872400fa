#pragma once
// ConnectionCheck: the scene's connectivity checker as the game manager holds it; the services
// above the shell provide the kind (InternetConnectionChecker).

#include "shell/game.h"

namespace lifetrail {

class ConnectionCheck : public Component {
    LT_REFLECT(ConnectionCheck);

public:
    /// Probes the connection once.
    virtual void CheckConnection() = 0;
};

}  // namespace lifetrail
