#pragma once
// Temporary stand-in for the store client's statistics wrapper: it only runs the
// store's callbacks, as the real one does when the store client is absent.
namespace OGUI {

class OstrelSteamworks {
public:
    void requestStats() {}
    void update();
    bool isTextInputShown() const { return false; }
    void showTextInput(int x, int y, int width, int height) {}
};

} // namespace OGUI
