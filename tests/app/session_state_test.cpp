/*
 * Checks that statics registered with a SessionState return to their starting values, both through
 * resetSessionState() and when a new TestWorld is built.
 */
#include "app/session_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/goose/gm.h"
#include "tests/support/test_world.h"

namespace {

int count = 4;
std::string name = "first";
std::vector<int> list;
const int* pointer = nullptr;
// Declared after the four variables because statics in one file are initialised in order, and
// their starting values must already be set.
const app::SessionState kSession(count, name, list, pointer);

TEST(SessionState, EveryRegisteredStaticGoesBackToTheValueItStartedWith) {
    count = 9;
    name = "changed";
    list = {1, 2};
    pointer = &count;
    app::resetSessionState();
    EXPECT_EQ(count, 4);
    EXPECT_EQ(name, "first");
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(pointer, nullptr);
}

TEST(SessionState, ANewTestWorldStartsAGamesStaticsAfresh) {
    games::GM::_nJugadores = 3;
    testing_support::TestWorld tw;
    EXPECT_EQ(games::GM::_nJugadores, 0);
}

}  // namespace
