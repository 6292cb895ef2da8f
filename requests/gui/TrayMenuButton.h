// The tray menu on a program's own window, for a desktop without a tray host.
#pragma once

class QMenu;
class QToolButton;
class QWidget;

// A text button (object name "btnMenu") that opens Menu at once when clicked; the caller gives it
// its translated text.
QToolButton* NewTrayMenuButton(QMenu* Menu, QWidget* Parent);
