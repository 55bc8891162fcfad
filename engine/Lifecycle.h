#pragma once
// App lifecycle notices delivered on the game thread.
#include <functional>

namespace eng {

enum class LifeEvent { Pause, Resume, Quit };

class Lifecycle {
public:
    using Handler = std::function<void(LifeEvent)>;
    static int Subscribe(Handler h);
    static void Unsubscribe(int token);
    // The window backend (or a test) reports an event.
    static void Post(LifeEvent e);
    // The game asks the app to end: the window loop stops after the current
    // frame and then posts Quit itself (so quit-time work runs once).
    static void RequestQuit();
    static bool QuitRequested();
    static void ClearQuitRequest();
};

} // namespace eng
