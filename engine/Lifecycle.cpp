#include "engine/Lifecycle.h"

#include <utility>
#include <vector>

namespace eng {

namespace {
struct Sub {
    int token;
    Lifecycle::Handler h;
};
std::vector<Sub>& Subs() {
    static std::vector<Sub> s;
    return s;
}
int g_next = 1;
bool g_quitRequested = false;
} // namespace

void Lifecycle::RequestQuit() { g_quitRequested = true; }
bool Lifecycle::QuitRequested() { return g_quitRequested; }
void Lifecycle::ClearQuitRequest() { g_quitRequested = false; }

int Lifecycle::Subscribe(Handler h) {
    int t = g_next++;
    Subs().push_back(Sub{t, std::move(h)});
    return t;
}

void Lifecycle::Unsubscribe(int token) {
    auto& s = Subs();
    for (auto it = s.begin(); it != s.end(); ++it) {
        if (it->token == token) {
            s.erase(it);
            return;
        }
    }
}

void Lifecycle::Post(LifeEvent e) {
    // A handler may subscribe or unsubscribe while being called: work on a copy,
    // and skip handlers that were removed meanwhile.
    std::vector<Sub> copy = Subs();
    for (const Sub& sub : copy) {
        bool still = false;
        for (const Sub& cur : Subs())
            if (cur.token == sub.token) still = true;
        if (still && sub.h) sub.h(e);
    }
}

} // namespace eng
