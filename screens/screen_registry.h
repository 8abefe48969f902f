#pragma once
// The game's screens, each made once at set-up and owned here until shutdown. The
// window tree only points at them: a window never deletes its children.
#include "framework/ui/window.h"

#include <memory>
#include <string>
#include <vector>

class ScreenRegistry {
public:
    static ScreenRegistry& instance();

    // Takes a freshly made screen (named by its constructor) and hides it. A second
    // screen under a name already taken is refused: lookups by name must stay unique.
    template <class T> T* add(std::unique_ptr<T> screen)
    {
        T* raw = screen.get();
        return adopt(std::move(screen)) ? raw : nullptr;
    }

    OGUI::Window* find(const std::string& name) const;
    template <class T> T* get(const std::string& name) const { return dynamic_cast<T*>(find(name)); }
    // In the order they were added.
    std::vector<OGUI::Window*> screens() const;
    bool empty() const { return screens_.empty(); }

    // Deletes every screen: first those of the fixed shutdown order, then any other
    // in reverse order of adding.
    void deleteAll();
    static const std::vector<std::string>& shutdownOrder();

private:
    bool adopt(std::unique_ptr<OGUI::Window> screen);
    std::vector<std::unique_ptr<OGUI::Window>> screens_;
};
