// People's lines fit the moment: a bubble that asks for a task is up while the task is open (in
// a level's first stage too, which starts before its bubbles' first frame) and ends when it is
// done.

#include <gtest/gtest.h>

#include "bundled_launch.h"
#include "player/transfer_object.h"

namespace lifetrail {
namespace {

class StoryTest : public test::BundledLaunch {};

TEST_F(StoryTest, MumStopsAskingToTidyUpOnceTheToysAreInTheBox) {
    OpenLogo();
    OpenLevel("scenes/level01.json");
    Run(1);
    GameObject& bubble = Object("S01/Mum/Bubble/Canvas");
    EXPECT_TRUE(bubble.activeInHierarchy()) << "asked while the toys lie about";
    TransferObject& box = *Object("S01/ToyBox").GetComponent<TransferObject>();
    for (int i = 0; i < 3; ++i) box.AddToCollection(GameObject::Create("Toy"));
    Run(0.1f);
    EXPECT_FALSE(bubble.activeInHierarchy()) << "still asked once the toys are in the box";
}

}  // namespace
}  // namespace lifetrail
