// A window program started where no display can be reached ends with one line on standard
// error and exit code 1, instead of Qt's abort.
#pragma once

#include <QtGlobal>

namespace kx {

// Made right before the application object and released right after it: while it lives, a
// display that cannot be opened ends the program as said above.
class TDisplayCheck {
public:
    explicit TDisplayCheck(const char* Program);
    ~TDisplayCheck();
    TDisplayCheck(const TDisplayCheck&) = delete;
    TDisplayCheck& operator=(const TDisplayCheck&) = delete;

    // False (with the line written) when no display is configured at all: no DISPLAY or
    // WAYLAND_DISPLAY for a platform that needs one.
    bool Configured() const;
    // Puts back the message handler of before.
    void Release();

private:
    QtMessageHandler Previous_ = nullptr;
    bool Installed_ = false;
};

}  // namespace kx
