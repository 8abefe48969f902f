#pragma once
// The play screen "gamewindow", made once at start-up; every level is played in it. It
// owns what lives for the whole run (the entity definitions, the world's particles, the
// eaten records, the level's tally and the heads-up windows) and, per level load, the
// world: the entity list with the goo in it, the tile layers, the level record, the
// emitters and the camera. Each step it runs the world, feeds the displays, counts the
// level's time, judges victory and failure and hands the result to the screens that
// show it, which it finds by name (game_window_screens.h).
//
// It is the world's host while it lives: entities, controllers and emitters reach the
// level, the player, the camera and the particles through it.
#include "framework/core/vector2.h"
#include "framework/gfx/world_rect.h"
#include "framework/ui/listener.h"
#include "framework/ui/window.h"
#include "gameplay/play/game_window_screens.h"
#include "gameplay/records/eaten_entities.h"
#include "gameplay/records/eaten_tally.h"
#include "gameplay/records/game_mode.h"
#include "world/controllers/controller_type_parser.h"
#include "world/host/world_host.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Camera;
class EatenDisplay;
class EatenEntities;
class Entity;
class EntityDefs;
class EntityEmitter;
class EntityList;
class Level;
class LevelStatus;
class ParticlePool;
class TileLayers;
class TimerDisplay;
class TipWindow;

namespace OGUI {
class Label;
struct Event;
} // namespace OGUI

class GameWindow : public OGUI::Window, public OGUI::Listener, public WorldHost {
public:
    static constexpr const char* kName = "gamewindow";
    static constexpr int kParticleCount = 300;
    // Nothing is judged won before this much level time has passed.
    static constexpr double kEarliestVictory = 2.0;
    // The pause between the result and the screen that shows it.
    static constexpr double kResultDelay = 0.5;
    // A player gone this long has lost.
    static constexpr double kPlayerGoneDelay = 0.15;
    // How often the nothing-smaller test runs.
    static constexpr double kNothingSmallerInterval = 5.0;
    // The last seconds of a time limit tick.
    static constexpr int kTickingSeconds = 10;

    // Reads "entitydefs.xml" and the eaten records, builds the heads-up windows and
    // installs itself as the world's host and the records as the players' records.
    GameWindow();
    ~GameWindow() override;

    // Loading (game_window_load.cpp).

    // Replaces the world by the level of the file, for the mode, and leaves stopped as
    // it was. False when the level could not be played (the file is missing, unreadable
    // or refused, or the definitions lack the goo): the screen then holds an empty,
    // stopped world with no player and no emitters, and refuses to resume.
    bool loadLevel(const std::string& fileName, GameMode mode);
    // The last load gave a level that can be played.
    bool isLevelLoaded() const { return levelLoaded_; }
    // Loads every picture the level can need and releases those it cannot.
    void preloadLevelImages();
    // After the art set changed.
    void reloadLevelImages() { preloadLevelImages(); }
    // Where loadLevel reads from, ending with a separator; empty means the game's
    // levels folder. For tools and tests.
    void setLevelsFolder(std::string folder) { levelsFolder_ = std::move(folder); }
    // Null before the first load.
    Level* getLevel() const { return level_.get(); }
    // Empty before the first load and after a file that could not be read.
    std::string getLevelFileName() const;
    GameMode getMode() const { return mode_; }

    // Play (game_window_update.cpp, game_window_results.cpp).

    void update() override;
    void setStopped(bool stop);
    bool isStopped() const { return stopped_; }
    // The tip panel holds the level until it is dismissed.
    void setTipShowing(bool waiting) { tipWaiting_ = waiting; }
    bool isTipWaiting() const { return tipWaiting_; }
    // Opens the pause menu over the play screen; nothing while play is stopped, while
    // the tip waits or while the pause menu is still moving.
    void pauseGame();
    // True when the level is lost, after the failure window was given the reason.
    bool checkFailure();
    // The clock for each of the last whole seconds that the time left crossed from
    // before to now, and the buzzer at 0; nothing once the level is won or lost.
    void playClockSounds(double now, double before);
    void updateCamera();
    void showVictory();
    void showVictoryWithEnd();
    void onTransitionFinished(bool visibleAtEnd) override;
    // Whether the store's overlay is open; it pauses the game. None by default.
    void setOverlayQuery(std::function<bool()> isOverlayActive) { overlayQuery_ = std::move(isOverlayActive); }

    // Drawing and keys (game_window_draw.cpp).

    void draw() override;
    // Space, Escape and P pause.
    void handleEvent(const OGUI::Event* e) override;

    // The world's host (game_window_world.cpp).

    Entity* getPlayer() override { return player_; }
    void setPlayer(Entity* player) override { player_ = player; }
    Vector2 getPlayerPosition() override { return playerPosition_; }
    void setPlayerPosition(Vector2 position) override { playerPosition_ = position; }
    double getGrowthRate() override;
    ParticlePool* getParticles() override { return particles_.get(); }
    EntityList* getEntityList() override { return entityList_.get(); }
    Camera* getCamera() override { return camera_.get(); }
    double getWorldMinX() override { return -levelWidth_ / 2; }
    double getWorldMaxX() override { return levelWidth_ / 2; }
    double getWorldMinY() override { return -levelHeight_ / 2; }
    double getWorldMaxY() override { return levelHeight_ / 2; }
    double getLevelWidth() override { return levelWidth_; }
    double getLevelHeight() override { return levelHeight_; }
    void onEntityEaten(Entity* victim) override;
    void triggerShotEmitters(int shotNumber, Vector2 origin, double angle) override;
    OGUI::Window* getWindow() override { return this; }
    // The player's position plus and minus half its radius; untouched without a player.
    void getPlayerBox(double& left, double& right, double& top, double& bottom) const;

    // Records and the level clock.

    // Never null while the screen exists.
    EatenEntities* getEatenEntities() const { return eatenEntities_.get(); }
    EatenTally* getEatenTally() { return &eatenTally_; }
    EntityDefs* getEntityDefs() const { return entityDefs_.get(); }
    // Seconds of the running level.
    double getElapsed() const { return elapsed_; }
    void setElapsed(double seconds) { elapsed_ = seconds; }

    // State the screens and the tests read.

    bool isWon() const { return won_; }
    bool isFailed() const { return failed_; }
    double getTimeLeft() const { return timeLeft_; }
    double getTimeSinceWin() const { return timeSinceWin_; }
    double getTimeSinceFailure() const { return timeSinceFailure_; }
    int getSpecialsEaten() const { return specialsEaten_; }
    double getZoomMin() const { return zoomMin_; }
    double getZoomMax() const { return zoomMax_; }
    const std::vector<std::unique_ptr<EntityEmitter>>& getEmitters() const { return emitters_; }
    TileLayers* getTileLayers() const { return tileLayers_.get(); }
    EatenDisplay& getEatenDisplay() const { return *eatenDisplay_; }
    LevelStatus& getLevelStatus() const { return *levelStatus_; }
    TimerDisplay& getTimerDisplay() const { return *timerDisplay_; }
    TipWindow& getTipWindow() const { return *tipWindow_; }
    OGUI::Label& getCheatLabel() const { return *cheatLabel_; }

private:
    // The named screen, a sibling of the play screen in the manager's root (without a
    // manager, in the play screen's own parent); logged and null when there is none.
    OGUI::Window* findScreen(const char* name) const;
    void raiseScreen(const char* name);
    // The pad's Start on either controller went down since the last input update.
    static bool isPadStartPressed();

    // game_window.cpp
    void buildChildren();
    void buildCheatLabel(std::unique_ptr<OGUI::Label>& label, int margin, double shade);

    // game_window_load.cpp
    void resetLevelState(GameMode mode);
    void replaceWorld();
    bool readLevel(const std::string& fileName);
    void emptyWorld();
    void showLevelDisplays();
    void makePlayer();
    void showTip();
    void chooseZoomBounds();
    void placeCamera();
    // The display this run uses, in pixels.
    static int displayWidth();
    static int displayHeight();

    // game_window_update.cpp
    void runTipFirstFrame();
    void stepWorld(double dt);
    void centreViewOnPlayer();
    void countDown();
    bool isVictory();
    void win();
    void stopPlayerSounds();
    void judge(double dt);
    void showResultWhenDue();
    void checkPauseTriggers();
    bool isNothingSmallerLeft() const;

    // game_window_results.cpp
    OGUI::Window* prepareVictoryScreen(int timeCs);
    void recordVictory(int timeCs);
    void showFailure();
    void tellFailureReason(FailureReason reason);
    void fadeToMenuMusic();
    void victoryBurst();
    void playEffect(const char* name);

    // game_window_world.cpp
    WorldRect levelRect() const;
    std::optional<WorldRect> playerBox() const;

    // Made once.
    std::unique_ptr<EatenDisplay> eatenDisplay_;
    std::unique_ptr<LevelStatus> levelStatus_;
    std::unique_ptr<TimerDisplay> timerDisplay_;
    std::unique_ptr<TipWindow> tipWindow_;
    std::unique_ptr<OGUI::Label> cheatLabelShadow_;
    std::unique_ptr<OGUI::Label> cheatLabel_;
    // Everything below points into the definitions, so they go last.
    std::unique_ptr<EntityDefs> entityDefs_;
    std::unique_ptr<ParticlePool> particles_;
    std::unique_ptr<EatenEntities> eatenEntities_;
    EatenTally eatenTally_;
    ControllerTypeParser typeParser_;
    std::function<bool()> overlayQuery_;
    std::string levelsFolder_;

    // Made on every level load. The entities refer to their emitters, so the list goes
    // first.
    std::vector<std::unique_ptr<EntityEmitter>> emitters_;
    std::unique_ptr<TileLayers> tileLayers_;
    std::unique_ptr<Level> level_;
    std::unique_ptr<Camera> camera_;
    std::unique_ptr<EntityList> entityList_;
    Entity* player_ = nullptr;

    GameMode mode_ = GameMode::Casual;
    bool levelLoaded_ = false;
    // Nothing runs before the screen that starts a level lets it.
    bool stopped_ = true;
    bool tipWaiting_ = false;
    bool tipFirstFrameDone_ = false;
    bool won_ = false;
    bool failed_ = false;
    double elapsed_ = 0.0;
    double timeLeft_ = 0.0;
    double timeSinceWin_ = 0.0;
    double timeSinceFailure_ = 0.0;
    double timeSincePlayerGone_ = 0.0;
    double nothingSmallerTimer_ = 0.0;
    int specialsEaten_ = 0;
    Vector2 playerPosition_;
    double levelWidth_ = 0.0;
    double levelHeight_ = 0.0;
    double zoomMin_ = 1.0;
    double zoomMax_ = 1.0;
    bool pendingEndComic_ = false;
    bool pendingCredits_ = false;
};
