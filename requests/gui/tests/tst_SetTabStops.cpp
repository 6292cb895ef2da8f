#include "SetTabStops.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct FakeControl {
    Qt::FocusPolicy policy;
    Qt::FocusPolicy focusPolicy() const { return policy; }
    void setFocusPolicy(Qt::FocusPolicy p) { policy = p; }
};

TEST(SetTabStopsTest, TogglesOnlyTheTabBit)
{
    FakeControl strong{Qt::StrongFocus};
    FakeControl click{Qt::ClickFocus};
    FakeControl none{Qt::NoFocus};
    const std::vector<FakeControl*> controls{&strong, nullptr, &click, &none};

    SetTabStops(controls, false);
    EXPECT_FALSE(strong.policy & Qt::TabFocus);
    EXPECT_TRUE(strong.policy & Qt::ClickFocus);
    EXPECT_EQ(click.policy, Qt::ClickFocus);
    EXPECT_EQ(none.policy, Qt::NoFocus);

    SetTabStops(controls, true);
    EXPECT_EQ(strong.policy, Qt::StrongFocus);
    EXPECT_EQ(click.policy, Qt::FocusPolicy(Qt::TabFocus | Qt::ClickFocus));
    EXPECT_EQ(none.policy, Qt::TabFocus);
}

}  // namespace
