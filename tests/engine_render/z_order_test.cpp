// The frame is the visit order: siblings by z then arrival, negative z beneath the parent.

#include "engine/scene/sprite.h"
#include "render_fixture.h"

namespace engine::testing_render {
namespace {

Sprite* square(Color4B colour, float x) {
    Sprite* sprite = Sprite::createWithTexture(solidTexture(10, 10, colour));
    sprite->setPosition(x, 32);
    return sprite;
}

TEST_F(RenderTest, HigherZDrawsOnTopWhateverTheArrival) {
    scene_->addChild(square(kRed, 30), 2);
    scene_->addChild(square(kGreen, 34), 1);
    scene_->addChild(square(kBlue, 38), 0);
    render();
    EXPECT_EQ(at(26, 32), kRed);
    EXPECT_EQ(at(33, 32), kRed);    // red over green and blue
    EXPECT_EQ(at(37, 32), kGreen);  // green over blue
    EXPECT_EQ(at(41, 32), kBlue);
}

TEST_F(RenderTest, EqualZDrawsInOrderOfArrival) {
    scene_->addChild(square(kRed, 30));
    scene_->addChild(square(kGreen, 34));
    render();
    EXPECT_EQ(at(33, 32), kGreen);
}

TEST_F(RenderTest, ChangingZReordersTheNextFrame) {
    Sprite* red = square(kRed, 30);
    scene_->addChild(red);
    scene_->addChild(square(kGreen, 34));
    render();
    ASSERT_EQ(at(33, 32), kGreen);
    red->setLocalZOrder(5);
    render();
    EXPECT_EQ(at(33, 32), kRed);
}

TEST_F(RenderTest, NegativeZChildrenDrawBeneathTheirParent) {
    Sprite* parent = square(kRed, 32);
    Sprite* below = Sprite::createWithTexture(solidTexture(20, 4, kGreen));
    below->setPosition(5, 5);  // parent space: centred on the parent's middle
    Sprite* above = Sprite::createWithTexture(solidTexture(4, 20, kBlue));
    above->setPosition(5, 5);
    parent->addChild(below, -1);
    parent->addChild(above, 1);
    scene_->addChild(parent);
    render();
    EXPECT_EQ(at(25, 32), kGreen);  // outside the parent, the child under it shows
    EXPECT_EQ(at(29, 31), kRed);    // inside, the parent covers it
    EXPECT_EQ(at(32, 40), kBlue);   // the child above shows everywhere
    EXPECT_EQ(at(32, 32), kBlue);
}

}  // namespace
}  // namespace engine::testing_render
