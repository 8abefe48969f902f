#pragma once
// A window's show or hide animation: a fade through a colour, a slide along an angle,
// an alpha ramp, or a plain show or hide after a delay, with an optional second effect
// run together with the first and an optional chained transition that starts on
// another window when this one ends. Screen switches are built from such chains.
//
// The window it is set on owns it. A chained transition is owned by its predecessor
// until it is handed to the window host's queue (at the end, or when the predecessor
// is deleted early), then by the window it is attached to.
namespace OGUI {

class Window;

// The effect codes; the comment gives the window's visibility at the end.
struct TransitionType {
    enum Code : int {
        Wait = 0,       // lasts the duration; shown
        Show = 1,       // finishes at the first update; shown
        Hide = 2,       // finishes at the first update; hidden
        WaitShown = 3,  // lasts the duration; shown
        WaitHidden = 4, // lasts the duration; hidden
        FadeOut = 5,    // an overlay of the colour rises to opaque; hidden
        FadeIn = 6,     // the overlay falls from opaque; shown
        SlideOut = 7,   // leaves the root along the angle, accelerating; hidden
        SlideIn = 8,    // arrives from the direction of the angle, decelerating; shown
        AlphaIn = 9,    // effective alpha rises from 0 to the window's alpha; shown
        AlphaOut = 10,  // effective alpha falls to 0; hidden
    };
};

class Transition {
public:
    static constexpr double kMinimumDuration = 0.05;

    Transition();
    Transition(const Transition&) = delete;
    Transition& operator=(const Transition&) = delete;
    // Hands a chained transition that has a window to the host's queue (so deleting a
    // transition early still starts its chain); deletes one without a window.
    virtual ~Transition();

    // While the application tears down nothing will ever attach a queued transition,
    // and the queue itself is being emptied: from then on every chain is deleted
    // with its predecessor instead of being handed over.
    static void setTearingDown(bool tearingDown);
    static bool isTearingDown();

    // Unknown codes are logged and act as Wait.
    void setType(int code);
    void setSecondType(int code);
    // Raised to kMinimumDuration when it is that or less, or not a finite number.
    void setDuration(double seconds);
    void setColour(double r, double g, double b);
    void setSlideAngle(double degrees);
    // Takes ownership; deletes a chained transition set before. A transition that
    // would chain back into this one is refused.
    void setNext(Transition* next);
    void setNextWindow(Window* window);

    int getType() const { return type_; }
    int getSecondType() const { return secondType_; }
    double getDuration() const { return duration_; }
    double getProgress() const { return progress_; }
    Transition* getNext() const { return next_; }
    Window* getNextWindow() const { return nextWindow_; }

    // What the owning window calls: attach from setTransition, update once per step
    // while not finished, drawOverlay after the window's content, then
    // applyEndVisibility before it deletes the finished transition. Virtual so that
    // tests can stand a scripted transition in for the real one.
    virtual void attach(Window* window);
    virtual void update();
    virtual void drawOverlay();
    virtual bool isFinished() const { return finished_; }
    virtual bool hidesAtEnd() const { return !showsAtEnd_; }
    virtual void applyEndVisibility();

protected:
    Window* window_ = nullptr;
    bool finished_ = false;

private:
    static void discardChain(Transition* first);
    bool has(int code) const { return type_ == code || secondType_ == code; }
    void finish();
    void handOverChain();
    void slide(bool out);
    double slideTravel() const;
    double easedProgress() const;

    Transition* next_ = nullptr;
    Window* nextWindow_ = nullptr;
    int type_ = TransitionType::Show;
    int secondType_ = TransitionType::Wait;
    bool showsAtEnd_ = true;
    double colour_[3] = {0, 0, 0};
    double slideAngle_ = 0;
    int startX_ = 0, startY_ = 0;
    bool startPending_ = true;
    double duration_ = 1.0;
    double elapsed_ = 0;
    double progress_ = 0;
};

} // namespace OGUI
