// Reqlaunch's only form. It is never shown: its creation starts the main product in request
// mode and asks the application to end.
#pragma once

#include <QWidget>

class TForm5 : public QWidget {
    Q_OBJECT
public:
    explicit TForm5(QWidget* Parent = nullptr);

private:
    void FormCreate();
};

extern TForm5* Form5;
