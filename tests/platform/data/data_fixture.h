#pragma once
// One engine per test with the content folder at the data fixtures, and a clean call trace.

#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "platform/data/data.h"
#include "support/log_capture.h"
#include "support/scene_driver.h"
#include "test_types.h"

namespace lt::test {

class DataTest : public ::testing::Test {
protected:
    DataTest() {
        SetLogToStandardError(false);
        Content().SetRoot(DATA_FIXTURES);
        DataTrace().clear();
    }
    ~DataTest() override { SetLogToStandardError(true); }

    /// Loads a fixture scene and activates it, as the scene manager would.
    Scene& Load(std::string_view path) {
        PreparedScene prepared = PrepareScene(path);
        engine.SetActiveScene(*prepared.scene);
        Activate(prepared);
        return *prepared.scene;
    }

    Engine engine;
    LogCapture log;
};

}  // namespace lt::test
