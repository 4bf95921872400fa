// The running game's store: an empty one in memory per engine until the program installs its own.

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/storage/stored_settings.h"
#include "support/temp_dir.h"

namespace lt {
namespace {

TEST(StoredSettings, EveryEngineStartsWithEmptySettingsUntilAStoreIsInstalled) {
    test::TempDir dir;
    {
        Engine engine;
        EXPECT_TRUE(StoredSettings::Current().InMemory());
        StoredSettings::SetInt("CurrentLevel", 4);
        EXPECT_EQ(StoredSettings::GetInt("CurrentLevel", 1), 4);
    }
    {
        Engine engine;
        EXPECT_EQ(StoredSettings::GetInt("CurrentLevel", 1), 1);  // nothing carried over
        auto store = SettingsStore::Open(dir / "settings.db");
        StoredSettings::Install(*store);
        StoredSettings::SetString("newLevelOrder", "3,1,2");
    }
    auto reopened = SettingsStore::Open(dir / "settings.db");
    EXPECT_EQ(reopened->GetString("newLevelOrder"), "3,1,2");
}

}  // namespace
}  // namespace lt
