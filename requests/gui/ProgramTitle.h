// The program's title, which a dialog without a caption of its own shows (as Windows gives it the
// title of its application). Kept apart from Qt's application display name on purpose: on X11 Qt
// appends that name to every window's caption ("Advertencia — KXcloud").
#pragma once

#include <QString>

void SetProgramTitle(const QString& Title);
// The title set, else the application's name.
QString ProgramTitle();
