#include "converter_window.h"

namespace zelk {

TForm1* Form1 = nullptr;

namespace {

constexpr int kClientWidth = 292;
constexpr int kClientHeight = 117;

}  // namespace

TForm1::TForm1() : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint) {}

void TForm1::Build()
{
    setWindowTitle(QStringLiteral("\u20AC-Zelk             by the Zelk developers"));
    setFixedSize(kClientWidth, kClientHeight);
}

}  // namespace zelk
