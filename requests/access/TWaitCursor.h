// The hourglass for the time of a block, also when it raises; nothing without a GUI
// application (the service and the command-line tools run the same code).
#pragma once

class TWaitCursor {
public:
    TWaitCursor();
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    bool Shown_ = false;
};
