#pragma once

#include <QWidget>

namespace zelk {

// The converter window.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    TForm1();

    // Builds the window from its fixed description; called once, by the
    // shell's form creation, before the window is shown.
    void Build();
};

// The one converter window; set by the shell before the window is built and
// cleared again if building fails.
extern TForm1* Form1;

}  // namespace zelk
