/*
 * Moves volumes between two sliders and Options. onShow() loads both sliders from Options, so a
 * page shown again starts from the stored values. After that the two differ: a change of the music
 * slider passes through valueChanged() into Options and on to the players, while the effects
 * slider is not read until OK is clicked. OK stores both, applies them and leaves for the options
 * hub.
 */
#include "screens/options/sound_window.h"

#include "framework/ui/label.h"
#include "framework/ui/widgets/graphic_group_box.h"
#include "framework/ui/widgets/slider.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/audio/intro_loop.h"
#include "gameplay/audio/music_system.h"
#include "gameplay/audio/sound_bank.h"
#include "gameplay/settings/options.h"
#include "screens/screen_names.h"

namespace {

constexpr int kOkMargin = 16;
constexpr int kEffectsTop = 90;
constexpr int kMusicTop = 234;
constexpr int kCaptionAbove = 16;
constexpr double kCaptionAlpha = 0.7;

// Both calls take the volume from Options, so a new value has to be stored there before this runs.
void musicFollowsOptions()
{
    MusicSystem::instance()->setMusicVolumeFromOptions();
    IntroLoop::instance()->updateVolumeFromOptions();
}

} // namespace

// Each caption sits 16 above its slider: 90 - 16 = 74 for the effects and 234 - 16 = 218 for the
// music.
SoundWindow::SoundWindow()
    : OptionsPage(screen_names::kSound, "Sound", kWidth, kHeight),
      ok_(options_page::okButton(kOkMargin, this)),
      effectsFrame_(options_page::sliderFrame(kEffectsTop)),
      musicFrame_(options_page::sliderFrame(kMusicTop)),
      effects_(options_page::slider(kEffectsTop, "Quiet", "Loud")),
      music_(options_page::slider(kMusicTop, "Quiet", "Loud")),
      effectsCaption_(options_page::caption("Sound Effect Volume", kEffectsTop - kCaptionAbove, kCaptionAlpha)),
      musicCaption_(options_page::caption("Music Volume", kMusicTop - kCaptionAbove, kCaptionAlpha))
{
    setAlwaysFullFrame(true);
    music_->setListener(this);
    // The casts give the braced list one element type; the loop would not compile with mixed
    // pointer types.
    for (OGUI::Window* child :
         {static_cast<OGUI::Window*>(ok_.get()), static_cast<OGUI::Window*>(effectsFrame_.get()),
          static_cast<OGUI::Window*>(musicFrame_.get()), static_cast<OGUI::Window*>(effects_.get()),
          static_cast<OGUI::Window*>(music_.get()), static_cast<OGUI::Window*>(effectsCaption_.get()),
          static_cast<OGUI::Window*>(musicCaption_.get())})
        addChild(child);
}

SoundWindow::~SoundWindow()
{
    // The widgets belong to this class's members, which are destroyed before the base class
    // destructor runs, so they are detached while they still exist.
    removeChild(musicCaption_.get());
    removeChild(effectsCaption_.get());
    removeChild(music_.get());
    removeChild(effects_.get());
    removeChild(musicFrame_.get());
    removeChild(effectsFrame_.get());
    removeChild(ok_.get());
}

void SoundWindow::onShow()
{
    OptionsPage::onShow();
    const Options* options = Options::instance();
    effects_->setValue(options->getEffectVolume());
    music_->setValue(options->getMusicVolume());
}

void SoundWindow::valueChanged(OGUI::Slider* slider)
{
    if (slider != music_.get())
        return;
    Options::instance()->setMusicVolume(music_->getValue());
    musicFollowsOptions();
}

void SoundWindow::buttonClicked(OGUI::Window* sender)
{
    if (sender != ok_.get())
        return;
    Options* options = Options::instance();
    options->setEffectVolume(effects_->getValue());
    options->setMusicVolume(music_->getValue());
    musicFollowsOptions();
    // A bank not made yet reads the volume when it is.
    if (SoundBank::exists())
        SoundBank::instance()->updateVolume();
    leaveToOptions();
}
