// Zudedavo's start once the application object exists: language, settings, access mode, data
// module and main window, then the message loop.
#pragma once

class QApplication;

// The program's exit code. Whatever the start raises is shown in the standard error dialog and
// ends the program (code 1) instead of aborting it.
int RunZudedavo(QApplication& App);
