// The play screen's making and unmaking: what it owns for the whole run.
#include "gameplay/play/game_window.h"

#include "framework/ui/label.h"
#include "gameplay/play/eaten_display.h"
#include "gameplay/play/level.h"
#include "gameplay/play/level_status.h"
#include "gameplay/play/timer_display.h"
#include "gameplay/play/tip_window.h"
#include "gameplay/records/eaten_entities.h"
#include "gameplay/settings/cheats.h"
#include "world/camera/camera.h"
#include "world/emitters/entity_emitter.h"
#include "world/entities/entity_defs.h"
#include "world/entity_list/entity_list.h"
#include "world/particles/particle_pool.h"
#include "world/tiles/tile_layers.h"

namespace {

const char* const kCheatNotice = "Cheats Used - Progress Will Not Be Saved";
constexpr int kCheatFont = 3;
// The black copy sits one pixel nearer the corner, so it shows below and right of the
// white notice drawn over it.
constexpr int kCheatShadowMargin = 19;
constexpr int kCheatMargin = 20;
constexpr double kBlack = 0.0;
constexpr double kWhite = 1.0;

} // namespace

GameWindow::GameWindow()
{
    setName(kName);
    setKeepFocus(false);
    setRaiseOnClick(false);
    setRelativePositionFlags(true, true);
    setRelativeSizeFlags(true, true);
    setRelativeMargin(0, 0);
    setRelativeSize(1.0, 1.0);

    buildChildren();

    entityDefs_ = std::make_unique<EntityDefs>();
    Cheats::instance()->loadScreamSounds();
    particles_ = std::make_unique<ParticlePool>(this, kParticleCount);
    eatenEntities_ = std::make_unique<EatenEntities>(entityDefs_.get());
    EatenEntities::install(eatenEntities_.get());
    WorldHost::install(this);
}

void GameWindow::buildChildren()
{
    eatenDisplay_ = std::make_unique<EatenDisplay>([this] { return stopped_; });
    addChild(eatenDisplay_.get());
    levelStatus_ = std::make_unique<LevelStatus>();
    addChild(levelStatus_.get());
    timerDisplay_ = std::make_unique<TimerDisplay>();
    addChild(timerDisplay_.get());

    tipWindow_ = std::make_unique<TipWindow>();
    tipWindow_->setVisible(false);
    tipWindow_->setStaysOnTop(true);
    tipWindow_->setOnDismissed([this] {
        setKeepFocus(true);
        setTipShowing(false);
    });
    addChild(tipWindow_.get());

    buildCheatLabel(cheatLabelShadow_, kCheatShadowMargin, kBlack);
    buildCheatLabel(cheatLabel_, kCheatMargin, kWhite);
}

void GameWindow::buildCheatLabel(std::unique_ptr<OGUI::Label>& label, int margin, double shade)
{
    label = std::make_unique<OGUI::Label>();
    label->setRelativePositionFlags(false, false);
    label->setRelativeSizeFlags(false, false);
    label->setMargin(margin, margin);
    label->setAnchors(OGUI::Anchor::Right, OGUI::Anchor::Bottom);
    label->setColour(shade, shade, shade, 1.0);
    label->setFontByIndex(kCheatFont);
    label->setText(kCheatNotice);
    label->setRaiseOnClick(false);
    addChild(label.get());
}

// The world goes before what it points into: the entities refer to their emitters,
// the particles, the definitions and this screen; the records and the emitters refer
// to the definitions, which go last.
GameWindow::~GameWindow()
{
    eatenDisplay_.reset();
    levelStatus_.reset();
    timerDisplay_.reset();
    tipWindow_.reset();
    cheatLabel_.reset();
    cheatLabelShadow_.reset();

    entityList_.reset();
    player_ = nullptr;
    emitters_.clear();
    tileLayers_.reset();
    level_.reset();
    camera_.reset();
    eatenTally_.clear();
    eatenEntities_.reset();
    particles_.reset();
    entityDefs_.reset();
    if (WorldHost::current() == this)
        WorldHost::install(nullptr);
}
