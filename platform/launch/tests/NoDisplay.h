// The environment of a start without a reachable display, for the tests of the programs.
#pragma once

#include <QProcessEnvironment>

namespace kxtest {

// Display empty: no display at all; else that display (where no server should listen) on xcb.
inline QProcessEnvironment WithoutDisplay(QProcessEnvironment Env, const char* Display)
{
    Env.remove("WAYLAND_DISPLAY");
    if (*Display) {
        Env.insert("DISPLAY", Display);
        Env.insert("QT_QPA_PLATFORM", "xcb");
    } else {
        Env.remove("DISPLAY");
        Env.remove("QT_QPA_PLATFORM");
    }
    return Env;
}

// Displays for WithoutDisplay: none set, and one where no server listens.
inline constexpr const char* NoDisplays[] = {"", ":4242"};

}  // namespace kxtest
