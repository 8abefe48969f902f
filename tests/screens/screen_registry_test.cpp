/*
 * Checks how the screen registry owns windows: it takes each under a name of its own, finds it by
 * that name and deletes all in a set order. The tests add small named windows whose destructors
 * write their names to a shared list, which then shows what was freed and when. The last test
 * looks at the order table alone.
 */
#include "screens/screen_registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// SetUp clears this because the deleteAll in the previous test's TearDown writes to it as well.
std::vector<std::string> deleted;

class NamedScreen : public OGUI::Window {
public:
    explicit NamedScreen(const std::string& name) { setName(name); }
    ~NamedScreen() override { deleted.push_back(getName()); }
};

class ScreenRegistryTest : public testing::Test {
protected:
    void SetUp() override { deleted.clear(); }
    void TearDown() override { registry.deleteAll(); }

    OGUI::Window* add(const std::string& name) { return registry.add(std::make_unique<NamedScreen>(name)); }

    ScreenRegistry registry;
};

TEST_F(ScreenRegistryTest, ScreensAreHiddenAndFoundByTheirExactName)
{
    OGUI::Window* menu = add("mainmenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(registry.find("mainmenu"), menu);
    EXPECT_EQ(registry.get<NamedScreen>("mainmenu"), menu);
    EXPECT_EQ(registry.find("MainMenu"), nullptr);
    EXPECT_EQ(registry.find("levelselect"), nullptr);
}

TEST_F(ScreenRegistryTest, ASecondScreenUnderATakenNameIsRefusedAndFreed)
{
    OGUI::Window* first = add("gamewindow");
    // The refused window is destroyed within this call while the first stays registered, so the
    // list holds exactly one name.
    EXPECT_EQ(add("gamewindow"), nullptr);
    EXPECT_EQ(deleted, std::vector<std::string>{"gamewindow"});
    EXPECT_EQ(registry.find("gamewindow"), first);
    EXPECT_EQ(registry.screens().size(), 1u);
}

TEST_F(ScreenRegistryTest, ShutdownDeletesInTheFixedOrderWhateverTheBuildOrder)
{
    // Built in the set-up's order, which differs from the shutdown's.
    for (const char* name :
         {"logoscreens", "mainmenu", "gamewindow", "levelselect", "displaywindow", "cheatswindow", "confirmexitwindow"})
        add(name);
    add("welcome");
    add("extra");
    registry.deleteAll();
    // cheatswindow goes before displaywindow though it was added after it. Names outside the fixed
    // order follow the listed ones, here extra before welcome.
    EXPECT_EQ(deleted, (std::vector<std::string>{"logoscreens", "mainmenu", "gamewindow", "levelselect", "cheatswindow",
                                                 "displaywindow", "confirmexitwindow", "extra", "welcome"}));
    EXPECT_TRUE(registry.empty());
    EXPECT_EQ(registry.find("mainmenu"), nullptr);
}

TEST(ScreenRegistryOrder, NamesEveryScreenOnce)
{
    const auto& order = ScreenRegistry::shutdownOrder();
    EXPECT_EQ(order.size(), 22u);
    // Compares every pair once: 22 names make 231 pairs.
    for (size_t i = 0; i < order.size(); ++i)
        for (size_t j = i + 1; j < order.size(); ++j)
            EXPECT_NE(order[i], order[j]);
}

} // namespace
